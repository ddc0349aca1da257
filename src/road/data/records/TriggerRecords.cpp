/*
 * Hands the fields of the trigger records, one after another, to a DataSerializer, each under a
 * text key. The data nests: a trigger holds arrays of steps, camera settings, loose generators and
 * waves, and a wave holds an array of its own generators, with a Serialize for each of these
 * record types. No method here branches, checks a value or keeps state, so a record is passed on
 * as it stands. The keys are string literals apart from the member names: renaming a member leaves
 * its key as it was, and a new field takes part only once it has a line here.
 */
#include "road/data/records/TriggerRecords.h"

#include "road/data/DataSerializer.h"

namespace lumenar {

// Passes all 25 fields whatever executeType holds, so a step also carries the arguments that its
// type does not read. Changing the type of a step therefore loses none of its other values.
void ExecuteConfigInfoData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("ExecuteID", ExecuteID);
    serializer.Serialize("WaveID", WaveID);
    serializer.Serialize("startTime", startTime);
    // The enum values executeType, aniType, gesture and shootTutorialStep go through as plain ints
    // with no range check. Stored steps depend on the numbering of those enums, so renumbering one
    // changes what existing data means.
    serializer.Serialize("executeType", executeType);
    serializer.Serialize("aniType", aniType);
    serializer.Serialize("aniparam", aniparam);
    serializer.Serialize("aniSecondParam", aniSecondParam);
    serializer.Serialize("ID", ID);
    serializer.Serialize("aniname", aniname);
    // The ids travel as one text and TargetNum as a number of its own; neither is worked out from
    // the other here.
    serializer.Serialize("TargetIDs", TargetIDs);
    serializer.Serialize("TargetNum", TargetNum);
    serializer.Serialize("pathID", pathID);
    serializer.Serialize("fixPlayerSpeed", fixPlayerSpeed);
    serializer.Serialize("timeScale", timeScale);
    serializer.Serialize("timeScaleTime", timeScaleTime);
    serializer.Serialize("cameraName", cameraName);
    // This key begins with a small letter, while the generator and trigger records use
    // "ObstacleID". Take care not to copy a line between them without its spelling.
    serializer.Serialize("obstacleID", obstacleID);
    serializer.Serialize("durationTime", durationTime);
    serializer.Serialize("shakeIntensity", shakeIntensity);
    serializer.Serialize("shakeTime", shakeTime);
    serializer.Serialize("color", color);
    serializer.Serialize("tutorialTextString", tutorialTextString);
    serializer.Serialize("tutorialShowTime", tutorialShowTime);
    serializer.Serialize("gesture", gesture);
    serializer.Serialize("shootTutorialStep", shootTutorialStep);
}

// Shares 18 keys with MonsterGeneratorInfoData but has no base in common with it beyond the
// interface, so a field added to one does not appear in the other. Its own three are isMonster,
// isObstacle and ObstacleID.
void SimpleMonsterGeneratorInfoData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("createPointName", createPointName);
    serializer.Serialize("MonsterID", MonsterID);
    serializer.Serialize("isMonster", isMonster);
    serializer.Serialize("isObstacle", isObstacle);
    serializer.Serialize("ObstacleID", ObstacleID);
    serializer.Serialize("duration", duration);
    serializer.Serialize("createTime", createTime);
    serializer.Serialize("maxNum", maxNum);
    serializer.Serialize("health", health);
    serializer.Serialize("attackforce", attackforce);
    serializer.Serialize("speed", speed);
    serializer.Serialize("monsterScale", monsterScale);
    serializer.Serialize("isTowardPlayer", isTowardPlayer);
    serializer.Serialize("towardSpeed", towardSpeed);
    serializer.Serialize("afterMoveEndWaitTime", afterMoveEndWaitTime);
    serializer.Serialize("HurtStillMove", HurtStillMove);
    serializer.Serialize("isShowAni", isShowAni);
    serializer.Serialize("attackDistance", attackDistance);
    serializer.Serialize("dropType", dropType);
    serializer.Serialize("dropItemId", dropItemId);
    serializer.Serialize("dropItemNum", dropItemNum);
}

