/*
 * Turns a list of points into a flat band of triangles that is rebuilt on each paint to face the
 * viewer. LineRenderer brings its points into world space and gives each its fraction of the way
 * along, and PaintRibbon makes two vertices of each and hands them to the painter. WorldBounds
 * goes through the same points, so the box and the band agree. Fewer than two points give neither.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Painter.h"
#include "engine/render/StockMaterials.h"

namespace engine {
namespace {
const Register<RibbonRenderer, LineRenderer> kRegistered;
}

void RibbonRenderer::Describe(Type<RibbonRenderer>& type) {
    type.Field("startWidth", &RibbonRenderer::startWidth)
        .Field("endWidth", &RibbonRenderer::endWidth)
        .Field("startColor", &RibbonRenderer::startColor)
        .Field("endColor", &RibbonRenderer::endColor);
}

const Material& RibbonRenderer::UsualMaterial() const { return StockMaterials::Get().ribbon; }

Bounds RibbonRenderer::Widened(Bounds bounds) const {
    // Half the greater width goes on every axis, because the band can turn its side in any
    // direction.
    bounds.extents += Vec3::One() * std::max(startWidth, endWidth) / 2;
    return bounds;
}

void RibbonRenderer::PaintRibbon(Painter& painter, std::span<const Knot> knots, const Material& with) const {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    const int count = static_cast<int>(knots.size());
    for (int i = 0; i < count; ++i) {
        const auto& [position, along] = knots[i];
        // The heading runs from the previous knot to the next; the clamped indices make it
        // one-sided at the ends.
        const Vec3 heading = knots[std::min(i + 1, count - 1)].position - knots[std::max(i - 1, 0)].position;
        const Vec3 side =
            Cross(painter.ToViewer(position), heading).Normalized() * Lerp(startWidth, endWidth, along) / 2;
        const Color32 color = Color32::From(Lerp(startColor, endColor, along));
        vertices.push_back({position - side, {along, 0}, color});
        vertices.push_back({position + side, {along, 1}, color});
        // Two triangles join this pair of vertices to the last: 0, 2, 3 and 0, 3, 1 for i = 1.
        if (i > 0) indices.insert(indices.end(), {2 * i - 2, 2 * i, 2 * i + 1, 2 * i - 2, 2 * i + 1, 2 * i - 1});
    }
    painter.DrawTriangles(vertices, indices, with);
}

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Field("points", &LineRenderer::points).Field("useWorldSpace", &LineRenderer::useWorldSpace);
}

void LineRenderer::SetPoint(int index, Vec3 position) {
    // A gap is filled with the same position: index 4 in a list of two sets entries 2, 3 and 4.
    if (index >= std::ssize(points)) points.resize(index + 1, position);
    points.at(index) = position;
}

Vec3 LineRenderer::InWorld(Vec3 point) const { return useWorldSpace ? point : node->TransformPoint(point); }

std::optional<Bounds> LineRenderer::WorldBounds() const {
    if (points.size() < 2) return std::nullopt;
    Bounds bounds{InWorld(points.front())};
    for (const Vec3& point : points) bounds.Include(InWorld(point));
    return Widened(bounds);
}

void LineRenderer::Paint(Painter& painter, int, const Material& with) {
    if (points.size() < 2) return;
    std::vector<Knot> knots;
    // Counts points, not distance: three points get 0, 0.5 and 1. The check above keeps the
    // divisor from being zero.
    for (const Vec3& point : points) knots.push_back({InWorld(point), float(knots.size()) / (points.size() - 1)});
    PaintRibbon(painter, knots, with);
}

}  // namespace engine
