/*
 * Looks up game files in a stack of mounted folders, each indexed once when it is mounted. Find
 * and Read search the stack from the top, while List merges all of it. The mounting methods only
 * reorder, add or drop entries, so a file created after its folder was mounted is not found until
 * the folder is mounted again.
 */
#include "engine/resources/Assets.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>

#include <SDL.h>

#include "engine/resources/BuildPaths.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

/// Only indexed files are ever opened, so no path can lead out of the folder.
struct Mounted {
    explicit Mounted(fs::path root) : folder(std::move(root)) {
        // The length of the folder with its closing slash, cut from each path to make it relative:
        // for "/game/content" it is 14, so "/game/content/UI/MainPanel.xml" becomes
        // "UI/MainPanel.xml".
        const std::size_t prefix = (folder / "").generic_string().size();
        std::error_code error;
        // With the error code, a folder that does not exist yields an empty index instead of an
        // exception.
        for (fs::recursive_directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
            if (entry->is_regular_file(error)) files.insert(entry->path().generic_string().substr(prefix));
        }
    }

    fs::path folder;
    std::set<std::string> files;
};

/// `share/lumenar` beside the folder of the program, when the game was installed; none when it runs where it was built.
const std::optional<fs::path>& InstalledData() {
    static const std::optional<fs::path> folder = []() -> std::optional<fs::path> {
        const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
        if (!base) return std::nullopt;
        // SDL's base path ends in a separator, so the first parent_path only strips that:
        // "/usr/bin/" becomes "/usr/bin", then "/usr".
        const fs::path data = fs::path(base.get()).parent_path().parent_path() / "share" / "lumenar";
        std::error_code error;
        return fs::is_directory(data / "content", error) ? std::optional(data) : std::nullopt;
    }();
    return folder;
}

/// The levels' preloading lists lie apart from the other baked assets, so that tests, which lay their own roads over a
/// level, can go without them.
fs::path PreloadFolder() { return InstalledData() ? *InstalledData() / "preload" : fs::path(kBuildFolder) / "preload"; }

/// The topmost first.
std::vector<Mounted>& Mounts() {
    static std::vector<Mounted> mounts{Mounted(Assets::ContentFolder()), Mounted(Assets::BakedFolder()),
                                       Mounted(PreloadFolder())};
    return mounts;
}

}  // namespace

fs::path Assets::ContentFolder() {
    return InstalledData() ? *InstalledData() / "content" : fs::path(kSourceFolder) / "content";
}

fs::path Assets::BakedFolder() { return InstalledData() ? *InstalledData() / "assets" : fs::path(kBuildFolder) / "assets"; }

void Assets::Mount(const fs::path& folder) {
    // Dropping an earlier mount of the same folder avoids a duplicate, moves the folder to the top
    // and reads its files afresh.
    Unmount(folder);
    Mounts().emplace(Mounts().begin(), folder);
}

void Assets::MountBeneath(const fs::path& folder) {
    Unmount(folder);
    Mounts().emplace_back(folder);
}

void Assets::Unmount(const fs::path& folder) {
    std::erase_if(Mounts(), [&](const Mounted& mounted) { return mounted.folder == folder; });
}

void Assets::UnmountWithin(const fs::path& folder) {
    std::erase_if(Mounts(), [&](const Mounted& mounted) {
        // Compares whole path components, so "/tmp/mod" takes in "/tmp/mod" itself and
        // "/tmp/mod/a", but not "/tmp/mod2".
        const auto [inner, outer] = std::ranges::mismatch(mounted.folder, folder);
        return outer == folder.end();
    });
}

std::optional<fs::path> Assets::Find(std::string_view path, std::initializer_list<std::string_view> extensions) {
    // The mount counts before the extension: asked for ".xml" then ".json", a ".json" in an upper
    // folder beats an ".xml" in a lower one. Within one mount, the order of the extensions
    // decides.
    for (const Mounted& mounted : Mounts()) {
        for (const std::string_view extension : extensions) {
            const std::string name = std::string(path).append(extension);
            if (mounted.files.contains(name)) return mounted.folder / name;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Assets::Read(std::string_view path, std::initializer_list<std::string_view> extensions) {
    const std::optional<fs::path> file = Find(path, extensions);
    if (!file) return std::nullopt;
    // Opened at its end so that tellg gives the size. An empty file thus gives an empty string,
    // not nullopt.
    std::ifstream stream(*file, std::ios::binary | std::ios::ate);
    if (!stream) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(stream.tellg()), '\0');
    if (!stream.seekg(0).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::optional<std::string> Assets::ReadText(std::string_view path) {
    return Read(path, {".txt", ".xml", ".json", ".bytes"});
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
    std::string prefix(folder);
    // The slash keeps "UI" from also matching "UI2/Panel".
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    std::set<std::string> paths;
    for (const Mounted& mounted : Mounts()) {
        // The set is sorted, so all paths with the prefix lie together, from lower_bound to the
        // first that lacks it.
        for (auto file = mounted.files.lower_bound(prefix); file != mounted.files.end() && file->starts_with(prefix);
             ++file) {
            if (file->ends_with(extension)) paths.insert(file->substr(0, file->size() - extension.size()));
        }
    }
    return {paths.begin(), paths.end()};
}

}  // namespace engine
