#pragma once
#include "game/obstacles/plans/PlanRecords.h"

namespace lumenar {

class DataSerializableProxyBehavior;
class Ground;
class MonsterControl;
class ObstacleTrigger;
class PickupSpawnGroup;
struct MonsterFieldInfo;
struct ObstacleGroupData;
struct ObstacleTriggerInfo;

/// One obstacle plan of a road piece. It keeps records, and has pooled objects for them only while the hero is near.
class ObstacleGroup : public Component {
public:
    static inline float HideDistance = 200;
    static inline float ReverseShowDistance = 40;
    static inline float ReverseHideDistance = 120;

    static void Describe(Type<ObstacleGroup>& type);

    ObstacleGroup();
    ~ObstacleGroup() override;

    float ShowDistance = 300;
    bool canUseDriver = true;
    bool startShow = false;
    bool showAllContainer = false;  ///< asks for the containers to be put back to their records

    // The records, each followed by the objects that show them.
    std::vector<ObstacleComponentFieldInfo> obstacleInfoList;
    std::vector<Ref<Node>> obstacleObjs;
    std::vector<Ref<ObstacleComponent>> obstacleComps;
    std::vector<ObstacleContainerFieldInfo> obstacleContainerList;
    std::vector<Ref<ObstacleContainer>> obstacleContainers;
    std::vector<PropSpawnInfo> propSpawnInfos;
    std::vector<Ref<Node>> props;
    std::vector<MonsterFieldInfo> monsterInfoList;
    std::vector<Ref<Node>> monsterObjs;
    std::vector<Ref<MonsterControl>> monsterCtrls;  ///< only the editor's save fills it
    std::vector<ObstacleTriggerInfo> obstacleTriggerInfoList;
    std::vector<Ref<ObstacleTrigger>> obstacleTriggerList;

    std::vector<Ref<PickupSpawnGroup>> pickupGroups;
    std::vector<Ref<Node>> buffProps;

    void ShowObstacles();
    void StopCheckShow() { startShow = false; }
    /// Returns what it holds, then tells the road piece.
    void PutbackObstacles();
    /// The same without telling the piece.
    void PutbackObstacleObjects();

    void SortGroupObjects(bool isReverse);
    void ShowObstacleByInfo(int index);
    void HideObstacleByInfo(int index);
    void UpdateShowMonsters();
    void ShowMonsterByInfo(int index);
    /// Makes the next trigger, however far the hero is.
    void UpdateShowObstacleTrigger();
    /// These two look at one record a call, in the sorted order.
    void UpdateShowObstacles();
    void UpdateHideObstacles();
    /// The parent for the content of a container; none without such a container.
    Ref<Node> GetObstacleContainerTrans(int id, bool isPlaying);

    /// Nothing for null.
    void CreateObstacleGroup(const ObstacleGroupData* data, bool isPlaying);
    void CreateObstacleGroup(const ObstacleGroupData& data, bool isPlaying) { CreateObstacleGroup(&data, isPlaying); }
    void WriteTo(ObstacleGroupData& data) const;

    // For the editing tools.
    void TransObstacleGroup();
    void TransObstacleGroupData(Ref<DataSerializableProxyBehavior> target) const;
    /// Turns the objects below the plan into records. A kind of which there is none keeps its records.
    void SerializeObstacles();
    void DeserializeObstacles();
    void CreateCoinSpline();
    void CreateObstacleContainer();

private:
    void Step() override;

    Ref<Node> ParentFor(int containerId, bool isPlaying);
    Ref<ObstacleContainer> FindContainer(int id) const;
    /// From the hero to a record's place, read in the plan's own space, also for a record in a container.
    Vec3 FromHero(Vec3 localPosition) const;
    bool IsLeftBehind(const ObstacleComponent& shown, bool useOwnDistance) const;
    void PlaceProps();
    void RestoreContainers();
    void UpdateObstacles();
    void UpdatePickups();
    void PutbackPickups();
    Ref<ObstacleContainer> AddContainer(int number);
    /// Makes what a container's end has destroyed, or what was never made.
    void CreateMissingNodes(bool isPlaying);
    Ref<PickupSpawnGroup> AddPickupGroup(std::string_view name, Ref<Node> parent);

    std::vector<PickupSpawnGroupData> pickupRecords;
    bool isSorted = false;
    bool sortOrder = false;  ///< whether the records were last sorted for a reversed road
    Ref<Ground> parentGround;
    int curObstacleTriggerIndex = 0;
    int curObsShowID = 0;
    int curObsHideID = 0;
};

}  // namespace lumenar
