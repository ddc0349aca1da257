/*
 * Plays the hero's movement on real roads: keys, touches, triggers and events change his flags and
 * lane, the active CharacterState moves him, and the tests read back position, speed, earnings and
 * animator parameters. Running, SplineRun and RailMove take turns as that state and share the
 * Character flags and the static speedMultiplier. Game time passes in the RunFrames, RunSeconds
 * and RunUntil calls, so checks without one of them between see the immediate effect of a call.
 * Tests that write statics or singleton flags by hand usually put the old value back before they
 * end.
 */
#include <functional>

#include "core/blackboard/DynamicData.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/hero/control/CommonMoveCtrl.h"
#include "game/hero/control/Healthy.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/control/PlayerInput.h"
#include "game/hero/events/AnimatorEvent.h"
#include "game/hero/events/CharacterEvents.h"
#include "game/hero/movement/RailMove.h"
#include "game/hero/movement/Running.h"
#include "game/hero/movement/SplineRun.h"
#include "game/hero/rig/AnimatorControl.h"
#include "game/hero/rig/ShipsControl.h"
#include "game/hero/triggers/HeroTriggers.h"
#include "game/hero/triggers/PlayerActionInput.h"
#include "game/obstacles/components/ObstacleComponent.h"
#include "game/obstacles/motion/ObstacleMoveComponent.h"
#include "game/obstacles/skills/SkillControl.h"
#include "game/obstacles/skills/SkillManager.h"
#include "game/run/buildings/BuildInfo.h"
#include "game/run/flow/Master.h"
#include "game/run/ground/Ground.h"
#include "game/run/streaming/GroundManager.h"
#include "game/run/tutorial/TutorialManager.h"
#include "road/track/curves/SRSplineRail.h"
#include "support/RunTest.h"
#include "ui/bridge/NXUIInterface.h"

namespace lumenar {
namespace {

using engine::Input, engine::InputEvent, engine::Key, engine::Near;

class HeroMovement : public RunTest {
protected:
    static Character& Flags() { return *Hero().character; }

    // During a blend the current state is still the old pose, so the state being entered is
    // answered instead.
    static std::string Pose() {
        engine::Animator& animator = *Hero().playerAnimCtrl->animator;
        return std::string((animator.IsInTransition() ? animator.Next() : animator.Current()).name);
    }

    // Down and up are queued together, which makes a tap. The two frames give the input and then
    // the animator time to react.
    static void Press(Key key) {
        Input::Push(InputEvent::KeyDown(key));
        Input::Push(InputEvent::KeyUp(key));
        RunFrames(2);
    }

    // Runs a frame after each event, so that a drag reaches the game as separate steps and not as
    // one batch.
    static void MoveFinger(InputEvent event) {
        Input::Push(std::move(event));
        RunFrames();
    }

