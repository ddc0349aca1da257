#include "engine/render/Image.h"

#include <SDL_image.h>
#include <fmt/core.h>
#include <lzma.h>
#include <pugixml.hpp>

#include <cstring>

#include "engine/base/Log.h"
#include "engine/resources/Assets.h"
#include "engine/resources/DecodeLimit.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

bool IsWithinLimits(long width, long height) {
    return width > 0 && height > 0 && width <= Image::kMaxSide && height <= Image::kMaxSide &&
           width * height <= Image::kMaxPixels;
}

unsigned BigEndian(std::string_view bytes, std::size_t at, int size) {
    unsigned value = 0;
    for (int i = 0; i < size; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

/// The size a PNG file gives in its header, if the file is whole: every chunk lies within it and has a sound
/// checksum, and the last is the end. The system's decoder can loop for ever on a cut or damaged file.
std::optional<std::pair<long, long>> PngSize(std::string_view bytes) {
    constexpr std::size_t kSignatureSize = 8, kChunkFrame = 12, kWidthAt = 16;
    if (bytes.size() < kSignatureSize + kChunkFrame + 13 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    std::string_view chunks = bytes.substr(kSignatureSize), type;
    while (type != "IEND") {
        if (chunks.size() < kChunkFrame) return std::nullopt;
        const std::size_t length = BigEndian(chunks, 0, 4);
        if (length > chunks.size() - kChunkFrame) return std::nullopt;
        type = chunks.substr(4, 4);
        const auto* checked = reinterpret_cast<const std::uint8_t*>(chunks.data() + 4);
        if (lzma_crc32(checked, length + 4, 0) != BigEndian(chunks, length + 8, 4)) return std::nullopt;
        chunks.remove_prefix(length + kChunkFrame);
    }
    return std::pair<long, long>(BigEndian(bytes, kWidthAt, 4), BigEndian(bytes, kWidthAt + 4, 4));
}

/// The size in a JPEG file's first frame header, found by walking its segments.
std::optional<std::pair<long, long>> JpegSize(std::string_view bytes) {
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xff) return std::nullopt;
        const unsigned marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xff) {
            ++at;
            continue;
        }
        const bool isFrame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (isFrame) {
            if (at + 9 > bytes.size()) return std::nullopt;
            return std::pair<long, long>(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        }
        at += 2 + BigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

/// The largest block that decoding a picture within the limits takes (the decoder passes the pixels through in both
/// forms), and a little more. A picture's pixels are the one block that its file can make as large as it likes, and
/// an SVG document's size only shows once the decoder has parsed it.
constexpr std::size_t kMostBytes = Image::kMaxPixels * sizeof(Color32) + (std::size_t{1} << 20);

template <class Decode>
std::optional<Image> Limited(Decode&& decode) {
    const DecodeLimit limit(kMostBytes);
    return decode();
}
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream Open(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

/// Takes `decoded` over.
std::optional<Image> ToImage(SDL_Surface* decoded) {
    const Surface source(decoded, SDL_FreeSurface);
    if (!source) return std::nullopt;
    if (!IsWithinLimits(source->w, source->h)) return std::nullopt;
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
    const auto isRefused = [](std::optional<std::pair<long, long>> size) {
        if (size && IsWithinLimits(size->first, size->second)) return false;
        Log::Error(size ? fmt::format("A picture of {}x{} pixels is refused", size->first, size->second)
                        : std::string("A damaged picture is refused"));
        return true;
    };
    if (IMG_isPNG(stream.get())) {
        return isRefused(PngSize(bytes)) ? std::nullopt
                                         : Limited([&] { return ToImage(IMG_LoadPNG_RW(stream.get())); });
    }
    if (IMG_isJPG(stream.get())) {
        return isRefused(JpegSize(bytes)) ? std::nullopt
                                          : Limited([&] { return ToImage(IMG_LoadJPG_RW(stream.get())); });
    }
    return std::nullopt;
}

std::optional<Image> Image::DecodeSvg(std::string_view document, float scale) {
    // The system's SVG decoder reads past its buffers on some malformed documents, so it only sees the game's own
    // content, and only well-formed documents of it.
    pugi::xml_document parsed;
    if (!parsed.load_buffer(document.data(), document.size()) ||
        std::string_view(parsed.document_element().name()) != "svg") {
        return std::nullopt;
    }
    const auto draw = [document](int width, int height) -> std::optional<Image> {
        const Stream stream = Open(document);
        return stream ? Limited([&] { return ToImage(IMG_LoadSizedSVG_RW(stream.get(), width, height)); })
                      : std::nullopt;
    };
    std::optional<Image> natural = draw(0, 0);
    if (!natural || scale == 1) return natural;
    const float width = std::ceil(natural->width * scale), height = std::ceil(natural->height * scale);
    if (!(width * height <= kMaxPixels && std::max(width, height) <= kMaxSide)) return std::nullopt;
    return draw(static_cast<int>(width), static_cast<int>(height));
}

std::optional<Image> Image::Load(std::string_view path) {
    const std::optional<std::filesystem::path> file = Assets::Find(path, {".png", ".jpg", ".svg"});
    if (!file) return std::nullopt;
    const std::string extension = file->extension().string();
    const std::optional<std::string> bytes = Assets::Read(path, {extension});
    if (!bytes) return std::nullopt;
    std::optional<Image> image = extension == ".svg" ? DecodeSvg(*bytes) : Decode(*bytes);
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
