/*
 * Packs sprites into page pictures and writes an XML index that tells where each one lies.
 * WriteAtlas feeds the sprites to Shelves from the tallest down and gets a place for each, while
 * Shelves grows its list of page sizes. The page bitmaps are made after the last placement,
 * because a page's size is not final before that.
 */
#include "AtlasPacker.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <pugixml.hpp>

namespace atlas {
namespace {

/// Pages are small, so that a screen holds little more than the sprites it shows: a run's heads-up draws a few
/// icons from each of several folders. A sprite larger than a page gets one to itself.
constexpr int kPageSide = 256;
// Paste fills this border with repeated edge pixels, so neighbours on a page stand at least 4
// pixels apart. A side of up to 252 still fits a shared page.
constexpr int kMargin = 2;

struct Place {
    int page = 0, x = 0, y = 0;
};

/// Fills pages shelf by shelf. It wants the tallest sprites first.
class Shelves {
public:
    struct Size {
        int width = 0, height = 0;
    };
    std::vector<Size> pages;

    // Three sprites of 100x50 take 104x54 each: two stand side by side, the third would end at x
    // 312, past 256, so it opens a shelf at y 54 and gets the place (2, 56). The page ends as
    // 208x108.
    Place Add(const Bitmap& bitmap) {
        const Size size{bitmap.width + 2 * kMargin, bitmap.height + 2 * kMargin};
        if (std::max(size.width, size.height) > kPageSide) {
            // Leaves `next` alone, so later sprites go on filling the page that is open.
            pages.push_back(size);
            return {static_cast<int>(pages.size()) - 1, kMargin, kMargin};
        }
        if (next.page >= 0 && next.x + size.width > kPageSide) next = {next.page, 0, pages[next.page].height};
        if (next.page < 0 || next.y + size.height > kPageSide) {
            next = {static_cast<int>(pages.size()), 0, 0};
            pages.emplace_back();
        }
        const Place place{next.page, next.x + kMargin, next.y + kMargin};
        next.x += size.width;
        Size& page = pages[next.page];
        page = {std::max(page.width, next.x), std::max(page.height, next.y + size.height)};
        return place;
    }

private:
    // The corner of the next free cell, margin included. Page -1 means that no shared page is open
    // yet.
    Place next{-1, 0, 0};
};

/// Tells the game what it may draw without blending, or not at all.
const char* CoverageOf(const SourceSprite& sprite) {
    const Bitmap& bitmap = sprite.bitmap;
    const auto [left, top, right, bottom] = sprite.borders;
    const auto middleIs = [&](std::uint8_t alpha) {
        return bitmap.HasAlphaThroughout(alpha, left, top, bitmap.width - right, bitmap.height - bottom);
    };
    if (bitmap.HasAlphaThroughout(255, 0, 0, bitmap.width, bitmap.height)) return "Solid";
    return middleIs(255) ? "SolidMiddle" : middleIs(0) ? "Hollow" : "Mixed";
}

void Describe(pugi::xml_node element, const SourceSprite& sprite, Place place) {
    const auto [left, top, right, bottom] = sprite.borders;
    element.append_attribute("name") = sprite.name.c_str();
    element.append_attribute("page") = place.page;
    element.append_attribute("rect") =
        fmt::format("{} {} {} {}", place.x, place.y, sprite.bitmap.width, sprite.bitmap.height).c_str();
    // The order differs from that of Borders: left 1, top 2, right 3, bottom 4 is written as "1 4
    // 3 2".
    element.append_attribute("borders") = fmt::format("{} {} {} {}", left, bottom, right, top).c_str();
    element.append_attribute("coverage") = CoverageOf(sprite);
}

}  // namespace

void WriteAtlas(const std::filesystem::path& folder, const std::string& name, std::vector<SourceSprite> sprites,
                const std::string& signature) {
    std::vector<std::size_t> tallestFirst(sprites.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    // Sorts indices, so the index file keeps the caller's order. Sprites of equal height also keep
    // theirs, which makes the layout repeatable.
    std::ranges::stable_sort(tallestFirst, std::greater{}, [&](std::size_t i) { return sprites[i].bitmap.height; });
    Shelves shelves;
    std::vector<Place> places(sprites.size());
    for (std::size_t i : tallestFirst) places[i] = shelves.Add(sprites[i].bitmap);

    pugi::xml_document index;
    pugi::xml_node root = index.append_child("Atlas");
    root.append_attribute("signature") = signature.c_str();
    std::vector<Bitmap> pages;
    for (const auto [width, height] : shelves.pages) {
        pages.emplace_back(width, height);
        root.append_child("Page").append_attribute("size") = fmt::format("{} {}", width, height).c_str();
    }
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        // Must come before Paste, which copies the bled colours into the page and its margins.
        // Alpha stays as it was, so the coverage is not affected.
        sprites[i].bitmap.BleedColors();
        pages[places[i].page].Paste(sprites[i].bitmap, places[i].x, places[i].y, kMargin);
        Describe(root.append_child("Sprite"), sprites[i], places[i]);
    }

    // The numbers match the "page" attributes. A page that fails to save throws before the new
    // signature is written.
    for (std::size_t i = 0; i < pages.size(); ++i) pages[i].Save(folder / fmt::format("{}-{}.png", name, i));
    const std::filesystem::path file = folder / (name + ".atlas");
    if (!index.save_file(file.c_str())) throw std::runtime_error(file.string() + ": error: cannot be written");
}

}  // namespace atlas
