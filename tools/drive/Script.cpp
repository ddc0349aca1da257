/*
 * Reads a script line by line and carries out each line as a verb with its words. Verb and
 * Condition constants enter their functions into tables by name, where RunLine and Holds look them
 * up. A missing word, an unknown name or an `expect` that does not hold becomes a Failure. RunFile
 * puts the file and line in front of it, and the `script` command answers it with a description
 * and a picture of the screen.
 */
#include "drive/Script.h"

#include <fmt/core.h>

#include <fstream>
#include <iomanip>
#include <sstream>

#include "drive/WidgetSearch.h"
#include "engine/base/Strings.h"
#include "engine/ui/Canvas.h"

namespace lumenar::drive {
namespace {

constexpr float kDefaultPatience = 30;

// There is one table for each function type, so a verb and a condition may share a name. The
// static lives inside the function, so it exists by the time a constant in another file registers,
// whatever the order of initialization.
template <class Function>
std::map<std::string, Function*>& Table() {
    static std::map<std::string, Function*> table;
    return table;
}

template <class Function>
Function& LookUp(const std::string& name, std::string_view kind) {
    const auto found = Table<Function>().find(name);
    if (found == Table<Function>().end()) throw Failure(fmt::format("{} is no {}", name, kind));
    return *found->second;
}

bool Holds(Arguments condition) {
    if (condition.Text(0) == "not") return !Holds(condition.Slice(1));
    return LookUp<bool(Arguments)>(condition.Text(0), "condition")(condition.Slice(1));
}

void RunFile(Session& session, const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw Failure(fmt::format("{} cannot be read", file.string()));
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number) {
        try {
            if (line.starts_with("include ")) {
                // The path is relative to the including file. An error inside passes through the
                // catch below as well, so its message names the outer file and line first, then
                // the inner.
                RunFile(session, file.parent_path() / engine::Words(line).at(1));
            } else {
                RunLine(session, line);
            }
        } catch (const std::exception& error) {
            throw Failure(fmt::format("{}:{}: {}: {}", file.string(), number, engine::Trim(line), error.what()));
        }
    }
}

const Command kScript("script FILE", "runs a script from launch", [](Session& session, const std::vector<std::string>& arguments) {
    const std::filesystem::path file = arguments[0];
    session.Launch();
    try {
        RunFile(session, file);
    } catch (const Failure& failure) {
        // The screen is described before the shot, because taking the picture runs another frame.
        fmt::print(stderr, "{}\n{}\n", failure.what(), DescribeScreen());
        const std::filesystem::path picture = session.ShotPath(file.stem().string() + "-failed");
        session.Shot(picture);
        throw Failure("see " + picture.string());
    }
});

const Verb kExpect("expect", [](Session&, Arguments condition) {
    if (!Holds(condition)) throw Failure("it does not hold");
});

const Verb kUntil("until", [](Session& session, Arguments words) {
    // In `until focus Play within 5`, 5 is the patience, and the last two words are cut off before
    // Holds sees the condition.
    const bool hasLimit = words.Count() > 2 && words.Text(words.Count() - 2) == "within";
    const float patience = hasLimit ? words.Number(words.Count() - 1) : kDefaultPatience;
    if (!session.WaitUntil([&] { return Holds(words.Slice(0, hasLimit ? 2 : 0)); }, patience)) {
        throw Failure(fmt::format("it did not hold within {} s", patience));
    }
});

}  // namespace

const std::string& Arguments::Text(std::size_t index) const {
    if (index >= words.size()) throw Failure("a word is missing");
    return words[index];
}

float Arguments::Number(std::size_t index) const {
    const std::optional<float> number = engine::ParseFloat(Text(index));
    if (!number) throw Failure(fmt::format("{} is no number", Text(index)));
    return *number;
}

engine::Vec2 Arguments::Point(std::size_t index) const { return engine::Canvas::ToScreen({Number(index), Number(index + 1)}); }

bool Arguments::Compare(float value, std::size_t index) const {
    const float other = Number(index + 1);
    const std::map<std::string, bool> outcomes{{"==", value == other}, {"!=", value != other}, {"<", value < other},
                                               {"<=", value <= other}, {">", value > other}, {">=", value >= other}};
    if (!outcomes.contains(Text(index))) throw Failure(fmt::format("{} is no comparison", Text(index)));
    return outcomes.at(Text(index));
}

// Together, first and droppedAtEnd must not exceed the count, since the unsigned subtraction would
// wrap. The result is a view of the same words and must not outlive them.
Arguments Arguments::Slice(std::size_t first, std::size_t droppedAtEnd) const {
    return Arguments(words.subspan(first, words.size() - first - droppedAtEnd));
}

Verb::Verb(std::string_view name, void (*run)(Session&, Arguments)) { Table<void(Session&, Arguments)>()[std::string(name)] = run; }

Condition::Condition(std::string_view name, bool (*holds)(Arguments)) { Table<bool(Arguments)>()[std::string(name)] = holds; }

void RunLine(Session& session, std::string_view line) {
    std::vector<std::string> words;
    std::istringstream stream{std::string(line)};
    // The line `expect focus "Play Button" # start` gives three words: expect, focus and Play
    // Button. A # inside a word does not start a comment.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words.push_back(word);
    if (!words.empty()) LookUp<void(Session&, Arguments)>(words.front(), "command")(session, Arguments(words).Slice(1));
}

}  // namespace lumenar::drive
