/*
 * Reads a `move` statement into a Motion, stores that in one of three kinds of record, and checks
 * the finished records. The constructor settles the kind and brings the points into the object's
 * space; each StoreIn overload then writes them under its record's keys. FinishMotion looks at the
 * record and not at the Motion, so it also covers fields that were set directly. It must run after
 * the last change to the nodes, because it matches the rotations to them.
 */
#include "road/compiler/Motion.h"

namespace lumenar::roads {
namespace {

constexpr float kDefaultSpeed = 5;
/// A container cannot start at once, so it starts when the hero is this near.
constexpr float kContainerStart = 100;
// Containers number their moves differently from MoveKind, where two points are 1 and a spline is
// 3, so StoreIn has to translate.
constexpr int kContainerTwoPoints = 0, kContainerSpline = 1;
constexpr int kRelativeToParent = 1;

void FinishNodes(const StoredArray<Vec3>& positions, StoredArray<Quat>& rotations) {
    if (positions.size() < 2) Reject("a path needs two points or more");
    // Only neighbours are compared: A, B, A passes, while A, A, B does not.
    if (std::ranges::adjacent_find(positions) != positions.end()) Reject("a path repeats a point");
    // Filled in before the sizes are compared, so leaving out all rotations is fine but giving
    // only some of them is rejected.
    if (rotations.empty()) rotations = std::vector<Quat>(positions.size());
    if (rotations.size() != positions.size()) Reject("a path needs as many rotations as points");
}

// Change points of 0.5 and 1 pass, 0 and 1.2 do not. Durations may be left out altogether, and
// more of them than nodes are accepted.
void CheckTiming(const StoredArray<float>& changePoints, const StoredArray<float>& durations, std::size_t nodes) {
    if (std::ranges::any_of(changePoints, [](float point) { return point <= 0 || point > 1; })) {
        Reject("a change point lies above 0 and at most at 1");
    }
    if (!durations.empty() && durations.size() < nodes) Reject("'durations' needs an entry for each point");
}

bool FollowsNodes(int kind) { return kind == kSpline || kind == kPolyline || kind == kCameraSpline; }

}  // namespace

Motion::Motion(Command& command, const Site& site, const Placement& object)
    : inverseScale(1 / object.scale.x, 1 / object.scale.y, 1 / object.scale.z) {
    const std::optional<Value> to = command.Take("to"), curve = command.Take("path"), line = command.Take("line");
    const bool chases = command.Flag("chase");
    // The four conditions add up as 0 or 1 each, so both none and two at once are rejected. The
    // choice of kind below relies on this: what is neither to, path nor line must be a chase.
    if (to.has_value() + curve.has_value() + line.has_value() + chases != 1) {
        Reject("'move' needs one of to=, path=, line= and chase");
    }
    kind = to ? kTwoPoints : curve ? kSpline : line ? kPolyline : kChase;
    if (to) target = site.Offset(object, to->Vector());
    if (to && target == Vec3::Zero()) Reject("this move goes nowhere");
    if (curve || line) {
        // The path starts at the object's own place, so a single point in the script already makes
        // the two nodes that FinishNodes demands. A first point with no offset would repeat this
        // node and be rejected there.
        nodes.emplace_back();
        // Nodes lie in the scaled space of the object, so its scale is divided out: at scale 2, an
        // offset of 4 is stored as 2.
        for (Vec3 offset : (curve ? curve : line)->Vectors())
            nodes.push_back(Scale(site.Offset(object, offset), inverseScale));
    }

    speed = command.Float("speed", kDefaultSpeed);
    if (speed <= 0) Reject("a speed must be above 0");
    if (to) jumpTime = command.Float("jump", 0);
    // Stays empty if not given, so that each StoreIn can choose its own default.
    if (const std::optional<Value> distance = command.Take("start")) start = distance->Float();
    loops = command.Flag("loop");
    isClosed = command.Flag("closed");
    vanishes = command.Flag("vanish");
}

void Motion::StoreIn(ObstacleComponentFieldInfoData& obstacle) const {
    if (kind == kChase) Reject("an obstacle's chase is set on its template");
    obstacle.moveType = kind;
    obstacle.moveSpeed = speed;
    // Without `start` the obstacle moves at once, and the distance is stored as 0.
    obstacle.moveActiveType = start ? kByDistance : kAtOnce;
    obstacle.activeDistance = start.value_or(0);
    obstacle.isLoop = loops;
    obstacle.AutoClose = isClosed;
    obstacle.needDestroyWhenMoveEnd = vanishes;
    obstacle.localMoveType = kRelativeToParent;
    obstacle.PointB = target;
    if (!nodes.empty()) obstacle.splineNodePos = nodes;
    if (jumpTime <= 0) return;
    obstacle.useParaCurveMove = true;
    obstacle.paraCurveMoveTime = jumpTime;
    obstacle.paraTargetName = "JumpPoint";
    // The jump's target is stored with the scale divided out, unlike PointB above, which takes the
    // target as it is.
    obstacle.paraCurveMove_localPosition = Scale(target, inverseScale);
}

void Motion::StoreIn(ObstacleContainerFieldInfoData& container) const {
    // Containers have numbers for these two kinds only, and nothing here stores a jump for them.
    if ((kind != kTwoPoints && kind != kSpline) || jumpTime > 0) Reject("a container moves by to= or path= only");
    container.type = kind == kSpline ? kContainerSpline : kContainerTwoPoints;
    container.moveSpeed = speed;
    container.activeType = kByDistance;
    container.activeDistance = start.value_or(kContainerStart);
    container.isLoop = loops;
    container.AutoClose = isClosed;
    container.needDestroyWhenMoveEnd = vanishes;
    container.PointB = target;
    if (!nodes.empty()) container.splineNodePos = nodes;
}

void Motion::StoreIn(BaseMovePathInfoData& path) const {
    path.MoveType = kind;
    // The record keeps the speed under three keys and the loop flag under two. All are set,
    // whatever the kind.
    path.Speed = path.LineMove_speed = path.MoveTarget_speed = speed;
    path.ActiveType = start ? kByDistance : kAtOnce;
    // Without `start` the record keeps the distance that it already has.
    path.ActiveDistance = start.value_or(path.ActiveDistance);
    path.isLoop = path.LineMove_isLoop = loops;
    path.LineMove_AutoClose = isClosed;
    path.needDestroyWhenMoveEnd = vanishes;
    path.PointB = target;
    // A polyline has a node list of its own here, whereas an obstacle keeps both kinds of path in
    // splineNodePos. FinishMotion picks the list by the same kind.
    if (!nodes.empty()) (kind == kPolyline ? path.lineNodePos : path.splineNodePos) = nodes;
    if (jumpTime <= 0) return;
    path.useParaCurveMove = true;
    path.paraCurveMoveTime = jumpTime;
    path.paraTargetPos = Scale(target, inverseScale);
}

void FinishMotion(ObstacleComponentFieldInfoData& obstacle) {
    // Includes the camera spline, which no `move` statement yields but a field set directly can.
    if (FollowsNodes(obstacle.moveType)) FinishNodes(obstacle.splineNodePos, obstacle.splineNodeRot);
    CheckTiming(obstacle.changePoints, obstacle.durations, obstacle.splineNodePos.size());
    if (obstacle.moveActiveType == kByTouch && !obstacle.triggerTargetInfo) {
        Reject("a move that starts by touch needs a 'triggerTargetInfo' box");
    }
}

void FinishMotion(ObstacleContainerFieldInfoData& container) {
    if (container.type == kContainerSpline) FinishNodes(container.splineNodePos, container.splineNodeRot);
}

void FinishMotion(BaseMovePathInfoData& path) {
    // Must come before FollowsNodes, which is true for a polyline too and would send it to the
    // spline's list.
    if (path.MoveType == kPolyline) {
        FinishNodes(path.lineNodePos, path.lineNodeRot);
    } else if (FollowsNodes(path.MoveType)) {
        FinishNodes(path.splineNodePos, path.splineNodeRot);
    }
    CheckTiming(path.changePoints, path.durations, path.splineNodePos.size());
}

}  // namespace lumenar::roads
