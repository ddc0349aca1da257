/*
 * Hands out the arguments of one statement and tracks which are still unclaimed. The constructor
 * evaluates the words up front, taking an argument removes it, and the final check rejects what is
 * left, so it must come after the handling. Statement and scope are held by reference and have to
 * outlive the object.
 */
#include "road/script/Command.h"

namespace lumenar::roads {

Command::Command(const Statement& statement, const Scope& scope, Spot origin)
    : statement(statement), scope(scope), origin(origin) {
    for (const Statement::Word& word : statement.words) words.push_back({&word, Evaluate(word.expression, scope)});
}

std::optional<Value> Command::TakeFirst(const std::function<bool(const Statement::Word&)>& matches) {
    const auto found = std::ranges::find_if(words, [&](const Word& word) { return matches(*word.source); });
    if (found == words.end()) return std::nullopt;
    const Value value = found->value;
    words.erase(found);
    return value;
}

std::optional<Value> Command::NextIfAny() {
    return TakeFirst([](const Statement::Word& word) { return word.key.empty(); });
}

Value Command::Next(std::string_view what) {
    const std::optional<Value> value = NextIfAny();
    if (!value) Reject("'{}' needs {}", Verb(), what);
    return *value;
}

std::optional<Value> Command::Take(std::string_view key) {
    const auto hasKey = [&](const Statement::Word& word) { return word.key == key; };
    std::optional<Value> value = TakeFirst(hasKey);
    // The first match is already gone, so a second one means a repeat: `at=1 at=2` is rejected
    // here.
    if (TakeFirst(hasKey)) Reject("'{}' is given twice", key);
    return value;
}

float Command::Float(std::string_view key, float fallback) { return Take(key).value_or(fallback).Float(); }

bool Command::Flag(std::string_view key, bool fallback) {
    // Compares the word as written, not its value, so a constant that happens to be called
    // `mirror` does not hide the flag.
    if (TakeFirst([&](const Statement::Word& word) { return word.key.empty() && word.expression == key; })) return true;
    return Take(key).value_or(fallback).Flag();
}

Spot Command::TakeSpot() {
    // With `lane=2 side=0.5` this is 2 * 3 + 0.5 = 6.5, which Moved subtracts instead of adds when
    // the origin is mirrored.
    const float side = Float("lane", 0) * Spot::kLaneWidth + Float("side", 0);
    Spot spot = origin.Moved({side, Float("lift", 0), Float("at", 0)});
    spot.track = Take("track").value_or(spot.track).Int();
    // Toggled after the move, so `mirror` affects what is placed from this spot, not the spot's
    // own offset. Inside a mirrored block it swaps the sides back.
    spot.isMirrored ^= Flag("mirror");
    return spot;
}

std::vector<Argument> Command::TakeRest() {
    std::vector<Argument> rest;
    for (const Word& word : std::exchange(words, {})) {
        const bool isBare = word.source->key.empty();
        if (isBare && !word.value.IsText()) Reject("'{}' has no use for '{}'", Verb(), word.source->expression);
        rest.push_back(isBare ? Argument{word.value.Text(), 1.0} : Argument{word.source->key, word.value});
    }
    return rest;
}

void Command::RunBlock(Spot spot, const Handler& handler, const std::vector<Argument>& constants) {
    hasRunBlock = true;
    Scope inner{&scope};
    for (const Argument& constant : constants) inner.constants.insert_or_assign(constant.key, constant.value);
    RunStatements(statement.block, inner, spot, handler);
}

void Command::CheckAllUsed() const {
    if (!words.empty()) {
        const Statement::Word& word = *words.front().source;
        Reject("'{}' has no use for '{}'", Verb(), word.key.empty() ? word.expression : word.key);
    }
    if (!hasRunBlock && !statement.block.empty()) Reject("'{}' takes no block", Verb());
}

}  // namespace lumenar::roads
