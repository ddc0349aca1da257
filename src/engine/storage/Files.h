#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// How a file operation went: true on success, else `error` names the file and the reason.
struct FileResult {
    std::string error;

    explicit operator bool() const { return error.empty(); }
};

/// Whole files on disk. Nothing here throws; bytes travel in strings.
class Files {
public:
    using Path = std::filesystem::path;

    /// True for a file, not for a folder.
    static bool Exists(const Path& path);
    static bool FolderExists(const Path& path);
    static std::optional<std::string> Read(const Path& path);

    /// Replaces the file in one step and makes its folder: after a failure or a crash it is wholly old or wholly new.
    /// The bytes go to a new file at `TemporaryOf(path)` first; a link found there is removed, never followed.
    static FileResult Write(const Path& path, std::string_view bytes);
    /// As `Write`, and the replaced file lives on as `previous`. A crash may leave only that one.
    static FileResult WriteKeepingPrevious(const Path& path, std::string_view bytes, const Path& previous);
    /// As `Write`, for a file that only its owner may read.
    static FileResult WritePrivate(const Path& path, std::string_view bytes);
    /// Fails for a link, or a file that has other names, rather than write to what it leads to.
    static FileResult Append(const Path& path, std::string_view bytes);

    /// Where a write keeps the new bytes until they replace the file.
    static Path TemporaryOf(const Path& path);
    /// Replaces a file at `to` and makes its folder.
    static FileResult Move(const Path& from, const Path& to);
    /// True when there was a file and it is gone.
    static bool Remove(const Path& path);
    static FileResult MakeFolder(const Path& path);

    /// Whether a name from outside can be joined to a folder without leaving it.
    static bool IsPlainName(std::string_view name);

    enum class WriteStep { Created, Written, Synced, PreviousKept, Replaced };
    /// Crash injection: called after each step of every write, so that a test can end the process there.
    static void ObserveWrites(std::function<void(WriteStep)> observer);
};

}  // namespace engine
