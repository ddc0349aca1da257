/*
 * Feeds raw input events into a queue and checks what a game would read from Input in each
 * following frame. Events pushed together may be spread over several frames, so that a quick touch
 * or key stroke is not lost between two reads. Push alone is therefore not enough: a test has to
 * run frames before it looks at the state.
 */
#include "engine/input/Input.h"

#include "support/SceneTest.h"

namespace engine {
namespace {

using InputTest = SceneTest;

TEST_F(InputTest, ASwipeWithinOneFrameStillShowsItsStartAndItsEnd) {
    for (const InputEvent& event : {InputEvent::TouchDown({10, 10}), InputEvent::TouchMove({50, 10}),
                                    InputEvent::TouchUp({90, 10}), InputEvent::TouchDown({5, 5})}) {
        Input::Push(event);
    }
    // Four events become four frames of state. The move to 50 is absorbed, because the touch has
    // to show its beginning in one frame and its end in the next; the second touch waits until the
    // first has ended. The last frame has no new event, so the finger is Stationary.
    const std::pair<TouchPhase, Vec2> frames[] = {{TouchPhase::Began, {10, 10}},
                                                  {TouchPhase::Ended, {90, 10}},
                                                  {TouchPhase::Began, {5, 5}},
                                                  {TouchPhase::Stationary, {5, 5}}};
    for (const auto& [phase, position] : frames) {
        RunFrames();
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).phase, phase);
        EXPECT_EQ(Input::GetTouch(0).position, position);
    }
}

TEST_F(InputTest, WithSingleTouchASecondFingerIsLeftOutUntilItLifts) {
    for (const bool multiTouch : {true, false}) {
        Input::SetMultiTouch(multiTouch);
        Input::Push(InputEvent::TouchDown({10, 10}));
        Input::Push(InputEvent::TouchDown({50, 50}, 1));
        RunFrames();
        EXPECT_EQ(Input::TouchCount(), multiTouch ? 2 : 1);
        Input::Push(InputEvent::TouchUp({10, 10}));
        Input::Push(InputEvent::TouchMove({60, 60}, 1));
        // Two frames are needed because a lifted finger is still counted, as Ended, in the first.
        // With single touch the count then drops to 0: the second finger is still down but does
        // not move up into the free place.
        RunFrames(2);
        EXPECT_EQ(Input::TouchCount(), multiTouch ? 1 : 0);
        EXPECT_FALSE(Input::IsMouseHovering()) << "a left-out finger is no hovering mouse either";
        Input::Push(InputEvent::TouchUp({60, 60}, 1));
        Input::Push(InputEvent::TouchDown({5, 5}, 1));
        RunFrames(2);
        ASSERT_EQ(Input::TouchCount(), 1) << "once lifted, the finger counts again";
        EXPECT_EQ(Input::GetTouch(0).position, Vec2(5, 5));
        // Lifts the last finger so that the next round starts with no touches.
        Input::Push(InputEvent::TouchUp({5, 5}, 1));
        RunFrames(2);
    }
}

TEST_F(InputTest, AQuickKeyStrokeIsHeldForOneFrame) {
    Input::Push(InputEvent::KeyDown(Key::D));
    Input::Push(InputEvent::KeyUp(Key::D));
    RunFrames();
    EXPECT_TRUE(Input::WentDown(Key::D) && Input::IsHeld(Key::D) && !Input::WentUp(Key::D));
    EXPECT_GT(Input::GetAxis(Axis::Horizontal), 0);
    // The release arrived together with the press but is reported one frame later, when the key is
    // no longer held and the axis is back at 0.
    RunFrames();
    EXPECT_TRUE(!Input::WentDown(Key::D) && !Input::IsHeld(Key::D) && Input::WentUp(Key::D));
    EXPECT_EQ(Input::GetAxis(Axis::Horizontal), 0);
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverythingAndPauses) {
    struct Listener : Component {
        bool isPaused = false;
        void OnApplicationPaused(bool paused) override { isPaused = paused; }
    };
    const Ref<Listener> listener = Node::Create()->Add<Listener>();
    Input::Push(InputEvent::TouchDown({10, 10}));
    Input::Push(InputEvent::KeyDown(Key::Left));
    RunFrames();
    Input::Push({InputEvent::Kind::FocusLost});
    RunFrames();
    // The touch is reported as Canceled rather than Ended, so a game can tell an interruption from
    // a finger that was lifted.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_FALSE(Input::IsHeld(Key::Left));
    EXPECT_TRUE(listener->isPaused);
}

TEST_F(InputTest, KeysGoByTheirDeviceNames) {
    const std::pair<const char*, std::optional<Key>> cases[] = {{"W", Key::W},       {"7", Key::Digit7},
                                                                {"F11", Key::F11},   {"Left Ctrl", Key::LeftControl},
                                                                {"PadA", Key::PadA}, {"", std::nullopt}};
    for (const auto& [name, key] : cases) EXPECT_EQ(KeyFromName(name), key) << name;
}

}  // namespace
}  // namespace engine
