#include "engine/storage/Preferences.h"

#include <fmt/core.h>

#include <optional>
#include <random>

#include "engine/base/Faults.h"
#include "engine/base/Log.h"
#include "engine/clocks/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/SaveFolder.h"

namespace engine {
namespace {

struct Store {
    SaveFile file{SaveFolder::Path()};
    SaveData data = file.Load();
    bool hasChanged = false;
    bool isWriteDue = false;
    bool isBehind = false;  ///< the last write failed
    float lastFailure = 0;  ///< in real seconds
};

std::optional<Store> loaded;
int togetherCount = 0;  ///< writes wait while it is above 0

Store& Loaded() { return loaded ? *loaded : loaded.emplace(); }

template <class T>
T Get(std::string_view key, T fallback) {
    const auto& values = Loaded().data.values;
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, SaveData::Value value) {
    Store& store = Loaded();
    const auto [entry, isNew] = store.data.values.try_emplace(std::string(key));
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    store.hasChanged = true;
}

void WriteIfDue() {
    if (!loaded || togetherCount > 0) return;
    const bool isRetryDue = loaded->isBehind && Time::RealNow() - loaded->lastFailure >= Preferences::kRetrySeconds;
    if (loaded->isWriteDue || isRetryDue) Preferences::Commit();
}

const FrameSystem kWrite(Phase::End, WriteIfDue);

}  // namespace

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

int Preferences::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
bool Preferences::HasKey(std::string_view key) { return Loaded().data.values.contains(key); }

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }

void Preferences::DeleteKey(std::string_view key) {
    if (Loaded().data.values.erase(std::string(key)) > 0) Loaded().hasChanged = true;
}

void Preferences::DeleteAll() {
    Loaded().data.values.clear();
    Loaded().hasChanged = true;
}

void Preferences::Flush() { Loaded().isWriteDue = true; }

bool Preferences::Commit() {
    if (!loaded) return true;
    loaded->isWriteDue = togetherCount > 0;
    if (!loaded->hasChanged || togetherCount > 0) return true;
    if (const FileResult written = loaded->file.Store(loaded->data); !written) {
        if (!std::exchange(loaded->isBehind, true)) Faults::Report("The game could not be saved: " + written.error);
        loaded->lastFailure = Time::RealNow();
        return false;
    }
    if (std::exchange(loaded->isBehind, false)) Log::Info("The game is saved again");
    loaded->hasChanged = false;
    return true;
}

bool Preferences::IsBehind() { return loaded && loaded->isBehind; }

void Preferences::Unload() {
    Commit();
    loaded.reset();
}

std::string Preferences::DeviceId() {
    Store& store = Loaded();
    if (store.data.deviceId.empty()) {
        std::random_device entropy;
        store.data.deviceId = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
        store.hasChanged = store.isWriteDue = true;
    }
    return store.data.deviceId;
}

Preferences::Together::Together() { ++togetherCount; }

Preferences::Together::~Together() { --togetherCount; }

}  // namespace engine
