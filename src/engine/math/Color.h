/*
 * Holds colours in two forms, floats for arithmetic and bytes for storage, and converts between
 * them. Arithmetic on the floats may leave the range 0 to 1; only the conversion to bytes clamps
 * the channels.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/Scalar.h"

namespace engine {

/// Display-space channels from 0 to 1. Content writes "#rrggbb", "#rrggbbaa" or three or four numbers.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Color White() { return {1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f}; }
    static constexpr Color Red() { return {1, 0, 0}; }
    static constexpr Color Green() { return {0, 1, 0}; }
    static constexpr Color Blue() { return {0, 0, 1}; }
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f}; }
    /// Reads "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromHex(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // The operators treat alpha like the other channels, so White() + White() has an alpha of 2.
    // Use WithAlpha to set it apart from the colour.
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;
};

/// A colour of four bytes, as vertices and images hold it.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static constexpr Color32 White() { return {255, 255, 255, 255}; }
    static constexpr Color32 From(Color c) {
        // Clamping comes first because casting a float beyond a byte's range is undefined. Adding
        // 0.5 rounds to the nearest byte: 0.5 becomes 127.5, then 128.
        const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
        return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }
    // A byte survives the trip through Color and From unchanged.
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Color32&) const = default;
};

constexpr Color Lerp(Color from, Color to, float t) { return from + (to - from) * Clamp01(t); }

}  // namespace engine
