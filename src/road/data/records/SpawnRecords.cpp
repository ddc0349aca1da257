#include "road/data/records/SpawnRecords.h"

#include "road/data/DataSerializer.h"

namespace lumenar {

void MonsterFieldInfoData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("monsterID", monsterID);
    serializer.Serialize("localPosition", localPosition);
    serializer.Serialize("localRotation", localRotation);
    serializer.Serialize("localScale", localScale);
    serializer.Serialize("isSpawned", isSpawned);
    serializer.Serialize("isHide", isHide);
    serializer.Serialize("health", health);
    serializer.Serialize("attack", attack);
    serializer.Serialize("showDistance", showDistance);
    serializer.Serialize("attackDistance", attackDistance);
    serializer.Serialize("idleMoveInfo", idleMoveInfo);
    serializer.Serialize("showRate", showRate);
    serializer.Serialize("isLookPlayer", isLookPlayer);
    serializer.Serialize("hurtDistance", hurtDistance);
    serializer.Serialize("towardSpeed", towardSpeed);
    serializer.Serialize("afterMoveEndWaitTime", afterMoveEndWaitTime);
    serializer.Serialize("HurtStillMove", HurtStillMove);
    serializer.Serialize("isCheckRoadDis", isCheckRoadDis);
    serializer.Serialize("dropPosition", dropPosition);
    serializer.Serialize("dropSpeed", dropSpeed);
    serializer.Serialize("hpScale", hpScale);
    serializer.Serialize("flyPosId", flyPosId);
    serializer.Serialize("isShowAni", isShowAni);
    serializer.Serialize("isNeedAwake", isNeedAwake);
    serializer.Serialize("AwakeDistance", AwakeDistance);
    serializer.Serialize("walkAwakeDistance", walkAwakeDistance);
    serializer.Serialize("dropType", dropType);
    serializer.Serialize("dropItemId", dropItemId);
    serializer.Serialize("dropItemNum", dropItemNum);
}

void PropSpawnInfoData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("localPosition", localPosition);
    serializer.Serialize("localRotation", localRotation);
    serializer.Serialize("localScale", localScale);
    serializer.Serialize("spawnID", spawnID);
    serializer.Serialize("duration", duration);
    serializer.Serialize("colliderRadius", colliderRadius);
    serializer.Serialize("showRate", showRate);
}

namespace {

/// The keys that both pickup-group records store, in their order.
template <class Group>
void SerializeGroup(DataSerializer& serializer, Group& group) {
    serializer.Serialize("name", group.name);
    serializer.Serialize("containerId", group.containerId);
    serializer.Serialize("localPosition", group.localPosition);
    serializer.Serialize("localRotation", group.localRotation);
    serializer.Serialize("localScale", group.localScale);
    serializer.Serialize("spawnGroupType", group.spawnGroupType);
    serializer.Serialize("position", group.position);
    serializer.Serialize("spawnType", group.spawnType);
    serializer.Serialize("spawnID", group.spawnID);
    serializer.Serialize("fruitRate", group.fruitRate);
    serializer.Serialize("isAllFruit", group.isAllFruit);
    serializer.Serialize("minFruitIndex", group.minFruitIndex);
    serializer.Serialize("maxFruitIndex", group.maxFruitIndex);
    serializer.Serialize("isTriggerCreate", group.isTriggerCreate);
    serializer.Serialize("splinePointsPos", group.splinePointsPos);
    serializer.Serialize("spawnGroupTriggerType", group.spawnGroupTriggerType);
    serializer.Serialize("spawnGroupShowType", group.spawnGroupShowType);
    serializer.Serialize("spawnGroupEffectType", group.spawnGroupEffectType);
    serializer.Serialize("distance", group.distance);
    serializer.Serialize("interval", group.interval);
    serializer.Serialize("startSpeed", group.startSpeed);
    serializer.Serialize("height", group.height);
    serializer.Serialize("time", group.time);
    serializer.Serialize("shift", group.shift);
    serializer.Serialize("forward", group.forward);
    serializer.Serialize("colliderCenter", group.colliderCenter);
    serializer.Serialize("colliderSize", group.colliderSize);
}

}  // namespace

void PickupSpawnGroupData1::Serialize(DataSerializer& serializer) { SerializeGroup(serializer, *this); }

void PickupSpawnGroupData::Serialize(DataSerializer& serializer) {
    SerializeGroup(serializer, *this);
    serializer.Serialize("isAutoAbsorb", isAutoAbsorb);
}

void BuffPropInfoData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("type", type);
    serializer.Serialize("localPosition", localPosition);
    serializer.Serialize("localRotation", localRotation);
    serializer.Serialize("localScale", localScale);
    serializer.Serialize("spawnID", spawnID);
    serializer.Serialize("buffKeepDuration", buffKeepDuration);
    serializer.Serialize("showRate", showRate);
    serializer.Serialize("colliderSize", colliderSize);
    serializer.Serialize("isShow", isShow);
}

}  // namespace lumenar
