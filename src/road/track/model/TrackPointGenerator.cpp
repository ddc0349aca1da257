/*
 * Copies each interpolated waypoint's edges, corners, axes and colours into a track point, in the
 * same order, so row i of a mesh belongs to waypoint i. The factory picks the generator by type.
 */
#include "road/track/model/TrackPointGenerator.h"

namespace lumenar {

std::vector<TrackPoint> TrackPointGeneratorDefault::GeneratePoints(std::span<const TrackWaypoint> waypoints) const {
    return GeneratePointsDefault(waypoints);
}

std::vector<TrackPoint> TrackPointGeneratorDefault::GeneratePointsDefault(std::span<const TrackWaypoint> waypoints) {
    // The list is shared by all generators, so what the last call left has to go first; clearing
    // keeps the memory.
    trackPoints.clear();
    for (const TrackWaypoint& waypoint : waypoints) {
        trackPoints.push_back({.left = waypoint.positionLeft(),
                               .right = waypoint.positionRight(),
                               .normal = waypoint.normal(),
                               .tangent = waypoint.tangent(),
                               .leftSegment = waypoint.positionSegmentLeft(),
                               .rightSegment = waypoint.positionSegmentRight(),
                               .height = waypoint.height,
                               .trackColor = waypoint.trackColor,
                               .sidewallColor = waypoint.sidewallColor});
    }
    return trackPoints;
}

std::unique_ptr<TrackPointGenerator> TrackPointGeneratorFactory::GetGenerator(TrackPointGeneratorType type) {
    if (type == TrackPointGeneratorType::Default) return std::make_unique<TrackPointGeneratorDefault>();
    // Any type but Default gets the base, so the caller receives a generator that makes no points
    // rather than null.
    return std::make_unique<TrackPointGenerator>(TrackPointGeneratorType::None);
}

}  // namespace lumenar
