/*
 * Takes chunks from the current segment or makes plain straight ones, sets each up against the
 * chunk before it and has a pooled behavior build it. Both routes end in CreateChunkBehavior, so
 * they share one run of ids and one distance count. Reset restarts these and drops the segment,
 * and the next GetNextChunk then selects a new one.
 */
#include "road/track/scene/TrackGenerator.h"

#include "engine/base/DateTime.h"
#include "road/track/model/SegmentSequence.h"
#include "road/track/scene/TrackMaterialFactory.h"

namespace lumenar {
namespace {

const Register<TrackGenerator> kRegistered;

}  // namespace

void TrackGenerator::Describe(Type<TrackGenerator>& type) { type.Field("randomSeed", &TrackGenerator::randomSeed); }

void TrackGenerator::Reset(int firstChunkId) {
    nextChunkId = firstChunkId;
    distanceCounter = 0;
    createdCoins = 0;
    currentSegment = nullptr;
    SetRandomSeed(randomSeed);
    OnReset();
}

// Storing the seed makes a later Reset replay it, even one that RandomizeSeed chose. The two
// generators start alike but advance separately, so draws from one do not shift the other.
void TrackGenerator::SetRandomSeed(int seed) {
    randomSeed = seed;
    rndSegmentSelector.Init(seed);
    rndMisc.Init(seed);
}

void TrackGenerator::RandomizeSeed() {
    SetRandomSeed(static_cast<int>(engine::DateTime::Now().Ticks() / engine::TimeSpan::kTicksPerMillisecond));
}

Ref<TrackChunkBehavior> TrackGenerator::GetNextChunk(const TrackChunk* lastChunk, int trackId) {
    return GetNextChunk(lastChunk, Vec3::Zero(), Quat::Identity(), trackId);
}

Ref<TrackChunkBehavior> TrackGenerator::GetNextChunk(const TrackChunk* lastChunk, Vec3 defaultPosition,
                                                     Quat defaultRotation, int trackId) {
    const std::shared_ptr<TrackChunk> chunk = CreateChunkFromSegmentGenerator(trackId);
    if (!chunk) return {};
    // A non-null chunk means that currentSegment is set, so it can be dereferenced here.
    return CreateChunkBehavior(chunk, lastChunk, defaultPosition, defaultRotation, ForcesVertical(*currentSegment));
}

Ref<TrackChunkBehavior> TrackGenerator::GetStraightChunk(float chunkLenght, const TrackChunk* lastChunk,
                                                         Vec3 defaultPosition, Quat defaultRotation, bool isForceY) {
    return CreateChunkBehavior(TrackChunk::GetStraightChunk(chunkLenght, nullptr), lastChunk, defaultPosition,
                               defaultRotation, isForceY);
}

std::shared_ptr<TrackChunk> TrackGenerator::CreateChunkFromSegmentGenerator(int trackId) {
    // A segment is kept until it has no chunk left for this track. If none can be selected,
    // currentSegment stays null and the next call tries again.
    if (!currentSegment || !currentSegment->HasNextChunk(trackId)) {
        currentSegment = SelectSegmentGenerator();
        if (!currentSegment) return nullptr;
        currentSegment->Init(rndSegmentSelector.randomSeed());
    }
    std::shared_ptr<TrackChunk> chunk = currentSegment->GetNextChunk(trackId);
    if (!chunk) {
        engine::Log::Error("Segment generator returned a null chunk!!");
        return nullptr;
    }
    chunk->segment = currentSegment;
    chunk->debugInfo.segmentId = currentSegment->id.empty() ? "unknown" : currentSegment->id;
    return chunk;
}

Ref<TrackChunkBehavior> TrackGenerator::CreateChunkBehavior(const std::shared_ptr<TrackChunk>& chunk,
                                                            const TrackChunk* lastChunk, Vec3 defaultPosition,
                                                            Quat defaultRotation, bool isForceY) {
    chunk->InitPosition(lastChunk, defaultPosition, defaultRotation);
    chunk->id = nextChunkId++;
    chunk->MatchLastChunkLastWaypoint(lastChunk);
    // The behavior's Init further down needs an initialised chunk, so this must come first.
    chunk->Init(TrackMaterialFactory::ResolutionOf(chunk->trackType), isForceY);
    // Each length is cut to whole units before it is added: four chunks of 10.75 add 40, not 43.
    distanceCounter += static_cast<int>(chunk->Length());

    const Ref<TrackChunkBehavior> behavior = TrackChunkBehaviorPool::Instance()->GetInstance();
    behavior->node->SetName(std::to_string(chunk->id) + (currentSegment ? "-" + currentSegment->id : ""));
    behavior->Init(chunk, trackPointGenerator, lastChunk);
    return behavior;
}

}  // namespace lumenar
