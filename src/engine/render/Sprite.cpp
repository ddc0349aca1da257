/*
 * Finds a sprite by asking the registered finders in turn, and otherwise makes one that covers a
 * whole texture.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

using Finder = std::shared_ptr<Sprite> (*)(std::string_view);

// Made at the first call, so a SpriteSource constant in another file can register during start-up,
// whatever the order of initialization.
std::vector<Finder>& Finders() {
    static std::vector<Finder> finders;
    return finders;
}

}  // namespace

SpriteSource::SpriteSource(Finder find) { Finders().push_back(find); }

std::shared_ptr<Sprite> Sprite::LoadResource(std::string_view path) {
    for (const Finder find : Finders()) {
        if (std::shared_ptr<Sprite> sprite = find(path)) return sprite;
    }
    std::shared_ptr<Sprite> sprite = FromTexture(Resources::Load<Texture>(path));
    // Without a slash, rfind gives npos, and adding 1 wraps to 0: the whole path is the name.
    if (sprite) sprite->name = path.substr(path.rfind('/') + 1);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture) {
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->size = {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    sprite->texture = std::move(texture);
    return sprite;
}

}  // namespace engine
