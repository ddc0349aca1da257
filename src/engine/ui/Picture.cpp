/*
 * Turns a picture into quads for the brush, with its sprite's borders, tiling and partial fill
 * worked out on the way. Paint settles the rectangle and, for a partial fill, sets cuts;
 * PaintWhole then draws the full shape under those cuts as a plain, tiled or sliced quad set. The
 * blend mode follows from the coverage and the area, since only a large solid area gains from
 * being opaque.
 */
#include "engine/ui/Picture.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/drawing/Brush.h"

namespace engine {
namespace {

const Register<Picture> kRegistered;

using Coverage = Sprite::Coverage;

/// Below this area, blending costs less than starting another batch.
constexpr float kSmallestOpaqueArea = 160 * 160;
// Keeps the steps in PaintTiled above zero, so that a tiny borderScale can neither stall its loops
// nor flood the brush with quads.
constexpr float kSmallestTile = 8;

bool IsSliced(const Sprite& sprite) {
    return sprite.border.left + sprite.border.right + sprite.border.bottom + sprite.border.top > 0;
}

// Additive wins over the rest. A solid 160 by 160 area is just large enough for Opaque; 100 by
// 200, at 20000, stays with Alpha.
BlendMode BlendFor(const Picture& picture, const Rect& rect, bool isSolid) {
    if (picture.additive) return BlendMode::Additive;
    return isSolid && rect.width * rect.height >= kSmallestOpaqueArea ? BlendMode::Opaque : BlendMode::Alpha;
}

/// The four edges that divide one side into border, middle and border.
std::array<float, 4> Edges(float start, float length, float lowBorder, float highBorder) {
    // Start 10, length 100 and borders of 20 and 30 give 10, 30, 80 and 110.
    return {start, start + lowBorder, start + length - highBorder, start + length};
}

void PaintSliced(Brush& brush, const Rect& rect, const Picture& picture) {
    const Sprite& sprite = *picture.sprite;
    // Paint lets through only sides above zero, so a pair of zero borders divides to infinity and
    // drops out of the minimum. Borders of 20 and 20 in a width of 30 allow a scale of at most
    // 0.75, which makes them 15 each.
    const auto [left, bottom, right, top] = sprite.border;
    // Borders that do not fit shrink on all sides alike, so that round corners stay round.
    const float scale = std::min({picture.borderScale, rect.width / (left + right), rect.height / (bottom + top)});
    // Texture coordinates per sprite pixel. The borders in u and v stay unscaled, as the scale
    // only changes how large they appear on screen.
    const Vec2 texel{sprite.uv.width / sprite.size.x, sprite.uv.height / sprite.size.y};
    const auto x = Edges(rect.x, rect.width, left * scale, right * scale);
    const auto y = Edges(rect.y, rect.height, bottom * scale, top * scale);
    const auto u = Edges(sprite.uv.x, sprite.uv.width, left * texel.x, right * texel.x);
    const auto v = Edges(sprite.uv.y, sprite.uv.height, bottom * texel.y, top * texel.y);

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const bool isMiddle = row == 1 && column == 1;
            if (isMiddle && sprite.coverage == Coverage::Hollow) continue;
            const Rect patch{x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
            // Only the middle may count as solid; the patches around it can hold see-through
            // corners.
            brush.Quad(patch, {u[column], v[row], u[column + 1] - u[column], v[row + 1] - v[row]}, sprite.texture.get(),
                       picture.color, BlendFor(picture, patch, isMiddle && sprite.coverage != Coverage::Mixed));
        }
    }
}

void PaintTiled(Brush& brush, const Rect& rect, const Picture& picture) {
    const Sprite& sprite = *picture.sprite;
    const Vec2 tile{std::max(sprite.size.x * picture.borderScale, kSmallestTile),
                    std::max(sprite.size.y * picture.borderScale, kSmallestTile)};
    // Judged by the whole rectangle, so that small tiles of a solid sprite can still be opaque
    // together.
    const BlendMode blend = BlendFor(picture, rect, sprite.coverage == Coverage::Solid);
    for (float y = rect.y; y < rect.YMax(); y += tile.y) {
        for (float x = rect.x; x < rect.XMax(); x += tile.x) {
            // The last tile of a row or column is cut short along with its texture: a width of 100
            // with tiles of 40 gives 40, 40 and 20, the last showing half of the sprite's width.
            const Vec2 size{std::min(tile.x, rect.XMax() - x), std::min(tile.y, rect.YMax() - y)};
            const Rect uv{sprite.uv.x, sprite.uv.y, sprite.uv.width * size.x / tile.x,
                          sprite.uv.height * size.y / tile.y};
            brush.Quad({x, y, size.x, size.y}, uv, sprite.texture.get(), picture.color, blend);
        }
    }
}

Rect FitInside(const Rect& rect, Vec2 shape) {
    // A picture with neither sprite nor texture has no shape to keep and fills the frame. A 100 by
    // 50 shape in 200 by 200 becomes 200 by 100, centred.
    if (shape.x <= 0 || shape.y <= 0) return rect;
    const Vec2 size = shape * std::min(rect.width / shape.x, rect.height / shape.y);
    return {rect.Center().x - size.x / 2, rect.Center().y - size.y / 2, size.x, size.y};
}

Cut LinearCut(const Rect& rect, Fill fill, float amount) {
    const Vec2 growth = fill == Fill::FromLeft     ? Vec2{1, 0}
                        : fill == Fill::FromRight  ? Vec2{-1, 0}
                        : fill == Fill::FromBottom ? Vec2{0, 1}
                                                   : Vec2{0, -1};
    // The cut's direction points back at the part that stays. With FromLeft, a width of 200 and an
    // amount of 0.25, the cut lies 50 left of the centre and leaves the leftmost 50.
    return {rect.Center() + Scale(growth, rect.Size()) * (amount - 0.5f), -growth};
}

/// Between two angles, clockwise from the top and at most half a turn apart.
std::array<Cut, 2> Wedge(Vec2 center, float from, float to) {
    // The direction of clockwise movement at that angle: at 0 to the right, at 90 downwards. From
    // 0 to 90 the two cuts thus leave the upper right quarter.
    const auto clockwiseOf = [](float angle) {
        return Vec2{std::cos(angle * kDegToRad), -std::sin(angle * kDegToRad)};
    };
    return {Cut{center, clockwiseOf(from)}, Cut{center, -clockwiseOf(to)}};
}

}  // namespace

