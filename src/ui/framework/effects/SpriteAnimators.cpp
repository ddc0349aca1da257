/*
 * Changes sprites and switches nodes after set times. Some components schedule their own methods
 * by name, and those names must match the ones registered in `Describe`; others count the time
 * themselves in `Step`. The sprite players keep a running index, and one helper wraps it round the
 * list.
 */
#include "ui/framework/effects/SpriteAnimators.h"

#include "engine/ui/Picture.h"
#include "ui/framework/panels/ImageUtil.h"

namespace lumenar {
namespace {

const Register<ImageAnimation, ImageAnimIgnoreTimeScale, ToggleSpriteAni, AniActiveAnimation, ButtonClickEffect, AnimatorEventReceiver> kRegistered;

// The index may run past the end: 5 in a list of 3 shows sprite 2. The check for an empty list
// also keeps the remainder from dividing by zero.
void ShowFrame(Ref<engine::Picture> image, const std::vector<std::string>& names, int index) {
    if (!names.empty()) ImageUtil::SetSprite(image, names[index % std::ssize(names)]);
}

}  // namespace

void ImageAnimation::Describe(Type<ImageAnimation>& type) {
    type.Field("ImageNames", &ImageAnimation::ImageNames)
        .Field("inTime", &ImageAnimation::inTime)
        .Field("delyTime", &ImageAnimation::delyTime)
        .Field("loopTime", &ImageAnimation::loopTime)
        .Method("ChangeImage", &ImageAnimation::ChangeImage);
}

void ImageAnimation::OnEnabled() {
    curIndex = 0;
    // A call still pending from an earlier enabling would run a second chain beside the new one.
    CancelAllCalls();
    CallAfter("ChangeImage", delyTime);
}

void ImageAnimation::ChangeImage() {
    ShowFrame(Get<engine::Picture>(), ImageNames, ++curIndex);
    // With a `loopTime` of 1, the first change leaves `curIndex` at 1 and schedules another; the
    // second leaves it at 2 and ends the chain.
    if (IsActiveAndEnabled() && (curIndex <= loopTime || loopTime < 0)) CallAfter("ChangeImage", inTime);
}

void ImageAnimIgnoreTimeScale::Describe(Type<ImageAnimIgnoreTimeScale>& type) {
    type.Field("IgnoreTimeScale", &ImageAnimIgnoreTimeScale::IgnoreTimeScale)
        .Field("ImageName", &ImageAnimIgnoreTimeScale::ImageName)
        .Field("period", &ImageAnimIgnoreTimeScale::period)
        .Field("loopTime", &ImageAnimIgnoreTimeScale::loopTime);
}

void ImageAnimIgnoreTimeScale::OnEnabled() {
    ShowFrame(Get<engine::Picture>(), ImageName, curIndex = 0);
    LastTime = CurTime = Now();
}

void ImageAnimIgnoreTimeScale::Step() {
    if (loopTime == 0 || ImageName.empty()) return;
    if (CurTime - LastTime >= period) {
        // With four sprites and a `loopTime` of 1, the fourth change brings `curIndex` to 4: the
        // count drops to 0, the first sprite shows, and later steps return at once. The field
        // itself is used up, so enabling again doesn't refill it. A negative count is left alone.
        if (++curIndex % std::ssize(ImageName) == 0 && loopTime > 0) --loopTime;
        ShowFrame(Get<engine::Picture>(), ImageName, curIndex);
        LastTime = CurTime;
    }
    CurTime = Now();
}

void ToggleSpriteAni::Describe(Type<ToggleSpriteAni>& type) {
    type.Field("Target", &ToggleSpriteAni::Target)
        .Field("SrcSpriteNames", &ToggleSpriteAni::SrcSpriteNames)
        .Field("ChangeTime", &ToggleSpriteAni::ChangeTime);
}

void ToggleSpriteAni::ShowNext() {
    // Shows first and advances after, so the start shows sprite 0.
    ShowFrame(Target, SrcSpriteNames, index++);
    tempTime = ChangeTime;
}

void ToggleSpriteAni::Step() {
    tempTime -= Time::Delta();
    if (tempTime <= 0) ShowNext();
}

void AniActiveAnimation::Describe(Type<AniActiveAnimation>& type) {
    type.Field("delyTime", &AniActiveAnimation::delyTime)
        .Field("isAutoPlay", &AniActiveAnimation::isAutoPlay)
        .Field("aniObj", &AniActiveAnimation::aniObj)
        .Method("Show", &AniActiveAnimation::Show);
}

void AniActiveAnimation::OnEnabled() {
    // Without `isAutoPlay` the node keeps its state until `Show`, which is scheduled either way.
    if (isAutoPlay) aniObj->SetActive(false);
    CallAfter("Show", delyTime);
}

void ButtonClickEffect::Describe(Type<ButtonClickEffect>& type) {
    type.Field("clickPar", &ButtonClickEffect::clickPar)
        .Field("delyTime", &ButtonClickEffect::delyTime)
        .Method("HidePar", &ButtonClickEffect::HidePar);
}

void ButtonClickEffect::OnPointerDown(const engine::PointerEvent&) {
    // A new press restarts the full time: with a `delyTime` of 1, presses at 0 and 0.6 hide the
    // effect at 1.6, not at 1.
    CancelCall("HidePar");
    clickPar->SetActive(true);
    CallAfter("HidePar", delyTime);
}

void AnimatorEventReceiver::Describe(Type<AnimatorEventReceiver>& type) {
    type.Field("aniEvent", &AnimatorEventReceiver::aniEvent)
        .Method("OnAniEvent", &AnimatorEventReceiver::OnAniEvent);
}

}  // namespace lumenar
