#pragma once
// What a plan holds while the game runs. Each record has the fields of its stored form, and knows how to fill them from
// an object in the scene.

#include "road/data/records/ObstacleRecords.h"
#include "road/data/records/SpawnRecords.h"

namespace lumenar {

class MoveObstacleAttribute;
class ObstacleComponent;
class ObstacleContainer;
class SplineObstacleAttribute;

using TriggerTargetInfo = TriggerTargetData;

/// One obstacle. `isSpawned` says that the plan has tried to show it in this use of the road piece, and `isHide` that
/// it was skipped or is gone again.
struct ObstacleComponentFieldInfo : ObstacleComponentFieldInfoData {
    /// Without what the optional parts add: see ObstacleComponent::Serialized.
    static ObstacleComponentFieldInfo CreateObstacleComponentInfo(const ObstacleComponent& comp);

    void SetStaticObstacleInfo(const ObstacleComponent& comp);
    void SetTriggerResultData(const ObstacleComponent& comp);
    void SetObstacleAttribute(const ObstacleComponent& comp);
    void SetMoveObstacleInfo(const MoveObstacleAttribute& a);
    void SetSplineObstacleInfo(const SplineObstacleAttribute& a);
};

/// One container.
struct ObstacleContainerFieldInfo : ObstacleContainerFieldInfoData {
    static ObstacleContainerFieldInfo CreateObstacleContainerInfo(ObstacleContainer& c);

    ObstacleContainerFieldInfo() { AutoClose = true; }

    void SetStaticObstacleInfo(const ObstacleContainer& c);
    void SetObstacleAttribute(ObstacleContainer& c);
    void SetMoveObstacleInfo(const MoveObstacleAttribute& a);
    void SetSplineObstacleInfo(const SplineObstacleAttribute& a);
};

/// One power-up on the road.
struct PropSpawnInfo : PropSpawnInfoData {};

/// Gives a node the local pose of a record.
template <class Record>
void ApplyLocalPose(Node& node, const Record& record) {
    node.SetLocalPose(record.localPosition, record.localRotation, record.localScale);
}

/// Gives a record the local pose of a node.
template <class Record>
void RecordLocalPose(Record& record, const Node& node) {
    record.localPosition = node.LocalPosition();
    record.localRotation = node.LocalRotation();
    record.localScale = node.LocalScale();
}

}  // namespace lumenar
