/*
 * Moves a part along a curve through point nodes, once or in a loop. Init and Reset build the
 * curve through StartCurve; each UpdateMove places the part at updateTime and then advances that
 * time. The curve's time is in seconds when every point has a duration, otherwise in path length,
 * and Duration is its end in the same unit. Local paths are built with their holder's offset
 * added, which Pose takes off again, so both must use the same offset.
 */
#include "game/obstacles/motion/SplineObstacleAttribute.h"

#include <numeric>

#include "core/log/VelkoLog.h"
#include "game/obstacles/motion/BaseMovePathInfo.h"
#include "game/obstacles/plans/PlanRecords.h"
#include "road/data/authoring/EditorView.h"

namespace lumenar {
namespace {

constexpr float kTurnRate = 4;

// A point without a parent has no offset.
Vec3 ParentOffset(const Node& point) { return point.Parent() ? point.Parent()->LocalPosition() : Vec3::Zero(); }

}  // namespace

void SplineObstacleAttribute::Describe(Type<SplineObstacleAttribute>& type) {
    DescribeShared(type);
    type.Field("speed", &SplineObstacleAttribute::speed)
        .Field("WrapMode", &SplineObstacleAttribute::WrapMode)
        .Field("AutoClose", &SplineObstacleAttribute::AutoClose)
        .Field("mTransforms", &SplineObstacleAttribute::mTransforms)
        .Field("durations", &SplineObstacleAttribute::durations)
        .Field("rotType", &SplineObstacleAttribute::rotType)
        .Field("drawGizmos", &SplineObstacleAttribute::drawGizmos)
        .Field("drawLineScale", &SplineObstacleAttribute::drawLineScale);
}

void SplineObstacleAttribute::Init(Ref<Node> tr, Ref<Node> child) {
    Self = tr;
    Child = child;
    drawGizmos = true;
    std::ranges::sort(changePoints);
    cpExWaitTime = 0;
    StartCurve();
}

void SplineObstacleAttribute::Reset() {
    if (!Self) return;
    isMoveEnd = false;
    // Init leaves updateTime alone, so only Reset sends the part back to the start of the curve.
    updateTime = 0;
    StartCurve();
}

void SplineObstacleAttribute::StartCurve() {
    start = true;
    Rewind();
    // Cleared before the checks, so a path that fails them has no curve and UpdateMove leaves the
    // part where it is.
    mSplineInterp = nullptr;
    if (!RequirePath()) return;
    // No durations at all is allowed and means pacing by length. A partial list is refused, and
    // even an open path needs one for each point.
    if (!durations.empty() && durations.size() < mTransforms.size()) {
        return VelkoLog::Error(Self, "has fewer durations than points");
    }
    mSplineInterp = Self->GetOrAdd<SplineObstacleInterpolator>();
    SetupSplineInterpolator(*mSplineInterp, mTransforms);
    mSplineInterp->StartInterpolation(true, WrapMode, true);
    // Taken at Init as well: a local path stepped without a Reset would otherwise be offset by its holder's place.
    localOffset = ParentOffset(*mTransforms.front());
}

// Gives one time per point and then the total. Three points with durations 2, 3 and 1 yield 0, 2,
// 5 and 6, so on an open path the last point lies at 5 while the move ends at 6. Without durations
// each time is the path length up to that point, which makes speed a distance per second instead
// of a factor on time.
std::vector<float> SplineObstacleAttribute::NodeTimes(std::span<const Ref<Node>> points) const {
    const bool isTimed = durations.size() >= points.size();
    std::vector<float> times{0};
    for (std::size_t i = 1; i < points.size(); ++i) {
        times.push_back(isTimed ? times.back() + durations[i - 1] : PathLength(points.first(i + 1), false));
    }
    times.push_back(isTimed ? std::reduce(durations.begin(), durations.end()) : PathLength(points, AutoClose));
    return times;
}

// Needs at least one point, as it reads the first for the offset. It also sets Duration, so
// whoever builds a curve through it renews the end that UpdateMove checks against.
void SplineObstacleAttribute::SetupSplineInterpolator(SplineObstacleInterpolator& interpolator, std::span<const Ref<Node>> points) {
    const Vec3 offset = ParentOffset(*points.front());
    const auto placeOf = [&](Ref<Node> point) { return isLocal ? point->LocalPosition() + offset : point->Position(); };
    const std::vector<float> times = NodeTimes(points);
    Duration = times.back();

    interpolator.Reset();
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The remainder makes the first point follow the last, which a closed path needs to face
        // along its closing stretch.
        const Ref<Node> point = points[i], next = points[(i + 1) % points.size()];
        const bool isOpenEnd = i + 1 == points.size() && !AutoClose;
        const Quat own = isLocal ? point->LocalRotation() : point->Rotation();
        // Each point looks towards the next one; the last of an open path has none and keeps its
        // own rotation.
        const Quat facing = isOpenEnd ? own : Quat::LookRotation(placeOf(next) - placeOf(point), point->Up());
        interpolator.AddPoint(placeOf(point), facing, times[i], kLinearEase);
    }
    if (AutoClose) interpolator.SetAutoCloseMode(Duration);
}

