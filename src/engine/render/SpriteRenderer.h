#pragma once
#include "engine/render/Renderer.h"

namespace engine {

struct Sprite;

/// Draws a sprite in the world, centred in its node's x-y plane and seen from both sides.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Type<SpriteRenderer>& type);

    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    float pixelsPerUnit = 100;
    bool facesCamera = false;

    std::optional<Bounds> WorldBounds() const override;
    void Paint(Painter& painter, int section, const Material& with) override;

private:
    const Material& UsualMaterial() const override;
    Vec2 HalfSize() const;
};

}  // namespace engine
