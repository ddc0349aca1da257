/*
 * Hands the fields of the dormant records to a DataSerializer, one call per field, pairing a key
 * string with the member itself. There are no branches, range checks or conversions here, so any
 * such rule lies outside these methods. The calls follow the order in which the header declares
 * the members. Nested data, such as a boss with its drop rounds, is passed as one array whose
 * element type has a Serialize of the same form. A member without a call here stays out of the
 * serialized form, so adding one takes a line in the header and a line here.
 */
#include "road/data/records/DormantRecords.h"

#include "road/data/DataSerializer.h"

namespace lumenar {

// The key strings are separate from the member names. Renaming a member in C++ leaves its key
// alone, while editing a string changes the key the serializer gets, so data stored under the old
// key would no longer match. Keys such as fileOfView and restoreDemping must therefore keep
// exactly this spelling.
void CameraParameterRecorderData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("name", name);
    serializer.Serialize("localPosition", localPosition);
    serializer.Serialize("localRotation", localRotation);
    serializer.Serialize("localScale", localScale);
    serializer.Serialize("type", type);
    serializer.Serialize("distance", distance);
    serializer.Serialize("height", height);
    serializer.Serialize("shiftAngle", shiftAngle);
    serializer.Serialize("distanceDamping", distanceDamping);
    serializer.Serialize("heightDamping", heightDamping);
    serializer.Serialize("shiftDamping", shiftDamping);
    serializer.Serialize("isFollowTarget", isFollowTarget);
    serializer.Serialize("isLerpDamping", isLerpDamping);
    serializer.Serialize("lerpDamping", lerpDamping);
    serializer.Serialize("isAutoReset", isAutoReset);
    serializer.Serialize("duration", duration);
    serializer.Serialize("isAutoRotate", isAutoRotate);
    serializer.Serialize("restorePreParam", restorePreParam);
    serializer.Serialize("colliderCenter", colliderCenter);
    serializer.Serialize("colliderRadius", colliderRadius);
    serializer.Serialize("fileOfView", fileOfView);
    serializer.Serialize("farClipPlane", farClipPlane);
    serializer.Serialize("targetPos", targetPos);
    // A Vec3 of angles, while localRotation above is a Quat. Each goes through in its own type,
    // with no conversion between the two forms.
    serializer.Serialize("targetRot", targetRot);
    serializer.Serialize("targetPosDamping", targetPosDamping);
    serializer.Serialize("targetRotDamping", targetRotDamping);
    serializer.Serialize("fieldOfViewDamping", fieldOfViewDamping);
    serializer.Serialize("farDamping", farDamping);
    serializer.Serialize("restoreDemping", restoreDemping);
}

void SwitchRoadModeData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("localPosition", localPosition);
    serializer.Serialize("localRotation", localRotation);
    serializer.Serialize("localScale", localScale);
    // The box keys of this record and of StoryControlData are center and size, not colliderCenter
    // and colliderSize as in the boxes of a build plan.
    serializer.Serialize("center", center);
    serializer.Serialize("size", size);
    serializer.Serialize("roadType", roadType);
}

void StoryControlData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("localPosition", localPosition);
    serializer.Serialize("localRotation", localRotation);
    serializer.Serialize("localScale", localScale);
    serializer.Serialize("center", center);
    serializer.Serialize("size", size);
    serializer.Serialize("storyID", storyID);
}

void TutorialShowData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("localPosition", localPosition);
    serializer.Serialize("localRotation", localRotation);
    serializer.Serialize("localScale", localScale);
    // A single radius stands where the box records pass a size. The camera sphere uses the keys
    // colliderRadius and colliderCenter instead, so the two spheres do not share key names.
    serializer.Serialize("radius", radius);
    serializer.Serialize("center", center);
    serializer.Serialize("type", type);
}

// Serves both attack lists of EnemyControlData, so a key changed here changes the form of both.
// The probability passes as a plain int, with no check that a list adds up to a given total.
void BossAttackRandomData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("id", id);
    serializer.Serialize("probability", probability);
}

void BossRewardData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("itemID", itemID);
    serializer.Serialize("count", count);
}