    // Takes the flag by reference, because a copy would not change while frames run. If the flag
    // is still set after 5 seconds, the expectation fails and the result is about 5.
    static float SecondsWhile(const bool& flag) {
        const float start = Time::Now();
        EXPECT_TRUE(RunUntil([&] { return !flag; }, 5));
        return Time::Now() - start;
    }
};

TEST_F(HeroMovement, KeysJumpRollAndChangeLanesWithTheirAnimations) {
    StartRoad("910_1");
    Press(Key::W);
    EXPECT_THAT(Pose(), testing::StartsWith("Jump"));
    RunSeconds(0.3f);
    EXPECT_NEAR(HeroPosition().y, 3.3f, 0.15f);
    // Two frames of the key press and 0.3 seconds have already passed, so the whole jump lasts
    // about 0.68 seconds.
    EXPECT_NEAR(SecondsWhile(Flags().isJump), 0.35f, 0.06f);

    Press(Key::S);
    EXPECT_THAT(Pose(), testing::StartsWith("Roll"));
    EXPECT_NEAR(SecondsWhile(Flags().isRoll), 0.68f, 0.05f);
    RunSeconds(0.2f);

    // Lanes lie 3 units apart, with the outer ones at -3 and 3. The second A plays its turn but
    // leaves him at -3, as there is no lane beyond it; the two D presses then bring him to 0 and
    // to 3.
    const struct {
        Key key;
        const char* pose;
        float x;
    } turns[] = {
        {Key::A, "TurnLeft", -3}, {Key::A, "TurnLeft", -3}, {Key::D, "TurnRight", 0}, {Key::D, "TurnRight", 3}};
    for (const auto& turn : turns) {
        Press(turn.key);
        EXPECT_EQ(Pose(), turn.pose);
        RunSeconds(0.18f);
        EXPECT_NEAR(HeroPosition().x, turn.x, 0.05f);
    }
}

TEST_F(HeroMovement, TheCameraKeepsItsPlaceOnTheHeroThroughJumpsAndLaneChanges) {
    StartRoad("910_1");
    RunSeconds(1);
    const CameraFollow& rig = *CameraFollow::Instance;
    ASSERT_TRUE(rig.target);
    EXPECT_EQ(rig.target, Node::Find("Player/cameraTarget"));
    const auto offset = [&] { return rig.tr->Position() - HeroPosition(); };
    // The offset in plain running is the measure for the rest, so the test needs no fixed numbers
    // for the camera's place.
    const Vec3 running = offset();

    Swipe(SwipeDir::Up);
    RunSeconds(0.3f);
    ASSERT_GT(HeroPosition().y, 3);
    EXPECT_TRUE(Near(offset(), running, 0.1f));
    // With the 0.3 seconds above this outlasts the jump, so the lane change is measured from the
    // ground.
    RunSeconds(0.5f);
    Swipe(SwipeDir::Left);
    RunSeconds(0.1f);
    EXPECT_TRUE(Near(offset(), running, 0.1f));
}

TEST_F(HeroMovement, AJumpEndsARollAndARollInAJumpDrivesHimDown) {
    StartRoad("910_1");
    Running& running = *Hero().running;
    // Jump sets speedY to this value and a Roll in the air to its negative. No frame runs between
    // the calls, so gravity has not yet changed speedY and exact comparison works.
    const float takeOff = Hero().verticalSpeed;
    running.Roll();
    running.Jump();
    EXPECT_TRUE(Flags().isJump);
    EXPECT_FALSE(Flags().isRoll);
    EXPECT_EQ(running.speedY, takeOff);

    running.Roll();
    EXPECT_TRUE(Flags().isRoll);
    EXPECT_TRUE(Flags().isJump);
    EXPECT_EQ(running.speedY, -takeOff);
}

TEST_F(HeroMovement, ALowWallBlocksAChangeToTheRightButNotToTheLeft) {
    StartRoad("910_1");
    // A wall 0.7 high stops a change to the right alone, one of 1.3 stops both, and a height of 0
    // means that no walls are built. The two sides therefore look for walls at different heights.
    const struct {
        float height;
        bool left, right;
    } walls[] = {{0, true, true}, {0.7f, true, false}, {1.3f, false, false}};
    for (const auto& wall : walls) {
        SCOPED_TRACE(wall.height);
        std::vector<Ref<Node>> sides;
        if (wall.height > 0) {
            // The walls stand 2 units to each side, short of the next lane at 3. Their centre is
            // raised by half their height, so that they rise from his feet.
            for (const float x : {-2.0f, 2.0f}) {
                sides.push_back(Spawn(fmt::format(
                    R"(<Node layer="Ground" position="{} {} {}"><BoxCollider size="0.2 {} 20"/></Node>)",
                    HeroPosition().x + x, HeroPosition().y + wall.height / 2, HeroPosition().z, wall.height)));
            }
        }
        RunFrames();
        EXPECT_EQ(Hero().running->CanTurnLeft(), wall.left);
        EXPECT_EQ(Hero().running->CanTurnRight(), wall.right);
        for (const Ref<Node>& side : sides) side->Destroy();
        // Lets the destroyed walls go before the next pair is measured.
        RunFrames();
    }
}

TEST_F(HeroMovement, ALaneChangeInAJumpIsNotPlayedAfterTheLanding) {
    StartRoad("910_1");
    Press(Key::W);
    Press(Key::A);
    // RunUntil answers false when its time runs out, which is the result wanted here: the turn was
    // not shown in 1.5 seconds, long after a jump of about 0.68 has landed. The x below shows that
    // he changed lanes all the same.
    EXPECT_FALSE(RunUntil([] { return Pose() == "TurnLeft"; }, 1.5f));
    EXPECT_NEAR(HeroPosition().x, -3, 0.05f);
}

TEST_F(HeroMovement, ADragActsOnceAndBeforeItsRelease) {
    StartRoad("910_1");
    // Starting in the left lane leaves room for two steps to the right, so a drag that acted twice
    // would show as lane 1.
    Flags().trackId = -1;
    MoveFinger(InputEvent::TouchDown({200, 600}));
    MoveFinger(InputEvent::TouchMove({215, 600}));
    EXPECT_EQ(Flags().trackId, -1) << "too short for a swipe";
    // The drag is now 100 across and 20 in y from where it began, long enough and mostly sideways,
    // and it acts while the finger is still down.
    MoveFinger(InputEvent::TouchMove({300, 620}));
    EXPECT_EQ(Flags().trackId, 0);
    // The finger travels another 300 without being lifted. The drag is spent, so neither this nor
    // the release may take a second step.
    MoveFinger(InputEvent::TouchMove({600, 620}));
    MoveFinger(InputEvent::TouchUp({600, 620}));
    EXPECT_EQ(Flags().trackId, 0);

    // An exact diagonal, 200 in x and -200 in y: the tie goes to the vertical, and a falling y
    // means down.
    EXPECT_EQ(Hero().playerInput->AnalyzeSwipe({.end = {200, 0, 0}, .start = {0, 200, 0}}), SwipeDir::Down);
}

TEST_F(HeroMovement, LevelSwitchesMirrorAndDropSwipes) {
    StartRoad("910_1");
    Hero().playerInput->ReserveHorizon();
    Hero().playerInput->SetVerticleMove(false);
    Swipe(SwipeDir::Left);
    Swipe(SwipeDir::Up);
    // The swipe to the left came out as a step to the right, while the swipe up was dropped
    // altogether.
    EXPECT_EQ(Flags().trackId, 1);
    EXPECT_FALSE(Flags().isJump);
}

TEST_F(HeroMovement, AFrameAtSpeed25Earns41HundredthsUnlessPausedOrStunned) {
    StartRoad("910_1");
    RunSeconds(2);
    const float distance = DynamicData::RunDistance(), score = DynamicData::RunScore();
    RunFrames();
    // One frame at 25 units a second is 25 / 60 = 0.4167, and the gain is cut to hundredths, hence
    // 0.41 and not 0.42.
    EXPECT_NEAR(DynamicData::RunDistance() - distance, 0.41f, 1e-3f);
    EXPECT_NEAR(DynamicData::RunScore() - score, 0.41f, 1e-3f);

    const Vec3 place = HeroPosition();
    ASSERT_TRUE(NXUIInterface::instance->PauseGame());
    RunSeconds(1);
    NXUIInterface::instance->ResumeGame();
    // A stun of 2 seconds: after two frames of the key press and 1.9 seconds he still stands, and
    // 0.3 seconds later he is running again.
    Hero().node->Send("OnStun", 2);
    Press(Key::W);
    RunSeconds(1.9f);
    EXPECT_EQ(HeroPosition(), place);
    EXPECT_NEAR(DynamicData::RunDistance() - distance, 0.41f, 1e-3f);
    RunSeconds(0.3f);
    EXPECT_GT(HeroPosition().z, place.z);
}

TEST_F(HeroMovement, AStepTooShortToCountEarnsNothingWhateverHisPace) {
    StartRoad("910_1");
    RunSeconds(2);
    const float multiplier = CharacterState::speedMultiplier, distance = DynamicData::RunDistance();
    // With a multiplier of 0 his speed stays above 20 while he covers almost no ground, which
    // shows that earnings follow the step he made and not the speed he has.
    CharacterState::speedMultiplier = 0;
    const Vec3 place = HeroPosition();
    RunFrames();
    ASSERT_LT((HeroPosition() - place).SqrLength(), 0.001f);
    EXPECT_GT(Hero().characterState->speed, 20);
    EXPECT_EQ(DynamicData::RunDistance(), distance);
    // Written back at once, because the multiplier would otherwise climb slowly from 0 and the
    // next frame would earn less than 0.41.
    CharacterState::speedMultiplier = multiplier;
    RunFrames();
    EXPECT_NEAR(DynamicData::RunDistance() - distance, 0.41f, 1e-3f);
}

TEST_F(HeroMovement, InCutTargetModeAHeldPointerCutsDownWhatIsUnderItWithinReach) {
    StartRoad("910_1");
    Hero().playerInput->inputMode = PlayerInput::kCutTargetMode;
    engine::Camera& camera = *engine::Camera::Main();
    // Carried by the camera, so that each keeps its place on the screen.
    const auto place = [&camera](Vec3 fromCamera) {
        const Ref<Node> obstacle = Spawn(R"(<Node><ObstacleComponent/><Node name="Model"><BoxCollider/></Node></Node>)");
        // The parent comes first, so that the position set next is measured from the camera.
        obstacle->SetParent(camera.node);
        obstacle->SetLocalPosition(fromCamera);
        return obstacle;
    };
    // They lie about 16.2 and 14.3 units from the camera, one on each side of the reach.
    const Ref<Node> beyond = place({-2, 2, 16}), within = place({2, 2, 14});
    for (const Ref<Node>& obstacle : {beyond, within}) {
        const Vec3 seen = camera.WorldToScreen(obstacle->Position());
        Input::Push(InputEvent::TouchDown({seen.x, seen.y}));
        // The pointer stays down for a few frames, since in this mode holding it is what cuts.
        RunFrames(3);
        Input::Push(InputEvent::TouchUp({seen.x, seen.y}));
        RunFrames();
    }
    EXPECT_TRUE(beyond->IsActiveSelf()) << "past one and a half laser lengths";
    EXPECT_FALSE(within->IsActiveSelf());
    EXPECT_EQ(Flags().trackId, 0) << "no swipe in this mode";
}

TEST_F(HeroMovement, InADefenceOrACutSceneHeReadsSwipesButNeitherMovesNorEarnsAndALessonEarnsOnlyTime) {
    StartRoad("910_1");
    RunSeconds(1);
    // The rows follow on from each other: A in the first stores lane -1, and D in the second
    // brings it back to 0, although he stands still in both.
    const struct {
        GameMode mode;
        Key key;
        int lane;
    } stands[] = {{GameMode::Defense, Key::A, -1}, {GameMode::PassCGing, Key::D, 0}};
    for (const auto& [mode, key, lane] : stands) {
        SCOPED_TRACE(engine::EnumName(mode));
        Master::SetGameMode(mode);
        const Vec3 place = HeroPosition();
        const float time = DynamicData::RunTime(), distance = DynamicData::RunDistance();
        Press(key);
        RunSeconds(0.5f);
        EXPECT_EQ(Flags().trackId, lane);
        EXPECT_EQ(HeroPosition(), place);
        EXPECT_EQ(DynamicData::RunTime(), time);
        EXPECT_EQ(DynamicData::RunDistance(), distance);
        // Normal running gives him time to reach the lane stored while he stood, so that the next
        // row starts with him settled.
        Master::SetGameMode(GameMode::NormalRun);
        RunSeconds(0.5f);
    }

    TutorialManager::Instance()->IsTutorial = true;
    const float time = DynamicData::RunTime(), distance = DynamicData::RunDistance(), score = DynamicData::RunScore();
    const Vec3 place = HeroPosition();
    RunSeconds(0.5f);
    EXPECT_NEAR(DynamicData::RunTime() - time, 0.5f, 0.05f);
    EXPECT_GT(HeroPosition().z, place.z + 5);
    EXPECT_EQ(DynamicData::RunDistance(), distance);
    EXPECT_EQ(DynamicData::RunScore(), score);
    // The flag belongs to a singleton, so it is cleared again once the lesson has been measured.
    TutorialManager::Instance()->IsTutorial = false;
}

TEST_F(HeroMovement, KeepsHisLaneAndPaceThroughBendsSlopesAndASpline) {
    StartRoad("911_1", 30);
    RunSeconds(1);
    Swipe(SwipeDir::Right);
    bool ranSpline = false;
    // Eighteen seconds at 60 frames a second. At a speed of 30 a step is about 0.5 units, so 1.5
    // in one frame would mean a leap where two pieces or two kinds of movement meet.
    for (int frame = 0; frame < 60 * 18; ++frame) {
        const Vec3 before = HeroPosition();
        RunFrames();
        ranSpline |= Hero().IsSplineRun();
        ASSERT_LT(Distance(before, HeroPosition()), 1.5f) << frame;
        ASSERT_EQ(Flags().trackId, 1) << frame;
    }
    // Together with the next line this shows that the spline was entered and left again, so both
    // handovers were crossed by the checks in the loop.
    EXPECT_TRUE(ranSpline);
    EXPECT_FALSE(Hero().IsSplineRun());
    EXPECT_NEAR(Hero().GetCurrentSpeed(), 30, 0.1f);
}

TEST_F(HeroMovement, AFlightBegunInAJumpOnASplineGoesOnAndSurvivesAStop) {
    StartRoad("911_1", 30);
    ASSERT_TRUE(RunUntil([] { return Hero().IsSplineRun(); }));
    Swipe(SwipeDir::Up);
    Flags().skillCtrl->SetEnabled(false);  // its clock would end a flight that it did not start
    // The flight is switched on by hand in the middle of a jump. From here the height must settle
    // at flyHeight instead of following the jump's arc back to 0.
    Flags().isFly = true;
    Flags().flyHeight = 5;
    Flags().flySpeed = 30;
    RunSeconds(1);
    EXPECT_TRUE(Flags().isFly);
    EXPECT_EQ(Hero().splineRun->height, 5);

    // On a spline the multiplier is the spline's speed divided by currentSpeed. With a current
    // speed of 0 there is nothing to divide by, and it must remain 1.
    Hero().currentSpeed = 0;
    RunFrames();
    EXPECT_EQ(CharacterState::speedMultiplier, 1);
}

TEST_F(HeroMovement, OnASplineAJumpFollowsItsArcARollSinksHimAtGravityAndABounceDoesNothing) {
    StartRoad("911_1", 10);
    ASSERT_TRUE(RunUntil([] { return Hero().IsSplineRun(); }));
    Hero().verticalSpeed = 10;
    Hero().gravity = 20;
    Swipe(SwipeDir::Up);
    EXPECT_NEAR(SecondsWhile(Flags().isJump), 1, 0.05f) << "up at 10, down at 20: a second in the air";
    EXPECT_EQ(Hero().splineRun->height, 0);

    Swipe(SwipeDir::Up);
    // Half a second is the top of the arc: 10 * 0.5 - 20 * 0.5 * 0.5 / 2 = 2.5.
    RunSeconds(0.5f);
    ASSERT_NEAR(Hero().splineRun->height, 2.5f, 0.2f);
    Swipe(SwipeDir::Down);
    // Sinking at a constant 20 units a second from 2.5 takes 0.125 seconds, whereas the fall along
    // the arc would take 0.5.
    EXPECT_NEAR(SecondsWhile(Flags().isJump), 2.5f / 20, 0.05f) << "a steady sink, not the arc's fall";

    const Vec3 before = HeroPosition();
    GameEventDispatcher::dispatcherEvent(CharacterBounceEvent(before + Vec3{0, 0, 20}, before, 10, 20, &Hero(), nullptr));
    RunFrames();
    EXPECT_FALSE(Flags().isBounce);
    EXPECT_NEAR(HeroPosition().y, before.y, 0.2f);
    EXPECT_TRUE(Hero().IsSplineRun());
}

TEST_F(HeroMovement, RunningBackOnASplineWhileSlowingFromABoostStillGoesBack) {
    StartRoad("911_1", 30);
    ASSERT_TRUE(RunUntil([] { return Hero().IsSplineRun(); }));
    RunSeconds(0.5f);
    Hero().StartRunBack(true);
    // Twice the current speed stands for a boost that is still wearing off. Three frames are too
    // few to lose it, so the multiplier is above 1 while he runs back.
    Hero().splineRun->speed = 2 * Hero().currentSpeed;
    const float before = Hero().splineRun->curDistance;
    RunFrames(3);
    EXPECT_GT(CharacterState::speedMultiplier, 1);
    EXPECT_LT(Hero().splineRun->curDistance, before);
}

TEST_F(HeroMovement, OnASplineOnlyASpeedUpRaisesThePaceAndAnAccelerationEndsOnTime) {
    StartRoad("911_1", 30);
    ASSERT_TRUE(RunUntil([] { return Hero().IsSplineRun(); }));
    SplineRun& spline = *Hero().splineRun;
    spline.speed = Hero().currentSpeed;
    // The last argument decides about the pace. With false isAcc is set for the 0.3 seconds but
    // the speed stays; with true, further down, the speed climbs.
    spline.StartAcc(0.3f, nullptr, false);
    RunSeconds(0.2f);
    EXPECT_TRUE(Flags().isAcc);
    EXPECT_EQ(spline.speed, Hero().currentSpeed) << "no slowing down on a spline";
    EXPECT_EQ(CharacterState::speedMultiplier, 1);
    // 0.2 + 0.2 = 0.4 seconds is past the 0.3 asked for, so the flag must have cleared itself.
    RunSeconds(0.2f);
    EXPECT_FALSE(Flags().isAcc);

    spline.StartAcc(1, nullptr, true);
    RunSeconds(0.3f);
    ASSERT_TRUE(Hero().IsSplineRun());
    EXPECT_GT(spline.speed, Hero().currentSpeed + 3) << "towards its top speed";
    EXPECT_NEAR(CharacterState::speedMultiplier, spline.speed / Hero().currentSpeed, 1e-3f);
}

TEST_F(HeroMovement, AShortDropFromAFlightStillLands) {
    StartRoad("910_1");
    // Puts him 4 units up with the jump flag set, as at the end of a flight. Even so short a drop
    // has to clear isInArir and lead back to a running pose.
    Hero().ResetPosition(HeroPosition().WithY(4));
    Flags().isJump = true;
    GameEventDispatcher::dispatcherEvent(&Hero(), AnimatorEvent(AnimatorEventType::Rise_To_Air));
    RunSeconds(1.2f);
    EXPECT_FALSE(Flags().isInArir);
    EXPECT_THAT(Pose(), testing::StartsWith("Run"));
}

TEST_F(HeroMovement, AChargeRaisesLaterAccelerationsUntilStopped) {
    StartRoad("910_1");
    Running& running = *Hero().running;
    running.StartHitAcc(1, 80);
    RunSeconds(0.9f);
    EXPECT_GT(running.speed, 75);
    RunSeconds(0.5f);
    EXPECT_FALSE(Flags().isAcc);
    // The charge is over but the limit of 80 stays, and that is why the plain acceleration below
    // also reaches 80.
    EXPECT_EQ(running.MaxSpeed, 80);
    running.StartAcc(2, nullptr, true);
    RunSeconds(1.9f);
    EXPECT_NEAR(running.speed, 80, 0.1f);

    // StopAcc does two things here: it ends the acceleration before its 2 seconds are up, and it
    // brings the limit back to 40.
    running.StopAcc();
    EXPECT_FALSE(Flags().isAcc);
    EXPECT_EQ(running.MaxSpeed, 40);
}

TEST_F(HeroMovement, ABounceLandsOnItsTargetAndInItsLane) {
    // Covering 20 at speed 10 takes 2 seconds, and rising and falling in that time against 20
    // needs 20 * 2 / 2 = 20. At speed 5 the flight would take 4 seconds and the answer is 0, as it
    // is for a target straight overhead.
    EXPECT_EQ(Running::GetBounceSpeedY({}, {0, 0, 20}, 10, 20), 20);
    EXPECT_EQ(Running::GetBounceSpeedY({}, {0, 0, 20}, 5, 20), 0);
    EXPECT_EQ(Running::GetBounceSpeedY({}, {0, 8, 0}, 10, 20), 0);

    StartRoad("910_1");
    // Three units to the right is exactly one lane, so the landing has to set trackId to 1 even
    // though isCanShift is off.
    const Vec3 target = HeroPosition() + Vec3(3, 0, 40);
    Flags().isCanShift = false;
    Hero().running->BounceToPosition(HeroPosition(), target, 30, 30, nullptr);
    SecondsWhile(Flags().isBounce);
    EXPECT_TRUE(Near(HeroPosition(), target, 1));
    EXPECT_EQ(Flags().trackId, 1);
}

TEST_F(HeroMovement, ARideSeatsHimForbidsJumpsAndLiftsThePetOnce) {
    StartRoad("910_1");
    ShipsControl& container = *Hero().playerContainer;
    const Vec3 petPlace = container.PetContainer->LocalPosition();
    // Two starts are answered by one end. If each start raised the pet's holder, one lowering
    // would leave it too high.
    container.startRide();
    container.startRide();
    container.endRide();
    EXPECT_TRUE(Near(container.PetContainer->LocalPosition(), petPlace));

    float duration = 0;
    RunSeconds(1);
    ASSERT_TRUE(NXUIInterface::instance->mInf->UseProp(PropType::StartRideShark, duration));
    RunSeconds(0.5f);
    Swipe(SwipeDir::Up);
    EXPECT_FALSE(Flags().isJump);
    EXPECT_EQ(Pose(), "Ride");
    EXPECT_TRUE(container.Driver);

    // The ride runs out without help from the test. The 0.3 seconds that follow let the pose blend
    // back to running before the jump is tried.
    ASSERT_TRUE(RunUntil([&] { return !container.Driver; }, 12));
    RunSeconds(0.3f);
    EXPECT_THAT(Pose(), testing::StartsWith("Run"));
    Swipe(SwipeDir::Up);
    EXPECT_TRUE(Flags().isJump);
}

TEST_F(HeroMovement, TwoFallTriggersDoNotStopTime) {
    StartRoad("910_1");
    // The boxes are one unit deep and one unit apart, so he enters the second while the first is
    // still changing the time scale. Two slowings added together would sink below the 0.45 checked
    // here.
    for (const float ahead : {3.0f, 4.0f}) {
        Spawn(
            R"(<Node layer="Trigger" position="0 0 -100"><BoxCollider size="9 9 1" isTrigger="true"/><StartFalloff/></Node>)")
            ->SetPosition(HeroPosition() + Vec3(0, 0, ahead));
    }
    EXPECT_FALSE(RunUntil([] { return Time::Scale() < 0.45f; }, 4));
    EXPECT_NEAR(Time::Scale(), 3.05f, 0.01f);
}

TEST_F(HeroMovement, AFollowerHoldsItsLeadByItsSpeedTakesItsExtraLeadFromTheHeroAndHurtsHimOnTouch) {
    StartRoad("910_1");
    RunFrames();
    const Ref<FollowNPCControl> follower = Spawn(R"(<Node layer="Player">
        <CharacterController center="0 1.1 0" radius="0.55" height="2.2"/><Character playerCtrl="."/>
        <Running/><FollowNPCControl adjustSpeed="0" distanceCurve="0 20, 100 20" accDistance="6"/></Node>)")
                                               ->Get<FollowNPCControl>();
    const auto placeAhead = [&](float lead) {
        // Measured along the hero's own forward direction, so that the lead is right whichever way
        // he faces.
        follower->node->SetPosition(HeroPosition() + Hero().node->Forward() * lead);
    };
    placeAhead(25);
    RunFrames(3);
    EXPECT_EQ(follower->disTime, 0) << "a follower without gain stands";

    follower->adjustSpeed = 1;
    Hero().currentSpeed = 30;
    placeAhead(25);
    // The wanted lead is 20 and the real one 25, so with adjustSpeed at 1 the hero's 30 becomes 30
    // - (25 - 20) = 25.
    follower->UpdateMove(20, 1);
    EXPECT_NEAR(follower->currentSpeed, 25, 0.01f) << "five units too far ahead, five slower";
    follower->character->isReverse = !Hero().character->isReverse;
    // Placed again because the first UpdateMove has moved it. With the two running opposite ways
    // the correction changes sign: 30 + 5 = 35.
    placeAhead(25);
    follower->UpdateMove(20, 1);
    EXPECT_NEAR(follower->currentSpeed, 35, 0.01f) << "mirrored for a runner the other way";

    GameEventDispatcher::dispatcherEvent(DecreaseNPCDistanceEvent(4));
    EXPECT_EQ(follower->targetDistance, 4);
    GameEventDispatcher::dispatcherEvent(CharacterAccEvent(true, follower, 1, nullptr, false));
    EXPECT_EQ(follower->targetDistance, 4) << "only the hero's acceleration counts";
    // The hero's acceleration makes the extra lead accDistance, 6. It takes the place of the 4
    // already there; a sum would be 10.
    GameEventDispatcher::dispatcherEvent(CharacterAccEvent(true, &Hero(), 1, nullptr, false));
    EXPECT_EQ(follower->targetDistance, 6);
    GameEventDispatcher::dispatcherEvent(DecreaseNPCDistanceEvent(4));
    GameEventDispatcher::dispatcherEvent(CharacterAccEvent(false, &Hero(), 1, nullptr, false));
    EXPECT_EQ(follower->targetDistance, 0) << "the acceleration's end drops the raises";

    static float hurt;
    hurt = 0;
    void (*const count)(const CharacterGetHurtEvent&) = [](const CharacterGetHurtEvent& event) {
        hurt += event.damage;
    };
    GameEventDispatcher::addListener(CharacterGetHurtEvent::Name, count);
    placeAhead(3);
    // It starts 3 ahead and moves 5 back, a path that leads right through the hero. The sum of 10
    // shows that the whole sweep is reported as a single touch.
    follower->Get<engine::CharacterController>()->Move(-Hero().node->Forward() * 5);
    GameEventDispatcher::removeListener(CharacterGetHurtEvent::Name, count);
    EXPECT_EQ(hurt, 10) << "one touch of the hero, one hurt of 10";
}

TEST_F(HeroMovement, TheAnimatorDriverSetsOnlyWhatItsCallsAskFor) {
    StartRoad("910_1");
    RunFrames();
    AnimatorControl& driver = *Hero().playerAnimCtrl;
    engine::Animator& animator = *driver.animator;
    driver.SetRunSpeed(7);
    driver.SetRunSpeed(-1);
    EXPECT_EQ(animator.GetFloat("runSpeed"), 7) << "a negative speed is ignored";
    EXPECT_EQ(driver.runAnimSpeed, 7);
    driver.SetRunSpeed(0);
    EXPECT_EQ(animator.GetFloat("runSpeed"), 0);

    for (const int skill : {0, 4, 9}) driver.playSkillAni(skill);
    EXPECT_FALSE(animator.GetBool("IsFly")) << "only flying has a skill animation";
    driver.playSkillAni(8);
    EXPECT_TRUE(animator.GetBool("IsFly"));

    // gameMode is static and written directly below, so its value is kept to be put back
    // afterwards.
    const GameMode mode = Master::gameMode;
    for (const auto& [during, after] :
         {std::pair{GameMode::NormalRun, 0}, {GameMode::Defense, -1}, {GameMode::HighJump, 5}}) {
        Master::gameMode = during;
        // Set to 5 each time, so that a mode which leaves the parameter alone can be seen: normal
        // running gives 0, a defence -1, and HighJump keeps the 5.
        animator.SetInt("Shoot_Ani_Id", 5);
        driver.StopFireAni();
        EXPECT_EQ(animator.GetInt("Shoot_Ani_Id"), after) << static_cast<int>(during);
    }
    Master::gameMode = mode;

    driver.playIdle(3);
    EXPECT_EQ(animator.GetInt("Idle_Ani_Id"), 3);
    RunFrames(3);
    EXPECT_EQ(animator.GetInt("Idle_Ani_Id"), 0) << "the idle id lasts a frame";
    EXPECT_TRUE(animator.GetBool("IsPlayIdle")) << "only running clears the idle";
    driver.PlayRunAni();
    EXPECT_FALSE(animator.GetBool("IsPlayIdle"));

    driver.PlayAccHit(5);
    // The calls below are refused because of the state the animator is in, so the charge must
    // really have been entered first.
    ASSERT_TRUE(RunUntil([&] { return driver.IsInState("Acc"); }, 1));
    // Known values are written during the charge, so that a jump, roll or hit that got through
    // would change one of them.
    for (const char* id : {"JumpID", "RollID"}) animator.SetInt(id, 0);
    animator.ResetTrigger("HitTrigger");
    driver.playJump();
    driver.playRoll();
    driver.playHitEnemy();
    EXPECT_EQ(animator.GetInt("JumpID"), 0) << "a charge is not broken off";
    EXPECT_EQ(animator.GetInt("RollID"), 0);
    EXPECT_FALSE(animator.GetBool("HitTrigger"));
}

TEST_F(HeroMovement, HeFiresRunningOrStandingInADefenceButNotWhileStunnedOrDead) {
    StartRoad("910_1");
    RunFrames();
    engine::Animator& animator = *Hero().playerAnimCtrl->animator;
    // Answers the pose id of the shot, or 0 if none was fired. Trigger and id are cleared first so
    // that an earlier shot does not count, and both are read at once, before a frame lets the
    // animator use up the trigger.
    const auto fired = [&animator] {
        animator.ResetTrigger("ShootTrigger");
        animator.SetInt("Shoot_Ani_Id", 0);
        Hero().PlayFireAni();
        return animator.GetBool("ShootTrigger") ? animator.GetInt("Shoot_Ani_Id") : 0;
    };

    const GameMode mode = Master::gameMode;
    for (const auto& [during, pose] : {std::pair{GameMode::NormalRun, 1}, {GameMode::Defense, 2}}) {
        Master::gameMode = during;
        EXPECT_EQ(fired(), pose) << static_cast<int>(during);
    }
    Master::gameMode = mode;

    Hero().OnStun(1);
    EXPECT_EQ(fired(), 0) << "stunned";
    // The stun lasts 1 second. Firing must work again after it, or the 0 for a dead hero below
    // would prove nothing.
    RunSeconds(1.2f);
    ASSERT_FALSE(Hero().isStun);
    EXPECT_EQ(fired(), 1);
    Flags().isDead = true;
    EXPECT_EQ(fired(), 0) << "dead";
    Flags().isDead = false;
}

TEST_F(HeroMovement, HisModelSkipsABumpInFlightAndPlaysAnIdleOnlyWhenNoOneSendsIt) {
    StartRoad("910_1");
    RunFrames();
    engine::Animator& animator = *Hero().playerAnimCtrl->animator;
    // The same event is sent either in the name of the hero's control or with no sender at all,
    // which is the difference the idle check depends on.
    const auto send = [](bool fromHero, AnimatorEventType type, int param) {
        GameEventDispatcher::dispatcherEvent(
            fromHero ? EventSender(Ref<CharacterControl>(PlayerControl::Instance())) : EventSender(),
            AnimatorEvent(type, param));
    };
    // A parameter of 1 marks the turn as a bump. It is ignored in flight, while a plain turn in
    // flight and a bump on the ground both fire the trigger.
    for (const auto& [flies, bump, turns] : {std::tuple{true, 1, false}, {true, 0, true}, {false, 1, true}}) {
        Flags().isFly = flies;
        animator.ResetTrigger("TurnTrigger");
        send(true, AnimatorEventType::Turn_Right, bump);
        EXPECT_EQ(animator.GetBool("TurnTrigger"), turns) << flies << bump;
    }
    Flags().isFly = false;

    for (const bool fromHero : {true, false}) {
        animator.SetBool("IsPlayIdle", false);
        send(fromHero, AnimatorEventType::Role_Idle, 2);
        EXPECT_EQ(animator.GetBool("IsPlayIdle"), !fromHero);
    }
}

using TrackPlaces = engine::SceneTest;

TEST_F(TrackPlaces, AreMeasuredAcrossNeighbouringPiecesOnly) {
    // Three pieces lie in a row, each with points at 0, 4, 8 and 12 from its start. Pieces begin
    // 12 apart, so the last point of one is the first of the next.
    std::vector<Ref<Ground>> pieces;
    for (int piece = 0; piece < 3; ++piece) {
        pieces.push_back(Node::Create("Piece")->Add<Ground>());
        for (int index = 0; index < 4; ++index) {
            const Ref<Node> point = Node::Create();
            point->SetPosition({0, 0, 12.0f * piece + 4.0f * index});
            pieces.back()->trackNode.push_back(point);
        }
        // Pieces are linked backwards alone, yet differences must work in both directions.
        if (piece > 0) pieces[piece]->preGround = pieces[piece - 1];
    }
    // A place is a point and a distance past it, which makes 12 * piece + 4 * index + past along
    // the road. For example (1, 1, 1) is 17 and (0, 1, 3) is 7, which gives the 10 below.
    const auto at = [&](int piece, int index, float past) {
        return EnemyTrackInfo{.trackPoint = {index, past},
                              .curGround = pieces[piece],
                              .curGroundNodes = pieces[piece]->trackNode,
                              .wayPointDis = 4};
    };
    EXPECT_EQ(at(0, 1, 1) - at(0, 1, 3), -2);
    EXPECT_EQ(at(0, 2, 1) - at(0, 0, 3), 6);
    EXPECT_EQ(at(0, 0, 3) - at(0, 2, 1), -6);
    EXPECT_EQ(at(1, 1, 1) - at(0, 1, 3), 10);
    EXPECT_EQ(at(0, 1, 3) - at(1, 1, 1), -10);
    // Pieces 2 and 0 are not direct neighbours, so there is no distance between them. isnan is
    // needed because NaN does not equal even itself.
    EXPECT_TRUE(std::isnan(at(2, 0, 0) - at(0, 0, 0)));
}

TEST_F(HeroMovement, ARailCarriesHimAboveTheRoadAndHandsHimBack) {
    StartRoad("940_1");
    const Ref<Node> rail = Spawn(R"(<Node><SRSplineRail splineType="Hermit" Width="0.5" Height="0.2" points="A, B, C"/>
        <Node name="A"/><Node name="B" position="0 4 20"/><Node name="C" position="0 0.3 40"/></Node>)");
    const Vec3 start = HeroPosition();
    rail->SetPosition(start);
    const Ref<RailMove> ride = Hero().node->GetOrAdd<RailMove>();
    // The ride gets its rail before it becomes the active state, so that it knows its path when it
    // is first asked to move him.
    ride->StartMovingOnRail(rail->Get<SRSplineRail>(), 0);
    Hero().SetCharacterState(Ref<CharacterState>(ride));

    ASSERT_TRUE(RunUntil([&] { return HeroPosition().z > start.z + 20; }, 2));
    // Point B lies 20 ahead and 4 up, and a Hermit curve passes through its points, so he must be
    // at that height here.
    EXPECT_NEAR(HeroPosition().y, start.y + 4, 0.3f);
    ASSERT_TRUE(RunUntil([&] { return !ride->movingOnRail; }, 2));
    RunSeconds(2);
    // The rail ends 40 ahead, so 70 means that he ran on by himself. The next line finds him back
    // in his lane at road height.
    EXPECT_GT(HeroPosition().z, start.z + 70);
    EXPECT_TRUE(Near(HeroPosition().WithZ(0), start.WithZ(0), 0.3f));
    // A lane change that works again shows that control has returned to ordinary running.
    Swipe(SwipeDir::Left);
    RunSeconds(0.5f);
    EXPECT_NEAR(HeroPosition().x, start.x - 3, 0.3f);
}

TEST_F(HeroMovement, ARoadTriggerActsOnHimOnceUntilItIsEnabledAgain) {
    StartRoad("910_1");
    RunFrames();
    // The trigger is set 3 units ahead. At 25 units a second 0.3 seconds cover 7.5, enough to pass
    // right through it. Moving a used trigger ahead of him again stands for a second pass.
    const auto runThrough = [](const Ref<Node>& trigger) {
        trigger->SetPosition(HeroPosition() + Vec3(0, 0, 3));
        RunSeconds(0.3f);
    };
    const auto actionBox = [](std::string_view action) {
        return Spawn(fmt::format(R"(<Node layer="Trigger"><BoxCollider center="0 10 0" size="16 26 1" isTrigger="true"/>
                                      <PlayerActionInput action="{}"/></Node>)",
                                 action));
    };
    const Ref<Node> mirror = actionBox("ChangeHorizen");
    runThrough(mirror);
    EXPECT_TRUE(Hero().playerInput->isHorizonReverse);
    // The action toggles the mirroring, so a trigger that acted twice would turn it off again.
    runThrough(mirror);
    EXPECT_TRUE(Hero().playerInput->isHorizonReverse) << "spent";
    mirror->SetActive(false);
    mirror->SetActive(true);
    runThrough(mirror);
    EXPECT_FALSE(Hero().playerInput->isHorizonReverse) << "re-armed";

