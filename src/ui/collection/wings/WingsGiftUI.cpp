/*
 * Offers a pair of wings for watching a video while a short countdown runs. Show opens the panel
 * and starts CountDown, which closes it when the time is up. A click on the video button pauses
 * the clock, and a watched video leads through FreeVideoResult to the gift and the same closing
 * path.
 */
#include "ui/collection/wings/WingsGiftUI.h"

#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "systems/common/Holdings.h"
#include "ui/collection/widgets/GiftCountdown.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/menu/videos/IosFreeVideoManager.h"

namespace lumenar {
namespace {

const Register<WingsGiftUI> kRegistered;

constexpr const char* kPanel = "WingsGiftPanel";
constexpr int kDepth = 1000;
constexpr int kVideo = -8;

}  // namespace

void WingsGiftUI::Describe(Type<WingsGiftUI>& type) {
    type.Field("durationTime", &WingsGiftUI::durationTime)
        .Field("countDownText", &WingsGiftUI::countDownText)
        .Field("countDownSlider", &WingsGiftUI::countDownSlider)
        .Method("OnFreeVideoButtonClick", &WingsGiftUI::OnFreeVideoButtonClick)
        .Method("FreeVideoResult", &WingsGiftUI::FreeVideoResult)
        .Method("OnCloseClick", &WingsGiftUI::OnCloseClick)
        // The back key sends this one.
        .Method("OnClose", &WingsGiftUI::OnCloseClick);
}

void WingsGiftUI::Show() {
    UIManager::instance->ShowPanel(kPanel, kDepth);
    instance->StartCountDown();
}

void WingsGiftUI::StartCountDown() {
    // Two countdowns at once would both take time off durationTime, so an earlier one is stopped
    // first.
    StopAllRoutines();
    StartRoutine(CountDown());
}

void WingsGiftUI::SetCountDownText() { GiftCountdown::ShowTime(countDownText, durationTime); }

Routine WingsGiftUI::CountDown() {
    co_await GiftCountdown::Run(durationTime, isPause, countDownSlider, countDownText);
    OnCloseClick();
}

void WingsGiftUI::OnFreeVideoButtonClick() {
    MusicManager::PlayBtnClick();
    isPause = true;
    // The video may outlast the panel, so the callback holds a Ref and checks it before touching a
    // field.
    IosFreeVideoManager::PlayVideo(kVideo, 0, 0, [self = Ref<WingsGiftUI>(this)](bool watched) {
        if (!self) return;
        // The clock goes on after an unwatched video too, with the seconds that were left.
        self->isPause = false;
        if (watched) self->FreeVideoResult();
    });
}

void WingsGiftUI::FreeVideoResult() {
    // The countdown has to end before the panel closes, or it could run out and close it a second
    // time.
    StopAllRoutines();
    GetGiftReward();
    OnCloseClick();
}

void WingsGiftUI::GetGiftReward() {
    if (Holdings::Owns(kWings)) return engine::Log::Info("已经拥有 Kelmaris之翼");
    // Brings the count to exactly 1: from 0 it adds 1.
    ItemManager::instance->AddItem(kWings, 1 - Holdings::Of(kWings).Count());
    ItemManager::instance->UpgradeItemTo(kWings, 1);
}

void WingsGiftUI::OnCloseClick() {
    MusicManager::PlayBtnClick();
    UIManager::instance->HidePanel(kPanel, true);
}

}  // namespace lumenar
