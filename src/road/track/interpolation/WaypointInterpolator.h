#pragma once
#include <span>
#include <vector>

#include "road/track/interpolation/WaypointInterpolatorType.h"
#include "road/track/model/TrackWaypoint.h"

namespace lumenar {

/// Turns a chunk's few authored waypoints into the dense list that meshes and runners follow. No kind keeps state.
class WaypointInterpolator {
public:
    explicit WaypointInterpolator(WaypointInterpolatorType type) : type(type) {}
    virtual ~WaypointInterpolator() = default;

    /// Points about `resolution` apart that begin and end on the authored ends; none if the waypoints describe no curve
    /// of this kind. Writes `interpolatedStartAt` and the distances back into `waypoints`. `isForceY` forbids banking.
    virtual std::vector<TrackWaypoint> Generate(std::span<TrackWaypoint> waypoints, int resolution,
                                                bool isForceY) const;

    static void NormalizeTrackDistance(float distanceAbsolute, std::span<TrackWaypoint> waypoints,
                                       std::span<TrackWaypoint> interpolatedWaypoints);

    /// The waypoint across from `pos`, heights ignored.
    static TrackWaypoint Interpolate(std::span<const TrackWaypoint> waypoints, Vec3 pos);
    /// Searches from span `startAtIndex` on. `lastT` is the unclamped place of `pos` on the span that was taken.
    static TrackWaypoint Interpolate(std::span<const TrackWaypoint> waypoints, Vec3 pos, float& lastT,
                                     int startAtIndex);
    /// `trackDistance` runs from 0 to 1.
    static TrackWaypoint InterpolateFromTrackDistance(std::span<const TrackWaypoint> waypoints, float trackDistance);

    const WaypointInterpolatorType type;

protected:
    static int StepCount(float length, int resolution);
    /// A waypoint without a place whose widths, heights and colours lie between those of `from` and `to`.
    static TrackWaypoint BlendCrossSection(const TrackWaypoint& from, const TrackWaypoint& to, float t);
    /// Normalises the distances and puts copies of the authored ends at both ends of `points`.
    static void PinEnds(std::span<TrackWaypoint> waypoints, std::span<TrackWaypoint> points);

private:
    static TrackWaypoint Blend(const TrackWaypoint& from, const TrackWaypoint& to, float t);
};

class WaypointInterpolatorFactory {
public:
    /// An unknown type gives the straight kind.
    static const WaypointInterpolator& GetInterpolator(WaypointInterpolatorType type);
};

}  // namespace lumenar
