/*
 * Gets pictures by address, from memory, then from the cache folder, then from the network, and
 * hands them to the components that wait. AddDownTexture files each receiver under its address in
 * dataDic. DownloadLoop, started by Init, collects the entries that have waiters and awaits Fetch
 * for one after another; each Fetch ends in SendCallback. Receivers of the same address share one
 * entry, and so one download and one texture.
 */
#include "ui/menu/videos/TextureTool.h"

#include "core/log/VelkoLog.h"
#include "engine/net/Download.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "engine/storage/SaveFolder.h"

namespace lumenar {
namespace {

using engine::Download, engine::Image, engine::Texture;

const Register<TextureTool> kRegistered;

/// Over UTF-16 code units, as the names of existing cache files are.
std::int32_t HashOf(std::string_view url) {
    std::uint32_t hash = 0;
    // Unsigned, so that overflow wraps instead of being undefined. "ab" gives 97 * 31 + 98 = 3105.
    // The final cast can make the file name negative.
    const auto add = [&hash](std::uint32_t unit) { hash = hash * 31 + unit; };
    for (const char32_t character : engine::DecodeUtf8(url)) {
        if (character <= 0xffff) {
            add(character);
        } else {
            // Splits a character into its surrogate pair: 0x1f600 adds 0xd83d and then 0xde00.
            add(0xd800 + ((character - 0x10000) >> 10));
            add(0xdc00 + (character & 0x3ff));
        }
    }
    return static_cast<std::int32_t>(hash);
}

IDownTexture* AsReceiver(Ref<Component> component) {
    return component ? dynamic_cast<IDownTexture*>(&*component) : nullptr;
}

std::optional<Image> PictureOf(const Download& download) {
    return download.Failed() ? std::nullopt : Image::Decode(download.Body());
}

}  // namespace

// The path hashes the member because the parameter has been moved from by then. This relies on url
// being declared before path.
DownTextureVO::DownTextureVO(std::string url, const std::filesystem::path& folder)
    : url(std::move(url)), path(folder / std::to_string(HashOf(this->url))) {}

void DownTextureVO::AddCallback(Ref<Component> receiver) {
    if (receiver && std::ranges::find(callbackList, receiver) == callbackList.end()) callbackList.push_back(receiver);
}

void DownTextureVO::SendCallback(std::shared_ptr<Texture> loaded) {
    // A null leaves an earlier texture in place; if there is none, the receivers get null.
    if (loaded) texture = std::move(loaded);
    // A receiver may ask again while it is being served.
    const std::vector<Ref<Component>> sendList = std::exchange(callbackList, {});
    for (const Ref<Component>& component : sendList) {
        IDownTexture* const receiver = AsReceiver(component);
        // An inactive receiver has already left the list, so it must ask again to get the picture.
        if (receiver && receiver->IsActive()) receiver->TextureComplete(url, texture);
    }
}

Ref<TextureTool> TextureTool::Instance() {
    if (!mInstance) {
        const Ref<Node> owner = Node::Create("TextureTool");
        owner->KeepAcrossScenes();
        mInstance = owner->Add<TextureTool>();
        mInstance->Init();
    }
    return mInstance;
}

void TextureTool::Init() {
    // Set before any entry is made, since AddDownTexture builds file paths from it.
    path = engine::SaveFolder::Path() / "ImageCache";
    VelkoLog::Log("ImageCachePath", path.string());
    if (const engine::FileResult made = engine::Files::MakeFolder(path); !made) VelkoLog::Error(made.error);
    StartRoutine(DownloadLoop());
}

void TextureTool::AddDownTexture(const std::string& url, Ref<Component> receiver) {
    VelkoLog::Log("AddDownTexture", url, receiver);
    // An empty address is answered at once with null and gets no entry.
    if (url.empty()) {
        if (IDownTexture* const waiting = AsReceiver(receiver)) waiting->TextureComplete(url, nullptr);
        return;
    }
    DownTextureVO& entry = dataDic.try_emplace(url, url, path).first->second;
    entry.AddCallback(receiver);
    // A picture in memory is delivered before this call returns.
    if (entry.HasTexture()) entry.SendCallback();
}

Routine TextureTool::DownloadLoop() {
    for (;;) {
        // Without this wait, a pass with nothing to fetch would spin forever and block the frame.
        co_await NextFrame();
        // Works on a separate list because dataDic may gain entries while Fetch is suspended.
        for (DownTextureVO* const entry : dataList) co_await Fetch(*entry);
        dataList.clear();
        for (auto& [url, entry] : dataDic) {
            if (entry.HasCallback()) dataList.push_back(&entry);
        }
    }
}

Routine TextureTool::Fetch(DownTextureVO& entry) {
    if (entry.HasTexture()) co_return entry.SendCallback();
    // A cached file that does not decode falls through to the download, which writes it anew.
    if (engine::Files::Exists(entry.Path())) {
        const auto file = Download::Get("file://" + entry.Path().string());
        co_await file->Finished();
        if (std::optional<Image> cached = PictureOf(*file)) {
            VelkoLog::Log("WWW file Complete");
            co_return entry.SendCallback(std::make_shared<Texture>(std::move(*cached)));
        }
    }

    VelkoLog::Log("WWW www start " + entry.Url());
    const auto download = Download::Get(entry.Url());
    co_await download->Finished();
    std::optional<Image> image = PictureOf(*download);
    // The waiters are served and dropped, so a failed address is tried again only when someone
    // asks again.
    if (!image) {
        VelkoLog::Log("WWW www Error ");
        co_return entry.SendCallback();
    }
    co_await NextFrame();
    // Must precede the move of the image into the texture. A failed write costs only the cached
    // copy.
    if (!image->SavePng(entry.Path())) VelkoLog::Error("cannot write", entry.Path().string());
    VelkoLog::Log("WWW www Complete");
    entry.SendCallback(std::make_shared<Texture>(std::move(*image)));
}

}  // namespace lumenar
