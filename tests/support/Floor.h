/*
 * Makes a walkable strip for physics tests by turning a line of points into a triangle mesh on a
 * collider in the Ground layer.
 */
#pragma once
#include <vector>

#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"

namespace engine {

/// A strip of ground, 10 wide, through points that are relative to `origin`.
inline Ref<MeshCollider> LayFloor(const std::vector<Vec3>& points, Vec3 origin = {}) {
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    for (const Vec3 point : points) {
        const int left = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {point + Vec3::Left() * 5, point + Vec3::Right() * 5});
        // The first point has no pair before it to join. The second has left = 2 and adds the
        // triangles 0, 2, 3 and 0, 3, 1.
        if (left > 0) indices.insert(indices.end(), {left - 2, left, left + 1, left - 2, left + 1, left - 1});
    }
    const auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetTriangles(indices);

    const Ref<Node> node = Node::Create("Floor");
    node->SetLayer(Layers::Index("Ground"));
    node->SetPosition(origin);
    const auto collider = node->Add<MeshCollider>();
    collider->SetMesh(mesh);
    return collider;
}

}  // namespace engine
