#pragma once
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/detail/Volume.h"

namespace engine {

/// The solid things within reach of one move of a capsule. All places are offsets from where the capsule started.
class Surroundings {
public:
    /// The capsule keeps this far from everything; it is more than a float's spacing at the end of the longest road.
    static constexpr float kSkin = 0.01f;

    struct Hit : SurfaceHit {
        Ref<Collider> collider;
        bool isEdge = false;
    };

    /// Gathers what `owner` can bump into within `reach` along each axis.
    Surroundings(const Node& owner, const Volume& capsule, Vec3 reach);

    /// The first thing met on the way from `start` by `motion`.
    std::optional<Hit> Sweep(Vec3 start, Vec3 motion) const;
    /// The nearest place where the capsule is inside nothing.
    Vec3 Free(Vec3 place) const;
    float FeetHeight(Vec3 place) const { return place.y + core.from.y - radius; }

private:
    /// A triangle, or the core of a round collider.
    struct Piece {
        Ref<Collider> collider;
        Volume::Kind kind;
        Bounds bounds;
        Triangle face;
        Vec3 faceNormal;
        LineSegment core;
        float radius = 0;

        Nearest NearestTo(const LineSegment& segment) const;
        /// A box's faces do not hold what is inside the box.
        bool Blocks(Vec3 normal) const { return kind != Volume::Kind::Box || Dot(normal, faceNormal) > 0; }
    };

    Bounds BoundsAt(Vec3 place) const;
    Vec3 PushOut(const Piece& piece, Vec3 place) const;

    LineSegment core;
    float radius;
    std::vector<Piece> pieces;
};

}  // namespace engine
