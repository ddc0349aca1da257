#pragma once

namespace engine {

/// Turns the window's, the touch screen's, the keyboard's and the pads' events into InputEvents.
class Devices {
public:
    /// Call it before each frame, once the window is open. False when the player asked to quit.
    static bool Pump();
};

}  // namespace engine
