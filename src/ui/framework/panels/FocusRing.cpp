#include "ui/framework/panels/FocusRing.h"

#include <algorithm>

#include "engine/ui/Frame.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Control.h"
#include "ui/framework/panels/IptvManager.h"
#include "ui/framework/panels/IptvPanel.h"

namespace lumenar {
namespace {

const Register<FocusRing> kRegistered;

/// The rectangle of `of`, seen from `space`.
engine::Bounds BoundsOf(const Node& space, const Node& of) {
    const Rect rect = engine::Frame::RectOf(&of);
    engine::Bounds bounds{space.InverseTransformPoint(of.TransformPoint({rect.x, rect.y, 0})), {}};
    bounds.Include(space.InverseTransformPoint(of.TransformPoint({rect.XMax(), rect.YMax(), 0})));
    return bounds;
}

/// The captions shown on or beside a button, such as the name under a round icon.
void IncludeCaptions(engine::Bounds& bounds, const Node& space, const Node& of) {
    for (const Ref<Node>& child : of.Children()) {
        if (!child->IsActive()) continue;
        const Ref<engine::Label> label = child->Get<engine::Label>();
        if (label && label->IsEnabled() && !label->PlainText().empty()) bounds.Include(BoundsOf(space, *child));
        IncludeCaptions(bounds, space, *child);
    }
}

}  // namespace

void FocusRing::Describe(Type<FocusRing>& type) {
    type.Field("ring", &FocusRing::ring)
        .Field("hand", &FocusRing::hand)
        .Field("margin", &FocusRing::margin)
        .Field("inset", &FocusRing::inset)
        .Field("fingertip", &FocusRing::fingertip)
        .Field("largest", &FocusRing::largest);
}

void FocusRing::OnStarted() {
    if (ring) authoredRing = ring->Get<engine::Frame>()->Size();
    if (hand) authoredHand = hand->LocalPosition();
}

void FocusRing::Step() {
    const Ref<IptvManager> remote = IptvManager::Instance;
    if (!ring || !hand || !remote || !remote->CurrentPanel) return;
    const std::vector<Ref<engine::Control>>& buttons = remote->CurrentPanel->buttonList;
    const int index = remote->curButtonID;
    if (index < 0 || index >= std::ssize(buttons) || !buttons[index]) return;

    // The button's rectangle, and then its captions with it, in the cursor's own space, which the panel may scale.
    const Node& button = *buttons[index]->node;
    engine::Bounds bounds = BoundsOf(*node, button);
    const Ref<engine::Frame> frame = ring->Get<engine::Frame>();
    if (bounds.Size().x > largest.x || bounds.Size().y > largest.y || bounds.Size().x <= 0 || bounds.Size().y <= 0) {
        frame->SetSize(authoredRing);
        ring->SetLocalPosition({0, 0, 0});
        hand->SetLocalPosition(authoredHand);
        return;
    }
    IncludeCaptions(bounds, *node, button);
    const Vec3 middle = bounds.center;
    const Vec2 around{bounds.Size().x, bounds.Size().y};
    frame->SetSize({around.x + 2 * margin, around.y + 2 * margin});
    ring->SetLocalPosition({middle.x, middle.y, 0});
    // The hand's parent mirrors it towards the middle of the screen, and the corner with it: the lower right one
    // unless it is mirrored.
    const Vec3 mirror = hand->Parent() ? hand->Parent()->LocalScale() : Vec3::One();
    const float sx = mirror.x < 0 ? -1.0f : 1.0f;
    const float sy = mirror.y < 0 ? -1.0f : 1.0f;
    const Vec2 corner{middle.x + sx * (around.x / 2 - inset), middle.y - sy * (around.y / 2 - inset)};
    hand->SetLocalPosition({corner.x * sx - fingertip.x, corner.y * sy - fingertip.y, authoredHand.z});
}

}  // namespace lumenar
