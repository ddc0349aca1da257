/*
 * Turns characters into textured quads with SDL_ttf. GlyphOf looks a glyph up by character, size
 * and spread; on the first request Rasterize crops the ink, Thicken widens it, and Pages packs the
 * result into a shared texture. Advance measures on a face of its own, unhinted and at one fixed
 * size, so layout does not depend on the size drawn. Faces, pages and caches are function statics
 * used without a lock, so calls must come from one thread.
 */
#include "engine/ui/text/Font.h"

#include <SDL_ttf.h>

#include "engine/base/Faults.h"
#include "engine/render/Texture.h"
#include "engine/resources/Assets.h"

namespace engine {
namespace {

constexpr int kMeasuringSize = 512;
constexpr int kPageSide = 1024;
constexpr int kLargestSize = 400;
constexpr float kSpreadSteps = 4;  ///< a pixel
constexpr float kLargestSpread = 16;
constexpr Color32 kClear{255, 255, 255, 0};

constexpr const char* kSystemFonts[] = {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                                        "/usr/share/fonts/wenquanyi/wqy-microhei/wqy-microhei.ttc",
                                        "/usr/share/fonts/wqy-microhei-fonts/wqy-microhei.ttc"};

using Face = std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>;

// The game's own font goes first, then the system fonts in order until one opens. The result is
// null when none does, so callers test it.
Face OpenFace(int hinting) {
    Face face(nullptr, TTF_CloseFont);
    if (TTF_WasInit() || TTF_Init() == 0) {
        if (const auto own = Assets::Find("Fonts/Main", {".ttf", ".ttc", ".otf"})) {
            face.reset(TTF_OpenFont(own->c_str(), kMeasuringSize));
        }
        for (const char* file : kSystemFonts) {
            if (!face) face.reset(TTF_OpenFont(file, kMeasuringSize));
        }
    }
    if (face) {
        TTF_SetFontHinting(face.get(), hinting);
    } else {
        Faults::Report("There is no font: install fonts-wqy-microhei, or add content/Fonts/Main.ttf");
    }
    return face;
}

/// A character's pixels, and where the pen stands in them, from the top left.
struct Stamp {
    Image image;
    int penX = 0, penY = 0;
};

/// Cropped to the ink, with `margin` clear pixels around it.
Stamp Rasterize(char32_t character, int pixelSize, int margin) {
    static const Face face = OpenFace(TTF_HINTING_LIGHT);
    static int currentSize = 0;
    if (!face) return {};
    // The exchange stores the new size and yields the old one, so the face is resized only on a
    // change. GlyphOf never asks for size 0, so the first call sets it too.
    if (std::exchange(currentSize, pixelSize) != pixelSize) TTF_SetFontSize(face.get(), pixelSize);
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        TTF_RenderGlyph32_Blended(face.get(), character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};
    // A blended surface has 32-bit pixels with alpha in the top byte. The pitch counts bytes,
    // hence the division by 4.
    const auto alphaAt = [&](int x, int y) -> std::uint8_t {
        return static_cast<const std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] >> 24;
    };

    // The bounds start inside out, so a glyph without ink leaves right at 0 and is caught below.
    int left = surface->w, top = surface->h, right = 0, bottom = 0;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = y + 1;
        }
    }
    if (right <= left) return {};

    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(face.get(), character, &minX, nullptr, nullptr, &maxY, nullptr);
    // A glyph that reaches left of the pen has a negative minX. With margin 1, left 0 and minX -3,
    // penX is 4: the ink starts at column 1 and the pen stands three pixels further right.
    Stamp stamp{Image(right - left + 2 * margin, bottom - top + 2 * margin, kClear), margin - left - std::min(minX, 0),
                margin - top + std::max(TTF_FontAscent(face.get()), maxY)};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) stamp.image.At(x - left + margin, y - top + margin).a = alphaAt(x, y);
    }
    return stamp;
}

