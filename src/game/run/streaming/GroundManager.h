#pragma once
#include "game/hero/movement/TrackInfo.h"
#include "game/run/streaming/MapRandom.h"

namespace lumenar {

class CharacterControl;
class Ground;
class Spline;

enum class GroundType { Normal, IsLoading, Rainbow, Boss, Tutorial };

/// Which of the opening cut-scene's start roads, from 1, a level shows.
struct StartRoadConfig {
    static void Describe(Type<StartRoadConfig>& type);

    int levelID = 0;
    int startRoadId = 0;
};

/// The road streamer. It appends the pieces of the map sequence ahead of the hero, knows which one he is on, and tells
/// every runner where on the road it is.
class GroundManager : public Component {
public:
    static constexpr int Special_Type_Tutorial = 0;
    /// The squared distance beyond which a passed piece goes back to the pool.
    static inline float AddNextMapDistance = 80000;
    /// On a reversed road a piece is added within this squared distance of the newest one's start.
    static constexpr float ReverseAddDistance = 5000;
    /// A piece is added while the newest one ends this near the hero, unless a scene says otherwise.
    static constexpr float DefaultRoadAddDistance = 350;

    static void Describe(Type<GroundManager>& type);
    static Ref<GroundManager> Instance() { return SceneSingleton<GroundManager>(); }
    /// False also in a scene without a streamer.
    static bool IsRoadReversed() { return Instance() && Instance()->isReverse; }

    Ref<Node> FirstGround;
    Ref<Node> newMap;  ///< the piece appended last
    Ref<Ground> newMapGround;
    int SceneID = 1;  ///< the theme whose sky is shown
    bool isReverse = false;
    Ref<Ground> curGround;
    int speedID = 0;  ///< the difficulty, from 0
    Ref<MapRandom> mapRandom;
    GroundType groundType = GroundType::Normal;
    int levelID = 0;
    LayerMask groundLayer;
    Ref<MapRandomManager> mapRandomManager;
    float maxSpeed = 0;
    bool changeSpeedInEndlessLevel = true;  ///< in an endless run the speed never drops
    bool isBuildStatic = false;
    Ref<Spline> spline;  ///< set before the event that starts a spline run
    float RoadAddDistance = DefaultRoadAddDistance;
    bool ShowTrackNodes = false;
    bool RoadLoop = false;  ///< repeats the last entry
    std::vector<StartRoadConfig> StartRoadConfigs;
    Ref<Ground> endGround;
    std::optional<MapConfig> mapConfig;
    TrackInfo trackInfo;  ///< every answer is this one record, whoever asked

    /// Takes the sequence of the child "Level<N>", else of the template of that name in "Game/Levels".
    void InitLevelModel(int level);
    void Initialize();
    MapRandom::Branches GetMapRandomDict() const;
    bool IsBuildStatic() const;
    void CheckCameraState();

    // Building the road.
    void AddNextRoad();
    void InitMapData(Ref<Node> map, int sceneId, int obstacleID, int buildId, float speed, int pathId,
                     std::string_view key, bool dontDestroy);
    /// Parks every piece after the current one.
    void RemoveNextGround();
    void ChangeCurGroundByConfig(int sceneId, int mapId, bool changeCurGround);
    void EnterRainbowRoad(bool isEnter);
    /// `roadid` is 0 for the left branch of the pending fork and 1 for the right. False when there is no such branch.
    bool CreateTheChooseRoad(Ref<Node> start, Vec3 dir, int roadid);
    void ReverseMoveDirection(bool reverse);
    void ResetNextMapByChangeTrack();
    void MoveToRoadStart();

    // The current piece.
    /// The last answer, unchanged, when no piece holds the position.
    TrackInfo& GetMoveDirection(Vec3 position, bool changeCurGround, Ref<CharacterControl> runner);
    bool GetMoveDirectionByGround(Vec3 position, Ref<Ground> ground, Ref<CharacterControl> runner);
    TrackInfo& GetLastTrackInfo() { return trackInfo; }
    /// Whether there is road under the position, of whichever piece.
    bool InGround(Ref<Ground> ground, Vec3 position) const;
    void ChangeCurGround(Ref<Ground> ground, bool changeCurGround);
    void EnterNewGround(Ref<Ground> ground, bool changeCurGround);
    void ChangeCharaterState(int waypointIndex);
    void CheckSplineState(int waypointIndex);
    void ChangeCurGroundFromSpline();
    void SetDifficultyLevel(int level);
    void MoveToCurGroundStart();
    void ResetTrackID(Vec3 position, const TrackInfo& info);

    // The census, for preparing a scene.
    std::map<int, int> MaxObstacleNum;  ///< by template id, the most that one piece places
    std::vector<int> spawnObstacleNum;  ///< the same for the endless road, by id - 1
    void GetSceneAssetInfo();
    void GetMapAssetInfo(const MapRandom& sequence, std::vector<int>& numbers);
    const std::vector<int>& GetSpawnObstacleNumber() const { return spawnObstacleNum; }

private:
    void OnCreated() override;
    void Step() override;

    /// These give the prepared piece, or none when nothing is to be placed.
    Ref<Ground> TakeNextPiece();
    Ref<Ground> TakeRainbowPiece();
    Ref<Ground> TakeEntry();
    Ref<Ground> AddSpecialRoad();
    Ref<Ground> TakePiece(const MapConfig& entry);
    void OpenFirstGround();
    void ShowStartRoad() const;
    void RetirePiecesAhead(bool park);
    void ParkPiecesBehind();
    void EndRoadAtCurGround();
    void Place(Ground& piece);
    void Link(Ref<Ground> piece);
    void ReplaceCurGround(MapConfig entry);
    /// Marks the piece that the hero leaves old, and takes the new one's speed; `enteredLine` is logged with its name.
    void MakeCurrent(Ref<Ground> ground, std::string_view enteredLine = {});
    bool StartSplineSection(int waypointIndex, bool isRunBack = false);
    void SendRunState(bool isSplineRun);

    std::optional<MapConfig> premapConfig;
    std::optional<MapConfig> curforkMapConfig;
    bool isTutorial = false;
    Ref<CharacterControl> characterCtrl;  ///< who asked last
    Ref<Node> nextRoadStartTrans;         ///< set while a fork's branch is being appended
};

}  // namespace lumenar
