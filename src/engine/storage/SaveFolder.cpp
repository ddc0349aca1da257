/*
 * Holds the one save folder of the process, locked for as long as it is open. Opening closes the
 * old folder first, and asking for the path with none open makes and locks a temporary one.
 * Preferences and settings are let go before the folder, since both read from it.
 */
#include "engine/storage/SaveFolder.h"

#include <SDL_filesystem.h>
#include <sys/file.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "engine/storage/FileDescriptor.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The system drops the lock with the process, so a crash never leaves a folder locked.
struct LockedFolder {
    // `canonical` needs an existing folder, so callers make it first. `path` is declared before
    // `lock`, which is opened inside it. `LOCK_NB` makes a second copy of the game fail at once
    // instead of waiting.
    LockedFolder(const fs::path& folder, bool isTemporary)
        : path(fs::canonical(folder)), lock(path / "lock", O_RDWR | O_CREAT), isTemporary(isTemporary) {
        if (!lock) throw std::runtime_error("The save folder " + path.string() + " cannot be written to.");
        if (::flock(lock.Number(), LOCK_EX | LOCK_NB) != 0) {
            throw std::runtime_error("The save folder " + path.string() + " is in use by another copy of the game.");
        }
    }

    ~LockedFolder() {
        std::error_code ignored;
        if (isTemporary) fs::remove_all(path, ignored);
    }

    fs::path path;
    FileDescriptor lock;
    bool isTemporary;
};

std::unique_ptr<LockedFolder>& Current() {
    static std::unique_ptr<LockedFolder> folder;
    return folder;
}

void LockTemporary() {
    // `mkdtemp` replaces the X's in place, so the name must be a writable string.
    std::string name = (fs::temp_directory_path() / "lumenar-save-XXXXXX").string();
    if (!::mkdtemp(name.data())) throw std::runtime_error("No temporary save folder could be made.");
    Current() = std::make_unique<LockedFolder>(name, true);
}

}  // namespace

fs::path SaveFolder::UserFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "lumenar"), SDL_free);
    if (!path) throw std::runtime_error("There is no user data folder to save in; name one with --save-dir.");
    return path.get();
}

void SaveFolder::Open(const fs::path& folder) {
    // If a later step throws, no folder is open, and the next `Path` falls back to a temporary
    // one.
    Close();
    if (const FileResult made = Files::MakeFolder(folder); !made) {
        throw std::runtime_error("The save folder cannot be made (" + made.error + ").");
    }
    Current() = std::make_unique<LockedFolder>(folder, false);
}

void SaveFolder::OpenTemporary() {
    Close();
    LockTemporary();
}

void SaveFolder::Close() {
    // Unsaved preferences must be written while the folder still exists and is locked; resetting
    // first would delete a temporary one.
    Preferences::Unload();
    Settings::ForgetFile();
    Current().reset();
}

// The reference points into the open folder and dangles once that is closed.
const fs::path& SaveFolder::Path() {
    if (!Current()) LockTemporary();
    return Current()->path;
}

}  // namespace engine
