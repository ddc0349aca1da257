/*
 * Moves a part between two points, either straight, with turning and change points, or in one jump
 * along a parabola. Init binds the nodes and sorts the change points; Reset then works out the end
 * points and the jump's speeds from where the nodes stand, so it must come before the first step.
 * UpdateMove picks StepJump or StepStraight, and both report through Finish. The remaining methods
 * copy the settings between attributes and records, and draw the path.
 */
#include "game/obstacles/motion/MoveObstacleAttribute.h"

#include "core/log/VelkoLog.h"
#include "game/obstacles/motion/BaseMovePathInfo.h"
#include "game/obstacles/plans/PlanRecords.h"
#include "road/data/authoring/EditorView.h"

namespace lumenar {
namespace {

/// A step that ends this near its goal has arrived. Otherwise it lands on the goal, finds no way left to go from
/// there and stalls for good; the margin also covers the rounding of positions far down the road.
constexpr float kArrivalTolerance = 1e-3f;
constexpr float kPreviewStep = 0.01f;

}  // namespace

void MoveObstacleAttribute::Describe(Type<MoveObstacleAttribute>& type) {
    DescribeShared(type);
    type.Field("PointA", &MoveObstacleAttribute::PointA)
        .Field("PointB", &MoveObstacleAttribute::PointB)
        .Field("Speed", &MoveObstacleAttribute::Speed)
        .Field("MinDis", &MoveObstacleAttribute::MinDis)
        .Field("RoationSmooth", &MoveObstacleAttribute::RoationSmooth)
        .Field("useParaCurveMove", &MoveObstacleAttribute::useParaCurveMove)
        .Field("paraTarget", &MoveObstacleAttribute::paraTarget)
        .Field("paraCurveMoveTime", &MoveObstacleAttribute::paraCurveMoveTime)
        .Field("upspeed", &MoveObstacleAttribute::upspeed);
}

void MoveObstacleAttribute::Init(Ref<Node> tr, Ref<Node> moveableChild) {
    Self = tr;
    child = moveableChild;
    // GetTargetPercent needs ascending points. cpexMotions isn't reordered with them, so its
    // entries belong to the sorted positions.
    std::ranges::sort(changePoints);
    if (useParaCurveMove) isLoop = false;
    cpExWaitTime = 0;
    Rewind();
}

void MoveObstacleAttribute::Reset() {
    if (isLocal && child) {
        // Dividing by the parent's scale keeps PointB's size in the world: 4 under a scale of 2
        // becomes 2. Only x is read, so the scale counts as uniform.
        const float scale = child->Parent() ? child->Parent()->WorldScale().x : 1;
        pointA = child->LocalPosition();
        // A parent squashed to nothing would throw the end point to infinity.
        pointB = scale != 0 ? PointB / scale : PointB;
    } else if (Self) {
        pointA = Self->Position();
        pointB = pointA + Self->Rotation() * PointB;
    }
    if (child && useParaCurveMove) {
        Timer = 0;
        InitParaCurveMoveAttri();
    }
    // Has to follow the new end points; a length of 0 makes Progress return nothing, which turns
    // change points off.
    GetTotalDis();
    enableMove = true;
    isMoveEnd = false;
    start = true;
    Rewind();
}

void MoveObstacleAttribute::GetTotalDis() {
    totalLength = Distance(pointA, pointB);
    if (totalLength == 0) VelkoLog::Log("dis == 0");
}

// Solves the jump so that it lands after paraCurveMoveTime, whatever upspeed is. Time 2, upspeed
// 10 and a rise of 4 give a pull of 2 * (20 - 4) / 4 = 8, and JumpOffset(2) climbs 20 - 16 = 4. Up
// is the part's own, so a tilted part jumps along its tilt.
void MoveObstacleAttribute::InitParaCurveMoveAttri() {
    if (!paraTarget) VelkoLog::Warning(child, "jumps on the spot, for it has no target");
    TempPos = child->Position();
    paraCurveUp = child->Up();
    const Vec3 way = paraTarget ? paraTarget->Position() - TempPos : Vec3::Zero();
    const float time = paraCurveMoveTime;
    // A jump without duration lands at once, rather than dividing by nothing.
    if (time <= 0) {
        // StepJump leaves Timer at 0 for such a jump, where JumpOffset adds nothing, so TempPos
        // itself has to be the landing place.
        TempPos += way;
        return;
    }
    const float rise = Dot(way, paraCurveUp);
    paraCurveMoveV = (way - paraCurveUp * rise) / time;
    paraCurveMoveGV = -paraCurveUp * (2 * (upspeed * time - rise) / (time * time));
}

void MoveObstacleAttribute::UpdateMove(float speedPercent, bool isMoveBack) {
    const float seconds = deltatime = FrameTime();
    BeginStep(RidesWithHero());
    // After a straight move has ended, each further step runs moveEndCallBack again;
    // finishCallBack is cleared by OnFinishEvent once it has run.
    if (!enableMove) return OnFinishEvent();
    if (Pause(seconds)) return;

    if (Self && child && useParaCurveMove) {
        StepJump(seconds, speedPercent, isMoveBack);
    } else if (Self && child) {
        StepStraight(Speed * seconds * speedPercent, isMoveBack);
        if (child) Turn(seconds * speedPercent, isMoveBack);
        // The time limit only gives notice: enableMove stays true, so the loop goes on, and
        // isMoveEnd keeps the notice from repeating.
        if (CountLoopTime(seconds)) Finish();
    }
    if (child) Notify(moveCallBack, child->Position());
}

Vec3 MoveObstacleAttribute::JumpOffset(float time) const {
    return (paraCurveMoveV + paraCurveUp * upspeed) * time + paraCurveMoveGV * (time * time / 2);
}

void MoveObstacleAttribute::StepJump(float seconds, float speedPercent, bool isMoveBack) {
    const float length = std::max(paraCurveMoveTime, 0.0f);
    Timer += (isMoveBack ? -seconds : seconds) * speedPercent;
    const bool hasLanded = length == 0 || (isMoveBack ? Timer <= 0 : Timer >= length);
    if (hasLanded) Timer = isMoveBack ? 0 : length;
    child->SetPosition(TempPos + JumpOffset(Timer) * speedPercent);
    if (hasLanded) Finish();
}

void MoveObstacleAttribute::StepStraight(float distance, bool isMoveBack) {
    const Vec3 goal = Goal(isMoveBack), position = PartPosition();
    const Vec3 step = moveDir = (goal - position).Normalized() * distance;
    // Progress is measured before the part moves, so a change point is noticed in the step after
    // the one that crossed it. The callback may clear child, hence the check below.
    CheckTraget(A_B);
    if (!child) return;

    // With 0.0605 left, a step of 0.06 arrives, as 0.061 covers it, and the part is put on the
    // goal exactly. A step of no length, as at speed 0, never arrives.
    const bool arrives = step.SqrLength() > 0 && std::abs(distance) + kArrivalTolerance >= Distance(goal, position);
    const Vec3 next = arrives ? goal : position + step;
    isLocal ? child->SetLocalPosition(next) : child->SetPosition(next);
    if (!arrives) return;

    if (A_B && !isLoop) {
        // Switched off before Finish, so a Reset made by a callback can switch it on again.
        enableMove = false;
        return Finish();
    }
    // Restarts a search that kNone has ended: arriving at the far end sets 1, so on the way back
    // the points 0.3 and 0.7 are met as 0.7, then 0.3.
    targetPercent = A_B != isMoveBack ? 1 : 0;
    A_B = !A_B;
}

void MoveObstacleAttribute::Turn(float seconds, bool isMoveBack) {
    // Borrows the jump's takeoff point as scratch space, which works because UpdateMove never
    // calls this for a jump.
    TempPos = Goal(isMoveBack) - PartPosition();
    // On the goal there is no direction to look in, so the last one is kept.
    if (TempPos != Vec3::Zero()) QTemp = Quat::LookRotation(TempPos);
    if (RoationSmooth <= 0) return;
    child->SetRotation(Lerp(child->Rotation(), QTemp, seconds * RoationSmooth));
    child->SetLocalEuler(tempLAngles = child->LocalEuler().WithZ(0));
}

std::optional<float> MoveObstacleAttribute::Progress() const {
    if (totalLength == 0) return std::nullopt;
    return 1 - Distance(PartPosition(), pointB) / totalLength;
}

void MoveObstacleAttribute::Finish() {
    isMoveEnd = true;
    OnFinishEvent();
}

void MoveObstacleAttribute::OnFinishEvent() {
    Notify(moveEndCallBack);
    if (!finishCallBack) return;
    Notify(finishCallBack);
    // moveEndCallBack stays. Callbacks set while finishCallBack runs are cleared with it, so those
    // for a next move must be set afterwards.
    finishCallBack = changeCallBacl = nullptr;
    moveCallBack = nullptr;
}

void MoveObstacleAttribute::SetData(const MoveObstacleAttribute* attribute) {
    if (!attribute) return;
    // Goes through the record for its fields and copies the rest by hand. The timers and flags of
    // the running move stay, so Reset has to start the new one.
    MoveObstacleFieldInfo::CreateFieldInfo(*attribute).SetData(*this);
    activeType = attribute->activeType;
    loopTime = attribute->loopTime;
    MinDis = attribute->MinDis;
    needActive = attribute->needActive;
    changePoints = attribute->changePoints;
    cpexMotions = attribute->cpexMotions;
    useParaCurveMove = attribute->useParaCurveMove;
    paraTarget = attribute->paraTarget;
    paraTargetPos = attribute->paraTargetPos;
    paraCurveMoveTime = attribute->paraCurveMoveTime;
    upspeed = attribute->upspeed;
}

void MoveObstacleAttribute::Deserialize(const ObstacleComponentFieldInfo& obsInfo, Ref<Node> trans) {
    pointA = obsInfo.moveStart;
    pointB = obsInfo.moveEnd;
    PointA = obsInfo.PointA;
    PointB = obsInfo.PointB;
    Speed = obsInfo.moveSpeed;
    RoationSmooth = obsInfo.rotationSmooth;
    useParaCurveMove = obsInfo.useParaCurveMove;
    if (useParaCurveMove) {
        paraCurveMoveTime = obsInfo.paraCurveMoveTime;
        upspeed = obsInfo.upspeed;
        // A pooled obstacle is restored at every use; its own target is reused rather than piling up a new one each
        // time.
        if (!paraTarget || paraTarget->Parent() != trans) paraTarget = Node::Create("", trans);
        paraTarget->SetName(obsInfo.paraTargetName);
        paraTarget->SetLocalPosition(obsInfo.paraCurveMove_localPosition);
        paraTarget->SetLocalRotation(obsInfo.paraCurveMove_localRotation);
    }
    // The rest, with the box that starts the move, after the jump's target.
    ReadShared(obsInfo, trans);
}

void MoveObstacleAttribute::Deserialize(const ObstacleContainerFieldInfo& obsInfo) {
    pointA = obsInfo.moveStart;
    pointB = obsInfo.moveEnd;
    PointB = obsInfo.PointB;
    Speed = obsInfo.moveSpeed;
    RoationSmooth = obsInfo.rotationSmooth;
    ActiveDistance = obsInfo.activeDistance;
    isLoop = obsInfo.isLoop;
    activeType = static_cast<ActiveType>(obsInfo.activeType);
}

void MoveObstacleAttribute::DeSerialize(const BaseMovePathInfo& info, Ref<Node> curTr) {
    pointA = info.pointA;
    pointB = info.pointB;
    PointA = info.PointA;
    PointB = info.PointB;
    Speed = info.Speed;
    isLoop = info.isLoop;
    isLocal = info.isLocal;
    RoationSmooth = info.RoationSmooth;
    ActiveDistance = info.ActiveDistance;
    activeType = info.activeType;
    loopTime = info.loopTime;
    changePoints = info.changePoints;
    cpexMotions = info.cpexMotions;
    useParaCurveMove = info.useParaCurveMove;
    if (!useParaCurveMove) return;

    paraTargetPos = info.paraTarget;
    paraCurveMoveTime = info.paraCurveMoveTime;
    upspeed = info.upspeed;
    if (!paraTarget) paraTarget = Node::Create("JumpPoint", curTr);
    paraTarget->SetLocalPosition(paraTargetPos);
}

void MoveObstacleAttribute::Serialized(ObstacleComponentFieldInfo& fieldInfo) const {
    WriteShared(fieldInfo);
    fieldInfo.SetMoveObstacleInfo(*this);
    // With a part bound, its current place is saved instead of the PointA setting.
    fieldInfo.PointA = child ? child->LocalPosition() : PointA;
    fieldInfo.moveActiveType = static_cast<int>(activeType);
}

void MoveObstacleAttribute::DrawGizmos(EditorView& view, Ref<Node> movableTrans) {
    child = movableTrans;
    if (!child) return;
    if (!useParaCurveMove || !paraTarget) return view.DrawLine({}, pointA, pointB, Color::Yellow());
    InitParaCurveMoveAttri();
    Vec3 point = pointA;
    // Adds up speeds in small steps, so the arc only approximates JumpOffset: for time 2, upspeed
    // 10 and no rise it ends about 0.1 higher.
    for (float time = 0; time < paraCurveMoveTime; time += kPreviewStep) {
        const Vec3 next = point + (paraCurveMoveV + paraCurveUp * upspeed + paraCurveMoveGV * time) * kPreviewStep;
        view.DrawLine({}, point, next, Color::Yellow());
        point = next;
    }
    view.DrawSphere({}, paraTarget->Position(), 0.3f, Color::Red());
}

MoveObstacleFieldInfo MoveObstacleFieldInfo::CreateFieldInfo(const MoveObstacleAttribute& moveAttri) {
    MoveObstacleFieldInfo info;
    info.GetData(moveAttri);
    return info;
}

void MoveObstacleFieldInfo::GetData(const MoveObstacleAttribute& moveAttri) {
    moveStart = moveAttri.pointA;
    moveEnd = moveAttri.pointB;
    PointA = moveAttri.PointA;
    PointB = moveAttri.PointB;
    moveSpeed = moveAttri.Speed;
    rotationSmooth = moveAttri.RoationSmooth;
    activeDistance = moveAttri.ActiveDistance;
    isLoop = moveAttri.isLoop;
    isLocal = moveAttri.isLocal;
}

// Mirrors GetData; MoveObstacleAttribute::SetData copies through both, so a new field belongs in
// both.
void MoveObstacleFieldInfo::SetData(MoveObstacleAttribute& moveAttri) const {
    moveAttri.pointA = moveStart;
    moveAttri.pointB = moveEnd;
    moveAttri.PointA = PointA;
    moveAttri.PointB = PointB;
    moveAttri.Speed = moveSpeed;
    moveAttri.RoationSmooth = rotationSmooth;
    moveAttri.ActiveDistance = activeDistance;
    moveAttri.isLoop = isLoop;
    moveAttri.isLocal = isLocal;
}

}  // namespace lumenar
