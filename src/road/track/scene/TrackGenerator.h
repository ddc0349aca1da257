#pragma once
#include "road/track/model/Segment.h"
#include "road/track/scene/TrackChunkBehavior.h"

namespace lumenar {

/// The base of a streamer that builds the chunks of one segment after another, in components from the pool. A derived
/// class chooses the segments; the base has none, and so hands out nothing.
class TrackGenerator : public Component {
public:
    static constexpr int SPECIAL_ITEM_SELECTION_TRIES = 5;

    static void Describe(Type<TrackGenerator>& type);

    int randomSeed = 0;

    /// The length handed out so far; each chunk counts with its whole units.
    int DistanceCounter() const { return distanceCounter; }

    void Init() { OnInit(); }
    void Reset(int firstChunkId);
    void SetRandomSeed(int seed);
    /// Seeds from the wall clock.
    void RandomizeSeed();

    Ref<TrackChunkBehavior> GetNextChunk(const TrackChunk* lastChunk, int trackId);
    Ref<TrackChunkBehavior> GetNextChunk(const TrackChunk* lastChunk, Vec3 defaultPosition, Quat defaultRotation,
                                         int trackId);
    Ref<TrackChunkBehavior> GetStraightChunk(float chunkLenght, const TrackChunk* lastChunk, Vec3 defaultPosition,
                                             Quat defaultRotation, bool isForceY);

protected:
    virtual void OnInit() {}
    virtual void OnReset() {}
    virtual std::shared_ptr<Segment> SelectSegmentGenerator() { return nullptr; }

    int nextChunkId = 0;
    int distanceCounter = 0;
    int createdCoins = 0;
    std::shared_ptr<Segment> currentSegment;
    TrackPointGeneratorDefault trackPointGenerator;
    RandomGenerator rndSegmentSelector;
    RandomGenerator rndMisc;

private:
    std::shared_ptr<TrackChunk> CreateChunkFromSegmentGenerator(int trackId);
    Ref<TrackChunkBehavior> CreateChunkBehavior(const std::shared_ptr<TrackChunk>& chunk, const TrackChunk* lastChunk,
                                                Vec3 defaultPosition, Quat defaultRotation, bool isForceY);
};

}  // namespace lumenar
