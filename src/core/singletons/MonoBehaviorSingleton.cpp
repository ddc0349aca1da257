#include "core/singletons/MonoBehaviorSingleton.h"

#include "core/text/StringUtil.h"

namespace lumenar {
namespace {
const Register<MonoBehaviorSingleton> kRegistered;
}

Ref<MonoBehaviorSingleton> MonoBehaviorSingleton::Instance() {
    if (!IsInitialized()) {
        if (const auto found = FindInScene<MonoBehaviorSingleton>()) found->BecomeInstance();
    }
    if (IsInitialized()) {
        instance->InitializeIfNeeded();
    } else if (!initializedAtLeastOnce) {
        engine::Log::Error("Missing Singleton 'MonoBehaviorSingleton'");
    }
    return instance;
}

void MonoBehaviorSingleton::Dispose() {
    if (IsInitialized()) std::exchange(instance, nullptr)->node->Destroy();
}

void MonoBehaviorSingleton::OnCreated() {
    if (!IsInitialized()) {
        BecomeInstance();
    } else if (instance != this) {
        engine::Log::Error(fmt::format("Two instances of the same singleton '{}'", StringUtil::ToString(*this)));
    }
    InitializeIfNeeded();
}

void MonoBehaviorSingleton::OnDestroyed() {
    Destroy();
    destroyed = true;
    needInitialization = true;
    instance = nullptr;
}

void MonoBehaviorSingleton::BecomeInstance() {
    instance = this;
    destroyed = false;
}

void MonoBehaviorSingleton::InitializeIfNeeded() {
    if (!std::exchange(needInitialization, false)) return;
    initializedAtLeastOnce = true;
    Initialize();
}

}  // namespace lumenar
