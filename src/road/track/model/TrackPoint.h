#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// An interpolated waypoint as the mesh generators see it: the corners of its cross-section, in the chunk's space.
struct TrackPoint {
    Vec3 left;
    Vec3 right;
    Vec3 normal;
    Vec3 tangent;  ///< across the road, to the right
    Vec3 leftSegment;
    Vec3 rightSegment;
    float height = 0;
    Color32 trackColor;
    Color32 sidewallColor;

    float width() const { return Distance(left, right); }
    Vec3 position() const { return left + (right - left) * 0.5f; }

    /// Moves a point of the left side by `offset`: x outward, y up.
    Vec3 MovedLeft(Vec3 point, Vec2 offset) const { return point - tangent * offset.x + normal * offset.y; }
    Vec3 MovedRight(Vec3 point, Vec2 offset) const { return point + tangent * offset.x + normal * offset.y; }
};

}  // namespace lumenar