Quat SplineObstacleAttribute::GetQuaternionAtTime(float time) const {
    return mSplineInterp->GetQuaternionAtTime(time, rotType == RotType::沿引导线朝向);
}

void SplineObstacleAttribute::UpdateMove(float speedPercent, bool isMoveBack) {
    const float seconds = FrameTime();
    BeginStep(RidesWithHero());
    // A pause skips the whole step, so updateTime stands still and the ride resumes where it
    // stopped.
    if (!mSplineInterp || !Child || Pause(seconds)) return;

    // Placing comes before advancing, so the first step after a Reset shows the exact start of the
    // curve.
    Pose(seconds);
    CheckTraget(A_B);
    // Without durations, speed 5 at 0.02 s and a factor of 1 advances 0.1 units along the path.
    const float step = seconds * speed * speedPercent;
    if (isLoop) {
        AdvanceLoop(step, isMoveBack);
        if (CountLoopTime(seconds)) Finish();
    } else {
        updateTime += isMoveBack ? -step : step;
        if (isMoveBack ? updateTime <= 0 : updateTime >= Duration) Finish();
    }
    // Checked again because the callbacks run by Finish may have removed the part.
    if (Child) Notify(moveCallBack, Child->Position());
}

void SplineObstacleAttribute::Pose(float seconds) {
    // A backward step can take the time below zero, where the curve has not begun.
    const float time = std::max(updateTime, 0.0f);
    if (isLocal) {
        const float scale = Child->Parent() ? Child->Parent()->WorldScale().x : 1;
        // Taking off the offset leaves the point's own local place: a holder at (0, 0, 10) and a
        // point at (1, 0, 0) give (1, 0, 10) on the curve and (1, 0, 0) here. Dividing by the
        // parent's scale keeps distances in world units, so at scale 2 the part sits at 0.5. The x
        // scale stands for all three axes, and a zero scale is left out.
        Child->SetLocalPosition((getPointAtTime(time) - localOffset) / (scale != 0 ? scale : 1));
    } else {
        Child->SetPosition(getPointAtTime(time));
    }
    if (rotType == RotType::不改变) return;
    const Quat current = isLocal ? Child->LocalRotation() : Child->Rotation();
    // The part eases into its new direction: at 0.02 s a frame it makes up 8 percent of the
    // remaining turn.
    const Quat turned = Lerp(current, GetQuaternionAtTime(time), kTurnRate * seconds);
    isLocal ? Child->SetLocalRotation(turned) : Child->SetRotation(turned);
}

void SplineObstacleAttribute::AdvanceLoop(float step, bool isMoveBack) {
    // A_B is the loop's own direction and isMoveBack reverses it, so the part heads for the end
    // when exactly one of them holds.
    const bool towardsEnd = A_B != isMoveBack;
    updateTime += towardsEnd ? step : -step;
    if (towardsEnd ? updateTime < Duration : updateTime > 0) return;
    if (AutoClose && A_B) {
        // A closed path carries the overshoot into the next round: with Duration 10, 9.9 plus a
        // step of 0.3 becomes 0.2, and backwards 0.1 becomes 9.8.
        updateTime += towardsEnd ? -Duration : Duration;
        targetPercent = towardsEnd ? 0 : 1;
    } else {
        // Otherwise the time stops exactly at the end reached and the direction flips, so the part
        // travels back the way it came.
        updateTime = towardsEnd ? Duration : 0;
        targetPercent = towardsEnd ? 1 : 0;
        A_B = !A_B;
    }
}

std::optional<float> SplineObstacleAttribute::Progress() const {
    // Without a length there is no share to give. A single run may overshoot its end, so the
    // result can lie slightly outside 0 to 1.
    if (Duration <= 0) return std::nullopt;
    return updateTime / Duration;
}

void SplineObstacleAttribute::Finish() {
    // Set before the callbacks, so they find the move ended, and a Reset made by one of them is
    // not undone afterwards.
    isMoveEnd = true;
    Notify(moveEndCallBack);
    Notify(finishCallBack);
}

