/*
 * Runs the panel shown when the hero has died, and the gift offer that can follow it. RefreshOffer
 * sets up the hero model, the price, the upgrade hint and the delayed video button. A revive is
 * reached by the main button, through PayResurrect or a VIP allowance, or by a video. Giving up
 * passes through OnClose, which may show the gift panel first, and ends in ClosePanelLogic, which
 * brings up the result. BlackMask doubles as the sign that the upgrade hint is showing, and both
 * panels use the same video slot.
 */
#include "ui/run/panels/GameRessurectPanel.h"

#include "core/blackboard/GameDataManager.h"
#include "core/events/GameEventDispatcher.h"
#include "core/items/ItemManager.h"
#include "core/text/LanguageManager.h"
#include "engine/app/Platform.h"
#include "engine/ui/Label.h"
#include "platform/sdk/logs/LogSender.h"
#include "systems/levels/ModelLevelInterface.h"
#include "systems/levels/ModelLevelManager.h"
#include "systems/roles/RoleManager.h"
#include "systems/spending/PayTools.h"
#include "systems/spending/PriceItem.h"
#include "systems/vip/VipManager.h"
#include "ui/bridge/DataController.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/bridge/PanelNames.h"
#include "ui/collection/heroes/RoleUpgradePanel.h"
#include "ui/collection/showroom/UIAnimatorControl.h"
#include "ui/collection/vip/VipShowPanel.h"
#include "ui/framework/effects/UI_TransformExtension.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/menu/challenges/ChallengeResultPanel.h"
#include "ui/menu/unlocks/AchievementManager.h"
#include "ui/menu/videos/IosFreeVideoManager.h"
#include "ui/menu/videos/QVLSDKAssist.h"
#include "ui/run/CommonDefine.h"
#include "ui/run/GuidUI.h"
#include "ui/run/RunPanelTools.h"
#include "ui/run/panels/GameResultUI.h"

