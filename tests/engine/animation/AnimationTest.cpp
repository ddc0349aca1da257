/*
 * Checks clip playback and chart-driven animation by stepping time and comparing poses, fields and
 * logged events with known values. Clips parsed from XML go to a ClipPlayer and charts to an
 * Animator; both act on nodes below their own, while a CallLog beside them gathers the event
 * arguments. Advance moves a player or animator by hand, whereas RunFrames and RunSeconds run the
 * whole scene, so clocks and activation count there too.
 */
#include "CallLog.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/clocks/Clock.h"
#include "engine/resources/Assets.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

struct ClipTest : SceneTest {
    ClipTest() {
        player->AddClip(Clip::Parse(R"(<Clip>
            <Position node="Arm" keys="0: 0; 1: 4 0 0"/> <Position node="Absent" keys="0: 1"/>
            <Field name="CallLog.level" keys="0: 0; 1: 10"/> <Active node="Arm" keys="0: true; 0.9: false"/>
            <Event time="0" method="Note" argument="a"/> <Event time="50%" method="Note" argument="b"/>
            <Event time="1" method="Note" argument="c"/></Clip>)", "Out"));
        player->AddClip(Clip::Parse(R"(<Clip wrap="Loop"><Position node="Arm" keys="0: 0 2 0; 1: 0 2 0"/></Clip>)", "Up"));
    }

    // Has to stay declared before arm, player and log, because members are initialised in
    // declaration order and those three are looked up from this node. The constructor body runs
    // after all four.
    Ref<Node> node = Spawn(R"(<Node><Timeline clockName="Monster"/><ClipPlayer/><CallLog/><Node name="Arm"/></Node>)");
    Ref<Node> arm = node->FindChild("Arm");
    Ref<ClipPlayer> player = node->Get<ClipPlayer>();
    Ref<CallLog> log = node->Get<CallLog>();
};

TEST_F(ClipTest, EachWrapModePassesEveryEventOnceEvenInLongSteps) {
    const struct {
        WrapMode mode;
        const char* notes;
        float x;
        bool isPlaying;
    } cases[] = {{WrapMode::Once, "abc", 4, false},
                 {WrapMode::ClampForever, "abc", 4, true},
                 {WrapMode::Loop, "abcabca", 1, true},
                 {WrapMode::PingPong, "abcba", 1, true}};
    for (const auto& [mode, notes, x, isPlaying] : cases) {
        player->Stop();
        log->notes.clear();
        player->State("Out")->wrapMode = mode;
        player->Play("Out");
        // The steps add up to 2.25 clip lengths. Loop notes abc twice and the a of a third round,
        // and ends a quarter of the way to 4, so x is 1. PingPong meets b and a again on its way
        // back and ends at the same quarter. The zero step at time 1 must not note c a second
        // time.
        for (const float seconds : {0.0f, 0.5f, 0.5f, 0.0f, 1.25f}) player->Advance(seconds);
        EXPECT_EQ(log->notes, notes);
        EXPECT_TRUE(Near(arm->LocalPosition(), {x, 0, 0}));
        EXPECT_EQ(player->IsPlaying(), isPlaying);
    }
}

TEST_F(ClipTest, FollowsItsTimelineDrivesFieldsAndThenPlaysTheQueue) {
    // At half speed, 60 frames move the clip by 0.5 seconds, so level is halfway to 10. Another 55
    // frames reach about 0.96, past the key at 0.9 that deactivates the arm, and 10 more pass the
    // end at 1, where the queued clip takes over.
    Clock::Named("Monster").localScale = 0.5f;
    player->Play("Out");
    player->Queue("Up");
    RunFrames(60);
    EXPECT_NEAR(log->level, 5, 0.01f);
    RunFrames(55);
    EXPECT_FALSE(arm->IsActive());
    RunFrames(10);
    EXPECT_TRUE(player->IsPlaying("Up"));
    EXPECT_TRUE(arm->IsActive());
}

TEST_F(ClipTest, ACrossFadeStartsFromTheLastPoseOfAClipThatHasEnded) {
    player->Play("Out");
    RunSeconds(1.5f);
    // Out ended half a second ago, but its last pose (4, 0, 0) is still what the fade leaves from.
    // Halfway through, the mean with (0, 2, 0) is (2, 1, 0).
    player->CrossFade("Up", 1);
    RunFrames(30);
    EXPECT_TRUE(Near(arm->LocalPosition(), {2, 1, 0}));
    RunSeconds(0.6f);
    EXPECT_TRUE(Near(arm->LocalPosition(), {0, 2, 0}));
    EXPECT_FALSE(player->IsPlaying("Out"));
    EXPECT_EQ(log->notes, "abc");
}

TEST_F(ClipTest, AnEventWithoutAReceiverIsAFault) {
    log->DestroyComponentNow();
    player->Play("Out");
    RunFrames();
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("Note")));
}

