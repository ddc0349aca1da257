/*
 * Copies buildings, death triggers, box colliders and road-change triggers between stored records
 * and live objects, with one pair of functions for each kind. The Info functions fill the object
 * and the Data functions fill the record, so a field added to one direction must be added to the
 * other or it is lost on a round trip. Boxes and poses go through LoadBox and StoreBox.
 */
#include "game/run/buildings/BuildGroupTransition.h"

#include "game/hero/triggers/HeroTriggers.h"
#include "game/run/buildings/StoredBox.h"

namespace lumenar {

namespace {

template <class To, class From>
void CopyMotion(To& to, const From& from) {
    to.moveType = from.moveType;
    to.rotateType = from.rotateType;
    to.target = from.target;
    to.speed = from.speed;
    to.acceration = from.acceration;
    to.activeDis = from.activeDis;
}

template <class To, class From>
void CopyPlacement(To& to, const From& from) {
    to.buildName = from.buildName;
    to.localPosition = from.localPosition;
    to.localRotation = from.localRotation;
    to.localScale = from.localScale;
}

}  // namespace

void BuildGroupTransition::TransBuildInfo(BuildInfo& info, const BuildInfoData& data) {
    CopyPlacement(info, data);
    // Cleared first, so that a reused info does not keep the motion of an earlier record;
    // isSpawned and isHide stay as they were.
    info.buildCompInfo = {};
    if (!data.buildCompInfo) return;
    CopyMotion(info.buildCompInfo, *data.buildCompInfo);
    const std::optional<ObstacleAnimClipData>& clip = data.buildCompInfo->animClip;
    // A stored motion without a clip gets a default-made one, while a record without motion leaves
    // animClip empty.
    info.buildCompInfo.animClip = clip ? ObstacleAnimClip::FromStored(*clip) : ObstacleAnimClip();
}

void BuildGroupTransition::TransBuildInfoData(BuildInfoData& data, const BuildInfo& info) {
    CopyPlacement(data, info);
    // The record gets a motion even when all its values are defaults; emplace also drops a clip it
    // held before.
    CopyMotion(data.buildCompInfo.emplace(), info.buildCompInfo);
    if (const auto& clip = info.buildCompInfo.animClip) data.buildCompInfo->animClip = clip->ToStored();
}

void BuildGroupTransition::TransDeadTriggerInfo(DeadTrigger& trigger, const DeadTriggerData& data) {
    trigger.node->SetName(data.name);
    LoadBox(*trigger.node, data, "Obstacle", true);
    // Made once and then reused, so that loading the trigger again moves the point instead of
    // adding a second child.
    if (!trigger.rescurrectPoint) trigger.rescurrectPoint = Node::Create("复活点", trigger.node);
    trigger.rescurrectPoint->SetLocalPosition(data.resurrectPosition);
}

void BuildGroupTransition::TransDeadTriggerData(DeadTriggerData& data, const DeadTrigger& trigger) {
    data.name = trigger.node->Name();
    StoreBox(data, *trigger.node);
    if (trigger.rescurrectPoint) data.resurrectPosition = trigger.rescurrectPoint->LocalPosition();
}

void BuildGroupTransition::TransBoxColliderInfo(Node& box, const BoxColliderData& data) {
    box.SetName(data.name);
    LoadBox(box, data, "Ground", false);
}

void BuildGroupTransition::TransBoxColliderData(BoxColliderData& data, const Node& box) {
    data.name = box.Name();
    StoreBox(data, box);
}

void BuildGroupTransition::TransRoadChangeInfo(RoadChangeTrigger& trigger, const RoadChangeData& data) {
    trigger.swipeDir = static_cast<SwipeDir>(data.swipeDir);
    LoadBox(*trigger.node, data, "Obstacle", true);
}

void BuildGroupTransition::TransRoadChangeData(RoadChangeData& data, const RoadChangeTrigger& trigger) {
    data.swipeDir = static_cast<int>(trigger.swipeDir);
    StoreBox(data, *trigger.node);
}

}  // namespace lumenar
