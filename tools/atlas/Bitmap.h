#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace atlas {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// Pixels with straight alpha, the top row first.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}
    static Bitmap Load(const std::filesystem::path& file);
    void Save(const std::filesystem::path& file) const;

    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

    /// Gives clear pixels the colour of a visible neighbour, so that filtering leaves no dark fringe.
    void BleedColors();
    /// Copies `source` to (x, y) and repeats its edges `margin` pixels outwards.
    void Paste(const Bitmap& source, int x, int y, int margin);
    bool HasAlphaThroughout(std::uint8_t alpha, int left, int top, int right, int bottom) const;
};

}  // namespace atlas
