#pragma once
#include "engine/reflect/EventList.h"
#include "engine/ui/Pointer.h"

namespace engine {

/// Lets content bind a widget's pointer events. A method bound without a constant may take the PointerEvent.
/// `onPressed` is a press on the node's own collider, seen through a camera where no widget lies.
class PointerEvents : public Component, public PressListener, public DragListener, public HoverListener {
public:
    static void Describe(Type<PointerEvents>& type);

    EventList onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag, onEnter, onExit, onPressed;

private:
    void OnPointerPressed() override { onPressed.Invoke(); }
    bool WantsPresses() const override { return !onDown.IsEmpty() || !onUp.IsEmpty() || !onClick.IsEmpty(); }
    bool WantsDrags() const override { return !onBeginDrag.IsEmpty() || !onDrag.IsEmpty() || !onEndDrag.IsEmpty(); }
    void OnPointerDown(const PointerEvent& event) override { onDown.Invoke(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp.Invoke(event); }
    void OnPointerClick(const PointerEvent& event) override { onClick.Invoke(event); }
    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag.Invoke(event); }
    void OnDrag(const PointerEvent& event) override { onDrag.Invoke(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag.Invoke(event); }
    void OnPointerEnter(const PointerEvent& event) override { onEnter.Invoke(event); }
    void OnPointerExit(const PointerEvent& event) override { onExit.Invoke(event); }
};

}  // namespace engine
