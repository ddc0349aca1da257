/*
 * Measures and samples a smooth curve through a path's nodes. PathLength gathers the positions,
 * PathControlPointGenerator pads them with a control point at either end, and Interp evaluates the
 * result for SampledLength. DrawCurve shows an interpolator's curve as short lines.
 */
#include "game/obstacles/motion/BaseSplineMoveAttribute.h"

#include "road/data/authoring/EditorView.h"
#include "road/track/curves/CurveSampling.h"
#include "road/track/curves/SplineObstacleInterpolator.h"

namespace lumenar {
namespace {

constexpr int kSamplesPerPoint = 20;

}  // namespace

float BaseSplineMoveAttribute::PathLength(std::span<const Ref<Node>> points, bool closed) {
    if (points.size() < 2) return 0;
    std::vector<Vec3> positions;
    for (const Ref<Node>& point : points) positions.push_back(point->Position());
    // Repeating the first position makes front and back equal, which is how
    // PathControlPointGenerator recognises a closed curve.
    if (closed) positions.push_back(points.front()->Position());
    const std::vector<Vec3> controls = PathControlPointGenerator(positions);
    return SampledLength(kSamplesPerPoint * static_cast<int>(points.size()), [&](float t) { return Interp(controls, t); });
}

float BaseSplineMoveAttribute::PathLength(Ref<Node> a, Ref<Node> b) { return PathLength(std::array{a, b}, false); }

std::vector<Vec3> BaseSplineMoveAttribute::PathControlPointGenerator(std::span<const Vec3> positions) {
    const Vec3 second = positions[1], lastButOne = positions[positions.size() - 2];
    const bool wraps = positions.front() == positions.back();
    // An open end is mirrored: positions 0 and 10 on a line give the controls -10, 0, 10 and 20.
    std::vector<Vec3> controls{wraps ? lastButOne : 2 * positions.front() - second};
    controls.insert(controls.end(), positions.begin(), positions.end());
    controls.push_back(wraps ? second : 2 * positions.back() - lastButOne);
    return controls;
}

Vec3 BaseSplineMoveAttribute::Interp(std::span<const Vec3> controlPoints, float t) {
    const int sections = static_cast<int>(controlPoints.size()) - 3;
    // The clamp keeps t = 1 in the last section, with u = 1. Six controls make three sections; t =
    // 0.5 gives k = 1 and u = 0.5, on the way from control 2 to control 3.
    const int k = engine::ClampInt(engine::FloorToInt(t * sections), 0, sections - 1);
    const float u = t * sections - k;
    const Vec3 a = controlPoints[k], b = controlPoints[k + 1], c = controlPoints[k + 2], d = controlPoints[k + 3];
    return 0.5f * ((-a + 3 * b - 3 * c + d) * (u * u * u) + (2 * a - 5 * b + 4 * c - d) * (u * u) + (c - a) * u + 2 * b);
}

void BaseSplineMoveAttribute::DrawCurve(EditorView& view, const SplineObstacleInterpolator& curve, float length, float step, const engine::Mat4& toWorld) {
    // Without a positive step, time would never reach length.
    for (float time = 0; step > 0 && time < length; time += step) {
        view.DrawLine(toWorld, curve.GetHermiteAtTime(time), curve.GetHermiteAtTime(time + step), Color::Green());
    }
}

}  // namespace lumenar
