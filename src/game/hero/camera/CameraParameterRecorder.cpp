/*
 * Lets a level trigger either replace the follow camera's parameters or fly the camera along a
 * path of points. For a path, InitSpline prepares the interpolator and the approach, and the rig
 * then calls UpdateSpline through a callback until it returns true. The flight goes from approach
 * to path to finished, and one clock, curTime, serves both moving phases. A second component here
 * just eases its own node's height.
 */
#include "game/hero/camera/CameraParameterRecorder.h"

#include <numeric>
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/hero/triggers/HeroTriggers.h"
#include "game/obstacles/components/ObstacleComponent.h"
#include "game/run/flow/GameControl.h"
#include "game/run/goals/LevelModelManager.h"
#include "road/track/curves/SplineObstacleInterpolator.h"

namespace lumenar {

namespace {

const Register<CameraParameterRecorder, CameraTarget> kRegistered;

bool IsLevelComplete() {
    const Ref<LevelModelManager> level = LevelModelManager::Instance();
    return GameControl::IsLevelRun() && level && level->isComplete;
}

}  // namespace

void CameraParameterRecorder::Describe(Type<CameraParameterRecorder>& type) {
    type.Field("type", &CameraParameterRecorder::type)
        .Field("distance", &CameraParameterRecorder::distance)
        .Field("height", &CameraParameterRecorder::height)
        .Field("shiftAngle", &CameraParameterRecorder::shiftAngle)
        .Field("distanceDamping", &CameraParameterRecorder::distanceDamping)
        .Field("heightDamping", &CameraParameterRecorder::heightDamping)
        .Field("shiftDamping", &CameraParameterRecorder::shiftDamping)
        .Field("isFollowTarget", &CameraParameterRecorder::isFollowTarget)
        .Field("isAutoRotate", &CameraParameterRecorder::isAutoRotate)
        .Field("lerpDamping", &CameraParameterRecorder::lerpDamping)
        .Field("fileOfView", &CameraParameterRecorder::fileOfView)
        .Field("farClipPlane", &CameraParameterRecorder::farClipPlane)
        .Field("targetPos", &CameraParameterRecorder::targetPos)
        .Field("targetRot", &CameraParameterRecorder::targetRot)
        .Field("targetPosDamping", &CameraParameterRecorder::targetPosDamping)
        .Field("targetRotDamping", &CameraParameterRecorder::targetRotDamping)
        .Field("fieldOfViewDamping", &CameraParameterRecorder::fieldOfViewDamping)
        .Field("farDamping", &CameraParameterRecorder::farDamping)
        .Field("restorePreParam", &CameraParameterRecorder::restorePreParam)
        .Field("restoreDemping", &CameraParameterRecorder::restoreDemping)
        .Field("useSpline", &CameraParameterRecorder::useSpline)
        .Field("moveType", &CameraParameterRecorder::moveType)
        .Field("AutoClose", &CameraParameterRecorder::AutoClose)
        .Field("mTransforms", &CameraParameterRecorder::mTransforms)
        .Field("duration", &CameraParameterRecorder::duration)
        .Field("startSpeed", &CameraParameterRecorder::startSpeed)
        .Field("endSpeed", &CameraParameterRecorder::endSpeed)
        .Field("isSkillPush", &CameraParameterRecorder::isSkillPush)
        .Field("isTimeTrigger", &CameraParameterRecorder::isTimeTrigger)
        .Field("appearTime", &CameraParameterRecorder::appearTime);
}

// On an obstacle the volume itself does nothing; TriggerResult then has to be called from outside.
void CameraParameterRecorder::OnTriggerEntered(Ref<engine::Collider> other) {
    if (!Get<ObstacleComponent>() && IsHeroBody(*other)) TriggerResult();
}

// The order of the checks matters: a path still starts after the level is complete, while a
// parameter change or a restore is then ignored.
void CameraParameterRecorder::TriggerResult() {
    const Ref<CameraFollow> rig = CameraFollow::Instance;
    if (!rig) return;
    if (useSpline) {
        // A path that cannot be used returns before the callback is assigned, so one already
        // running on the rig stays in place.
        if (!InitSpline()) return;
        // A recorder that leaves the scene with its road piece ends its path rather than leave it dangling.
        rig->cameraSplineEvt = [self = Ref<CameraParameterRecorder>(this)] { return !self || self->UpdateSpline(); };
        return;
    }
    if (IsLevelComplete()) return;
    if (restorePreParam) {
        RestoreCameraParam();
        return;
    }
    // Starts from the dampings and adds the goals. XShiftAngle and useOrthographic are not
    // recorded here, so they go out as 0 and false.
    CameraParam param = Dampings();
    param.distance = distance;
    param.height = height;
    param.shiftAngle = shiftAngle;
    param.isFollowTarget = isFollowTarget;
    param.isAutoRotate = isAutoRotate;
    param.fieldOfView = fileOfView;
    param.farClipPlane = farClipPlane;
    param.targetPos = targetPos;
    param.targetRot = targetRot;
    rig->replaceCameraParam(param, true, -1);
}

void CameraParameterRecorder::RestoreCameraParam() {
    if (CameraFollow::Instance) CameraFollow::Instance->RestoreCameraParam(Dampings(), restoreDemping);
}

CameraParam CameraParameterRecorder::Dampings() const {
    return {.distanceDamping = distanceDamping, .shiftDamping = shiftDamping, .heightDamping = heightDamping, .targetPosDamping = targetPosDamping, .targetRotDamping = targetRotDamping, .fieldOfViewDamping = fieldOfViewDamping, .farDamping = farDamping};
}

// Sums the durations before the given point. With durations 1, 2 and 3, index 0 gives 0, index 2
// gives 3, and an index past the end is clamped and gives the full 6.
float CameraParameterRecorder::GetSplineNodeTime(int index) const {
    const int count = engine::ClampInt(index, 0, static_cast<int>(duration.size()));
    return std::accumulate(duration.begin(), duration.begin() + count, 0.0f);
}

// The interpolator cannot start on fewer than two points, and each segment needs its duration.
bool CameraParameterRecorder::IsPathUsable() const {
    // A point that was never assigned, or whose node is gone, rules out the whole path.
    const bool hasAllPoints = std::ranges::all_of(mTransforms, [](Ref<Node> point) { return bool(point); });
    // Four points need three durations on an open path and four on a closed one, whose last
    // segment leads back to the start. Spare durations pass, but Duration() still counts them.
    return hasAllPoints && mTransforms.size() >= 2 && duration.size() >= mTransforms.size() - (AutoClose ? 0 : 1);
}

// The interpolator is reused between runs, so the old points must be cleared first. Three points
// on a closed path with durations 1, 2 and 3 are placed at 0, 1 and 3 s, and the loop closes at 6
// s.
void CameraParameterRecorder::SetupSplineInterpolator(SplineObstacleInterpolator& interp, const std::vector<Ref<Node>>& trans) const {
    interp.Reset();
    int index = 0;
    for (const Ref<Node>& point : trans) interp.AddPoint(PlaceOf(*point), point->Rotation(), GetSplineNodeTime(index++), {0, 1});
    if (AutoClose) interp.SetAutoCloseMode(GetSplineNodeTime(index));
}

// Needs a rig with a camera, which TriggerResult has checked for only as far as the rig. The path
// is tested before anything changes, so a failure leaves the recorder's state as it was.
bool CameraParameterRecorder::InitSpline() {
    if (!IsPathUsable()) {
        engine::Log::Error("the camera path of " + node->Path() + " lacks points or durations");
        return false;
    }
    mSplineInterp = node->GetOrAdd<SplineObstacleInterpolator>();
    SetupSplineInterpolator(*mSplineInterp, mTransforms);
    mSplineInterp->StartInterpolation(true, ObstacleWrapMode::ONCE, true);
    curTime = 0;
    splineState = SplineState::Approach;

    const Ref<CameraFollow> rig = CameraFollow::Instance;
    if (startSpeed > 0) {
        // A world path is approached from the rig's position, a path in rig space from the rig's
        // own origin. A first point 12 units away at startSpeed 4 takes 3 s.
        const Vec3 approach = PlaceOf(*mTransforms.front()) - (IsInWorld() ? rig->tr->Position() : Vec3::Zero());
        totalTime = approach.Length() / startSpeed;
        direction = approach.Normalized();
    }
    preRot = rig->cam->node->Rotation();
    return true;
}

// Returns true only in the frame that completes the path. The frame that reaches the first point
// still returns false, and the flight begins with the next call.
bool CameraParameterRecorder::UpdateSpline() {
    Node& rig = *CameraFollow::Instance->tr;
    Node& camera = *CameraFollow::Instance->cam->node;
    if (splineState == SplineState::OnPath) return FlyPath(rig, camera);
    if (splineState == SplineState::Approach) Approach(rig, camera);
    return false;
}

void CameraParameterRecorder::Approach(Node& rig, Node& camera) {
    const Node& first = *mTransforms.front();
    curTime += Time::Delta();
    if (curTime < totalTime) {
        const Vec3 step = direction * Time::Delta() * startSpeed;
        // In the world the rig itself travels; in rig space only the camera does, so the rig can
        // go on following the hero. The rotation is blended on the rig in both cases.
        IsInWorld() ? rig.SetPosition(rig.Position() + step) : camera.SetLocalPosition(camera.LocalPosition() + step);
        rig.SetRotation(Lerp(preRot, first.Rotation(), curTime / totalTime));
        return;
    }
    // The flight counts from zero on the same clock, so time left over from the approach is
    // dropped.
    curTime = 0;
    splineState = SplineState::OnPath;
    // Setting the exact place removes what the frame-sized steps left over.
    IsInWorld() ? rig.SetPosition(PlaceOf(first)) : camera.SetLocalPosition(PlaceOf(first));
    rig.SetRotation(first.Rotation());
}

bool CameraParameterRecorder::FlyPath(Node& rig, Node& camera) {
    if (curTime >= Duration()) return false;
    // The clamp makes the last frame land exactly on the end, which skips the sampling below and
    // leads to the handover: 5.99 s plus 0.02 s on a 6 s path becomes 6.
    curTime = std::min(curTime + Time::Delta(), Duration());
    if (curTime < Duration()) {
        const Vec3 place = mSplineInterp->GetHermiteAtTime(curTime);
        IsInWorld() ? camera.SetPosition(place) : camera.SetLocalPosition(place);
        camera.SetRotation(mSplineInterp->GetQuaternionAtTime(curTime, false));
        return false;
    }
    // The rig takes over the camera's pose, and follows on from there.
    splineState = SplineState::Finished;
    // The order keeps the view still. Moving the rig carries the camera along, so its local
    // position is cleared afterwards; with the camera at the rig's origin, turning the rig cannot
    // swing it aside.
    rig.SetPosition(camera.Position());
    camera.SetLocalPosition({});
    rig.SetRotation(camera.Rotation());
    camera.SetLocalRotation({});
    return true;
}

void CameraParameterRecorder::DrawEditorGuides(EditorView& view) {
    const auto interp = Get<SplineObstacleInterpolator>();
    if (!useSpline || !interp || !IsPathUsable()) return;
    // Rebuilt on each draw, so that moved points and edited durations show. It uses the same
    // interpolator component as the flight.
    SetupSplineInterpolator(*interp, mTransforms);
    interp->StartInterpolation(true, ObstacleWrapMode::ONCE, true);

    constexpr float kSampleTime = 0.01f;
    // Points in rig space are drawn around the recorder's own position, without its rotation,
    // since the rig is elsewhere.
    const Vec3 origin = IsInWorld() ? Vec3::Zero() : node->Position();
    for (float time = 0; time < Duration(); time += kSampleTime) {
        view.DrawLine({}, origin + interp->GetHermiteAtTime(time), origin + interp->GetHermiteAtTime(time + kSampleTime), Color::Green());
    }
}

void CameraTarget::Describe(Type<CameraTarget>& type) {
    type.Field("damp", &CameraTarget::damp)
        .Field("curY", &CameraTarget::curY)
        .Field("heightMulti", &CameraTarget::heightMulti);
}

void CameraTarget::Step() {
    constexpr float kLead = 15;
    // The static height is shared by all targets, while heightMulti scales it for one. From 0
    // towards 11 with damp 5, a frame of 0.02 s covers a tenth of the gap and gives 1.1.
    curY = Lerp(curY, height * heightMulti, Time::Delta() * damp);
    node->SetLocalPosition({0, curY, kLead});
}

}  // namespace lumenar
