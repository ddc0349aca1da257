#pragma once
#include <span>

#include "game/obstacles/motion/PathPoints.h"

namespace lumenar {

class EditorView;
class SplineObstacleInterpolator;

/// The curve of a spline move or a camera path: its points, its interpolator, and lengths along it.
class BaseSplineMoveAttribute : public PathPoints {
public:
    /// Along a uniform Catmull-Rom curve through the nodes; 0 for fewer than two.
    static float PathLength(std::span<const Ref<Node>> points, bool closed);
    static float PathLength(Ref<Node> a, Ref<Node> b);
    /// Adds a control point beyond each end. Needs two positions.
    static std::vector<Vec3> PathControlPointGenerator(std::span<const Vec3> positions);
    static Vec3 Interp(std::span<const Vec3> controlPoints, float t);

    Ref<SplineObstacleInterpolator> mSplineInterp;  ///< on the moving object; none while the path is unusable

protected:
    static constexpr Vec2 kLinearEase{0, 1};

    /// `toWorld` places a sample of the curve.
    static void DrawCurve(EditorView& view, const SplineObstacleInterpolator& curve, float length, float step,
                          const engine::Mat4& toWorld);
};

}  // namespace lumenar