    // The rows build on one another: each expects what the rows above have left plus its own
    // action, so their order matters. Vertical input is locked for as long as the roll loop lasts.
    const struct {
        const char* action;
        bool rollLoop, skills;
        int trackId;
    } steps[] = {
        {"RollTillStop", true, true, 0}, {"ForbidSkill", true, false, 0}, {"StopRoll", false, false, 0},
        {"CanUseSkill", false, true, 0}, {"SwipeRight", false, true, 1},
    };
    SkillManager::Instance()->canUseSkill = true;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.action);
        runThrough(actionBox(step.action));
        EXPECT_EQ(Flags().isRollLoop, step.rollLoop);
        EXPECT_EQ(Hero().playerInput->isEnableVerticleMove, !step.rollLoop);
        EXPECT_EQ(SkillManager::Instance()->canUseSkill, step.skills);
        EXPECT_EQ(Flags().trackId, step.trackId);
    }

    const Ref<Node> gate = Spawn(R"(<Node><ObstacleMoveComponent activeType="主角碰撞"/>
        <Node name="Box" layer="Obstacle"><BoxCollider center="0 10 0" size="16 26 1" isTrigger="true"/><ActiveTrigger/>
        </Node></Node>)");
    const Ref<ObstacleMoveComponent> mover = gate->Get<ObstacleMoveComponent>();
    const Ref<Node> box = gate->FindChild("Box");
    // The mover is switched off by hand before each pass. In the middle one the box has not been
    // enabled anew, so it is spent and the mover stays off.
    for (const bool rearm : {true, false, true}) {
        mover->enabled = false;
        if (rearm) {
            box->SetActive(false);
            box->SetActive(true);
        }
        runThrough(gate);
        EXPECT_EQ(mover->enabled, rearm) << "an activation box starts its mover once for each enabling";
    }

    const Ref<Node> swerve = Spawn(
        R"(<Node layer="Obstacle"><BoxCollider size="9 9 1" isTrigger="true"/><RoadChangeTrigger swipeDir="Left"/></Node>)");
    runThrough(swerve);
    // He comes from lane 1, where the last step above left him, so two swipes to the left end in
    // lane -1.
    EXPECT_EQ(Flags().trackId, 0);
    runThrough(swerve);
    EXPECT_EQ(Flags().trackId, -1) << "a lane trigger swipes at every pass";

    const Ref<Node> companion =
        Spawn(R"(<Node name="Pet" tag="Player" layer="Player"><BoxCollider size="1 2 1"/></Node>)");
    // The companion and the trigger meet 30 units above the hero, out of his reach. If the tag
    // were enough, the swipe would bring him back to lane 0.
    companion->SetPosition(HeroPosition() + Vec3(0, 30, 0));
    const Ref<Node> sideways = Spawn(
        R"(<Node layer="Obstacle"><BoxCollider size="9 9 1" isTrigger="true"/><RoadChangeTrigger swipeDir="Right"/></Node>)");
    sideways->SetPosition(companion->Position());
    RunSeconds(0.3f);
    EXPECT_EQ(Flags().trackId, -1) << "only his own body swipes, not whatever else carries his tag";

    // A distance trigger and a grow-up trigger each speak once as he runs through them twice, and once more when
    // enabled anew.
    const auto speaksOnceAnEnabling = [&]<class Event>(const char* trigger, float Event::*field, float each,
                                                       const std::function<void(const Ref<Node>&)>& enabledAnew) {
        // A listener without captures can reach statics alone. The lambda's body is instantiated
        // for each Event type, so each has its own pair, and both are set anew at every call.
        static float told;
        static float Event::*counted;
        told = 0;
        counted = field;
        // The values are added up, so an event sent twice shows as double the amount instead of
        // going unnoticed.
        void (*const count)(const Event&) = [](const Event& event) { told += event.*counted; };
        GameEventDispatcher::addListener(Event::Name, count);
        const Ref<Node> box = Spawn(fmt::format(
            R"(<Node layer="Trigger"><BoxCollider center="0 10 0" size="16 26 1" isTrigger="true"/>{}</Node>)", trigger));
        runThrough(box);
        runThrough(box);
        EXPECT_EQ(told, each) << trigger << " speaks once";
        box->SetActive(false);
        box->SetActive(true);
        // Called after the enabling and before the next pass, the one moment at which a cleared
        // trigger flag can be seen.
        enabledAnew(box);
        runThrough(box);
        GameEventDispatcher::removeListener(Event::Name, count);
        EXPECT_EQ(told, 2 * each) << trigger << " speaks again once enabled anew";
    };
    speaksOnceAnEnabling(R"(<DecreaseNPCDistance distance="6"/>)", &DecreaseNPCDistanceEvent::descreaseDis, 6.f,
                         [](const Ref<Node>& box) { EXPECT_FALSE(box->Get<DecreaseNPCDistance>()->isTrigger); });
    speaksOnceAnEnabling(R"(<GrowupTest duration="2"/>)", &CharacterGrowUpEvent::duration, 2.f, [](const Ref<Node>&) {});
}

