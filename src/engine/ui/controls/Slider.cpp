/*
 * Keeps a value and the parts that show it in step. A pointer position becomes a fraction of the
 * frame's width and then a value for SetValue, which limits and announces it. Show also runs in
 * LateStep, so a changed range or frame is followed without an event.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Picture.h"

namespace engine {
namespace {
const Register<Slider> kRegistered;
}

void Slider::Describe(Type<Slider>& type) {
    type.Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle)
        .Field("value", &Slider::value)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("onChanged", &Slider::onChanged)
        .Method("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float newValue) {
    // NaN differs even from itself, so it would get past the equality test below on every call.
    if (std::isnan(newValue)) newValue = minValue;
    // Rounding comes first so that the limits hold: with a maximum of 2.5, 2.7 rounds to 3 and is
    // clamped to 2.5.
    newValue = Clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);
    if (newValue == value) return;
    value = newValue;
    Show();
    onChanged.Invoke(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    // A press alone already moves the value to the finger.
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect rect = Frame::RectOf(node.Pointer());
    SetValue(Lerp(minValue, maxValue, InverseLerp(rect.x, rect.XMax(), Canvas::ScreenToLocal(node, event.position).x)));
}

void Slider::Show() {
    if (fill) fill->fillAmount = Fraction();
    if (!handle) return;
    const Rect rect = Frame::RectOf(node.Pointer());
    handle->SetLocalPosition(handle->LocalPosition().WithX(Lerp(rect.x, rect.XMax(), Fraction())));
}

}  // namespace engine
