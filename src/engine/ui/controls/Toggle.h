#pragma once
#include "engine/ui/controls/Control.h"

namespace engine {

/// A switch that a tap flips. Of the toggles that name one `group` node, a tap leaves exactly one on.
class Toggle : public Control {
public:
    static void Describe(Type<Toggle>& type);

    Ref<Node> whenOn;  ///< active only while it is on
    Ref<Node> whenOff;
    Ref<Node> group;      ///< a parent of all its toggles
    EventList onChanged;  ///< with the new state

    bool IsOn() const { return isOn; }
    /// A change invokes onChanged.
    void SetOn(bool value);
    void SetOnSilently(bool value);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnCreated() override { SetOnSilently(isOn); }

private:
    bool isOn = false;
};

}  // namespace engine