TEST(ClipKeysTest, ATrackThatHoldsOneValueKeepsOneKeyAndSamplesAsBefore) {
    const auto clip = Clip::Parse(R"(<Clip>
        <Position node="Held" keys="0: 1 2 3; 0.5: 1 2 3; 2: 1 2 3"/>
        <Scale node="Held" smooth="true" keys="0: 2; 1: 2; 1.5: 2"/>
        <Position node="Moved" keys="0: 0; 1: 4 0 0; 2: 4 0 0"/></Clip>)");
    ASSERT_EQ(clip->tracks.size(), 3u);
    // Dropping equal keys must not shorten the clip: the length still reflects the last key as
    // written, at 2.
    EXPECT_FLOAT_EQ(clip->length, 2);
    EXPECT_EQ(clip->tracks[0].times.size(), 1u);
    EXPECT_EQ(clip->tracks[1].times.size(), 1u);
    EXPECT_EQ(clip->tracks[2].times.size(), 3u);
    for (const float time : {-1.0f, 0.0f, 0.3f, 1.2f, 2.0f, 5.0f}) {
        EXPECT_EQ(clip->tracks[0].Sample(time), Vec4(1, 2, 3, 1)) << time;
        EXPECT_EQ(clip->tracks[1].Sample(time), Vec4(2, 2, 2, 1)) << time;
    }
    EXPECT_FLOAT_EQ(clip->tracks[2].Sample(0.5f).x, 2);
}

struct AnimatorTest : SceneTest {
    Ref<Node> node = Spawn(R"(<Node active="false"><Animator chart="Animators/Figure"/><CallLog/>
        <Node name="Hips" position="0 1 0"><Node name="Thigh_R"><Node name="Shin" position="0 -1 0.1">
        <Node name="Foot" position="0 -1 -0.1"/></Node></Node></Node></Node>)");
    Ref<Animator> animator = node->Get<Animator>();
    Ref<Node> thigh = node->FindDescendant("Thigh_R");
};

TEST_F(AnimatorTest, BlendsByParametersSetBeforeItsFirstActivationAndResetsWhenDeactivated) {
    animator->SetBool("IsWalking", true);
    animator->SetFloat("pace", 2);
    animator->SetTrigger("Unknown");
    node->SetActive(true);
    RunFrames(2);
    EXPECT_TRUE(animator->Current().IsTag("Resting"));
    EXPECT_TRUE(animator->Next().IsName("Walk"));
    RunFrames(59);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_NEAR(animator->Current().normalizedTime, 2, 0.01f);
    EXPECT_LT(Angle(thigh->LocalRotation(), Quat::Euler(-28, 0, 0)), 0.5f);

    node->SetActive(false);
    EXPECT_TRUE(animator->Current().IsName("Idle"));
    EXPECT_FALSE(animator->GetBool("IsWalking"));
}

TEST_F(AnimatorTest, ATriggerWaitsUntilUsedAndAnExtendedChartKeepsItsBase) {
    animator->chart = AnimatorChart::Parse(R"(<Animator extends="Animators/Figure">
        <State name="Extra" clip=""/>
        <State name="Greet" speed="2"><Event time="100%" method="Note" argument="end"/></State></Animator>)");
    node->SetActive(true);
    animator->SetTrigger("Wave");
    // The trigger alone does not satisfy the transition, so it stays set until Style is 2 as well.
    // Advance(0) then tests the conditions without moving time, and taking the transition uses the
    // trigger up.
    RunFrames(5);
    EXPECT_TRUE(animator->Current().IsName("Idle"));
    animator->SetInt("Style", 2);
    animator->Advance(0);
    EXPECT_TRUE(animator->Current().IsName("Greet"));
    EXPECT_FALSE(animator->GetBool("Wave"));
    RunSeconds(0.8f);
    EXPECT_TRUE(animator->Current().IsName("Idle"));
    EXPECT_EQ(node->Get<CallLog>()->notes, "end");

    thigh->Rotate({0, 40, 0});
    RunFrames();
    EXPECT_LT(Angle(thigh->LocalRotation(), Quat::Identity()), 0.5f) << "aiming must not add up from frame to frame";
}

TEST_F(AnimatorTest, ALayerActsOnlyBelowItsMask) {
    animator->chart = AnimatorChart::Parse(R"(<Animator clips="Models/Figure"><State name="Still" clip=""/>
        <Layer name="Leg" mask="Thigh_R" weight="0.5"><State name="Walk"/></Layer></Animator>)");
    animator->Advance(0);
    // Half the layer's weight gives half of Walk's opening turn of -28 degrees. The thigh's
    // position depends on Hips, which lies outside the mask and so must not move.
    EXPECT_LT(Angle(thigh->LocalRotation(), Quat::Euler(-14, 0, 0)), 0.5f);
    EXPECT_TRUE(Near(thigh->Position(), {0, 1, 0}));
}

TEST_F(AnimatorTest, InverseKinematicsBringsTheLimbToItsGoal) {
    animator->chart = AnimatorChart::Parse(R"(<Animator leftHand="Foot"><State name="Still" clip=""/></Animator>)");
    // The goal is about 1.22 from the thigh at (0, 1, 0), within reach of two bones of about 1.005
    // each. The slot is called leftHand, but the chart binds it to Foot.
    animator->leftHand = {{0.5f, 0.5f, 1}, {}, 1, 1};
    animator->Advance(0);
    EXPECT_TRUE(Near(node->FindDescendant("Foot")->Position(), {0.5f, 0.5f, 1}, 0.01f));
}

TEST_F(AnimatorTest, SlipsInAChartAreContentErrors) {
    for (const std::string body : {R"(<State name="Fly"/>)", R"(<State name="Idle" next="Gone"/>)",
                                   R"(<State name="Idle" sped="2"/>)",
                                   R"(<State name="Idle"/><To state="Idle" when="Undeclared"/>)"}) {
        EXPECT_THROW(AnimatorChart::Parse(R"(<Animator clips="Models/Figure">)" + body + "</Animator>"), ContentError);
    }
}

}  // namespace
}  // namespace engine
