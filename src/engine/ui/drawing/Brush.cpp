/*
 * Turns a rectangle in widget space into one triangle fan: Quad trims it by the cuts, gives each
 * remaining corner a world position, texture coordinate and colour, and passes the fan to the
 * Painter.
 */
#include "engine/ui/drawing/Brush.h"

namespace engine {
namespace {

/// A rectangle, which gains at most one corner with each cut.
struct Polygon {
    std::array<Vec2, 8> corners;
    std::size_t count = 0;

    // Walks the edges, keeping corners on the normal's side and adding a point where an edge
    // crosses the line. Distances of 3 and -1 put that point 3 / 4 of the way along. A corner
    // exactly on the line is kept once, as a product of zero adds no crossing.
    Polygon After(const Cut& cut) const {
        Polygon kept;
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 from = corners[i], to = corners[(i + 1) % count];
            const float fromSide = Dot(from - cut.point, cut.normal), toSide = Dot(to - cut.point, cut.normal);
            if (fromSide >= 0) kept.corners[kept.count++] = from;
            if (fromSide * toSide < 0) kept.corners[kept.count++] = Lerp(from, to, fromSide / (fromSide - toSide));
        }
        return kept;
    }
};

// Triangles that share corner 0. A polygon of 5 corners uses the first 9 indices.
constexpr int kFan[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 7};

}  // namespace

void Brush::Quad(const Rect& rect, const Rect& uv, Texture* texture, Color color, BlendMode blend) {
    const Color32 shade = Color32::From(color * tint);
    if (shade.a == 0 || rect.width <= 0 || rect.height <= 0) return;
    if (blend == BlendMode::Opaque && shade.a < 255) blend = BlendMode::Alpha;

    Polygon polygon{{rect.Min(), Vec2{rect.x, rect.YMax()}, rect.Max(), Vec2{rect.XMax(), rect.y}}, 4};
    for (const Cut& cut : cuts) polygon = polygon.After(cut);
    if (polygon.count < 3) return;

    std::array<Vertex, 8> vertices;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const Vec2 corner = polygon.corners[i];
        // Taken relative to the uncut rectangle, so cutting trims the texture instead of squeezing
        // it.
        const Vec2 across{(corner.x - rect.x) / rect.width, (corner.y - rect.y) / rect.height};
        vertices[i] = {toWorld.TransformPoint(Vec3(corner)), uv.Min() + Scale(across, uv.Size()), shade};
    }
    painter.DrawTriangles({vertices.data(), polygon.count}, {kFan, (polygon.count - 2) * 3}, texture, blend);
}

Vec2 Brush::Snap(Vec2 point) const {
    if (!origin) return point;
    // With an origin at 10.3 and 2 pixels a unit, 1.2 falls on pixel 12.7, goes to 13 and comes
    // back as 1.35.
    const Vec2 pixel = *origin + point * pixelsPerUnit;
    return (Vec2{std::floor(pixel.x + 0.5f), std::floor(pixel.y + 0.5f)} - *origin) / pixelsPerUnit;
}

}  // namespace engine
