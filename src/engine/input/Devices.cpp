/*
 * Drains SDL's event queue once per call of Pump and pushes what matters to Input, which applies
 * it later. Translate hands an event to the handler for its type, and positions are converted from
 * window to screen on the way. Some state outlives the call: the tilt of the stick with the arrow
 * keys it holds down, the numbers given to fingers, and whether the focus is lost.
 */
#include "engine/input/Devices.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/Display.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

// A smaller tilt counts as 0; a larger one is not rescaled, so 0.25 stays 0.25.
constexpr float kDeadZone = 0.2f;
/// The stick presses an arrow key past the first tilt and lets go below the second.
constexpr float kArrowPress = 0.6f, kArrowRelease = 0.4f;

// A button may stand here more than once: B sends both PadB and Escape, which is why OnPadButton
// goes through the whole table.
constexpr std::pair<SDL_GameControllerButton, Key> kPadKeys[] = {
    {SDL_CONTROLLER_BUTTON_A, Key::PadA},          {SDL_CONTROLLER_BUTTON_B, Key::PadB},
    {SDL_CONTROLLER_BUTTON_X, Key::PadX},          {SDL_CONTROLLER_BUTTON_Y, Key::PadY},
    {SDL_CONTROLLER_BUTTON_START, Key::PadStart},  {SDL_CONTROLLER_BUTTON_B, Key::Escape},
    {SDL_CONTROLLER_BUTTON_BACK, Key::Escape},     {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},  {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right}};

struct StickAxis {
    Key negative, positive;
    float tilt = 0;
    Key held = Key::None;
};

StickAxis stickX{Key::Left, Key::Right}, stickY{Key::Down, Key::Up};
// A finger keeps its slot until it lifts, and the next one down takes the first empty slot. With
// two fingers down as 0 and 1, lifting the first and putting down a third makes that one 0, while
// the other stays 1.
std::vector<std::optional<SDL_FingerID>> fingers;  ///< by our finger number
bool hasLostFocus = false;

void PushKey(Key key, bool down) { Input::Push(down ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key)); }

Vec2 ToScreen(float x, float y) { return Display::Current()->WindowToScreen({x, y}); }

void OnMouseButton(const SDL_MouseButtonEvent& event) {
    // SDL also reports touches as mouse events; without this check a tap would arrive twice.
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    Input::Push({event.state == SDL_PRESSED ? Kind::TouchDown : Kind::TouchUp, ToScreen(event.x, event.y)});
}

void OnFinger(const SDL_TouchFingerEvent& event, Kind kind) {
    // Leaves out trackpads, whose positions are not places on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    auto slot = std::ranges::find(fingers, std::optional(event.fingerId));
    if (slot == fingers.end()) {
        // A move or lift of a finger that was never seen going down has no slot and is dropped.
        if (kind != Kind::TouchDown) return;
        slot = std::ranges::find_if(fingers, [](const auto& finger) { return !finger; });
        if (slot == fingers.end()) slot = fingers.emplace(slot);
    }
    *slot = kind == Kind::TouchUp ? std::nullopt : std::optional(event.fingerId);
    // SDL gives finger positions as fractions of the window: 0.5 in a window 800 wide is 400.
    const Vec2 window = Display::Current()->WindowSize();
    Input::Push({kind, ToScreen(event.x * window.x, event.y * window.y), static_cast<int>(slot - fingers.begin())});
}

/// Keys go by their place, so that W, A, S and D lie together on every layout.
void OnKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyFromName(SDL_GetScancodeName(event.keysym.scancode));
    if (key && !event.repeat) PushKey(*key, event.state == SDL_PRESSED);
}

void Tilt(StickAxis& axis, float tilt) {
    axis.tilt = std::abs(tilt) < kDeadZone ? 0 : Clamp(tilt, -1, 1);
    const Key toward = tilt < 0 ? axis.negative : axis.positive;
    // Two thresholds keep a stick near the edge from chattering. From rest, 0.5 presses nothing
    // and 0.65 presses the key; back at 0.5 it stays held, and 0.35 lets go.
    const Key held = std::abs(tilt) > (toward == axis.held ? kArrowRelease : kArrowPress) ? toward : Key::None;
    if (held != axis.held) {
        // The old key goes up before the new one goes down, so a stick flung across releases one
        // arrow and presses the other. Either may be Key::None, which Input ignores.
        PushKey(axis.held, false);
        PushKey(held, true);
        axis.held = held;
    }
    // Sends both axes, because Input replaces its whole stick value with this one.
    Input::Push({Kind::Stick, {stickX.tilt, stickY.tilt}});
}

void OnPadAxis(const SDL_ControllerAxisEvent& event) {
    const float tilt = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
    if (event.axis == SDL_CONTROLLER_AXIS_LEFTX) Tilt(stickX, tilt);
    // SDL counts down as positive, but here up is.
    if (event.axis == SDL_CONTROLLER_AXIS_LEFTY) Tilt(stickY, -tilt);
}

void OnPadButton(const SDL_ControllerButtonEvent& event) {
    for (const auto& [button, key] : kPadKeys) {
        if (button == event.button) PushKey(key, event.state == SDL_PRESSED);
    }
}

/// The focus that a window gains on opening is no return from a pause.
void OnWindow(const SDL_WindowEvent& event) {
    // Waits only for the opposite of the last change, so losses and gains strictly alternate and a
    // repeated one is dropped.
    if (event.event != (hasLostFocus ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST)) return;
    hasLostFocus = !hasLostFocus;
    Input::Push({hasLostFocus ? Kind::FocusLost : Kind::FocusGained});
}

void Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return OnMouseButton(event.button);
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            return Input::Push(InputEvent::TouchMove(ToScreen(event.motion.x, event.motion.y)));
        case SDL_MOUSEWHEEL:
            return Input::Push({Kind::Wheel, {event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_FINGERDOWN:
            return OnFinger(event.tfinger, Kind::TouchDown);
        case SDL_FINGERMOTION:
            return OnFinger(event.tfinger, Kind::TouchMove);
        case SDL_FINGERUP:
            return OnFinger(event.tfinger, Kind::TouchUp);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return OnKey(event.key);
        case SDL_TEXTINPUT:
            return Input::Push(InputEvent::Text(event.text.text));
        case SDL_CONTROLLERDEVICEADDED:
            // SDL reports a pad's buttons and axes only while it is open. Here `which` is a device
            // index, but on removal it is an instance id, hence the lookup there.
            SDL_GameControllerOpen(event.cdevice.which);
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            return SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        case SDL_CONTROLLERAXISMOTION:
            return OnPadAxis(event.caxis);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return OnPadButton(event.cbutton);
        case SDL_WINDOWEVENT:
            return OnWindow(event.window);
    }
}

}  // namespace

bool Devices::Pump() {
    // Without pads the game is still played by mouse and keys.
    [[maybe_unused]] static const bool hasPads = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    bool goesOn = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Quitting does not end the loop, so the events behind it are still translated.
        goesOn &= event.type != SDL_QUIT;
        Translate(event);
    }
    return goesOn;
}

}  // namespace engine