// Passes two transforms, the enemy's own and a child's, and no scale for either, because the
// record has no such member.
void EnemyControlData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("localPosition", localPosition);
    serializer.Serialize("localRotation", localRotation);
    serializer.Serialize("childLocalPos", childLocalPos);
    serializer.Serialize("childLocalRot", childLocalRot);
    // The same key appears in EnemyContainerData. The link is by number only and the container
    // does not list its enemies, so renumbering one side means renumbering the other.
    serializer.Serialize("containerID", containerID);
    serializer.Serialize("enemyType", enemyType);
    serializer.Serialize("enemyId", enemyId);
    serializer.Serialize("curveIds", curveIds);
    serializer.Serialize("level", level);
    serializer.Serialize("HP", HP);
    serializer.Serialize("distance", distance);
    serializer.Serialize("enterSpeed", enterSpeed);
    serializer.Serialize("runSpeed", runSpeed);
    serializer.Serialize("trackType", trackType);
    serializer.Serialize("height", height);
    serializer.Serialize("shiftTarget", shiftTarget);
    serializer.Serialize("trackLength", trackLength);
    serializer.Serialize("curIndex", curIndex);
    serializer.Serialize("deltaDistance", deltaDistance);
    serializer.Serialize("track2Length", track2Length);
    serializer.Serialize("track2Index", track2Index);
    serializer.Serialize("track2DeltaDistance", track2DeltaDistance);
    serializer.Serialize("shiftOffset", shiftOffset);
    serializer.Serialize("distaceOffset", distaceOffset);
    serializer.Serialize("dirType", dirType);
    // This list and the next have the same element type, so the compiler would not notice if their
    // keys or members were swapped.
    serializer.Serialize("bossAttackRandom", bossAttackRandom);
    serializer.Serialize("bossAngryRandom", bossAngryRandom);
    serializer.Serialize("npcPassType", npcPassType);
    serializer.Serialize("lookPlayer", lookPlayer);
    serializer.Serialize("keepDuration", keepDuration);
    serializer.Serialize("keepDistance", keepDistance);
    serializer.Serialize("keepSpeed", keepSpeed);
    serializer.Serialize("bossReward", bossReward);
}

void EnemyContainerData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("localPosition", localPosition);
    serializer.Serialize("localRotation", localRotation);
    serializer.Serialize("localScale", localScale);
    serializer.Serialize("containerID", containerID);
    serializer.Serialize("activeDistance", activeDistance);
    // EnemyControlData passes three values under the same keys. Each record stores its own, and
    // nothing here merges them or picks one.
    serializer.Serialize("keepDuration", keepDuration);
    serializer.Serialize("keepDistance", keepDistance);
    serializer.Serialize("keepSpeed", keepSpeed);
}

void BossDataDropItemVO::Serialize(DataSerializer& serializer) {
    serializer.Serialize("time", time);
    // Passed as the enum itself rather than cast to int, so the serializer's handling of enums
    // decides the stored form.
    serializer.Serialize("obsType", obsType);
    serializer.Serialize("obsId", obsId);
    serializer.Serialize("road", road);
    serializer.Serialize("hideRandom", hideRandom);
}

void BossDataDropVO::Serialize(DataSerializer& serializer) {
    serializer.Serialize("lifeMin", lifeMin);
    serializer.Serialize("roundInd", roundInd);
    // The key itemList is used at two levels: here it holds single drops, in BossData it holds
    // rounds. A boss with 2 rounds of 3 drops has an outer array of 2 entries and inner arrays of
    // 3, so 6 drops in all.
    serializer.Serialize("itemList", itemList);
}

void BossData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("localPosition", localPosition);
    serializer.Serialize("localRotation", localRotation);
    serializer.Serialize("localScale", localScale);
    serializer.Serialize("bossId", bossId);
    serializer.Serialize("life", life);
    serializer.Serialize("activeDistance", activeDistance);
    serializer.Serialize("playerDistance", playerDistance);
    serializer.Serialize("itemList", itemList);
}

void PlebDataPickupVO::Serialize(DataSerializer& serializer) {
    serializer.Serialize("type", type);
    serializer.Serialize("num", num);
}

void PlebData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("localPosition", localPosition);
    serializer.Serialize("localRotation", localRotation);
    serializer.Serialize("localScale", localScale);
    serializer.Serialize("plebId", plebId);
    serializer.Serialize("runState", runState);
    // The flags in this record gate nothing here. For example, points and splineTime are passed
    // even when isSpline is false, so settings of a switched-off option still reach the
    // serializer.
    serializer.Serialize("isHitNpc", isHitNpc);
    serializer.Serialize("isHitPlayer", isHitPlayer);
    serializer.Serialize("hitDistance", hitDistance);
    serializer.Serialize("isOut", isOut);
    serializer.Serialize("isIn", isIn);
    serializer.Serialize("isChangeSpeed", isChangeSpeed);
    serializer.Serialize("speedScale", speedScale);
    serializer.Serialize("isPlayAnim", isPlayAnim);
    serializer.Serialize("animName", animName);
    serializer.Serialize("isSpline", isSpline);
    serializer.Serialize("points", points);
    serializer.Serialize("splineTime", splineTime);
    serializer.Serialize("isDropProp", isDropProp);
    serializer.Serialize("dropPropId", dropPropId);
    serializer.Serialize("dropPropDelayTime", dropPropDelayTime);
    serializer.Serialize("dropPropGapTime", dropPropGapTime);
    serializer.Serialize("dropPropCountTotal", dropPropCountTotal);
    serializer.Serialize("isSelfProp", isSelfProp);
    // The elements are whole PlebDataPickupVO records, whereas dropPropId and hitSpawnIdList are
    // lists of plain integers.
    serializer.Serialize("selfSpawnDataList", selfSpawnDataList);
    serializer.Serialize("selfSpawnId", selfSpawnId);
    serializer.Serialize("isHitSpawn", isHitSpawn);
    serializer.Serialize("hitSpawnIdList", hitSpawnIdList);
}

}  // namespace lumenar
