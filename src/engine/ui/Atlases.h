#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Sprite;

/// The sprites that the build packs from Sprites/, one atlas for each folder. A page's pixels are read when it is
/// first drawn.
class Atlases {
public:
    /// By bare name ("icon_coin"); null when there is none.
    static std::shared_ptr<Sprite> Find(std::string_view name);
    /// The atlases' names, which are their folders below Sprites/, sorted.
    static std::vector<std::string> Names();
    /// In the order of their files and, within a file, as written.
    static std::vector<std::shared_ptr<Sprite>> SpritesOf(std::string_view atlas);
};

}  // namespace engine
