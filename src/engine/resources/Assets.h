#pragma once
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A mistake in content. Its text says where it is and what was expected.
class ContentError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The files of the game by path, such as "UI/MainPanel" with ".xml". content/ and the baked assets are mounted from
/// the start, content/ on top, so that a hand-made file replaces a baked one.
class Assets {
public:
    /// Lays a folder over what is mounted, and indexes it once.
    static void Mount(const std::filesystem::path& folder);
    /// Lays a folder under what is mounted: it can add files, but replace none.
    static void MountBeneath(const std::filesystem::path& folder);
    static void Unmount(const std::filesystem::path& folder);
    /// Unmounts every folder inside `folder`, such as one that is about to be deleted.
    static void UnmountWithin(const std::filesystem::path& folder);

    /// The topmost file with one of the extensions (written with their dot).
    static std::optional<std::filesystem::path> Find(std::string_view path,
                                                     std::initializer_list<std::string_view> extensions);
    /// That file's bytes.
    static std::optional<std::string> Read(std::string_view path, std::initializer_list<std::string_view> extensions);
    /// The bytes of a text or data file: ".txt", ".xml", ".json" or ".bytes".
    static std::optional<std::string> ReadText(std::string_view path);
    /// The sorted paths, without extension, of the files anywhere below `folder`; "" is everything.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);

    /// The read-only folders mounted from the start: the content sources and the baked assets. An installed game has them
    /// in `share/lumenar` beside its `bin` folder; a game run from its build folder reads the checkout's.
    static std::filesystem::path ContentFolder();
    static std::filesystem::path BakedFolder();
};

}  // namespace engine
