/*
 * Gives the serializer each member of an obstacle and of a container under its stored key. The two
 * records are linked only by number: an obstacle carries the `containerId` of the container it
 * belongs to, and nothing here checks that such a container exists. Many fields occur in both
 * records, but their keys and defaults are not always the same, so a change to one record cannot
 * simply be carried over to the other.
 */
#include "road/data/records/ObstacleRecords.h"

#include "road/data/DataSerializer.h"

namespace lumenar {

void ObstacleComponentFieldInfoData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("isSpawned", isSpawned);
    serializer.Serialize("isHide", isHide);
    serializer.Serialize("containerId", containerId);
    serializer.Serialize("obstacleID", obstacleID);
    serializer.Serialize("moveSpeed", moveSpeed);
    serializer.Serialize("activeDistance", activeDistance);
    serializer.Serialize("localPosition", localPosition);
    serializer.Serialize("localRotation", localRotation);
    serializer.Serialize("localScale", localScale);
    // Optional, so an obstacle with no trigger box differs from one whose box has only default
    // values. Code that uses the box has to test for it first.
    serializer.Serialize("triggerTargetInfo", triggerTargetInfo);
    serializer.Serialize("moveType", moveType);
    serializer.Serialize("moveActiveType", moveActiveType);
    // The blank before the closing quote is part of the key. `isLocal ` and `isLocal` are
    // different strings, so a trimmed key would no longer match the stored one and the field would
    // keep its default. The container record has a field of this name too, but its key has no
    // blank.
    serializer.Serialize("needDestroyWhenMoveEnd ", needDestroyWhenMoveEnd);
    serializer.Serialize("isLocal ", isLocal);
    serializer.Serialize("localMoveType ", localMoveType);
    serializer.Serialize("moveStart", moveStart);
    serializer.Serialize("moveEnd", moveEnd);
    // Unlike the points of BaseMovePathInfoData, which start at z 2 and -2, these two have no
    // offsets of their own as defaults. A file that leaves them out gives two equal points.
    serializer.Serialize("PointA", PointA);
    serializer.Serialize("PointB", PointB);
    serializer.Serialize("rotationSmooth", rotationSmooth);
    serializer.Serialize("isLoop", isLoop);
    serializer.Serialize("loopTime", loopTime);
    // Defaults to true here but to false in the container record, so leaving the key out means
    // something different in each.
    serializer.Serialize("AutoClose", AutoClose);
    serializer.Serialize("useParaCurveMove", useParaCurveMove);
    serializer.Serialize("paraCurveMoveTime", paraCurveMoveTime);
    // Not the same field as `upSpeed` further down: the keys differ in one capital letter, and the
    // defaults are 10 here and 15 there.
    serializer.Serialize("upspeed", upspeed);
    serializer.Serialize("paraTargetName", paraTargetName);
    serializer.Serialize("paraCurveMove_localPosition", paraCurveMove_localPosition);
    serializer.Serialize("paraCurveMove_localRotation", paraCurveMove_localRotation);
    serializer.Serialize("splineNodePos", splineNodePos);
    serializer.Serialize("splineNodeRot", splineNodeRot);
    serializer.Serialize("durations", durations);
    serializer.Serialize("startSpeed", startSpeed);
    serializer.Serialize("bounceTarget", bounceTarget);
    serializer.Serialize("bounceStart", bounceStart);
    serializer.Serialize("isCanShift", isCanShift);
    serializer.Serialize("newObjPos", newObjPos);
    serializer.Serialize("newObjRot", newObjRot);
    serializer.Serialize("newObjTime", newObjTime);
    serializer.Serialize("flyTime", flyTime);
    serializer.Serialize("shiftAngle", shiftAngle);
    serializer.Serialize("triggerResult", triggerResult);
    serializer.Serialize("upSpeed", upSpeed);
    serializer.Serialize("flySpeed", flySpeed);
    serializer.Serialize("delyTime", delyTime);
    serializer.Serialize("gravity", gravity);
    serializer.Serialize("accTime", accTime);
    // `awardPoses` and `awardTimes` are stored as separate arrays. Nothing here ties their lengths
    // together, so code that walks them as pairs has to compare the lengths itself.
    serializer.Serialize("awardPoses", awardPoses);
    serializer.Serialize("awardTimes", awardTimes);
    serializer.Serialize("up", up);
    serializer.Serialize("down", down);
    serializer.Serialize("left", left);
    serializer.Serialize("right", right);
    serializer.Serialize("aiType", aiType);
    serializer.Serialize("random", random);
    // With the blank lost, an obstacle stored with a rate of 0.25 would fall back to the default
    // 1, and no error would be raised here.
    serializer.Serialize("showRate ", showRate);
    serializer.Serialize("MO_health ", MO_health);
    serializer.Serialize("MO_flyToPlayer ", MO_flyToPlayer);
    serializer.Serialize("MO_flySpeed ", MO_flySpeed);
    serializer.Serialize("MO_StayPosID ", MO_StayPosID);
    // A second number from the enumeration that `moveActiveType` uses, held separately: setting
    // one leaves the other as it is.
    serializer.Serialize("activeType ", activeType);
    serializer.Serialize("showAnimDis ", showAnimDis);
    serializer.Serialize("activeAnimDis ", activeAnimDis);
    serializer.Serialize("showAnimClips ", showAnimClips);
    serializer.Serialize("idleAnimClips ", idleAnimClips);
    serializer.Serialize("activeAnimClips ", activeAnimClips);
    serializer.Serialize("activedAnimClips ", activedAnimClips);
    serializer.Serialize("useOwnHideDistance ", useOwnHideDistance);
    serializer.Serialize("OwnHideDistance ", OwnHideDistance);
    // From here on the keys carry no blank again, so `useOwnShowDistance` and `useOwnHideDistance
    // ` follow different spellings although they look like a pair.
    serializer.Serialize("useOwnShowDistance", useOwnShowDistance);
    serializer.Serialize("showDistance", showDistance);
    serializer.Serialize("RotType", RotType);
    serializer.Serialize("useRealDistance", useRealDistance);
    serializer.Serialize("changePointExMotions", changePointExMotions);
    serializer.Serialize("changePoints", changePoints);
    serializer.Serialize("useShakeScreen", useShakeScreen);
    serializer.Serialize("shakeTime", shakeTime);
    serializer.Serialize("shakeIntensity", shakeIntensity);
    serializer.Serialize("cannotBeHitFly", cannotBeHitFly);
}

