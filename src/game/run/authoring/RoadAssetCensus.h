#pragma once
#include "game/run/streaming/MapRandom.h"

/// Tools that prepare a scene: they count what its roads need and tie each level to its set-up.
namespace lumenar {

/// For each obstacle template, by id - 1, the most that any one piece of a level's road places.
class RoadAssetInfo : public Component {
public:
    static void Describe(Type<RoadAssetInfo>& type);

    std::vector<int> spawnObstacleNum;
};

struct RoadBossInfo {
    int petId = 0;
    float createDis = 0;
};

struct LevelConfig {
    static void Describe(Type<LevelConfig>& type);

    Ref<MapRandom> mapRandom;
    int cameraAttriID = 0;
    int startSceneID = 1;
};

/// Lies on the node whose children are "Level1", "Level2" and so on.
class LevelConfigManager : public Component {
public:
    static void Describe(Type<LevelConfigManager>& type);
    static Ref<LevelConfigManager> Instance() { return SceneSingleton<LevelConfigManager>(); }

    std::vector<LevelConfig> levelConfigs;
    std::vector<Ref<RoadAssetInfo>> roadAssetInfos;

    void InitRoadAssetInfo();
    void AddLevelConfig();
    /// Applies the level's set-up and gives its sequence; none for an unknown level.
    Ref<MapRandom> InitLevelConfig(int levelID);

private:
    Ref<MapRandom> SequenceOf(int levelID) const;
};

/// Marks a hand-made road piece and its ends.
class MapNode : public Component {
public:
    static void Describe(Type<MapNode>& type);

    Ref<Node> StartPoint;
    Ref<Node> EndPoint;
    Ref<Node> EndPoint2;  ///< only a transition has one
    int ThemeID = 0;
    int ID = 0;
    int transitionType = 0;
    bool isCurve = false;

    void EnableStartPoint();

private:
    void OnCreated() override;
};

/// Prepares a hand-made road piece: collects its plans and its paths.
class RoadGenerator : public Component {
public:
    static void Describe(Type<RoadGenerator>& type);

    void InitRoad();
};

class RoadCreater : public Component {};

}  // namespace lumenar
