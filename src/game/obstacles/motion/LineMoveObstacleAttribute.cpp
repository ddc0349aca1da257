/*
 * Drives a part along the straight stretches between a path's points. SetupLineMove turns the
 * points into nodes that carry their distance from the start, and UpdateMove adds up the distance
 * covered and compares it with them to choose the stretch. Init has to run before the first step,
 * since it builds the nodes and then resets the counters. The part is pushed by direction and
 * distance, so its position is never corrected to the points.
 */
#include "game/obstacles/motion/LineMoveObstacleAttribute.h"

#include "game/obstacles/motion/BaseMovePathInfo.h"
#include "game/obstacles/plans/PlanRecords.h"
#include "road/data/authoring/EditorView.h"

namespace lumenar {
namespace {

constexpr float kTurnRate = 4;

}  // namespace

void LineMoveObstacleAttribute::Describe(Type<LineMoveObstacleAttribute>& type) {
    type.Field("speed", &LineMoveObstacleAttribute::speed)
        .Field("isLoop", &LineMoveObstacleAttribute::isLoop)
        .Field("AutoClose", &LineMoveObstacleAttribute::AutoClose)
        .Field("isLocal", &LineMoveObstacleAttribute::isLocal)
        .Field("mTransforms", &LineMoveObstacleAttribute::mTransforms)
        .Field("needActive", &LineMoveObstacleAttribute::needActive)
        .Field("ActiveDistance", &LineMoveObstacleAttribute::ActiveDistance)
        .Field("useRealDistance", &LineMoveObstacleAttribute::useRealDistance)
        .Field("drawGizmos", &LineMoveObstacleAttribute::drawGizmos);
}

float LineMoveObstacleAttribute::PathLength(std::span<const Ref<Node>> points, bool closed) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1]->Position(), points[i]->Position());
    if (closed && !points.empty()) length += Distance(points.back()->Position(), points.front()->Position());
    return length;
}

void LineMoveObstacleAttribute::SetupLineMove(std::span<const Ref<Node>> points) {
    Duration = PathLength(points, AutoClose);
    lineMoveNodes.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 point = points[i]->Position(), next = points[(i + 1) % points.size()]->Position();
        // The last point of an open path has no next one, so it keeps the facing before it; i > 0
        // keeps back() off an empty list when there is a single point.
        const bool isOpenEnd = i > 0 && i + 1 == points.size() && !AutoClose;
        const Quat facing = isOpenEnd ? lineMoveNodes.back().Rot : Quat::LookRotation(next - point, points[i]->Up());
        lineMoveNodes.push_back({point, facing, PathLength(points.first(i + 1), false)});
    }
    // The start is repeated as the end of the closing stretch: a square of side 10 gets the
    // distances 0, 10, 20, 30 and 40.
    if (AutoClose && !points.empty()) lineMoveNodes.push_back({lineMoveNodes[0].Point, lineMoveNodes[0].Rot, Duration});
}

void LineMoveObstacleAttribute::Init(Ref<Node> tr, Ref<Node> child) {
    Self = tr;
    Child = child;
    drawGizmos = true;
    lineMoveNodes.clear();
    // When this fails the list stays empty, and UpdateMove stops at its check for two nodes.
    if (RequirePath()) SetupLineMove(mTransforms);
    Reset();
}

void LineMoveObstacleAttribute::Reset() {
    if (!Self) return;
    start = true;
    isMoveEnd = false;
    updateTime = 0;
    BeginStretch(0);
}

void LineMoveObstacleAttribute::BeginStretch(std::size_t index) {
    // Past the last stretch the current one is kept, so curStepIndex + 1 stays a valid index for
    // UpdateMove.
    if (index + 1 >= lineMoveNodes.size()) return;
    curStepIndex = index;
    curMoveDir = (lineMoveNodes[index + 1].Point - lineMoveNodes[index].Point).Normalized();
}

void LineMoveObstacleAttribute::UpdateMove(float speedPercent, bool) {
    BeginStep(isLocal);
    if (isMoveEnd || !Child || lineMoveNodes.size() < 2) return;
    // Checked before the step, so the step that crosses a corner runs on straight and the new
    // direction applies from the next one.
    if (updateTime > lineMoveNodes[curStepIndex + 1].Time) BeginStretch(curStepIndex + 1);

    const float seconds = FrameTime(), distance = seconds * speed * speedPercent;
    Child->Translate(curMoveDir * distance, Space::World);
    if (Child->Forward() != curMoveDir) {
        Child->SetRotation(Lerp(Child->Rotation(), Quat::LookRotation(curMoveDir), kTurnRate * seconds));
    }

    updateTime += distance;
    if (updateTime < Duration) return;
    if (isLoop) {
        // The overshoot carries over: on a path of 40, a distance of 40.5 goes on as 0.5.
        updateTime -= Duration;
        BeginStretch(0);
    } else {
        // Set before the callback, so a Reset made inside it isn't undone.
        isMoveEnd = true;
        Notify(finishCallBack);
    }
}

// The stretches aren't copied; Init builds them from mTransforms.
void LineMoveObstacleAttribute::SetData(const LineMoveObstacleAttribute* other) {
    if (!other) return;
    Child = other->Child;
    speed = other->speed;
    Duration = other->Duration;
    isLoop = other->isLoop;
    AutoClose = other->AutoClose;
    needActive = other->needActive;
    ActiveDistance = other->ActiveDistance;
    isLocal = other->isLocal;
    mTransforms = other->mTransforms;
}

void LineMoveObstacleAttribute::Serialized(ObstacleComponentFieldInfo& record) const {
    record.isLoop = isLoop;
    record.AutoClose = AutoClose;
    record.moveSpeed = speed;
    record.activeDistance = ActiveDistance;
    record.isLocal = isLocal;
    record.useRealDistance = useRealDistance;
    SavePoints(record.splineNodePos, record.splineNodeRot);
}

void LineMoveObstacleAttribute::Deserialize(const ObstacleComponentFieldInfo& record, Ref<Node> parent) {
    isLoop = record.isLoop;
    AutoClose = record.AutoClose;
    speed = record.moveSpeed;
    ActiveDistance = record.activeDistance;
    isLocal = record.isLocal;
    useRealDistance = record.useRealDistance;
    RebuildPoints(record.splineNodePos, record.splineNodeRot, parent);
}

void LineMoveObstacleAttribute::DeSerialize(const BaseMovePathInfo& path, Ref<Node> parent) {
    // A path record has its own loop flag and speed for polylines; its isLoop and Speed serve the
    // two-point move.
    isLoop = path.LineMove_isLoop;
    AutoClose = path.LineMove_AutoClose;
    speed = path.LineMove_speed;
    ActiveDistance = path.ActiveDistance;
    isLocal = path.isLocal;
    RebuildPoints(path.lineNodePos, path.lineNodeRot, parent);
}

void LineMoveObstacleAttribute::DrawGizmos(EditorView& view) {
    if (!drawGizmos || !HasPath()) return;
    // Rebuilt at each drawing, so the lines follow points that have been moved.
    SetupLineMove(mTransforms);
    for (std::size_t i = 1; i < lineMoveNodes.size(); ++i) {
        view.DrawLine({}, lineMoveNodes[i - 1].Point, lineMoveNodes[i].Point, Color::Green());
    }
}

}  // namespace lumenar
