/*
 * Hands a mesh to the painter at its node's pose, caches its world bounds, and gives out a private
 * copy for editing.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Mesh.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {
const Register<MeshRenderer> kRegistered;
}

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Field("mesh", &MeshRenderer::mesh).Field("color", &MeshRenderer::color);
}

std::shared_ptr<Mesh> MeshRenderer::OwnMesh() {
    // Assigning another mesh makes the two pointers differ, so the next call copies that one.
    if (!mesh || mesh != ownMesh) mesh = ownMesh = mesh ? std::make_shared<Mesh>(*mesh) : std::make_shared<Mesh>();
    return mesh;
}

std::optional<Bounds> MeshRenderer::WorldBounds() const {
    if (!mesh || mesh->VertexCount() == 0) return std::nullopt;
    const Bounds& local = mesh->GetBounds();
    // The cache holds while pose and local bounds stay the same; an empty boundsPose equals no
    // version, so the first call computes.
    if (boundsPose != node->PoseVersion() || local.center != localBounds.center ||
        local.extents != localBounds.extents) {
        boundsPose = node->PoseVersion();
        localBounds = local;
        worldBounds = local.Transformed(node->WorldMatrix());
    }
    return worldBounds;
}

int MeshRenderer::SectionCount() const { return mesh ? mesh->SectionCount() : 0; }

void MeshRenderer::Paint(Painter& painter, int section, const Material& with) {
    painter.DrawMesh(*mesh, section, node->WorldMatrix(), with, color);
}

}  // namespace engine
