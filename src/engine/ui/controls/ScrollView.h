#pragma once
#include "engine/reflect/EventList.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Pointer.h"

namespace engine {

/// Lets drags and the wheel move `content`, a child, behind this node's frame, with inertia and springy ends.
class ScrollView : public Component, public DragListener {
public:
    static void Describe(Type<ScrollView>& type);

    Ref<Frame> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    Vec2 velocity;  ///< units a second
    EventList onScrolled;

    /// From (0, 0), with the content's bottom left corner in view, to (1, 1).
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// Scrolls as little as it takes to show a widget of the content.
    void Reveal(Ref<Node> widget);
    /// Moves the content by that many units, as far as its ends allow.
    void ScrollBy(Vec2 offset);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    void LateStep() override;
    Rect Travel() const;
    Vec2 Position() const;
    void MoveTo(Vec2 position);

    bool isDragged = false;
    Vec2 grip;  ///< from the finger to the content
    Vec2 lastPosition;
};

}  // namespace engine
