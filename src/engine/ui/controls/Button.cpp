/*
 * Registers Button and lets a tap or a call by name invoke onClick while the control is usable.
 */
#include "engine/ui/controls/Button.h"

namespace engine {
namespace {
const Register<Button> kRegistered;
}

void Button::Describe(Type<Button>& type) { type.Field("onClick", &Button::onClick).Method("Click", &Button::Click); }

void Button::Click() {
    if (IsUsable()) onClick.Invoke();
}

}  // namespace engine
