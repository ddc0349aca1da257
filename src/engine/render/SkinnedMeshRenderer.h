#pragma once
#include "engine/render/Renderer.h"
#include "engine/render/Vertex.h"

namespace engine {

class Mesh;

/// Draws a mesh that follows bones. Its own node's pose does not move the vertices.
class SkinnedMeshRenderer : public Renderer {
public:
    static void Describe(Type<SkinnedMeshRenderer>& type);

    std::shared_ptr<Mesh> mesh;
    std::vector<Ref<Node>> bones;  ///< in the order of the mesh's bind poses
    Color color = Color::White();

    /// The vertices in the world, as the bones now stand.
    void Pose(std::vector<Vertex>& vertices) const;

    /// The resting mesh with room to move, carried by the first bones.
    std::optional<Bounds> WorldBounds() const override;
    int SectionCount() const override;
    void Paint(Painter& painter, int section, const Material& with) override;

private:
    Mat4 BoneMatrix(std::size_t bone) const;

    std::vector<Vertex> posed;
    int posedFrame = -1;
};

}  // namespace engine
