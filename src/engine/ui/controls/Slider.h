#pragma once
#include "engine/ui/controls/Control.h"

namespace engine {

class Picture;

/// A value shown as a bar from left to right: a progress bar, or, when `interactable`, one that the player drags.
class Slider : public Control, public DragListener {
public:
    static void Describe(Type<Slider>& type);

    Slider() { interactable = feedback = false; }

    Ref<Picture> fill;  ///< its fill amount follows the value
    Ref<Node> handle;   ///< a child that moves across the slider's frame
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    EventList onChanged;  ///< with the new value

    float GetValue() const { return value; }
    /// Clamped. A change invokes onChanged.
    void SetValue(float newValue);
    float Fraction() const { return InverseLerp(minValue, maxValue, value); }

private:
    void OnCreated() override { Show(); }
    void LateStep() override { Show(); }
    bool WantsPresses() const override { return interactable; }
    bool WantsDrags() const override { return interactable; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Show();

    float value = 0;
};

}  // namespace engine
