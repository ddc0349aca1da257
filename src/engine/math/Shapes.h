/*
 * Plain shapes for area, box and ray tests. Rect stores a corner and a size, Bounds a centre and
 * half sizes, and they treat edges differently: Rects that only touch do not overlap, while Bounds
 * that touch do.
 */
#pragma once
#include "engine/math/Matrix.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {XMax(), YMax()}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    // The far edges are left out, so a point on the border of two adjoining Rects belongs to one
    // of them.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }
    constexpr bool Overlaps(const Rect& r) const {
        return r.XMax() > x && r.x < XMax() && r.YMax() > y && r.y < YMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// An axis-aligned box; `extents` is half its size.
struct Bounds {
    Vec3 center;
    Vec3 extents;

    // Needs low <= high on each axis, or the extents turn negative.
    static constexpr Bounds Between(Vec3 low, Vec3 high) { return {(low + high) / 2, (high - low) / 2}; }

    constexpr Vec3 Min() const { return center - extents; }
    constexpr Vec3 Max() const { return center + extents; }
    constexpr Vec3 Size() const { return extents * 2; }
    bool Contains(Vec3 point) const;
    bool Overlaps(const Bounds& other) const;
    void Include(Vec3 point);
    void Include(const Bounds& other);
    /// The box around this one after `matrix`.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = Vec3::Forward();

    // The direction may have any length, as distance is measured along its unit vector.
    Vec3 PointAt(float distance) const { return origin + direction.Normalized() * distance; }
};

}  // namespace engine