/// Moves every edge outwards, taking a pixel's alpha for how far the ink reaches into it.
Image Thicken(const Image& source, float spread) {
    // The ink is read from the untouched source; read from the copy, it would spread again with
    // each offset.
    Image thick = source;
    const int reach = CeilToInt(spread);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // With spread 1.25, full ink one pixel away gains 0.25 and stays at 255; two pixels
            // away the gain is -0.75, which leaves an alpha of 64. At -1 or less nothing would be
            // left.
            const float gain = spread - std::hypot(static_cast<float>(dx), static_cast<float>(dy));
            if (gain <= -1) continue;
            // Rasterize's margin is one pixel wider than the reach, so the skipped border holds no
            // ink and x + dx, y + dy stay inside the image.
            for (int y = reach; y < source.height - reach; ++y) {
                for (int x = reach; x < source.width - reach; ++x) {
                    const int ink = source.At(x, y).a;
                    if (ink == 0) continue;
                    std::uint8_t& alpha = thick.At(x + dx, y + dy).a;
                    // The present alpha is the lower bound, so overlapping copies keep the
                    // strongest value.
                    alpha = ClampInt(ink + static_cast<int>(gain * (gain > 0 ? ink : 255)), alpha, 255);
                }
            }
        }
    }
    return thick;
}

/// Fills textures with glyphs, shelf by shelf.
class Pages {
public:
    Font::Glyph Add(const Stamp& stamp) {
        const Image& image = stamp.image;
        if (x + image.width > kPageSide) x = 0, y = shelfBottom;
        // Only the last page is filled. Full ones stay, because cached glyphs point to their
        // textures.
        if (pages.empty() || y + image.height > kPageSide) {
            pages.push_back(Texture::Alpha(kPageSide, kPageSide));
            x = y = shelfBottom = 0;
        }
        pages.back()->Write(image, x, y);
        const float width = image.width, height = image.height, side = kPageSide;
        // Images count rows from the top, but uv and rect run upwards. With penY 25 and height 30,
        // rect.y is -5, five pixels below the baseline.
        const Font::Glyph glyph{pages.back().get(),
                                {x / side, 1 - (y + height) / side, width / side, height / side},
                                {static_cast<float>(-stamp.penX), stamp.penY - height, width, height}};
        x += image.width;
        shelfBottom = std::max(shelfBottom, y + image.height);
        return glyph;
    }

private:
    std::vector<std::unique_ptr<Texture>> pages;
    int x = 0, y = 0, shelfBottom = 0;
};

}  // namespace

float Font::Advance(char32_t character) {
    static const Face face = OpenFace(TTF_HINTING_NONE);
    static std::unordered_map<char32_t, float> advances;
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) {
        // Without a face each character counts as one font size wide, so text can still be laid
        // out.
        int advance = kMeasuringSize;
        if (face) TTF_GlyphMetrics32(face.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

const Font::Glyph& Font::GlyphOf(char32_t character, int pixelSize, float spread) {
    static Pages pages;
    static std::unordered_map<std::uint64_t, Glyph> glyphs;
    pixelSize = ClampInt(pixelSize, 1, kLargestSize);
    const int steps = RoundToInt(Clamp(spread, 0, kLargestSpread) * kSpreadSteps);
    // The key holds the character above bit 32, the size from bit 16 and the steps below. The
    // clamps keep each within its field: at most 400 and 64. References into the map survive later
    // insertions, so the returned glyph stays valid.
    const auto [entry, isNew] = glyphs.try_emplace(std::uint64_t{character} << 32 | pixelSize << 16 | steps);
    if (isNew) {
        Stamp stamp = Rasterize(character, pixelSize, CeilToInt(steps / kSpreadSteps) + 1);
        if (steps > 0) stamp.image = Thicken(stamp.image, steps / kSpreadSteps);
        // A blank keeps its null texture, and being cached it is rasterized only once.
        if (stamp.image.width > 0) entry->second = pages.Add(stamp);
    }
    return entry->second;
}

}  // namespace engine
