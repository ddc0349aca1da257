#include "engine/render/Image.h"

#include <SDL_image.h>

#include <cstring>

#include "engine/resources/Assets.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream Open(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

/// Takes `decoded` over.
std::optional<Image> ToImage(SDL_Surface* decoded) {
    const Surface source(decoded, SDL_FreeSurface);
    if (!source) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba || rgba->w == 0) return std::nullopt;

    Image image(rgba->w, rgba->h);
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(&image.At(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                    image.width * sizeof(Color32));
    }
    return image;
}

}  // namespace

Image::Image(int width, int height, Color32 fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Image> Image::Decode(std::string_view bytes) {
    const Stream stream = Open(bytes);
    if (!stream) return std::nullopt;
    if (IMG_isPNG(stream.get())) return ToImage(IMG_LoadPNG_RW(stream.get()));
    if (IMG_isJPG(stream.get())) return ToImage(IMG_LoadJPG_RW(stream.get()));
    if (IMG_isSVG(stream.get())) return DecodeSvg(bytes);
    return std::nullopt;
}

std::optional<Image> Image::DecodeSvg(std::string_view document, float scale) {
    const auto draw = [document](int width, int height) -> std::optional<Image> {
        const Stream stream = Open(document);
        return stream ? ToImage(IMG_LoadSizedSVG_RW(stream.get(), width, height)) : std::nullopt;
    };
    std::optional<Image> natural = draw(0, 0);
    if (!natural || scale == 1) return natural;
    return draw(CeilToInt(natural->width * scale), CeilToInt(natural->height * scale));
}

std::optional<Image> Image::Load(std::string_view path) {
    const std::optional<std::string> bytes = Assets::Read(path, {".png", ".jpg", ".svg"});
    if (!bytes) return std::nullopt;
    std::optional<Image> image = Decode(*bytes);
    if (!image) throw ContentError(std::string(path) + ": expected a PNG, JPEG or SVG picture");
    return image;
}

bool Image::SavePng(const std::filesystem::path& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data()), width, height, 32,
                                                             width * sizeof(Color32), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

std::string Image::EncodeOpaquePng() const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data()), width, height, 32,
                                                             width * sizeof(Color32), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface) return {};
    const Surface opaque(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0), SDL_FreeSurface);
    // Room for the headers and for pixels that do not pack at all.
    std::string bytes(pixels.size() * sizeof(Color32) + height + 4096, '\0');
    SDL_RWops* const stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return {};
    const bool isWritten = opaque && IMG_SavePNG_RW(opaque.get(), stream, 0) == 0;
    bytes.resize(isWritten ? SDL_RWtell(stream) : 0);
    SDL_RWclose(stream);
    return bytes;
}

void Image::Paste(const Image& source, int x, int y) {
    for (int row = std::max(0, -y); row < std::min(source.height, height - y); ++row) {
        for (int column = std::max(0, -x); column < std::min(source.width, width - x); ++column) {
            At(x + column, y + row) = source.At(column, row);
        }
    }
}

void Image::FlipRows() {
    const auto row = [this](int y) { return pixels.begin() + static_cast<std::ptrdiff_t>(y) * width; };
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
}

}  // namespace engine
