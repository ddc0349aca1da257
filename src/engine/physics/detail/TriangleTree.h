#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Shapes.h"
#include "engine/physics/detail/Geometry.h"

namespace engine {

class Mesh;

/// A copy of a mesh's triangles that can be searched, in the mesh's own space. The tree is built by the first search,
/// so that scenery which nothing comes near costs no time.
class TriangleTree {
public:
    explicit TriangleTree(const Mesh& mesh);
    ~TriangleTree();

    const Bounds& LocalBounds() const { return bounds; }
    void ForEachIn(const Bounds& region, const std::function<void(const Triangle&)>& visit) const;
    /// The hit's distance is a fraction of the segment, and its normal faces the start.
    std::optional<SurfaceHit> Cast(const LineSegment& segment) const;

private:
    struct Index;
    Index& Built() const;

    std::vector<Vec3> vertices;
    std::vector<int> indices;
    Bounds bounds;
    mutable std::unique_ptr<Index> index;
};

}  // namespace engine
