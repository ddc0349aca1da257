#pragma once

namespace lumenar {

class PickupSpawnGroup;
struct MonsterFieldInfo;
struct MonsterFieldInfoData;
struct ObstacleComponentFieldInfo;
struct ObstacleComponentFieldInfoData;
struct ObstacleContainerFieldInfo;
struct ObstacleContainerFieldInfoData;
struct ObstacleTriggerInfo;
struct ObstacleTriggerInfoData;
struct PickupSpawnGroupData;
struct PropSpawnInfo;
struct PropSpawnInfoData;

/// Converts between a plan's stored records and those of the run. The first argument is filled from the second.
class ObstacleGroupTransition {
public:
    static void TransObstacleComponentFiledInfo(ObstacleComponentFieldInfo& info,
                                                const ObstacleComponentFieldInfoData& data);
    /// Leaves `startSpeed` as it is.
    static void TransObstacleComponentFiledInfoData(ObstacleComponentFieldInfoData& data,
                                                    const ObstacleComponentFieldInfo& info);
    static void TransObstacleContainerFieldInfo(ObstacleContainerFieldInfo& info,
                                                const ObstacleContainerFieldInfoData& data);
    static void TransObstacleContainerFieldInfoData(ObstacleContainerFieldInfoData& data,
                                                    const ObstacleContainerFieldInfo& info);
    static void TransPropSpawnInfo(PropSpawnInfo& info, const PropSpawnInfoData& data);
    static void TransPropSpawnInfoData(PropSpawnInfoData& data, const PropSpawnInfo& info);
    /// While editing, a string of coins also gets its editable curve.
    static void TransPickupGroup(PickupSpawnGroup& group, const PickupSpawnGroupData& data, bool isPlaying);
    static void TransPickupGroupData(PickupSpawnGroupData& data, const PickupSpawnGroup& group);
    /// The idle path loses its durations, its start speed and its pauses, both ways.
    static void TransMonsterFieldInfo(MonsterFieldInfo& info, const MonsterFieldInfoData& data);
    static void TransMonsterFieldInfoData(MonsterFieldInfoData& data, const MonsterFieldInfo& info);

    // Defined beside the trigger's records.
    static void TransObstacleTrigger(ObstacleTriggerInfo& info, const ObstacleTriggerInfoData& data);
    static void TransObstacleTriggerData(ObstacleTriggerInfoData& data, const ObstacleTriggerInfo& info);
};

}  // namespace lumenar
