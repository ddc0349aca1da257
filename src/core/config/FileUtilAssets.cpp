#include "core/config/FileUtil.h"
#include "engine/net/Bundle.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"

namespace lumenar {
namespace {

using engine::Files;
using engine::Texture;

constexpr int kBundleVersion = 12;

std::shared_ptr<Texture> LoadDownloadedImage(const std::string& path) {
    if (!Files::Exists(path)) return nullptr;
    if (auto image = engine::Image::Decode(Files::Read(path).value_or(""))) {
        return std::make_shared<Texture>(std::move(*image));
    }
    // A copy that cannot be read or decoded is damaged: it goes, and the built-in image is shown in its place.
    Files::Remove(path);
    return nullptr;
}

}  // namespace

void FileUtil::getImg(std::string_view fileName, const ImageCallback& callback) {
    auto texture = LoadDownloadedImage(PathConfig::getFilePath(ConfigType::IMAGE, fileName, true));
    if (!texture) texture = engine::Resources::Load<Texture>(fileName);
    if (callback) callback(texture, false);
}

Routine FileUtil::getAsset(std::string assetName, std::string fileName) {
    const std::string url = "file:///" + PathConfig::getFilePath(ConfigType::PREFAB, assetName, true);
    const auto bundle = engine::Bundle::Load(url, kBundleVersion);
    co_await bundle->Finished();
    if (bundle->Failed()) co_return;
    bundle->LoadTemplate(fileName);
    bundle->Unload();
}

}  // namespace lumenar
