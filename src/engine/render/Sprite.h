#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Shapes.h"

namespace engine {

class Texture;

/// A region of a texture.
struct Sprite {
    /// The margins that keep their size when the sprite is stretched, in the units of `size`.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    /// What may be drawn without blending, or not at all. The middle is what the border leaves.
    enum class Coverage { Mixed, Solid, SolidMiddle, Hollow };

    /// Asks each SpriteSource, then takes the whole picture at `path`.
    static std::shared_ptr<Sprite> LoadResource(std::string_view path);
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture);

    std::string name;  ///< without its folder
    std::shared_ptr<Texture> texture;
    Rect uv{0, 0, 1, 1};  ///< from the texture's bottom left
    Vec2 size;            ///< natural size in canvas units
    Border border;
    Coverage coverage = Coverage::Mixed;
};

/// Adds a place where sprites are looked for, such as the atlases. Define it as a constant in a .cpp file.
struct SpriteSource {
    /// `find` gives null for a path that it does not have.
    explicit SpriteSource(std::shared_ptr<Sprite> (*find)(std::string_view path));
};

}  // namespace engine