// All keys here are free of trailing blanks, including those that have one in the obstacle record,
// such as `activeType`. `containerId` defaults to 0 in both records, so a container stored without
// the key has the same number as an obstacle stored without it. Only `PointB` exists here; there
// is no `PointA`.
void ObstacleContainerFieldInfoData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("containerId", containerId);
    serializer.Serialize("type", type);
    serializer.Serialize("localPosition", localPosition);
    serializer.Serialize("localRotation", localRotation);
    serializer.Serialize("localScale", localScale);
    serializer.Serialize("openDistanceMode", openDistanceMode);
    serializer.Serialize("center", center);
    serializer.Serialize("size", size);
    serializer.Serialize("activeType", activeType);
    serializer.Serialize("activeDistance", activeDistance);
    serializer.Serialize("moveSpeed", moveSpeed);
    serializer.Serialize("moveStart", moveStart);
    serializer.Serialize("moveEnd", moveEnd);
    serializer.Serialize("PointB", PointB);
    serializer.Serialize("rotationSmooth", rotationSmooth);
    serializer.Serialize("isLoop", isLoop);
    serializer.Serialize("AutoClose", AutoClose);
    serializer.Serialize("splineNodePos", splineNodePos);
    serializer.Serialize("splineNodeRot", splineNodeRot);
    serializer.Serialize("RotType", RotType);
    serializer.Serialize("needDestroyWhenMoveEnd", needDestroyWhenMoveEnd);
}

}  // namespace lumenar
