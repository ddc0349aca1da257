#pragma once
#include "engine/reflect/EventList.h"
#include "engine/ui/Pointer.h"

namespace engine {

/// What buttons, toggles and sliders share. A pressed control is drawn smaller and darker, and one that is not
/// interactable dimmed; neither changes its node or its colours.
class Control : public Component, public PressListener {
public:
    static void Describe(Type<Control>& type);

    bool interactable = true;
    bool feedback = true;  ///< whether a press shows

    void SetInteractable(bool value) { interactable = value; }
    bool IsUsable() const { return interactable && IsActiveAndEnabled(); }
    bool IsPressed() const { return isPressed; }
    /// From 0 at rest to 1 fully pressed.
    float PressDepth() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    bool isPressed = false;
    double releasedAt = -1;
};

}  // namespace engine
