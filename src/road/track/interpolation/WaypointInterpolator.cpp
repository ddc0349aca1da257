/*
 * Holds what the curve kinds share: spacing, blending, distances, and the lookup of a place on a
 * finished list. A kind steps along its curve with StepCount and BlendCrossSection, adding up
 * absolute distances as it goes, and the normalisation then turns these into fractions of the
 * whole length. The lookups pick one span of a list and blend its two ends.
 * InterpolateFromTrackDistance depends on those fractions, so it needs a list that has been
 * normalised.
 */
#include "road/track/interpolation/WaypointInterpolator.h"

#include "core/math/MathUtils.h"
#include "road/track/interpolation/WaypointInterpolatorCircle.h"
#include "road/track/interpolation/WaypointInterpolatorCubic.h"
#include "road/track/interpolation/WaypointInterpolatorLineal.h"

namespace lumenar {

// The base knows no curve, so a kind that does not override this yields an empty list.
std::vector<TrackWaypoint> WaypointInterpolator::Generate(std::span<TrackWaypoint>, int, bool) const { return {}; }

void WaypointInterpolator::NormalizeTrackDistance(float distanceAbsolute, std::span<TrackWaypoint> waypoints,
                                                  std::span<TrackWaypoint> interpolatedWaypoints) {
    // A road without length would divide by zero here, so both lists keep the distances they have.
    if (distanceAbsolute <= 0 || waypoints.size() < 2 || interpolatedWaypoints.size() < 2) return;
    const float scale = 1 / distanceAbsolute;
    for (const std::span<TrackWaypoint> list : {interpolatedWaypoints, waypoints}) {
        for (TrackWaypoint& waypoint : list) waypoint.trackDistanceNormalized = waypoint.trackDistanceAbsolute * scale;
        list.front().trackDistanceNormalized = 0;
        list.front().trackDistanceAbsolute = 0;
        // Set outright, because the product above may round to just under 1, and a lookup at 1
        // would then find no span.
        list.back().trackDistanceNormalized = 1;
        list.back().trackDistanceAbsolute = distanceAbsolute;
    }
}

TrackWaypoint WaypointInterpolator::Interpolate(std::span<const TrackWaypoint> waypoints, Vec3 pos) {
    float lastT = 0;
    return Interpolate(waypoints, pos, lastT, 0);
}

TrackWaypoint WaypointInterpolator::Interpolate(std::span<const TrackWaypoint> waypoints, Vec3 pos, float& lastT,
                                                int startAtIndex) {
    lastT = 0;
    const int lastSpan = static_cast<int>(waypoints.size()) - 2;
    // With fewer than two waypoints, or a start beyond the last span, the loop does not run and
    // the caller gets a default waypoint and a `lastT` of 0.
    for (int i = std::max(startAtIndex, 0); i <= lastSpan; ++i) {
        const TrackWaypoint& from = waypoints[i];
        const TrackWaypoint& to = waypoints[i + 1];
        // A span without horizontal length holds no point, unless it is the last one.
        const bool flat = (to.position - from.position).WithY(0).SqrLength() == 0;
        if (flat && i != lastSpan) continue;
        const float t = MathUtils::ProjectPointToLineSegmentIgnoringYAndReturnT(from.position, to.position, pos);
        // The first span that does not end before `pos` wins, even if `pos` lies ahead of its
        // start. Outside a corner, `pos` may be at 1.2 on one span and at -0.1 on the next; the
        // next is taken and the clamp gives its start. Past the end of the list, the last waypoint
        // results.
        if (i == lastSpan || t <= 1) {
            lastT = t;
            return Blend(from, to, Clamp01(t));
        }
    }
    return {};
}

TrackWaypoint WaypointInterpolator::InterpolateFromTrackDistance(std::span<const TrackWaypoint> waypoints,
                                                                 float trackDistance) {
    const float distance = Clamp01(trackDistance);
    for (std::size_t i = 1; i < waypoints.size(); ++i) {
        const float lower = waypoints[i - 1].trackDistanceNormalized;
        const float upper = waypoints[i].trackDistanceNormalized;
        // For fractions 0, 0.25 and 1, a distance of 0.4 falls in the second span, at 0.15 / 0.75
        // = 0.2 of it. A distance right on an inner waypoint is found as the end of the earlier
        // span.
        if (lower <= distance && distance <= upper) {
            return Blend(waypoints[i - 1], waypoints[i], engine::InverseLerp(lower, upper, distance));
        }
    }
    return {};
}

int WaypointInterpolator::StepCount(float length, int resolution) {
    // A material set to a spacing of 0 would ask for endless points.
    return engine::CeilToInt(length / static_cast<float>(std::max(resolution, 1)));
}

TrackWaypoint WaypointInterpolator::BlendCrossSection(const TrackWaypoint& from, const TrackWaypoint& to, float t) {
    t = Clamp01(t);
    TrackWaypoint blend;
    blend.halfWidth = Lerp(from.halfWidth, to.halfWidth, t);
    blend.height = Lerp(from.height, to.height, t);
    blend.leftSegment = Lerp(from.leftSegment, to.leftSegment, t);
    blend.rightSegment = Lerp(from.rightSegment, to.rightSegment, t);
    blend.trackColor = MathUtils::Lerp(from.trackColor, to.trackColor, t);
    blend.sidewallColor = MathUtils::Lerp(from.sidewallColor, to.sidewallColor, t);
    // One flagged end is enough to flag everything between the two.
    blend.dontTrackCamera = from.dontTrackCamera || to.dontTrackCamera;
    return blend;
}

TrackWaypoint WaypointInterpolator::Blend(const TrackWaypoint& from, const TrackWaypoint& to, float t) {
    TrackWaypoint blend = BlendCrossSection(from, to, t);
    blend.position = Lerp(from.position, to.position, t);
    blend.rotation = Lerp(from.rotation, to.rotation, t);
    blend.trackDistanceNormalized = Lerp(from.trackDistanceNormalized, to.trackDistanceNormalized, t);
    blend.trackDistanceAbsolute = Lerp(from.trackDistanceAbsolute, to.trackDistanceAbsolute, t);
    return blend;
}

void WaypointInterpolator::PinEnds(std::span<TrackWaypoint> waypoints, std::span<TrackWaypoint> points) {
    // This must come before the copies, which carry the distances just written to the authored
    // ends. It reads the total from the last point, so `points` may not be empty and that point
    // must already hold it.
    NormalizeTrackDistance(points.back().trackDistanceAbsolute, waypoints, points);
    points.front() = waypoints.front();
    points.back() = waypoints.back();
}

const WaypointInterpolator& WaypointInterpolatorFactory::GetInterpolator(WaypointInterpolatorType type) {
    // Each kind is built once, on the first call, and shared by all callers, so the returned
    // reference outlives any chunk.
    static const WaypointInterpolatorCubicHermitSpline cspline;
    static const WaypointInterpolatorLineal lineal;
    static const WaypointInterpolatorDeCasteljau decasteljau;
    static const WaypointInterpolatorCircle circle;
    if (type == cspline.type) return cspline;
    if (type == decasteljau.type) return decasteljau;
    if (type == circle.type) return circle;
    return lineal;
}

}  // namespace lumenar
