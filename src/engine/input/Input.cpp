/*
 * Collects events in a queue and plays them into one shared state at the start of a frame; the
 * queries only read that state, save for TakePress, which also clears a press. BeginFrame first
 * forgets the last frame's changes, then applies events in order until one would hide a change
 * made in this frame. That one and those behind it stay queued for a later frame, so quick taps
 * are not lost. The pointer and the key axes are worked out last, from the result.
 */
#include "engine/input/Input.h"

#include <bitset>

#include "engine/clocks/Time.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;
using KeySet = std::bitset<static_cast<std::size_t>(Key::Count)>;

// From rest to full tilt takes a third of a second.
constexpr float kAxisSpeed = 3;  ///< full tilts a second

struct State {
    std::deque<InputEvent> queue;
    std::vector<Touch> touches;
    Vec2 pointer;
    bool isHovering = false;
    float wheel = 0;
    // `held` lasts from frame to frame, while the other two hold the changes of one frame only.
    KeySet held, wentDown, wentUp;
    Vec2 keyAxes, stick;
    std::string typed;
    bool multiTouch = true;
    std::vector<int> ignoredFingers;  ///< put down while single touch held another finger
} state;

std::size_t Bit(Key key) { return static_cast<std::size_t>(key); }

Touch* FindTouch(int finger) {
    const auto found = std::ranges::find(state.touches, finger, &Touch::finger);
    return found == state.touches.end() ? nullptr : &*found;
}

/// Whether the event would hide a change that this frame has yet to show.
bool MustWait(const InputEvent& event) {
    const Touch* touch = FindTouch(event.finger);
    switch (event.kind) {
        case Kind::TouchDown:
        case Kind::TouchMove:
        case Kind::TouchUp:
            // A finger that goes down and up between two frames is seen as Began in the first, and
            // its lift waits for the second. A move waits too, as it would turn Began into Moved.
            return touch && (touch->phase == TouchPhase::Began || touch->IsOver());
        case Kind::KeyDown:
            // Down, up and down again of one key, queued together, are spread over three frames.
            return state.wentUp[Bit(event.key)];
        case Kind::KeyUp:
            return state.wentDown[Bit(event.key)];
        default:
            return false;
    }
}

/// With single touch, a finger that joins one already down is left out until it lifts.
bool IsIgnored(const InputEvent& event) {
    if (state.multiTouch) return false;
    if (const auto ignored = std::ranges::find(state.ignoredFingers, event.finger);
        ignored != state.ignoredFingers.end()) {
        // The lift itself is still swallowed, but the finger's next touch is judged afresh.
        if (event.kind == Kind::TouchUp) state.ignoredFingers.erase(ignored);
        return true;
    }
    const bool anotherIsDown = std::ranges::any_of(state.touches, [&](const Touch& touch) {
        return touch.finger != event.finger && !touch.IsOver();
    });
    if (event.kind != Kind::TouchDown || !anotherIsDown) return false;
    state.ignoredFingers.push_back(event.finger);
    return true;
}

void ApplyTouch(const InputEvent& event) {
    if (IsIgnored(event)) return;
    Touch* touch = FindTouch(event.finger);
    if (touch) {
        // Adds up, as several moves may come in one frame: from 10 to 12 to 15 gives 5.
        touch->delta += event.point - touch->position;
        touch->position = event.point;
        if (touch->delta != Vec2::Zero()) touch->phase = TouchPhase::Moved;
        // Set after Moved, so that a lift at a new place still counts as the end.
        if (event.kind == Kind::TouchUp) touch->phase = TouchPhase::Ended;
    } else if (event.kind == Kind::TouchDown) {
        state.touches.push_back({event.finger, TouchPhase::Began, event.point, {}, event.point, Time::UnscaledDelta()});
        state.isHovering = false;
    } else if (event.kind == Kind::TouchMove) {
        // A move without a touch is a mouse with no button down.
        state.pointer = event.point;
        state.isHovering = true;
    }
}

void SetKey(Key key, bool down) {
    // Repeated presses, and releases of keys that are not held, leave no trace in `wentDown` or
    // `wentUp`.
    if (key == Key::None || state.held[Bit(key)] == down) return;
    state.held[Bit(key)] = down;
    (down ? state.wentDown : state.wentUp)[Bit(key)] = true;
}

/// The releases will go to another window.
void ReleaseEverything() {
    for (Touch& touch : state.touches) touch.phase = TouchPhase::Canceled;
    // Held keys count as released in this frame, next to those that already went up.
    state.wentUp |= state.held;
    state.held.reset();
    state.stick = {};
    state.isHovering = false;
}

