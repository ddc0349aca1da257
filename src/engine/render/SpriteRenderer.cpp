/*
 * Draws a sprite as one quad whose corners are worked out in world space, either along the node's
 * own axes or along the camera's.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/render/StockMaterials.h"

namespace engine {
namespace {
const Register<SpriteRenderer> kRegistered;
}

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit)
        .Field("facesCamera", &SpriteRenderer::facesCamera);
}

const Material& SpriteRenderer::UsualMaterial() const { return StockMaterials::Get().sprite; }

// A sprite 200 units wide at 100 per unit gives a half width of 1. Needs a sprite.
Vec2 SpriteRenderer::HalfSize() const { return sprite->size / (2 * pixelsPerUnit); }

std::optional<Bounds> SpriteRenderer::WorldBounds() const {
    if (!sprite || pixelsPerUnit <= 0) return std::nullopt;
    // A quad that faces the camera may turn any way, so its half diagonal is taken on every axis.
    const Vec3 extents = facesCamera ? Vec3::One() * HalfSize().Length() : Vec3(HalfSize());
    return Bounds{{}, extents}.Transformed(node->WorldMatrix());
}

void SpriteRenderer::Paint(Painter& painter, int, const Material& with) {
    if (!sprite) return;
    // When facing the camera, a side keeps the length that the node's scale gives it but takes its
    // direction from the eye, so the node's rotation has no effect.
    const auto halfSide = [&](int axis, float length) {
        const Vec3 side = node->WorldMatrix().Column(axis) * length;
        return facesCamera ? painter.Eye().Column(axis) * side.Length() : side;
    };
    const Vec3 center = node->Position(), right = halfSide(0, HalfSize().x), up = halfSide(1, HalfSize().y);
    const Rect& uv = sprite->uv;
    const Color32 tint = Color32::From(color);
    const Vertex corners[] = {{center - right - up, uv.Min(), tint},
                              {center - right + up, {uv.x, uv.YMax()}, tint},
                              {center + right + up, uv.Max(), tint},
                              {center + right - up, {uv.XMax(), uv.y}, tint}};
    painter.DrawQuads(corners, with, sprite->texture.get());
}

}  // namespace engine
