/*
 * Walks the stored chunk lists of a segment and hands out copies of their configurations. Init
 * rewinds the one cursor that the tracks share; GetNextChunk then copies the entry under it and
 * moves on. The lookups by number, position or bounds rewind the cursor themselves and place each
 * copy at the end of the one before, so calling them in the middle of another walk loses that
 * walk's place.
 */
#include "road/track/model/SegmentSequence.h"

#include "engine/app/Platform.h"
#include "road/data/DataSerializer.h"
#include "road/data/records/BuildGroupData.h"
#include "road/data/records/ObstacleGroupData.h"
#include "road/track/scene/TrackMaterialFactory.h"

namespace lumenar {
namespace {

bool IsUsable(const std::shared_ptr<TrackChunk>& chunk) { return chunk && chunk->IsValid(); }

}  // namespace

void SegmentSequence::Serialize(DataSerializer& serializer) {
    serializer.Serialize("chunks", chunks, TrackChunkFactory::Instance());
    serializer.Serialize("obstacles", obstacles, ObstacleGroupFactory::Instance());
    serializer.Serialize("builds", builds, BuildGroupFactory::Instance());
    serializer.Serialize("isForceVerticalY", isForceVerticalY);
    serializer.Serialize("buildLoadType", buildLoadType);
    serializer.Serialize("defaultPathIDChanged", defaultPathIDChanged);
    serializer.Serialize("keepPathID", keepPathID);
    serializer.Serialize("endPathID", endPathID);
}

std::shared_ptr<SegmentSequence> SegmentSequence::GenerateStraightSegment(float len,
                                                                          const TrackChunk* chunkCopyLookFrom) {
    auto segment = std::make_shared<SegmentSequence>();
    segment->chunks.push_back({TrackChunk::GetStraightChunk(len, chunkCopyLookFrom)});
    // The obstacle plans are set to an explicit empty array, while builds stays as constructed.
    segment->obstacles = ObstaclePlans::Empty();
    return segment;
}

void SegmentSequence::OnInit() {
    chunkOffset = 0;
    chunkNumber = 0;
}

bool SegmentSequence::HasNextChunk(int trackId) const {
    return HasTrack(trackId) && chunkOffset < std::ssize(chunks[trackId]);
}

std::shared_ptr<TrackChunk> SegmentSequence::GetNextChunk(int trackId) {
    if (!HasNextChunk(trackId)) return nullptr;
    // The cursor moves before the null check, so the next call goes past an unreadable entry. Such
    // an entry uses up no chunkNumber: for the entries A, null, B the copies of A and B get 0 and
    // 1.
    const std::shared_ptr<TrackChunk>& configuration = chunks[trackId][chunkOffset++];
    if (!configuration) return nullptr;

    std::shared_ptr<TrackChunk> chunk = configuration->CloneConfiguration();
    if (currentFlip) chunk->Flip();
    chunk->debugInfo.chunkNumber = chunkNumber++;
    chunk->debugInfo.flipped = currentFlip;
    chunk->debugInfo.itemSetNumber = currentItemSetNumber;
    return chunk;
}

bool SegmentSequence::SelectFlip() {
    if (engine::Platform::IsEditor() && !engine::Platform::IsPlaying()) return false;
    // The draw stands first, so it is used up even when flippable is false, and later draws do not
    // depend on that flag. With seed 0 the draw is 0 and the result is false.
    return rnd.value() > 0.5f && flippable;
}

int SegmentSequence::GetFirstTrackChunkNumber(const TrackChunk& trackChunk, int trackId) const {
    if (!HasTrack(trackId)) return -1;
    const Track& track = chunks[trackId];
    // Compares addresses, so a copy made by GetNextChunk is not found.
    const auto found = std::ranges::find_if(track, [&](const auto& chunk) { return chunk.get() == &trackChunk; });
    return found == track.end() ? -1 : static_cast<int>(found - track.begin());
}

// Searches the tracks' chunks: matched against the track lists themselves, a chunk would never be found.
int SegmentSequence::GetFirstTrackChunkNumber(const TrackChunk& trackChunk) const {
    for (int trackId = 0; trackId < GetTrackCount(); ++trackId) {
        if (const int number = GetFirstTrackChunkNumber(trackChunk, trackId); number >= 0) return number;
    }
    return -1;
}

// The new chunk starts where previous ends, so previous must already be placed; null means the
// default pose.
std::shared_ptr<TrackChunk> SegmentSequence::PlaceNextChunk(int trackId, const TrackChunk* previous) {
    std::shared_ptr<TrackChunk> chunk = GetNextChunk(trackId);
    if (!chunk) return nullptr;
    chunk->InitPosition(previous);
    chunk->Init(TrackMaterialFactory::ResolutionOf(chunk->trackType), isForceVerticalY);
    return chunk;
}

std::shared_ptr<TrackChunk> SegmentSequence::GetTrackChunkByNumber(int number, int trackId) {
    return GetTrackChunkByNumber(number, true, trackId);
}

std::shared_ptr<TrackChunk> SegmentSequence::GetTrackChunkByNumber(int number, bool initWaypoints, int trackId) {
    Init(0);
    std::shared_ptr<TrackChunk> chunk;
    for (int index = 0; HasNextChunk(trackId); ++index) {
        chunk = PlaceNextChunk(trackId, chunk.get());
        // Without initWaypoints the wanted chunk is returned before the usability check, so it may
        // be null or fail IsValid. The chunks before it must still be usable.
        if (index == number && !initWaypoints) return chunk;
        if (!IsUsable(chunk)) return nullptr;
        if (index == number) return chunk;
    }
    return nullptr;
}

std::shared_ptr<TrackChunk> SegmentSequence::FindClosestTrackChunk(Vec3 position, int& number, int trackId) {
    Init(0);
    number = -1;
    std::shared_ptr<TrackChunk> chunk;
    std::shared_ptr<TrackChunk> closest;
    float closestDistance = 0;
    for (int index = 0; HasNextChunk(trackId); ++index) {
        chunk = PlaceNextChunk(trackId, chunk.get());
        // One unusable chunk breaks the chain of positions, so the whole search gives null, even
        // after an earlier hit.
        if (!IsUsable(chunk)) {
            number = -1;
            return nullptr;
        }
        TrackChunkHitInfo hit;
        if (!chunk->IsPointInside(position, hit)) continue;
        // Squared distances sort the same way as distances. A tie keeps the earlier chunk: 9, 4, 4
        // picks the second.
        const float distance = (position - hit.waypoint.position).SqrLength();
        if (!closest || distance < closestDistance) {
            closest = chunk;
            closestDistance = distance;
            number = index;
        }
    }
    return closest;
}

std::shared_ptr<TrackChunk> SegmentSequence::FindClosestTrackChunk(const engine::Bounds& bounds, int& number,
                                                                   int trackId) {
    Init(0);
    std::shared_ptr<TrackChunk> chunk;
    for (number = 0; HasNextChunk(trackId); ++number) {
        chunk = PlaceNextChunk(trackId, chunk.get());
        if (!IsUsable(chunk)) return nullptr;
        // The first chunk along the track that meets the bounds wins, which need not be the
        // nearest.
        if (chunk->IntersectsBounds(bounds)) return chunk;
    }
    number = -1;
    return nullptr;
}

}  // namespace lumenar
