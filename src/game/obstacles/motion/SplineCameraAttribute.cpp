/*
 * Plays a timed camera ride along a curve through point nodes. Init builds the curve and marks the
 * ride as running; UpdateSpline then advances the clock, places the camera or its rig, and at the
 * end hands the view back to the rig. The points' local positions serve as offsets, either inside
 * the rig or from where the rig stood at Init. Records and the editor preview use the same points
 * and durations.
 */
#include "game/obstacles/motion/SplineCameraAttribute.h"

#include <numeric>

#include "core/log/VelkoLog.h"
#include "engine/render/Camera.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/obstacles/motion/BaseMovePathInfo.h"
#include "game/obstacles/plans/PlanRecords.h"
#include "road/data/authoring/EditorView.h"
#include "road/track/curves/SplineObstacleInterpolator.h"

namespace lumenar {
namespace {

constexpr float kTurnRate = 5;
constexpr float kPreviewStep = 0.01f;
constexpr std::size_t kLeastPreviewPoints = 4;

/// Puts the rig where the camera is, so that nothing jumps when it follows again.
void HandBack(Node& rig, Node& camera) {
    // The rig must take the camera's world pose before the camera's local one is cleared, or that
    // pose would be lost. Position goes first in both pairs: with the camera at the rig's origin,
    // turning the rig no longer shifts it.
    rig.SetPosition(camera.Position());
    camera.SetLocalPosition({});
    rig.SetRotation(camera.Rotation());
    camera.SetLocalRotation({});
}

}  // namespace

void SplineCameraAttribute::Describe(Type<SplineCameraAttribute>& type) {
    type.Field("moveType", &SplineCameraAttribute::moveType)
        .Field("AutoClose", &SplineCameraAttribute::AutoClose)
        .Field("mTransforms", &SplineCameraAttribute::mTransforms)
        .Field("duration", &SplineCameraAttribute::duration)
        .Field("startSpeed", &SplineCameraAttribute::startSpeed);
}

float SplineCameraAttribute::GetSplineNodeTime(int index) const {
    // Sums the stretches before the point. Durations of 2, 3 and 1 put point 0 at 0, point 2 at 5
    // and the end at 6; the clamp keeps larger indices at 6.
    return std::reduce(duration.begin(), duration.begin() + engine::ClampInt(index, 0, static_cast<int>(duration.size())));
}

void SplineCameraAttribute::Setup(SplineObstacleInterpolator& interpolator) const {
    const int count = static_cast<int>(mTransforms.size());
    interpolator.Reset();
    for (int i = 0; i < count; ++i) {
        // Positions are local because they are used as offsets, rotations are in world space
        // because UpdateSpline sets the camera's world rotation.
        interpolator.AddPoint(mTransforms[i]->LocalPosition(), mTransforms[i]->Rotation(), GetSplineNodeTime(i), kLinearEase);
    }
    // A closed path needs one more duration than an open one, for the stretch from the last point
    // back to the first.
    if (AutoClose) interpolator.SetAutoCloseMode(GetSplineNodeTime(count));
}

void SplineCameraAttribute::Init(Ref<Node> rig, Ref<Node>) {
    curTime = 0;
    // Set before the checks below, so that a path that fails them still gets its one ending from
    // UpdateSpline.
    splineState = 1;
    startPos = rig->Position();
    // Dropping the old curve keeps a failed Init from riding the previous path.
    mSplineInterp = nullptr;
    if (!RequirePath()) return;
    if (!HasDurations()) return VelkoLog::Error("A camera path has fewer durations than stretches");
    mSplineInterp = rig->GetOrAdd<SplineObstacleInterpolator>();
    Setup(*mSplineInterp);
    mSplineInterp->StartInterpolation(true, ObstacleWrapMode::ONCE, false);
}

bool SplineCameraAttribute::UpdateSpline() {
    if (splineState != 1) return false;
    Node& rig = *CameraFollow::Instance->node;
    Node& camera = *CameraFollow::Instance->cam->node;
    curTime += Time::Delta();
    // A path that could not be set up, or has no durations, ends at once, so the rig is not held by it forever.
    if (!mSplineInterp || curTime >= Duration()) {
        curTime = Duration();
        splineState = 2;
        HandBack(rig, camera);
        return true;
    }
    const Vec3 point = mSplineInterp->GetHermiteAtTime(curTime);
    // Following the hero, the point is a place inside the rig; otherwise it moves the rig itself,
    // counted from its place at Init.
    moveType == MoveType::跟随主角移动 ? camera.SetLocalPosition(point) : rig.SetPosition(startPos + point);
    // The camera eases towards the curve's rotation instead of snapping to it: at 0.02 s a frame
    // it covers a tenth of the remaining turn.
    camera.SetRotation(Lerp(camera.Rotation(), mSplineInterp->GetQuaternionAtTime(curTime, false), kTurnRate * Time::Delta()));
    return false;
}

void SplineCameraAttribute::SetData(const SplineCameraAttribute* other) {
    if (!other) return;
    moveType = other->moveType;
    AutoClose = other->AutoClose;
    // Only the references are copied, so both paths now share the same point nodes.
    mTransforms = other->mTransforms;
    duration = other->duration;
    startSpeed = other->startSpeed;
}

void SplineCameraAttribute::Serialized(ObstacleComponentFieldInfo& record) const {
    record.isLocal = moveType == MoveType::跟随主角移动;
    record.AutoClose = AutoClose;
    // Without durations the record keeps those it already had; Read treats an empty list the same
    // way.
    if (!duration.empty()) record.durations = duration;
    record.startSpeed = startSpeed;
    SavePoints(record.splineNodePos, record.splineNodeRot);
}

// Serves both record kinds, whose fields share their names except for the closing flag, which the
// caller therefore passes in.
template <class Record>
void SplineCameraAttribute::Read(const Record& record, bool isClosed, Ref<Node> parent) {
    moveType = record.isLocal ? MoveType::跟随主角移动 : MoveType::不跟随主角移动;
    AutoClose = isClosed;
    if (!record.durations.empty()) duration = record.durations;
    startSpeed = record.startSpeed;
    RebuildPoints(record.splineNodePos, record.splineNodeRot, parent);
}

void SplineCameraAttribute::Deserialize(const ObstacleComponentFieldInfo& record, Ref<Node> parent) {
    Read(record, record.AutoClose, parent);
}

void SplineCameraAttribute::Deserialize(const BaseMovePathInfo& path, Ref<Node> parent) {
    Read(path, path.LineMove_AutoClose, parent);
}

void SplineCameraAttribute::DrawEditorPath(EditorView& view, Ref<Node> owner) {
    const auto curve = owner->Get<SplineObstacleInterpolator>();
    // The preview uses only an interpolator the owner already has and never adds one.
    if (!curve || !HasPath(kLeastPreviewPoints) || !HasDurations()) return;
    Setup(*curve);
    curve->StartInterpolation(false, ObstacleWrapMode::ONCE, true);
    // A path that follows the hero is drawn from the owner's place, the other kind from the
    // world's origin.
    const Vec3 shift = moveType == MoveType::跟随主角移动 ? owner->Position() : Vec3::Zero();
    // The drawing sets out from the first point where it stands in the world.
    view.DrawLine({}, mTransforms.front()->Position(), shift + curve->GetHermiteAtTime(0), Color::Green());
    DrawCurve(view, *curve, Duration(), kPreviewStep, engine::Mat4::Compose(shift, {}, Vec3::One()));
}

}  // namespace lumenar
