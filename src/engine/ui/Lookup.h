#pragma once
#include "engine/scene/Component.h"

namespace engine {

/// Node::Get for the walks that visit every widget each frame: a final class is told by its table, without a cast.
template <class T>
T* Lookup(const Node& node) {
    for (const auto& component : node.ComponentList()) {
        if constexpr (std::is_final_v<T>) {
            if (&component->GetType() == &TypeOf<T>()) return static_cast<T*>(component.get());
        } else if (T* found = dynamic_cast<T*>(component.get())) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* LookupEnabled(const Node& node) {
    T* found = Lookup<T>(node);
    return found && found->IsEnabled() ? found : nullptr;
}

}  // namespace engine
