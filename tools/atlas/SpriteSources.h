#pragma once
#include <string>
#include <vector>

#include "Bitmap.h"

namespace atlas {

/// The margins of a sliced sprite that keep their size, in pixels.
struct Borders {
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct SourceSprite {
    std::string name;
    Bitmap bitmap;
    Borders borders;
};

std::string ReadFile(const std::filesystem::path& file);

/// The sprites of a PNG or SVG file, as docs/interface.md describes them. Every SVG can use the definitions of the
/// document `sharedSvg`. Mistakes are thrown with the file's name.
std::vector<SourceSprite> LoadSprites(const std::filesystem::path& file, const std::string& sharedSvg);

}  // namespace atlas
