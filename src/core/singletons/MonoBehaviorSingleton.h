#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// A component that is its own single instance. It is found in the scene, never made on demand.
class MonoBehaviorSingleton : public Component {
public:
    /// None, with an error line if there never was one, when the scene has none.
    static Ref<MonoBehaviorSingleton> Instance();
    static bool Destroyed() { return destroyed; }
    /// Destroys the instance's node.
    static void Dispose();
    static bool IsInitialized() { return instance && !destroyed; }
    static bool IsAvailable() { return IsInitialized() || FindInScene<MonoBehaviorSingleton>(); }

protected:
    virtual void Initialize() {}
    virtual void Destroy() {}

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void BecomeInstance();
    void InitializeIfNeeded();

    static inline Ref<MonoBehaviorSingleton> instance;
    static inline bool destroyed = true;
    static inline bool initializedAtLeastOnce = false;
    static inline bool needInitialization = true;
};

}  // namespace lumenar
