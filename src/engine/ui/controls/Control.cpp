/*
 * Tracks the press that the concrete controls show: a pointer going down sets it if the control is
 * usable, and going up clears it and stamps the time from which PressDepth fades.
 */
#include "engine/ui/controls/Control.h"

#include "engine/clocks/Time.h"

namespace engine {
namespace {

const Register<Control> kRegistered;

constexpr float kReleaseTime = 0.12f;

}  // namespace

void Control::Describe(Type<Control>& type) {
    type.Field("interactable", &Control::interactable)
        .Field("feedback", &Control::feedback)
        .Method("SetInteractable", &Control::SetInteractable);
}

float Control::PressDepth() const {
    if (!feedback) return 0;
    // Released 0.03 seconds ago, the depth is 1 - 0.03 / 0.12 = 0.75.
    return isPressed ? 1 : Clamp01(1 - static_cast<float>(Time::PreciseRealNow() - releasedAt) / kReleaseTime);
}

void Control::OnPointerDown(const PointerEvent&) {
    if (!IsUsable()) return;
    isPressed = true;
    Pointer::Select(node);
}

void Control::OnPointerUp(const PointerEvent&) {
    // A release without an accepted press leaves the stamp alone, so an unusable control shows no
    // fade.
    if (isPressed) releasedAt = Time::PreciseRealNow();
    isPressed = false;
}

}  // namespace engine
