/*
 * Moves a mesh's vertices by its bones on the processor and draws them in world space. Pose works
 * out one matrix for each bone, then blends each resting vertex by its weights. Paint runs Pose
 * for the first section drawn in a frame and keeps the result for the other sections. WorldBounds
 * does not pose anything: it widens the resting box and lets the first bones carry it.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/base/Faults.h"
#include "engine/clocks/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

/// How far limbs may leave the resting bounds, as a share of their diagonal's half.
constexpr float kRoomToMove = 0.6f;

const Register<SkinnedMeshRenderer> kRegistered;

}  // namespace

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type) {
    type.Field("mesh", &SkinnedMeshRenderer::mesh)
        .Field("bones", &SkinnedMeshRenderer::bones)
        .Field("color", &SkinnedMeshRenderer::color);
}

// The bind pose takes a vertex from the mesh into the bone's own space, and the bone's matrix
// takes it on into the world. An index past the end or an empty bone gives the node's matrix
// instead. Needs a mesh.
Mat4 SkinnedMeshRenderer::BoneMatrix(std::size_t bone) const {
    const std::vector<Mat4>& bindPoses = mesh->GetSkin().bindPoses;
    const bool exists = bone < bones.size() && bone < bindPoses.size() && bones[bone];
    return exists ? bones[bone]->WorldMatrix() * bindPoses[bone] : node->WorldMatrix();
}

void SkinnedMeshRenderer::Pose(std::vector<Vertex>& vertices) const {
    vertices.resize(mesh ? mesh->VertexCount() : 0);
    if (!mesh) return;
    // The entry after the last bone is the node itself, which carries whatever names no bone.
    std::vector<Mat4> palette;
    for (std::size_t bone = 0; bone <= bones.size(); ++bone) palette.push_back(BoneMatrix(bone));

    const std::vector<Mesh::Skin::Weights>& weights = mesh->GetSkin().weights;
    // The index 0xffff is clamped to the last palette entry, so a vertex without weights follows
    // the node: with 20 bones it becomes entry 20.
    constexpr Mesh::Skin::Weights kUnbound{{0xffff}, {1}};
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex rest = mesh->VertexAt(static_cast<int>(i));
        const Mesh::Skin::Weights& weight = i < weights.size() ? weights[i] : kUnbound;
        Vec3 position, normal;
        for (std::size_t k = 0; k < weight.bones.size(); ++k) {
            // Shares are used as they stand, not scaled to a sum of 1, so weights that add up to
            // less would pull the vertex towards the world's origin.
            if (weight.shares[k] == 0) continue;
            const Mat4& matrix = palette[std::min<std::size_t>(weight.bones[k], bones.size())];
            position += matrix.TransformPoint(rest.position) * weight.shares[k];
            normal += matrix.TransformVector(rest.normal) * weight.shares[k];
        }
        vertices[i] = {position, rest.uv, rest.color, normal};
    }
}

std::optional<Bounds> SkinnedMeshRenderer::WorldBounds() const {
    if (!mesh || mesh->VertexCount() == 0) return std::nullopt;
    Bounds bounds = mesh->GetBounds();
    // Extents of (3, 4, 0) have length 5, so 3 is added on each axis and they become (6, 7, 3).
    bounds.extents += Vec3::One() * bounds.extents.Length() * kRoomToMove;
    // A clip may carry the body far from the node, and the first bone may be the node itself.
    Bounds world = bounds.Transformed(BoneMatrix(0));
    if (bones.size() > 1) world.Include(bounds.Transformed(BoneMatrix(1)));
    return world;
}

int SkinnedMeshRenderer::SectionCount() const { return mesh ? mesh->SectionCount() : 0; }

void SkinnedMeshRenderer::Paint(Painter& painter, int section, const Material& with) {
    // The exchange stores this frame's number and compares the previous one. The size check
    // catches a mesh replaced by one with another vertex count within the same frame.
    if (std::exchange(posedFrame, Time::FrameCount()) != Time::FrameCount() ||
        std::ssize(posed) != mesh->VertexCount()) {
        if (!mesh->IsValid()) {
            posed.clear();
            return Faults::Report("The mesh of " + node->Path() + " has triangles that name no vertex");
        }
        Pose(posed);
    }
    std::span<const int> indices = mesh->Section(section);
    std::vector<int> reversed;
    // Mirroring turns triangles inside out. Reading the whole list backwards restores them: 0 1 2
    // 3 4 5 becomes 5 4 3 2 1 0. The span then points into the reversed list, which must live
    // until the draw call.
    if (Mirrors(node->WorldMatrix())) indices = reversed = std::vector<int>(indices.rbegin(), indices.rend());
    painter.DrawTriangles(posed, indices, with, nullptr, color);
}

}  // namespace engine