TEST_F(HeroMovement, ATunnelSeatsAnAnimatedCopyOfTheHeroAndIsGoneAfterItsLife) {
    StartRoad("910_1");
    RunFrames();
    const Ref<Node> tunnel = Spawn(R"(<Node><ThroughSpaceTimeTunnel roleContainer="Seat" lifeTime="1"/>
        <Node name="Seat" position="0 4 0"/></Node>)");
    const Ref<ThroughSpaceTimeTunnel> double_ = tunnel->Get<ThroughSpaceTimeTunnel>();
    const Ref<Node> seat = tunnel->FindChild("Seat");
    // The seat already holds its copy when Spawn returns; no frame is needed to fill it.
    ASSERT_EQ(seat->ChildCount(), 1);
    const Ref<Node> copy = seat->Child(0);
    EXPECT_EQ(copy->LocalPosition(), Vec3::Zero());
    ASSERT_TRUE(double_->animator);
    EXPECT_TRUE(double_->animator->node->IsInside(copy)) << "the copy's own animator plays the flight";

    // The life is 1 second: at 0.8 the tunnel is still there, and at 1.2 both Refs have turned
    // false because their nodes are destroyed.
    RunSeconds(0.8f);
    EXPECT_TRUE(tunnel);
    RunSeconds(0.4f);
    EXPECT_FALSE(tunnel) << "the tunnel goes with its copy after its life";
    EXPECT_FALSE(copy);
}

