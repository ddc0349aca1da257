/*
 * Converts an evaluated value to the kind its caller needs, throwing Mistake on a mismatch. The
 * numeric forms all go through Number, and the list forms build on Items and Floats.
 */
#include "road/script/Value.h"

namespace lumenar::roads {

double Value::Number() const {
    if (!IsNumber()) Reject("expected a number, not '{}'", Text());
    return std::get<double>(content);
}

int Value::Int() const {
    const double number = Number();
    // NaN fails the first test, as it never equals itself; infinity and the lowest int fail the
    // second.
    if (number != std::floor(number) || std::abs(number) > std::numeric_limits<int>::max()) {
        Reject("expected a whole number, not {}", number);
    }
    return static_cast<int>(number);
}

std::string Value::Text() const {
    if (IsText()) return std::get<std::string>(content);
    // Adding 0.0 turns negative zero into plain zero, so it prints without a sign.
    if (IsNumber()) return fmt::format("{}", Number() + 0.0);
    std::vector<std::string> pieces;
    for (const Value& item : Items()) pieces.push_back(item.Text());
    return engine::Join(pieces, ",");
}

Value::List Value::Items() const { return IsList() ? std::get<List>(content) : List(1, *this); }

std::vector<float> Value::Floats(std::size_t count) const {
    // With a count of 3, the number 2 gives 2, 2, 2.
    if (!IsList()) return std::vector<float>(count, Float());
    std::vector<float> numbers;
    for (const Value& item : Items()) numbers.push_back(item.Float());
    if (numbers.size() != count) Reject("expected {} numbers, not '{}'", count, Text());
    return numbers;
}

Vec3 Value::Vector() const {
    const std::vector<float> numbers = Floats(3);
    return {numbers[0], numbers[1], numbers[2]};
}

std::vector<Vec3> Value::Vectors() const {
    const List items = Items();
    // The first item decides: (1,2,3) starts with a number and is one vector, while a leading list
    // means one vector per item.
    if (!items.front().IsList()) return {Vector()};
    std::vector<Vec3> vectors;
    for (const Value& item : items) vectors.push_back(item.Vector());
    return vectors;
}

}  // namespace lumenar::roads
