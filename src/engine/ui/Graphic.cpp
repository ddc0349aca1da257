#include "engine/ui/Graphic.h"

namespace engine {
namespace {

const Register<Graphic> kRegistered;

/// After frames, but before the game's components, which may look for the frame that a graphic adds.
constexpr int kEarly = -999;

}  // namespace

void Graphic::Describe(Type<Graphic>& type) {
    type.StepOrder(kEarly)
        .Field("color", &Graphic::color)
        .Field("blocksInput", &Graphic::blocksInput)
        .Field("size", &Graphic::size)
        .Method("SetColor", &Graphic::SetColor)
        .Method("SetAlpha", &Graphic::SetAlpha);
}

void Graphic::OnCreated() { GetFrame(); }

Ref<Frame> Graphic::GetFrame() {
    if (const Ref<Frame> frame = Get<Frame>()) return frame;
    const Ref<Frame> frame = node->Add<Frame>();
    frame->size = size.value_or(Vec2{});
    ShapeFrame(*frame, size.has_value());
    if (frame->fit != Fit::None) Frame::Arrange(*node);
    return frame;
}

}  // namespace engine
