#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Comparison { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

bool Compare(float left, Comparison comparison, float right);

/// One test of a condition in an animator or a graph: "a >= b", or "a" for a != 0, or "!a" for a == 0.
struct Clause {
    /// Clauses are separated by commas, and all must hold.
    static std::vector<Clause> ParseAll(std::string_view text);

    std::string left;
    Comparison comparison = Comparison::NotEqual;
    std::string right = "0";
};

}  // namespace engine
