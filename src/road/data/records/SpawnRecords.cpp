/*
 * Hands the fields of monsters, power-ups, pickup groups and buff props to the serializer under
 * their stored keys. The four kinds share a placement of position, rotation and scale but no
 * common base for it, so each method lists those keys itself. Pickup groups are the one case of
 * inheritance: the derived record runs the base method and then adds its own field. Nothing is
 * checked or converted here, so ranges and units are up to the code that uses the values.
 */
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
    // Optional: an empty value means that no idle motion is stored. That is not the same as a
    // default BaseMovePathInfoData, which already has a `Speed` of 3 and `isLoop` set.
    serializer.Serialize("idleMoveInfo", idleMoveInfo);
    // Without the key the rate is 1, the top of its range, and not 0.
    serializer.Serialize("showRate", showRate);
    serializer.Serialize("isLookPlayer", isLookPlayer);
    serializer.Serialize("hurtDistance", hurtDistance);
    serializer.Serialize("towardSpeed", towardSpeed);
    serializer.Serialize("afterMoveEndWaitTime", afterMoveEndWaitTime);
    serializer.Serialize("HurtStillMove", HurtStillMove);
    serializer.Serialize("isCheckRoadDis", isCheckRoadDis);
    serializer.Serialize("dropPosition", dropPosition);
    serializer.Serialize("dropSpeed", dropSpeed);
    // A factor whose default of 1 leaves a value unchanged when multiplied, whereas `health`
    // itself defaults to 0.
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
    // The default radius is 1 although `localScale` defaults to zero, so the two have to be set
    // independently.
    serializer.Serialize("colliderRadius", colliderRadius);
    serializer.Serialize("showRate", showRate);
}

void PickupSpawnGroupData1::Serialize(DataSerializer& serializer) {
    serializer.Serialize("name", name);
    serializer.Serialize("containerId", containerId);
    serializer.Serialize("localPosition", localPosition);
    serializer.Serialize("localRotation", localRotation);
    serializer.Serialize("localScale", localScale);
    serializer.Serialize("spawnGroupType", spawnGroupType);
    serializer.Serialize("position", position);
    serializer.Serialize("spawnType", spawnType);
    serializer.Serialize("spawnID", spawnID);
    // This rate is in percent, while the `showRate` of the other records runs from 0 to 1: a
    // quarter is 25 here and 0.25 there.
    serializer.Serialize("fruitRate", fruitRate);
    serializer.Serialize("isAllFruit", isAllFruit);
    // Both indices count from 1, so the default 0 lies below the first valid index. Code that uses
    // them for a zero-based array has to subtract 1: index 1 is element 0.
    serializer.Serialize("minFruitIndex", minFruitIndex);
    serializer.Serialize("maxFruitIndex", maxFruitIndex);
    serializer.Serialize("isTriggerCreate", isTriggerCreate);
    serializer.Serialize("splinePointsPos", splinePointsPos);
    serializer.Serialize("spawnGroupTriggerType", spawnGroupTriggerType);
    serializer.Serialize("spawnGroupShowType", spawnGroupShowType);
    serializer.Serialize("spawnGroupEffectType", spawnGroupEffectType);
    serializer.Serialize("distance", distance);
    serializer.Serialize("interval", interval);
    serializer.Serialize("startSpeed", startSpeed);
    serializer.Serialize("height", height);
    serializer.Serialize("time", time);
    serializer.Serialize("shift", shift);
    serializer.Serialize("forward", forward);
    serializer.Serialize("colliderCenter", colliderCenter);
    serializer.Serialize("colliderSize", colliderSize);
}

// The base call must name its class. A plain `Serialize(serializer)` would be dispatched to this
// override again and recurse without end. Without the base call, `isAutoAbsorb` would be the only
// field passed on.
void PickupSpawnGroupData::Serialize(DataSerializer& serializer) {
    PickupSpawnGroupData1::Serialize(serializer);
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
    // Defaults to a box of 1 by 1 by 1, unlike the field of the same name in a pickup group, which
    // has no such default.
    serializer.Serialize("colliderSize", colliderSize);
    serializer.Serialize("isShow", isShow);
}

}  // namespace lumenar
