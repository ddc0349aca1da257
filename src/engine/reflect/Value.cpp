/*
 * Reads the content of a Value as a flag or number for To, by testing which type it holds. A
 * stored number gives no flag, and a stored flag no number.
 */
#include "engine/reflect/Value.h"

#include "engine/base/Strings.h"

namespace engine {

std::optional<bool> Value::ToBool() const {
    if (const auto* flag = std::any_cast<bool>(&content)) return *flag;
    if (const auto* text = std::any_cast<std::string>(&content)) return ParseBool(*text);
    return std::nullopt;
}

std::optional<double> Value::ToNumber() const {
    if (const auto* whole = std::any_cast<int>(&content)) return *whole;
    if (const auto* real = std::any_cast<float>(&content)) return *real;
    if (const auto* text = std::any_cast<std::string>(&content)) {
        // Tried first because a float would round 16777217 to 16777216.
        if (const std::optional<int> whole = ParseInt(*text)) return *whole;
        return ParseFloat(*text);
    }
    return std::nullopt;
}

}  // namespace engine
