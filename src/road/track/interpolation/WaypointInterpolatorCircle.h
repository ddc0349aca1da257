#pragma once
#include "road/track/interpolation/WaypointInterpolator.h"

namespace lumenar {

/// Bends the road along the circle through exactly three waypoints. It never banks.
class WaypointInterpolatorCircle : public WaypointInterpolator {
public:
    WaypointInterpolatorCircle() : WaypointInterpolator(WaypointInterpolatorType::圆弧曲线) {}

    std::vector<TrackWaypoint> Generate(std::span<TrackWaypoint> waypoints, int resolution,
                                        bool isForceY) const override;

private:
    /// Despite its name: true for three distinct points that are NOT on one line.
    static bool CheckPointsInSameLine(Vec3 p1, Vec3 p2, Vec3 p3);
};

}  // namespace lumenar
