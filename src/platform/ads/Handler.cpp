#include "platform/ads/Handler.h"

#include <algorithm>

#include "platform/ads/DataHelper.h"
#include "platform/ads/LogHelper.h"

namespace lumenar::ads {

const Register<Handler, ADStringCallback> kRegistered;

Ref<Handler> Handler::Instance() {
    const std::scoped_lock lock(queueLock);
    if (!_instance) {
        _instance = Node::Create("AdHandler")->Add<Handler>();
        _instance->node->KeepAcrossScenes();
    }
    return _instance;
}

void Handler::ExecuteOnMainThread(CallBack_Void action) {
    const std::scoped_lock lock(queueLock);
    executeOnMainThreadQueue.push_back(std::move(action));
}

void Handler::Forget() {
    const std::scoped_lock lock(queueLock);
    executeOnMainThreadQueue.clear();
}

void Handler::Step() {
    QueueElapsedTimers();
    if (const CallBack_Void action = TakeOldestAction()) action();
}

void Handler::QueueElapsedTimers() {
    // Timers that elapsed since the last frame are queued in the order in which they fell due.
    std::ranges::stable_sort(timers, std::less(), &Timer::dueTime);
    for (const auto& timer : timers) {
        if (timer->action && timer->dueTime <= Time::PreciseRealNow()) ExecuteOnMainThread(std::exchange(timer->action, {}));
    }
    std::erase_if(timers, [](const auto& timer) { return !timer->action; });
}

CallBack_Void Handler::TakeOldestAction() {
    const std::scoped_lock lock(queueLock);
    if (executeOnMainThreadQueue.empty()) return {};
    CallBack_Void action = std::move(executeOnMainThreadQueue.front());
    executeOnMainThreadQueue.pop_front();
    return action;
}

// The counter store writes at most once a second; what it holds back would be lost if the application ended first.
// A pause writes it at once, behind the frame; quitting waits for the file.
void Handler::OnApplicationPaused(bool paused) {
    if (paused) DataHelper::SaveBehind();
}

void Handler::OnApplicationQuit() { DataHelper::SaveNow(); }

std::shared_ptr<Timer> GHandler::WaitForMillSeconds(std::int64_t timeDelay, CallBack_Void callback) {
    const Timer timer{Time::PreciseRealNow() + timeDelay / 1000.0, std::move(callback)};
    return Handler::Instance()->timers.emplace_back(std::make_shared<Timer>(timer));
}

void ADStringCallback::OnResult(const std::string& data) {
    if (callback) callback(data);
    // The configuration carries the networks' app keys, which no log may hold.
    LogHelper::logI("ADStringCallback OnResult: {}", LogHelper::MaskConfig(data));
    if (autoDestroy) node->Destroy();
}

}  // namespace lumenar::ads
