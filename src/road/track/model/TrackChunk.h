#pragma once
#include "road/track/interpolation/WaypointInterpolatorType.h"
#include "road/track/model/TrackChunkHitInfo.h"
#include "road/track/model/TrackWaypoint.h"

namespace lumenar {

class ExtraSidewallMeshGenerator;
class RoadShoulderMeshGenerator;
class Segment;
class SidewallMeshGenerator;
class TrackMeshGenerator;
class WaypointModifier;

/// The authoring tools' start marker of a chunk.
struct TrackChunkStartPosition : IDataSerializable {
    static constexpr bool kIsValueRecord = true;

    Vec3 position;

    void Serialize(DataSerializer& serializer) override;
};
struct TrackChunkStartPositionFactory : DefaultDataSerializableFactory<TrackChunkStartPosition> {};

/// Names a chunk in logs.
struct TrackChunkDebugInfo {
    std::string segmentId = "unknown";
    int chunkNumber = 0;
    int itemSetNumber = 0;
    bool flipped = false;

    std::string ToString() const;
    std::string GetUniqueId() const;
};

/// One piece of one track: a few waypoints, the curve that joins them, and the generators of its meshes.
/// A segment keeps its chunks as configurations and hands out copies; a copy goes through InitPosition, optionally
/// MatchLastChunkLastWaypoint, and Init, and is then built by a TrackChunkBehavior.
class TrackChunk : public IDataSerializable {
public:
    using Waypoints = std::vector<TrackWaypoint>;
    static constexpr float TRACK_TANGENT_DISTANCE_TOLERANCE = 1;

    explicit TrackChunk(int id = -1) : id(id) {}

    TrackChunkStartPosition startPosition;
    /// In the chunk's space. Shared with the configuration: replace the list before changing a waypoint.
    std::shared_ptr<Waypoints> waypoints;
    WaypointInterpolatorType waypointInterpolatorType = {};
    int keepRoadID = 0;  ///< the track, from 1, on which the next road piece goes on; below 1 the same
    bool useSpline = false;
    std::shared_ptr<TrackMeshGenerator> trackMeshGenerator;
    std::shared_ptr<RoadShoulderMeshGenerator> roadShoulderMeshGenerator;
    std::shared_ptr<SidewallMeshGenerator> sidewallMeshGenerator;
    std::shared_ptr<ExtraSidewallMeshGenerator> extraSidewallMeshGenerator;
    std::shared_ptr<WaypointModifier> waypointModifier;
    TrackMaterialType trackType = {};
    Vec3 position;
    Quat rotation{0, 0, 0, 0};
    int id;
    Waypoints interpolatedWaypoints;
    Quat inverseRotation{0, 0, 0, 0};
    engine::Bounds bounds;  ///< of the centre line, in the chunk's space
    std::shared_ptr<Segment> segment;
    TrackChunkDebugInfo debugInfo;
    float absoluteDistance = 0;  ///< from the start of the track

    void Serialize(DataSerializer& serializer) override;

    /// Looks like the end of `chunkCopyLookFrom`, or like a wide walled trough without one.
    static std::shared_ptr<TrackChunk> GetStraightChunk(float len, const TrackChunk* chunkCopyLookFrom);
    /// An unplaced chunk that shares this one's waypoints and generators.
    std::shared_ptr<TrackChunk> CloneConfiguration() const;

    bool CanBeInitialized() const { return waypoints && waypoints->size() > 1; }
    bool IsValid() const { return CanBeInitialized(); }
    void Init(int interpolationResolution, bool isForceY);
    /// At the end of `lastChunk`, with its heading and pitch but no roll; at the defaults without one.
    void InitPosition(const TrackChunk* lastChunk, Vec3 defaultPosition = {}, Quat defaultRotation = {});
    void InitPosition(Vec3 defaultPosition, Quat defaultRotation);
    /// Gives the first waypoint the cross-section on which `lastChunk` ends.
    void MatchLastChunkLastWaypoint(const TrackChunk* lastChunk);
    /// Mirrors the chunk left to right; call it before Init.
    void Flip();
    static Quat MirrorRotation(Quat rotation);

    /// These throw for a chunk without waypoints.
    TrackWaypoint FirstWaypoint() const { return Authored().front(); }
    TrackWaypoint LastWaypoint() const { return Authored().back(); }
    /// Known after Init.
    float Length() const { return Authored().back().trackDistanceAbsolute; }

    Vec3 TransformLocalPositionToGlobal(Vec3 p) const { return rotation * p + position; }
    Quat TransformLocalRotationToGlobal(Quat r) const { return rotation * r; }
    Vec3 TransformGlobalPositionToLocal(Vec3 p) const { return inverseRotation * (p - position); }
    Quat TransformGlobalRotationToLocal(Quat r) const { return inverseRotation * r; }

    // Queries, for a placed and initialised chunk.
    /// `distanceAbsolute` counts from this chunk's start.
    TrackChunkHitInfo CalculateHitInfo(float distanceAbsolute) const;
    TrackChunkHitInfo CalculateHitInfo(Vec3 worldPos) const;
    /// Tests along the road only: a point far beside or above it is inside.
    bool IsPointInside(Vec3 worldPos, TrackChunkHitInfo& hitInfo, bool fillHitInfo = true) const;
    bool IsPointInside(Vec3 worldPos) const;
    /// The box is moved into the chunk's space but not turned.
    bool IntersectsBounds(const engine::Bounds& worldBounds) const;
    /// To the nearer end, heights ignored.
    float GetMinDistanceToPosition(Vec3 pos) const;
    /// To the farthest of the end's centre and edges, heights ignored.
    float GetLastWaypointDistanceToPosition(Vec3 pos) const;

private:
    const Waypoints& Authored() const;
    Waypoints& Unshare();
    TrackChunkHitInfo FillHitInfo(const TrackWaypoint& waypoint, Vec3 localPos) const;
};
struct TrackChunkFactory : DefaultDataSerializableFactory<TrackChunk> {};

}  // namespace lumenar
