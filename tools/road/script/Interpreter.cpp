/*
 * Unfolds the control statements of a block and passes the remaining ones to the handler. Each
 * block gets an interpreter of its own, which runs the statements in order against one scope and
 * one origin. Nested blocks come back here through Command::RunBlock, and pattern calls through
 * RunStatements, each with a fresh inner scope. Order matters: a `let` or `pattern` counts from
 * its own line on, and an `else` looks at the statement just before it.
 */
#include "engine/resources/Assets.h"
#include "road/script/Command.h"

namespace lumenar::roads {
namespace {

constexpr int kMaxRepeats = 1000;
// Blocks count as well as calls: a pattern that calls itself from inside an `if` uses up two
// levels per round.
constexpr int kMaxScopeDepth = 32;

}  // namespace

/// Unfolds the statements of one block.
class Interpreter {
public:
    Interpreter(Scope& scope, Spot origin, const Handler& handler) : scope(scope), origin(origin), handler(handler) {}

    void Run(const Statement& statement) {
        try {
            Dispatch(statement);
        } catch (const Mistake& mistake) {
            // A nested statement passes through its own Run first, so the place named is that of
            // the innermost statement.
            throw engine::ContentError(fmt::format("{}: {}", statement.place, mistake.what()));
        }
    }

private:
    void Dispatch(const Statement& statement) {
        // Cleared for each statement, so even a `let` between `if` and `else` parts the two, and a
        // second `else` is rejected.
        const std::optional<bool> previousTest = std::exchange(test, std::nullopt);
        const std::string& verb = statement.verb;
        // These two are handled before a Command exists, because its constructor would evaluate
        // all words at once. `let a=2 b=a*3` needs `a` stored before `b` is read, and a pattern's
        // defaults have to wait for the call.
        if (verb == "let") return Let(statement);
        if (verb == "pattern") return Define(statement);

        Command command(statement, scope, origin);
        if (verb == "group") {
            command.RunBlock(command.TakeSpot(), handler);
        } else if (verb == "repeat") {
            // The items serve only as a number of rounds. They are stored under an empty name,
            // which no expression can look up.
            Loop(command, Counted(command.Next("a count").Int()), "");
        } else if (verb == "each") {
            Each(command);
        } else if (verb == "if") {
            test = command.Next("a condition").Flag();
            RunIf(command, *test);
        } else if (verb == "else") {
            if (!previousTest) Reject("'else' follows no 'if'");
            RunIf(command, !*previousTest);
        } else if (const Statement* const* pattern = scope.Find(&Scope::patterns, verb)) {
            Call(**pattern, command);
        } else {
            handler(command);
        }
        command.CheckAllUsed();
    }

    void Let(const Statement& statement) {
        for (const Statement::Word& word : statement.words) {
            if (word.key.empty()) Reject("write 'let name=value', without blanks around the '='");
            // Writes to this block's scope alone. A `let` inside a block hides an outer constant
            // without changing it, so a loop body cannot add up a total across rounds.
            scope.constants.insert_or_assign(word.key, Evaluate(word.expression, scope));
        }
    }

    void Define(const Statement& statement) {
        const std::string name = statement.words.empty() ? "" : statement.words.front().expression;
        if (name.empty() || name.front() < 'A' || name.front() > 'Z') Reject("a pattern's name starts with a capital");
        // Keeps a pointer to the statement, which must outlive the scope. The clash is checked in
        // this scope only; an inner block may reuse the name.
        if (!scope.patterns.emplace(name, &statement).second) Reject("there is a pattern '{}' already", name);
    }

    void RunIf(Command& command, bool condition) {
        if (condition) command.RunBlock(origin, handler);
        // Set for a skipped block too, or CheckAllUsed would complain that the statement takes
        // none.
        command.hasRunBlock = true;
    }

    static Value::List Counted(int count) {
        if (count < 0 || count > kMaxRepeats) Reject("a count lies between 0 and {}", kMaxRepeats);
        return Value::List(count, 0.0);
    }

    void Each(Command& command) {
        const auto& words = command.statement.words;
        if (words.empty() || words.front().key.empty()) Reject("write 'each name=a,b,c'");
        Loop(command, command.Take(words.front().key)->Items(), words.front().key);
    }

    void Loop(Command& command, const Value::List& items, const std::string& itemName) {
        const float every = command.Float("every", 0);
        const bool alternates = command.Flag("alternate");
        Spot spot = command.TakeSpot();
        // Covers a loop of no rounds, where RunBlock is not reached.
        command.hasRunBlock = true;
        for (std::size_t i = 0; i < items.size(); ++i) {
            // The item comes after the counter and replaces it if both are called `i`. With
            // `repeat 3 at=5 every=10 alternate` from an origin at 0, the rounds stand at 5, 15
            // and 25, the second one mirrored.
            command.RunBlock(spot, handler, {{"i", static_cast<double>(i)}, {itemName, items[i]}});
            spot.at += every;
            spot.isMirrored ^= alternates;
        }
    }

    /// The body sees its parameters, and behind them the names of the place that calls it.
    void Call(const Statement& pattern, Command& command) {
        // Taken before the parameters, as a bare `mirror` would otherwise be used up as an
        // argument by position.
        const bool isMirrored = command.Flag("mirror");
        Scope inner{&scope};
        for (const Statement::Word& parameter : std::span(pattern.words).subspan(1)) {
            const bool hasDefault = !parameter.key.empty();
            const std::string& name = hasDefault ? parameter.key : parameter.expression;
            std::optional<Value> value = command.Take(name);
            // For a pattern `Row count gap=4`, the call `Row gap=2 5` gives `gap` 2 by name and
            // `count` 5 by position.
            if (!value) value = command.NextIfAny();
            if (!value && !hasDefault) Reject("'{}' needs its '{}'", command.Verb(), name);
            // Defaults are evaluated in the inner scope, so they can use the parameters before
            // them, as in `gap=count*2`.
            inner.constants.insert_or_assign(name, value ? *value : Evaluate(parameter.expression, inner));
        }
        // Comes after the parameters, so one called `at` or `side` claims that argument and the
        // spot does not move by it.
        Spot spot = command.TakeSpot();
        spot.isMirrored ^= isMirrored;

        if (inner.Depth() > kMaxScopeDepth) Reject("'{}' calls itself without end", command.Verb());
        try {
            RunStatements(pattern.block, inner, spot, handler);
        } catch (const engine::ContentError& error) {
            // Each call on the way out adds a line, so the innermost pattern is listed first.
            throw engine::ContentError(
                fmt::format("{}\n  in {}, called at {}", error.what(), command.Verb(), command.statement.place));
        }
    }

    Scope& scope;
    Spot origin;
    const Handler& handler;
    std::optional<bool> test;  ///< of the statement before, if that was an `if`
};

void RunStatements(std::span<const Statement> statements, Scope& scope, Spot origin, const Handler& handler) {
    Interpreter interpreter(scope, origin, handler);
    for (const Statement& statement : statements) interpreter.Run(statement);
}

}  // namespace lumenar::roads
