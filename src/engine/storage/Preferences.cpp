#include "engine/storage/Preferences.h"

#include <fmt/core.h>

#include <pthread.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "engine/base/Faults.h"
#include "engine/base/Log.h"
#include "engine/clocks/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/SaveFolder.h"

namespace engine {
namespace {

/// Writes the save behind the game's thread, so that a slow disk never holds up a frame. Each write carries its own
/// copy of the save, taken at the end of a frame, so a write is still all of a purchase or none of it. One write runs
/// at a time; a newer one that waits replaces an older one that has not started. The thread starts with the first.
class Writer {
public:
    struct Job {
        SaveFile file;
        SaveData data;
    };

    Writer() { pthread_atfork(&Writer::BeforeFork, &Writer::AfterForkInParent, &Writer::AfterForkInChild); }

    ~Writer() {
        {
            const std::lock_guard lock(state->mutex);
            state->isStopping = true;
        }
        state->changed.notify_all();
        if (state->thread.joinable()) state->thread.join();
    }

    void Hand(Job job) {
        {
            const std::lock_guard lock(state->mutex);
            state->waiting = std::move(job);
            if (!state->thread.joinable()) state->thread = std::thread([this] { Work(); });
        }
        state->changed.notify_all();
    }

    /// Waits until nothing is written or waiting, and gives how the writes since the last call went, oldest first.
    std::vector<FileResult> Finish() {
        std::unique_lock lock(state->mutex);
        state->changed.wait(lock, [this] { return !state->waiting && !state->isWriting; });
        return std::exchange(state->results, {});
    }

    /// How the writes finished since the last call went, without waiting for one that runs.
    std::vector<FileResult> TakeResults() {
        const std::lock_guard lock(state->mutex);
        return std::exchange(state->results, {});
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        std::optional<Job> waiting;
        bool isWriting = false;
        bool isStopping = false;
        std::vector<FileResult> results;
        std::thread thread;
    };

    void Work() {
        State& own = *state;
        std::unique_lock lock(own.mutex);
        while (true) {
            own.changed.wait(lock, [&] { return own.waiting || own.isStopping; });
            if (!own.waiting) return;
            Job job = std::move(*std::exchange(own.waiting, std::nullopt));
            own.isWriting = true;
            lock.unlock();
            FileResult result = job.file.Store(job.data);
            lock.lock();
            own.isWriting = false;
            own.results.push_back(std::move(result));
            own.changed.notify_all();
        }
    }

    // A child process has no writing thread, and a lock or wait of the parent's may be caught in its copy: it starts
    // afresh, with the write that waited, and leaves the parent's state, thread and all, alone.
    static void BeforeFork();
    static void AfterForkInParent();
    static void AfterForkInChild();

    std::unique_ptr<State> state = std::make_unique<State>();
};

Writer writer;

void Writer::BeforeFork() { writer.state->mutex.lock(); }

void Writer::AfterForkInParent() { writer.state->mutex.unlock(); }

void Writer::AfterForkInChild() {
    State* parents = writer.state.release();
    writer.state = std::make_unique<State>();
    writer.state->waiting = std::move(parents->waiting);
}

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

/// A failed write leaves the save behind the game until one succeeds; its data is written again.
void Settle(const std::vector<FileResult>& results) {
    for (const FileResult& written : results) {
        if (!written) {
            if (!std::exchange(loaded->isBehind, true)) Faults::Report("The game could not be saved: " + written.error);
            loaded->lastFailure = Time::RealNow();
            loaded->hasChanged = true;
        } else if (std::exchange(loaded->isBehind, false)) {
            Log::Info("The game is saved again");
        }
    }
}

void WriteIfDue() {
    if (!loaded) return;
    Settle(writer.TakeResults());
    if (togetherCount > 0) return;
    const bool isRetryDue = loaded->isBehind && Time::RealNow() - loaded->lastFailure >= Preferences::kRetrySeconds;
    if (!loaded->isWriteDue && !isRetryDue) return;
    loaded->isWriteDue = false;
    if (!loaded->hasChanged) return;
    writer.Hand({loaded->file, loaded->data});
    loaded->hasChanged = false;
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

void Preferences::AwaitWrites() {
    if (loaded) Settle(writer.Finish());
}

bool Preferences::Commit() {
    if (!loaded) return true;
    Settle(writer.Finish());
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

void Preferences::Forget() {
    AwaitWrites();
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

bool Preferences::IsHeld() { return togetherCount > 0; }

}  // namespace engine
