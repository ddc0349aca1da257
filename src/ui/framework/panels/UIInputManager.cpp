/*
 * Turns finger drags, the A and D keys and the horizontal axis into page turns. Both components
 * poll once per frame and share PageByKey and SwipeGesture; one dispatches events, the other calls
 * a single listener while its panel is on top. A gesture starts when a finger touches down and
 * then reports its drag. Once that reaches `length`, the component marks it as paged, which
 * silences it until all fingers lift.
 */
#include "ui/framework/panels/UIInputManager.h"

#include "core/events/GameEventDispatcher.h"
#include "engine/input/Input.h"
#include "ui/framework/panels/UIManager.h"

namespace lumenar {
namespace {

using engine::Input, engine::Key;

const Register<UIInputManager, TouchListener> kRegistered;

/// True for the next page.
std::optional<bool> PageByKey() {
    if (Input::WentDown(Key::A)) return false;
    if (Input::WentDown(Key::D)) return true;
    return std::nullopt;
}

}  // namespace

std::optional<float> SwipeGesture::Read(float angleValue) {
    // Comes before the guard below, because lifting all fingers is what arms a paged gesture
    // again.
    if (Input::TouchCount() == 0) Reset();
    if (Input::TouchCount() != 1 || hasPaged) return std::nullopt;

    const engine::Touch touch = Input::GetTouch(0);
    if (!start) {
        if (touch.phase == engine::TouchPhase::Began) start = touch.position;
        return std::nullopt;
    }
    const Vec2 drag = touch.position - *start;
    // With 0.6, a drag of (-40, 20) has a vertical share of about 0.45 and gives 40; (-30, 40) has
    // 0.8 and gives nothing.
    if (std::abs(drag.Normalized().y) >= angleValue) return std::nullopt;
    return -drag.x;
}

void UIInputManager::Describe(Type<UIInputManager>& type) {
    type.Field("angleValue", &UIInputManager::angleValue).Field("length", &UIInputManager::length).Field("arrowSpeed", &UIInputManager::arrowSpeed);
}

void UIInputManager::OnLeftSlider() { GameEventDispatcher::dispatcherEvent(this, UISliderEvent(false)); }

void UIInputManager::OnRightSlider() { GameEventDispatcher::dispatcherEvent(this, UISliderEvent(true)); }

void UIInputManager::OnLittleSlider(float dragged) {
    if (dragged != 0) GameEventDispatcher::dispatcherEvent(this, UILittleSliderEvent(dragged));
}

void UIInputManager::Step() {
    if (const std::optional<bool> toRight = PageByKey()) *toRight ? OnRightSlider() : OnLeftSlider();
    OnLittleSlider(Input::GetAxis(engine::Axis::Horizontal) * arrowSpeed);

    const std::optional<float> dragged = gesture.Read(angleValue);
    if (!dragged) return;
    // This is the whole distance since the touch began, sent again each frame, not the change
    // since the last one.
    OnLittleSlider(*dragged);
    if (std::abs(*dragged) < length) return;
    gesture.MarkPaged();
    *dragged > 0 ? OnRightSlider() : OnLeftSlider();
}

void TouchListener::Describe(Type<TouchListener>& type) {
    type.Field("angleValue", &TouchListener::angleValue).Field("length", &TouchListener::length).Field("ownerContainer", &TouchListener::ownerContainer);
}

void TouchListener::Step() {
    if (UIManager::instance->GetTopPanel() != (ownerContainer ? ownerContainer : node)) {
        // Touches go unread while another panel is on top, so a start kept from before would be
        // stale.
        lockPos = true;
        return;
    }
    const auto slide = [&](bool toRight) {
        if (mOnSliderListener) mOnSliderListener(toRight);
    };
    if (const std::optional<bool> toRight = PageByKey()) slide(*toRight);
    // Back on top, the gesture starts anew from the next frame.
    if (std::exchange(lockPos, false)) return gesture.Reset();

    const std::optional<float> dragged = gesture.Read(angleValue);
    if (!dragged || std::abs(*dragged) < length) return;
    gesture.MarkPaged();
    slide(*dragged > 0);
}

}  // namespace lumenar
