#pragma once
#include <filesystem>

namespace engine {

/// The one writable folder: preferences, settings, downloaded tables and caches. One process holds it at a time.
/// Until a program opens one it is a temporary folder, so no tool or test touches the player's save by accident.
class SaveFolder {
public:
    /// The player's own folder, below the XDG data folder.
    static std::filesystem::path UserFolder();

    /// Closes the current folder, then makes and locks this one.
    /// Throws std::runtime_error with a sentence for the player when it cannot be made or is in use.
    static void Open(const std::filesystem::path& folder);
    /// Opens a fresh folder that is deleted when it is closed or the process ends.
    static void OpenTemporary();
    /// Writes unsaved preferences and gives up the lock.
    static void Close();

    /// Absolute, without a trailing slash.
    static const std::filesystem::path& Path();
};

}  // namespace engine
