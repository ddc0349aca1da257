#include "engine/clocks/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "game/hero/camera/CameraBlur.h"
#include "game/hero/camera/CameraEffects.h"
#include "game/hero/camera/CameraFadeControl.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/hero/camera/CameraParam.h"
#include "game/hero/camera/CameraParameterRecorder.h"
#include "game/run/flow/Master.h"
#include "support/SceneTest.h"

namespace lumenar {
namespace {

using engine::Near;

class CameraRig : public engine::SceneTest {
protected:
    CameraRig() {
        // The hero and his cameraTarget exist before the rig is created, and the two seconds after
        // that let the camera settle, so a position read at the start of a test is one at rest.
        hero = Spawn(R"(<Node name="Player"><Node name="cameraTarget"/></Node>)");
        rig = Instantiate(Templates::Require("Game/CameraRig"))->Get<CameraFollow>();
        RunSeconds(2);
    }

    Ref<Node> hero;
    Ref<CameraFollow> rig;
};

TEST(CameraChange, EachWayOfMakingARecordStartsFromItsOwnValues) {
    CameraParam set;
    set.distance = 7;
    set.XShiftAngle = 12;
    set.farClipPlane = 90;
    set.targetRot = {-10, 0, 0};
    set.useOrthographic = true;
    // A default record, one copied from a set and one built from stored info; the plain info on
    // the next line is the fourth case.
    const ChangeCameraAttri blank, snapshot(set), stored{ChangeCameraAttriInfo()};
    const ChangeCameraAttriInfo info;
    struct Row {
        // A reference, so that the snapshot can be recognised below by its address.
        const ChangeCameraAttriInfo& record;
        float distance, lookHeight, fieldOfView, aniSpeed, targetPosDamping, shiftDamping, fieldOfViewDamping;
        Vec3 targetPos;
    };
    for (const auto& row : {Row{blank, 3, 5, 70, 5, 5, 5, 0, {0, 8, -2.5f}}, Row{snapshot, 7, 0, 0, 5, 0, 0, 0, {}},
                            Row{stored, 10, 0, 0, 0, 10, 3, 10, {}}, Row{info, 10, 0, 0, 0, 10, 3, 10, {}}}) {
        const ChangeCameraAttriInfo& record = row.record;
        EXPECT_EQ(record.configName, "相机参数");
        // The snapshot takes its height from the set, which was left at 0, while the others bring
        // their own 5.
        EXPECT_EQ(record.height, &record == &snapshot ? 0 : 5);
        EXPECT_EQ(record.distance, row.distance);
        EXPECT_EQ(record.lookHeight, row.lookHeight);
        EXPECT_EQ(record.fieldOfView, row.fieldOfView);
        EXPECT_EQ(record.aniSpeed, row.aniSpeed);
        EXPECT_EQ(record.targetPosDamping, row.targetPosDamping);
        EXPECT_EQ(record.shiftDamping, row.shiftDamping);
        EXPECT_EQ(record.fieldOfViewDamping, row.fieldOfViewDamping);
        EXPECT_EQ(record.targetPos, row.targetPos);
        EXPECT_EQ(record.fixPlayerModelScale, 1);
        EXPECT_TRUE(record.isFollowTarget && record.isAutoRotate);
    }

    // Values the record was given at construction must survive the way back into a set.
    CameraParam back;
    back.Clone(snapshot);
    EXPECT_EQ(back.XShiftAngle, 12) << "a snapshot gives back the set it was made from";
    EXPECT_EQ(back.farClipPlane, 90);
    EXPECT_EQ(back.targetRot, set.targetRot);
    EXPECT_TRUE(back.useOrthographic);
}

TEST_F(CameraRig, StandsTwiceTheDistanceBehindAndRestoresToItsFirstSet) {
    const Vec3 home = rig->node->Position();
    const Vec3 feet = rig->cam->WorldToViewport({});
    EXPECT_NEAR(feet.y, 0.25f, 0.08f) << "the hero belongs low in the picture";

    // Starting from the set in force keeps all the values that the test doesn't mean to change.
    ChangeCameraAttri change(rig->targetparam);
    change.distance = 10;
    change.height = 5;
    change.targetPos = {};
    rig->ChanageCameraAttri(change);
    // Applied twice on purpose: restoring must go back to the first set and not to the one before
    // the last change.
    rig->ChanageCameraAttri(change);
    RunSeconds(2);
    // Height 5 gives y 5, and distance 10 gives z -20, twice the distance. The zero targetPos adds
    // no offset.
    EXPECT_TRUE(Near(rig->node->Position(), {0, 5, -20}, 0.01f));

    rig->RestoreCameraAttri();
    RunSeconds(4);
    EXPECT_TRUE(Near(rig->node->Position(), home, 0.01f));
}

TEST_F(CameraRig, HeldToItsTurnItKeepsTheHeroAheadAsHeGoesAcross) {
    // On a road that has turned, so that the rig's own space is not the world's.
    hero->SetPosition({40, 0, 30});
    hero->SetEuler({0, 90, 0});
    RunSeconds(3);
    ChangeCameraAttri hold(rig->targetparam);
    hold.isAutoRotate = false;
    rig->ChanageCameraAttri(hold);
    const Quat turn = rig->node->Rotation();
    // The hero faces along x, so z is his sideways direction here: he moves 3 to one side and then
    // 5 to the other.
    for (const Vec3 place : {Vec3{46, 0, 27}, Vec3{54, 0, 32}}) {
        hero->SetPosition(place);
        RunSeconds(2);
        EXPECT_LT(engine::Angle(rig->node->Rotation(), turn), 0.1f);
        // With its turn held, the rig has to slide sideways to keep him in the middle of the
        // picture.
        EXPECT_NEAR(rig->cam->WorldToViewport(place).x, 0.5f, 0.02f) << "at " << place.z;
    }
}

TEST_F(CameraRig, BlendsBackIntoTheFollowAtItsSpeedAndTurnsOrthographicOnlyOnceSettled) {
    ChangeCameraAttri still(rig->targetparam);
    // The rig stays put while the hero moves 30 units away, which leaves a gap for the blend to
    // close.
    still.isFollowTarget = false;
    rig->ChanageCameraAttri(still);
    hero->SetPosition({0, 0, 30});
    RunSeconds(1);
    const Vec3 left = rig->node->Position();

    rig->replaceCameraParam(rig->initParam, false, 0);
    rig->RestoreCameraParam(rig->initParam, true);
    RunFrames();
    EXPECT_EQ(rig->node->Position(), left) << "neither of these changes the set in force";

    ChangeCameraAttri follow(rig->targetparam);
    follow.isFollowTarget = true;
    follow.distance = 20;
    // The blend grows by 2 per second: about half after 0.25 s, and complete after 0.5 s.
    follow.aniSpeed = 2;
    rig->ChanageCameraAttri(follow);
    // Asked for during the blend, but carried out only when the camera has arrived.
    rig->NeedChangeOrthographic(true, 7);
    RunFrames();
    EXPECT_FALSE(rig->cam->orthographic) << "still on its way";
    RunSeconds(0.25f);
    EXPECT_NEAR(rig->followPercent, 0.5f, 0.05f);
    RunSeconds(0.3f);
    // At 2 per second, 0.55 s would give 1.1, so the value has to stop at 1.
    EXPECT_EQ(rig->followPercent, 1);
    RunSeconds(3);
    EXPECT_TRUE(rig->cam->orthographic);
    EXPECT_EQ(rig->cam->orthographicSize, 7);
}

TEST_F(CameraRig, AForcedLookTurnsToItsPointUntilItEnds) {
    const Vec3 point{8, -4, 6};
    rig->StartForceLookAt(point);
    RunSeconds(2);
    // Near the middle rather than on it: standing the look upright turns it a little.
    const Vec3 seen = rig->cam->WorldToViewport(point);
    // A point behind the camera can also project to the middle, so its depth has to be checked as
    // well.
    EXPECT_GT(seen.z, 0);
    EXPECT_TRUE(Near(seen.WithZ(0), {0.5f, 0.5f, 0}, 0.2f));
    // The hero is well away from the point in the picture, which shows that the camera has left
    // its normal aim.
    EXPECT_GT(Distance(rig->cam->WorldToViewport(rig->target->Position()).WithZ(0), seen.WithZ(0)), 0.3f);
    EXPECT_TRUE(rig->node->FindDescendant("helpFixRotObj"));

    rig->EndForceLookAt();
    RunSeconds(2);
    EXPECT_NEAR(rig->cam->WorldToViewport(rig->target->Position()).x, 0.5f, 0.01f);
}

TEST_F(CameraRig, FlightSwellsTheDistanceOnceAndADeadHerosCameraStandsStill) {
    struct Sample {
        float seconds, disMulti;
    };
    Master::SetGameMode(GameMode::Fly);
    float elapsed = 0;
    for (const Sample& sample : {Sample{1, 0.8236f}, Sample{2.5f, 0.9828f}, Sample{5, 1.1f}}) {
        // The samples are times since take-off, so each step runs just the difference: 1, then
        // 1.5, then 2.5 s.
        RunSeconds(sample.seconds - std::exchange(elapsed, sample.seconds));
        EXPECT_NEAR(rig->disMulti, sample.disMulti, 0.01f) << "after " << sample.seconds << " s";
        // Unlike the distance, the height factor has its full value from the first sample on.
        EXPECT_EQ(rig->heightMulti, 0.7f);
    }
    Master::SetGameMode(GameMode::NormalRun);
    RunSeconds(1);
    Master::SetGameMode(GameMode::Fly);
    RunFrames();
    EXPECT_NEAR(rig->disMulti, 1.1f, 1e-4f) << "a later flight starts swollen";
    Master::SetGameMode(GameMode::NormalRun);

    const Vec3 home = rig->node->Position();
    Master::SetState(GameState::Die);
    rig->ShakeCamera();
    hero->SetPosition({0, 0, 10});
    RunSeconds(0.5f);
    // No frame runs between this and the check, so the position is still the one held while the
    // hero was dead, in spite of the shake and his move.
    Master::SetState(GameState::None);
    EXPECT_EQ(rig->node->Position(), home);
}

TEST_F(CameraRig, ZoomsOnceAndIgnoresAStopWithoutAZoom) {
    const float wide = rig->fieldOfView;
    // A stop without a start must not divide out a factor that was never applied.
    rig->StopCameraFocus();
    EXPECT_EQ(rig->fieldOfView, wide);
    rig->StartCameraFocus();
    rig->StartCameraFocus();
    // The second start changes nothing, so the factor is in here once and not squared.
    EXPECT_EQ(rig->fieldOfView, wide * rig->viewFocusPercent);
    rig->StopCameraFocus();
    EXPECT_EQ(rig->fieldOfView, wide);
}

TEST_F(CameraRig, AShakeEndsWhereItBegan) {
    const Vec3 home = rig->node->Position();
    rig->ShakeCamera();
    RunSeconds(0.1f);
    // Shows that the shake moved the camera at all, without which its return would mean nothing.
    EXPECT_GT(Distance(rig->node->Position(), home), 0.01f);
    RunSeconds(0.8f);
    EXPECT_TRUE(Near(rig->node->Position(), home));
}

TEST_F(CameraRig, SpeedLinesComeAfterAMomentAndAJumpsWindGivesWayToALevelBlur) {
    CameraEffects& effects = *CameraEffects::Instance;
    const Ref<Node> lines = effects.AccParticle;
    // Begins from a known state with the lines off.
    effects.StopSpeedEffect();
    EXPECT_FALSE(lines->IsActiveSelf());
    effects.StartSpeedEffect(2);
    RunSeconds(0.25f);
    EXPECT_FALSE(lines->IsActiveSelf()) << "the lines wait 0.3 s";
    // Restarts both the 0.3 s wait and the 2 s run. Counted from here, the checks fall at 0.25,
    // 0.35, 1.95 and 2.05 s.
    effects.StartSpeedEffect(2);
    RunSeconds(0.25f);
    EXPECT_FALSE(lines->IsActiveSelf()) << "a restart waits again";
    RunSeconds(0.1f);
    EXPECT_TRUE(lines->IsActiveSelf());
    RunSeconds(1.6f);
    EXPECT_TRUE(lines->IsActiveSelf());
    RunSeconds(0.1f);
    EXPECT_FALSE(lines->IsActiveSelf()) << "gone 2 s after the restart";
    EXPECT_FALSE(effects.openEffect);

    const Ref<CameraBlur> blur = effects.BlurEffect;
    effects.StartHighJumpEffect();
    EXPECT_TRUE(effects.HighJumpParticle->IsActiveSelf());
    EXPECT_FALSE(blur->IsEnabled()) << "this rig's jump has no tint";
    effects.OpenCameraBlur(2, 0.4f, Color::Red(), 0);
    EXPECT_FALSE(effects.HighJumpParticle->IsActiveSelf()) << "a level blur ends the jump's wind";
    RunFrames();
    EXPECT_EQ(blur->cursampleDist, 2) << "no ramp asked for, none run";
    EXPECT_EQ(blur->curColor, Color::Red());
    effects.StartHighJumpEffect();
    EXPECT_FALSE(effects.HighJumpParticle->IsActiveSelf()) << "and keeps it away while it is on";

    effects.OpenCameraBlur(2, 0.4f, Color::Red(), 1);
    RunSeconds(0.5f);
    // Half of the one-second ramp is over, so the distance is half of 2 and the tint's alpha is
    // half as well.
    EXPECT_NEAR(blur->cursampleDist, 1, 0.1f);
    EXPECT_NEAR(blur->curColor.a, 0.5f, 0.1f);
    effects.CloseCameraBlur();
    EXPECT_FALSE(blur->IsEnabled());
}

TEST_F(CameraRig, TheSkyTakesOverFromAFogThatIsStillClosing) {
    rig->ShowFog(0);
    RunSeconds(1);
    ASSERT_TRUE(engine::RenderSettings::Current().fog);
    // The fog is still closing in at this point; its remaining steps must not switch it on again
    // after the sky has taken over.
    rig->ShowSkyBox();
    RunSeconds(1.2f);
    EXPECT_FALSE(engine::RenderSettings::Current().fog);
}

TEST_F(CameraRig, FliesARecordersPathAndThenFollowsAgain) {
    const Vec3 home = rig->node->Position();
    const auto recorder = Spawn(R"(<Node><CameraParameterRecorder useSpline="true" moveType="1" mTransforms="A, B"/>
                                     <Node name="A" position="20 0 0"/><Node name="B" position="20 0 10"/></Node>)")
                              ->Get<CameraParameterRecorder>();
    recorder->TriggerResult();
    EXPECT_FALSE(rig->cameraSplineEvt) << "a path without durations is skipped";

    // One second from A to B, so half a second in the camera is midway between z 0 and z 10.
    recorder->duration = {1};
    recorder->TriggerResult();
    RunSeconds(0.5f);
    EXPECT_TRUE(Near(rig->cam->node->Position(), {20, 0, 5}, 0.5f));
    RunSeconds(1);
    EXPECT_FALSE(rig->cameraSplineEvt);
    // When the path is over the camera returns to the place the follow gives it.
    EXPECT_TRUE(Near(rig->cam->node->Position(), home, 0.01f));
}

TEST_F(CameraRig, ARecordersCameraApproachesItsFirstPointAtItsStartSpeed) {
    const auto recorder = Spawn(R"(<Node><CameraParameterRecorder useSpline="true" startSpeed="10" mTransforms="A, B"/>
                                     <Node name="A" position="0 0 10" rotation="0 90 0"/><Node name="B" position="0 0 20"/>
                                     </Node>)")
                              ->Get<CameraParameterRecorder>();
    recorder->duration = {1};
    const Quat before = rig->cam->node->Rotation();
    // Both turns are read before the trigger, since the approach turns from one towards the other.
    const Quat first = recorder->mTransforms.front()->Rotation();
    recorder->TriggerResult();

    RunSeconds(0.5f);
    // The first point is 10 units away and the start speed is 10, so the approach takes one second
    // and is at 5 after half of it.
    EXPECT_TRUE(Near(rig->cam->node->LocalPosition(), {0, 0, 5}, 0.05f)) << "halfway in the rig's space";
    EXPECT_LT(engine::Angle(rig->node->Rotation(), Lerp(before, first, 0.5f)), 1);
    // At 1.02 s the approach has just ended and the path has hardly begun, so the camera is still
    // close to A.
    RunSeconds(0.52f);
    EXPECT_TRUE(Near(rig->cam->node->LocalPosition(), {0, 0, 10}, 0.3f)) << "on the path from its first point";
    EXPECT_TRUE(rig->cameraSplineEvt);
}

TEST_F(CameraRig, ARecorderGivesItsOwnSetAndARestoringOneLeavesTheSetInForce) {
    // No attributes are given, so the values checked below are the recorder's own defaults.
    const auto recorder = Spawn(R"(<Node><CameraParameterRecorder/></Node>)")->Get<CameraParameterRecorder>();
    recorder->TriggerResult();
    EXPECT_FLOAT_EQ(rig->targetparam.distance, 8.99f);
    EXPECT_FLOAT_EQ(rig->targetparam.height, 3.45f);
    EXPECT_EQ(rig->targetparam.XShiftAngle, 0);
    EXPECT_EQ(rig->targetparam.fieldOfView, 0) << "the field of view is the recorder's own";
    EXPECT_EQ(rig->distance, rig->targetparam.distance);

    const auto restoring = Spawn(R"(<Node><CameraParameterRecorder distance="4" restorePreParam="true"/></Node>)")
                               ->Get<CameraParameterRecorder>();
    restoring->TriggerResult();
    // The second recorder's distance of 4 isn't taken over, because it is marked to restore the
    // previous set.
    EXPECT_FLOAT_EQ(rig->targetparam.distance, 8.99f);
}

TEST_F(CameraRig, AFadeStandsStillInAPauseAndRemovesItself) {
    const auto fade = Node::Create()->Add<CameraFadeControl>();
    fade->Init(Color::Black(), 1, 0.5f, true);
    RunSeconds(0.5f);
    // The fade runs on this clock, so the next two seconds must leave its colour where it was.
    engine::Clock::Named("Root").paused = true;
    RunSeconds(2);
    EXPECT_NEAR(fade->colorLerp.a, 0.5f, 0.03f);
    engine::Clock::Named("Root").paused = false;
    RunSeconds(1.1f);
    // The unpaused time comes to 1.6 s, by which point the fade is over and has removed itself.
    EXPECT_FALSE(fade);
}

}  // namespace
}  // namespace lumenar
