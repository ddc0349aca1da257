/*
 * Builds roads for the track tests from small parts: Waypoint fills one point, Chunk joins points
 * with a curve, a look and mesh generators, and Straight and WindingSegment call Chunk with fixed
 * shapes. Nothing here creates scene nodes or calls Init on a chunk; that is left to the test.
 */
#pragma once
#include "road/track/mesh/ExtraSidewallMeshGenerator.h"
#include "road/track/mesh/RoadShoulderMeshGenerator.h"
#include "road/track/mesh/SidewallMeshGenerator.h"
#include "road/track/mesh/TrackMeshGenerator.h"
#include "road/track/model/SegmentSequence.h"
#include "support/SceneTest.h"

namespace lumenar {

using engine::Near;
using CurveKind = WaypointInterpolatorType;

inline TrackWaypoint Waypoint(Vec3 position, float yaw = 0, float halfWidth = 5) {
    TrackWaypoint waypoint = TrackWaypointFactory::SetDefaultValues({});
    waypoint.position = position;
    waypoint.rotation = Quat::Euler(0, yaw, 0);
    waypoint.halfWidth = halfWidth;
    // The default half width of 5 gives -2.5 on the left and 2.5 on the right.
    waypoint.leftSegment = {-halfWidth / 2, 0};
    waypoint.rightSegment = {halfWidth / 2, 0};
    return waypoint;
}

/// With a floor and shoulders.
inline std::shared_ptr<TrackChunk> Chunk(TrackChunk::Waypoints waypoints, CurveKind curve = {},
                                         TrackMaterialType look = {}) {
    auto chunk = std::make_shared<TrackChunk>();
    chunk->waypoints = std::make_shared<TrackChunk::Waypoints>(std::move(waypoints));
    chunk->waypointInterpolatorType = curve;
    chunk->trackType = look;
    // Each chunk gets generators of its own, so a test can replace or change them without touching
    // another chunk.
    chunk->trackMeshGenerator = std::make_shared<TrackMeshGeneratorDefault>();
    chunk->roadShoulderMeshGenerator = std::make_shared<RoadShoulderMeshGeneratorDefult>();
    return chunk;
}

inline std::shared_ptr<TrackChunk> Straight(float length, TrackMaterialType look = {}) {
    return Chunk({Waypoint({}), Waypoint({0, 0, length})}, {}, look);
}

/// About 300 units: a straight, a Bezier, a Hermite and an arc chunk.
inline std::shared_ptr<SegmentSequence> WindingSegment(TrackMaterialType look = {}) {
    auto segment = std::make_shared<SegmentSequence>();
    // The four chunks form one entry, chunks[0]. Each starts again at zero with no yaw, so its
    // points are relative to its own start. The arc's points lie on a circle of radius 200: at 10
    // degrees, 200 * sin gives z = 34.73 and 200 * (1 - cos) gives 3.04 to the left.
    segment->chunks.push_back({
        Chunk({Waypoint({}), Waypoint({0, 0, 40})}, CurveKind::直线, look),
        Chunk({Waypoint({}), Waypoint({14, 2, 80}, 20)}, CurveKind::贝塞尔曲线, look),
        Chunk({Waypoint({}), Waypoint({-24, 6, 90}, -30)}, CurveKind::三次插值样条曲线, look),
        Chunk({Waypoint({}), Waypoint({-3.04f, 0, 34.73f}, -10), Waypoint({-18.74f, 0, 84.52f}, -25)},
              CurveKind::圆弧曲线, look),
    });
    return segment;
}

}  // namespace lumenar
