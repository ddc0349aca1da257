#pragma once
#include <span>
#include <string>

#include "engine/input/InputEvent.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class Axis { Horizontal, Vertical };

/// A finger on the screen, in pixels from the bottom left. It is listed once more in the frame in which it ends.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;  ///< since the last frame
    Vec2 start;
    float deltaTime = 0;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// What the player is doing in this frame. The mouse is touch 0.
class Input {
public:
    /// Queues an event for the start of the next frame. However quick a tap or key stroke is, its beginning and its
    /// end are seen in different frames.
    static void Push(InputEvent event);
    static bool HasQueuedEvents();
    /// Off: while a finger is down, other fingers are ignored until they lift. On by default.
    static void SetMultiTouch(bool enabled);

    /// Oldest first.
    static std::span<const Touch> Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    /// Throws outside the range.
    static Touch GetTouch(int index);

    /// The pointer is the oldest touch, or else the hovering mouse.
    static Vec2 PointerPosition();
    static bool IsPointerHeld();
    static bool PointerWentDown();
    static bool PointerWentUp();
    static bool IsMouseHovering();
    /// Notches turned in this frame; away from the player is positive.
    static float Wheel();

    static bool IsHeld(Key key);
    static bool WentDown(Key key);
    static bool WentUp(Key key);
    /// `WentDown`, after which nobody else sees that press.
    static bool TakePress(Key key);
    /// From -1 to 1: the arrow keys and W, A, S, D, eased, or a pad's left stick.
    static float GetAxis(Axis axis);
    /// What was typed in this frame.
    static const std::string& TypedText();
};

}  // namespace engine