// The shared fields come in a different order than in the simple generator: monsterScale stands
// before health here, and attackDistance before isTowardPlayer. Copying a block of lines from one
// method to the other would change the sequence of calls.
void MonsterGeneratorInfoData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("createPointName", createPointName);
    serializer.Serialize("MonsterID", MonsterID);
    serializer.Serialize("duration", duration);
    serializer.Serialize("createTime", createTime);
    serializer.Serialize("maxNum", maxNum);
    serializer.Serialize("monsterScale", monsterScale);
    serializer.Serialize("health", health);
    serializer.Serialize("attackforce", attackforce);
    serializer.Serialize("speed", speed);
    serializer.Serialize("attackDistance", attackDistance);
    serializer.Serialize("showEffectID", showEffectID);
    serializer.Serialize("showEffectSize", showEffectSize);
    serializer.Serialize("isTowardPlayer", isTowardPlayer);
    serializer.Serialize("towardSpeed", towardSpeed);
    serializer.Serialize("afterMoveEndWaitTime", afterMoveEndWaitTime);
    serializer.Serialize("HurtStillMove", HurtStillMove);
    serializer.Serialize("isShowAni", isShowAni);
    serializer.Serialize("dropType", dropType);
    serializer.Serialize("dropItemId", dropItemId);
    serializer.Serialize("dropItemNum", dropItemNum);
}

void MonsterGeneratorConfigInfoData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("interval", interval);
    serializer.Serialize("changeCamera", changeCamera);
    serializer.Serialize("changeCameraId", changeCameraId);
    serializer.Serialize("changeToMech", changeToMech);
    serializer.Serialize("mechId", mechId);
    serializer.Serialize("useFirstView", useFirstView);
    serializer.Serialize("isBossFight", isBossFight);
    // The array goes in without a factory argument, unlike the arrays of the baking records, so
    // its element type is known only from the template argument of StoredArray.
    serializer.Serialize("generators", generators);
}

void ChangeCameraAttriInfoData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("ConfigId", ConfigId);
    serializer.Serialize("distance", distance);
    serializer.Serialize("height", height);
    serializer.Serialize("shiftAngle", shiftAngle);
    serializer.Serialize("XShiftAngle", XShiftAngle);
    serializer.Serialize("lookHeight", lookHeight);
    serializer.Serialize("followTargetFix_Z", followTargetFix_Z);
    serializer.Serialize("fieldOfView", fieldOfView);
    serializer.Serialize("farClipPlane", farClipPlane);
    // The flag selects nothing at this point: fieldOfView and size are both passed, whether it is
    // set or not.
    serializer.Serialize("useOrthographic", useOrthographic);
    serializer.Serialize("size", size);
    serializer.Serialize("aniSpeed", aniSpeed);
    serializer.Serialize("fixPlayerModelScale", fixPlayerModelScale);
    serializer.Serialize("targetPos", targetPos);
    serializer.Serialize("targetRot", targetRot);
    serializer.Serialize("targetPosDamping", targetPosDamping);
    serializer.Serialize("targetRotDamping", targetRotDamping);
    serializer.Serialize("fieldOfViewDamping", fieldOfViewDamping);
    serializer.Serialize("farDamping", farDamping);
    serializer.Serialize("distanceDamping", distanceDamping);
    serializer.Serialize("heightDamping", heightDamping);
    serializer.Serialize("shiftDamping", shiftDamping);
    serializer.Serialize("isFollowTarget", isFollowTarget);
    serializer.Serialize("isAutoRotate", isAutoRotate);
    serializer.Serialize("configName", configName);
}

