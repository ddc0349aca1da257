#pragma once
#include <deque>
#include <mutex>

#include "core/Callbacks.h"
#include "core/Vocabulary.h"
#include "platform/sdk/services/StringCallback.h"

namespace lumenar::ads {

/// A one-shot timer on the frames' real time.
struct Timer {
    /// Too late once the timer has elapsed: its action is queued by then.
    void Stop() { action = nullptr; }

    double dueTime = 0;
    CallBack_Void action;
};

/// Runs the module's queued actions on the main thread, one a frame. Its node outlives the scenes.
class Handler : public Component {
public:
    static Ref<Handler> Instance();
    /// From any thread.
    static void ExecuteOnMainThread(CallBack_Void action);
    /// Drops the queued actions, which belong to the world that is set back.
    static void Forget();

private:
    friend class GHandler;

    void Step() override;
    void OnApplicationPaused(bool paused) override;
    void OnApplicationQuit() override;
    void QueueElapsedTimers();
    static CallBack_Void TakeOldestAction();

    static inline Ref<Handler> _instance;
    static inline std::recursive_mutex queueLock;
    static inline std::deque<CallBack_Void> executeOnMainThreadQueue;

    std::vector<std::shared_ptr<Timer>> timers;
};

class GHandler {
public:
    /// Hands `callback` to the `Handler` after that many milliseconds, whatever the time scale.
    static std::shared_ptr<Timer> WaitForMillSeconds(std::int64_t timeDelay, CallBack_Void callback);
};

/// Receives one answer of the ad SDK on a node of its own.
class ADStringCallback : public StringCallback {
public:
    static Ref<ADStringCallback> newInstance(std::string_view tag, CallBack_Void_S onResult) {
        return Create<ADStringCallback>(tag, std::move(onResult));
    }

    void OnResult(const std::string& data) override;
};

}  // namespace lumenar::ads
