/*
 * Passes the extended obstacle and its parts to a DataSerializer field by field, and copies two of
 * the parts without disturbing their run-time bindings. The Serialize methods are flat lists of
 * keys and members in the header's order, and the obstacle's list hands over nested records,
 * optionals and arrays as single values. Node and component references get no key, so they are not
 * part of the serialized form. The two SetData methods protect those references by saving them,
 * assigning the whole record and putting them back.
 */
#include "road/data/records/ExtendedObstacleRecords.h"

#include "road/data/DataSerializer.h"

namespace lumenar {

// The member target has no call here, since a live node reference has no place in stored data. A
// record filled from storage therefore still needs its node bound.
void ObstacleMoreData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("state", state);
    serializer.Serialize("gapTime", gapTime);
    serializer.Serialize("type", type);
    // The key has a capital V, like the member. PointB and AutoClose in the obstacle are
    // capitalised too, so keys must not be normalised to lower case.
    serializer.Serialize("Vec", Vec);
    serializer.Serialize("time", time);
    serializer.Serialize("str", str);
}

void ObstacleMoreData::SetData(const ObstacleMoreData& other) {
    // Must be taken before the assignment, which overwrites every member, target included.
    const Ref<Node> ownTarget = target;
    *this = other;
    // Without this line the record would end up bound to the other record's node. If this record
    // has its own node and time 1, and the other has a different node and time 3, the result is
    // its own node with time 3. A further run-time member would need the same save and restore.
    target = ownTarget;
}

void ObstacleMultiAnimData::Serialize(DataSerializer& serializer) {
    // This position is the only trace of the animated part in the stored data; animTarget and anim
    // get no key.
    serializer.Serialize("animTargetPos", animTargetPos);
    serializer.Serialize("isActive", isActive);
    serializer.Serialize("nextTime", nextTime);
    serializer.Serialize("defShow", defShow);
    serializer.Serialize("activeShow", activeShow);
    serializer.Serialize("animName", animName);
    serializer.Serialize("speed", speed);
    // Passed as a StoredWrapMode. FirstName in the header supplies the accepted second spelling
    // for one of its names.
    serializer.Serialize("wrapMode", wrapMode);
    // The move and rotation values that follow their flags are passed even when isMove or isRot is
    // false, so a switched-off motion keeps its settings.
    serializer.Serialize("isMove", isMove);
    serializer.Serialize("moveVec", moveVec);
    serializer.Serialize("moveTime", moveTime);
    serializer.Serialize("isRot", isRot);
    serializer.Serialize("rotVec", rotVec);
    serializer.Serialize("rotTime", rotTime);
}

void ObstacleMultiAnimData::SetData(const ObstacleMultiAnimData& other) {
    // The node and the component are saved together, because the assignment below replaces both.
    const Ref<Node> ownTarget = animTarget;
    const Ref<Component> ownAnim = anim;
    *this = other;
    // Both restores are needed. With only one of them, this record would pair its own node with
    // the other record's component, or the reverse.
    animTarget = ownTarget;
    anim = ownAnim;
}

void ObstacleMultiAnimTriggerData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("activeTime", activeTime);
}

void ObstacleComponentCurvedVO::Serialize(DataSerializer& serializer) {
    serializer.Serialize("isOpen", isOpen);
    // A Vec2 value that belongs to the data, unlike the target of ObstacleMoreData, which is a
    // node reference and is left out.
    serializer.Serialize("target", target);
    serializer.Serialize("distance", distance);
    serializer.Serialize("duration", duration);
}

void ObstacleComponentDebuffVO::Serialize(DataSerializer& serializer) {
    serializer.Serialize("debuffLifeTime", debuffLifeTime);
    serializer.Serialize("debuffAddSpeed", debuffAddSpeed);
    serializer.Serialize("debuffRemoveSpeed", debuffRemoveSpeed);
    serializer.Serialize("debuffMin", debuffMin);
    serializer.Serialize("debuffMax", debuffMax);
    // The current value is passed as it stands beside its two limits and is not clamped to them
    // here.
    serializer.Serialize("debuffCurr", debuffCurr);
    serializer.Serialize("debuffType", debuffType);
    serializer.Serialize("debuffOtherId", debuffOtherId);
    serializer.Serialize("debuffOtherRemoveDistance", debuffOtherRemoveDistance);
    // The key repeats the member's spelling letter for letter. Altering the string alone would
    // change the key and part it from data already stored under it.
    serializer.Serialize("debuffSeflLiveIdList", debuffSeflLiveIdList);
}

void KeyframeAnimAttributeData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("keyframeAnimType", keyframeAnimType);
    serializer.Serialize("keyframe", keyframe);
    serializer.Serialize("totalFrame", totalFrame);
    serializer.Serialize("time", time);
    serializer.Serialize("runAnimName", runAnimName);
    serializer.Serialize("keyframeAnimName", keyframeAnimName);
    serializer.Serialize("playerSpeed", playerSpeed);
    serializer.Serialize("wayPointIndex", wayPointIndex);
    serializer.Serialize("deltaDistance", deltaDistance);
    serializer.Serialize("position", position);
}

void CatchObstacleInfoData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("localPosition", localPosition);
    // A Vec3 of Euler degrees. The obstacle uses the same key localRotation for a Quat, so the key
    // alone does not tell which form a value has.
    serializer.Serialize("localRotation", localRotation);
    serializer.Serialize("localScale", localScale);
}

void BrokenLineAnimEventData::Serialize(DataSerializer& serializer) {
    // A plain int, while type in ObstacleMoreData is an enum, so the same key carries different
    // C++ types in the two records.
    serializer.Serialize("type", type);
    serializer.Serialize("animName", animName);
    serializer.Serialize("animSpeed", animSpeed);
    serializer.Serialize("loop", loop);
    serializer.Serialize("moveSpeed", moveSpeed);
    serializer.Serialize("isExpend", isExpend);
}

