/*
 * Parses the conditions of animators and graphs into a left side, a comparison and a right side,
 * and evaluates such comparisons on floats.
 */
#include "engine/animation/Clause.h"

#include "engine/base/Strings.h"

namespace engine {
namespace {

/// The longer signs first, since the shorter ones are part of them.
constexpr std::pair<std::string_view, Comparison> kSigns[] = {
    {"==", Comparison::Equal},          {"!=", Comparison::NotEqual}, {"<=", Comparison::LessOrEqual},
    {">=", Comparison::GreaterOrEqual}, {"<", Comparison::Less},      {">", Comparison::Greater},
};

// "speed >= 2.5" is split at ">=" into "speed" and "2.5"; if ">" were tried first, the right side
// would be "= 2.5".
Clause ParseClause(std::string_view text) {
    for (const auto& [sign, comparison] : kSigns) {
        const std::size_t at = text.find(sign);
        if (at == text.npos) continue;
        return {std::string(Trim(text.substr(0, at))), comparison, std::string(Trim(text.substr(at + sign.size())))};
    }
    // A "!=" was caught above, so this "!" is a negation: "!grounded" becomes grounded == 0, with
    // the right side left at its default.
    if (text.starts_with('!')) return {std::string(Trim(text.substr(1))), Comparison::Equal};
    return {std::string(text)};
}

}  // namespace

// Equality is exact, which suits flags held as 0 and 1.
bool Compare(float left, Comparison comparison, float right) {
    switch (comparison) {
        case Comparison::Equal: return left == right;
        case Comparison::NotEqual: return left != right;
        case Comparison::Less: return left < right;
        case Comparison::LessOrEqual: return left <= right;
        case Comparison::Greater: return left > right;
        case Comparison::GreaterOrEqual: return left >= right;
    }
    return false;
}

std::vector<Clause> Clause::ParseAll(std::string_view text) {
    std::vector<Clause> clauses;
    for (const std::string& piece : Words(text, ",")) clauses.push_back(ParseClause(piece));
    return clauses;
}

}  // namespace engine
