/*
 * Runs the UI effect components in a simulated scene and checks where each one leaves its node. A
 * test spawns a node from a short XML template, starts the effect by an attribute or a call, lets
 * the fixture advance frames or seconds, and then reads position, scale, angles, colour or active
 * state. End events named in a template land in a small counting component on the same node, while
 * notices to code are gathered by lambdas pushed onto the effect's lists. The waits are chosen to
 * fall clearly before or after a moment worked out from the speeds and durations in the template,
 * so changing either number means working out the other again.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/clocks/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/Xml.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Groups.h"
#include "engine/ui/Picture.h"
#include "engine/ui/controls/Slider.h"
#include "support/SceneTest.h"
#include "ui/framework/effects/CharacterLabels.h"
#include "ui/framework/effects/MotionEffects.h"
#include "ui/framework/effects/SimpleTweenAni.h"
#include "ui/framework/effects/SplineMoveAni.h"
#include "ui/framework/effects/SpriteAnimators.h"
#include "ui/framework/effects/UI_TransformExtension.h"
#include "ui/framework/effects/ValueAnimators.h"
#include "ui/framework/effects/nx/NXAlphaAnima.h"
#include "ui/framework/effects/nx/NXRotateAnima.h"
#include "ui/framework/effects/nx/NXSlideAnima.h"
#include "ui/framework/effects/nx/NXWidgets.h"
#include "ui/framework/panels/ImageUtil.h"

namespace lumenar {
namespace {

using Effects = engine::SceneTest;

// Receives the end events that templates name by text and keeps a plain count of them. A test can
// therefore tell an event that came once from one that came repeatedly or not at all.
class EndCounter : public Component {
public:
    // The text given here is the one templates use in "EndCounter.Count", so renaming the method
    // means changing this string and those templates together.
    static void Describe(Type<EndCounter>& type) { type.Method("Count", &EndCounter::Count); }
    void Count() { ++ends; }
    int ends = 0;
};
// Constructing this object at start-up registers the type, which has to be done before a template
// containing the EndCounter tag is spawned.
const Register<EndCounter> kRegistered;

// Pastes the component text after a 100 by 100 Picture and an EndCounter, and the child nodes
// after that. The text goes in as it is, so it may hold several components but must be well-formed
// XML. The Picture serves the effects that change colour, fill or sprite, and the EndCounter lets
// end events be written without a target path.
Ref<Node> SpawnWidget(const std::string& component, const std::string& children = "") {
    return Effects::Spawn(R"(<Node><Picture size="100 100"/><EndCounter/>)" + component + children + "</Node>");
}

// One table drives many animation kinds: each is started by being enabled, given three seconds,
// and must then have finished exactly once and stand at the expected pose.
TEST_F(Effects, EachNxAnimationArrivesAndReportsItsEndOnce) {
    using Probe = Vec3 (*)(Node&);
    // The probes give back a Vec3 whatever they read, so that a single comparison serves the whole
    // table.
    const Probe position = [](Node& node) { return node.LocalPosition(); };
    const Probe scale = [](Node& node) { return node.LocalScale(); };
    const Probe angles = [](Node& node) { return node.LocalEuler(); };
    // Alpha travels in x with the other two at zero, which is why the expected values for fades
    // look like {0.8, 0, 0}.
    const Probe alpha = [](Node& node) { return Vec3(node.Get<engine::Picture>()->color.a, 0, 0); };
    // A row holds the tag name and attributes without the opening bracket or the closing slash,
    // because the loop adds those along with startOnEnable. The expected value is the resting
    // pose, which need not be the configured end: the flicker rests at alpha 0, the bounding scale
    // with end 1 rests at 1.1, and the slide with horizon set ends at y 0 although both its
    // positions say 50.
    const std::tuple<std::string, Probe, Vec3> cases[] = {
        {R"(NXAlphaAnima endAlpha="0.8" startSpeed="2")", alpha, {0.8f, 0, 0}},
        {R"(NXFlickerAnima endAlpha="1" startSpeed="8" startAtIntro="true")", alpha, {}},
        {R"(NXScaleAnima endScale="2" startSpeed="0.1")", scale, {2, 2, 2}},
        {R"(NXScaleBoundAnima endScale="1")", scale, {1.1f, 1.1f, 1.1f}},
        {R"(NXStarAnima startScale="3" startSpeed="9")", scale, {1, 1, 1}},
        {R"(NXPopUpAnimation endPos="0 7 0")", position, {0, 7, 0}},
        {R"(NXSlideAnima endPos="100 0 0" startSpeed="10" accelerate="0.1")", position, {100, 0, 0}},
        {R"(NXSlideAnima2 startPos="0 50 0" endPos="100 50 0" startSpeed="200" horizon="true")", position, {100, 0, 0}},
        {R"(NXSlideBoundAnima endPos="0 90 0" accelerate="900" boundIntro="true")", position, {0, 90, 0}},
        {R"(NXSlideScaleAnima endPos="9 0 0" startSpeed="20" endScale="2" revertProgress="0.3")", scale, {1, 1, 1}},
        {R"(NXSlideScaleRotAnima endPos="9 0 0" startSpeed="20" rotaTotal="200")", angles, {}},
        {R"(NXRotateAnima rotateAngle="90" startSpeed="100")", angles, {0, 0, 90}},
        {R"(CardAnima rotateAngle="180" startSpeed="360")", angles, {0, 0, 180}},
        {R"(NXRoundAnima rotateSpeed="200" angleCount="90" radioAccelerate="0")", position, {0, -100, 0}},
    };
    for (const auto& [component, probe, expected] : cases) {
        const Ref<Node> node = SpawnWidget("<" + component + R"( startOnEnable="true"/>)");
        int ends = 0;
        // Only notices with finish set add to the count, so it makes no difference whether the
        // start notice went out before this listener was attached.
        node->Get<NXAnimation>()->callback.push_back([&](Ref<NXAnimation>, bool, bool finish) { ends += finish; });
        RunSeconds(3);
        EXPECT_EQ(ends, 1) << component;
        EXPECT_TRUE(Near(probe(*node), expected, 0.01f)) << component;
        // Removes the node at once so that it does not go on running beside the next row's.
        node->DestroyNow();
    }
}

TEST_F(Effects, ASlidesScaleHoldsBetweenItsShareOfTheWayAndABounceTurnsBackAtAFifth) {
    const Ref<Node> grower =
        SpawnWidget(R"(<NXSlideScaleAnima endPos="10 0 0" startSpeed="10" endScale="2" revertProgress="0.3" startOnEnable="true"/>)");
    // At a steady 10 a second the slide has gone 5 of 10, which squared is 0.25 of the way. That
    // is just under the 0.3 where growing ends, so the scale is close to 2 but not there.
    RunSeconds(0.5f);
    EXPECT_GT(grower->LocalScale().x, 1.5f);
    EXPECT_LT(grower->LocalScale().x, 2);
    // Now 0.75 of the distance is done, 0.5625 when squared, which lies inside the stretch where
    // the scale is held.
    RunSeconds(0.25f);
    EXPECT_EQ(grower->LocalScale().x, 2) << "held from 0.3 to 0.7 of the squared way";
    // After 1.25 seconds the one-second slide is over, and the scale has to be back at exactly 1.
    RunSeconds(0.5f);
    EXPECT_EQ(grower->LocalScale().x, 1);

    // Starting from rest, 900 of acceleration over 90 units gives a speed of sqrt(2 * 900 * 90),
    // about 402. A fifth of that is about 80, and 80 * 80 / (2 * 900) is about 3.6, the depth of
    // the bounce checked below.
    const Ref<Node> bouncer = SpawnWidget(R"(<NXSlideBoundAnima endPos="0 90 0" accelerate="900" boundIntro="true" startOnEnable="true"/>)");
    bool arrived = false;
    float lowest = 90;
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        // The exact comparison works because the slide is set onto its end position on arrival and
        // not merely brought near it.
        arrived |= bouncer->LocalPosition().y == 90;
        // Tracking begins only on arrival; otherwise the way in from 0 would be taken for the
        // lowest point of the bounce.
        if (arrived) lowest = std::min(lowest, bouncer->LocalPosition().y);
    }
    // Arriving at near 400 a second, it turns back at a fifth of that, and the acceleration stops it some 3 short.
    EXPECT_NEAR(lowest, 87, 1);
    EXPECT_TRUE(bouncer->LocalPosition().y == 90 && bouncer->Get<NXAnimation>()->mStatus == AnimaStatus::SHOW);
}

// The resting scale for an end of 1 is 1.1, so the peak of 1.2 shows that the outro first grows
// beyond the resting size before it goes down to nothing.
TEST_F(Effects, ABouncingScalesOutroSwellsFirstThenShrinksAway) {
    const Ref<Node> node = SpawnWidget(R"(<NXScaleBoundAnima endScale="1 1 1" startOnEnable="true"/>)");
    NXAnimation& bounce = *node->Get<NXAnimation>();
    RunSeconds(3);
    ASSERT_EQ(bounce.mStatus, AnimaStatus::SHOW);
    bounce.startOutro();
    float largest = 0;
    // At 60 frames a second this watches three seconds, sampling each frame because the peak is
    // passed on the way and cannot be read afterwards.
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames();
        largest = std::max(largest, node->LocalScale().x);
    }
    EXPECT_NEAR(largest, 1.2f, 0.001f);
    EXPECT_TRUE(Near(node->LocalScale(), {}, 0.001f) && bounce.mStatus == AnimaStatus::HIDE);
}

TEST_F(Effects, AFullCycleGivesItsNoticesInTurnAndRestsDisabled) {
    // Spawned disabled so that both listeners are in place before startIntro is called; with
    // startOnEnable the first notice could be missed.
    const Ref<Node> node = SpawnWidget(
        R"(<NXSlideAnima2 endPos="10 0 0" startSpeed="1000" timeToShow="0.1" timerToEnd="0.2" enabled="false"/>)");
    NXAnimation& slide = *node->Get<NXAnimation>();
    std::vector<std::string> notices;
    slide.callback.push_back([&](Ref<NXAnimation>, bool intro, bool finish) {
        notices.push_back(std::string(intro ? "intro " : "outro ") + (finish ? "finished" : "started"));
    });
    slide.onTimeReach.push_back(
        [&](Ref<NXAnimation>, bool show) { notices.push_back(show ? "delay over" : "hold over"); });
    slide.startIntro(false);
    // Still inside the 0.1 second delay set by timeToShow.
    RunSeconds(0.08f);
    EXPECT_EQ(node->LocalPosition().x, 0) << "it waits its delay";
    // Delay 0.1, hold 0.2 and two slides of 10 units at 1000 a second come to little more than 0.3
    // seconds, so the whole cycle fits in this wait.
    RunSeconds(0.5f);
    // The order matters to listeners: with a hold configured, the intro's finished notice comes
    // after the hold is over and not on arrival, directly before the outro starts.
    EXPECT_EQ(notices, std::vector<std::string>({"intro started", "delay over", "hold over", "intro finished",
                                                 "outro started", "outro finished"}));
    EXPECT_TRUE(node->LocalPosition().x == 0 && slide.mStatus == AnimaStatus::HIDE && !slide.IsEnabled());
}

// Follows one slide through being disabled at rest, where it plays its outro, and while moving,
// where it merely stops until enabled again. A group member set to remove itself is then checked
// apart.
TEST_F(Effects, DisablingAtRestPlaysTheOutroAndAComponentThatGoesWhenDoneGoesAtItsFirstStop) {
    const Ref<Node> node =
        SpawnWidget(R"(<NXSlideAnima2 endPos="10 0 0" startSpeed="100" startOnDisable="true" enabled="false"/>)");
    NXAnimation& slide = *node->Get<NXAnimation>();
    slide.startIntro(false);
    // Ten units at 100 a second take 0.1 seconds, so the slide has long arrived.
    RunSeconds(0.5f);
    ASSERT_TRUE(node->LocalPosition().x == 10 && !slide.IsEnabled()) << "it rests disabled";
    // The component switched itself off on arrival, so it has to be enabled first; without this
    // the next line would change nothing and no disabling would take place.
    slide.SetEnabled(true);
    slide.SetEnabled(false);
    EXPECT_TRUE(slide.mStatus == AnimaStatus::OUTRO && slide.IsEnabled()) << "the outro enables it again";
    // One frame puts the outro in motion, so that the next disabling meets a moving slide and not
    // one at rest.
    RunFrames();
    slide.SetEnabled(false);
    EXPECT_TRUE(slide.mStatus == AnimaStatus::OUTRO && !slide.IsEnabled()) << "a moving one starts nothing";
    const float waiting = node->LocalPosition().x;
    RunSeconds(0.2f);
    EXPECT_EQ(node->LocalPosition().x, waiting);
    // Enabling takes the outro up from where it stood, and the remaining distance needs less than
    // 0.1 seconds.
    slide.SetEnabled(true);
    RunSeconds(0.5f);
    EXPECT_TRUE(node->LocalPosition().x == 0 && slide.mStatus == AnimaStatus::HIDE);

    // The member's first stop is the end of its intro, and there the animation component is
    // removed without waiting for an outro. The node itself remains, standing at the end position.
    const Ref<Node> group = Spawn(R"(
        <Node><NXAnimaGroup animations="Member"/>
          <Node name="Member">
            <NXSlideAnima2 endPos="10 0 0" startSpeed="100" removeAnimaAfterFinished="true" enabled="false"/>
          </Node>
        </Node>)");
    group->Get<NXAnimaGroup>()->startIntro(false);
    RunSeconds(0.5f);
    EXPECT_EQ(group->Child(0)->LocalPosition().x, 10);
    EXPECT_FALSE(group->Child(0)->Get<NXAnimation>());
}

// The same group is run first without and then with a group listener, as its own status follows
// its members only in the second case.
TEST_F(Effects, AGroupCountsItsMembersOnlyForItsListeners) {
    const Ref<Node> node = Spawn(R"(
        <Node><NXAnimaGroup animations="Quick, Slow"/>
          <Node name="Quick"><NXSlideAnima2 endPos="10 0 0" startSpeed="1000" enabled="false"/></Node>
          <Node name="Slow"><NXSlideAnima2 endPos="10 0 0" startSpeed="100" timeToShow="0.2" enabled="false"/></Node>
        </Node>)");
    NXAnimaGroup& group = *node->Get<NXAnimaGroup>();
    group.startIntro(false);
    // The slow member needs 0.2 seconds of delay and 0.1 of sliding, so both have arrived well
    // before the group's status is read.
    RunSeconds(1);
    EXPECT_EQ(node->FindChild("Slow")->LocalPosition().x, 10);
    EXPECT_EQ(group.mStatus, AnimaStatus::INTRO) << "nobody listens, so its members' notices change nothing";

    std::vector<std::array<int, 5>> counts;
    // Added only after the intro is over, so the rows collected below belong to the outro alone.
    // Each row keeps the order of the arguments: intent, intros, outros, showing, hidden.
    group.onGroupEvent.push_back([&](Ref<NXAnimation>, bool intentToShow, int intros, int outros, int show, int hide) {
        counts.push_back({intentToShow, intros, outros, show, hide});
    });
    group.startOutro();
    RunSeconds(1);
    // Each member's outro start, then each one's rest, the quick one first.
    using Counts = std::vector<std::array<int, 5>>;
    // A member's start notice is counted while that member still stands as showing, so the first
    // row has two showing and no outro. In the second row the quick one is leaving while the slow
    // one starts; then the quick one is hidden, and at last both are.
    EXPECT_EQ(counts, Counts({{0, 0, 0, 2, 0}, {0, 0, 1, 1, 0}, {0, 0, 1, 0, 1}, {0, 0, 0, 0, 2}}));
    EXPECT_EQ(group.mStatus, AnimaStatus::HIDE);
}

TEST_F(Effects, AFlickerRunsItsCyclesAndAFadeLeavesAtTheSpeedItArrivedWith) {
    const Ref<Node> flicker =
        SpawnWidget(R"(<NXFlickerAnima endAlpha="1" startSpeed="8" startAtIntro="true" enabled="false"/>)");
    NXAnimation& flickering = *flicker->Get<NXAnimation>();
    int intros = 0, outros = 0, rests = 0;
    flickering.callback.push_back([&](Ref<NXAnimation>, bool intro, bool finish) {
        // Finish is tested first, because a finishing notice carries an intro flag as well and
        // would otherwise be counted as another start.
        finish ? ++rests : intro ? ++intros : ++outros;
    });
    // The second run shows that the cycle count begins anew with each startIntro: three more fades
    // each way and one more rest, not a leftover from the first run.
    for (int run = 1; run <= 2; ++run) {
        flickering.startIntro(false);
        // Six fades at 8 a second take about 0.75 seconds, so two seconds cover a whole run.
        RunSeconds(2);
        EXPECT_EQ(std::tuple(intros, outros, rests), std::tuple(3 * run, 3 * run, run));
        EXPECT_TRUE(flicker->Get<engine::Picture>()->color.a == 0 && flickering.mStatus == AnimaStatus::HIDE);
    }

    // It arrives at 3 a second; at the 1 it started with, the braking would turn the fade back before it reached 0.
    const Ref<Node> fade =
        SpawnWidget(R"(<NXAlphaAnima endAlpha="1" startSpeed="1" accelerate="4" startOnEnable="true"/>)");
    // Over a way of 1 the speed grows to sqrt(1 + 2 * 4 * 1) = 3, reached after (3 - 1) / 4 = 0.5
    // seconds.
    NXAnimation& fading = *fade->Get<NXAnimation>();
    RunSeconds(1);
    EXPECT_TRUE(fade->Get<engine::Picture>()->color.a == 1 && fading.mStatus == AnimaStatus::SHOW);
    // Braking by 4 from a speed of 3, the fade gets to 0 in 0.5 seconds with a speed of 1 left.
    // From a speed of 1 it would stop after 1 / (2 * 4) = 0.125 of the way.
    fading.startOutro();
    RunSeconds(1);
    EXPECT_TRUE(fade->Get<engine::Picture>()->color.a == 0 && fading.mStatus == AnimaStatus::HIDE);
}

TEST_F(Effects, ATurnsOutroGoesBackwardsToItsTurnedPoseAndASwingWithoutLoopStopsAtItsStart) {
    const Ref<Node> turner = SpawnWidget(R"(<NXRotateAnima rotateAngle="90" startSpeed="90" startOnEnable="true"/>)");
    NXAnimation& turn = *turner->Get<NXAnimation>();
    // Ninety degrees at 90 a second take one second, and the extra tenth makes sure the end was
    // handled.
    RunSeconds(1.1f);
    ASSERT_TRUE(turn.mStatus == AnimaStatus::SHOW && Near(turner->LocalEuler(), {0, 0, 90}, 0.01f));
    turn.startOutro();
    RunSeconds(0.5f);
    // Angles are read back between 0 and 360, so half the backward turn, -45, appears as 315.
    EXPECT_NEAR(turner->LocalEuler().z, 360 - 45, 2) << "the outro turns from 0 the other way";
    RunSeconds(0.6f);
    EXPECT_EQ(turn.mStatus, AnimaStatus::HIDE);
    EXPECT_TRUE(Near(turner->LocalEuler(), {0, 0, 90}, 0.01f)) << "and ends showing the full turn";

    const Ref<Node> swing = SpawnWidget(R"(<NXRotateRevertAnima startSpeed="40" accelerate="0" startOnEnable="true"/>)");
    NXAnimation& swinging = *swing->Get<NXAnimation>();
    // Going at a steady 40 a second from 0, the swing is at 20 after 0.5 seconds and at -20 after
    // 1.5. This moment lies between the two, and the 1.8 seconds reached by the next wait lie
    // after the stop.
    RunSeconds(1.2f);
    EXPECT_EQ(swinging.mStatus, AnimaStatus::OUTRO) << "on its way back from 20";
    RunSeconds(0.6f);
    EXPECT_EQ(swinging.mStatus, AnimaStatus::HIDE);
    EXPECT_NEAR(swing->LocalEuler().z, 360 - 20, 1);
}

// Covers a swing left at its defaults, which keeps going and takes no outro, and a shake, whose
// outro is over within the call that starts it.
TEST_F(Effects, ASwingBrakesOnItsWayBackAndAShakePausesThenSettlesAtOnce) {
    const Ref<Node> swing = SpawnWidget(R"(<NXRotateRevertAnima startOnEnable="true"/>)");
    RunSeconds(2);
    // The two limits start at the far ends of the range so that the first sample replaces both. A
    // swing going below 0 would read as nearly 360 and show up in the highest value.
    float lowest = 360, highest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        lowest = std::min(lowest, swing->LocalEuler().z);
        highest = std::max(highest, swing->LocalEuler().z);
    }
    EXPECT_NEAR(lowest, 7.5f, 1) << "so it turns back at about 7.5 degrees";
    EXPECT_NEAR(highest, 20, 0.01f);
    NXAnimation& swinging = *swing->Get<NXAnimation>();
    const AnimaStatus status = swinging.mStatus;
    int notices = 0;
    // Attached only after the status is noted, so a zero count afterwards means that the
    // startOutro call itself sent nothing.
    swinging.callback.push_back([&](Ref<NXAnimation>, bool, bool) { ++notices; });
    swinging.startOutro();
    EXPECT_TRUE(swinging.mStatus == status && notices == 0) << "it has no outro";

    const Ref<Node> shake = SpawnWidget(R"(<NXShakeAnima startSpeed="400" direction="0 0 1" timeBeteenTimes="2"
                                               timeBetween="0.5" angleAfterOutro="5" startOnEnable="true"/>)");
    // The shake waits 0.5 seconds as set by timeBetween; 0.3 falls within that pause, and the 0.7
    // reached after the next wait falls beyond it.
    RunSeconds(0.3f);
    EXPECT_EQ(shake->LocalEuler().z, 0) << "the first hit of a bound pauses in the rest pose";
    RunSeconds(0.4f);
    EXPECT_NE(shake->LocalEuler().z, 0);
    NXAnimation& shaking = *shake->Get<NXAnimation>();
    int outroNotices = 0;
    // Counts only the notices that an outro has started, so a finished notice, if one comes, does
    // not disturb the check.
    shaking.callback.push_back([&](Ref<NXAnimation>, bool intro, bool finish) { outroNotices += !intro && !finish; });
    shaking.startOutro();
    // No frame is run after startOutro, so the pose of 5 degrees about the given direction has to
    // be set within the call. The status is then SHOW and not HIDE.
    EXPECT_TRUE(Near(shake->LocalEuler(), {0, 0, 5}, 0.01f));
    EXPECT_TRUE(shaking.mStatus == AnimaStatus::SHOW && outroNotices == 0);
}

// Takes the target away in mid-slide. The animation must survive it, keep its INTRO status and
// carry on as soon as another target is bound.
TEST_F(Effects, ASlideWhoseTargetIsGoneLogsItsStepsAndGoesOnWhenItHasOneAgain) {
    const Ref<Node> node =
        SpawnWidget(R"(<NXSlideScaleAnima endPos="10 0 0" startSpeed="20" endScale="2" startOnEnable="true"/>)",
                    R"(<Node name="Gone"/>)");
    NXAnimation& slide = *node->Get<NXAnimation>();
    // The whole slide takes 0.5 seconds at 20 a second, so after 0.1 it is still under way when
    // its target changes.
    RunSeconds(0.1f);
    // Bound first and destroyed afterwards, so the slide is left holding a reference whose node is
    // gone.
    slide.bindTarget(node->FindChild("Gone"));
    node->FindChild("Gone")->DestroyNow();
    RunSeconds(0.1f);
    EXPECT_TRUE(Logged("__onUpdate Error : "));
    EXPECT_EQ(slide.mStatus, AnimaStatus::INTRO);
    slide.bindTarget(node);
    RunSeconds(1);
    EXPECT_TRUE(node->LocalPosition().x == 10 && slide.mStatus == AnimaStatus::SHOW);
}

// Shows that the sprite cache lists names in the order they were first added, and that the
// animation plays them in that order and not by name.
TEST_F(Effects, ASpriteAnimationPlaysTheCachedFramesOfItsPrefixInTheOrderTheyCameOnce) {
    // Makes sprites that carry nothing but a name. The checks compare the pointers, so two sprites
    // with the same name are still told apart.
    const auto sprite = [](const char* name) {
        auto made = std::make_shared<engine::Sprite>();
        made->name = name;
        return made;
    };
    const auto first = sprite("blinker_b"), second = sprite("blinker_a"), again = sprite("blinker_b");
    ImageUtil::AddSprite("blinker_b", first);
    ImageUtil::AddSprite("blinker_a", second);
    ImageUtil::AddSprite("blinker_b", again);
    // Adding a known name again replaces the sprite but keeps its place, hence the new blinker_b
    // comes before blinker_a.
    EXPECT_EQ(ImageUtil::GetSpriteWithPrefix("blinker_"), SpriteList({again, second}));

    const Ref<Node> node = SpawnWidget(R"(<ImageSpriteAnimation imagePrefix="blinker_" m_loop="false"/>)");
    std::vector<std::shared_ptr<engine::Sprite>> shown;
    // The readings fall at 0.3, 0.5, 0.7 and 0.9 seconds. With 0.2 seconds a frame, the first one
    // finds the second sprite; the two frames end at 0.4, so the others find the sprite it ends
    // on.
    for (const float wait : {0.3f, 0.2f, 0.2f, 0.2f}) {
        RunSeconds(wait);
        shown.push_back(node->Get<engine::Picture>()->sprite);
    }
    EXPECT_EQ(shown, SpriteList({second, again, again, again})) << "five frames a second, ending on the first";
}

TEST_F(Effects, ACardShowsItsFaceFromTheHalfTurnAndReportsBothTurns) {
    // The event text contains a bracket directly followed by a quote, which would end a plain raw
    // string, so this one has its own delimiter.
    const Ref<Node> card = Spawn(R"xml(
        <Node><CardAnima rotateAngle="180" direct="0 1 0" startSpeed="360" startOnEnable="true"
                         mHalfEvent="#Back:Node.SetActive(false); #Face:Node.SetActive(true)"/>
          <Node name="Back"><Picture/></Node>
          <Node name="Face" active="false"><Picture/></Node>
        </Node>)xml");
    std::vector<int> reports;
    // This callback works next to the events in the template: the nodes are switched by the
    // template's list, while the numbers 1 and 2 go to the code.
    card->Get<CardAnima>()->SetHalfEvent([&](int times) { reports.push_back(times); });
    // At 360 degrees a second the card stands at 72 after 0.2 seconds and at 108 after 0.3, one
    // reading on each side of the quarter circle where the faces change.
    RunSeconds(0.2f);
    EXPECT_TRUE(card->Child(0)->IsActiveSelf() && !card->Child(1)->IsActiveSelf());
    RunSeconds(0.1f);
    EXPECT_TRUE(!card->Child(0)->IsActiveSelf() && card->Child(1)->IsActiveSelf());
    RunSeconds(0.5f);
    EXPECT_EQ(reports, std::vector<int>({1, 2}));
    EXPECT_TRUE(Near(card->LocalEuler(), {0, 180, 0}, 0.01f));
}

TEST_F(Effects, AGroupsMembersWaitTheirDelayHoldAndLeaveByThemselves) {
    const Ref<Node> group = Spawn(R"(
        <Node><NXAnimaGroup animations="Member" startOnEnable="true" startBaseOnGroup="true"/>
          <Node name="Member">
            <NXSlideAnima2 endPos="10 0 0" startSpeed="100" timeToShow="0.5" timerToEnd="1" hideAfterFinish="true"/>
          </Node>
        </Node>)");
    const Ref<Node> member = group->Child(0);
    // The member's times run from the group's start: it waits until 0.5, arrives at 0.6, holds
    // until 1.6 and is back at about 1.7. The readings at 0.45, 1.45 and 1.95 seconds fall into
    // the wait, the hold and the time after it has left.
    RunSeconds(0.45f);
    EXPECT_EQ(member->LocalPosition().x, 0);
    RunSeconds(1);
    EXPECT_EQ(member->LocalPosition().x, 10);
    RunSeconds(0.5f);
    EXPECT_TRUE(member->LocalPosition().x == 0 && !member->IsActive());
}

// Each row pairs a component with the number of end events expected. The attribute's spelling
// differs between components (finalEvent, FinishEvent, finishEvent, FinalEvent) and has to be
// written the way each one reads it. The looping tween reports each of its three passes, so its
// count is 3.
TEST_F(Effects, ConfiguredEffectsCallTheirEndEvent) {
    const std::pair<std::string, int> cases[] = {
        {R"(<SimpleTweenAni to="0 200 0" duration="0.3" loopTime="3" finalEvent="EndCounter.Count"/>)", 3},
        {R"(<SimpleTweenAni_Curve aniType="旋转" to="0 0 90" curve="0 0, 1 1" finalEvent="EndCounter.Count"/>)", 1},
        {R"(<UIMaskHide m_final="300" m_duration="1" m_auto="true" finalEvent="EndCounter.Count"/>)", 1},
        {R"(<MeshRenderer/><ShaderPropertyAni PropertyName="_Cut" IsAuto="true" FinishEvent="EndCounter.Count"/>)", 1},
        {R"(<SimpleThrowItem FromPos="0 1 0" StayTime="0.2" finishEvent="EndCounter.Count"/>)", 1},
        {R"(<SplineObstacleInterpolator/><SplineMoveAni MoveTrans="." mTransforms="A, B" Duration="1" FinalEvent="EndCounter.Count"/>)", 1},
    };
    for (const auto& [component, ends] : cases) {
        // The children A and B are the path points named by the spline row; the other rows get
        // them too but do not refer to them.
        const Ref<Node> node = SpawnWidget(component, R"(<Node name="A"/><Node name="B" position="9 9"/>)");
        // Sent in all cases, including those which start by themselves, and the counts must hold
        // there too.
        node->Send("Play");
        RunSeconds(6);
        EXPECT_EQ(node->Get<EndCounter>()->ends, ends) << component;
    }
}

TEST_F(Effects, ValueAnimatorsStepWholeNumbersAMaskFallsBackToItsStartAndACurveRepeatsItsPasses) {
    // The SType text means a change in whole numbers, so the value is written as an integer
    // running from 0 to ITo.
    const Ref<Node> glow = SpawnWidget(R"(<MeshRenderer/><ShaderPropertyAni PropertyName="_Cut" SType="整数变化" ITo="3" IsAuto="true"/>)");
    std::string steps;
    // Sampled at 0.3, 0.4, 0.7, 0.95 and 1.05 seconds of a one-second run to 3. The raw values
    // 0.9, 1.2, 2.1, 2.85 and 3 are cut to 0, 1, 2, 2 and 3.
    for (float wait : {0.3f, 0.1f, 0.3f, 0.25f, 0.1f}) {
        RunSeconds(wait);
        steps += engine::ToText(glow->Get<engine::Renderer>()->OwnMaterial()->GetInt("_Cut"));
    }
    EXPECT_EQ(steps, "01223") << "the value is cut to whole steps, and reaches 3 at the end only";

    const Ref<Node> mask = SpawnWidget(R"(<UIMaskHide m_final="300" m_duration="1" m_delay="5" m_auto="true"/>)");
    // Reads the frame anew at each call, so the same lambda serves for all the stages that follow.
    const auto width = [&] { return mask->Get<engine::Frame>()->Width(); };
    EXPECT_EQ(width(), 1) << "a start of 0 is taken as 1";
    // Passing false begins the hiding: the mask is put at its full width of 300 in the same call
    // and shrinks from there.
    mask->Get<UIMaskHide>()->init(false);
    EXPECT_EQ(width(), 300);
    RunSeconds(0.5f);
    EXPECT_TRUE(width() > 1 && width() < 300) << "the hiding waits for no delay";
    EXPECT_TRUE(mask->LocalPosition().z == 0 || mask->LocalPosition().z == 1);
    // Switching the node off in the middle of hiding must leave the mask at its start width, and
    // the second that follows shows that nothing moves it again.
    mask->SetActive(false);
    RunSeconds(1);
    EXPECT_EQ(width(), 1);

    const Ref<Tween> tween = Tween::AutoManagerTween(Node::Create(), 0.5f, Curve::Linear(0, 0, 1, 1));
    tween->RepeatTimes = 2;
    int ends = 0;
    // Counts updates that deliver exactly 1, so each pass has to end on the precise final value
    // and give it only once.
    tween->OnUpdate.push_back([&](float value) { ends += value == 1; });
    tween->Play();
    // Two passes of 0.5 seconds end at 0.5 and 1.0. At 0.9 only the first has ended and the tween
    // is alive; at 1.2 both have, and the reference has become empty.
    RunSeconds(0.9f);
    EXPECT_TRUE(tween && ends == 1);
    RunSeconds(0.3f);
    EXPECT_TRUE(!tween && ends == 2) << "two passes, then it removes itself";
}

TEST_F(Effects, ABarReachesItsTargetExactlyAndSaysWhichWayItRan) {
    // The progress attribute points at the node itself, so the bar fills the Picture that
    // SpawnWidget put there.
    const Ref<Node> node = SpawnWidget(R"(<NXPbBarSprite progress="."/>)");
    NXPbBarSprite& bar = *node->Get<NXPbBarSprite>();
    std::vector<bool> ends;
    bar.onEnd.push_back([&](bool show) { ends.push_back(show); });
    // Steps by 0.3 from 0 towards 0.5: the first step gives 0.3 and the second would give 0.6, so
    // the value is held to 0.5. Four frames leave room to spare.
    bar.showByDelta(0.3f, 0, 0.5f);
    RunFrames(4);
    EXPECT_EQ(node->Get<engine::Picture>()->fillAmount, 0.5f);
    // A start of -1 takes the current fill of 0.5 as the beginning. Going to 0.1 within one
    // second, it passes 0.3 at the half.
    bar.hideByTime(1, -1, 0.1f);
    RunSeconds(0.5f);
    EXPECT_NEAR(node->Get<engine::Picture>()->fillAmount, 0.3f, 0.02f);
    RunSeconds(0.6f);
    EXPECT_EQ(node->Get<engine::Picture>()->fillAmount, 0.1f);
    EXPECT_EQ(ends, std::vector<bool>({true, false}));
    EXPECT_FALSE(bar.IsEnabled());
}

TEST_F(Effects, AClipsEventReachesTheBoundEventList) {
    const Ref<Node> node = SpawnWidget(R"(<ClipPlayer/><AnimatorEventReceiver aniEvent="EndCounter.Count"/>)");
    // The event lies at half of the one-second clip and calls OnAniEvent by name on the node's
    // components, where the receiver passes it to the list in its template. The name given to
    // Parse is the one Play looks for.
    node->Get<engine::ClipPlayer>()->AddClip(engine::Clip::Parse(
        R"(<Clip length="1"><Event time="50%" method="OnAniEvent"/></Clip>)", "Shine"));
    node->Get<engine::ClipPlayer>()->Play("Shine");
    // Runs a little beyond the clip's end, so a second call at the end or after it would show in
    // the count.
    RunSeconds(1.2f);
    EXPECT_EQ(node->Get<EndCounter>()->ends, 1);
}

// Each component here lacks something it needs, such as a renderer, a canvas or an interpolator.
// It has to log that and must not raise its end event, so that whoever waits for the event is not
// told of work that was never done.
TEST_F(Effects, AnEffectMissingAPartSkipsItsWorkAndSaysSo) {
    const std::pair<std::string, const char*> cases[] = {
        {R"(<ShaderPropertyAni IsAuto="true" FinishEvent="EndCounter.Count"/>)", "has no renderer to animate"},
        {R"(<ShineSweep/>)", "is incomplete"},
        {R"(<PanelRectItem width="100" height="100"/>)", "finds no canvas to fit"},
        {R"(<SplineMoveAni MoveTrans="." FinalEvent="EndCounter.Count"/>)", "has no spline interpolator"},
    };
    for (const auto& [component, line] : cases) {
        const Ref<Node> node = SpawnWidget(component);
        node->Send("Play");
        RunSeconds(2);
        if (line) {
            EXPECT_TRUE(Logged(line)) << component;
        }
        EXPECT_EQ(node->Get<EndCounter>()->ends, 0) << component;
        node->DestroyNow();
    }
}

TEST_F(Effects, APanelLaidOutForTheDesignStretchesOverTheCanvasItIsTold) {
    // The canvas is not a parent of the panels; CanvasRectManager makes it known to them.
    Spawn(R"(<Node><Canvas mode="World"/><Frame size="1080 1920"/><CanvasRectManager canvas="."/></Node>)");
    // The scale of 3 is there to be overwritten: fitting sets the scale from the sizes and does
    // not multiply the one it finds.
    const Ref<Node> panel = Spawn(R"(<Node scale="3"><PanelRectItem/></Node>)");
    const Ref<Node> narrow = Spawn(R"(<Node><PanelRectItem width="540" height="1280"/></Node>)");
    RunFrames();
    // The canvas of 1080 by 1920 divided by the panel's design size gives the scale; 1.5 both ways
    // means a default design of 720 by 1280. For the narrow panel, 1080 / 540 = 2 and 1920 / 1280
    // = 1.5. Depth stays at 1.
    EXPECT_EQ(panel->LocalScale(), Vec3(1.5f, 1.5f, 1));
    EXPECT_EQ(narrow->LocalScale(), Vec3(2, 1.5f, 1));
}

TEST_F(Effects, SpriteFlippersShowTheirFramesInTurnAndStopWhenTold) {
    // Begins at the equals sign because the attribute in front of it has a different name in each
    // component.
    const std::string names = R"( ="digit_0, digit_1, digit_2")";
    // The expected text has one figure for each reading, half a second apart. A single loop of
    // ImageAnimation stays on its last frame and one of ImageAnimIgnoreTimeScale goes back to its
    // first, while a loopTime of -1 goes on without end, as ToggleSpriteAni does.
    const std::pair<std::string, std::string> cases[] = {
        {"<ImageAnimation ImageNames" + names + R"( inTime="0.5" delyTime="0.25" loopTime="1"/>)", "0122222"},
        {"<ImageAnimation ImageNames" + names + R"( inTime="0.5" delyTime="0.25" loopTime="-1"/>)", "0120120"},
        {"<ImageAnimIgnoreTimeScale ImageName" + names + R"( period="0.5" loopTime="1"/>)", "0120000"},
        {"<ToggleSpriteAni Target=\".\" SrcSpriteNames" + names + R"( ChangeTime="0.5"/>)", "0120120"},
    };
    for (const auto& [component, frames] : cases) {
        const Ref<Node> node = SpawnWidget(component);
        std::string seen;
        // Shifts the readings 0.1 seconds away from the half-second frame changes, so that a frame
        // more or less does not alter the result.
        RunSeconds(0.1f);
        for (std::size_t sample = 0; sample < frames.size(); ++sample) {
            const auto& sprite = node->Get<engine::Picture>()->sprite;
            // The figure at the end of the sprite's name tells which frame is shown; a picture
            // without a sprite yet is read as the first frame.
            seen += sprite ? sprite->name.back() : '0';
            RunSeconds(0.5f);
        }
        EXPECT_EQ(seen, frames) << component;
        node->DestroyNow();
    }
}

TEST_F(Effects, TimedSwitchesShowTheirNodeLateAndAPressKeepsItsEffectOn) {
    const Ref<Node> late = SpawnWidget(R"(<AniActiveAnimation delyTime="0.5" aniObj="Shown"/>)", R"(<Node name="Shown"/>)");
    const Ref<Node> shown = late->FindChild("Shown");
    RunSeconds(0.4f);
    EXPECT_FALSE(shown->IsActiveSelf());
    RunSeconds(0.2f);
    EXPECT_TRUE(shown->IsActiveSelf());

    // The button hangs under a Canvas because the presses are sent as real touch input at screen
    // points and not as direct calls.
    const Ref<Node> button = Spawn(R"(<Node><Canvas/><Node name="Button"><Picture size="100 100"/>
        <ButtonClickEffect clickPar="Spark" delyTime="1"/><Node name="Spark"/></Node></Node>)")->Child(0);
    const Ref<Node> spark = button->FindChild("Spark");
    EXPECT_FALSE(spark->IsActiveSelf());
    // The presses come at 0 and 0.5 seconds, and each keeps the spark on for one second.
    for (int press = 0; press < 2; ++press) {
        const Vec2 point = engine::Canvas::LocalToScreen(button);
        engine::Input::Push(engine::InputEvent::TouchDown(point));
        engine::Input::Push(engine::InputEvent::TouchUp(point));
        RunSeconds(0.5f);
    }
    // At 1.4 seconds the first press alone would have let the spark go out at 1.0; the second one
    // carries it to 1.5, which the last reading at 1.6 has passed.
    RunSeconds(0.4f);
    EXPECT_TRUE(spark->IsActiveSelf());
    RunSeconds(0.2f);
    EXPECT_FALSE(spark->IsActiveSelf());
}

TEST_F(Effects, SlidesAndSpinsMoveFromATemplate) {
    const Ref<Node> text = SpawnWidget(
        R"(<NXTextSlideIn endPos="100 0 0" timeCount="1" mSlideMode="DISTANCE" startOnEnable="true"/>)");
    const Ref<Node> mask = SpawnWidget(R"(<ParentMoveAni parentTran="." childTran="Content" to="100 0 0" duration="1"/>)",
                                       R"(<Node name="Content" position="5 5 0"/>)");
    const Ref<Node> gun = SpawnWidget(R"(<GunRotation rotateSpeed="2"/>)");
    RunSeconds(0.5f);
    // With steady acceleration over one second, half the time covers a quarter of the way: 100 *
    // 0.5 * 0.5 = 25.
    EXPECT_NEAR(text->LocalPosition().x, 25, 1.5f) << "it speeds up from rest";
    EXPECT_NEAR(mask->LocalPosition().x, 50, 2);
    // The parent has moved by 50, so the child must be moved back by as much in its local position
    // for its world position to stay the same.
    EXPECT_TRUE(Near(mask->FindChild("Content")->Position(), {5, 5, 0}, 0.01f)) << "the content holds still";
    RunSeconds(0.6f);
    EXPECT_EQ(text->LocalPosition().x, 100);
    EXPECT_EQ(text->Get<engine::Picture>()->color.a, 1);
    EXPECT_EQ(text->Get<NXTextSlideIn>()->mStatus, NXTextSlideIn::STATUS::Show);
    // The step goes by frames and not by time: 1.1 seconds are 66 frames, which at 2 degrees each
    // makes 132.
    EXPECT_NEAR(std::abs(gun->LocalEuler().z), 132, 2) << "two degrees a frame";
}

TEST_F(Effects, APointerTurnsToTheMiddleOnlyWhileWhatItHangsFromStandsFarRightOrLow) {
    // The scale differs in x and y, so the checks can tell a change of sign from a scale that is
    // simply set to 1 or -1.
    const Ref<Node> cursor =
        Spawn(R"(<Node><Node name="Side" scale="2 3 1"><FacesInward beyond="160" below="-500"/></Node></Node>)");
    const Ref<Node> side = cursor->FindChild("Side");
    struct Case {
        float x, y;
        bool leftward, upward;
    };
    // The limits themselves, x 160 and y -500, do not turn the pointer; only values beyond them
    // do. The far left and the top never do. One node goes through all the cases, so the last also
    // shows that both signs come back after having been turned.
    for (const Case& c : {Case{0, 0, false, false}, {-296, 0, false, false}, {160, 0, false, false}, {296, 0, true, false},
                          {20, 0, false, false}, {0, -500, false, false}, {0, -570, false, true}, {296, -570, true, true},
                          {-296, 480, false, false}}) {
        cursor->SetLocalPosition({c.x, c.y, 0});
        RunSeconds(0.05f);
        EXPECT_EQ(side->LocalScale().x, c.leftward ? -2 : 2) << "at " << c.x << " " << c.y << ", keeping its size";
        EXPECT_EQ(side->LocalScale().y, c.upward ? -3 : 3) << "at " << c.x << " " << c.y << ", keeping its size";
    }
}

TEST_F(Effects, ATimedOutroHoldsTheEndUntilItsTimeIsUpAndThenJumpsBack) {
    const Ref<Node> text = SpawnWidget(
        R"(<NXTextSlideIn endPos="100 0 0" startAlpha="0.2" timeCount="1" startSpeed="1" maxSpeed="1" startOnEnable="true"/>)");
    NXTextSlideIn& slide = *text->Get<NXTextSlideIn>();
    // Called before any frame has run, so the intro has had no time to move the text. The outro
    // still shows it at its end position and full alpha for the whole of timeCount, one second.
    slide.startOutro();
    RunSeconds(0.5f);
    EXPECT_EQ(text->LocalPosition().x, 100);
    EXPECT_EQ(text->Get<engine::Picture>()->color.a, 1);
    // At 1.1 seconds the time is up, and position and alpha go back to their start values in one
    // jump.
    RunSeconds(0.6f);
    EXPECT_EQ(text->LocalPosition().x, 0);
    EXPECT_NEAR(text->Get<engine::Picture>()->color.a, 0.2f, 1e-4f);
    EXPECT_TRUE(slide.mStatus == NXTextSlideIn::STATUS::Hide && !slide.IsEnabled());
}

TEST_F(Effects, CharacterLabelsPutACellForEachCharacterWhereTheAlignmentSays) {
    // Cells of 64 and a gap of 2: a step of 66.
    const std::pair<std::string, std::vector<float>> cells[] = {
        {"left", {0, 66}}, {"right", {-66, 0}}, {"center", {-82.5f, -16.5f}}};
    for (const auto& [alignment, places] : cells) {
        const Ref<Node> label = Spawn(R"(<Node><UI_SpriteLabel spriteName="digit_" imagePrefab="@Kit/DigitCell" xSpace="2"
                                      alignment=")" + alignment + R"("/></Node>)");
        label->Get<UI_SpriteLabel>()->ShowContent("12");
        ASSERT_EQ(label->ChildCount(), 2) << alignment;
        for (int i = 0; i < 2; ++i) {
            const Ref<Node> cell = label->Child(i);
            EXPECT_EQ(cell->Name(), engine::ToText(i));
            EXPECT_EQ(cell->LocalPosition(), Vec3(places[i], 0, 0)) << alignment;
            EXPECT_EQ(cell->Get<engine::Picture>()->sprite->name, i == 0 ? "digit_1" : "digit_2");
        }
        // No frame is run between the two contents, so the replaced cells are still children and
        // the new one is found at index 2.
        label->Get<UI_SpriteLabel>()->ShowContent("3");
        ASSERT_EQ(label->ChildCount(), 3) << "the old cells go at the end of the frame";
        EXPECT_TRUE(!label->Child(0)->IsActiveSelf() && !label->Child(1)->IsActiveSelf() && label->Child(2)->IsActiveSelf())
            << "and are not drawn under the new one";
        label->DestroyNow();
    }

    const Ref<Node> number = Spawn(R"(<Node><TextureLabel fontScale="0.5" xSpace="1" startOX="0" startOY="0" offsetX="0"
        offsetY="0" nums="@Effects/Numbers/Damage/Damage0, @Effects/Numbers/Damage/Damage1, @Effects/Numbers/Damage/Damage2,
        @Effects/Numbers/Damage/Damage3, @Effects/Numbers/Damage/Damage4, @Effects/Numbers/Damage/Damage5,
        @Effects/Numbers/Damage/Damage6, @Effects/Numbers/Damage/Damage7, @Effects/Numbers/Damage/Damage8,
        @Effects/Numbers/Damage/Damage9, @Effects/Numbers/CriticalDamage/CriticalDamage0"/></Node>)");
    number->Get<TextureLabel>()->ShowContent("-35");
    // The minus is drawn as digit_0 and not as one of the digit_white_ sprites that the figures 3
    // and 5 get, so it needs an entry of its own in nums besides the ten figures.
    const char* sprites[] = {"digit_0", "digit_white_3", "digit_white_5"};
    ASSERT_EQ(number->ChildCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const Ref<Node> digit = number->Child(i);
        EXPECT_EQ(digit->Get<engine::SpriteRenderer>()->sprite->name, sprites[i]);
        // The digits run towards negative x, one unit apart, and each is turned half round about
        // y.
        EXPECT_TRUE(Near(digit->LocalPosition(), {-static_cast<float>(i), 0, 0}));
        // The expected angles go through a quaternion as well, so that both sides have the same
        // form: a half turn can be read back as 180 or as -180.
        EXPECT_TRUE(Near(digit->LocalEuler(), Quat::Euler(0, -180, 0).EulerAngles(), 0.01f));
        EXPECT_EQ(digit->LocalScale(), Vec3::One() * 0.5f);
    }
    // The readings at 0.98 and 1.02 seconds lie close on both sides of the one-second life.
    RunSeconds(0.98f);
    EXPECT_TRUE(number->IsActiveSelf() && !number->Get<TextureLabel>()->isHiden);
    RunSeconds(0.04f);
    EXPECT_TRUE(!number->IsActiveSelf() && number->Get<TextureLabel>()->isHiden) << "it lives one second";
}

TEST_F(Effects, TheTransformToolsPutACopyAtItsParentsOriginAndSizeAPictureByItsLongerSide) {
    const Ref<Node> parent = Spawn(R"(<Node position="4 5 6"/>)");
    const Ref<Node> original = Spawn(R"(<Node position="1 2 3" rotation="0 90 0" scale="3"/>)");
    // The original has a position, a rotation and a scale of its own, so the checks show that all
    // three are replaced in the copy and not carried over.
    const Ref<Node> copy = UI_TransformExtension::AddChild(parent, original, 0.5f);
    EXPECT_TRUE(copy->Parent() == parent && copy->LocalPosition() == Vec3() && copy->LocalScale() == Vec3::One() * 0.5f);
    EXPECT_TRUE(Near(copy->LocalEuler(), {}));
    // Marks only the children present now; the copy added afterwards is not caught by it and is
    // the one left after the frame.
    UI_TransformExtension::DeleteAllChild(parent);
    UI_TransformExtension::AddChild(parent, original);
    EXPECT_EQ(parent->ChildCount(), 2) << "the old child stays to the end of the frame";
    RunFrames();
    EXPECT_EQ(parent->ChildCount(), 1);

    const Ref<engine::Picture> picture = Spawn(R"(<Node><Picture sprite="digit_1"/></Node>)")->Get<engine::Picture>();
    picture->SetNativeSize();
    const Vec2 native = picture->PreferredSize();
    // The two expectations below take the height to be the longer side, so a wider sprite would
    // have to stop the test here.
    ASSERT_GT(native.y, native.x) << "a figure is taller than it is wide";
    UI_ImageExtension::SetSizeByScale(picture, 50);
    EXPECT_NEAR(picture->GetFrame()->Height(), 50, 1e-3f);
    EXPECT_NEAR(picture->GetFrame()->Width(), 50 * native.x / native.y, 1e-3f);
}

TEST_F(Effects, ABarPairFillsOneAfterTheOtherAndAShineCrossesItsWidthAndStartsAgain) {
    const Ref<Node> gauge = Spawn(R"(<Node><SliderAniItem nowSlider="Now" nextSlider="Next"/>
        <Node name="Now" extends="Kit/Bar"/><Node name="Next" extends="Kit/Bar"/></Node>)");
    const auto value = [&](const char* bar) { return gauge->FindChild(bar)->Get<engine::Slider>()->GetValue(); };
    // With the last argument true the bars move there over time, and with false, as used further
    // down, both values are set within the call.
    gauge->Get<SliderAniItem>()->SetValue(0.8f, 0.3f, true);
    RunSeconds(0.5f);
    EXPECT_TRUE(value("Now") > 0.4f && value("Next") == 0) << "the second bar waits for the first";
    RunSeconds(3);
    EXPECT_TRUE(std::abs(value("Now") - 0.8f) <= 0.01f && std::abs(value("Next") - 0.3f) <= 0.011f);
    gauge->Get<SliderAniItem>()->SetValue(0.1f, 0.2f, false);
    EXPECT_TRUE(value("Now") == 0.1f && value("Next") == 0.2f);

    // Half the button's width of 200 plus the band's 20 gives 120, so the band goes from -120 to
    // 120, clear of the button at both ends.
    const Ref<Node> button = Spawn(R"(<Node position="30 40"><Frame size="200 60"/>
        <ShineSweep objRoot="." imageMask="Band" imageTexture="Band/Gleam"/>
        <Node name="Band"><Picture size="20 80"/><Node name="Gleam"><Picture size="100 60"/></Node></Node></Node>)");
    const Ref<Node> band = button->FindChild("Band");
    std::vector<float> places;
    // The way of 240 takes 60 frames at 4 a frame, so 80 frames hold one return to the start.
    for (int frame = 0; frame < 80; ++frame) {
        places.push_back(band->LocalPosition().x);
        // The gleam is a child of the moving band, so it has to be shifted the other way each
        // frame to keep its place over the button.
        EXPECT_TRUE(Near(band->FindChild("Gleam")->Position(), button->Position(), 0.01f)) << "the shine stays put";
        RunFrames();
    }
    // The places rise from frame to frame except at the return, so the first value greater than
    // its successor is the last one before it.
    const auto wrap = std::ranges::adjacent_find(places, std::greater<>());
    ASSERT_NE(wrap, places.end());
    EXPECT_GT(*wrap, 120) << "shown past its end once";
    // The frame that goes back to the start also makes its usual step of 240 / 60 = 4, hence -116.
    EXPECT_NEAR(*std::next(wrap), -120 + 4, 0.01f) << "then on from the start, at 240 a second";
}

TEST_F(Effects, AThrownItemLeavesLeaningToItsSideAndOneOnTheFloorRestsWhereItIs) {
    const Ref<Node> thrown = SpawnWidget(R"(<SimpleThrowItem FromPos="0 1 0" AngleOffset="0" StayTime="0.5" finishEvent="EndCounter.Count"/>)");
    // Stops at the first frame in which the item has moved, so that the position can be compared
    // with a single physics step.
    ASSERT_TRUE(RunUntil([&] { return thrown->LocalPosition().x != 0; }, 1));
    // Launched at 10 a second, 15 degrees to the left of straight up; gravity has acted for one step.
    const float step = engine::Time::kFixedStep;
    // The parts of the speed are 10 * sin 15 = 2.588 sideways and 10 * cos 15 = 9.659 upwards.
    // Gravity of 10 is taken off the upward speed before the step is made, so the order of the two
    // shows in the expected height.
    EXPECT_TRUE(Near(thrown->LocalPosition(), {-2.588f * step, 1 + (9.659f - 10 * step) * step, 0}, 1e-4f));
    EXPECT_TRUE(RunUntil([&] { return thrown->Get<EndCounter>()->ends == 1; }, 8));
    EXPECT_LT(thrown->LocalPosition().x, -1) << "each bounce goes on to the left";

    // The direction text means a throw to the right. Without a FromPos the item already lies on
    // the floor, so only the stay of 0.5 seconds remains before its end event.
    const Ref<Node> grounded = SpawnWidget(R"(<SimpleThrowItem ThrowDic="向右抛出" StayTime="0.5" finishEvent="EndCounter.Count"/>)");
    RunSeconds(0.6f);
    EXPECT_EQ(grounded->LocalPosition(), Vec3()) << "a bounce with no speed ends the throw";
    EXPECT_EQ(grounded->Get<EndCounter>()->ends, 1);

    const Ref<Node> astray = SpawnWidget(R"(<SimpleThrowItem ThrowDic="7" FromPos="0 1 0" StayTime="0.1" finishEvent="EndCounter.Count"/>)");
    RunSeconds(0.6f);
    // Not even FromPos is applied, and no end event follows, although the wait is much longer than
    // StayTime.
    EXPECT_EQ(astray->LocalPosition(), Vec3()) << "a direction of no kind throws nothing";
    EXPECT_EQ(astray->Get<EndCounter>()->ends, 0);
}

TEST_F(Effects, ASplinePathSharesItsTimeAmongItsPointsAndItsPointsSortByNumber) {
    // The points are listed as 3, 1, 2, and the path follows the list and not the numbers. The
    // middle point at 5 seconds is therefore ScenePoint__1 at (40, 0).
    const Ref<Node> path = SpawnWidget(
        R"(<SplineObstacleInterpolator/><SplineMoveAni MoveTrans="Flier" mTransforms="ScenePoint__3, ScenePoint__1, ScenePoint__2"
           speed="2" FinalEvent="EndCounter.Count"/>)",
        R"(<Node name="Flier"/><Node name="ScenePoint__3" position="0 0"/><Node name="ScenePoint__1" position="40 0"/>
           <Node name="ScenePoint__2" position="40 40"/>)");
    SplineMoveAni& mover = *path->Get<SplineMoveAni>();
    mover.Play();
    // The time asked for belongs to the path at normal speed; the factor of 2 shortens only the
    // run, which ends between the readings at 4.9 and 5.1 seconds.
    EXPECT_TRUE(Near(mover.getPointAtTime(5), {40, 0, 0}, 0.01f)) << "an open path of ten seconds passes its middle point at 5";
    RunSeconds(4.9f);
    EXPECT_EQ(path->Get<EndCounter>()->ends, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(path->Get<EndCounter>()->ends, 1) << "at twice the speed it takes five seconds";

    mover.AutoClose = mover.isLoop = true;
    mover.Play();
    // Closing adds a third stretch from the last point to the first. Each gets 10 / 3 seconds
    // although this one is longer, so the time is shared by number and not by length.
    EXPECT_TRUE(Near(mover.getPointAtTime(10.0f / 3), {40, 0, 0}, 0.01f)) << "a closed one shares its time in three";
    RunSeconds(12);
    EXPECT_EQ(path->Get<EndCounter>()->ends, 1) << "a loop has no end";

    // Sorts mTransforms in place by the number in each name, and so changes the path; that is why
    // it comes after the runs that rely on the listed order.
    mover.Sort();
    std::string order;
    for (const Ref<Node>& point : mover.mTransforms) order += point->Name().back();
    EXPECT_EQ(order, "123");
    EXPECT_TRUE(Logged("id:2") && Logged("id:0") && Logged("id:1"));
}

TEST_F(Effects, AReversedTweenJumpsToItsEndAndReturns) {
    // Spawned disabled so that no forward run begins first and the jump to the far end comes from
    // PlayReverse alone.
    const Ref<Node> node = SpawnWidget(R"(<SimpleTweenAni from="0 -50 0" to="0 200 0" enabled="false"/>)");
    node->Get<SimpleTweenAni>()->PlayReverse();
    EXPECT_EQ(node->LocalPosition().y, 200);
    RunSeconds(1.1f);
    EXPECT_EQ(node->LocalPosition().y, -50);
}

TEST_F(Effects, AWidgetsTweenMovesItsAnchorAndAColourOrAlphaTweenTouchesOnlyItsOwnChannels) {
    // Four tweens side by side under one panel, each on a property of its own, are enabled
    // together and then read at half a second and after 1.1 seconds.
    const Ref<Node> panel = Spawn(R"(<Node><Picture size="400 400"/>
        <Node name="Moved"><Picture size="10 10"/><SimpleTweenAni enabled="false" to="0 200 0" duration="1"/></Node>
        <Node name="Tinted"><Picture color="#ffffff80"/><SimpleTweenAni enabled="false" aniType="颜色" from="1 0 0" to="0 0 1"/></Node>
        <Node name="Faded"><Picture color="#00ff00"/><Fade/><SimpleTweenAni enabled="false" aniType="透明" to="0.25"/></Node>
        <Node name="Raised"><Picture size="10 10"/><SimpleTweenAni enabled="false" from="0 0 5" to="0 0 5" duration="0.5"/></Node>
        </Node>)");
    const Ref<Node> moved = panel->FindChild("Moved");
    // Moved away before the tween is enabled, to show that the start value, here the default of
    // (0, 0), is applied at once and not blended from the present place.
    moved->Get<engine::Frame>()->SetAnchoredPosition({100, 50});
    for (const Ref<Node>& child : panel->Children()) child->Get<SimpleTweenAni>()->SetEnabled(true);
    EXPECT_EQ(moved->Get<engine::Frame>()->AnchoredPosition(), Vec2(0, 0));
    RunSeconds(0.5f);
    const Color tint = panel->FindChild("Tinted")->Get<engine::Picture>()->color;
    EXPECT_TRUE(tint.r > 0.3f && tint.r < 0.7f && tint.g == 0) << "half way from red to blue";
    // The colour's last pair, 80 in hexadecimal, is 128 of 255 or about 0.5; the colour tween must
    // leave it alone.
    EXPECT_NEAR(tint.a, 0.5f, 0.01f);
    RunSeconds(0.6f);
    EXPECT_EQ(moved->Get<engine::Frame>()->AnchoredPosition(), Vec2(0, 200));
    const Ref<Node> faded = panel->FindChild("Faded");
    EXPECT_EQ(faded->Get<engine::Picture>()->color, (Color{0, 1, 0, 0.25f})) << "the image fades, not its group";
    EXPECT_EQ(faded->Get<engine::Fade>()->alpha, 1);
    EXPECT_EQ(panel->FindChild("Raised")->LocalPosition().z, 10) << "the depth of both ends adds up";

    // Stopped in its delay, a tween leaves the property where the start put it, and says nothing.
    const Ref<Node> late = SpawnWidget(R"(<SimpleTweenAni aniType="缩放" from="2 2 2" to="3 3 3" delay="1" finalEvent="EndCounter.Count"/>)");
    RunSeconds(0.5f);
    late->Get<SimpleTweenAni>()->StopAni();
    // By now the delay of one second would have been over long ago, so an unstopped tween would
    // have left the scale of 2 behind.
    RunSeconds(2);
    EXPECT_EQ(late->LocalScale(), Vec3(2, 2, 2));
    EXPECT_EQ(late->Get<EndCounter>()->ends, 0);
}

TEST_F(Effects, ADialToldAnAngleStopsThere) {
    const Ref<NXRotateGUI> dial = Node::Create()->Add<NXRotateGUI>();
    dial->RotateTo(30);
    // The dial turns at about 100 degrees a second, so it has done some 20 of the 30 here.
    RunSeconds(0.2f);
    EXPECT_GT(dial->angle, 15);
    EXPECT_LT(dial->angle, 30);
    RunSeconds(1);
    EXPECT_EQ(dial->angle, 30);
    EXPECT_TRUE(Near(dial->node->LocalEuler(), {0, 0, 30}, 0.01f));
    dial->RotateFree();
    RunSeconds(0.5f);
    // From 30, half a second of free turning at 100 a second adds 50.
    EXPECT_NEAR(dial->angle, 80, 3) << "free again at its first speed";
}

TEST_F(Effects, TheDialTurnsMoreThanARoundAndAFittedCurveKeepsItsShape) {
    const Ref<NXRotateGUI> dial = Node::Create()->Add<NXRotateGUI>();
    // The result is 90 plus a full round of 360. It is an angle that goes on counting, so the node
    // ends up looking turned by 90.
    EXPECT_EQ(dial->RotateToAtLeastRound(90, 200), 450);
    // The curve's keys run from 10 to 20 in time and from 5 to 7 in value; the tween fits them to
    // its two seconds and to values from 0 to 1.
    const Ref<Tween> tween = Tween::AutoManagerTween(Node::Create(), 2, Curve::Linear(10, 5, 20, 7));
    float value = 0;
    tween->OnUpdate.push_back([&](float now) { value = now; });
    tween->Play();
    // The first frame stands at time zero, so 31 frames bring the tween to 30 / 60 = 0.5 of its 2
    // seconds, a quarter of the way.
    RunFrames(31);
    EXPECT_NEAR(value, 0.25f, 0.001f);
    RunSeconds(3);
    EXPECT_TRUE(!tween && value == 1);
    EXPECT_TRUE(Near(dial->node->LocalEuler(), {0, 0, 90}, 0.01f));
    // Enabled again it spins freely from 0, and the wider turn still holds.
    dial->SetEnabled(false);
    dial->SetEnabled(true);
    RunSeconds(4);
    // Four seconds at 100 a second make 400, so the free angle is not taken back to 0 at 360.
    EXPECT_NEAR(dial->angle, 400, 3);
}

TEST_F(Effects, ASortedListClosesTheGapOfAHiddenEntry) {
    // The entries are ordered by height, take their x from the topmost one and stand 160 apart.
    // First keeps (3, 0), Middle gets -160 and Last -320.
    const Ref<Node> list = Spawn(R"(<Node><AutoSort direct="TopToBottm"/>
        <Node name="Last" position="7 -400"/><Node name="First" position="3 0"/>
        <Node name="Middle" position="0 -50"><UISortItem/></Node></Node>)");
    EXPECT_EQ(list->FindChild("Last")->LocalPosition(), Vec3(3, -320, 0));
    // Middle is the entry that carries UISortItem, and hiding it has the list laid out again
    // within the call: no frame is run before Last is found one step higher.
    list->FindChild("Middle")->SetActive(false);
    EXPECT_EQ(list->FindChild("Last")->LocalPosition(), Vec3(3, -160, 0));
}

}  // namespace
}  // namespace lumenar
