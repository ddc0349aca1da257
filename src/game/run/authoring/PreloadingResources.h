#pragma once
#include <span>

#include "game/run/authoring/PeakCounter.h"
#include "game/run/streaming/MapRandom.h"
#include "road/track/model/SegmentSequence.h"

namespace lumenar {

struct ObstacleTriggerInfoData;

struct MapRandomInfo {
    static void Describe(Type<MapRandomInfo>& type);

    Ref<MapRandom> mapRandom;
    bool buildStatic = true;  ///< a piece shows all its buildings at once
};

/// Writes a level's preloading list (PreloadingData). It lays every pair of pieces that can follow each other end to end,
/// runs a hero along them, and keeps the most obstacles and buildings of each kind that are on show at one time.
class PreloadingResources : public Component {
public:
    struct Entry {
        MapContent content;
        int sceneID = -1;
    };

    static void Describe(Type<PreloadingResources>& type);
    /// The entry at that place of all the scenes' entries laid end to end.
    static std::optional<Entry> GetMapContent(const std::vector<MapContentArr>& list, int index);
    /// Empty, with an error line, for a track with an unusable chunk.
    static std::vector<TrackWaypoint> GetSegmentWayPoints(const std::shared_ptr<Segment>& segment, int trackId);

    std::vector<MapRandomInfo> mapRandomList;
    std::string folder = "Assets/Resources/PreloadingData";
    float MonsterCount = 0;

    void AddMapRandomInfoOneKey();
    /// Writes a list for each of `mapRandomList`, named after the sequence's node.
    void CalculateAll();
    void Calculate(Ref<MapRandom> mapRandom, const std::string& fileName, bool isBuildStatic);
    void ExportXML(const std::string& name) const;
    /// Keeps the placement at which the next piece lies.
    void Clear();

    // For the entries that the special entry at `index` counts in its `speed`.
    /// Runs them as a ring.
    void CalculateBossSegmentLoop(const std::vector<MapContentArr>& list, int index);
    /// Runs each of them before the entry that follows them all.
    void CalculateSegmentSkip(const std::vector<MapContentArr>& list, int index);

private:
    struct Placement {
        Vec3 position;
        Quat rotation;

        Vec3 operator*(Vec3 local) const { return rotation * local + position; }
    };
    /// One piece of a pair.
    struct Side {
        const MapContent& entry;
        std::shared_ptr<SegmentSequence> segment;

        /// Null for none.
        const BuildGroupData* Builds() const;
        bool IsBuiltAtOnce() const { return segment->buildLoadType == BuildLoadType::仅允许静态加载; }
    };

    void CalculateFrom(MapRandom& sequence, int index);
    /// Makes the pair current and calculates it.
    void Run(const Entry& current, const Entry& next);
    void CalculateSegment(const Entry& current, const Entry& next);
    std::shared_ptr<SegmentSequence> ReadSegment(int sceneID, int roadID);
    void Show(const Side& side, const Placement& placement);
    /// `open` holds the plans whose steps led here.
    void GetObstacleData(const SegmentSequence& segment, int planId, const Placement& placement, float showDistance,
                         std::vector<int> open = {});
    void GetSmsInfoData(const ObstacleTriggerInfoData& trigger, const Placement& placement, float showDistance);
    void AddMonsters(int id, int count);
    bool CheckMonsterExist(int id) const { return std::ranges::find(monsterList, id) != monsterList.end(); }
    void CalculateBuildStatic(const BuildGroupData* group);
    void CalculateBuildRecycleStatic(const BuildGroupData* group);
    void Move(std::span<const TrackWaypoint> waypoints, const Placement& placement, float speed);

    Entry curMapContent, nextMapContent;  ///< the pair as the last run left it
    bool isFirstObstacle = true;
    bool isBuildStatic = true;
    Placement nextPlacement;
    engine::StringMap<std::shared_ptr<Segment>> segmentList;
    PeakCounter<std::string> buildList;
    PeakCounter<int> obstacleList;
    std::vector<int> monsterList;
};

}  // namespace lumenar
