/*
 * Runs small effects on the nodes that carry them: a looping background, a strip sweeping over a
 * picture and a tablet layout. The first two advance by elapsed time in Step, while the layout is
 * applied once in OnCreated. FlashUI begins each sweep in initPosition, both on being enabled and
 * when Step finds the strip past the far side.
 */
#include "ui/collection/widgets/SmallEffects.h"

#include "engine/render/Screen.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Picture.h"
#include "ui/framework/effects/UI_TransformExtension.h"

namespace lumenar {
namespace {

const Register<BacLoop, FlashUI, PictureRectTransformAdaptive, UIPKModelShowPanel> kRegistered;

constexpr float kPieceHeight = 495;
constexpr float kSweepReach = 1.2f;  // picture widths to each side
constexpr float kSquarestTablet = 1.3f, kSquarestPhone = 1.7f;

}  // namespace

void BacLoop::Describe(Type<BacLoop>& type) {
    type.Field("bac", &BacLoop::bac)
        .Field("BacMoveSpeed", &BacLoop::BacMoveSpeed)
        .Field("YPositionForMoveTop", &BacLoop::YPositionForMoveTop);
}

void BacLoop::Step() {
    for (std::size_t i = 0; i < bac.size(); ++i) {
        bac[i]->Translate({0, -BacMoveSpeed * Time::Delta(), 0});
        if (bac[i]->LocalPosition().y > YPositionForMoveTop) continue;
        // Adding the size before taking 1 away keeps the unsigned index from wrapping: piece 0 of
        // 3 follows piece 2.
        const Ref<Node> previous = bac[(i + bac.size() - 1) % bac.size()];
        UI_TransformExtension::setLocalY(bac[i], previous->LocalPosition().y + kPieceHeight);
    }
}

void FlashUI::Describe(Type<FlashUI>& type) {
    type.Field("objRoot", &FlashUI::objRoot)
        .Field("imageMask", &FlashUI::imageMask)
        .Field("imageTexture", &FlashUI::imageTexture)
        .Field("onceTime", &FlashUI::onceTime);
}

float FlashUI::Reach() const { return kSweepReach * imageTexture->Get<engine::Frame>()->Width(); }

void FlashUI::initPosition() {
    if (!IsComplete()) return;
    Quat upright = imageMask->node->LocalRotation();
    // For a turn about z alone the inverse differs just in the sign of z, so the copy stands
    // upright inside the slanted strip.
    upright.z = -upright.z;
    imageTexture->node->SetLocalRotation(upright);
    imageTexture->node->SetPosition(objRoot->Position());
    imageTexture->node->SetActive(false);
    posx = -Reach();
    // A width of 100 gives a reach of 120, so the strip covers 240 units in onceTime seconds.
    peraddx = 2 * Reach() / onceTime;
    imageMask->node->SetLocalPosition(objRoot->Position().WithX(posx));
}

void FlashUI::Step() {
    if (!IsComplete()) return;
    posx += peraddx * Time::Delta();
    imageTexture->node->SetActive(false);
    UI_TransformExtension::setLocalX(imageMask->node, posx);
    // Moving the strip carried its child along; this puts the copy back over the picture, so it
    // has to follow the move.
    imageTexture->node->SetPosition(objRoot->Position());
    imageTexture->node->SetActive(true);
    if (posx > Reach()) initPosition();
}

void PictureRectTransformAdaptive::Describe(Type<PictureRectTransformAdaptive>& type) {
    type.Field("m_IpadSize", &PictureRectTransformAdaptive::m_IpadSize)
        .Field("m_IpadPos", &PictureRectTransformAdaptive::m_IpadPos)
        .Field("is_Ipad", &PictureRectTransformAdaptive::is_Ipad);
}

void PictureRectTransformAdaptive::OnCreated() {
    // Height over width: a 3:4 portrait screen gives 1.33 and is adapted, a 9:16 one gives 1.78
    // and keeps its layout.
    const float aspect = engine::Screen::Size().y / engine::Screen::Size().x;
    if (aspect < kSquarestTablet || aspect >= kSquarestPhone) return;
    node->SetLocalScale(m_IpadSize);
    node->SetLocalPosition(m_IpadPos);
}

}  // namespace lumenar
