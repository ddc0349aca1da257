#pragma once
#include <functional>
#include <optional>

#include "core/Vocabulary.h"
#include "core/events/GameEvent.h"

namespace lumenar {

struct UISliderEvent : GameEvent {
    static constexpr const char* TAG = "UISliderEvent";

    explicit UISliderEvent(bool isRight) : GameEvent(TAG), isRight(isRight) {}

    bool isRight;  ///< to the next item: the finger moved left
};

struct UILittleSliderEvent : GameEvent {
    static constexpr const char* TAG = "UILittleSliderEvent";

    explicit UILittleSliderEvent(float sliderLength) : GameEvent(TAG), sliderLength(sliderLength) {}

    float sliderLength;  ///< pixels that the finger has moved to the left
};

/// Follows one finger's sideways drag. A drag pages at most once.
class SwipeGesture {
public:
    /// A gesture that starts disarmed waits for every finger to lift before it reads one.
    explicit SwipeGesture(bool armed = true) : hasPaged(!armed) {}

    /// Call it once a frame. Gives the pixels dragged to the left, if the drag is level enough.
    std::optional<float> Read(float angleValue);
    void MarkPaged() { hasPaged = true; }
    /// The finger that is down now is ignored until it lifts.
    void Reset() { *this = SwipeGesture(); }

private:
    std::optional<Vec2> start;
    bool hasPaged = false;
};

/// Turns swipes, A and D and the horizontal axis into the events with which the menu's carousels page and turn.
class UIInputManager : public Component {
public:
    static void Describe(Type<UIInputManager>& type);

    float angleValue = 0.6f;  ///< the largest upward share of a drag's direction
    float length = 40;        ///< pixels
    float arrowSpeed = 10;

    void OnLeftSlider();
    void OnRightSlider();
    void OnLittleSlider(float dragged);

private:
    // A gesture cut off by the disable would otherwise go on from its old start with whatever finger is down
    // now, and page by itself.
    void OnEnabled() override { gesture.Reset(); }
    void Step() override;

    SwipeGesture gesture;
};

/// The same swipes for one panel, while it is on top.
class TouchListener : public Component {
public:
    using OnSliderEvent = std::function<void(bool toRight)>;

    static void Describe(Type<TouchListener>& type);

    float angleValue = 0.6f;
    float length = 20;
    OnSliderEvent mOnSliderListener;

    void RegisterOwnerContainer(Ref<Node> container) { ownerContainer = container; }

private:
    void Step() override;

    Ref<Node> ownerContainer;  ///< its own node when none
    SwipeGesture gesture{false};
    bool lockPos = false;  ///< it was not on top
};

}  // namespace lumenar
