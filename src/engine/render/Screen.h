#pragma once
#include "engine/math/Vector.h"

namespace engine {

/// The size of the game's picture in pixels, without the window's black bars. Points count from its bottom left.
class Screen {
public:
    static constexpr int kDesignWidth = 720, kDesignHeight = 1280;

    static int Width() { return width; }
    static int Height() { return height; }
    static Vec2 Size() { return {static_cast<float>(width), static_cast<float>(height)}; }
    /// The Display does this; without one the picture has the design size.
    static void Resize(int newWidth, int newHeight) {
        width = std::max(newWidth, 1);
        height = std::max(newHeight, 1);
    }

private:
    static inline int width = kDesignWidth, height = kDesignHeight;
};

}  // namespace engine
