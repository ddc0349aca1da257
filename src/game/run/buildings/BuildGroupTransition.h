#pragma once
#include "game/run/buildings/BuildInfo.h"
#include "road/data/records/BuildGroupData.h"

namespace lumenar {

class DeadTrigger;
class RoadChangeTrigger;

/// Between a building plan's stored records and its objects. The first argument is the one that is filled.
class BuildGroupTransition {
public:
    static void TransBuildInfo(BuildInfo& info, const BuildInfoData& data);
    static void TransDeadTriggerInfo(DeadTrigger& trigger, const DeadTriggerData& data);
    static void TransBoxColliderInfo(Node& box, const BoxColliderData& data);
    static void TransRoadChangeInfo(RoadChangeTrigger& trigger, const RoadChangeData& data);

    static void TransBuildInfoData(BuildInfoData& data, const BuildInfo& info);
    static void TransDeadTriggerData(DeadTriggerData& data, const DeadTrigger& trigger);
    static void TransBoxColliderData(BoxColliderData& data, const Node& box);
    static void TransRoadChangeData(RoadChangeData& data, const RoadChangeTrigger& trigger);
};

}  // namespace lumenar
