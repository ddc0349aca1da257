/*
 * Reads a hex colour channel by channel and gives up on the whole text at the first character that
 * is not a hex digit.
 */
#include "engine/math/Color.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9)) return std::nullopt;
    const std::size_t digits = text.size() == 4 ? 1 : 2;
    // Alpha stays 1 when the text has no digits for it.
    float channels[] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < (text.size() - 1) / digits; ++i) {
        const char* const first = text.data() + 1 + i * digits;
        unsigned value = 0;
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // "#f00" and "#ff0000" both give a red of 1.
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15 : 255);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine
