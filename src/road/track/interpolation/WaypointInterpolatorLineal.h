#pragma once
#include "road/track/interpolation/WaypointInterpolator.h"

namespace lumenar {

/// Straight legs joined by mitred corners. After a turn the next leg starts at the corner's inner edge point.
class WaypointInterpolatorLineal : public WaypointInterpolator {
public:
    WaypointInterpolatorLineal() : WaypointInterpolator(WaypointInterpolatorType::直线) {}

    std::vector<TrackWaypoint> Generate(std::span<TrackWaypoint> waypoints, int resolution,
                                        bool isForceY) const override;
};

}  // namespace lumenar
