// The two routines of a level script that run on the engine's frames: slow motion and the camera show.

#include "core/log/VelkoLog.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/obstacles/motion/MonsterMovePathConfig.h"
#include "game/obstacles/motion/ObstacleMoveComponent.h"
#include "game/obstacles/triggers/ObstacleTrigger.h"
#include "game/run/flow/Master.h"
#include "road/track/curves/SplineObstacleInterpolator.h"

namespace lumenar {

namespace {

constexpr float kEasesPerSecond = 2;
constexpr float kNormalScaleTolerance = 0.05f;

constexpr float kRigSpeed = 8;  ///< units, and degrees, a second
constexpr float kArrivalDistance = 0.5f;
constexpr float kPauseAfterShow = 1;

/// One frame of the way; false, and no move, once the rig has arrived.
bool Approach(Node& rig, Vec3 position, Quat rotation) {
    if (Distance(rig.Position(), position) <= kArrivalDistance) return false;
    const float step = kRigSpeed * Time::Delta();
    rig.SetPosition(MoveTowards(rig.Position(), position, step));
    rig.SetRotation(RotateTowards(rig.Rotation(), rotation, step));
    return true;
}

/// Has the rig run a copy of the camera path after each follow step.
void HandOverCameraPath(CameraFollow& rig, const SplineCameraAttribute& path) {
    const auto ride = std::make_shared<SplineCameraAttribute>();
    ride->SetData(&path);
    ride->Init(rig.tr, nullptr);
    rig.cameraSplineEvt = [ride] { return ride->UpdateSpline(); };
}

/// What a show adds to the rig for a path that the rig itself flies.
struct Ride {
    Ref<ObstacleMoveComponent> mover;
    Ref<SplineObstacleInterpolator> addedInterpolator;

    /// Both stay on the rig until it is back where the show took it from.
    void Remove() const {
        if (mover) mover->DestroyComponent();
        if (addedInterpolator) addedInterpolator->DestroyComponent();
    }
};

/// No mover for a path that cannot be flown.
Ride StartRide(Ref<Node> rig, const MonsterMovePathConfig& path) {
    // The other kinds never report an end, and would hold the hero for ever.
    if (!path.PathAttribute()) {
        VelkoLog::Error("A camera show cannot follow the path", path.node);
        return {};
    }

    Ride ride;
    ride.mover = rig->Add<ObstacleMoveComponent>();
    if (path.type == ObstacleMoveType::曲线移动 && !rig->Get<SplineObstacleInterpolator>()) {
        ride.addedInterpolator = rig->Add<SplineObstacleInterpolator>();
    }
    ride.mover->CopyMoveFrom(path);
    ride.mover->Attribute()->Init(rig, rig);
    // A two-point move takes its working points at a reset; without one it would run from the origin.
    ride.mover->Attribute()->Reset();
    ride.mover->enabled = true;
    return ride;
}

}  // namespace

Routine ObstacleTrigger::ShowCameraPath(Ref<Node> path) {
    const Ref<CameraFollow> follow = CameraFollow::Instance;
    const Ref<MonsterMovePathConfig> config = path ? path->Get<MonsterMovePathConfig>() : nullptr;
    if (!follow || !config) {
        VelkoLog::Error("A camera show lacks its path or the camera");
        co_return;
    }
    if (config->type == ObstacleMoveType::主相机曲线移动) {
        if (config->splineCameraAttribute) HandOverCameraPath(*follow, *config->splineCameraAttribute);
        StopRoutine(kCameraShowRoutine);
        co_return;
    }

    const Ref<Node> rig = follow->tr;
    const Vec3 savedPosition = rig->Position();
    const Quat savedRotation = rig->Rotation();
    const Quat lookRotation = Quat::LookRotation(path->Position() - savedPosition);
    Master::preGameMode = Master::gameMode;
    Master::gameMode = GameMode::PassCGing;
    follow->Enable = false;

    while (Approach(*rig, path->Position(), lookRotation)) co_await NextFrame();
    rig->SetPosition(path->Position());
    const Ride ride = StartRide(rig, *config);
    while (ride.mover && !ride.mover->isMoveEnd) {
        ride.mover->UpdateMove(1, false);
        co_await NextFrame();
    }
    while (Approach(*rig, savedPosition, savedRotation)) co_await NextFrame();

    follow->Enable = true;
    ride.Remove();
    co_await Seconds(kPauseAfterShow);
    Master::gameMode = Master::preGameMode;
    co_await NextFrame();
}

Routine ObstacleTrigger::StartSlowMotion(float targetScale) {
    Master::canPause = false;

    const float length = timeScaleTimer;
    const float startScale = Time::Scale();
    while (timeScaleTimer > 0) {
        if (Master::IsGameRun()) {
            // The frame's own real time: a scale set in this frame counts only from the next, and may be 0.
            timePass = Time::UnscaledDelta();
            timeScaleTimer -= timePass;
            Time::SetScale(Lerp(startScale, targetScale, (length - timeScaleTimer) * kEasesPerSecond));
        }
        co_await NextFrame();
    }

    timeScaleTimer = 0;
    const float slowScale = Time::Scale();
    while (1 - Time::Scale() > kNormalScaleTolerance) {
        if (Master::IsGameRun()) {
            timePass = Time::UnscaledDelta();
            timeScaleTimer += timePass;
            Time::SetScale(Lerp(slowScale, 1, timeScaleTimer * kEasesPerSecond));
        }
        co_await NextFrame();
    }
    EndSlowMotion();
    co_await NextFrame();
}

void ObstacleTrigger::EndSlowMotion() {
    isTimeScaled = false;
    Time::SetScale(1);
    Master::canPause = true;
}

}  // namespace lumenar
