#pragma once
#include "road/track/interpolation/WaypointInterpolator.h"

namespace lumenar {

/// Runs a cubic curve along each edge of the road, so that the road banks as its waypoints do.
class WaypointInterpolatorCubic : public WaypointInterpolator {
public:
    std::vector<TrackWaypoint> Generate(std::span<TrackWaypoint> waypoints, int resolution,
                                        bool isForceY) const override;

protected:
    using WaypointInterpolator::WaypointInterpolator;

    /// The curve from `p0` to `p1` with the end tangents `m0` and `m1`.
    virtual Vec3 EdgeAt(Vec3 p0, Vec3 m0, Vec3 p1, Vec3 m1, float u) const = 0;
    virtual Quat Facing(Vec3 direction, Vec3 up) const { return Quat::LookRotation(direction, up); }
};

class WaypointInterpolatorCubicHermitSpline : public WaypointInterpolatorCubic {
public:
    WaypointInterpolatorCubicHermitSpline() : WaypointInterpolatorCubic(WaypointInterpolatorType::三次插值样条曲线) {}

private:
    Vec3 EdgeAt(Vec3 p0, Vec3 m0, Vec3 p1, Vec3 m1, float u) const override;
};

/// A Bezier curve whose inner control points lie half a tangent in from each end.
class WaypointInterpolatorDeCasteljau : public WaypointInterpolatorCubic {
public:
    WaypointInterpolatorDeCasteljau() : WaypointInterpolatorCubic(WaypointInterpolatorType::贝塞尔曲线) {}

private:
    Vec3 EdgeAt(Vec3 p0, Vec3 m0, Vec3 p1, Vec3 m1, float u) const override;
    Quat Facing(Vec3 direction, Vec3 up) const override;
};

}  // namespace lumenar
