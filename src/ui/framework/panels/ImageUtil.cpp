/*
 * Gathers the sprites of the packed atlases and of the atlas templates into one shared cache, from
 * which they are fetched by bare name, by atlas or by prefix. FindAtlases lists the atlases,
 * AddAtlas feeds each into AddSprite, and FinishLoading marks the cache as complete. Lookups start
 * the loading themselves when they need it, while LoadAllAync spreads the same work over frames.
 * ImageSpriteAnimation takes its list from the cache once, on creation, and then steps through it.
 */
#include "ui/framework/panels/ImageUtil.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Atlases.h"
#include "engine/ui/Picture.h"

namespace lumenar {
namespace {

using engine::Sprite;

const Register<AtlasMap, ImageSpriteAnimation> kRegistered;

constexpr std::string_view kAtlasFolder = "UI/Atals/";

struct ImageCache {
    std::vector<Ref<AtlasMap>> atlasMapCache;
    engine::StringMap<std::shared_ptr<Sprite>> sprites;
    std::vector<std::string> order;
    bool HasLoaded = false;

    // Sprites put in singly through AddSprite leave HasLoaded false, so they do not keep a later
    // LoadAll from reading the atlases.
    bool IsFilled() const { return HasLoaded && !sprites.empty(); }
};

ImageCache& Cache() {
    // Never destroyed: the textures would outlive the device that holds them.
    static auto& cache = *new ImageCache;
    return cache;
}

// The list is built on the first call and kept. Packed atlases come before authored ones, so on a
// shared name the authored sprite replaces the packed one.
std::vector<Ref<AtlasMap>> FindAtlases() {
    static const std::vector<Ref<AtlasMap>> atlases = [] {
        std::vector<Ref<AtlasMap>> found;
        for (const std::string& name : engine::Atlases::Names()) {
            AtlasMap& atlas = *found.emplace_back(Templates::CreateEmpty(name)->Add<AtlasMap>());
            atlas.SetName(name);
            for (const auto& sprite : engine::Atlases::SpritesOf(name)) atlas.AddSprite(sprite);
        }
        for (const Ref<Template>& authored : Templates::LoadAll(kAtlasFolder)) {
            if (const Ref<AtlasMap> atlas = authored->Get<AtlasMap>()) found.push_back(atlas);
        }
        return found;
    }();
    return atlases;
}

void WarnOfNoAtlas() { engine::Log::Warning("在Images下面没有找到图片资源"); }

void AddAtlas(Ref<AtlasMap> atlas) {
    Cache().atlasMapCache.push_back(atlas);
    if (AtlasMap::dontSerialized) {
        for (const AtlasItem& item : atlas->SpriteItems()) ImageUtil::AddSprite(item.name, engine::Resources::Load<Sprite>(item.path));
        return;
    }
    for (const auto& sprite : atlas->Sprites()) {
        if (sprite) ImageUtil::AddSprite(sprite->name, sprite);
    }
}

void FinishLoading(float startTime) {
    engine::Log::Warning(fmt::format("加载图片资源，使用了 {}s", Time::RealNow() - startTime));
    engine::Resources::ReleaseUnused();
    Cache().HasLoaded = true;
}

std::shared_ptr<Sprite> Find(std::string_view name) {
    // A name already present is returned without any loading. Once the cache is filled LoadAll
    // returns at once, so a repeated miss costs a lookup and a warning rather than a reload.
    if (!Cache().sprites.contains(name)) ImageUtil::LoadAll();
    if (const auto found = Cache().sprites.find(name); found != Cache().sprites.end()) return found->second;
    engine::Log::Warning(fmt::format("在Images文件夹下面没有找到:{}的图片资源,尝试更新图片资源或者检查是否资源丢失", name));
    return nullptr;
}

}  // namespace

void AtlasItem::Describe(Type<AtlasItem>& type) { type.Field("name", &AtlasItem::name).Field("path", &AtlasItem::path); }

void AtlasMap::Describe(Type<AtlasMap>& type) {
    type.Field("mAtalsName", &AtlasMap::mAtalsName).Field("spriteList", &AtlasMap::spriteList).Field("paths", &AtlasMap::paths);
}

std::shared_ptr<Sprite> AtlasMap::GetSpriteByName(std::string_view name) const {
    const auto found = std::ranges::find_if(spriteList, [&](const auto& sprite) { return sprite && sprite->name == name; });
    return found == spriteList.end() ? nullptr : *found;
}

void ImageUtil::LoadAll() {
    if (Cache().IsFilled()) return;
    const float startTime = Time::RealNow();
    const std::vector<Ref<AtlasMap>> atlases = FindAtlases();
    if (atlases.empty()) return WarnOfNoAtlas();
    Cache().atlasMapCache.clear();
    std::ranges::for_each(atlases, AddAtlas);
    FinishLoading(startTime);
}

Routine ImageUtil::LoadAllAync() {
    if (!Cache().sprites.empty()) co_return;
    const float startTime = Time::RealNow();
    const std::vector<Ref<AtlasMap>> atlases = FindAtlases();
    co_await NextFrame();
    if (atlases.empty()) co_return WarnOfNoAtlas();
    Cache().atlasMapCache.clear();
    for (const Ref<AtlasMap>& atlas : atlases) {
        // HasLoaded stays false until the last atlas is in, so a lookup that misses between two
        // frames loads everything at once instead of waiting.
        AddAtlas(atlas);
        co_await NextFrame();
    }
    FinishLoading(startTime);
    co_await NextFrame();
}

std::shared_ptr<Sprite> ImageUtil::GetSprite(std::string_view imageName) {
    std::shared_ptr<Sprite> sprite = Find(imageName);
    // An empty name also yields null, but is not reported as a fault.
    if (!sprite && !imageName.empty()) engine::Faults::Report(fmt::format("the sprite \"{}\" is missing", imageName));
    return sprite;
}

void ImageUtil::SetSprite(Ref<engine::Picture> image, std::string_view spriteName) { image->sprite = GetSprite(spriteName); }

bool ImageUtil::HasImage(std::string_view imageName) { return Find(imageName) != nullptr; }

SpriteList ImageUtil::GetSpritesAt(std::string_view folderName) {
    LoadAll();
    for (const Ref<AtlasMap>& atlas : Cache().atlasMapCache) {
        if (atlas->mAtalsName == folderName) return atlas->Sprites();
    }
    return {};
}

SpriteList ImageUtil::GetSpriteWithPrefix(std::string_view prefix) {
    LoadAll();
    SpriteList sprites;
    for (const std::string& name : Cache().order) {
        if (name.starts_with(prefix)) sprites.push_back(Cache().sprites[name]);
    }
    return sprites;
}

void ImageUtil::AddSprite(std::string_view spriteName, std::shared_ptr<Sprite> sprite) {
    // The insertion reports true only for a new name. When a second atlas brings "finger2" again,
    // the sprite is replaced, but the name keeps its first place in the order and is not listed
    // twice.
    if (Cache().sprites.insert_or_assign(std::string(spriteName), std::move(sprite)).second) Cache().order.emplace_back(spriteName);
}

void ImageSpriteAnimation::Describe(Type<ImageSpriteAnimation>& type) {
    type.Field("imagePrefix", &ImageSpriteAnimation::imagePrefix)
        .Field("m_fps", &ImageSpriteAnimation::m_fps)
        .Field("m_loop", &ImageSpriteAnimation::m_loop);
}

void ImageSpriteAnimation::OnCreated() {
    mImage = Get<engine::Picture>();
    m_spriteList = ImageUtil::GetSpriteWithPrefix(imagePrefix);
    // With no match the animation never plays, which keeps Step from indexing an empty list.
    m_play = !m_spriteList.empty();
}

void ImageSpriteAnimation::Step() {
    if (!m_play || m_fps <= 0) return;
    m_delta += Time::Delta();
    if (m_delta <= 1 / m_fps) return;
    // Taking off one interval rather than zeroing keeps the remainder. At 5 fps the interval is
    // 0.2 s: a frame of 0.5 s advances one sprite and leaves 0.3 s, so the next frame advances
    // again.
    m_delta -= 1 / m_fps;
    if (++m_curIndex == m_spriteList.size()) {
        m_curIndex = 0;
        // Without looping, play stops here, yet the assignment below still runs, so the animation
        // comes to rest on the first sprite.
        m_play = m_loop;
    }
    mImage->sprite = m_spriteList[m_curIndex];
}

}  // namespace lumenar
