/*
 * Runs an offer that ends in a purchase, a plain close or a free use earned by a video. Show
 * raises the panel, stores the buyer's callback and lets initPage choose between the timed video
 * offer and the buy button. Each of the three endings passes through OnClosePlayFreeGift, which
 * resets the preview stage and hides the panel. Payment and video answer later through callbacks,
 * which first test that the panel is still there.
 */
#include "ui/menu/offers/RobotGiftPanel.h"

#include "core/text/LanguageManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "systems/common/Holdings.h"
#include "systems/spending/PriceItem.h"
#include "ui/bridge/DataController.h"
#include "ui/bridge/PanelNames.h"
#include "ui/collection/showroom/DemoSceneManager.h"
#include "ui/collection/showroom/PreviewBox.h"
#include "ui/collection/widgets/GiftCountdown.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/menu/launch/PlatSwitchManager.h"
#include "ui/menu/map/GameLevelsPanel.h"
#include "ui/menu/videos/IosFreeVideoManager.h"
#include "ui/run/CommonDefine.h"

namespace lumenar {
namespace {

const Register<RobotGiftPanel, RewardAnnounceItem, GetFuLiBtn> kRegistered;

constexpr int kVideo = -3;

// Does nothing when there is no showroom or preview box, so callers need not check for a stage
// first.
void TellStage(void (PreviewBox::*action)()) {
    const Ref<DemoSceneManager> showroom = DemoSceneManager::instance;
    if (showroom && showroom->PrevBox) (*showroom->PrevBox.*action)();
}

}  // namespace

void RobotGiftPanel::Describe(Type<RobotGiftPanel>& type) {
    type.Field("modelView", &RobotGiftPanel::modelView)
        .Field("portrait", &RobotGiftPanel::portrait)
        .Field("iosCountDownGift", &RobotGiftPanel::iosCountDownGift)
        .Field("countDownSlider", &RobotGiftPanel::countDownSlider)
        .Field("countDownText", &RobotGiftPanel::countDownText)
        .Field("durationTime", &RobotGiftPanel::durationTime)
        .Field("ComfirmBtn", &RobotGiftPanel::ComfirmBtn)
        .Field("BuyPrice", &RobotGiftPanel::BuyPrice)
        .Field("priceId", &RobotGiftPanel::priceId)
        .Method("OnBuy", &RobotGiftPanel::OnBuy)
        .Method("OnClose", &RobotGiftPanel::OnClose)
        .Method("OnPlayVedioGetRobot", &RobotGiftPanel::OnPlayVedioGetRobot)
        .Method("OnClosePlayFreeGift", &RobotGiftPanel::OnClosePlayFreeGift)
        .Method("OnCloseCount", &RobotGiftPanel::OnCloseCount);
}

// ShowPanel has to come first: instance is set in OnCreated, and the next two lines go through it.
void RobotGiftPanel::Show(CallBack_Void_B callback, int depth) {
    UIManager::instance->ShowPanel(PanelNames::RobotGiftPanel(), depth);
    instance->buyCallback = std::move(callback);
    instance->initPage();
}

void RobotGiftPanel::Hide() { UIManager::instance->HidePanel(PanelNames::RobotGiftPanel(), true); }

void RobotGiftPanel::initPage() {
    MusicManager::PlayRobotGiftSound();
    flag = false;
    // The free use is offered while its counter is 0; OnVideoEnd raises it to 1, so later openings
    // go straight to the buy button.
    const bool offersFreeUse = DataController::TakesIosPaths() && CommonDefine::FirstTimeGetRobot.Get() == 0;
    iosCountDownGift->SetActive(offersFreeUse);
    ComfirmBtn->SetActive(!offersFreeUse);
    if (offersFreeUse) StartCountDown();
    BuyPrice->Refresh(priceId);
    TellStage(&PreviewBox::ShowRobotGift);
    const bool hasStage = DemoSceneManager::instance && DemoSceneManager::instance->IsActiveAndEnabled();
    modelView->SetActive(hasStage);
    portrait->SetActive(!hasStage);
}

// Stopping first keeps a second call from leaving two countdowns running, each of which would end
// the offer.
void RobotGiftPanel::StartCountDown() {
    StopAllRoutines();
    StartRoutine(CountDown());
}

void RobotGiftPanel::SetCountDownText() { GiftCountdown::ShowTime(countDownText, durationTime); }

Routine RobotGiftPanel::CountDown() {
    co_await GiftCountdown::Run(durationTime, isPause, countDownSlider, countDownText);
    OnCloseCount();
}

// Swaps the video offer for the buy button. It is reached from the countdown's end and is also
// registered by name; a repeated call leaves the same state.
void RobotGiftPanel::OnCloseCount() {
    iosCountDownGift->SetActive(false);
    ComfirmBtn->SetActive(true);
}

void RobotGiftPanel::OnPlayVedioGetRobot() {
    MusicManager::PlayBtnClick();
    isPause = true;
    IosFreeVideoManager::PlayVideo(kVideo, 0, 0, [self = Ref<RobotGiftPanel>(this)](bool watched) {
        if (self) self->OnVideoEnd(watched);
    });
}

// An unfinished video only lifts the pause and leaves the offer standing. After a watched one the
// routines stop first, so that the countdown cannot switch buttons on a panel that is closing.
void RobotGiftPanel::OnVideoEnd(bool watched) {
    isPause = false;
    if (!watched) return;
    StopAllRoutines();
    CommonDefine::FirstUseGetRobotGift.Increment();
    CommonDefine::FirstTimeGetRobot.Increment();
    UIManager::instance->showAlertTip("恭喜获得一次使用无敌机甲机会！");
    TellStage(&PreviewBox::ShowRobotGiftCamera);
    OnClosePlayFreeGift();
    // The free close answers no buyer, but an opener that paused the run for the panel must hear of it to go on.
    if (freeUseCallback) freeUseCallback();
}

void RobotGiftPanel::OnBuy() {
    if (IsOpening()) return;
    // The gift's camera is hidden for the length of the payment; OnBuyResult brings it back
    // whether or not the payment succeeds.
    TellStage(&PreviewBox::HideRobotGiftCamera);
    PayTools::BuyItem(ItemID::RideShard, priceId, 1, PayPos::运行界面, [self = Ref<RobotGiftPanel>(this)](bool isPaid) {
        if (self) self->OnBuyResult(isPaid);
    });
}

void RobotGiftPanel::OnBuyResult(bool isPaid) {
    TellStage(&PreviewBox::ShowRobotGiftCamera);
    if (!isPaid) return;
    // Must be set before OnClose, which would otherwise follow the buyer's true with a false.
    flag = true;
    if (buyCallback) buyCallback(true);
    OnClose();
    UIManager::instance->showAlertTip(LanguageManager::GetString("恭喜你获得机甲礼包"));
}

// Reports false only if nothing was bought, then takes the shared way out.
void RobotGiftPanel::OnClose() {
    if (!flag && buyCallback) buyCallback(false);
    OnClosePlayFreeGift();
}

// Closes without a word to buyCallback, which is why the free use comes here directly instead of
// through OnClose.
void RobotGiftPanel::OnClosePlayFreeGift() {
    TellStage(&PreviewBox::Reset);
    // The map's icon stays visible only while the item is not owned, so it is brought up to date
    // on every close.
    if (GameLevelsPanel::instance)
        GameLevelsPanel::instance->RobotGiftIcon->SetActive(!Holdings::Owns(ItemID::RideShard));
    Hide();
}

void GetFuLiBtn::Describe(Type<GetFuLiBtn>& type) { type.Method("OnClickToGetFuLi", &GetFuLiBtn::OnClickToGetFuLi); }

void GetFuLiBtn::OnClickToGetFuLi() {
    if (DataController::TakesIosPaths()) PlatSwitchManager::JoinGrounp();
}

}  // namespace lumenar
