#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

namespace detail {
void LogMissingSingleton(std::string_view className);
void LogSecondSingleton(const Component& second);
}  // namespace detail

/// The base of a registered component `Self` that is its own single instance. It is found in the scene, never made on
/// demand.
template <class Self>
class SingletonComponent : public Component {
public:
    /// None, with an error line if there never was one, when the scene has none.
    static Ref<Self> Instance() {
        if (!IsInitialized()) {
            if (const auto found = FindInScene<Self>()) found->BecomeInstance();
        }
        if (IsInitialized()) {
            instance->InitializeIfNeeded();
        } else if (!initializedAtLeastOnce) {
            detail::LogMissingSingleton(engine::TypeOf<Self>().name);
        }
        return instance;
    }
    static bool Destroyed() { return destroyed; }
    /// Destroys the instance's node.
    static void Dispose() {
        if (IsInitialized()) std::exchange(instance, nullptr)->node->Destroy();
    }
    static bool IsInitialized() { return instance && !destroyed; }
    static bool IsAvailable() { return IsInitialized() || FindInScene<Self>(); }

protected:
    virtual void Initialize() {}
    virtual void Destroy() {}

private:
    void OnCreated() override {
        if (!IsInitialized()) {
            BecomeInstance();
        } else if (instance != this) {
            detail::LogSecondSingleton(*this);
        }
        InitializeIfNeeded();
    }
    void OnDestroyed() override {
        Destroy();
        destroyed = true;
        needInitialization = true;
        if (setToNullAfterDestroy) instance = nullptr;
    }
    void BecomeInstance() {
        instance = static_cast<Self*>(this);
        destroyed = false;
    }
    void InitializeIfNeeded() {
        if (!std::exchange(needInitialization, false)) return;
        initializedAtLeastOnce = true;
        Initialize();
    }

    static inline Ref<Self> instance;
    static constexpr bool setToNullAfterDestroy = true;
    static inline bool destroyed = true;
    static inline bool initializedAtLeastOnce = false;
    static inline bool needInitialization = true;
};

class MonoBehaviorSingleton : public SingletonComponent<MonoBehaviorSingleton> {};

}  // namespace lumenar
