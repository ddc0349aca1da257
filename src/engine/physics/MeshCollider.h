#pragma once
#include <memory>

#include "engine/physics/Collider.h"

namespace engine {

class Mesh;
class TriangleTree;

/// The triangles of a mesh, solid from both sides. It has no inside.
class MeshCollider final : public Collider {
public:
    static void Describe(Type<MeshCollider>& type);

    const std::shared_ptr<Mesh>& GetMesh() const { return mesh; }
    /// Call it again after refilling the same mesh. It is cheap: the triangles are read when they are first needed.
    void SetMesh(std::shared_ptr<Mesh> value);

private:
    Volume WorldVolume() const override;

    std::shared_ptr<Mesh> mesh;
    mutable std::shared_ptr<TriangleTree> triangles;
};

}  // namespace engine
