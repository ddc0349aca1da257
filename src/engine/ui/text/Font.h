#pragma once
#include "engine/math/Shapes.h"

namespace engine {

class Texture;

/// The game's one typeface, with every character drawn so far kept in textures.
class Font {
public:
    struct Glyph {
        Texture* texture = nullptr;  ///< null for a blank
        Rect uv;
        Rect rect;  ///< pixels from the pen's place on the baseline, y up
    };

    /// How far a character moves the pen, in font sizes. It is the same at every size, so text wraps alike in every
    /// window.
    static float Advance(char32_t character);
    /// White, and thickened by `spread` pixels all round.
    static const Glyph& GlyphOf(char32_t character, int pixelSize, float spread);
};

}  // namespace engine
