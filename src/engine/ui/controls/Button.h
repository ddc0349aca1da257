#pragma once
#include "engine/ui/controls/Control.h"

namespace engine {

/// Answers a tap on its frame or on any picture below it.
class Button : public Control {
public:
    static void Describe(Type<Button>& type);

    EventList onClick;

    /// As a tap does: nothing unless it is usable.
    void Click();
    void OnPointerClick(const PointerEvent&) override { Click(); }
};

}  // namespace engine
