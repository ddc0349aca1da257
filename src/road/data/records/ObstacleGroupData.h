#pragma once
#include "road/data/records/DormantRecords.h"
#include "road/data/records/ObstacleRecords.h"
#include "road/data/records/SpawnRecords.h"
#include "road/data/records/TriggerRecords.h"

namespace lumenar {

/// An obstacle plan: everything that the hero meets on a segment.
struct ObstacleGroupData : IDataSerializable {
    bool canUseDriver = true;
    float ShowDistance = 300;
    StoredArray<ObstacleComponentFieldInfoData> obstacleInfoList;
    StoredArray<ObstacleContainerFieldInfoData> obstacleContainerList;
    StoredArray<PropSpawnInfoData> propSpawnInfos;
    StoredArray<BuffPropInfoData> buffPropInfos;
    StoredArray<PickupSpawnGroupData> pickupGroups;
    StoredArray<CameraParameterRecorderData> cameraParameterRecord;
    StoredArray<EnemyControlData> enemys;
    StoredArray<SwitchRoadModeData> roadModes;
    StoredArray<StoryControlData> storyControl;
    StoredArray<TutorialShowData> tutorialShow;
    StoredArray<BossData> bossList;
    StoredArray<PlebData> plebs;
    StoredArray<EnemyContainerData> enemyContainer;
    StoredArray<MonsterFieldInfoData> monsterInfoList;
    StoredArray<ObstacleTriggerInfoData> obstacleTriggerInfoList;

    void Serialize(DataSerializer& serializer) override;
    /// Takes over `canUseDriver`, the obstacles, the props and the buff props; the rest stays.
    void Clone(const ObstacleGroupData& other);
};
struct ObstacleGroupFactory : DefaultDataSerializableFactory<ObstacleGroupData> {};

}  // namespace lumenar
