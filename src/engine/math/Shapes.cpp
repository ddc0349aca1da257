/*
 * Tests, grows and transforms boxes, treating a point as a box without size.
 */
#include "engine/math/Shapes.h"

namespace engine {
namespace {

Vec3 Abs(Vec3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

}  // namespace

bool Bounds::Contains(Vec3 point) const { return Overlaps({point, {}}); }

bool Bounds::Overlaps(const Bounds& other) const {
    // A gap of 0 is a touch, and counts as overlap.
    const Vec3 gap = Abs(center - other.center) - extents - other.extents;
    return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
}

void Bounds::Include(Vec3 point) { Include(Bounds{point, {}}); }

void Bounds::Include(const Bounds& other) { *this = Between(engine::Min(Min(), other.Min()), engine::Max(Max(), other.Max())); }

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Absolute columns add up each axis's reach: unit extents turned 45 degrees about z reach
    // about 1.41 in x and y.
    return {matrix.TransformPoint(center),
            Abs(matrix.Column(0)) * extents.x + Abs(matrix.Column(1)) * extents.y + Abs(matrix.Column(2)) * extents.z};
}

}  // namespace engine
