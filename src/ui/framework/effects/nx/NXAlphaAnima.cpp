/*
 * Fades a graphic by a speed that can grow, between two alphas, and builds a counted flicker from
 * the same fade. The intro runs from start to end and the outro back; when a pass reaches a limit
 * it stops or, with `revert`, turns round.
 */
#include "ui/framework/effects/nx/NXAlphaAnima.h"

#include "engine/ui/Graphic.h"

namespace lumenar {
namespace {

const Register<NXAlphaAnima, NXFlickerAnima> kRegistered;

}  // namespace

void NXAlphaAnima::Describe(Type<NXAlphaAnima>& type) {
    type.Field("startAlpha", &NXAlphaAnima::startAlpha)
        .Field("endAlpha", &NXAlphaAnima::endAlpha)
        .Field("startSpeed", &NXAlphaAnima::startSpeed)
        .Field("accelerate", &NXAlphaAnima::accelerate)
        .Field("revert", &NXAlphaAnima::revert);
}

void NXAlphaAnima::setAlpha(float alpha) {
    if (!widget) widget = (target ? target : node)->Get<engine::Graphic>();
    if (widget) widget->SetAlpha(alpha);
}

void NXAlphaAnima::reset() {
    NXAnimation::reset();
    setAlpha(startAlpha);
}

void NXAlphaAnima::onAnimaStart() {
    speed = IsIntro() ? startSpeed : -speed;
    setAlpha(Way(startAlpha, endAlpha).first);
}

void NXAlphaAnima::onUpdate(float deltaTime) {
    if (!widget) widget = target->Get<engine::Graphic>();
    if (!widget) return;
    speed += deltaTime * accelerate;
    const float alpha = widget->color.a + deltaTime * speed;
    // The limits are ordered first, because a fade may run downwards: from 1 to 0 still clamps to
    // 0..1.
    const auto [low, high] = std::minmax(startAlpha, endAlpha);
    setAlpha(Clamp(alpha, low, high));
    if (alpha > low && alpha < high) return;
    if (!revert) return stop();
    IsIntro() ? startOutro() : startIntro(false);
}

void NXFlickerAnima::Describe(Type<NXFlickerAnima>& type) {
    type.Field("times", &NXFlickerAnima::times)
        .Field("startAtIntro", &NXFlickerAnima::startAtIntro);
}

void NXFlickerAnima::onAnimationEnd() {
    const bool isShown = mStatus == AnimaStatus::SHOW;
    // A cycle ends in the state the flicker rests in. By default that is shown, so with `times` 3
    // it fades out and in three times, and only the returns count.
    const bool endsCycle = isShown != startAtIntro;
    if (endsCycle && ++curTimes >= times) {
        // Cleared for the next run.
        curTimes = 0;
        return;
    }
    isShown ? startOutro() : startIntro(false);
}

}  // namespace lumenar
