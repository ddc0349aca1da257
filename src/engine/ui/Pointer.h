#pragma once
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

/// What a finger or the mouse does to a widget. Points are screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
    int finger = 0;
    Ref<Node> target;  ///< the topmost widget under the pointer
};

/// For a component that answers presses. They go to the touched widget, or to its nearest parent that listens.
class PressListener {
public:
    virtual ~PressListener() = default;
    virtual bool WantsPresses() const { return true; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the release, if that was over the pressed widget too.
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// For a component that answers drags, found in the same way. A parent's drag cancels the press of its child.
class DragListener {
public:
    virtual ~DragListener() = default;
    virtual bool WantsDrags() const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

/// For a component on a widget, on a parent of widgets, or beside a collider.
class HoverListener {
public:
    virtual ~HoverListener() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

/// Delivers touches to widgets before the frame's steps. A press that no widget takes reaches the collider under it,
/// as OnPointerPressed.
class Pointer {
public:
    /// Whether a widget lies under the pointer, or under that finger.
    static bool IsOverInterface();
    static bool IsOverInterface(int finger);

    /// The control that was pressed last; none after a press elsewhere.
    static Ref<Node> Selected();
    static void Select(Ref<Node> widget);
};

}  // namespace engine
