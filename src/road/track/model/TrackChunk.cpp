/*
 * Turns a chunk's authored waypoints into a placed stretch of track. A stored configuration is
 * cloned, mirrored if wanted, set at the end of the chunk before it, and then interpolated by
 * Init. Clones share their waypoint list with the configuration, so the code here that edits
 * waypoints first takes a private copy through Unshare. Waypoints are kept in the chunk's own
 * space; position and rotation carry them into the world.
 */
#include "road/track/model/TrackChunk.h"

#include "road/data/DataSerializer.h"
#include "road/track/interpolation/WaypointInterpolator.h"
#include "road/track/mesh/ExtraSidewallMeshGenerator.h"
#include "road/track/mesh/RoadShoulderMeshGenerator.h"
#include "road/track/mesh/SidewallMeshGenerator.h"
#include "road/track/mesh/TrackMeshGenerator.h"
#include "road/track/model/WaypointModifier.h"

namespace lumenar {
namespace {

TrackWaypoint WideTrough() {
    TrackWaypoint trough;
    trough.halfWidth = 17;
    trough.height = 17;
    trough.leftSegment = {-5, -2};
    trough.rightSegment = {5, -2};
    return trough;
}

// The box spans the waypoint positions alone and takes no account of the track's width. Points at
// z 0 and 10 give a centre of 5 and an extent of 5. No points give a default box.
engine::Bounds BoundsOf(std::span<const TrackWaypoint> points) {
    if (points.empty()) return {};
    Vec3 low = points.front().position;
    Vec3 high = low;
    for (const TrackWaypoint& point : points) {
        low = Min(low, point.position);
        high = Max(high, point.position);
    }
    const Vec3 extents = (high - low) * 0.5f;
    return {low + extents, extents};
}

Vec2 Mirrored(Vec2 corner) { return {-corner.x, corner.y}; }

}  // namespace

void TrackChunkStartPosition::Serialize(DataSerializer& serializer) {
    serializer.Serialize("position", position, DataSerializable{});
}

std::string TrackChunkDebugInfo::ToString() const {
    return fmt::format("Segment ID: {} Chunk Number: {} Item Set Number: {} Flipped: {}", segmentId, chunkNumber,
                       itemSetNumber, engine::ToText(flipped));
}

std::string TrackChunkDebugInfo::GetUniqueId() const {
    return fmt::format("{}-{}-{}-{}", segmentId, chunkNumber, itemSetNumber, engine::ToText(flipped));
}

void TrackChunk::Serialize(DataSerializer& serializer) {
    serializer.Serialize("startPosition", startPosition, TrackChunkStartPositionFactory::Instance(),
                         {.inlineEditing = false});
    serializer.Serialize("waypoints", waypoints, TrackWaypointFactory::Instance());
    serializer.Serialize("waypointInterpolatorType", waypointInterpolatorType);
    serializer.Serialize("useSpline", useSpline);
    serializer.Serialize("trackMeshGenerator", trackMeshGenerator, TrackMeshGeneratorFactory::Instance());
    serializer.Serialize("roadShoulderMeshGenerator", roadShoulderMeshGenerator,
                         RoadShoulderMeshGeneratorFactory::Instance());
    serializer.Serialize("sidewallMeshGenerator", sidewallMeshGenerator, SidewallMeshGeneratorFactory::Instance());
    serializer.Serialize("extraSidewallMeshGenerator", extraSidewallMeshGenerator,
                         ExtraSidewallMeshGeneratorFactory::Instance());
    serializer.Serialize("waypointModifier", waypointModifier, WaypointModifierFactory::Instance());
    serializer.Serialize("trackType", trackType);
    serializer.Serialize("position", position, DataSerializable{});
    serializer.Serialize("rotation", rotation, DataSerializable{});
    serializer.Serialize("keepRoadID", keepRoadID);
}

std::shared_ptr<TrackChunk> TrackChunk::GetStraightChunk(float len, const TrackChunk* chunkCopyLookFrom) {
    // Only the cross-section carries over: the ends' distances, camera flag and model pose stay fresh.
    TrackWaypoint start = WideTrough();
    if (chunkCopyLookFrom) {
        const TrackWaypoint look = chunkCopyLookFrom->LastWaypoint();
        start.halfWidth = look.halfWidth;
        start.height = look.height;
        start.leftSegment = look.leftSegment;
        start.rightSegment = look.rightSegment;
    }
    start.rotation = Quat::Identity();
    start.trackColor = start.sidewallColor = Color32::White();

    auto chunk = std::make_shared<TrackChunk>();
    // Both ends are copies of one waypoint, so the cross-section is the same all along; only the z
    // of the second is then moved to len.
    chunk->waypoints = std::make_shared<Waypoints>(2, start);
    chunk->waypoints->back().position.z = len;
    if (chunkCopyLookFrom) {
        chunk->waypointInterpolatorType = chunkCopyLookFrom->waypointInterpolatorType;
        chunk->trackMeshGenerator = chunkCopyLookFrom->trackMeshGenerator;
        chunk->roadShoulderMeshGenerator = chunkCopyLookFrom->roadShoulderMeshGenerator;
        chunk->sidewallMeshGenerator = chunkCopyLookFrom->sidewallMeshGenerator;
    } else {
        chunk->trackMeshGenerator = TrackMeshGeneratorFactory::GetGenerator(TrackMeshGeneratorType::Default);
        chunk->roadShoulderMeshGenerator =
            RoadShoulderMeshGeneratorFactory::GetGenerator(RoadShoulderMeshGeneratorType::Default);
        chunk->sidewallMeshGenerator = SidewallMeshGeneratorFactory::GetGenerator(SidewallMeshGeneratorType::Wall);
    }
    return chunk;
}

// A shallow copy: the waypoint list and the generators stay shared with this chunk. Pose,
// absoluteDistance, debugInfo and the interpolated points are left fresh, so the clone has to be
// placed and initialised before use.
std::shared_ptr<TrackChunk> TrackChunk::CloneConfiguration() const {
    auto clone = std::make_shared<TrackChunk>();
    clone->startPosition = startPosition;
    clone->waypoints = waypoints;
    clone->waypointInterpolatorType = waypointInterpolatorType;
    clone->keepRoadID = keepRoadID;
    clone->useSpline = useSpline;
    clone->trackMeshGenerator = trackMeshGenerator;
    clone->roadShoulderMeshGenerator = roadShoulderMeshGenerator;
    clone->sidewallMeshGenerator = sidewallMeshGenerator;
    clone->extraSidewallMeshGenerator = extraSidewallMeshGenerator;
    clone->waypointModifier = waypointModifier;
    clone->trackType = trackType;
    clone->bounds = bounds;
    return clone;
}

void TrackChunk::Init(int interpolationResolution, bool isForceY) {
    const std::span<TrackWaypoint> authored = waypoints ? std::span(*waypoints) : std::span<TrackWaypoint>();
    interpolatedWaypoints = WaypointInterpolatorFactory::GetInterpolator(waypointInterpolatorType)
                                .Generate(authored, interpolationResolution, isForceY);
    // Built from points in the chunk's own space, so the box does not depend on position or
    // rotation. It replaces the one a clone brought along.
    bounds = BoundsOf(interpolatedWaypoints);
}

void TrackChunk::InitPosition(const TrackChunk* lastChunk, Vec3 defaultPosition, Quat defaultRotation) {
    if (!lastChunk) return InitPosition(defaultPosition, defaultRotation);
    const TrackWaypoint end = lastChunk->LastWaypoint().Transformed(lastChunk->position, lastChunk->rotation);
    // Distances add up along the chain: a last chunk that starts at 100 and is 30 long puts this
    // one at 130. Without a last chunk the value is left alone.
    absoluteDistance = lastChunk->absoluteDistance + lastChunk->Length();
    // Only the forward direction is handed on, so a roll of the last waypoint about it is not
    // inherited.
    InitPosition(end.position, Quat::LookRotation(end.forward()));
}

void TrackChunk::InitPosition(Vec3 defaultPosition, Quat defaultRotation) {
    position = defaultPosition;
    rotation = defaultRotation;
    // Kept in step with rotation; code that sets one must set the other.
    inverseRotation = rotation.Inverse();
}

// Gives the first waypoint the cross-section and other attributes of the last chunk's end, so that
// the two meet without a step. Its own position and rotation are kept.
void TrackChunk::MatchLastChunkLastWaypoint(const TrackChunk* lastChunk) {
    const auto hasWaypoints = [](const TrackChunk& chunk) { return chunk.waypoints && !chunk.waypoints->empty(); };
    if (!lastChunk || !hasWaypoints(*lastChunk) || !hasWaypoints(*this)) return;
    TrackWaypoint matched = lastChunk->LastWaypoint();
    const TrackWaypoint first = FirstWaypoint();
    // When nothing differs, the waypoint list stays shared and no copy is made.
    if (first.EqualsIgnoringPositionAndRotation(matched)) return;
    matched.position = first.position;
    matched.rotation = first.rotation;
    Unshare().front() = matched;
}

// Mirrors the chunk across its own x = 0 plane. Points that were already interpolated are not
// touched, so call it before Init.
void TrackChunk::Flip() {
    startPosition.position.x = -startPosition.position.x;
    if (!waypoints) return;
    for (TrackWaypoint& waypoint : Unshare()) {
        waypoint.position.x = -waypoint.position.x;
        waypoint.rotation = MirrorRotation(waypoint.rotation);
        // Left and right change places as well as sign. The exchange writes the mirrored left
        // corner into the right and yields the old right: left {-5, -2} and right {6, -1} become
        // left {-6, -1} and right {5, -2}.
        waypoint.leftSegment = Mirrored(std::exchange(waypoint.rightSegment, Mirrored(waypoint.leftSegment)));
    }
}

// Mirroring in x keeps a turn about the x axis and reverses turns about y and z, so a bend of 30
// degrees to the right becomes one of 30 to the left.
Quat TrackChunk::MirrorRotation(Quat rotation) {
    return Quat{rotation.x, -rotation.y, -rotation.z, rotation.w}.Normalized();
}

const TrackChunk::Waypoints& TrackChunk::Authored() const {
    if (!waypoints || waypoints->empty()) throw std::logic_error("The chunk has no waypoints: " + debugInfo.ToString());
    return *waypoints;
}

// Needs a non-null list. Other holders keep the old list; references into it taken through this
// chunk may dangle afterwards, so use the returned one.
TrackChunk::Waypoints& TrackChunk::Unshare() {
    waypoints = std::make_shared<Waypoints>(*waypoints);
    return *waypoints;
}

}  // namespace lumenar
