/*
 * Switches a state and the two nodes that show it. Within a group, the others are turned off
 * first, so their onChanged runs before that of the toggle being turned on.
 */
#include "engine/ui/controls/Toggle.h"

namespace engine {
namespace {
const Register<Toggle> kRegistered;
}

void Toggle::Describe(Type<Toggle>& type) {
    type.Field("isOn", &Toggle::isOn)
        .Field("whenOn", &Toggle::whenOn)
        .Field("whenOff", &Toggle::whenOff)
        .Field("group", &Toggle::group)
        .Field("onChanged", &Toggle::onChanged)
        .Method("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool value) {
    if (value == isOn) return;
    if (value && group) {
        // This toggle may be in the list too, but it is still off here, so its SetOn(false)
        // returns at once.
        for (const Ref<Toggle>& other : group->GetAllInChildren<Toggle>(Inactive::Include)) {
            if (other && other->group == group) other->SetOn(false);
        }
    }
    SetOnSilently(value);
    onChanged.Invoke(value);
}

void Toggle::SetOnSilently(bool value) {
    isOn = value;
    if (whenOn) whenOn->SetActive(isOn);
    if (whenOff) whenOff->SetActive(!isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    // In a group a tap can only turn on, so tapping the one that is on changes nothing.
    if (IsUsable()) SetOn(group || !isOn);
}

}  // namespace engine
