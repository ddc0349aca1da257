#pragma once
#include <map>
#include <optional>

#include "game/run/streaming/MapContent.h"

namespace lumenar {

/// A map sequence: says which road piece comes next. A mistake in its data ends it, and leaves the cursor in place.
class MapRandom : public Component {
public:
    /// From a theme to its pieces by id.
    using Census = std::map<int, std::map<int, LoadMapInfo>>;
    using Branches = std::map<int, Ref<MapRandom>>;

    static constexpr int SPEED_NUM = 2;

    static void Describe(Type<MapRandom>& type);

    std::vector<MapContentArr> mapContentArrList;
    std::vector<MapLib> mapLib{Lib("3_1,3_2,3_3,3_4,3_5,3_15", "纯岩石")};
    std::vector<MapLib> mapPackage{Lib("1_16,1_17", "连续螃蟹难")};
    std::vector<MapLib> mapPackageIDsArr{Lib("1,2", "连续螃蟹难")};
    int SceneID = 1;  ///< the place in `mapContentArrList`, from 1; not a theme
    int GroundID = 0, ObstaclesID = 0, DecorationID = 0, PathID = 0;  ///< of the item parsed last
    int SceneMapId = 0;                                               ///< the next entry, from 0
    int ArrayMapId = 0;                                               ///< the next item of the current group
    int RandomPackMapId = 0;  ///< the group drawn from the current set; -1 once started, when none is drawn
    bool isDebug = false;     ///< plays only the range below
    int mapContentStartID = 0, mapContentEndID = 0;
    bool useLoop = false;

    /// None when the sequence has ended.
    std::optional<MapConfig> GetNextMapContent();
    std::optional<MapConfig> SkipMap(int skipNum);
    /// Both count from 1; none, and no change, when there is no such entry.
    std::optional<MapConfig> GotoNewSceneAndMap(int sceneId, int mapId);
    void ResetMapRandom();
    /// False, and no change, for a malformed item.
    bool ParseConfig(std::string_view item);

    int GetFirstSceneID() const;
    int GetSceneMapID() const { return SceneMapId; }
    int GetSceneMapCount(int sceneID) const;
    std::vector<int> GetAllSceneID() const;
    int GetRoadCount(int id) const;
    /// Adds every piece that this sequence and its branches can ask for.
    void GetAllMapID(Census& sceneMapList, const Branches& forkMapRandomList);

private:
    static MapLib Lib(const char* maps, const char* info);

    void OnStarted() override;

    bool MoveToEntry();
    bool DrawFromLibrary(int number);
    bool TakeFromGroup(int number);
    bool TakeFromGroupSet(int number);
    /// The numbers of the groups that an entry can play.
    std::vector<int> GroupsOf(const MapContent& entry) const;
    void GetMapContentMapIDS(const MapContent& entry, std::map<int, LoadMapInfo>& pieces);
    void CountBranches(const MapContent& fork, Census& census, const Branches& branches);
    void AddToMapDiction(int mapID, std::map<int, LoadMapInfo>& pieces);

    int LoadMapInfoPreMapID = 0;
    bool isCounting = false;  ///< a branch may lead back here
};

/// Numbers the branch sequences of the scene's forks, from 0.
class MapRandomManager : public Component {
public:
    static void Describe(Type<MapRandomManager>& type);

    std::vector<Ref<MapRandom>> mapRandomList;

    MapRandom::Branches GetMapRandomDict() const;
};

}  // namespace lumenar
