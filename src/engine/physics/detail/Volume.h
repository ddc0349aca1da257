#pragma once
#include <functional>

#include "engine/math/Shapes.h"
#include "engine/physics/detail/Geometry.h"

namespace engine {

class TriangleTree;

/// A collider's shape in world space. Every test first subtracts a nearby origin, which keeps it exact far down the
/// road, where floats are millimetres apart.
struct Volume {
    enum class Kind { Round, Box, Mesh };

    /// A sphere, or a capsule whose caps are centred at `center` ± `halfAxis`.
    static Volume Round(Vec3 center, float radius, Vec3 halfAxis = {}) {
        return {Kind::Round, center, {halfAxis}, radius};
    }

    Kind kind = Kind::Round;
    Vec3 center;
    std::array<Vec3, 3> axes;  ///< half a box's edges, or the columns of a mesh's matrix
    float radius = 0;
    const TriangleTree* triangles = nullptr;  ///< null for a mesh with nothing to hit

    Bounds WorldBounds() const;
    /// The line that a round volume is `radius` around, relative to `origin`.
    LineSegment Core(Vec3 origin) const { return LineSegment{-axes[0], axes[0]} + (center - origin); }
    /// The faces of a box or mesh that may reach into `region`, relative to `origin`. A box's face outwards.
    void ForEachFace(const Bounds& region, Vec3 origin, const std::function<void(const Triangle&)>& visit) const;

    /// `direction` is a unit vector. A ray that starts inside hits nothing.
    std::optional<SurfaceHit> Cast(Vec3 origin, Vec3 direction, float length) const;
    /// Whether the two touched while this one came to its place by `motion`. Two meshes never touch.
    bool Touches(const Volume& other, Vec3 motion = {}) const;
};

/// The box that `bounds` passed through while it came to its place by `motion`.
Bounds SweptBack(const Bounds& bounds, Vec3 motion);

}  // namespace engine
