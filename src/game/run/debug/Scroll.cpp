/*
 * Reads a touch as a swipe in one of four directions, and separately drives a test list that can
 * be flicked. GetScrollResult keeps the touch's start between calls and has to be polled, also
 * while nothing touches the screen, because that is when it resets. In the list, Step and Coast
 * change scrollPosition, and DrawImmediate passes it to the scroll view and takes back the result.
 */
#include "game/run/debug/Scroll.h"

#include "engine/input/Input.h"
#include "engine/ui/Immediate.h"

namespace lumenar {
namespace {

using engine::Immediate, engine::Input;

const Register<Scroll, UIScrollViewTest> kRegistered;

}  // namespace

void Scroll::Describe(Type<Scroll>& type) {
    type.Field("angleValue", &Scroll::angleValue)
        .Field("length", &Scroll::length);
}

int Scroll::GetScrollResult() {
    touchCount = Input::TouchCount();
    if (touchCount == 0) {
        mouse = {};
        touchActive = true;
        return None;
    }
    if (touchCount > 1 || !touchActive) return None;
    touch = Input::GetTouch(0);
    // A zero start means that none has been recorded, so the first call of a touch only stores its
    // position.
    if (mouse == Vec2::Zero()) {
        mouse = touch.position;
        return None;
    }

    v = touch.position;
    // The vertical part of the unit direction, from -1 to 1. With angleValue 0.5 and length 50, a
    // move from (100, 100) to (160, 110) gives about 0.16, which counts as sideways, and its 60
    // units make it Right.
    point = (v - mouse).Normalized().y;
    Result result = None;
    if (-angleValue < point && point < angleValue) {
        if (mouse.x - v.x >= length) {
            result = Left;
        } else if (v.x - mouse.x >= length) {
            result = Right;
        }
    } else if (point <= -angleValue) {
        if (mouse.y - v.y >= length) result = Down;
    } else if (point > angleValue) {
        if (v.y - mouse.y >= length) result = Up;
    }
    // One swipe is reported once; lifting the finger, or doSlide, arms the reading again.
    if (result != None) touchActive = false;
    return result;
}

// Ignores swipes for 0.2 seconds, then measures from the last touch read, so a finger still down
// can swipe again.
Routine Scroll::doSlide() {
    touchActive = false;
    co_await Seconds(0.2f);
    mouse = touch.position;
    touchActive = true;
}

void UIScrollViewTest::Describe(Type<UIScrollViewTest>& type) {
    type.Field("scrollPosition", &UIScrollViewTest::scrollPosition)
        .Field("inertiaDuration", &UIScrollViewTest::inertiaDuration);
}

void UIScrollViewTest::DrawImmediate() {
    constexpr int kRows = 32;
    constexpr float kRowHeight = 50;
    // The content is 32 * 50 = 1600 high in a window of 400.
    scrollPosition = Immediate::BeginScrollView({100, 40, 600, 400}, scrollPosition, {500, kRows * kRowHeight});
    for (int row = 0; row < kRows; ++row) {
        Immediate::Button({0, kRowHeight * row, 400, kRowHeight}, fmt::format("Button{}", row));
    }
    Immediate::EndScrollView();
}

void UIScrollViewTest::Step() {
    constexpr float kLeastFlick = 20;
    if (Input::TouchCount() == 0) return Coast();
    const engine::Touch touch = Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Moved) {
        scrollPosition.y += touch.delta.y;
        // Kept for the release, which judges the flick by the last movement.
        lastDeltaPos = touch.delta;
    } else if (touch.phase == engine::TouchPhase::Ended) {
        engine::Log::Info(fmt::format("End:{}|{}", engine::ToText(lastDeltaPos.y), engine::ToText(touch.deltaTime)));
        // A release without a time step has nothing to divide by, and would fling the list away.
        if (std::abs(lastDeltaPos.y) > kLeastFlick && touch.deltaTime > 0) {
            // Half the finger's speed: a last move of 30 in 0.02 seconds gives 750.
            scrollVelocity = std::trunc(lastDeltaPos.y * 0.5f / touch.deltaTime);
            engine::Log::Info(engine::ToText(scrollVelocity));
        }
        timeTouchPhaseEnded = Time::Now();
    }
}

void UIScrollViewTest::Coast() {
    // Without a duration there is no coasting: dividing by it would put the list nowhere.
    if (scrollVelocity == 0 || inertiaDuration <= 0) return;
    const float t = (Time::Now() - timeTouchPhaseEnded) / inertiaDuration;
    scrollPosition.y += Lerp(scrollVelocity, 0, t) * Time::Delta();
    if (t >= inertiaDuration) scrollVelocity = 0;
}

}  // namespace lumenar
