#pragma once
#include "road/track/model/TrackWaypoint.h"

namespace lumenar {

class TrackChunk;

/// Where a point lies relative to a chunk's road, in world space.
struct TrackChunkHitInfo {
    bool hitPlatform = false;
    Vec3 hitPoint;  ///< on the surface, across from the point
    Vec3 hitNormal;
    Vec3 hitForward;
    float hitDistance = 0;              ///< height above the surface
    const TrackChunk* chunk = nullptr;  ///< the one that was asked; this does not keep it alive
    TrackWaypoint waypoint;
    float pathTangetDistance = 0;  ///< to the right of the centre
    float pathPlaneDistance = 0;
    float pathDistanceAbsolute = 0;  ///< from the start of the track

    /// Keeps `waypoint` and `pathDistanceAbsolute`.
    void Clear() { *this = {.waypoint = waypoint, .pathDistanceAbsolute = pathDistanceAbsolute}; }

    void Transform(Vec3 tPosition, Quat tRotation) {
        waypoint.Transform(tPosition, tRotation);
        hitPoint = tRotation * hitPoint + tPosition;
        hitNormal = tRotation * hitNormal;
        hitForward = tRotation * hitForward;
    }
};

}  // namespace lumenar
