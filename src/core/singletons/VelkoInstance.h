#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// Base of a component T of which there is one: the first created, else one made on demand.
/// A T that overrides `OnCreated` calls this one too.
template <class T>
class VelkoInstanceMono : public Component {
public:
    static Ref<T> Instance() {
        if (instance) return instance;
        instance = FindInScene<T>();
        if (!instance) instance = Node::Create(engine::TypeOf<T>().name)->template Add<T>();
        static_cast<VelkoInstanceMono&>(*instance).OnInstance();
        return instance;
    }

    static bool HasInstance() { return static_cast<bool>(instance); }

protected:
    void OnCreated() override {
        if (instance) return;
        instance = static_cast<T*>(this);
        OnInstance();
    }

    /// When this component becomes the instance; twice for one made on demand.
    virtual void OnInstance() {}

private:
    static inline Ref<T> instance;
};

/// Base of a plain class T of which one is made at first use.
template <class T>
class VelkoInstanceEasy {
public:
    static T& Instance() {
        static std::unique_ptr<T> instance;
        if (!instance) {
            instance = std::make_unique<T>();
            static_cast<VelkoInstanceEasy&>(*instance).OnInstance();
        }
        return *instance;
    }

    virtual ~VelkoInstanceEasy() = default;

protected:
    virtual void OnInstance() {}
};

}  // namespace lumenar
