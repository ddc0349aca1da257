#include "engine/net/Bundle.h"

#include <fmt/core.h>
#include <lzma.h>

#include "engine/net/BundleArchive.h"
#include "engine/net/Download.h"
#include "engine/net/InFlight.h"
#include "engine/resources/Assets.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "engine/storage/SaveFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kAfterDownloads = 1;
const FrameSystem kAdvance(Phase::Begin, InFlight<Bundle>::Advance, kAfterDownloads);
const FrameSystem kReset(Phase::Reset, InFlight<Bundle>::CancelAll);

fs::path CacheRoot() { return SaveFolder::Path() / "bundles"; }

fs::path CacheFolder(const std::string& url, int version) {
    const std::uint64_t key = lzma_crc64(reinterpret_cast<const std::uint8_t*>(url.data()), url.size(), 0);
    return CacheRoot() / fmt::format("{:016x}-{}", key, version);
}

void Require(const FileResult& result) {
    if (!result) throw std::runtime_error(result.error);
}

}  // namespace

std::shared_ptr<Bundle> Bundle::Load(std::string url, int version) {
    return InFlight<Bundle>::Start(std::move(url), version);
}

bool Bundle::IsCached(const std::string& url, int version) { return Files::FolderExists(CacheFolder(url, version)); }

void Bundle::ClearCache() {
    std::error_code ignored;
    fs::remove_all(CacheRoot(), ignored);
}

Bundle::Bundle(std::string url, int version) : folder(CacheFolder(url, version)) {
    if (!Files::FolderExists(folder)) download = Download::Get(std::move(url));
}

Wait Bundle::Finished() {
    return Wait([self = shared_from_this()] { return self->isDone; });
}

float Bundle::Progress() const {
    if (isDone) return 1;
    return download ? download->Progress() : 0;
}

void Bundle::Cancel() {
    if (isDone) return;
    if (download) download->Cancel();
    error = "Cancelled";
    isDone = true;
}

void Bundle::Advance() {
    if (isDone || (download && !download->IsDone())) return;
    isDone = true;
    try {
        if (const auto arrived = std::exchange(download, nullptr)) {
            if (arrived->Failed()) throw std::runtime_error(arrived->Error());
            Install(arrived->Body());
        }
        Assets::MountBeneath(folder);
        isMounted = true;
    } catch (const std::exception& failure) {
        error = failure.what();
    }
}

void Bundle::Install(std::string_view packed) const {
    // Another request for the same bundle may have been quicker.
    if (Files::FolderExists(folder)) return;
    const BundleArchive::Entries entries = BundleArchive::Unpack(packed);
    // The folder gets its name last, so that the cache never holds half a bundle.
    const fs::path staging = folder.parent_path() / "unpacking";
    fs::remove_all(staging);
    Require(Files::MakeFolder(staging));
    for (const auto& [path, content] : entries) Require(Files::Write(staging / path, content));
    Require(Files::Move(staging, folder));
}

Ref<Template> Bundle::LoadTemplate(std::string_view name) const {
    if (!isMounted) return {};
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder)) {
        const fs::path path = file.path().lexically_relative(folder).replace_extension();
        if (!file.is_regular_file() || (path != name && path.filename() != name)) continue;
        if (const Ref<Template> found = Templates::Load(path.generic_string())) return found;
    }
    return {};
}

void Bundle::Unload() {
    if (std::exchange(isMounted, false)) Assets::Unmount(folder);
}

}  // namespace engine
