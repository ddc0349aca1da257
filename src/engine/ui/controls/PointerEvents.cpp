/*
 * Makes the event lists reachable by name so that content can bind them. The class's overrides
 * forward pointer callbacks to these lists, and it asks for presses or drags only while a matching
 * list has entries.
 */
#include "engine/ui/controls/PointerEvents.h"

namespace engine {
namespace {
const Register<PointerEvents> kRegistered;
}

void PointerEvents::Describe(Type<PointerEvents>& type) {
    type.Field("onDown", &PointerEvents::onDown)
        .Field("onUp", &PointerEvents::onUp)
        .Field("onClick", &PointerEvents::onClick)
        .Field("onBeginDrag", &PointerEvents::onBeginDrag)
        .Field("onDrag", &PointerEvents::onDrag)
        .Field("onEndDrag", &PointerEvents::onEndDrag)
        .Field("onEnter", &PointerEvents::onEnter)
        .Field("onExit", &PointerEvents::onExit)
        .Field("onPressed", &PointerEvents::onPressed);
}

}  // namespace engine
