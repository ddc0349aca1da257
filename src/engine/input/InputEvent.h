#pragma once
#include <string>

#include "engine/input/Key.h"
#include "engine/math/Vector.h"

namespace engine {

/// One thing the player did. Devices and the test driver hand these to Input::Push. Points are screen pixels from
/// the bottom left; finger 0 is also the mouse's left button.
struct InputEvent {
    enum class Kind { TouchDown, TouchMove, TouchUp, KeyDown, KeyUp, Text, Wheel, Stick, FocusLost, FocusGained };

    Kind kind = Kind::TouchMove;
    Vec2 point;  ///< for Wheel the notches turned, for Stick its tilt
    int finger = 0;
    Key key = Key::None;
    std::string text;

    static InputEvent TouchDown(Vec2 point, int finger = 0) { return {Kind::TouchDown, point, finger}; }
    /// With the finger up, this is the mouse hovering.
    static InputEvent TouchMove(Vec2 point, int finger = 0) { return {Kind::TouchMove, point, finger}; }
    static InputEvent TouchUp(Vec2 point, int finger = 0) { return {Kind::TouchUp, point, finger}; }
    static InputEvent KeyDown(Key key) { return {.kind = Kind::KeyDown, .key = key}; }
    static InputEvent KeyUp(Key key) { return {.kind = Kind::KeyUp, .key = key}; }
    static InputEvent Text(std::string text) { return {.kind = Kind::Text, .text = std::move(text)}; }
};

}  // namespace engine
