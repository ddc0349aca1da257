/*
 * Once a frame, turns touches, mouse position and wheel into calls on the listeners of widgets.
 * Deliver finds the topmost widget for each touch and runs its finger's gesture through press,
 * drag and release, then updates hovering and the wheel. Gestures live in the shared state from
 * one frame to the next, because the widgets chosen at the press stay the receivers until the
 * release.
 */
#include "engine/ui/Pointer.h"

#include "engine/base/Faults.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/controls/ScrollView.h"

namespace engine {
namespace {

// Canvas units.
constexpr float kDragThreshold = 14;
constexpr float kWheelStep = 90;

struct Gesture {
    bool isOverWidget = false;
    bool hasEnded = false;
    // Emptied when another widget's drag takes over, so that the release then tells it nothing
    // more.
    Ref<Node> pressed;
    Ref<Node> dragged;
    bool isDragging = false;
};

struct State {
    std::map<int, Gesture> gestures;  ///< by finger
    // The widget under the pointer and all its parents, or the node of a collider.
    std::vector<Ref<Node>> hovered;
    bool isOverWidget = false;
    Ref<Node> selected;
} state;

/// Whatever heard a gesture begin also hears its end, even if it was hidden meanwhile.
template <class Listener>
void Tell(Ref<Node> node, void (Listener::*method)(const PointerEvent&), const PointerEvent& event,
          bool isEnd = false) {
    if (!node) return;
    for (const Ref<Component>& component : node->GetAll<Component>()) {
        auto* listener = dynamic_cast<Listener*>(component.Pointer());
        if (!listener || !(isEnd || component->IsActiveAndEnabled())) continue;
        Guarded("a pointer event", [&] { (listener->*method)(event); });
    }
}

Ref<Node> ColliderAt(Vec2 point) {
    const std::vector<Ref<Camera>> cameras = Camera::All();
    // Cameras are tried from the end of the list and the first hit wins. One that draws into a
    // target has no place on the screen to touch.
    for (auto each = cameras.rbegin(); each != cameras.rend(); ++each) {
        const Camera& camera = **each;
        if (camera.target || !camera.PixelRect().Contains(point)) continue;
        const auto hit =
            Physics::Raycast(camera.ScreenRay(point), camera.farClip, camera.mask & Physics::DefaultLayers());
        if (hit) return hit->node;
    }
    return {};
}

void Press(Gesture& gesture, const PointerEvent& event) {
    // Cleared before the listeners hear of the press, so that one of them can select its widget in
    // OnPointerDown.
    state.selected = {};
    gesture.pressed = PressReceiver(event.target);
    gesture.dragged = DragReceiver(event.target);
    Tell(gesture.pressed, &PressListener::OnPointerDown, event);
    // Any widget under the finger shields the colliders, even one without a listener.
    if (gesture.isOverWidget) return;
    if (const Ref<Node> solid = ColliderAt(event.position)) Hooks::PointerPressed(*solid);
}

void Drag(Gesture& gesture, const PointerEvent& event) {
    if (!gesture.dragged || event.delta == Vec2::Zero()) return;
    if (!gesture.isDragging) {
        // Measured from where the press began, so slow movement adds up. At 2 pixels per unit the
        // finger must travel 28 pixels.
        if (Distance(event.position, event.pressPosition) < kDragThreshold * Canvas::PixelsPerUnit()) return;
        gesture.isDragging = true;
        // A widget that takes both keeps its press during the drag and hears OnPointerUp at the
        // release, without a click.
        if (gesture.pressed != gesture.dragged) {
            Tell(std::exchange(gesture.pressed, {}), &PressListener::OnPointerUp, event, true);
        }
        Tell(gesture.dragged, &DragListener::OnBeginDrag, event);
    }
    Tell(gesture.dragged, &DragListener::OnDrag, event);
}

void Release(Gesture& gesture, const PointerEvent& event, bool isCanceled) {
    gesture.hasEnded = true;
    // Decided before OnPointerUp, whose listeners may move or hide widgets. If both sides are
    // empty this is true, but Tell ignores an empty node.
    const bool isClick = !isCanceled && !gesture.isDragging && PressReceiver(event.target) == gesture.pressed;
    Tell(gesture.pressed, &PressListener::OnPointerUp, event, true);
    if (isClick) Tell(gesture.pressed, &PressListener::OnPointerClick, event);
    if (gesture.isDragging) Tell(gesture.dragged, &DragListener::OnEndDrag, event, true);
}

/// Without an event, the pointer has left.
void Hover(const std::optional<PointerEvent>& event) {
    std::vector<Ref<Node>> now;
    if (event) {
        // With the parents in the list, moving from one button to another on the same panel tells
        // the two buttons but not the panel.
        for (Ref<Node> node = event->target; node; node = node->Parent()) now.push_back(node);
        if (now.empty()) now.push_back(ColliderAt(event->position));
    }
    const std::vector<Ref<Node>> before = std::exchange(state.hovered, now);
    const PointerEvent told = event.value_or(PointerEvent{Input::PointerPosition()});
    for (const Ref<Node>& node : before) {
        if (std::count(now.begin(), now.end(), node) == 0) Tell(node, &HoverListener::OnPointerExit, told);
    }
    for (const Ref<Node>& node : now) {
        if (std::count(before.begin(), before.end(), node) == 0) Tell(node, &HoverListener::OnPointerEnter, told);
    }
}

void TurnWheel(Ref<Node> target) {
    const Ref<ScrollView> view = target ? target->GetInParents<ScrollView>() : nullptr;
    if (!view || !view->IsEnabled() || !view->content) return;
    const float distance = Input::Wheel() * kWheelStep;
    // The nearest scroll view gets the wheel; a wheel value of 1 moves a vertical one by -90 in y,
    // others by 90 in x.
    view->ScrollBy(view->vertical ? Vec2{0, -distance} : Vec2{distance, 0});
}

void Deliver() {
    // Ended gestures last until the next frame, so that IsOverInterface still answers for a finger
    // in the frame of its release.
    std::erase_if(state.gestures, [](const auto& entry) { return entry.second.hasEnded; });
    std::optional<PointerEvent> pointer;
    for (const Touch& touch : Input::Touches()) {
        const PointerEvent event{touch.position, touch.delta, touch.start, touch.finger,
                                 Widgets::TopmostAt(touch.position)};
        Gesture& gesture = state.gestures[touch.finger];
        gesture.isOverWidget = static_cast<bool>(event.target);
        // The exchange returns the old value, which is empty only for the first touch. That touch
        // alone stands for the pointer in hovering and in IsOverInterface without a finger.
        if (!std::exchange(pointer, pointer.value_or(event))) state.isOverWidget = gesture.isOverWidget;
        if (touch.phase == TouchPhase::Began) Press(gesture, event);
        // Press, drag and release run in this order, so that a touch that begins and ends within
        // one frame still gets its click.
        Drag(gesture, event);
        if (touch.IsOver()) Release(gesture, event, touch.phase == TouchPhase::Canceled);
    }
    if (!pointer) {
        const Vec2 mouse = Input::PointerPosition();
        // The mouse counts only while there are no touches. If it does not hover either, the
        // pointer stays empty and Hover sends the exits.
        if (Input::IsMouseHovering()) pointer = {.position = mouse, .target = Widgets::TopmostAt(mouse)};
        state.isOverWidget = pointer && pointer->target;
    }
    Hover(pointer);
    if (Input::Wheel() != 0) TurnWheel(Widgets::TopmostAt(Input::PointerPosition()));
}

const FrameSystem kDeliver(Phase::Input, Deliver);
const FrameSystem kReset(Phase::Reset, [] { state = {}; });

}  // namespace

bool Pointer::IsOverInterface() { return state.isOverWidget; }

bool Pointer::IsOverInterface(int finger) {
    const auto found = state.gestures.find(finger);
    return found != state.gestures.end() && found->second.isOverWidget;
}

Ref<Node> Pointer::Selected() { return state.selected; }
void Pointer::Select(Ref<Node> widget) { state.selected = widget; }

}  // namespace engine
