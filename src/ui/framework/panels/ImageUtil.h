#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Vocabulary.h"

namespace engine {
class Picture;
class Sprite;
}  // namespace engine

namespace lumenar {

using SpriteList = std::vector<std::shared_ptr<engine::Sprite>>;

struct AtlasItem {
    static void Describe(Type<AtlasItem>& type);

    std::string name;
    std::string path;
};

/// A named list of sprites, on a template under "UI/Atals/". Each packed atlas counts as one without a template.
class AtlasMap : public Component {
public:
    static void Describe(Type<AtlasMap>& type);

    /// Whether the cache is filled from `paths` rather than from `spriteList`.
    static inline bool dontSerialized = false;

    std::string mAtalsName;

    void SetName(std::string atlasName) { mAtalsName = std::move(atlasName); }
    std::shared_ptr<engine::Sprite> GetSpriteByName(std::string_view name) const;
    void AddSprite(std::shared_ptr<engine::Sprite> sp) { spriteList.push_back(std::move(sp)); }
    void AddSprite(std::string name, std::string spPath) { paths.push_back({std::move(name), std::move(spPath)}); }
    const SpriteList& Sprites() const { return spriteList; }
    const std::vector<AtlasItem>& SpriteItems() const { return paths; }

private:
    SpriteList spriteList;
    std::vector<AtlasItem> paths;
};

/// Every picture of the interface by its bare name. Of two sprites with one name, the later atlas's holds.
class ImageUtil {
public:
    static void LoadAll();
    /// The same, one atlas a frame.
    static Routine LoadAllAync();

    /// A missing sprite is null and a fault.
    static std::shared_ptr<engine::Sprite> GetSprite(std::string_view imageName);
    static void SetSprite(Ref<engine::Picture> image, std::string_view spriteName);
    static bool HasImage(std::string_view imageName);
    static SpriteList GetSpritesAt(std::string_view folderName);
    /// In the order in which they entered the cache.
    static SpriteList GetSpriteWithPrefix(std::string_view prefix);
    static void AddSprite(std::string_view spriteName, std::shared_ptr<engine::Sprite> sprite);
};

/// Shows, on the picture beside it, all sprites whose names share a prefix, one after the other.
class ImageSpriteAnimation : public Component {
public:
    static void Describe(Type<ImageSpriteAnimation>& type);

    std::string imagePrefix = "finger";
    float m_fps = 5;
    bool m_loop = true;

private:
    void OnCreated() override;
    void Step() override;

    Ref<engine::Picture> mImage;
    SpriteList m_spriteList;
    bool m_play = false;
    std::size_t m_curIndex = 0;
    float m_delta = 0;
};

}  // namespace lumenar
