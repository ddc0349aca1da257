/*
 * Steps along every span between waypoints, following the left and the right edge as separate
 * curves and placing the road midway between them. The difference between the edges also gives the
 * banking. Derived kinds supply only the edge curve and, if needed, the way a direction becomes a
 * rotation.
 */
#include "road/track/interpolation/WaypointInterpolatorCubic.h"

#include "core/math/MathUtils.h"

namespace lumenar {

std::vector<TrackWaypoint> WaypointInterpolatorCubic::Generate(std::span<TrackWaypoint> waypoints, int resolution,
                                                               bool isForceY) const {
    if (waypoints.size() < 2) return {};
    const std::size_t spanCount = waypoints.size() - 1;
    const auto lengthOf = [&](std::size_t i) { return Distance(waypoints[i].position, waypoints[i + 1].position); };

    std::size_t count = 1;
    // The same step counts as in the loop below, plus the closing point, so the list does not grow
    // while it is filled.
    for (std::size_t i = 0; i < spanCount; ++i) count += StepCount(lengthOf(i), resolution);
    std::vector<TrackWaypoint> points;
    points.reserve(count);

    float distance = 0;
    for (std::size_t i = 0; i < spanCount; ++i) {
        TrackWaypoint& from = waypoints[i];
        const TrackWaypoint& to = waypoints[i + 1];
        from.interpolatedStartAt = static_cast<int>(points.size());

        const float length = lengthOf(i);
        const int steps = StepCount(length, resolution);
        // Both tangents scale with the span, so long and short spans bend in proportion.
        const Vec3 leaving = from.forward() * length;
        const Vec3 arriving = to.forward() * length;
        Vec3 position = from.position;
        float u = 0;
        for (int step = 0; step < steps; ++step) {
            TrackWaypoint& point = points.emplace_back(BlendCrossSection(from, to, u));
            // The cross-section above belongs to `position`, while the edges below are taken one
            // step ahead to find where the point must face. With 4 steps, the first point blends
            // at 0 and looks towards the curve at 0.25.
            u += 1.0f / static_cast<float>(steps);
            const Vec3 left = EdgeAt(from.positionLeft(), leaving, to.positionLeft(), arriving, u);
            const Vec3 right = EdgeAt(from.positionRight(), leaving, to.positionRight(), arriving, u);
            const Vec3 next = left + (right - left) * 0.5f;
            const Vec3 direction = (next - position).Normalized();

            point.position = position;
            // The direction crossed with the line from left to right edge is the banked road's own
            // up.
            point.rotation = Facing(direction, isForceY ? Vec3::Up() : Cross(direction, (right - left).Normalized()));
            point.trackDistanceAbsolute = distance;
            distance += Distance(next, position);
            position = next;
        }
    }
    // Carries only the total length, which PinEnds reads before it puts the last waypoint here.
    points.emplace_back().trackDistanceAbsolute = distance;
    PinEnds(waypoints, points);
    return points;
}

Vec3 WaypointInterpolatorCubicHermitSpline::EdgeAt(Vec3 p0, Vec3 m0, Vec3 p1, Vec3 m1, float u) const {
    return MathUtils::CubicHermitSpline(p0, m0, p1, m1, u);
}

Vec3 WaypointInterpolatorDeCasteljau::EdgeAt(Vec3 p0, Vec3 m0, Vec3 p1, Vec3 m1, float u) const {
    // A cubic Bezier leaves its end at three times the first control arm, so at 1.5 times `m0`.
    return RoadSystemMathUtils::BezierDeCasteljau(p0, p0 + m0 * 0.5f, p1 - m1 * 0.5f, p1, u);
}

Quat WaypointInterpolatorDeCasteljau::Facing(Vec3 direction, Vec3 up) const {
    // A direction equal to up, as on a vertical road with `isForceY`, fixes no sideways axis to
    // turn by.
    return direction == up ? Quat::Identity() : Quat::LookRotation(direction, up);
}

}  // namespace lumenar
