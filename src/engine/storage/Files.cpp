/*
 * Reads, appends to and replaces whole files through POSIX calls, reporting failure in the return
 * value. A replacement is written to a temporary file beside the target, synced, renamed into
 * place, and then the folder is synced; the order is what keeps a half-written file from ever
 * bearing the real name. One observer, shared by all writes, is told of the steps as they are
 * reached.
 */
#include "engine/storage/Files.h"

#include <sys/stat.h>

#include <array>
#include <cerrno>

#include "engine/storage/FileDescriptor.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Step = Files::WriteStep;

std::function<void(Step)> writeObserver;

void Reached(Step step) {
    if (writeObserver) writeObserver(step);
}

FileResult Outcome(const fs::path& path, std::error_code error) {
    // An empty string is what FileResult takes for success.
    return {error ? path.string() + ": " + error.message() : std::string()};
}

// Call it straight after the failing call, as another one may overwrite errno. In a return
// statement it still runs before the local FileDescriptor closes.
FileResult LastError(const fs::path& path) { return Outcome(path, {errno, std::generic_category()}); }

// A bare "notes.txt" has no parent path, and an empty one could be neither created nor opened.
fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : "."; }

bool WriteAll(const FileDescriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        // May take fewer bytes than offered: if 10 of 30 are written, the next round offers the
        // other 20. An interrupted call is simply repeated.
        const ssize_t written = ::write(file.Number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

/// Makes the file anew: whatever lay at its place, a link among them, is removed first and never written through.
FileResult WriteSynced(const fs::path& path, std::string_view bytes, mode_t permissions) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return LastError(path);
    // O_EXCL makes the call fail if something has appeared at the path since the unlink. As the
    // file is always new, `permissions` really apply; for an existing file, open would ignore
    // them.
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, permissions);
    if (!file) return LastError(path);
    Reached(Step::Created);
    if (!WriteAll(file, bytes)) return LastError(path);
    Reached(Step::Written);
    // Without this, a power cut after the rename could leave the real name on a file whose bytes
    // never reached the disk.
    if (::fsync(file.Number()) != 0) return LastError(path);
    Reached(Step::Synced);
    return {};
}

/// A rename is only safe from a power cut once its folder has been synced.
void SyncFolder(const fs::path& folder) {
    if (const FileDescriptor file(folder, O_RDONLY | O_DIRECTORY); file) ::fsync(file.Number());
}

FileResult Replace(const fs::path& path, std::string_view bytes, const fs::path& previous, mode_t permissions) {
    const fs::path temporary = Files::TemporaryOf(path);
    FileResult result = Files::MakeFolder(FolderOf(path));
    if (result) result = WriteSynced(temporary, bytes, permissions);
    // The old file is moved aside only after the new bytes are synced, so a complete copy exists
    // under some name throughout.
    if (result && !previous.empty() && Files::Exists(path)) {
        result = Files::Move(path, previous);
        Reached(Step::PreviousKept);
    }
    if (result) result = Files::Move(temporary, path);
    if (!result) {
        Files::Remove(temporary);
        return result;
    }
    Reached(Step::Replaced);
    SyncFolder(FolderOf(path));
    return result;
}

}  // namespace

bool Files::Exists(const Path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool Files::FolderExists(const Path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::optional<std::string> Files::Read(const Path& path) {
    // Keeps out folders, which can be opened for reading but not read. A missing file gives
    // nullopt, an empty one an empty string.
    if (!Exists(path)) return std::nullopt;
    const FileDescriptor file(path, O_RDONLY);
    if (!file) return std::nullopt;
    std::string bytes;
    std::array<char, 64 * 1024> block;
    // Zero means the end of the file and stops the loop; -1 counts as true and is dealt with
    // inside.
    while (const ssize_t count = ::read(file.Number(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(block.data(), count);
    }
    return bytes;
}

FileResult Files::Write(const Path& path, std::string_view bytes) { return WriteKeepingPrevious(path, bytes, {}); }

FileResult Files::WriteKeepingPrevious(const Path& path, std::string_view bytes, const Path& previous) {
    return Replace(path, bytes, previous, FileDescriptor::kReadableByAll);
}

FileResult Files::WritePrivate(const Path& path, std::string_view bytes) {
    return Replace(path, bytes, {}, FileDescriptor::kOwnerOnly);
}

// Writes in place, with no temporary file and no sync, so a crash may leave part of `bytes` at the
// end.
FileResult Files::Append(const Path& path, std::string_view bytes) {
    if (FileResult made = MakeFolder(FolderOf(path)); !made) return made;
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW);
    if (!file) return LastError(path);
    // A second name for the file may be one planted to lead elsewhere.
    struct stat status{};
    // Asks the open descriptor, not the path, so the file examined is the one written to, even if
    // the path changes meanwhile.
    if (::fstat(file.Number(), &status) != 0) return LastError(path);
    if (!S_ISREG(status.st_mode) || status.st_nlink != 1) return {path.string() + ": is no file of its own"};
    return WriteAll(file, bytes) ? FileResult() : LastError(path);
}

FileResult Files::Move(const Path& from, const Path& to) {
    if (FileResult made = MakeFolder(FolderOf(to)); !made) return made;
    std::error_code error;
    // Works within one file system only, which is why TemporaryOf stays in the target's folder.
    fs::rename(from, to, error);
    return Outcome(to, error);
}

Files::Path Files::TemporaryOf(const Path& path) { return path.string() + ".tmp"; }

bool Files::Remove(const Path& path) { return ::unlink(path.c_str()) == 0; }

FileResult Files::MakeFolder(const Path& path) {
    std::error_code error;
    // A folder that already exists is no error.
    fs::create_directories(path, error);
    return Outcome(path, error);
}

bool Files::IsPlainName(std::string_view name) {
    using namespace std::string_view_literals;
    // Refuses ".." anywhere, so "a..b" fails while "save.1" passes. The sv suffix matters: as a
    // plain C string the set would end before its null character, which would then not be looked
    // for.
    return !name.empty() && name != "." && name.find("..") == name.npos && name.find_first_of("/\\\0"sv) == name.npos;
}

// An empty function turns the observing off.
void Files::ObserveWrites(std::function<void(WriteStep)> observer) { writeObserver = std::move(observer); }

}  // namespace engine
