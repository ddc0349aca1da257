#pragma once
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

/// Draws a mesh at its node.
class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    std::shared_ptr<Mesh> mesh;
    Color color = Color::White();  ///< multiplies the material's, without a copy of the material

    /// Never null: from the first call on, the renderer has a copy of its own to edit.
    std::shared_ptr<Mesh> OwnMesh();

    std::optional<Bounds> WorldBounds() const override;
    int SectionCount() const override;
    void Paint(Painter& painter, int section, const Material& with) override;

private:
    std::shared_ptr<Mesh> ownMesh;
    mutable Bounds localBounds, worldBounds;
    mutable std::optional<std::uint32_t> boundsPose;
};

}  // namespace engine
