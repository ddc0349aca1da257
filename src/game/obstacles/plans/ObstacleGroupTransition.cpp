/*
 * Moves plan data between stored records, run records and live objects. Obstacle, container and
 * power-up records derive from their stored form, so one assignment carries the whole record.
 * Pickups and monsters go through field-copying templates that serve loading and saving alike,
 * after which the caller deals with what cannot be copied plainly: pose, collider, curve and idle
 * path. The functions are static and share no state, so they may be called in any order. Loading
 * and saving are not exact mirrors: an obstacle's start speed, a pickup's collider box and a
 * monster's idle path each get special treatment.
 */
#include "game/obstacles/plans/ObstacleGroupTransition.h"

#include "core/log/VelkoLog.h"
#include "engine/physics/Collider.h"
#include "game/monsters/control/MonsterFieldInfo.h"
#include "game/obstacles/pickups/PickupSpawnGroup.h"
#include "game/obstacles/pickups/SpawnCreater.h"
#include "game/obstacles/plans/PlanRecords.h"

namespace lumenar {
namespace {

// The target type is deduced from the destination, so the same line works in both directions when
// the two sides declare a field with different types. The cast checks nothing: a number that
// matches no enumerator passes through as it is.
template <class To, class From>
void Convert(To& to, From from) {
    to = static_cast<To>(from);
}

// A pickup field that exists on both sides needs one line here to survive loading as well as
// saving; a field missing from this list is silently dropped both ways.
template <class To, class From>
void CopyPickupFields(To& to, const From& from) {
    Convert(to.spawnGroupType, from.spawnGroupType);
    Convert(to.spawnType, from.spawnType);
    Convert(to.spawnGroupTriggerType, from.spawnGroupTriggerType);
    Convert(to.spawnGroupShowType, from.spawnGroupShowType);
    Convert(to.spawnGroupEffectType, from.spawnGroupEffectType);
    to.containerId = from.containerId;
    to.position = from.position;
    to.spawnID = from.spawnID;
    to.fruitRate = from.fruitRate;
    to.isAllFruit = from.isAllFruit;
    to.minFruitIndex = from.minFruitIndex;
    to.maxFruitIndex = from.maxFruitIndex;
    to.isTriggerCreate = from.isTriggerCreate;
    to.splinePointsPos = from.splinePointsPos;
    to.distance = from.distance;
    to.interval = from.interval;
    to.startSpeed = from.startSpeed;
    to.height = from.height;
    to.time = from.time;
    to.shift = from.shift;
    to.forward = from.forward;
    to.isAutoAbsorb = from.isAutoAbsorb;
}

// The idle path is left out because its stored and run forms differ; both callers convert it after
// this copy.
template <class To, class From>
void CopyMonsterFields(To& to, const From& from) {
    to.monsterID = from.monsterID;
    to.localPosition = from.localPosition;
    to.localRotation = from.localRotation;
    to.localScale = from.localScale;
    to.isSpawned = from.isSpawned;
    to.isHide = from.isHide;
    to.health = from.health;
    to.attack = from.attack;
    to.showDistance = from.showDistance;
    to.attackDistance = from.attackDistance;
    to.showRate = from.showRate;
    to.isLookPlayer = from.isLookPlayer;
    to.hurtDistance = from.hurtDistance;
    to.towardSpeed = from.towardSpeed;
    to.afterMoveEndWaitTime = from.afterMoveEndWaitTime;
    to.HurtStillMove = from.HurtStillMove;
    to.isCheckRoadDis = from.isCheckRoadDis;
    to.dropPosition = from.dropPosition;
    to.dropSpeed = from.dropSpeed;
    to.hpScale = from.hpScale;
    to.flyPosId = from.flyPosId;
    to.isShowAni = from.isShowAni;
    to.isNeedAwake = from.isNeedAwake;
    to.AwakeDistance = from.AwakeDistance;
    to.walkAwakeDistance = from.walkAwakeDistance;
    to.dropType = from.dropType;
    to.dropItemId = from.dropItemId;
    to.dropItemNum = from.dropItemNum;
}

// The parameter is a copy, so clearing it leaves the caller's path as it was. Whatever else the
// path holds passes through.
BaseMovePathInfo AsIdlePath(BaseMovePathInfo path) {
    path.durations.clear();
    path.startSpeed = 0;
    path.cpexMotions.clear();
    return path;
}

}  // namespace

void ObstacleGroupTransition::TransObstacleComponentFiledInfo(ObstacleComponentFieldInfo& info, const ObstacleComponentFieldInfoData& data) {
    // The cast selects the assignment of the stored base, since a base record does not convert to
    // the derived one. A member added to the derived record later would be left untouched here.
    static_cast<ObstacleComponentFieldInfoData&>(info) = data;
}

void ObstacleGroupTransition::TransObstacleComponentFiledInfoData(ObstacleComponentFieldInfoData& data, const ObstacleComponentFieldInfo& info) {
    // The whole-record assignment would overwrite the start speed, so it is set aside first. If
    // data holds 4 and info holds 0, data still holds 4 afterwards.
    const float startSpeed = data.startSpeed;
    data = info;
    data.startSpeed = startSpeed;
}

void ObstacleGroupTransition::TransObstacleContainerFieldInfo(ObstacleContainerFieldInfo& info, const ObstacleContainerFieldInfoData& data) {
    static_cast<ObstacleContainerFieldInfoData&>(info) = data;
}

void ObstacleGroupTransition::TransObstacleContainerFieldInfoData(ObstacleContainerFieldInfoData& data, const ObstacleContainerFieldInfo& info) {
    data = info;
}

void ObstacleGroupTransition::TransPropSpawnInfo(PropSpawnInfo& info, const PropSpawnInfoData& data) {
    static_cast<PropSpawnInfoData&>(info) = data;
}

void ObstacleGroupTransition::TransPropSpawnInfoData(PropSpawnInfoData& data, const PropSpawnInfo& info) { data = info; }

void ObstacleGroupTransition::TransPickupGroup(PickupSpawnGroup& group, const PickupSpawnGroupData& data, bool isPlaying) {
    group.node->SetName(data.name);
    ApplyLocalPose(*group.node, data);
    // Must come before the two tests below, which read the trigger type and the curve points from
    // the group and not from the record.
    CopyPickupFields(group, data);
    // A group with another trigger type ignores the collider fields of the record.
    if (group.spawnGroupTriggerType == SpawnGroupTriggerType::触发器激活) {
        const auto box = group.node->GetOrAdd<engine::BoxCollider>();
        box->SetTrigger(true);
        box->SetCenter(data.colliderCenter);
        box->SetSize(data.colliderSize);
    }
    if (!isPlaying && !group.splinePointsPos.empty()) group.node->GetOrAdd<SpawnCreater>()->CreateSpawnCreater();
}

void ObstacleGroupTransition::TransPickupGroupData(PickupSpawnGroupData& data, const PickupSpawnGroup& group) {
    data.name = group.node->Name();
    RecordLocalPose(data, *group.node);
    CopyPickupFields(data, group);
    // The live group cannot tell no curve from an empty one: a group without one is saved as it was read, with none.
    if (data.splinePointsPos.empty()) data.splinePointsPos = {};
    // A group without a box leaves the collider fields at whatever the record held before.
    if (const auto box = group.Get<engine::BoxCollider>()) {
        data.colliderCenter = box->Center();
        data.colliderSize = box->Size();
    }
}

void ObstacleGroupTransition::TransMonsterFieldInfo(MonsterFieldInfo& info, const MonsterFieldInfoData& data) {
    CopyMonsterFields(info, data);
    // A hand-written record may lack the path that every saved one carries: it would otherwise stop the whole plan.
    if (!data.idleMoveInfo) VelkoLog::Warning("A monster without an idle path stands still:", data.monsterID);
    // Both branches assign, so a path left in info from earlier use is replaced, and a missing one
    // becomes a default path, not an empty optional.
    info.idleMoveInfo = data.idleMoveInfo ? AsIdlePath(BaseMovePathInfo::FromStored(*data.idleMoveInfo)) : BaseMovePathInfo{};
}

void ObstacleGroupTransition::TransMonsterFieldInfoData(MonsterFieldInfoData& data, const MonsterFieldInfo& info) {
    CopyMonsterFields(data, info);
    // A monster without a path is saved with a default one, so a record written here does not set
    // off the warning in TransMonsterFieldInfo when it is loaded again.
    data.idleMoveInfo = AsIdlePath(info.idleMoveInfo.value_or(BaseMovePathInfo{})).ToStored();
}

}  // namespace lumenar
