/*
 * Converts a move's settings between three forms: the attributes of a live mover or path config,
 * this flat info, and the stored record. The Serialize overloads read the first into the second,
 * with SerializeMove choosing the attribute by move.type; ToStored and FromStored go between the
 * second and the third. Different moves share the flat fields, so LineMove_speed or isLocal can be
 * understood only together with the move type.
 */
#include "game/obstacles/motion/BaseMovePathInfo.h"

#include "core/log/VelkoLog.h"
#include "game/obstacles/motion/MonsterMovePathConfig.h"
#include "game/obstacles/motion/ObstacleMoveComponent.h"
#include "road/data/records/MotionRecords.h"

namespace lumenar {
namespace {

/// The fields that the stored record has under the same name and type.
template <class To, class From>
void CopySharedFields(To& to, const From& from) {
    // Runs in both directions, for FromStored and for ToStored, so a field listed here survives a
    // round trip and one left out is lost unless both convert it by hand. PointA and pointA are
    // separate values.
    to.createPointName = from.createPointName;
    to.localCreatePos = from.localCreatePos;
    to.localCreateRot = from.localCreateRot;
    to.needDestroyWhenMoveEnd = from.needDestroyWhenMoveEnd;
    to.ActiveDistance = from.ActiveDistance;
    to.isLocal = from.isLocal;
    to.loopTime = from.loopTime;
    to.changePoints = from.changePoints;
    to.MoveTarget_speed = from.MoveTarget_speed;
    to.PointA = from.PointA;
    to.PointB = from.PointB;
    to.pointA = from.pointA;
    to.pointB = from.pointB;
    to.Speed = from.Speed;
    to.isLoop = from.isLoop;
    to.RoationSmooth = from.RoationSmooth;
    to.useParaCurveMove = from.useParaCurveMove;
    to.paraCurveMoveTime = from.paraCurveMoveTime;
    to.upspeed = from.upspeed;
    to.LineMove_isLoop = from.LineMove_isLoop;
    to.LineMove_AutoClose = from.LineMove_AutoClose;
    to.LineMove_speed = from.LineMove_speed;
    to.lineNodePos = from.lineNodePos;
    to.lineNodeRot = from.lineNodeRot;
    to.splineNodePos = from.splineNodePos;
    to.splineNodeRot = from.splineNodeRot;
    to.durations = from.durations;
    to.startSpeed = from.startSpeed;
}

// The comma fold takes the arguments in turn: an empty one is replaced by the default value of its
// type, a filled one is left alone.
template <class... Lists>
void LeaveOutIfEmpty(Lists&... lists) {
    ((lists.empty() ? void(lists = {}) : void()), ...);
}

}  // namespace

BaseMovePathInfo BaseMovePathInfo::FromStored(const BaseMovePathInfoData& data) {
    BaseMovePathInfo info;
    CopySharedFields(info, data);
    info.MoveType = static_cast<ObstacleMoveType>(data.MoveType);
    info.activeType = static_cast<ActiveType>(data.ActiveType);
    // Qualified because the member RotType hides the type of the same name in here.
    info.RotType = static_cast<lumenar::RotType>(data.RotType);
    info.paraTarget = data.paraTargetPos;
    info.cpexMotions = ChangePointExMotion::FromStored(data.changePointExMotions);
    return info;
}

BaseMovePathInfoData BaseMovePathInfo::ToStored() const {
    BaseMovePathInfoData data;
    CopySharedFields(data, *this);
    data.MoveType = static_cast<int>(MoveType);
    data.ActiveType = static_cast<int>(activeType);
    data.RotType = static_cast<int>(RotType);
    data.paraTargetPos = paraTarget;
    data.changePointExMotions = ChangePointExMotion::ToStored(cpexMotions);
    LeaveOutIfEmpty(data.createPointName, data.changePoints, data.changePointExMotions, data.durations, data.lineNodePos, data.lineNodeRot, data.splineNodePos, data.splineNodeRot);
    return data;
}

void BaseMovePathInfo::Serialize(const MonsterMovePathConfig& config) {
    SerializeMove(config);
    // Without a change point attribute, cpexMotions keeps what SerializeMove left there. MoveType
    // and activeType are not written by this overload, only by the one for a component.
    if (const auto attribute = config.ChangePointAttribute()) cpexMotions = attribute->cpexMotions;
}

void BaseMovePathInfo::Serialize(const ObstacleMoveComponent& component) {
    MoveType = component.type;
    activeType = component.activeType;
    SerializeMove(component);
}

void BaseMovePathInfo::SerializeMove(const MoveSettings& move) {
    using enum ObstacleMoveType;
    needDestroyWhenMoveEnd = move.needDestroyWhenMoveEnd;
    // Has to precede the return below: these two moves record isLocal from the settings
    // themselves, with or without an attribute.
    if (move.type == 静态障碍 || move.type == 原地漂浮) isLocal = move.isLocal;
    if (!move.Attribute()) return;
    switch (move.type) {
        case 两点移动: return Serialize(*move.moveObstacleAttribute, move.node);
        case 曲线移动: return Serialize(*move.splineObstacleAttribute);
        case 折线移动: return Serialize(*move.lineMoveObstacleAttribute);
        case 主相机曲线移动: return Serialize(*move.splineCameraAttribute);
        case 向目标移动: MoveTarget_speed = move.move2TargetAttribute->speed; return;
        default: return;
    }
}

void BaseMovePathInfo::Serialize(MoveObstacleAttribute& attribute, Ref<Node> owner) {
    // Changes the live attribute as well: the owner stays its child after saving.
    if (!attribute.child) attribute.child = owner;
    isLocal = attribute.isLocal;
    pointA = attribute.pointA;
    pointB = attribute.pointB;
    // The start is where the child stands at this moment, not a field of the attribute: saved
    // halfway from 0 to 10, it records 5. The end does come from the attribute.
    PointA = attribute.child->LocalPosition();
    PointB = attribute.PointB;
    Speed = attribute.Speed;
    RoationSmooth = attribute.RoationSmooth;
    ActiveDistance = attribute.ActiveDistance;
    isLoop = attribute.isLoop;
    changePoints = attribute.changePoints;
    loopTime = attribute.loopTime;
    useParaCurveMove = attribute.useParaCurveMove;
    if (!useParaCurveMove) return;

    paraCurveMoveTime = attribute.paraCurveMoveTime;
    upspeed = attribute.upspeed;
    // A missing target costs only paraTarget; the other values are already in place.
    if (!attribute.paraTarget) return VelkoLog::Log("曲线掉落点未保存成功");
    paraTarget = attribute.paraTarget->LocalPosition();
}

void BaseMovePathInfo::Serialize(const SplineObstacleAttribute& attribute) {
    LineMove_isLoop = attribute.isLoop;
    LineMove_AutoClose = attribute.AutoClose;
    LineMove_speed = attribute.speed;
    changePoints = attribute.changePoints;
    cpexMotions = attribute.cpexMotions;
    ActiveDistance = attribute.ActiveDistance;
    isLocal = attribute.isLocal;
    loopTime = attribute.loopTime;
    RotType = attribute.rotType;
    attribute.SavePoints(splineNodePos, splineNodeRot);
}

void BaseMovePathInfo::Serialize(const LineMoveObstacleAttribute& attribute) {
    // The same three fields as for a spline, but the points go to the lineNode lists;
    // changePoints, loopTime and RotType stay as they were.
    LineMove_isLoop = attribute.isLoop;
    LineMove_AutoClose = attribute.AutoClose;
    LineMove_speed = attribute.speed;
    ActiveDistance = attribute.ActiveDistance;
    isLocal = attribute.isLocal;
    attribute.SavePoints(lineNodePos, lineNodeRot);
}

void BaseMovePathInfo::Serialize(const SplineCameraAttribute& attribute) {
    LineMove_AutoClose = attribute.AutoClose;
    // The camera's mode is folded into this flag: true for following the hero, false for every
    // other moveType.
    isLocal = attribute.moveType == SplineCameraAttribute::MoveType::跟随主角移动;
    durations = attribute.duration;
    startSpeed = attribute.startSpeed;
    // Without that path both lists stay as they were.
    if (attribute.HasPath(1)) attribute.SavePoints(splineNodePos, splineNodeRot);
}

}  // namespace lumenar
