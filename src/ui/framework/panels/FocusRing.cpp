#include "ui/framework/panels/FocusRing.h"

#include <algorithm>

#include "engine/ui/Frame.h"
#include "engine/ui/controls/Control.h"
#include "ui/framework/panels/IptvManager.h"
#include "ui/framework/panels/IptvPanel.h"

namespace lumenar {
namespace {

const Register<FocusRing> kRegistered;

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

    // The button's rectangle in the cursor's own space, which the panel may scale.
    const Node& button = *buttons[index]->node;
    const Rect rect = engine::Frame::RectOf(&button);
    const Vec3 low = node->InverseTransformPoint(button.TransformPoint({rect.x, rect.y, 0}));
    const Vec3 high = node->InverseTransformPoint(button.TransformPoint({rect.XMax(), rect.YMax(), 0}));
    const Vec2 size{std::abs(high.x - low.x), std::abs(high.y - low.y)};
    const Ref<engine::Frame> frame = ring->Get<engine::Frame>();
    if (size.x > largest.x || size.y > largest.y || size.x <= 0 || size.y <= 0) {
        frame->SetSize(authoredRing);
        ring->SetLocalPosition({0, 0, 0});
        hand->SetLocalPosition(authoredHand);
        return;
    }
    const Vec3 middle = (low + high) * 0.5f;
    frame->SetSize({size.x + 2 * margin, size.y + 2 * margin});
    ring->SetLocalPosition({middle.x, middle.y, 0});
    // The hand's parent mirrors it towards the middle of the screen, and the corner with it: the lower right one
    // unless it is mirrored.
    const Vec3 mirror = hand->Parent() ? hand->Parent()->LocalScale() : Vec3::One();
    const float sx = mirror.x < 0 ? -1.0f : 1.0f;
    const float sy = mirror.y < 0 ? -1.0f : 1.0f;
    const Vec2 corner{middle.x + sx * (size.x / 2 - inset), middle.y - sy * (size.y / 2 - inset)};
    hand->SetLocalPosition({corner.x * sx - fingertip.x, corner.y * sy - fingertip.y, authoredHand.z});
}

}  // namespace lumenar
