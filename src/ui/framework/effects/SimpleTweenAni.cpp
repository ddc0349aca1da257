/*
 * Plays one tween at a time on the node, of the kind that `aniType` selects. StartAni stops the
 * running tween, has Build create the next one, then adds loops, delay, easing and direction.
 * Build also puts the node at `from` when `setFrom` is on, so the jump comes before the delay has
 * passed. PlayForward and PlayReverse store the direction before starting, and GoToStart applies
 * the start without playing.
 */
#include "ui/framework/effects/SimpleTweenAni.h"

#include "engine/ui/Frame.h"
#include "engine/ui/Groups.h"
#include "engine/ui/Picture.h"

namespace lumenar {
namespace {

using engine::TweenHandle, engine::Tweens;

const Register<SimpleTweenAni, SimpleTweenAni_Curve> kRegistered;

}  // namespace

void SimpleTweenAni::Describe(Type<SimpleTweenAni>& type) {
    type.Field("aniType", &SimpleTweenAni::aniType)
        .Field("from", &SimpleTweenAni::from)
        .Field("to", &SimpleTweenAni::to)
        .Field("loopType", &SimpleTweenAni::loopType)
        .Field("loopTime", &SimpleTweenAni::loopTime)
        .Field("duration", &SimpleTweenAni::duration)
        .Field("delay", &SimpleTweenAni::delay)
        .Field("path", &SimpleTweenAni::path)
        .Field("isUseCurve", &SimpleTweenAni::isUseCurve)
        .Field("setFrom", &SimpleTweenAni::setFrom)
        .Field("aniCurve", &SimpleTweenAni::aniCurve)
        .Field("isForward", &SimpleTweenAni::isForward)
        .Field("finalEvent", &SimpleTweenAni::finalEvent)
        .Field("rotateModel", &SimpleTweenAni::rotateModel)
        .Method("StartAni", &SimpleTweenAni::StartAni)
        .Method("PlayForward", &SimpleTweenAni::PlayForward)
        .Method("PlayReverse", &SimpleTweenAni::PlayReverse)
        .Method("StopAni", &SimpleTweenAni::StopAni);
}

void SimpleTweenAni::StartAni() {
    // Stopped first, so that two tweens do not pull the node to different places.
    tween.Kill();
    tween = Build().SetLoops(loopTime, loopType).SetDelay(delay).SetOwner(this).OnCycle([this] { OnAniOver(); });
    // `path` is the named easing used when there is no custom curve, not a route through space.
    isUseCurve ? tween.SetEase(aniCurve) : tween.SetEase(path);
    if (!isForward) tween.Reverse();
}

void SimpleTweenAni::PlayForward() {
    // The direction is kept, so a later StartAni plays the same way again.
    isForward = true;
    StartAni();
}

void SimpleTweenAni::PlayReverse() {
    isForward = false;
    StartAni();
}

TweenHandle SimpleTweenAni::Build() {
    switch (aniType) {
        case StaType::位置:
            return Move();
        case StaType::旋转:
            if (setFrom) node->SetLocalEuler(from);
            return Turn();
        case StaType::缩放:
            if (setFrom) node->SetLocalScale(from);
            return Tweens::Scale(node, to, duration);
        case StaType::颜色:
            return Tint();
        case StaType::透明:
            return Fade();
    }
    // Reached by a value of `aniType` that has no case; the caller gets an empty handle.
    return {};
}

Vec3 SimpleTweenAni::Origin() const {
    const auto frame = Get<engine::Frame>();
    // The gap between the local and the anchored position, which lets `from` and `to` be given as
    // anchored positions. With a local place of (50, 20) and an anchored one of (10, 5) it is (40,
    // 15), so a goal of (100, 0) becomes (140, 15). Without a frame it is zero, and both are plain
    // local positions.
    if (frame && (node->Parent() || anchorsWithoutParent)) return node->LocalPosition() - Vec3(frame->AnchoredPosition());
    return {};
}

TweenHandle SimpleTweenAni::Move() {
    if (setFrom) node->SetLocalPosition(Origin() + from);
    // Read again after the jump: the z of `from` stays in the origin, so the end adds it to that of `to`.
    return Tweens::MoveLocal(node, Origin() + to, duration);
}

void SimpleTweenAni::GoToStart() {
    // A tween left running would move the node off its start again.
    tween.Kill();
    switch (aniType) {
        case StaType::位置:
            node->SetLocalPosition(Origin() + from);
            break;
        case StaType::旋转:
            node->SetLocalEuler(from);
            break;
        case StaType::缩放:
            node->SetLocalScale(from);
            break;
        // Colour and transparency are left as they are. For the other kinds `from` is applied
        // whether or not `setFrom` is on.
        default:
            break;
    }
}

TweenHandle SimpleTweenAni::Turn() { return Tweens::RotateLocal(node, to, duration, rotateModel); }

TweenHandle SimpleTweenAni::Tint() {
    const auto graphic = Get<engine::Picture>();
    if (!graphic) return {};
    if (setFrom) graphic->color = {from.x, from.y, from.z, graphic->color.a};
    // The vectors carry red, green and blue in x, y and z. The goal takes the picture's present
    // alpha, so the tint leaves its transparency alone.
    return Tweens::Tint(node, {to.x, to.y, to.z, graphic->color.a}, duration);
}

TweenHandle SimpleTweenAni::Fade() {
    const auto graphic = Get<engine::Picture>();
    if (!graphic) return {};
    if (setFrom) graphic->SetAlpha(from.x);
    // Just the x of each vector counts: 0 in `from` and 1 in `to` fade the picture in. The colour
    // itself is kept.
    return Tweens::Tint(node, graphic->color.WithAlpha(to.x), duration);
}

void SimpleTweenAni_Curve::Describe(Type<SimpleTweenAni_Curve>& type) {
    // Ties the names "curve" and "rotateMode" to fields inherited from the base, which describes
    // them as "aniCurve" and "rotateModel".
    type.Field("curve", &SimpleTweenAni::aniCurve).Field("rotateMode", &SimpleTweenAni::rotateModel);
}

// Turns with Tweens::Rotate where the base uses RotateLocal, so `to` is not read relative to the
// parent.
TweenHandle SimpleTweenAni_Curve::Turn() { return Tweens::Rotate(node, to, duration, rotateModel); }

}  // namespace lumenar
