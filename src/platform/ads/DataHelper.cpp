/*
 * Keeps a map of text values in memory, fills it from a JSON file at first use and writes the
 * whole map back after changes. A change sets `hasUnsavedChanges` and asks for a save, which goes
 * to another thread at once or, within a second of the last write, is left to a later save.
 * `pendingSave` ties the two threads together: `WaitForSave` collects its result and marks the map
 * unsaved again if the write failed.
 */
#include "platform/ads/DataHelper.h"

#include <nlohmann/json.hpp>

#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFolder.h"
#include "platform/ads/AdHelper.h"
#include "platform/ads/Handler.h"
#include "platform/sdk/SDKUtils.h"

namespace lumenar::ads {
namespace {

constexpr std::string_view kLastDayKey = "ads__last_day";
constexpr std::string_view kFileName = "__sdk_ads.conf";
constexpr float kSecondsBetweenSaves = 1;
constexpr int kAutosaveMilliseconds = 30'000;

}  // namespace

int DataHelper::GetInt(std::string_view key, int fallback) {
    return getMap().contains(key) ? engine::ParseInt(GetString(key)).value_or(0) : fallback;
}

int DataHelper::Increment(const std::string& key) {
    const int count = GetInt(key) + 1;
    SetInt(key, count);
    return count;
}

std::string DataHelper::GetString(std::string_view key, std::string_view fallback) {
    const auto found = getMap().find(key);
    return found == getMap().end() ? std::string(fallback) : found->second;
}

void DataHelper::SetString(const std::string& key, const std::string& value) {
    // Each save replaces the file with the whole map, so the stored values must be in it before
    // the first change, or that save would lose them.
    if (!configMap) load();
    (*configMap)[key] = value;
    hasUnsavedChanges = true;
    save();
}

const DataHelper::Map& DataHelper::getMap() {
    if (!configMap) load();
    return *configMap;
}

std::filesystem::path DataHelper::SAVER_PATH() {
    if (mConfigPath) return *mConfigPath;
    const std::filesystem::path folder = engine::SaveFolder::Path() / "configs";
    const engine::FileResult made = engine::Files::MakeFolder(folder);
    if (!made) engine::Log::Warning(made.error);
    return *(mConfigPath = (made ? folder : engine::SaveFolder::Path()) / kFileName);
}

void DataHelper::load() {
    WaitForSave();
    // From here on the map exists even if the file cannot be read; a first run simply starts with
    // an empty one.
    configMap.emplace();
    const std::string lastDay = engine::Preferences::GetString(kLastDayKey);
    const std::string today = AdHelper::GetDayKey();
    // A store that could not be read leaves the day unstamped and the autosave off; every write still saves.
    if (!ReadFile(lastDay == today ? "" : lastDay)) return;
    engine::Preferences::SetString(kLastDayKey, today);
    ArmAutosave();
}

// An empty `droppedDay` keeps every member, which is what `load` passes when the day has not
// changed.
bool DataHelper::ReadFile(const std::string& droppedDay) {
    const std::optional<std::string> text = engine::Files::Read(SAVER_PATH());
    if (!text) {
        engine::Log::Info(fmt::format("e: {} cannot be read", kFileName));
        return false;
    }
    const std::optional<Json> stored = SDKUtils::TryParseObject(*text);
    if (!stored) return false;
    for (const auto& member : stored->items()) {
        if (!droppedDay.empty() && engine::Contains(member.key(), droppedDay)) {
            engine::Log::Info("skip: " + member.key());
            // The file still holds the skipped member, so the map counts as changed until it is
            // written again.
            hasUnsavedChanges = true;
        } else {
            (*configMap)[member.key()] = SDKUtils::TextOf(member.value());
        }
    }
    return true;
}

// A timer fires once, so its action arms the next. Stopping the old one first keeps a single
// autosave running.
void DataHelper::ArmAutosave() {
    if (autosave) autosave->Stop();
    autosave = GHandler::WaitForMillSeconds(kAutosaveMilliseconds, [] {
        save();
        ArmAutosave();
    });
}

// With the last write at 10.0 s, a change at 10.4 s is only marked, and one at 11.2 s is handed to
// the saving thread.
void DataHelper::save() {
    if (Time::RealNow() - LastSaveTime >= kSecondsBetweenSaves) return SaveBehind();
    if (pendingSave.valid() && pendingSave.wait_for(std::chrono::seconds(0)) == std::future_status::ready) WaitForSave();
}

void DataHelper::SaveBehind() {
    // Collected only when finished, so this does not block, and before the flag is read, so that a
    // failed write is repeated by this very save.
    if (pendingSave.valid() && pendingSave.wait_for(std::chrono::seconds(0)) == std::future_status::ready) WaitForSave();
    if (hasUnsavedChanges) WriteBehind();
}

void DataHelper::WriteBehind() {
    LastSaveTime = Time::RealNow();
    // Cleared before the outcome is known; a failure sets it again when the result is collected.
    hasUnsavedChanges = false;
    // The cached configuration holds the networks' app keys. A later save waits for the earlier one to finish.
    pendingSave = std::async(std::launch::async, [earlier = std::move(pendingSave), path = SAVER_PATH(),
                                                  text = SDKUtils::Serialize(Json(*configMap))]() mutable {
        if (earlier.valid()) earlier.wait();
        return engine::Files::WritePrivate(path, text);
    });
}

void DataHelper::SaveNow() {
    WaitForSave();
    if (!hasUnsavedChanges) return;
    LastSaveTime = Time::RealNow();
    hasUnsavedChanges = !engine::Files::WritePrivate(SAVER_PATH(), SDKUtils::Serialize(Json(*configMap)));
}

// `SaveNow` must come before the reset, as it serializes `configMap`. If its write fails, the
// changes go with the map.
void DataHelper::Forget() {
    SaveNow();
    configMap.reset();
    mConfigPath.reset();
    LastSaveTime = 0;
    hasUnsavedChanges = false;
    if (autosave) autosave->Stop();
    autosave.reset();
}

void DataHelper::WaitForSave() {
    if (!pendingSave.valid()) return;
    // `get` leaves the future invalid, so a result is counted once.
    if (!pendingSave.get()) hasUnsavedChanges = true;
}

}  // namespace lumenar::ads
