/*
 * Moves, spins, scrolls, mirrors, fills and stretches nodes from component callbacks. Where an
 * effect needs a starting state, enabling sets it, and Step then carries it on frame by frame.
 * PanelRectItem has no Step and does its work once, when it starts. The effects keep their state
 * to themselves, except that PanelRectItem finds its canvas through CanvasRectManager::instance,
 * so the manager has to be created before such a panel starts.
 */
#include "ui/framework/effects/MotionEffects.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Picture.h"
#include "engine/ui/controls/Slider.h"
#include "ui/framework/effects/UI_TransformExtension.h"

namespace lumenar {
namespace {

const Register<effects::FlashUI> kShineRegistered("ShineSweep");
const Register<ParentMoveAni, UIUVAni, GunRotation, FacesInward, SliderAniItem, CanvasRectManager, PanelRectItem, TestStringBuilder> kRegistered;

constexpr float kShineReach = 1.2f;  ///< in widths of the shine, to either side
// In the slider's own units. Approach covers a share of the gap each frame and would hardly ever
// land exactly on its goal, so this decides when the bar counts as there.
constexpr float kBarTolerance = 0.01f;

}  // namespace

namespace effects {

void FlashUI::Describe(Type<FlashUI>& type) {
    type.Field("objRoot", &FlashUI::objRoot)
        .Field("imageMask", &FlashUI::imageMask)
        .Field("imageTexture", &FlashUI::imageTexture)
        .Field("onceTime", &FlashUI::onceTime)
        .Method("initPosition", &FlashUI::initPosition);
}

// Half the length of the sweep: a shine 100 wide runs from -120 to 120. Without a picture it is 0,
// since initPosition can be called on an incomplete effect.
float FlashUI::Reach() const { return imageTexture ? kShineReach * imageTexture->GetFrame()->size.x : 0; }

void FlashUI::OnEnabled() {
    if (!IsComplete()) return engine::Log::Error(fmt::format("the shine of {} is incomplete", node->Path()));
    const Quat tilt = imageMask->node->LocalRotation();
    // Negating z undoes a tilt about the z axis, so the picture, as the mask's child, stays
    // upright inside the tilted mask.
    imageTexture->node->SetLocalRotation({tilt.x, tilt.y, -tilt.z, tilt.w});
    imageMask->node->SetPosition(objRoot->Position());
    initPosition();
    // Has to follow SetPosition, which would otherwise overwrite the sweep's starting x.
    UI_TransformExtension::setLocalX(imageMask->node, posx);
    // Placed after the mask has moved, so that the shine is not shown off its place before the first frame's step.
    imageTexture->node->SetPosition(objRoot->Position());
}

void FlashUI::Step() {
    if (!IsComplete()) return;
    // Covers the whole sweep in `onceTime` seconds: with a reach of 120 and 2 seconds, 240 / 2 =
    // 120 units a second. IsComplete has already ruled out a zero time.
    posx += 2 * Reach() / onceTime * Time::Delta();
    UI_TransformExtension::setLocalX(imageMask->node, posx);
    // Moving the mask carried its child along; this puts the picture back on the root.
    imageTexture->node->SetPosition(objRoot->Position());
    if (posx > Reach()) initPosition();
}

}  // namespace effects

void ParentMoveAni::Describe(Type<ParentMoveAni>& type) {
    type.Field("parentTran", &ParentMoveAni::parentTran)
        .Field("childTran", &ParentMoveAni::childTran)
        .Field("from", &ParentMoveAni::from)
        .Field("to", &ParentMoveAni::to)
        .Field("duration", &ParentMoveAni::duration)
        .Field("dely", &ParentMoveAni::dely)
        .Field("curve", &ParentMoveAni::curve);
}

void ParentMoveAni::Step() {
    // `lastAniTime` counts from enabling. With a delay of 0.5 and a duration of 2, the curve is
    // read at 0.5 when 1.5 seconds have passed. The range check below also keeps a zero duration
    // out of the division.
    const float aniTime = lastAniTime - dely;
    if (aniTime >= 0 && aniTime < duration) {
        // The child's world position is taken before the parent moves and restored after it, which
        // is what holds the content still. The unclamped blend lets a curve above 1 overshoot
        // `to`.
        const Vec3 childPos = childTran->Position();
        parentTran->SetLocalPosition(LerpUnclamped(from, to, curve.Evaluate(aniTime / duration)));
        childTran->SetPosition(childPos);
    }
    lastAniTime += Time::Delta();
}

void UIUVAni::Describe(Type<UIUVAni>& type) {
    type.Field("UVSpeed", &UIUVAni::UVSpeed);
}

void UIUVAni::Step() {
    // Adds up over frames and is not reset on enabling, so the scroll resumes where it stopped.
    vec.x += Time::Delta() * UVSpeed;
    Get<engine::Renderer>()->OwnMaterial()->textureOffset = vec;
}

void GunRotation::Describe(Type<GunRotation>& type) {
    type.Field("rotateSpeed", &GunRotation::rotateSpeed);
}

void FacesInward::Describe(Type<FacesInward>& type) {
    type.Field("beyond", &FacesInward::beyond).Field("below", &FacesInward::below);
}

void FacesInward::Step() {
    const Ref<Node> holder = node->Parent();
    if (!holder) return;
    const Vec3 at = holder->LocalPosition();
    const float side = at.x > beyond ? -1.0f : 1.0f;
    const float up = at.y < below ? -1.0f : 1.0f;
    const Vec3 scale = node->LocalScale();
    // Writes the scale only when a sign has to change. Taking the absolute value first keeps the
    // node's size: -1.5 becomes 1.5, not 1.
    if ((scale.x < 0) != (side < 0) || (scale.y < 0) != (up < 0))
        node->SetLocalScale({std::abs(scale.x) * side, std::abs(scale.y) * up, scale.z});
}

void SliderAniItem::Describe(Type<SliderAniItem>& type) {
    type.Field("nowSlider", &SliderAniItem::nowSlider)
        .Field("nextSlider", &SliderAniItem::nextSlider)
        .Field("nowTarget", &SliderAniItem::nowTarget)
        .Field("nextTarget", &SliderAniItem::nextTarget)
        .Field("aniSpeed", &SliderAniItem::aniSpeed);
}

void SliderAniItem::SetValue(float now, float next, bool isAni) {
    nowTarget = now;
    nextTarget = next;
    if (isAni) {
        // Starts over with the first bar; the second waits until Step finds the first at its
        // target.
        hasNowPlay = false;
    } else {
        nowSlider->SetValue(now);
        nextSlider->SetValue(next);
    }
}

bool SliderAniItem::Approach(engine::Slider& slider, float goal) const {
    // A goal beyond the bar's end would never be reached.
    goal = Clamp(goal, slider.minValue, slider.maxValue);
    if (std::abs(goal - slider.GetValue()) <= kBarTolerance) return false;
    // Eases out: at speed 3 and a frame of 0.02 seconds it covers 6% of the gap, so a bar going
    // from 0 to 1 reads 0.06, then about 0.116.
    slider.SetValue(Lerp(slider.GetValue(), goal, Time::Delta() * static_cast<float>(aniSpeed)));
    return true;
}

void SliderAniItem::Step() {
    if (hasNowPlay) {
        Approach(*nextSlider, nextTarget);
    } else {
        // The flag flips in the step that finds the first bar there, so the second begins to move
        // one step later.
        hasNowPlay = !Approach(*nowSlider, nowTarget);
    }
}

void CanvasRectManager::Describe(Type<CanvasRectManager>& type) {
    type.Field("canvas", &CanvasRectManager::canvas);
}

void PanelRectItem::Describe(Type<PanelRectItem>& type) {
    type.Field("width", &PanelRectItem::width)
        .Field("height", &PanelRectItem::height);
}

void PanelRectItem::OnStarted() {
    const Ref<CanvasRectManager> manager = CanvasRectManager::instance;
    if (!manager || !manager->canvas) return engine::Log::Error(fmt::format("{} finds no canvas to fit", node->Path()));
    const Rect canvas = engine::Frame::RectOf(manager->canvas->node.Pointer());
    // Each axis is scaled by itself: a panel of 720 by 1280 on a canvas of 1080 by 2400 gets 1.5
    // and 1.875. Neither field may be zero.
    node->SetLocalScale({canvas.width / width, canvas.height / height, 1});
}

}  // namespace lumenar
