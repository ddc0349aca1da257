/*
 * Lays points along the two arcs that join three waypoints, from the first to the second and on to
 * the third. Each point is found by moving along the straight line between two spokes of the
 * circle and pushing the result out to the radius. The ends are pinned to the authored waypoints
 * last, and then turned to follow the arc.
 */
#include "road/track/interpolation/WaypointInterpolatorCircle.h"

#include "road/track/interpolation/Triangle.h"

namespace lumenar {

std::vector<TrackWaypoint> WaypointInterpolatorCircle::Generate(std::span<TrackWaypoint> waypoints, int resolution,
                                                                bool) const {
    if (waypoints.size() != 3) return {};
    // Points on one line have no circle: the centre's divisor would be zero.
    if (!CheckPointsInSameLine(waypoints[0].position, waypoints[1].position, waypoints[2].position)) return {};

    const Vec3 centre = Triangle::Excenter(waypoints[0].position, waypoints[1].position, waypoints[2].position);
    const float radius = Distance(centre, waypoints[0].position);
    const auto spoke = [&](int i) { return waypoints[i].position - centre; };
    const auto stepsOf = [&](int i) {
        // The length of the arc: radius 10 and 90 degrees give 15.7, which is 4 steps at
        // resolution 4.
        return StepCount(radius * Angle(spoke(i), spoke(i + 1)) * engine::kDegToRad, resolution);
    };
    const std::array steps{stepsOf(0), stepsOf(1)};
    // Arcs too short to step leave a single point, which has no neighbour to face.
    if (steps[0] + steps[1] == 0) return {};

    std::vector<TrackWaypoint> points;
    points.reserve(steps[0] + steps[1] + 1);
    float distance = 0;
    for (const int i : {0, 1}) {
        waypoints[i].interpolatedStartAt = static_cast<int>(points.size());
        Vec3 position = waypoints[i].position;
        float u = 0;
        for (int step = 0; step < steps[i]; ++step) {
            TrackWaypoint point = BlendCrossSection(waypoints[i], waypoints[i + 1], u);
            point.position = position;
            // Each point faces away from the one before it; the first has none and is turned at
            // the end.
            if (!points.empty()) point.rotation = Quat::LookRotation(position - points.back().position);
            point.trackDistanceAbsolute = distance;
            points.push_back(point);

            u += 1.0f / static_cast<float>(steps[i]);
            // Equal shares of the chord are not equal angles: 90 degrees in 4 steps gives about
            // 18, 27, 27 and 18.
            const Vec3 next = centre + Lerp(spoke(i), spoke(i + 1), u).Normalized() * radius;
            distance += Distance(next, position);
            position = next;
        }
    }
    points.emplace_back().trackDistanceAbsolute = distance;

    PinEnds(waypoints, points);
    // PinEnds has just copied the authored rotations over both ends, so these two lines must
    // follow it. The check on the steps ensures that there are two points.
    points.front().rotation = Quat::LookRotation(points[1].position - points.front().position);
    points.back().rotation = Quat::LookRotation(points.back().position - points[points.size() - 2].position);
    return points;
}

bool WaypointInterpolatorCircle::CheckPointsInSameLine(Vec3 p1, Vec3 p2, Vec3 p3) {
    // Equal points would leave a direction below without length.
    if (p1 == p2 || p2 == p3 || p1 == p3) return false;
    const Vec3 toSecond = (p2 - p1).Normalized();
    const Vec3 toThird = (p3 - p1).Normalized();
    return toThird != toSecond && toThird != -toSecond;
}

}  // namespace lumenar