// Passes all members whatever the type and mode fields hold; there is no branch on activeType,
// openType or animType. Settings that belong to an unselected mode are thus kept, and a new mode
// needs only calls for its new members.
void ObstacleComponentFieldInfoData1::Serialize(DataSerializer& serializer) {
    serializer.Serialize("isSpawned", isSpawned);
    serializer.Serialize("isHide", isHide);
    // Ends in Id, whereas the enemy records use containerID. As strings the two keys differ.
    serializer.Serialize("containerId", containerId);
    serializer.Serialize("obstacleID", obstacleID);
    serializer.Serialize("moveSpeed", moveSpeed);
    serializer.Serialize("activeDistance", activeDistance);
    serializer.Serialize("localPosition", localPosition);
    serializer.Serialize("localRotation", localRotation);
    serializer.Serialize("localScale", localScale);
    serializer.Serialize("colliderRadius", colliderRadius);
    serializer.Serialize("colliderCenter", colliderCenter);
    serializer.Serialize("colliderSize", colliderSize);
    serializer.Serialize("activeType", activeType);
    // The optional itself is passed and not dereferenced, so an empty one is acceptable at this
    // point. The same holds for the other optional parts below.
    serializer.Serialize("triggerTargetInfo", triggerTargetInfo);
    serializer.Serialize("spaceType", spaceType);
    serializer.Serialize("moveStart", moveStart);
    serializer.Serialize("moveEnd", moveEnd);
    serializer.Serialize("PointB", PointB);
    serializer.Serialize("rotationSmooth", rotationSmooth);
    serializer.Serialize("isLoop", isLoop);
    serializer.Serialize("AutoClose", AutoClose);
    // Positions and rotations of the spline nodes travel as two separate arrays. Nothing here
    // compares their lengths.
    serializer.Serialize("splineNodePos", splineNodePos);
    serializer.Serialize("splineNodeRot", splineNodeRot);
    serializer.Serialize("openType", openType);
    serializer.Serialize("brokenLinePos", brokenLinePos);
    serializer.Serialize("brokenLineAnimEvent", brokenLineAnimEvent);
    serializer.Serialize("catchObsInfo", catchObsInfo);
    serializer.Serialize("spawnType", spawnType);
    serializer.Serialize("spawnID", spawnID);
    serializer.Serialize("catchAnimID", catchAnimID);
    serializer.Serialize("startSpeed", startSpeed);
    serializer.Serialize("bounceTarget", bounceTarget);
    serializer.Serialize("bounceStart", bounceStart);
    // Four fixed slots rather than an array, and mechanismCount does not limit them here: with a
    // count of 2, openMechanism3 and openMechanism4 are still passed.
    serializer.Serialize("openMechanism1", openMechanism1);
    serializer.Serialize("openMechanism2", openMechanism2);
    serializer.Serialize("openMechanism3", openMechanism3);
    serializer.Serialize("openMechanism4", openMechanism4);
    serializer.Serialize("mechanismCount", mechanismCount);
    serializer.Serialize("isCanShift", isCanShift);
    serializer.Serialize("upSpeed", upSpeed);
    serializer.Serialize("flySpeed", flySpeed);
    serializer.Serialize("gravity", gravity);
    serializer.Serialize("accTime", accTime);
    serializer.Serialize("up", up);
    serializer.Serialize("down", down);
    serializer.Serialize("left", left);
    serializer.Serialize("right", right);
    serializer.Serialize("aiType", aiType);
    serializer.Serialize("random", random);
    serializer.Serialize("randomRate", randomRate);
    serializer.Serialize("totemsAniID", totemsAniID);
    serializer.Serialize("activeAnimDis", activeAnimDis);
    serializer.Serialize("isFowardPlay", isFowardPlay);
    serializer.Serialize("isActiveTargetEffect", isActiveTargetEffect);
    serializer.Serialize("resurrectionType", resurrectionType);
    serializer.Serialize("resurrectPos", resurrectPos);
    serializer.Serialize("moreDataList", moreDataList);
    serializer.Serialize("obstacleCurved", obstacleCurved);
    serializer.Serialize("obstacleDebuff", obstacleDebuff);
    serializer.Serialize("animType", animType);
    serializer.Serialize("animClip", animClip);
    serializer.Serialize("activeAnimClip", activeAnimClip);
    serializer.Serialize("idleAnimNames", idleAnimNames);
    // A single optional part animation, stored beside multiAnimList, an array of the same type. A
    // key changed in ObstacleMultiAnimData::Serialize affects both.
    serializer.Serialize("multiAnimDef", multiAnimDef);
    serializer.Serialize("multiAnimList", multiAnimList);
    serializer.Serialize("multiAnimTriggerData", multiAnimTriggerData);
    serializer.Serialize("minRandomTime", minRandomTime);
    serializer.Serialize("maxRandomTime", maxRandomTime);
    serializer.Serialize("particleType", particleType);
    serializer.Serialize("activeParticleDis", activeParticleDis);
    serializer.Serialize("isRender", isRender);
    serializer.Serialize("openDistanceMode", openDistanceMode);
    serializer.Serialize("keyframeAttribute", keyframeAttribute);
    serializer.Serialize("cameraParamType", cameraParamType);
    // This part is declared with the dormant records, so a change to its keys there also changes
    // what an extended obstacle stores.
    serializer.Serialize("cameraParameterRecorderData", cameraParameterRecorderData);
    serializer.Serialize("skillProtected", skillProtected);
}

}  // namespace lumenar
