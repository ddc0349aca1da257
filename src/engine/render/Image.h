#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// Pixels in memory, with straight alpha. Row 0 is the top.
struct Image {
    int width = 0, height = 0;
    std::vector<Color32> pixels;

    Image() = default;
    Image(int width, int height, Color32 fill = {});

    /// The most pixels a picture may have, and the longest side: anything larger is refused before it is decoded.
    static constexpr long kMaxPixels = 4096 * 4096;
    static constexpr int kMaxSide = 8192;

    /// Reads PNG or JPEG bytes, as they come from a server, a bundle or a model; none for anything else, for a damaged
    /// PNG file, or for a picture larger than the limits.
    static std::optional<Image> Decode(std::string_view bytes);
    /// Draws an SVG document of the game's own content at `scale` times its own size; none if it is not well-formed.
    static std::optional<Image> DecodeSvg(std::string_view document, float scale = 1);
    /// The picture asset at `path`; none if it is missing, a ContentError if it is damaged.
    static std::optional<Image> Load(std::string_view path);

    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;
    /// The bytes of a 24-bit PNG file; empty if it cannot be made.
    std::string EncodeOpaquePng() const;

    Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color32 At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    /// Copies `source` with its top left at (x, y); what falls outside is dropped.
    void Paste(const Image& source, int x, int y);
    void FlipRows();
};

}  // namespace engine
