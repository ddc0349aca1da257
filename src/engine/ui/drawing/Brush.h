#pragma once
#include <span>

#include "engine/render/Painter.h"

namespace engine {

/// Keeps what lies on the side of a line that its normal points to.
struct Cut {
    Vec2 point, normal;
};

/// Draws one widget's rectangles, given in its own space, through a Painter.
class Brush {
public:
    /// `pixelsPerUnit` is how fine text should be. `origin` is the screen pixel of the widget's origin, given only
    /// when the widget stands upright at exactly that scale.
    Brush(Painter& painter, const Mat4& toWorld, Color tint, float pixelsPerUnit, std::optional<Vec2> origin)
        : painter(painter), toWorld(toWorld), tint(tint), pixelsPerUnit(pixelsPerUnit), origin(origin) {}

    /// They apply to everything drawn from now on. At most two.
    void SetCuts(std::span<const Cut> newCuts) { cuts.assign(newCuts.begin(), newCuts.end()); }
    /// BlendMode::Opaque falls back to blending for a colour that is see-through.
    void Quad(const Rect& rect, const Rect& uv, Texture* texture, Color color, BlendMode blend = BlendMode::Alpha);

    float PixelsPerUnit() const { return pixelsPerUnit; }
    /// The nearest point that falls on a whole pixel.
    Vec2 Snap(Vec2 point) const;

private:
    Painter& painter;
    Mat4 toWorld;
    Color tint;
    float pixelsPerUnit;
    std::optional<Vec2> origin;
    std::vector<Cut> cuts;
};

}  // namespace engine
