/*
 * Builds one index of the packed sprites from the atlas files and answers lookups by sprite name
 * or by atlas name from it. The index is made at the first lookup and then kept, so later changes
 * to the files are not seen. Each sprite shares ownership of its page, so a page lives as long as
 * a sprite cut from it.
 */
#include "engine/ui/Atlases.h"

#include "engine/base/Faults.h"
#include "engine/reflect/Xml.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Assets.h"

namespace engine {
namespace {

constexpr std::string_view kFolder = "Atlases";
constexpr std::string_view kExtension = ".atlas";

/// Read when first drawn or prepared; the atlas gives its size beforehand.
class Page final : public Texture {
public:
    Page(std::string path, Vec2 size) : Texture(std::move(path)), size(size) {}

    int Width() const override { return static_cast<int>(size.x); }
    int Height() const override { return static_cast<int>(size.y); }

private:
    Vec2 size;
};

std::shared_ptr<Sprite> ReadSprite(const XmlElement& element, const std::shared_ptr<Page>& page) {
    const Rect pixels = element.Get<Rect>("rect");
    const Vec4 borders = element.Get<Vec4>("borders");
    const float width = page->Width(), height = page->Height();
    auto sprite = std::make_shared<Sprite>();
    sprite->name = element.Require("name");
    sprite->texture = page;
    // The file's rectangle counts from the page's top and uv from its bottom. On a page 100 high,
    // y 10 and height 20 give v = 1 - 30 / 100 = 0.7.
    sprite->uv = {pixels.x / width, 1 - pixels.YMax() / height, pixels.width / width, pixels.height / height};
    sprite->size = pixels.Size();
    sprite->border = {borders.x, borders.y, borders.z, borders.w};
    sprite->coverage = element.Get<Sprite::Coverage>("coverage");
    return sprite;
}

struct Index {
    // An ordered map, which gives Names() its sorting; std::less<> lets a string_view be looked up
    // without making a string.
    std::map<std::string, std::vector<std::shared_ptr<Sprite>>, std::less<>> atlases;
    StringMap<std::shared_ptr<Sprite>> sprites;

    Index() {
        for (const std::string& path : Assets::List(kFolder, kExtension)) Guarded(path, [&] { Read(path); });
    }

    void Read(const std::string& path) {
        const XmlElement root = XmlElement::Load(path, kExtension).value();
        std::vector<std::shared_ptr<Page>> pages;
        for (const XmlElement& element : root.children) {
            if (element.name == "Page") {
                pages.push_back(
                    std::make_shared<Page>(fmt::format("{}-{}", path, pages.size()), element.Get<Vec2>("size")));
                continue;
            }
            // A page must stand before the sprites that name it: at() throws for a number not yet
            // read, which ends this file but keeps the sprites already added.
            const auto sprite = ReadSprite(element, pages.at(element.Get<int>("page")));
            // Cuts the folder and its slash, so "Atlases/shop" is filed under "shop".
            atlases[path.substr(kFolder.size() + 1)].push_back(sprite);
            // The first sprite of a name wins in Find; a later one is reported but stays in its
            // atlas's list.
            if (!sprites.emplace(sprite->name, sprite).second) {
                Faults::Report(fmt::format("{}: there is another sprite named \"{}\"", path, sprite->name));
            }
        }
    }
};

const Index& TheIndex() {
    static const Index index;
    return index;
}

const SpriteSource kSource(Atlases::Find);

}  // namespace

std::shared_ptr<Sprite> Atlases::Find(std::string_view name) {
    const auto found = TheIndex().sprites.find(name);
    return found == TheIndex().sprites.end() ? nullptr : found->second;
}

std::vector<std::string> Atlases::Names() {
    std::vector<std::string> names;
    for (const auto& atlas : TheIndex().atlases) names.push_back(atlas.first);
    return names;
}

std::vector<std::shared_ptr<Sprite>> Atlases::SpritesOf(std::string_view atlas) {
    const auto found = TheIndex().atlases.find(atlas);
    return found == TheIndex().atlases.end() ? std::vector<std::shared_ptr<Sprite>>{} : found->second;
}

}  // namespace engine
