#include "platform/ads/Handler.h"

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

void Handler::OnApplicationPaused(bool paused) {
    if (paused) DataHelper::SaveNow();
}

void Handler::OnApplicationQuit() { DataHelper::SaveNow(); }

std::shared_ptr<Timer> GHandler::WaitForMillSeconds(std::int64_t timeDelay, CallBack_Void callback) {
    const Timer timer{Time::PreciseRealNow() + timeDelay / 1000.0, std::move(callback)};
    return Handler::Instance()->timers.emplace_back(std::make_shared<Timer>(timer));
}

void ADStringCallback::OnResult(const std::string& data) {
    StringCallback::OnResult(data);
    LogHelper::logI("ADStringCallback OnResult: {}", LogHelper::MaskConfig(data));
}

}  // namespace lumenar::ads
