#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Vocabulary.h"

namespace engine {
class Texture;
}

namespace lumenar {

/// Waits for a picture of the TextureTool. It is a component, so one that is destroyed meanwhile is just skipped.
class IDownTexture {
public:
    virtual ~IDownTexture() = default;

    virtual bool IsActive() const = 0;
    /// `texture` is null when the download failed.
    virtual void TextureComplete(const std::string& url, std::shared_ptr<engine::Texture> texture) = 0;
};

/// One address, its picture and those who wait for it.
class DownTextureVO {
public:
    DownTextureVO(std::string url, const std::filesystem::path& folder);

    /// `receiver` implements IDownTexture.
    void AddCallback(Ref<Component> receiver);
    /// Keeps `loaded`, if any, and serves the waiting receivers that are still active.
    void SendCallback(std::shared_ptr<engine::Texture> loaded = nullptr);

    bool HasCallback() const { return !callbackList.empty(); }
    bool HasTexture() const { return texture != nullptr; }
    const std::filesystem::path& Path() const { return path; }
    const std::string& Url() const { return url; }

private:
    std::string url;
    std::filesystem::path path;
    std::vector<Ref<Component>> callbackList;
    std::shared_ptr<engine::Texture> texture;
};

/// Downloads pictures one at a time, and keeps them in memory and beside the save. It outlives the scenes.
class TextureTool : public Component {
public:
    static Ref<TextureTool> Instance();
    /// `receiver` implements IDownTexture.
    static void DownTexture(const std::string& url, Ref<Component> receiver) {
        Instance()->AddDownTexture(url, receiver);
    }

    void Init();
    void AddDownTexture(const std::string& url, Ref<Component> receiver);

private:
    Routine DownloadLoop();
    Routine Fetch(DownTextureVO& entry);

    static inline Ref<TextureTool> mInstance;

    std::filesystem::path path;
    engine::StringMap<DownTextureVO> dataDic;  ///< entries are never removed, so the loop may point at them
    std::vector<DownTextureVO*> dataList;
};

}  // namespace lumenar
