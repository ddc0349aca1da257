#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

enum class MapType {
    指定,    ///< a fixed piece
    随机,    ///< any item of library `mapID`
    打组,    ///< the items of group `mapID`, in order
    特殊,    ///< with `mapID` 0, the marker before the tutorial's entries; `speed` is their number
    随机组,  ///< any group of group set `mapID`
    分叉路,  ///< a fork; `info` lists its branch sequences
};

/// One entry of a map sequence. All its ids count from 1.
struct MapContent {
    static void Describe(Type<MapContent>& type);

    MapContent() = default;
    MapContent(MapType type, int mapID, int obstacleID, int decorationID, float speed, int pathID);
    /// Reads "A:piece_plan:speed", "R:library:speed", "Z:group:speed" or "Boss:count". Throws for a malformed one.
    explicit MapContent(std::string_view text);

    MapType type = MapType::指定;
    int mapID = 1;
    int obstacleID = 1;
    int decorationID = 1;
    int pathID = 1;
    float speed = 0;
    std::vector<float> speeds;  ///< by difficulty
    std::string info;
    bool dontDestroy = false;
};

/// The entries that share one road theme.
struct MapContentArr {
    static void Describe(Type<MapContentArr>& type);

    std::vector<MapContent> mapContents;
    int SceneID = 1;  ///< the theme
};

/// An item of a library or a group, written "piece_plan[_scenery[_path]]".
struct MapItem {
    /// Reads no more than the first `fields` numbers; those not read keep their defaults.
    static std::optional<MapItem> Parse(std::string_view text, std::size_t fields = 4);

    int mapID = 0;
    int obstacleID = 0;
    int decorationID = 0;
    int pathID = 1;
};

/// A library or a group, which lists items with commas between them, or a set of group numbers.
struct MapLib {
    static void Describe(Type<MapLib>& type);

    std::string maps = "3_1,3_2,3_3,3_4,3_5,3_15";
    std::string info = "地图库描述";
    std::vector<int> mapIDs, obstacleIDs, decorationIDs;

    /// Stops, with an error line, at the first item that is malformed.
    void ParseData();
    int Count() { return static_cast<int>(Parsed().mapIDs.size()); }
    int GetMapID(int i) { return Parsed().mapIDs.at(i); }
    int GetObstacleID(int i) { return Parsed().obstacleIDs.at(i); }
    int GetDecorationID(int i) { return Parsed().decorationIDs.at(i); }
    std::vector<MapContent> GetMapContentArray(float speed);

private:
    MapLib& Parsed();
};

/// What the sequence answers for one entry.
struct MapConfig {
    MapType type = MapType::指定;
    int sceneID = 0;  ///< the theme
    int mapID = 0;
    int obstacleID = 0;
    float speed = 0;
    std::vector<float> speeds = {};
    int decorationID = 0;
    int pathID = 1;
    std::string info = {};
    bool dontDestroy = false;
};

/// How many copies of a piece to build before the run.
struct LoadMapInfo {
    int mapID = 0;
    int num = 1;
};

}  // namespace lumenar
