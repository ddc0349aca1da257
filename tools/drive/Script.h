#pragma once
#include <span>
#include <string>

#include "drive/Session.h"

namespace lumenar::drive {

/// The words that follow a verb or a condition's name. Asking for one that is missing or no number is a Failure.
class Arguments {
public:
    explicit Arguments(std::span<const std::string> words) : words(words) {}

    std::size_t Count() const { return words.size(); }
    const std::string& Text(std::size_t index) const;
    float Number(std::size_t index) const;
    int Whole(std::size_t index) const { return engine::RoundToInt(Number(index)); }
    /// Two numbers in canvas units, as screen pixels.
    engine::Vec2 Point(std::size_t index) const;
    /// Holds `value` against an operator and a number, such as ">= 100".
    bool Compare(float value, std::size_t index) const;
    Arguments Slice(std::size_t first, std::size_t droppedAtEnd = 0) const;

private:
    std::span<const std::string> words;
};

/// A verb of the script language (docs/driver.md). Define it as a constant in a .cpp file.
struct Verb {
    Verb(std::string_view name, void (*run)(Session&, Arguments));
};

/// Something that `expect` and `until` can ask. Define it as a constant in a .cpp file.
struct Condition {
    Condition(std::string_view name, bool (*holds)(Arguments));
};

/// Throws Failure for a line that fails.
void RunLine(Session& session, std::string_view line);

}  // namespace lumenar::drive
