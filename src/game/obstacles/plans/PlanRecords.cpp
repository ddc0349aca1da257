/*
 * Reads obstacles and containers in the scene into the records a plan holds. Each Create function
 * starts from a fresh record and lets the setters fill it in turn. A container's movement is
 * recorded by its Create function, while an obstacle's needs a separate call to
 * SetObstacleAttribute. Two templates copy the movement fields that both kinds of record share,
 * and each setter then adds its own. A setter that finds an optional part missing leaves those
 * fields as they were, so defaults in a fresh record mean that nothing was found.
 */
#include "game/obstacles/plans/PlanRecords.h"

#include "engine/physics/Collider.h"
#include "game/obstacles/components/ObstacleComponent.h"
#include "game/obstacles/motion/ObstacleMoveComponent.h"
#include "game/obstacles/plans/ObstacleContainer.h"

namespace lumenar {
namespace {

// pointB and PointB are separate members of the attribute: the first becomes moveEnd, the second
// keeps its own name.
template <class Record>
void RecordTwoPoints(Record& record, const MoveObstacleAttribute& move) {
    record.moveStart = move.pointA;
    record.moveEnd = move.pointB;
    record.PointB = move.PointB;
    record.moveSpeed = move.Speed;
    record.rotationSmooth = move.RoationSmooth;
    record.activeDistance = move.ActiveDistance;
    record.isLoop = move.isLoop;
}

// The complaint is a view of a string that the callers build within the call, so it must not be
// kept after this returns.
template <class Record>
void RecordSpline(Record& record, const SplineObstacleAttribute& move, std::string_view complaint) {
    record.isLoop = move.isLoop;
    record.AutoClose = move.AutoClose;
    record.moveSpeed = move.speed;
    record.activeDistance = move.ActiveDistance;
    move.SavePoints(record.splineNodePos, record.splineNodeRot, complaint);
}

}  // namespace

ObstacleComponentFieldInfo ObstacleComponentFieldInfo::CreateObstacleComponentInfo(const ObstacleComponent& comp) {
    ObstacleComponentFieldInfo info;
    info.SetStaticObstacleInfo(comp);
    info.SetTriggerResultData(comp);
    return info;
}

void ObstacleComponentFieldInfo::SetStaticObstacleInfo(const ObstacleComponent& comp) {
    // The id is looked up from the node's place in the scene, so an obstacle moved under another
    // container is recorded with the new one.
    containerId = ObstacleContainer::IdAbove(*comp.node);
    obstacleID = comp.obstacleID;
    RecordLocalPose(*this, *comp.node);
    showRate = comp.showRate;
    useOwnHideDistance = comp.useOwnHideDistance;
    OwnHideDistance = comp.OwnHideDistance;
    useOwnShowDistance = comp.useOwnShowDistance;
    showDistance = comp.showDistance;
    useShakeScreen = comp.useShakeScreen;
    shakeTime = comp.shakeTime;
    shakeIntensity = comp.shakeIntensity;
    cannotBeHitFly = comp.cannotBeHitFly;
}

// Writes just the fields that belong to the current result, so a reader must look at triggerResult
// before trusting the others. A record filled a second time keeps the fields of its earlier
// result.
void ObstacleComponentFieldInfo::SetTriggerResultData(const ObstacleComponent& comp) {
    triggerResult = static_cast<int>(comp.triggerResult);
    const TriggerResultData& data = comp.triggerData;
    switch (comp.triggerResult) {
        case TriggerResult::生成物体:
            delyTime = data.delyTime;
            // The delay is already recorded, so a missing node costs the record just the position
            // and rotation.
            if (!comp.obstacleTrans) break;
            newObjPos = comp.obstacleTrans->LocalPosition();
            newObjRot = comp.obstacleTrans->LocalEuler();
            break;
        case TriggerResult::碰撞击飞:
            flySpeed = data.flySpeed;
            upSpeed = data.upSpeed;
            gravity = data.gravity;
            flyTime = data.flyTime;
            shiftAngle = data.shiftAngle;
            newObjTime = data.newPrefabTime;
            break;
        case TriggerResult::加速: accTime = data.accTime; break;
        case TriggerResult::弹跳:
            // Target and start are each optional, and a missing one leaves its field alone. Both
            // positions are relative to the node's own parent.
            if (data.bounceTarget) bounceTarget = data.bounceTarget->LocalPosition();
            if (data.bounceStart) bounceStart = data.bounceStart->LocalPosition();
            flySpeed = data.flySpeed;
            gravity = data.gravity;
            isCanShift = data.isCanShift;
            break;
        // Other results are recorded by their number alone.
        default: break;
    }
}

void ObstacleComponentFieldInfo::SetObstacleAttribute(const ObstacleComponent& comp) {
    const Ref<ObstacleMoveComponent> mover = comp.moveComponent;
    // Without a mover or an attribute the movement fields stay as they are. The dereferences below
    // rely on this test.
    if (!mover || !mover->Attribute()) return;
    if (mover->type == ObstacleMoveType::两点移动) SetMoveObstacleInfo(*mover->moveObstacleAttribute);
    if (mover->type == ObstacleMoveType::曲线移动) SetSplineObstacleInfo(*mover->splineObstacleAttribute);
}

void ObstacleComponentFieldInfo::SetMoveObstacleInfo(const MoveObstacleAttribute& a) {
    RecordTwoPoints(*this, a);
    isLocal = a.isLocal;
    useParaCurveMove = a.useParaCurveMove;
    paraCurveMoveTime = a.paraCurveMoveTime;
    upspeed = a.upspeed;
    // The flags and times above are recorded even without a target. The target is a scene node,
    // which a record cannot hold, so its name and local pose stand in for it.
    if (!a.paraTarget) return;
    paraTargetName = a.paraTarget->Name();
    paraCurveMove_localPosition = a.paraTarget->LocalPosition();
    paraCurveMove_localRotation = a.paraTarget->LocalRotation();
}

void ObstacleComponentFieldInfo::SetSplineObstacleInfo(const SplineObstacleAttribute& a) {
    // The message quotes obstacleID, so SetStaticObstacleInfo has to run first or it would name
    // the wrong obstacle.
    RecordSpline(*this, a, fmt::format("移动障碍没有设置引导点，obstacleID = {}", obstacleID));
    isLocal = a.isLocal;
}

ObstacleContainerFieldInfo ObstacleContainerFieldInfo::CreateObstacleContainerInfo(ObstacleContainer& c) {
    ObstacleContainerFieldInfo info;
    // Goes first because it sets containerId, which the message in SetSplineObstacleInfo quotes.
    info.SetStaticObstacleInfo(c);
    info.SetObstacleAttribute(c);
    return info;
}

void ObstacleContainerFieldInfo::SetStaticObstacleInfo(const ObstacleContainer& c) {
    containerId = c.containerId;
    type = c.type;
    needDestroyWhenMoveEnd = c.needDestroyWhenMoveEnd;
    RecordLocalPose(*this, *c.node);
    // A container without a box leaves center and size unchanged.
    if (const auto box = c.Get<engine::BoxCollider>()) {
        center = box->Center();
        size = box->Size();
    }
}

void ObstacleContainerFieldInfo::SetObstacleAttribute(ObstacleContainer& c) {
    // The type decides which attribute is read, and that attribute must exist. A container of
    // another type records no movement.
    if (c.type == ObstacleContainer::kTwoPoints) SetMoveObstacleInfo(*c.moveObstacleAttribute);
    if (c.type == ObstacleContainer::kSpline) SetSplineObstacleInfo(*c.splineObstacleAttribute);
}

void ObstacleContainerFieldInfo::SetMoveObstacleInfo(const MoveObstacleAttribute& a) {
    RecordTwoPoints(*this, a);
    activeType = static_cast<int>(a.activeType);
}

void ObstacleContainerFieldInfo::SetSplineObstacleInfo(const SplineObstacleAttribute& a) {
    RecordSpline(*this, a, fmt::format("移动障碍容器没有设置引导点，containerID = {}", containerId));
    // Enums are kept as plain numbers in the record, so changing the order of their enumerators
    // would change the meaning of saved plans.
    RotType = static_cast<int>(a.rotType);
    activeType = static_cast<int>(a.activeType);
}

}  // namespace lumenar
