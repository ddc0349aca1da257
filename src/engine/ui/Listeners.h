#pragma once
#include "engine/ui/Pointer.h"

namespace engine {

/// The widget itself or its nearest parent with an enabled listener that wants the event.
template <class Listener>
Ref<Node> NearestListening(Ref<Node> node, bool (Listener::*wants)() const) {
    for (; node; node = node->Parent()) {
        for (const auto& component : node->ComponentList()) {
            const auto* listener = dynamic_cast<const Listener*>(component.get());
            if (listener && component->IsEnabled() && (listener->*wants)()) return node;
        }
    }
    return {};
}

inline Ref<Node> PressReceiver(Ref<Node> widget) { return NearestListening(widget, &PressListener::WantsPresses); }
inline Ref<Node> DragReceiver(Ref<Node> widget) { return NearestListening(widget, &DragListener::WantsDrags); }

}  // namespace engine