void SplineObstacleAttribute::SetData(const SplineObstacleAttribute* other) {
    if (!other) return;
    Child = other->Child;
    speed = other->speed;
    Duration = other->Duration;
    if (!other->durations.empty()) {
        durations = other->durations;
        // The total follows the copied durations; without any, the other's Duration stands until
        // the curve is next built.
        Duration = std::reduce(durations.begin(), durations.end());
    }
    WrapMode = other->WrapMode;
    isLoop = other->isLoop;
    loopTime = other->loopTime;
    isLocal = other->isLocal;
    AutoClose = other->AutoClose;
    ActiveDistance = other->ActiveDistance;
    // The curve is shared with the other move only until the next Init or Reset, when StartCurve
    // takes the one on Self.
    mSplineInterp = other->mSplineInterp;
    changePoints = other->changePoints;
    cpexMotions = other->cpexMotions;
    rotType = other->rotType;
    mTransforms = other->mTransforms;
}

void SplineObstacleAttribute::Serialized(ObstacleComponentFieldInfo& record) const {
    WriteShared(record);
    record.AutoClose = AutoClose;
    record.moveSpeed = speed;
    // Stored as a plain number, so changing the order of RotType's values would change what
    // existing records mean.
    record.RotType = static_cast<int>(rotType);
    if (!durations.empty()) record.durations = durations;
    SavePoints(record.splineNodePos, record.splineNodeRot);
}

void SplineObstacleAttribute::Deserialize(const ObstacleComponentFieldInfo& record, Ref<Node> parent) {
    AutoClose = record.AutoClose;
    speed = record.moveSpeed;
    rotType = static_cast<RotType>(record.RotType);
    // Copied even when empty, which returns the path to pacing by length.
    durations = record.durations;
    RebuildPoints(record.splineNodePos, record.splineNodeRot, parent);
    ReadShared(record, parent);
}

// This record sets fewer values; durations, isLocal and the change points stay as they were.
void SplineObstacleAttribute::Deserialize(const ObstacleContainerFieldInfo& record, Ref<Node> parent) {
    isLoop = record.isLoop;
    AutoClose = record.AutoClose;
    speed = record.moveSpeed;
    ActiveDistance = record.activeDistance;
    rotType = static_cast<RotType>(record.RotType);
    RebuildPoints(record.splineNodePos, record.splineNodeRot, parent);
}

void SplineObstacleAttribute::DeSerialize(const BaseMovePathInfo& path, Ref<Node> parent) {
    isLoop = path.LineMove_isLoop;
    isLocal = path.isLocal;
    AutoClose = path.LineMove_AutoClose;
    speed = path.LineMove_speed;
    changePoints = path.changePoints;
    cpexMotions = path.cpexMotions;
    ActiveDistance = path.ActiveDistance;
    loopTime = path.loopTime;
    rotType = path.RotType;
    RebuildPoints(path.splineNodePos, path.splineNodeRot, parent);
}

void SplineObstacleAttribute::DrawGizmos(EditorView& view, Ref<Node> owner) {
    const auto curve = owner->Get<SplineObstacleInterpolator>();
    if (!drawGizmos || !curve || !HasPath()) return;
    // Rebuilt for each drawing, so points moved in the editor show at once.
    SetupSplineInterpolator(*curve, mTransforms);
    curve->StartInterpolation(false, WrapMode, true);
    engine::Mat4 toWorld;
    if (const Ref<Node> holder = mTransforms.front()->Parent(); isLocal && holder && holder->Parent()) {
        // A local curve already contains its holder's offset, so it is placed from the holder's
        // parent, not from the holder.
        toWorld = engine::Mat4::Compose(holder->Parent()->Position(), holder->Rotation(), Vec3::One());
    }
    DrawCurve(view, *curve, Duration, static_cast<float>(drawLineScale) / 100, toWorld);
}

SplineMoveFieldInfo SplineMoveFieldInfo::CreateFieldInfo(const SplineObstacleAttribute& attribute) {
    SplineMoveFieldInfo info;
    info.GetData(attribute);
    return info;
}

void SplineMoveFieldInfo::GetData(const SplineObstacleAttribute& attribute) {
    isLoop = attribute.isLoop;
    AutoClose = attribute.AutoClose;
    moveSpeed = attribute.speed;
    activeDistance = attribute.ActiveDistance;
    isLocal = attribute.isLocal;
    attribute.SavePoints(splineNodePos, splineNodeRot);
}

// The new values reach the curve only when it is next built, so a move already under way needs a
// Reset to follow them.
void SplineMoveFieldInfo::SetData(SplineObstacleAttribute& attribute, Ref<Node> parent) const {
    attribute.isLoop = isLoop;
    attribute.AutoClose = AutoClose;
    attribute.speed = moveSpeed;
    attribute.ActiveDistance = activeDistance;
    attribute.isLocal = isLocal;
    attribute.RebuildPoints(splineNodePos, splineNodeRot, parent);
}

}  // namespace lumenar
