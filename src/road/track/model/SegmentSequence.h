#pragma once
#include "road/track/model/Segment.h"
#include "road/track/model/TrackChunk.h"

namespace lumenar {

/// Segment files store these names.
enum class BuildLoadType {
    允许动态加载,    ///< buildings may be placed as the hero comes near
    仅允许静态加载,  ///< all buildings are placed at once
};

/// A segment whose tracks are fixed lists of chunks, with the obstacle and building plans that go with them.
class SegmentSequence : public Segment {
public:
    using Track = std::vector<std::shared_ptr<TrackChunk>>;

    SegmentSequence() : Segment(SegmentType::Sequence) {}

    StoredArray<Track> chunks;
    ObstaclePlans obstacles;
    BuildPlans builds;
    bool flippable = false;
    BuildLoadType buildLoadType = {};
    bool isForceVerticalY = false;
    bool defaultPathIDChanged = false;
    bool keepPathID = false;  ///< the next road piece goes on from the track that the last chunk's `keepRoadID` names
    int currentItemSetNumber = 0;
    bool currentFlip = false;  ///< chunks are handed out mirrored
    int endPathID = 0;

    void Serialize(DataSerializer& serializer) override;

    static std::shared_ptr<SegmentSequence> GenerateStraightSegment(float len, const TrackChunk* chunkCopyLookFrom);

    bool HasNextChunk(int trackId) const override;
    /// A copy of the next configuration; null past the track's end or where the file held no readable chunk.
    std::shared_ptr<TrackChunk> GetNextChunk(int trackId) override;
    int GetTrackCount() const override { return static_cast<int>(chunks.size()); }
    const ObstaclePlans& GetObstacles() const override { return obstacles; }
    const BuildPlans& GetBuilds() const override { return builds; }

    bool SelectFlip();
    /// The place of that very configuration in the track, or in the first track that holds it; -1 if there is none.
    int GetFirstTrackChunkNumber(const TrackChunk& trackChunk, int trackId) const;
    int GetFirstTrackChunkNumber(const TrackChunk& trackChunk) const;
    int GetMaxChunkNumber() const { return GetTrackCount(); }

    // These replay the track from the origin, which moves the cursor. They give a placed, initialised copy or null.
    std::shared_ptr<TrackChunk> GetTrackChunkByNumber(int number, int trackId);
    std::shared_ptr<TrackChunk> GetTrackChunkByNumber(int number, bool initWaypoints, int trackId);
    std::shared_ptr<TrackChunk> FindClosestTrackChunk(Vec3 position, int& number, int trackId);
    std::shared_ptr<TrackChunk> FindClosestTrackChunk(const engine::Bounds& bounds, int& number, int trackId);

private:
    void OnInit() override;
    bool HasTrack(int trackId) const { return trackId >= 0 && trackId < GetTrackCount(); }
    std::shared_ptr<TrackChunk> PlaceNextChunk(int trackId, const TrackChunk* previous);

    int chunkOffset = 0;
    int chunkNumber = 0;
};

/// What the chunks of `segment` take as `isForceY` in their Init: only a sequence stores the flag.
inline bool ForcesVertical(const Segment& segment) {
    const auto* sequence = dynamic_cast<const SegmentSequence*>(&segment);
    return sequence && sequence->isForceVerticalY;
}

}  // namespace lumenar
