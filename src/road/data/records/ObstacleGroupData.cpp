/*
 * Lists the fields of an obstacle plan for the serializer, two settings and then the arrays of
 * records, and copies a chosen part of one plan into another.
 */
#include "road/data/records/ObstacleGroupData.h"

#include "road/data/DataSerializer.h"

namespace lumenar {

void ObstacleGroupData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("canUseDriver", canUseDriver);
    serializer.Serialize("ShowDistance", ShowDistance);
    serializer.Serialize("obstacleInfoList", obstacleInfoList);
    serializer.Serialize("obstacleContainerList", obstacleContainerList);
    serializer.Serialize("propSpawnInfos", propSpawnInfos);
    serializer.Serialize("buffPropInfos", buffPropInfos);
    serializer.Serialize("pickupGroups", pickupGroups);
    serializer.Serialize("cameraParameterRecord", cameraParameterRecord);
    serializer.Serialize("enemys", enemys);
    serializer.Serialize("roadModes", roadModes);
    serializer.Serialize("storyControl", storyControl);
    serializer.Serialize("tutorialShow", tutorialShow);
    serializer.Serialize("bossList", bossList);
    serializer.Serialize("plebs", plebs);
    serializer.Serialize("enemyContainer", enemyContainer);
    serializer.Serialize("monsterInfoList", monsterInfoList);
    serializer.Serialize("obstacleTriggerInfoList", obstacleTriggerInfoList);
}

// The copied lists replace the target's own and are not merged with them. Containers are not
// copied, so an obstacle that arrives with `containerId` 3 refers to container 3 of the target, or
// to the plan itself if the target has none.
void ObstacleGroupData::Clone(const ObstacleGroupData& other) {
    canUseDriver = other.canUseDriver;
    obstacleInfoList = other.obstacleInfoList;
    propSpawnInfos = other.propSpawnInfos;
    buffPropInfos = other.buffPropInfos;
}

}  // namespace lumenar
