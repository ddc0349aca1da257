/*
 * Checks what one contact with an obstacle sets off, from the events and kills it raises to its
 * flight, its hiding and what it spawns. Place builds an obstacle from markup, and Touch hands its
 * collider straight to the runner's contact handler, so most contacts here need no physics step;
 * the last test moves a second collider in and lets the frames find it. Two counters, fed by
 * listeners held from SetUp to TearDown, tell how often something was announced. They run on over
 * the contacts of a test, so a test zeroes them where a count must stand alone.
 */
#include "engine/physics/Collider.h"
#include "game/hero/camera/CameraEffects.h"
#include "game/hero/control/Character.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/CharacterEvents.h"
#include "game/monsters/control/MonsterEvents.h"
#include "game/obstacles/components/ObstacleComponent.h"
#include "support/RunTest.h"

namespace lumenar {
namespace {

using engine::Near;

/// Obstacles brought in by hand high above the road, touched through the runners' own contact handler.
class ObstacleContactTest : public RunTest {
public:
    void Heard(const GameEvent&) { ++events; }
    void CountKill() { ++kills; }

protected:
    void SetUp() override {
        StartRoad("910_1");
        for (const char* tag : {CharacterAccEvent::Name, CharacterBounceEvent::Name, CharacterAccHitEvent::Name}) {
            GameEventDispatcher::addListener(tag, {this, &ObstacleContactTest::Heard});
        }
        GameEventDispatcher::addListener(MonsterDieEvent::name, {this, &ObstacleContactTest::CountKill});
    }
    // Takes off exactly the pairs SetUp put on. Each pair holds this fixture's address, which is
    // no longer valid once the test is over.
    void TearDown() override {
        for (const char* tag : {CharacterAccEvent::Name, CharacterBounceEvent::Name, CharacterAccHitEvent::Name}) {
            GameEventDispatcher::removeListener(tag, {this, &ObstacleContactTest::Heard});
        }
        GameEventDispatcher::removeListener(MonsterDieEvent::name, {this, &ObstacleContactTest::CountKill});
    }

    /// Its moving part sits 1 above the root, and what it spawns goes under a holder 2 ahead.
    static Ref<ObstacleComponent> Place(TriggerResult result, std::string_view data = "", Vec3 at = {0, 90, 0}) {
        // The first placeholder takes the result as its number, the second the attributes of
        // triggerData, so a caller writes only those its result needs, such as flyTime for a
        // flight.
        const auto obstacle = Spawn(fmt::format(R"(<Node tag="Obstacle" layer="Obstacle">
            <BoxCollider size="1 1 1" isTrigger="true"/>
            <ObstacleComponent obstacleTrans="Part" staticsticsType="1" triggerResult="{}" useShakeScreen="true"
                               shakeTime="0.3" shakeIntensity="1"><triggerData {}/></ObstacleComponent>
            <Node name="Part" position="0 1 0"/><Node name="Holder" position="0 0 2"/>
            <Node name="Start" position="0 0 0"/><Node name="Target" position="0 0 20"/></Node>)",
                                                static_cast<int>(result), data))
                                  ->Get<ObstacleComponent>();
        obstacle->node->SetPosition(at);
        return obstacle;
    }
    // Made and initialised at the first call and then shared, so whatever one case sets on it,
    // isAcc for one, is still there in the next.
    Ref<CharacterControl> Runner() {
        if (!runner) {
            runner = Spawn(R"(<Node position="0 0 -50"><Character playerCtrl="."/><CharacterControl/><Running/></Node>)")
                         ->Get<CharacterControl>();
            runner->Init();
        }
        return runner;
    }
    /// Whether the camera shook at the touch.
    static bool Touch(CharacterControl& who, const ObstacleComponent& obstacle) {
        // Zeroed first, so a length above zero afterwards comes from this contact.
        CameraEffects::Instance->shakeLength = 0;
        who.HandleContact(obstacle.thecollider);
        return CameraEffects::Instance->shakeLength > 0;
    }
    static Ref<Node> Holder(const ObstacleComponent& obstacle) { return obstacle.node->FindChild("Holder"); }