TEST_F(HeroMovement, AFreshPaceGathersFromNothingAndTheFirstQueryAfterAChangeAnswersForTheStateLeft) {
    StartRoad("910_1");
    CharacterState::speedMultiplier = 0;
    RunSeconds(1);
    // Every frame closes a share of the gap to 1 equal to its own time, so 60 frames leave (1 -
    // 1/60)^60, about 0.365, of it. That makes some 0.63 after a second.
    EXPECT_NEAR(CharacterState::speedMultiplier, 0.63f, 0.01f) << "eased towards 1 by each frame's time";

    Running& running = *Hero().running;
    running.speed = 12;
    // A sideways direction cannot come from running straight on, so it shows which answer is from
    // the cache. The first query uses the cached value up, and the second asks the state itself.
    Hero().characterStateMoveDirect = Vec3::Right();
    GameEventDispatcher::dispatcherEvent(Ref(&Road()), CharacterStateChangeEvent(CharacterStateType::Running, &Hero()));
    EXPECT_EQ(Hero().characterState, Ref<CharacterState>(&running));
    EXPECT_EQ(running.speed, 12) << "already running: nothing is carried over";
    EXPECT_EQ(Hero().GetMoveDirect(), Vec3::Right()) << "once from the cache";
    EXPECT_EQ(Hero().GetMoveDirect(), running.GetMoveDirect());
}

