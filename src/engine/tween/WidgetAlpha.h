#pragma once
// Internal to the tweens.
#include "engine/ui/Graphic.h"
#include "engine/ui/Groups.h"

namespace engine {

/// The alpha that fades a widget: its Fade's, else its Graphic's. Throws for a node with neither.
inline float& WidgetAlpha(Node& node) {
    const Ref<Fade> fade = node.Get<Fade>();
    return fade ? fade->alpha : node.Get<Graphic>()->color.a;
}

}  // namespace engine
