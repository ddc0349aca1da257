#pragma once
#include <string>
#include <string_view>

#include "engine/math/Random.h"

namespace engine {

/// The text with a few spots cut out or overwritten, mostly by pieces that mean something to a parser.
inline std::string Mutated(std::string text, RandomStream& random) {
    constexpr std::string_view kPieces[] = {"",  "-", "0",    "_",  ",",  "\"",   "[",    "}",
                                            ".", "9", "null", "[]", "{}", "1e99", "\xff", "99999999999"};
    for (int left = random.Int(1, 4); left > 0 && !text.empty(); --left) {
        const int at = random.Int(0, static_cast<int>(text.size()));
        const int length = random.Int(0, 3);
        text.replace(at, length, kPieces[random.Int(0, std::ssize(kPieces))]);
    }
    return text;
}

}  // namespace engine