    int events = 0, kills = 0;
    Ref<CharacterControl> runner;
};

TEST_F(ObstacleContactTest, AResultFiresOnceButAPadStaysReadyForOtherRunners) {
    // fires is the expected isTriggered after the first touch; the two counts are the events of
    // the first and the second touch. The hero uses a pad up, giving 1 then 0, while another
    // runner leaves it ready, giving 1 then 1.
    const struct {
        TriggerResult result;
        bool byHero, alreadyAccelerating, fires;
        int eventsFirst, eventsAgain;
    } cases[] = {
        {TriggerResult::加速, true, false, true, 1, 0},      {TriggerResult::加速, false, false, false, 1, 1},
        {TriggerResult::弹跳, true, false, true, 1, 0},      {TriggerResult::弹跳, false, false, false, 1, 1},
        {TriggerResult::加速攻击, false, true, false, 0, 0}, {TriggerResult::碰撞击飞, true, false, true, 0, 0},
        {TriggerResult::生成收集物组, true, false, false, 0, 0},
    };
    for (const auto& [result, byHero, alreadyAccelerating, fires, eventsFirst, eventsAgain] : cases) {
        SCOPED_TRACE(fmt::format("{} by the {}", engine::EnumName(result), byHero ? "hero" : "runner"));
        const auto obstacle = Place(result, R"(bounceStart="Start" bounceTarget="Target")");
        CharacterControl& who = byHero ? static_cast<CharacterControl&>(Hero()) : *Runner();
        who.character->isAcc = alreadyAccelerating;
        events = kills = 0;

        EXPECT_TRUE(Touch(who, *obstacle)) << "the camera shakes whatever the result did";
        EXPECT_EQ(events, eventsFirst);
        EXPECT_TRUE(obstacle->isMoveTrigger);
        EXPECT_EQ(obstacle->isTriggered, fires);
        // Only events starts again here. kills goes on from the first touch, so the 1 below covers
        // both touches, also where the obstacle did not fire and took the second one.
        events = 0;
        EXPECT_EQ(Touch(who, *obstacle), !fires) << "a fired obstacle neither acts nor shakes";
        EXPECT_EQ(events, eventsAgain);
        EXPECT_EQ(kills, 1) << "a monster counts once, however often it is touched";
        who.character->isAcc = false;
        obstacle->node->DestroyNow();
    }
}

TEST_F(ObstacleContactTest, FlightsEndPastTheirTimeHoldOffScreenAndOnlyARideCountsAtTheEnd) {
    const auto knocked = Place(TriggerResult::碰撞击飞, R"(flyTime="0.5" flySpeed="10" upSpeed="0" gravity="0")");
    Touch(Hero(), *knocked);
    ASSERT_EQ(kills, 1);
    const Ref<Node> part = knocked->ObstacleTrans();
    RunFrames(10);
    const Vec3 flown = part->Position();
    EXPECT_GT(Distance(flown, knocked->node->Position() + Vec3{0, 1, 0}), 1.5f);
    // Frames spent disabled don't use up the flight time: 10 + 19 = 29 counted frames leave it
    // active, and 2 more, 31 in all, carry it past 0.5 seconds.
    knocked->Enabled = false;
    RunFrames(10);
    EXPECT_TRUE(Near(part->Position(), flown)) << "off screen it waits";
    knocked->Enabled = true;
    RunFrames(19);
    EXPECT_TRUE(knocked->node->IsActive());
    RunFrames(2);
    EXPECT_FALSE(knocked->node->IsActive());
    // Home is the part's local origin, not the (0, 1, 0) the markup gave it.
    EXPECT_TRUE(Near(part->LocalPosition(), {})) << "and its part is home for the next use";
    EXPECT_EQ(kills, 1) << "a knocked-away monster was counted at the touch only";

    kills = 0;
    const auto ridden = Place(TriggerResult::角色受伤);
    // Riding only has to hold during the touch; the kill it puts off comes when the obstacle goes,
    // between 119 and 122 frames later.
    Hero().character->isRide = true;
    Touch(Hero(), *ridden);
    Hero().character->isRide = false;
    EXPECT_TRUE(ridden->CheckHitFly());
    EXPECT_EQ(kills, 0);
    RunFrames(119);
    EXPECT_TRUE(ridden->node->IsActive());
    EXPECT_EQ(kills, 0);
    RunFrames(3);
    EXPECT_FALSE(ridden->node->IsActive());
    EXPECT_EQ(kills, 1);

    const auto cleared = Place(TriggerResult::角色受伤);
    cleared->OnHitBySkill();
    EXPECT_FALSE(cleared->node->IsActive());
    EXPECT_EQ(kills, 2);
}

TEST_F(ObstacleContactTest, ASpawnWaitsItsDelayAndNeedsTheObstacleToLastThatLong) {
    // The counts are the holder's children right after the touch, at 0.5 and at 1 second. A
    // hiddenAfter of 0.5 or more means not hidden at all; in the last case the obstacle goes at
    // 0.3, before its 0.7 are up.
    const struct {
        float delay, hiddenAfter;
        int after0, afterHalf, afterOne;
    } cases[] = {{0, 1, 1, 1, 1}, {0.7f, 2, 0, 0, 1}, {0.7f, 0.3f, 0, 0, 0}};
    for (const auto& [delay, hiddenAfter, after0, afterHalf, afterOne] : cases) {
        SCOPED_TRACE(fmt::format("a delay of {}, hidden after {}", delay, hiddenAfter));
        const auto obstacle =
            Place(TriggerResult::生成物体, fmt::format(R"(newPrefab="@Templates/Plain" createPos="Holder" delyTime="{}")", delay));
        const Ref<Node> holder = Holder(*obstacle);
        Touch(Hero(), *obstacle);
        EXPECT_FALSE(obstacle->thecollider->IsEnabled());
        EXPECT_EQ(holder->ChildCount(), after0);
        RunSeconds(std::min(hiddenAfter, 0.5f));
        if (hiddenAfter < 0.5f) obstacle->HideObstacle();
        RunSeconds(0.5f - std::min(hiddenAfter, 0.5f));
        EXPECT_EQ(holder->ChildCount(), afterHalf);
        // Showing it again must not revive the spawn. Even if the wait went on from 0.3, the next
        // 0.5 seconds would bring it to 0.8, past the delay.
        obstacle->node->SetActive(true);
        RunSeconds(0.5f);
        ASSERT_EQ(holder->ChildCount(), afterOne);
        if (afterOne) {
            // The part at (0, 1, 0) seen from the holder at (0, 0, 2) is (0, 1, -2).
            EXPECT_TRUE(Near(holder->Child(0)->LocalPosition(), {0, 1, -2})) << "where its part stands";
        }
        obstacle->node->DestroyNow();
    }
}

TEST_F(ObstacleContactTest, AnotherObstacleSetsOffASpawnAndOnlyAnObstacleDoes) {
    for (const bool tagged : {false, true}) {
        SCOPED_TRACE(tagged ? "tagged" : "untagged");
        const Vec3 at{200, 90, 0};
        const auto obstacle = Place(TriggerResult::生成物体, R"(newPrefab="@Templates/Plain" createPos="Holder")", at);
        const Ref<Node> other = Spawn(R"(<Node layer="Obstacle"><BoxCollider size="1 1 1"/></Node>)");
        if (tagged) other->SetTag("Obstacle");
        // It starts 10 away and a frame passes, so the move onto the obstacle is a fresh contact.
        other->SetPosition(at + Vec3{0, 0, 10});
        RunFrames();
        other->SetPosition(at);
        RunFrames(2);
        EXPECT_EQ(obstacle->isTriggered, tagged);
        ASSERT_EQ(Holder(*obstacle)->ChildCount(), tagged ? 1 : 0);
        if (tagged) {
            // Set off by an obstacle, the spawn stands at the holder; the hero's touch in the test
            // above puts it where the part is.
            EXPECT_TRUE(Near(Holder(*obstacle)->Child(0)->LocalPosition(), {})) << "at the holder itself";
        }
        obstacle->node->DestroyNow();
        other->DestroyNow();
    }
}

}  // namespace
}  // namespace lumenar
