/*
 * Sorts a field's text into variable, vector, reference or plain text once, when it is read, and
 * turns the current value into a number on request.
 */
#include "engine/graph/actions/Operand.h"

#include "engine/base/Strings.h"
#include "engine/math/Vector.h"

namespace engine {
namespace {

bool IsVector(std::string_view text) {
    const std::vector<std::string> words = Words(text);
    return words.size() == 3 && std::ranges::all_of(words, [](const auto& word) { return ParseFloat(word).has_value(); });
}

// The number check keeps a text such as ".5" from passing for a reference because of its dot.
bool IsReference(std::string_view text) { return text.find_first_of("@#.") == 0 && !ParseFloat(text); }

}  // namespace

std::optional<float> Operand::Number() const {
    if (const std::optional<float> number = Get().To<float>()) return number;
    if (const std::optional<bool> flag = Get().To<bool>()) return *flag ? 1.0f : 0.0f;
    if (const auto object = Get().To<Ref<Object>>()) return *object ? 1.0f : 0.0f;
    return std::nullopt;
}

void Operand::Read(std::string_view text, ReadContext& context) {
    // When this finds a variable, Get ignores the constant set below.
    variable = detail::ReadVariable(text, context);
    if (IsVector(text)) {
        constant = detail::ReadConstant<Vec3>(text, context);
    } else if (IsReference(text)) {
        constant = detail::ReadConstant<Ref<Object>>(text, context);
    } else {
        constant = text;
    }
}

}  // namespace engine
