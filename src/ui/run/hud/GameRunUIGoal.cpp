// The display's goal banner and its progress bar.

#include "engine/tween/TweenPlayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/controls/Slider.h"
#include "systems/levels/LevelType.h"
#include "ui/framework/panels/ImageUtil.h"
#include "ui/run/GameRunUI.h"
#include "ui/run/RunPanelTools.h"

namespace lumenar {
namespace {

constexpr std::string_view kFolding = "FoldBanner";
constexpr float kFoldStep = 0.3f;
constexpr float kSharePerStar = 0.33f;

}  // namespace

void GameRunUI::ShowTarget() {
    TaskTarget->SetActive(true);
    ImageUtil::SetSprite(TargetIcon, message.iconSpriteName);
    // The three-star count; a level with fewer star counts gives its last, and one without any keeps its text.
    const std::vector<int>& counts = message.starConditions;
    TaskDescription->text = counts.empty() ? message.description : WithCount(message.description, counts[std::min<std::size_t>(2, counts.size() - 1)]);
    for (const auto& tween : SideTweens()) tween->PlayForward();
    for (const auto& tween : CenterTweens()) tween->PlayForward();
    if (message.levelType == LevelType::KillSpecialEnemy || message.levelType == LevelType::GetPickUp)
        ShowProgressLater();
    refreshSkillBtns();
}

void GameRunUI::ShowProgressLater() {
    // Written before the wait: a kill or a coin in the meantime writes its count, which the bar then shows.
    collectionCoinNumOrKillNum->text = '0';
    // A delayed call, not a routine: a shop opened from a skill button or the pet offer hides the display meanwhile,
    // which would end a routine, and the bar would never come in this run.
    CallAfter(targetProgressWaitTimeShow, [this] {
        TargetProgress->SetActive(true);
        ImageUtil::SetSprite(TargetProgressIcon, message.iconSpriteName);
    });
}

void GameRunUI::PlayTargetAnim2() {
    StopRoutine(kFolding);
    StartRoutine(kFolding, FoldBanner());
}

Routine GameRunUI::FoldBanner() {
    co_await Seconds(targetShowTime);
    if (!TaskTarget->IsActiveSelf()) co_return;
    LeftTween->PlayBackward();
    RightTween->PlayBackward();
    CenterPart->SetActive(false);
    co_await Seconds(kFoldStep);
    UpTween->PlayBackward();
    DownTween->PlayBackward();
    co_await Seconds(kFoldStep);
    RemoveBanner();
}

void GameRunUI::PauseBanner() {
    if (TaskTarget->IsActiveSelf()) {
        for (const auto& tween : SideTweens()) tween->Pause();
        if (CenterPart->IsActiveSelf()) {
            for (const auto& tween : CenterTweens()) tween->Pause();
        }
    }
    StopRoutine(kFolding);
}

void GameRunUI::ResumeBanner() {
    if (!TaskTarget->IsActiveSelf()) return;
    PlayTargetAnim2();
    for (const auto& tween : SideTweens()) tween->Play();
    if (!CenterPart->IsActiveSelf()) return RemoveBanner();
    for (const auto& tween : CenterTweens()) tween->Play();
}

void GameRunUI::RemoveBanner() {
    // Also as the panel goes, when its parts may have gone before it.
    for (const auto& tween : SideTweens()) {
        if (tween) tween->Kill();
    }
    for (const auto& tween : CenterTweens()) {
        if (tween) tween->Kill();
    }
    if (TaskTarget) TaskTarget->SetActive(false);
}

float GameRunUI::ProgressFor(int count, std::span<const int> thresholds, int earnedStars) {
    if (thresholds.empty() || count >= thresholds.back() || earnedStars >= std::ssize(thresholds)) return 1;
    const int from = earnedStars == 0 ? 0 : thresholds[earnedStars - 1];
    const int span = thresholds[earnedStars] - from;
    const float share = span == 0 ? 1 : static_cast<float>(count - from) / static_cast<float>(span);
    return kSharePerStar * (static_cast<float>(earnedStars) + share);
}

void GameRunUI::CountTowardsGoal(int count) {
    collectionCoinNumOrKillNum->text = engine::ToText(count);
    targetSliderValue = ProgressFor(count, message.starConditions, nowStar);
    const bool hasStarLeft = nowStar < std::min(std::ssize(stars), std::ssize(message.starConditions));
    if (hasStarLeft && count >= message.starConditions[nowStar]) ImageUtil::SetSprite(stars[nowStar++], "gkxq_xin");
}

void GameRunUI::StepProgress() {
    if (!TargetProgress->IsActiveSelf()) return;
    TargetProgressSlider->node->SetActive(targetSliderValue > 0);
    TargetProgressSlider->SetValue(
        Lerp(TargetProgressSlider->GetValue(), targetSliderValue, Time::Delta() * SliderSpeed));
}

}  // namespace lumenar