TEST_F(HeroMovement, AnotherChangeToTheSplineStartsItAgainWithoutTakingTheRunningSpeed) {
    StartRoad("911_1", 30);
    ASSERT_TRUE(RunUntil([] { return Hero().IsSplineRun(); }));
    RunSeconds(0.5f);
    SplineRun& spline = *Hero().splineRun;
    // He must be well into the section, or the return to its start could not be told from standing
    // near it.
    ASSERT_GT(spline.curDistance, 5);
    // Differs from the hero's own speed, so a restart that carried the running speed over would
    // overwrite it.
    spline.speed = 99;
    GameEventDispatcher::dispatcherEvent(Ref(&Road()),
                                         CharacterStateChangeEvent(CharacterStateType::SplineRun, &Hero()));
    EXPECT_LT(spline.curDistance, 1) << "one step from the section's start";
    EXPECT_EQ(spline.speed, 99);
    EXPECT_EQ(Master::gameMode, GameMode::SplineRun);
}

TEST_F(HeroMovement, ARoadColliderNamesItsPathByItsGrandparentOrItsMarker) {
    StartRoad("910_1");
    RunFrames();
    const Ground& piece = *Road().curGround;
    // A number comes from the grandparent's name, and from one that starts with "track": the same
    // name on the parent, or "road2", gives -1. A BuildPathSelect outranks the name, with its
    // pathId if it has one and the piece's roadID if not.
    const std::pair<const char*, int> cases[] = {
        {R"(<Node name="track2"><Node name="c"><Node name="floor"><BoxCollider/></Node></Node></Node>)", 2},
        {R"(<Node name="road2"><Node name="c"><Node name="floor"><BoxCollider/></Node></Node></Node>)", -1},
        {R"(<Node name="track2"><Node name="floor"><BoxCollider/></Node></Node>)", -1},
        {R"(<Node name="fork"><Node name="c"><Node name="floor"><BoxCollider/><BuildPathSelect pathId="3"/></Node></Node></Node>)",
         3},
        {R"(<Node name="track2"><Node name="c"><Node name="floor"><BoxCollider/><BuildPathSelect/></Node></Node></Node>)",
         piece.roadID},
    };
    for (const auto& [xml, pathId] : cases) {
        const Ref<engine::Collider> floor = Spawn(xml)->FindDescendant("floor")->Get<engine::Collider>();
        EXPECT_EQ(Hero().running->GetPathId(&Hero(), floor), pathId) << xml;
        EXPECT_EQ(Hero().curCollider, floor) << "remembered whatever it names";
    }
    // The forgetting checked below belongs to pieces with a single path, so the piece has to be
    // one of those.
    ASSERT_EQ(piece.trackNodes.size(), 1u);
    RunFrames();
    EXPECT_FALSE(Hero().curCollider) << "a piece of one path forgets it";
}