// The `use` flags do not gate what is passed. With useSimpleMonsterGenerator false and two entries
// in smgInfoDatas, both entries still go to the serializer, so setting the flag again later finds
// them in place.
void ObstacleTriggerInfoData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("movePathInfoDatas", movePathInfoDatas);
    serializer.Serialize("camPathNames", camPathNames);
    serializer.Serialize("localPosition", localPosition);
    // Passed as a quaternion, while RC_LeftLocalRot and RC_RightLocalRot below are vectors of
    // Euler degrees. The two forms cannot be exchanged without a conversion.
    serializer.Serialize("localRotation", localRotation);
    serializer.Serialize("localScale", localScale);
    serializer.Serialize("ObstacleID", ObstacleID);
    serializer.Serialize("smgInfoDatas", smgInfoDatas);
    serializer.Serialize("changeCameraData", changeCameraData);
    serializer.Serialize("useSimpleMonsterGenerator", useSimpleMonsterGenerator);
    serializer.Serialize("useChangeCameraAttri", useChangeCameraAttri);
    serializer.Serialize("useChangeShootAttri", useChangeShootAttri);
    serializer.Serialize("changeShootType", changeShootType);
    serializer.Serialize("shootType", shootType);
    serializer.Serialize("BulletID", BulletID);
    serializer.Serialize("useTempBullet", useTempBullet);
    serializer.Serialize("bulletBombDamage", bulletBombDamage);
    serializer.Serialize("bulletBombRange", bulletBombRange);
    serializer.Serialize("bulletDamage", bulletDamage);
    serializer.Serialize("bulletNumber", bulletNumber);
    serializer.Serialize("bulletOffsets", bulletOffsets);
    serializer.Serialize("cdTime", cdTime);
    serializer.Serialize("minCdTime", minCdTime);
    serializer.Serialize("countChance", countChance);
    serializer.Serialize("countDamage", countDamage);
    serializer.Serialize("critChance", critChance);
    serializer.Serialize("moveSpeed", moveSpeed);
    serializer.Serialize("passChance", passChance);
    serializer.Serialize("shootRate", shootRate);
    serializer.Serialize("slowPercent", slowPercent);
    serializer.Serialize("slowTime", slowTime);
    serializer.Serialize("stunChance", stunChance);
    serializer.Serialize("containerId", containerId);
    serializer.Serialize("useMonsterGeneratorManager", useMonsterGeneratorManager);
    // Two levels of records hang below this key. Two waves of three generators each make an array
    // of two wave records, each with an array of three, and so six generator records in all.
    serializer.Serialize("mgCfgs", mgCfgs);
    // The three step queues have the same element type, so only the key tells them apart; swapping
    // two keys would still compile and would exchange the queues.
    serializer.Serialize("ecfgs", ecfgs);
    serializer.Serialize("afterDefenseEcfgs", afterDefenseEcfgs);
    serializer.Serialize("afterWaveDefenseEcfgs", afterWaveDefenseEcfgs);
    serializer.Serialize("useRoadChooser", useRoadChooser);
    serializer.Serialize("RC_EndLocalPos", RC_EndLocalPos);
    serializer.Serialize("RC_LeftLocalPos", RC_LeftLocalPos);
    serializer.Serialize("RC_RightLocalPos", RC_RightLocalPos);
    serializer.Serialize("RC_LeftLocalRot", RC_LeftLocalRot);
    serializer.Serialize("RC_RightLocalRot", RC_RightLocalRot);
    serializer.Serialize("RC_EndName", RC_EndName);
    serializer.Serialize("RC_LeftName", RC_LeftName);
    serializer.Serialize("RC_RightName", RC_RightName);
    serializer.Serialize("useCurRoad", useCurRoad);
    serializer.Serialize("useLeftRoad", useLeftRoad);
    serializer.Serialize("useRightRoad", useRightRoad);
    serializer.Serialize("useTankAfterAll", useTankAfterAll);
    serializer.Serialize("useFireAfterAll", useFireAfterAll);
    serializer.Serialize("wakeMonsterTime", wakeMonsterTime);
    // The spelling of the key is part of the data format. Changing the string gives the serializer
    // another name, whatever the member is called.
    serializer.Serialize("finishDelyTime", finishDelyTime);
    serializer.Serialize("DontShowFinishCG", DontShowFinishCG);
}

}  // namespace lumenar