void Apply(const InputEvent& event) {
    switch (event.kind) {
        case Kind::TouchDown:
        case Kind::TouchMove:
        case Kind::TouchUp:
            return ApplyTouch(event);
        case Kind::KeyDown:
        case Kind::KeyUp:
            return SetKey(event.key, event.kind == Kind::KeyDown);
        case Kind::Text:
            state.typed += event.text;
            return;
        case Kind::Wheel:
            state.wheel += event.point.y;
            return;
        case Kind::Stick:
            state.stick = event.point;
            return;
        case Kind::FocusLost:
            ReleaseEverything();
            Hooks::ApplicationPaused(true);
            // Flushed after the hooks, so that preferences they write on pausing are included.
            Preferences::Flush();
            return;
        case Kind::FocusGained:
            return Hooks::ApplicationPaused(false);
    }
}

float EaseAxis(float value, bool negative, bool positive) {
    const float target = static_cast<float>(positive) - static_cast<float>(negative);
    // On a change of direction the axis jumps to 0 first: at 0.8 with only the negative key held,
    // a frame of 0.1 seconds gives -0.3. With both keys or neither, it glides back to 0.
    return MoveTowards(value * target < 0 ? 0 : value, target, kAxisSpeed * Time::UnscaledDelta());
}

void ForgetLastFrame() {
    // Touches that ended were kept for one frame so that the game could see them.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
        touch.deltaTime = Time::UnscaledDelta();
    }
    state.wentDown.reset();
    state.wentUp.reset();
    state.wheel = 0;
    state.typed.clear();
}

void BeginFrame() {
    ForgetLastFrame();
    while (!state.queue.empty() && !MustWait(state.queue.front())) {
        // Taken out of the queue before Apply, which runs the pause hooks.
        const InputEvent event = std::move(state.queue.front());
        state.queue.pop_front();
        Apply(event);
    }
    // The first touch leads the pointer, and when the last one is gone the pointer stays where it
    // was.
    if (!state.touches.empty()) state.pointer = state.touches.front().position;

    const auto either = [](Key one, Key other) { return Input::IsHeld(one) || Input::IsHeld(other); };
    state.keyAxes.x = EaseAxis(state.keyAxes.x, either(Key::Left, Key::A), either(Key::Right, Key::D));
    state.keyAxes.y = EaseAxis(state.keyAxes.y, either(Key::Down, Key::S), either(Key::Up, Key::W));
}

const FrameSystem kBegin(Phase::Begin, BeginFrame, -100);
// Also drops queued events and turns multi-touch back on.
const FrameSystem kReset(Phase::Reset, [] { state = {}; });

}  // namespace

void Input::Push(InputEvent event) { state.queue.push_back(std::move(event)); }
void Input::SetMultiTouch(bool enabled) { state.multiTouch = enabled; }
bool Input::HasQueuedEvents() { return !state.queue.empty(); }

std::span<const Touch> Input::Touches() { return state.touches; }
// Throws std::out_of_range for an index with no touch, so the pointer queries below check the
// count first.
Touch Input::GetTouch(int index) { return state.touches.at(index); }

Vec2 Input::PointerPosition() { return state.pointer; }
bool Input::IsPointerHeld() { return TouchCount() > 0 && !GetTouch(0).IsOver(); }
bool Input::PointerWentDown() { return TouchCount() > 0 && GetTouch(0).phase == TouchPhase::Began; }
bool Input::PointerWentUp() { return TouchCount() > 0 && GetTouch(0).IsOver(); }
bool Input::IsMouseHovering() { return state.isHovering; }
float Input::Wheel() { return state.wheel; }

bool Input::IsHeld(Key key) { return state.held[Bit(key)]; }
bool Input::WentDown(Key key) { return state.wentDown[Bit(key)]; }
// The first caller in a frame gets the press and later ones get false; IsHeld is not affected.
bool Input::TakePress(Key key) {
    const bool wentDown = WentDown(key);
    state.wentDown[Bit(key)] = false;
    return wentDown;
}

bool Input::WentUp(Key key) { return state.wentUp[Bit(key)]; }

float Input::GetAxis(Axis axis) {
    // A tilted stick replaces the keys on both axes. The arrow keys that Devices presses for the
    // stick are thus not added to its own tilt.
    const Vec2 tilt = state.stick == Vec2::Zero() ? state.keyAxes : state.stick;
    return axis == Axis::Horizontal ? tilt.x : tilt.y;
}

const std::string& Input::TypedText() { return state.typed; }

}  // namespace engine
