/*
 * Gives the collision world a mesh's triangles together with the node's full matrix, so that
 * scaling or moving the node needs no new triangle tree.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/detail/TriangleTree.h"
#include "engine/physics/detail/Volume.h"
#include "engine/render/Mesh.h"

namespace engine {

const Register<MeshCollider> kRegistered;

void MeshCollider::Describe(Type<MeshCollider>& type) { type.Field("mesh", &MeshCollider::mesh); }

void MeshCollider::SetMesh(std::shared_ptr<Mesh> value) {
    mesh = std::move(value);
    // Dropped even when the pointer is unchanged, or a refilled mesh would keep its old triangles.
    triangles.reset();
    ShapeChanged();
}

Volume MeshCollider::WorldVolume() const {
    if (mesh && !triangles) triangles = std::make_shared<TriangleTree>(*mesh);
    const Mat4& matrix = node->WorldMatrix();
    const Vec3 x = matrix.Column(0), y = matrix.Column(1), z = matrix.Column(2);
    // The axes' triple product is zero when they lie in one plane; such a shape is passed on
    // without triangles.
    const bool isFlattened = !std::isnormal(Dot(x, Cross(y, z)));
    return {Volume::Kind::Mesh, matrix.Translation(), {x, y, z}, 0, isFlattened ? nullptr : triangles.get()};
}

}  // namespace engine
