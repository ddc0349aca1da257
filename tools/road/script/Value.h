#pragma once
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "core/Vocabulary.h"

namespace lumenar::roads {

/// A mistake in a road description. The interpreter adds the file and the line.
struct Mistake : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class... Arguments>
[[noreturn]] void Reject(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    throw Mistake(fmt::format(format, std::forward<Arguments>(arguments)...));
}

/// What an expression gives: a number, a name or text, or a list. Asking for the wrong kind is a Mistake.
class Value {
public:
    using List = std::vector<Value>;

    Value(double number) : content(number) {}
    Value(std::string text) : content(std::move(text)) {}
    Value(List items) : content(std::move(items)) {}

    bool IsNumber() const { return std::holds_alternative<double>(content); }
    bool IsText() const { return std::holds_alternative<std::string>(content); }
    bool IsList() const { return std::holds_alternative<List>(content); }

    double Number() const;
    float Float() const { return static_cast<float>(Number()); }
    int Int() const;
    bool Flag() const { return Number() != 0; }
    /// Any value as it would be written.
    std::string Text() const;
    /// A single value is a list of one.
    List Items() const;
    /// Exactly `count` numbers; a single one stands for all.
    std::vector<float> Floats(std::size_t count) const;
    Vec3 Vector() const;
    /// "(x,y,z),(x,y,z)", or one vector.
    std::vector<Vec3> Vectors() const;

private:
    std::variant<double, std::string, List> content;
};

}  // namespace lumenar::roads