namespace lumenar {
namespace {

const Register<GameRessurectPanel, ResurrenctionGiftPanel> kRegistered;

constexpr std::string_view kPage = "复活界面";
constexpr int kReviveVideo = -1;
constexpr float kVideoButtonDelay = 0.5f;
constexpr int kLastHintLevel = 3;
constexpr Vec3 kHintPosition{0, 0, -400};

constexpr const char* kGiftPanel = PanelNames::ResurrectGiftPanel;
constexpr int kGiftDepth = 1000;
constexpr int kGiftDiamonds = 10, kGiftCoins = 1000;
constexpr int kMostGiftsEver = 5, kMostGiftsInARun = 1;

// On level 1 every revive qualifies, however many came before; on other levels the bridge's
// counter has to be 0.
bool IsFreeForAnyone() { return ModelLevelManager::instance()->CurLevelID() == 1 || NXUIInterface::instance->IsFirstResurrect() == 0; }

// With an allowance of 2, counts of 0 and 1 pass and 2 does not. The count is only meaningful for
// today after RefreshOffer has cleared an older day's value.
bool HasVipRevive() { return VipManager::instance->TodayFreeResurrectCount() < VipManager::instance->GetVipRessurectCount(); }

// Makes no check of its own; a caller that plays a video has to confirm that it was watched.
void ReviveForVideo() {
    LogSender::SendPageLog(false, kPage, "播放广告免费复活");
    NXUIInterface::instance->PlayerResurrection();
}

void GiveReviveGift() {
    UIManager& manager = *UIManager::instance;
    manager.HidePanel(kGiftPanel, true);
    ItemManager::instance->AddItem(ItemID::Diamond, kGiftDiamonds);
    manager.showAlertTip(fmt::format("恭喜获得{}个钻石", kGiftDiamonds));
    ItemManager::instance->AddItem(ItemID::Coin, kGiftCoins);
    manager.showAlertTip(fmt::format("恭喜获得{}个金币", kGiftCoins));
}

}  // namespace

void GameRessurectPanel::Describe(Type<GameRessurectPanel>& type) {
    type.Field("rolePos", &GameRessurectPanel::rolePos)
        .Field("currency", &GameRessurectPanel::currency)
        .Field("btnText", &GameRessurectPanel::btnText)
        .Field("fingerObj", &GameRessurectPanel::fingerObj)
        .Field("AndroidFreereliveBtn", &GameRessurectPanel::AndroidFreereliveBtn)
        .Field("vipRessurect", &GameRessurectPanel::vipRessurect)
        .Field("vipBuyBtn", &GameRessurectPanel::vipBuyBtn)
        .Field("BlackMask", &GameRessurectPanel::BlackMask)
        .Field("UpLevelBtn", &GameRessurectPanel::UpLevelBtn)
        .Field("FuHuoBtn", &GameRessurectPanel::FuHuoBtn)
        .Method("OnResurrection", &GameRessurectPanel::OnResurrection)
        .Method("AndroidRessuect", &GameRessurectPanel::AndroidRessuect)
        .Method("OnResurrectionByPlayAdVideo", &GameRessurectPanel::OnResurrectionByPlayAdVideo)
        .Method("OnVipResClick", &GameRessurectPanel::OnVipResClick)
        .Method("OnUpgradeRole", &GameRessurectPanel::OnUpgradeRole)
        .Method("OnClose", &GameRessurectPanel::OnClose);
}

void GameRessurectPanel::OnCreated() {
    instance = this;
    GameEventDispatcher::addListener(ItemCountChangeEvent::ITEM_COUNT_CHAGE_EVENT_TAG, {this, &GameRessurectPanel::OnItemCountChange});
}

void GameRessurectPanel::OnDestroyed() {
    // The removal names the same object and method as the registration, so that the dispatcher
    // does not go on calling a destroyed panel.
    GameEventDispatcher::removeListener(ItemCountChangeEvent::ITEM_COUNT_CHAGE_EVENT_TAG, {this, &GameRessurectPanel::OnItemCountChange});
}

// The listener lasts from creation to destruction, so events also arrive while the panel is hidden
// and are ignored then. A change to the VIP item can alter the free allowance, which is why the
// whole offer is rebuilt.
void GameRessurectPanel::OnItemCountChange(const ItemCountChangeEvent& event) {
    if (node->IsActive() && event.itemId == ItemID::VIP) RefreshOffer();
}

void GameRessurectPanel::RefreshOffer() {
    RegisterNavigation();
    rolePos->SetActive(true);
    CreateRoleModel();

    VipManager& vip = *VipManager::instance;
    const engine::DateTime last = vip.LastFreeResurrectTime(), now = engine::DateTime::Now();
    // The year comparison covers the turn of the year: from day 364 of one year to day 2 of the
    // next, the day number falls, but the year has grown. This has to run before ShowPrice, which
    // reads the count through HasVipRevive.
    if (last.DayOfYear() < now.DayOfYear() || last.Year() < now.Year()) vip.SetTodayFreeResurrectCount(0);

    priceId = ItemManager::instance->GetItem(ItemID::Resurrect).price;
    BlackMask->SetActive(false);
    ShowPrice();
    // The hint comes after ShowPrice, which hides the finger whenever the revive is not free and
    // would otherwise undo it.
    if (ModelLevelUIController::ModelLevelImpl->shouldShowHelp()) ShowUpgradeHint();

    if (!DataController::TakesIosPaths()) vipBuyBtn->SetActive(!DataController::instance->OperatorParamBool(false));
    vipRessurect->SetActive(false);
    // The video button is decided by this routine half a second later, so until then it keeps the
    // state it had.
    StartRoutine(WaitShowFree());
}

// StandHero may yield nothing; player is then null as well and the hurt pose is skipped.
void GameRessurectPanel::CreateRoleModel() {
    playerAni = StandHero(rolePos, GameDataManager::getCurrentRoleId());
    player = playerAni ? playerAni->node : nullptr;
    if (playerAni) playerAni->PlayHurt(0);
}

// There are three outcomes: a free revive shows the free label and leaves the finger alone, a
// charged one shows the price, and any other shows the plain label without a price. The last two
// hide the finger. Reads priceId, so RefreshOffer sets that first.
void GameRessurectPanel::ShowPrice() {
    const bool isFree = IsFreeForAnyone() || HasVipRevive();
    // Only the iOS paths charge for a revive, and no price is shown that is not taken.
    const bool isCharged = !isFree && DataController::TakesIosPaths();
    currency->node->SetActive(isCharged);
    if (isFree) {
        btnText->text = LanguageManager::GetString("免费复活");
        return;
    }
    if (isCharged) {
        price = PayTools::GetPrice(priceId);
        currency->Refresh(price, DataController::instance->AddButtonWord(false));
    }
    btnText->text = LanguageManager::GetString("复活");
    fingerObj->SetActive(false);
}

void GameRessurectPanel::ShowUpgradeHint() {
    RaiseWithParents(UpLevelBtn->Parent());
    BlackMask->SetActive(true);
    // The mask joins the button's own parent so that sibling order can layer them: first the mask,
    // then the button above it, and at the end the finger above both. Its position is set after
    // the move because it is relative to the new parent.
    UI_TransformExtension::SetParentAndInit(BlackMask, UpLevelBtn->Parent());
    BlackMask->SetLocalPosition(kHintPosition);
    BlackMask->SetAsLastSibling();
    UpLevelBtn->SetAsLastSibling();
    node->SetAsLastSibling();
    fingerObj->SetActive(true);
    PointAt(UpLevelBtn, {94, -36, 0});
    fingerObj->SetAsLastSibling();
}

// The finger becomes a sibling of the button, so the two local positions share one origin. A
// button at (200, 50, 0) with the offset (94, -36, 0) puts the finger at (294, 14, 0).
void GameRessurectPanel::PointAt(Ref<Node> button, Vec3 offset) {
    UI_TransformExtension::SetParentAndInit(fingerObj, button->Parent());
    fingerObj->SetLocalPosition(button->LocalPosition() + offset);
}

// Ends the upgrade hint and moves the finger to the revive button; without a hint it does nothing.
// While a price is showing, the finger stays only from level 4 on, and otherwise it keeps its
// present state.
void GameRessurectPanel::ResetMaskAndFinger() {
    if (!BlackMask->IsActiveSelf()) return;
    BlackMask->SetActive(false);
    PointAt(FuHuoBtn, {110, -36, 0});
    if (currency->node->IsActiveSelf()) fingerObj->SetActive(ModelLevelManager::instance()->CurLevelID() > kLastHintLevel);
}

Routine GameRessurectPanel::WaitShowFree() {
    co_await Seconds(kVideoButtonDelay);
    AndroidFreereliveBtn->SetActive(!DataController::TakesIosPaths() && AchievementManager::GetVideoPos(kReviveVideo));
}

void GameRessurectPanel::OnResurrection() {
    MusicManager::PlayBtnClick();
    LogSender::SendPageLog(false, kPage, "人物复活按钮");
    // On IPTV the revive button is ignored while the upgrade hint is up.
    if (DataController::IsIPTV() && BlackMask->IsActiveSelf()) return;
    // A revive that is free for anyone takes this path even if the player has a VIP allowance, so
    // that the allowance is not used up on it.
    if (IsFreeForAnyone() || !HasVipRevive()) return NXUIInterface::instance->PayResurrect(0);

    VipManager& vip = *VipManager::instance;
    // The count and the time are stored together, since RefreshOffer compares the time with today
    // to decide whether the count still holds. With an allowance of 2 and a count of 1, this
    // raises the count to 2 and HasVipRevive then fails.
    vip.SetTodayFreeResurrectCount(vip.TodayFreeResurrectCount() + 1);
    vip.SetLastFreeResurrectTime(engine::DateTime::Now());
    NXUIInterface::instance->PlayerResurrection();
}

void GameRessurectPanel::AndroidRessuect() {
    QVLSDKAssist::AndroidPlayVideo(kReviveVideo, 0, 0, [self = Ref<GameRessurectPanel>(this)](bool wasWatched) {
        // The player may have given up meanwhile.
        if (wasWatched && self && self->node->IsActive()) ReviveForVideo();
    });
}

void GameRessurectPanel::OnResurrectionByPlayAdVideo() { ReviveForVideo(); }

void GameRessurectPanel::OnVipResClick() {
    MusicManager::PlayBtnClick();
    VipShowPanel::Show("");
}

void GameRessurectPanel::OnUpgradeRole() {
    const int roleId = GameDataManager::getCurrentRoleId();
    // Only the log entry depends on the level; the upgrade panel opens for a hero at the highest
    // level too.
    if (ItemManager::instance->GetItem(roleId).Level() < RoleManager::GetRoleMaxLevel()) LogSender::SendPageLog(false, kPage, "人物升级按钮");
    MusicManager::PlayBtnClick();
    RoleUpgradePanel::Show(roleId);
    // The model is hidden behind the upgrade panel, and RefreshOffer shows it again.
    rolePos->SetActive(false);
}

// When the gift is offered, this panel stays open beneath it, and the gift's own close button runs
// ClosePanelLogic later. Without a gift the run is given up at once.
void GameRessurectPanel::OnClose() {
    MusicManager::PlayBtnClick();
    const bool hasGift = DataController::IsIos() && CommonDefine::CurrentResurrectionGiftCount.Get() <= kMostGiftsEver &&
                         CommonDefine::FreeResurrectionGiftInaGameCount.Get() <= kMostGiftsInARun && AchievementManager::GetVideoPos(kReviveVideo);
    hasGift ? ResurrenctionGiftPanel::Show() : ClosePanelLogic();
}

void GameRessurectPanel::ClosePanelLogic() {
    UIManager::instance->HidePanel(PanelNames::GameResurrectPanel());
    // A boss that fell while the hero lay dead has ended the level, and that end brings up the result: a second one
    // would pay the run's coins again.
    if (!NXUIInterface::instance->mInf->GiveUpLevel()) return;
    if (NXUIInterface::instance->curLvType == LevelType::ChallengLv) return ChallengeResultPanel::Show(false, 0);
    GameResultUI::Show(-1);
}

void ResurrenctionGiftPanel::Describe(Type<ResurrenctionGiftPanel>& type) {
    type.Method("OnFreeVideoClick", &ResurrenctionGiftPanel::OnFreeVideoClick)
        .Method("OnCloseClick", &ResurrenctionGiftPanel::OnCloseClick)
        // The back key leaves the offer as its close button does.
        .Method("OnClose", &ResurrenctionGiftPanel::OnCloseClick);
}

void ResurrenctionGiftPanel::Show() { UIManager::instance->ShowPanel(kGiftPanel, kGiftDepth); }

void ResurrenctionGiftPanel::OnFreeVideoClick() {
    MusicManager::PlayBtnClick();
    // Both counters rise on the click, before any video starts, so a video that is broken off
    // counts as well. OnClose reads them to decide whether to offer the gift again.
    CommonDefine::CurrentResurrectionGiftCount.Increment();
    CommonDefine::FreeResurrectionGiftInaGameCount.Increment();
    if (engine::Platform::IsIos()) return IosFreeVideoManager::PlayVideo(kReviveVideo, 0, 0, FreeVideoResult);
    if (engine::Platform::IsAndroid()) return QVLSDKAssist::AndroidPlayVideo(kReviveVideo, 0, 0, FreeVideoResult);
    // Reached only where the platform is neither iOS nor Android. No video plays there: with the
    // iOS paths in use the revive and the gift follow directly, otherwise the click ends here.
    if (!DataController::TakesIosPaths()) return;
    NXUIInterface::instance->PlayerResurrection();
    GiveReviveGift();
}

// The player is revived first, and GiveReviveGift then hides this panel and adds the items. A
// video that was not watched leaves the panel open for another try.
void ResurrenctionGiftPanel::FreeVideoResult(bool wasWatched) {
    // A video that ends after the panel was closed would revive a hero whose run has gone on to its result.
    if (!wasWatched || !instance) return;
    ReviveForVideo();
    GiveReviveGift();
}

// Declining the gift also gives up the run, through the revive panel that is still open below, so
// that panel's instance has to exist here.
void ResurrenctionGiftPanel::OnCloseClick() {
    MusicManager::PlayBtnClick();
    GameRessurectPanel::instance->ClosePanelLogic();
    UIManager::instance->HidePanel(kGiftPanel, true);
}

}  // namespace lumenar
