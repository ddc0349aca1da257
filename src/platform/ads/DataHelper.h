#pragma once
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/storage/Files.h"

namespace lumenar::ads {

struct Timer;

/// The ad module's own store, apart from the preferences: counters, flags and the cached configuration.
/// Keys that hold a day are dropped when the store is loaded on another day.
class DataHelper {
public:
    using Map = std::map<std::string, std::string, std::less<>>;

    /// The fallback for an absent key, but 0 for a text that is no number.
    static int GetInt(std::string_view key, int fallback = 0);
    static void SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }
    /// Returns the new count.
    static int Increment(const std::string& key);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetString(const std::string& key, const std::string& value);
    static const Map& getMap();

    static void load();
    /// At most once a second; what that holds back goes with the next save or the autosave.
    static void save();
    /// Without that limit, for when the application may not come back; it waits until the file is written.
    static void SaveNow();
    /// Without that limit, but on the saving thread, for a pause: the frame that pauses does not wait for the disk.
    static void SaveBehind();
    /// Saves in frames go to disk on a thread of their own, as a synced write can hold a frame up for many
    /// milliseconds. This waits for the one under way, if any.
    static void WaitForSave();
    /// Worked out at first use, and again after `Forget`.
    static std::filesystem::path SAVER_PATH();
    /// Saves what is unsaved, then forgets the store and stops the autosave; the next use loads it again.
    static void Forget();

private:
    /// False when there is no file, or it holds no JSON object.
    static bool ReadFile(const std::string& droppedDay);
    static void ArmAutosave();
    static void WriteBehind();

    static inline std::optional<Map> configMap;
    static inline std::optional<std::filesystem::path> mConfigPath;
    static inline float LastSaveTime = 0;
    static inline bool hasUnsavedChanges = false;
    static inline std::shared_ptr<Timer> autosave;
    static inline std::future<engine::FileResult> pendingSave;
};

}  // namespace lumenar::ads