TEST_F(HeroMovement, ADeathZoneKillsOnceUntilARevivalPutsHimWhereItSays) {
    StartRoad("910_1");
    RunFrames();
    static int deaths;
    deaths = 0;
    void (*const count)(const CharacterDieEvent&) = [](const CharacterDieEvent&) { ++deaths; };
    GameEventDispatcher::addListener(CharacterDieEvent::Name, count);
    // With a point, the zone names a child of its own lying 30 units beyond it; without one it has
    // neither the attribute nor the child.
    const auto zone = [](bool withPoint) {
        return Spawn(
            fmt::format(R"(<Node layer="Obstacle"><BoxCollider center="0 10 0" size="16 26 1" isTrigger="true"/>
            <DeadTrigger {}/>{}</Node>)",
                        withPoint ? R"(rescurrectPoint="复活点")" : "",
                        withPoint ? R"(<Node name="复活点" position="0 0 30"/>)" : ""));
    };
    const auto runThrough = [](const Ref<Node>& trigger) {
        trigger->SetPosition(HeroPosition() + Vec3(0, 0, 3));
        RunSeconds(0.3f);
    };
    Healthy& health = *Flags().healthy;
    const int points = health.HealthyValue();
    const Ref<Node> first = zone(true);
    runThrough(first);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Master::GameState(), GameState::Die);
    EXPECT_TRUE(health.isDie);
    EXPECT_EQ(health.HealthyValue(), points) << "a zone kills without taking points";
    // Noted now, because the next pass moves the zone and this child with it. The revival must
    // still use the place that held at the fatal touch.
    const Vec3 revival = first->FindChild("复活点")->Position();

    // Only the game state is put back, not the hero's health, so he runs into the zone while still
    // counted as dead.
    Master::SetState(GameState::Running);
    runThrough(first);
    EXPECT_EQ(deaths, 1) << "not twice before the revival";

    NXUIInterface::instance->mInf->Resurrection();
    EXPECT_TRUE(Near(HeroPosition().WithY(0), revival.WithY(0), 0.5f));
    runThrough(zone(false));
    GameEventDispatcher::removeListener(CharacterDieEvent::Name, count);
    EXPECT_EQ(deaths, 2) << "and again after it";
    EXPECT_EQ(Hero().resurrectPosition, Road().curGround->StartPoint()->Position())
        << "without a point, the piece's start";
}

}  // namespace
}  // namespace lumenar
