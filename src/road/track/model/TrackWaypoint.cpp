/*
 * Stores, moves and samples one cross-section of the road. The surface getters all go through
 * SurfaceAt, which works in two dimensions in the waypoint's own frame; position, normal and
 * rotation then apply the waypoint's pose to its answer.
 */
#include "road/track/model/TrackWaypoint.h"

#include "road/data/DataSerializer.h"

namespace lumenar {

void TrackWaypoint::Serialize(DataSerializer& serializer) {
    const DataSerializable plain;
    serializer.Serialize("position", position, plain);
    serializer.Serialize("rotation", rotation, plain);
    serializer.Serialize("halfWidth", halfWidth, DataSerializable{.defaultValueFloat = 5});
    serializer.Serialize("height", height, DataSerializable{.defaultValueFloat = 17});
    serializer.Serialize("leftSegment", leftSegment, plain);
    serializer.Serialize("rightSegment", rightSegment, plain);
    serializer.Serialize("trackColor", trackColor, plain);
    serializer.Serialize("sidewallColor", sidewallColor, plain);
}

void TrackWaypoint::Transform(Vec3 tPosition, Quat tRotation) {
    // Turned about the origin first and moved afterwards; the other order would turn the offset as
    // well.
    position = tRotation * position + tPosition;
    rotation = tRotation * rotation;
}

TrackWaypoint TrackWaypoint::Transformed(Vec3 tPosition, Quat tRotation) const {
    TrackWaypoint copy = *this;
    copy.Transform(tPosition, tRotation);
    return copy;
}

// Starts from a fresh waypoint, so the distances, `interpolatedStartAt` and the model pose fall
// back to their defaults. Transformed copies the whole waypoint and keeps them.
TrackWaypoint TrackWaypoint::Clone() const {
    TrackWaypoint clone;
    clone.position = position;
    clone.rotation = rotation;
    clone.halfWidth = halfWidth;
    clone.height = height;
    clone.leftSegment = leftSegment;
    clone.rightSegment = rightSegment;
    clone.trackColor = trackColor;
    clone.sidewallColor = sidewallColor;
    return clone;
}

bool TrackWaypoint::EqualsIgnoringPositionAndRotation(const TrackWaypoint& other) const {
    return halfWidth == other.halfWidth && height == other.height && leftSegment == other.leftSegment &&
           rightSegment == other.rightSegment && trackColor == other.trackColor && sidewallColor == other.sidewallColor;
}

// With a half width of 5 and corners at (-3, -1) and (3, -1), t = 4 lies on the right stretch (2,
// 1) and gives (4, -0.5). Past the edge the same slope runs on: t = 7 gives (7, 1).
TrackWaypoint::Surface TrackWaypoint::SurfaceAt(float t) const {
    const auto along = [t](Vec2 corner, Vec2 stretch) -> Surface {
        // A stretch without width, such as the middle one between the default corners, would put the point at
        // infinity: it stays on the corner. One without any length has no slope either, so it reads as flat.
        const Vec2 unit = stretch.Normalized();
        const Vec2 direction = unit == Vec2{} ? Vec2::Right() : unit;
        if (stretch.x == 0) return {corner, direction};
        return {corner + stretch * ((t - corner.x) / stretch.x), direction};
    };
    // Without a width there are no shares to compare, and the line through the two corners answers
    // for every t.
    if (halfWidth != 0) {
        const float share = t / halfWidth;
        if (share > rightSegment.x / halfWidth) return along(rightSegment, Vec2{halfWidth, 0} - rightSegment);
        if (share < leftSegment.x / halfWidth) return along(leftSegment, leftSegment - Vec2{-halfWidth, 0});
    }
    return along(leftSegment, rightSegment - leftSegment);
}

Vec3 TrackWaypoint::GetTrackPosition(float t) const { return InCrossSection(SurfaceAt(t).point); }

Vec3 TrackWaypoint::GetTrackNormal(float t) const {
    const Vec2 direction = SurfaceAt(t).direction;
    // A quarter turn to the left of the direction: flat road (1, 0) gives (0, 1), straight up.
    return rotation * Vec3{-direction.y, direction.x, 0};
}

Vec3 TrackWaypoint::GetTrackTangent(float t) const { return Vec3(SurfaceAt(t).direction); }

Quat TrackWaypoint::GetTrackRotation(float t) const {
    // The slope is turned in the waypoint's own frame, before its rotation, which is why the
    // tangent is left in that frame.
    return rotation * Quat::FromTo(Vec3::Right(), GetTrackTangent(t));
}

void TrackWaypoint::GetTrackPositionAndNormal(float t, Vec3& trackPosition, Vec3& trackNormal) const {
    trackPosition = GetTrackPosition(t);
    trackNormal = GetTrackNormal(t);
}

}  // namespace lumenar
