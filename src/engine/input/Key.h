#pragma once
#include <optional>
#include <string_view>

namespace engine {

/// Keys of the keyboard and buttons of a pad. A pad is a remote control: its cross and its left stick are also the
/// arrow keys, and its B and Back buttons are also Escape.
// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Up, Down, Left, Right,
    Space, Return, Escape, Backspace, Tab, Delete, Home, End, PageUp, PageDown, Menu,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    PadA, PadB, PadX, PadY, PadStart,
    Count,
};
// clang-format on

/// By SDL's name ("W", "Left Shift", "Escape") or by the enumerator's ("PadA").
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
