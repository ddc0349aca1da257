#pragma once
#include <array>
#include <optional>

#include "engine/math/Vector.h"

namespace engine {

struct LineSegment {
    Vec3 from, to;

    LineSegment operator+(Vec3 offset) const { return {from + offset, to + offset}; }
};

struct Triangle {
    std::array<Vec3, 3> corners;

    /// Points to the side from which the corners run clockwise; zero for a triangle without area.
    Vec3 Normal() const;
};

/// The two nearest points of two shapes.
struct Nearest {
    Vec3 onFirst, onSecond;

    Vec3 Gap() const { return onFirst - onSecond; }
};

Nearest NearestPoints(const LineSegment& first, const LineSegment& second);
Nearest NearestPoints(const LineSegment& segment, const Triangle& triangle);

/// Where a cast met a surface.
struct SurfaceHit {
    float distance = 0;
    Vec3 point;
    Vec3 normal;
};

/// Moves a shape along the unit `direction` until it is `clearance` away from another; both must be convex.
/// `nearestAfter(offset)` gives their nearest points. The gap is a convex function of the way covered, so Newton's
/// steps never overshoot: nothing is too thin to be hit, at any speed.
template <class NearestAfter>
std::optional<SurfaceHit> Approach(Vec3 direction, float length, float clearance, const NearestAfter& nearestAfter) {
    constexpr int kMaxSteps = 16;
    constexpr float kCloseEnough = 2e-4f;
    constexpr float kGrazing = 1e-3f;

    SurfaceHit hit;
    for (int step = 0; step < kMaxSteps; ++step) {
        const Nearest nearest = nearestAfter(direction * hit.distance);
        const float gap = nearest.Gap().Length();
        hit.point = nearest.onSecond;
        if (gap < kCloseEnough) return step > 0 ? std::optional(hit) : std::nullopt;

        hit.normal = nearest.Gap() / gap;
        const float closingRate = -Dot(hit.normal, direction);
        if (closingRate < kGrazing) return std::nullopt;
        if (gap - clearance < kCloseEnough) break;
        hit.distance += (gap - clearance) / closingRate;
        if (hit.distance > length) return std::nullopt;
    }
    return hit;
}

}  // namespace engine
