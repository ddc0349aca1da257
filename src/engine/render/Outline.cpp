/*
 * Registers the two outline components and lists the flash's fields by name; Painter does the
 * drawing.
 */
#include "engine/render/Outline.h"

namespace engine {
namespace {
const Register<OutlineFlash, OutlineEffect> kRegistered;
}

void OutlineFlash::Describe(Type<OutlineFlash>& type) {
    type.Field("color", &OutlineFlash::color).Field("width", &OutlineFlash::width).Field("isOn", &OutlineFlash::isOn);
}

}  // namespace engine
