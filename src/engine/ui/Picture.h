#pragma once
#include "engine/ui/Graphic.h"

namespace engine {

struct Sprite;
class Texture;

/// Where a partly filled picture starts. The round ones start at `fillStart`.
enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

/// Shows a sprite, a whole texture, or without either a rectangle of its colour. A sprite with borders is sliced.
class Picture : public Graphic {
public:
    static void Describe(Type<Picture>& type);

    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Texture> texture;  ///< shown in place of the sprite
    bool tiled = false;
    bool keepAspect = false;
    bool additive = false;  ///< adds light, for glows and shines
    float borderScale = 1;  ///< of a sliced sprite's borders, or of a tile
    Fill fill = Fill::FromLeft;
    float fillAmount = 1;
    float fillStart = 0;  ///< degrees clockwise from the top

    /// By bare name; a missing sprite is a fault, and an empty name clears it.
    void SetSprite(const std::string& name);
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }
    void SetNativeSize();

    /// Decodes the pictures that every picture under `root`, shown or hidden, would draw.
    static void PrepareAll(const Node& root);

    Vec2 PreferredSize() override;
    void Paint(Brush& brush, const Rect& rect) override;
    bool IsSolid() const override;

private:
    void ShapeFrame(Frame& frame, bool hasSize) const override;
    void PaintWhole(Brush& brush, const Rect& rect) const;
};

}  // namespace engine
