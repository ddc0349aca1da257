/*
 * Answers where a point lies on a placed chunk. World points are taken into the chunk's space with
 * its inverse pose, matched there against the interpolated centre line, and the answer is turned
 * back into world space at the end of FillHitInfo. Position, rotation and interpolated waypoints
 * therefore have to be set before these queries run.
 */
#include "core/math/MathUtils.h"
#include "road/track/interpolation/WaypointInterpolator.h"
#include "road/track/model/TrackChunk.h"

namespace lumenar {
namespace {

// Called with points in the chunk's space, so the height left out runs along the chunk's own up
// axis, which leans with a pitched chunk. From (3, 10, 4) to the origin it gives 5.
float GroundDistance(Vec3 a, Vec3 b) { return (a - b).WithY(0).Length(); }

/// Past the centre line's end and past both edges' ends, so that the inside of a bend still belongs to its stretch.
bool IsPastStretch(const TrackWaypoint& from, const TrackWaypoint& to, Vec3 point) {
    const auto isPast = [point](Vec3 start, Vec3 end) {
        return MathUtils::ProjectPointToLineSegmentIgnoringYAndReturnT(start, end, point) > 1;
    };
    // A projection of exactly 1 is not past, so a point level with the end belongs to the earlier
    // stretch.
    return isPast(from.position, to.position) && isPast(from.positionLeft(), to.positionLeft()) &&
           isPast(from.positionRight(), to.positionRight());
}

}  // namespace

// Takes a waypoint and a point that are both in the chunk's space. On a flat waypoint at the
// origin without rotation, the point (3, 2, 0) gives a tangent distance of 3, the surface point
// (3, 0, 0) and a height of 2.
TrackChunkHitInfo TrackChunk::FillHitInfo(const TrackWaypoint& waypoint, Vec3 localPos) const {
    TrackChunkHitInfo hit;
    hit.chunk = this;
    hit.waypoint = waypoint;
    hit.pathTangetDistance = MathUtils::PointPlaneDistance(localPos, waypoint.tangent(), waypoint.position);
    waypoint.GetTrackPositionAndNormal(hit.pathTangetDistance, hit.hitPoint, hit.hitNormal);
    hit.hitForward = waypoint.forward();
    hit.pathPlaneDistance = hit.hitDistance = MathUtils::PointPlaneDistance(localPos, waypoint.normal(), hit.hitPoint);
    // The waypoint counts from the chunk's start: 12 on a chunk that begins at 300 gives 312.
    hit.pathDistanceAbsolute = waypoint.trackDistanceAbsolute + absoluteDistance;
    // Has to come last, since the distances above compare chunk-space values. Turning and moving
    // leave those distances as they are.
    hit.Transform(position, rotation);
    return hit;
}

TrackChunkHitInfo TrackChunk::CalculateHitInfo(float distanceAbsolute) const {
    // The interpolator is given a share of the length, so Length() must not be 0.
    const TrackWaypoint waypoint =
        WaypointInterpolator::InterpolateFromTrackDistance(interpolatedWaypoints, distanceAbsolute / Length());
    // The point asked about is the centre line itself, so the sideways distance is 0.
    return FillHitInfo(waypoint, waypoint.position);
}

TrackChunkHitInfo TrackChunk::CalculateHitInfo(Vec3 worldPos) const {
    const Vec3 localPos = TransformGlobalPositionToLocal(worldPos);
    return FillHitInfo(WaypointInterpolator::Interpolate(interpolatedWaypoints, localPos), localPos);
}

// Finds the first authored stretch whose end the point has not passed and decides on that one
// alone. With fewer than two authored waypoints there is no stretch and the answer is false. A
// miss, or a call without `fillHitInfo`, leaves `hitInfo` at its defaults, with a null chunk.
bool TrackChunk::IsPointInside(Vec3 worldPos, TrackChunkHitInfo& hitInfo, bool fillHitInfo) const {
    hitInfo = {};
    const Vec3 localPos = TransformGlobalPositionToLocal(worldPos);
    const Waypoints& authored = Authored();
    for (std::size_t i = 0; i + 1 < authored.size(); ++i) {
        if (IsPastStretch(authored[i], authored[i + 1], localPos)) continue;
        float lastT = 0;
        const TrackWaypoint waypoint =
            WaypointInterpolator::Interpolate(interpolatedWaypoints, localPos, lastT, authored[i].interpolatedStartAt);
        if (lastT > 1 || (i == 0 && lastT < -1)) return false;
        if (fillHitInfo) hitInfo = FillHitInfo(waypoint, localPos);
        return true;
    }
    return false;
}

bool TrackChunk::IsPointInside(Vec3 worldPos) const {
    TrackChunkHitInfo unused;
    return IsPointInside(worldPos, unused, false);
}

bool TrackChunk::IntersectsBounds(const engine::Bounds& worldBounds) const {
    return bounds.Overlaps({TransformGlobalPositionToLocal(worldBounds.center), worldBounds.extents});
}

float TrackChunk::GetMinDistanceToPosition(Vec3 pos) const {
    const Vec3 localPos = TransformGlobalPositionToLocal(pos);
    return std::min(GroundDistance(localPos, Authored().front().position),
                    GroundDistance(localPos, Authored().back().position));
}

float TrackChunk::GetLastWaypointDistanceToPosition(Vec3 pos) const {
    const Vec3 localPos = TransformGlobalPositionToLocal(pos);
    const TrackWaypoint& end = Authored().back();
    // Seen from the centre line the edges are farther than the centre: for an end 100 ahead with a
    // half width of 5 they give about 100.12.
    return std::max({GroundDistance(localPos, end.positionLeft()), GroundDistance(localPos, end.position),
                     GroundDistance(localPos, end.positionRight())});
}

}  // namespace lumenar
