/*
 * Lists, for a build group and the records inside it, which members go through the serializer,
 * under which key and in which order. BuildGroupData is the outermost record: it passes on its
 * collections, and the other methods here describe the parts. The values are handed over as they
 * are, with no range check or conversion, so code that uses a record must cope with whatever was
 * stored. The proxy holder recognises a build plan by this same group class.
 */
#include "road/data/records/BuildGroupData.h"

#include "road/data/DataSerializer.h"

namespace lumenar {

void BuildComponentInfoData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("moveType", moveType);
    serializer.Serialize("rotateType", rotateType);
    serializer.Serialize("target", target);
    serializer.Serialize("speed", speed);
    serializer.Serialize("acceration", acceration);
    serializer.Serialize("activeDis", activeDis);
    serializer.Serialize("animClip", animClip);
}

void BuildInfoData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("buildName", buildName);
    serializer.Serialize("localPosition", localPosition);
    serializer.Serialize("localRotation", localRotation);
    serializer.Serialize("localScale", localScale);
    // The nested component info follows the build's name and local pose as one member, under its
    // own key.
    serializer.Serialize("buildCompInfo", buildCompInfo);
}

void BoxColliderData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("name", name);
    serializer.Serialize("localPosition", localPosition);
    serializer.Serialize("localRotation", localRotation);
    serializer.Serialize("localScale", localScale);
    serializer.Serialize("colliderCenter", colliderCenter);
    serializer.Serialize("colliderSize", colliderSize);
}

void DeadTriggerData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("name", name);
    serializer.Serialize("localPosition", localPosition);
    serializer.Serialize("localRotation", localRotation);
    serializer.Serialize("localScale", localScale);
    serializer.Serialize("colliderCenter", colliderCenter);
    serializer.Serialize("colliderSize", colliderSize);
    // The members before this one have the same keys and order as in BoxColliderData; the
    // resurrect position comes last.
    serializer.Serialize("resurrectPosition", resurrectPosition);
}

void RoadChangeData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("swipeDir", swipeDir);
    serializer.Serialize("localPosition", localPosition);
    serializer.Serialize("localRotation", localRotation);
    serializer.Serialize("localScale", localScale);
    serializer.Serialize("colliderCenter", colliderCenter);
    serializer.Serialize("colliderSize", colliderSize);
}

void RoadSplineData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("localPosition", localPosition);
    serializer.Serialize("localRotation", localRotation);
    serializer.Serialize("localScale", localScale);
    serializer.Serialize("colliderCenter", colliderCenter);
    serializer.Serialize("colliderSize", colliderSize);
    // Positions and rotations are two separate members, and nothing here makes them equally long.
    serializer.Serialize("splineNodesPos", splineNodesPos);
    serializer.Serialize("splineNodesRot", splineNodesRot);
    serializer.Serialize("speed", speed);
    serializer.Serialize("trackId", trackId);
}

void FishPushData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("type", type);
    serializer.Serialize("localPosition", localPosition);
    serializer.Serialize("localRotation", localRotation);
    serializer.Serialize("localScale", localScale);
    serializer.Serialize("colliderCenter", colliderCenter);
    serializer.Serialize("colliderSize", colliderSize);
}

void BuildGroupData::Serialize(DataSerializer& serializer) {
    // Key and member differ here: the serializer is given "BuildShowDistance", so a search for the
    // member's name does not find the key. Renaming the member leaves the key alone, while editing
    // the string changes what the serializer is asked for.
    serializer.Serialize("BuildShowDistance", ShowDistance);
    serializer.Serialize("buildList", buildList);
    serializer.Serialize("deadZone", deadZone);
    serializer.Serialize("boxCollider", boxCollider);
    serializer.Serialize("roadChange", roadChange);
    serializer.Serialize("roadSpline", roadSpline);
    serializer.Serialize("fishPush", fishPush);
}

}  // namespace lumenar
