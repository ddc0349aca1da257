#pragma once

namespace lumenar {

/// The curve that joins a chunk's waypoints. Segment files store these names.
enum class WaypointInterpolatorType {
    三次插值样条曲线,  ///< cubic Hermite spline
    直线,              ///< straight lines with mitred corners
    贝塞尔曲线,        ///< Bezier curve
    圆弧曲线,          ///< the circular arc through three waypoints
};

}  // namespace lumenar
