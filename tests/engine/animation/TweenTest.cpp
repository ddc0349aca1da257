/*
 * Checks easing curves, single tweens, sequences and the TweenPlayer component by running
 * simulated frames and reading the node's transform. Tweens are started through static calls and
 * then advance with the scene, so a test needs the node, the handle if it wants to steer the
 * tween, and callbacks that record what happened.
 */
#include "engine/clocks/Time.h"
#include "engine/tween/TweenPlayer.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

using TweenTest = SceneTest;

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(Eased(Ease(ease), i / 1000.0f), Eased(Ease(ease), (i + 1) / 1000.0f), 0.05f) << ease;
        }
    }
    EXPECT_FLOAT_EQ(Eased(Ease::Unset, 0.5f), 0.75f);
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
}

TEST_F(TweenTest, LoopsWaitOnceAndReportEveryCycle) {
    const struct {
        LoopKind kind;
        float inSecondCycle, atEnd;
    } cases[] = {{LoopKind::Restart, 1, 4}, {LoopKind::Yoyo, 3, 0}, {LoopKind::Incremental, 5, 8}};
    for (const auto& [kind, inSecondCycle, atEnd] : cases) {
        const Ref<Node> node = Node::Create();
        std::string calls;
        const TweenHandle tween = Tweens::MoveAxis(node, 1, 4, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(2, kind);
        tween.OnCycle([&] { calls += "c"; }).OnComplete([&] { calls += "!"; });
        // These 105 frames are 1.75 seconds: 0.5 of delay, one full cycle and a quarter of the
        // next. Restart is then at 1, Yoyo at 4 - 1 = 3 and Incremental at 4 + 1 = 5. If the delay
        // were repeated for each cycle, the second would not have begun yet.
        RunFrames(105);
        EXPECT_TRUE(Near(node->Position(), {0, inSecondCycle, 0}));
        RunSeconds(1);
        EXPECT_EQ(node->Position().y, atEnd);
        EXPECT_EQ(calls, "cc!");
        EXPECT_FALSE(tween.IsAlive());
    }
}

TEST_F(TweenTest, GoesOnWhileInactiveHoldsAtTimeScaleZeroAndEndsWithItsTarget) {
    const Ref<Node> node = Node::Create();
    node->SetActive(false);
    const TweenHandle tween = Tweens::Move(node, {2, 0, 0}, 1).SetEase(Ease::Linear).Reverse();
    tween.OnComplete([] { ADD_FAILURE(); });
    EXPECT_EQ(node->Position().x, 2);
    RunFrames(15);
    Time::SetScale(0);
    RunFrames(15);
    EXPECT_TRUE(Near(node->Position(), {1.5f, 0, 0}));

    Time::SetScale(1);
    node->DestroyNow();
    RunSeconds(1);
    tween.Restart();
    EXPECT_FALSE(tween.IsAlive());
}

TEST_F(TweenTest, AnEndCallbackMayRestartOrKillItsOwnTween) {
    const Ref<Node> node = Node::Create();
    int ends = 0;
    const TweenHandle tween = Tweens::Scale(node, {2, 2, 2}, 0.1f);
    // The first two ends restart the tween and the third kills it from inside its own callback.
    // Completing it through Kill must not call back again, or ends would pass 3. The cast to void
    // is needed because both branches of the conditional must have the same type.
    tween.OnComplete([&] { ++ends < 3 ? tween.Restart() : void(Tweens::Kill(node, true)); });
    RunSeconds(1);
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(node->LocalScale().x, 2);
}

TEST_F(TweenTest, ASequenceStartsEachPartWhereTheLastEndedInEveryCycle) {
    const Ref<Node> node = Node::Create();
    std::vector<float> heights;
    const auto note = [&] { heights.push_back(node->Position().y); };
    Tweens::Sequence(node)
        .AppendCallback(note)
        .Append(Tweens::MoveAxis(node, 1, 2, 0.2f))
        .Join(Tweens::MoveAxis(node, 0, 1, 0.1f))
        .AppendInterval(0.1f)
        .Append(Tweens::MoveAxis(node, 1, 3, 0.2f).SetRelative())
        .AppendCallback(note)
        .SetLoops(2);
    RunSeconds(1.2f);
    // The relative part has to start from the 2 reached before it, giving 5; measured from the
    // height when the sequence was built it would give 3. Each cycle takes 0.5 seconds and the
    // second starts from 0 again.
    EXPECT_THAT(heights, testing::ElementsAre(0, 5, 0, 5));
    EXPECT_TRUE(Near(node->Position(), {1, 5, 0}));
}

TEST_F(TweenTest, OverlappingShakesLeaveNoTrace) {
    const Ref<Node> node = Node::Create();
    Tweens::Shake(node, 0.5f, 3);
    RunFrames(6);
    EXPECT_GT(node->Position().Length(), 1);
    // Starts while the node is still displaced by the first shake, so that offset must not be
    // taken for its resting place.
    Tweens::Shake(node, 0.5f, 3);
    RunSeconds(1);
    EXPECT_TRUE(Near(node->Position(), {}));
}

TEST_F(TweenTest, APlayerTurnsRoundMidwayAndReplaysWithoutDrift) {
    const Ref<Node> node = Spawn(R"x(<Node position="10 0 0">
        <TweenPlayer relative="true" from="-4 0 0" to="0" ease="Linear" onRewound="Node.SetActive(false)"/></Node>)x");
    EXPECT_EQ(node->Position().x, 6);
    RunFrames(30);
    node->Get<TweenPlayer>()->PlayBackward();
    RunFrames(15);
    EXPECT_TRUE(Near(node->Position(), {7, 0, 0}));
    RunSeconds(1);
    EXPECT_FALSE(node->IsActive());

    node->Get<TweenPlayer>()->Kill();
    node->SetActive(true);
    RunSeconds(1.1f);
    // The base position of 10 has to survive the rewind. Taking the rewound 6 as a new base would
    // end the replay at 6.
    EXPECT_EQ(node->Position().x, 10);
}

}  // namespace
}  // namespace engine