void Picture::Describe(Type<Picture>& type) {
    type.Field("sprite", &Picture::sprite)
        .Field("texture", &Picture::texture)
        .Field("tiled", &Picture::tiled)
        .Field("keepAspect", &Picture::keepAspect)
        .Field("additive", &Picture::additive)
        .Field("borderScale", &Picture::borderScale)
        .Field("fill", &Picture::fill)
        .Field("fillAmount", &Picture::fillAmount)
        .Field("fillStart", &Picture::fillStart)
        .Method("SetSprite", &Picture::SetSprite)
        .Method("SetFillAmount", &Picture::SetFillAmount)
        .Method("SetNativeSize", &Picture::SetNativeSize);
}

void Picture::SetSprite(const std::string& name) { sprite = name.empty() ? nullptr : Resources::Require<Sprite>(name); }

void Picture::PrepareAll(const Node& root) {
    for (const Ref<Picture>& picture : root.GetAllInChildren<Picture>(Inactive::Include)) {
        if (picture->sprite && picture->sprite->texture) picture->sprite->texture->Prepare();
        if (picture->texture) picture->texture->Prepare();
    }
}

void Picture::SetNativeSize() {
    // Without an image the preferred size is zero and would collapse the frame.
    if (sprite || texture) GetFrame()->SetSize(PreferredSize());
}

Vec2 Picture::PreferredSize() {
    if (texture) return {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return sprite ? sprite->size : Vec2{};
}

bool Picture::IsSolid() const {
    // Margins from keepAspect or a partial fill would let what lies behind show through. A texture
    // has no coverage to ask, so it does not count as solid.
    return !texture && !additive && !keepAspect && fillAmount >= 1 && (!sprite || sprite->coverage == Coverage::Solid);
}

void Picture::ShapeFrame(Frame& frame, bool hasSize) const {
    if (hasSize) return;
    if (sprite || texture) {
        frame.fit = Fit::Both;
    } else {
        frame.anchor = Anchors::Fill();
    }
}

void Picture::Paint(Brush& brush, const Rect& frameRect) {
    const Rect rect = keepAspect ? FitInside(frameRect, PreferredSize()) : frameRect;
    // Put this way round, the test also turns away a NaN amount. The side checks protect the
    // divisions in PaintSliced.
    if (!(fillAmount > 0) || rect.width <= 0 || rect.height <= 0) return;
    if (fillAmount >= 1) return PaintWhole(brush, rect);
    if (fill != Fill::Clockwise && fill != Fill::Anticlockwise) {
        brush.SetCuts(std::array{LinearCut(rect, fill, fillAmount)});
        return PaintWhole(brush, rect);
    }
    // Two cuts together leave at most half a turn, so the sweep is painted as two wedges: 0.75
    // gives 270 degrees, drawn as 135 and 135. Anticlockwise begins the sweep earlier, so that it
    // ends at fillStart.
    const float sweep = fillAmount * 360;
    const float from = fill == Fill::Clockwise ? fillStart : fillStart - sweep;
    for (float half : {0.0f, 0.5f}) {
        brush.SetCuts(Wedge(rect.Center(), from + sweep * half, from + sweep * (half + 0.5f)));
        PaintWhole(brush, rect);
    }
}

void Picture::PaintWhole(Brush& brush, const Rect& rect) const {
    // The texture goes before the sprite. With neither, the null texture makes a plain rectangle
    // that counts as solid.
    if (texture || !sprite) {
        brush.Quad(rect, {0, 0, 1, 1}, texture.get(), color, BlendFor(*this, rect, !texture));
    } else if (tiled) {
        // Tiling goes before slicing, so a tiled sprite repeats whole, borders included.
        PaintTiled(brush, rect, *this);
    } else if (IsSliced(*sprite)) {
        PaintSliced(brush, rect, *this);
    } else {
        const bool isSolid = sprite->coverage == Coverage::Solid;
        brush.Quad(rect, sprite->uv, sprite->texture.get(), color, BlendFor(*this, rect, isSolid));
    }
}

}  // namespace engine
