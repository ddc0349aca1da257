/*
 * Pays diamonds and coins for a watched advert, and shows the way to the free diamonds only where
 * they are on offer. A click first needs an available video position, then goes to the advert
 * player of the platform together with the callback from Reward(). That callback grants the items
 * and then invokes onEvent. Where neither platform applies, no advert is shown and the callback
 * runs at once.
 */
#include "ui/menu/videos/FreeVideoWidgets.h"

#include "core/items/ItemManager.h"
#include "core/log/VelkoLog.h"
#include "engine/app/Platform.h"
#include "ui/bridge/DataController.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/menu/unlocks/AchieveSwitchManager.h"
#include "ui/menu/unlocks/AchievementManager.h"
#include "ui/menu/videos/IosFreeVideoManager.h"
#include "ui/menu/videos/QVLSDKAssist.h"

namespace lumenar {
namespace {

const Register<PlayFreeVideoButton> kButtonRegistered;
const Register<AndroidShowFree> kSwitchRegistered;

constexpr int kFreeDiamondsVideo = -14;
constexpr float kDecisionDelay = 0.05f;

void Grant(int itemId, int count, std::string_view word) {
    if (count == 0) return;
    ItemManager::instance->AddItem(itemId, count);
    UIManager::instance->showAlertTip(fmt::format("恭喜获得{}个{}", count, word));
}

// False only off Android with the iOS paths taken; Android wins even if both hold.
bool OffersFreeDiamonds() { return engine::Platform::IsAndroid() || !DataController::TakesIosPaths(); }

}  // namespace

void PlayFreeVideoButton::Describe(Type<PlayFreeVideoButton>& type) {
    type.Field("onEvent", &PlayFreeVideoButton::onEvent)
        .Field("giveDiamondNum", &PlayFreeVideoButton::giveDiamondNum)
        .Field("giveCoinNum", &PlayFreeVideoButton::giveCoinNum)
        .Method("OnClickPlayVideo", &PlayFreeVideoButton::OnClickPlayVideo)
        .Method("OnclickAndroidVideoPlay", &PlayFreeVideoButton::OnclickAndroidVideoPlay);
}

void PlayFreeVideoButton::OnClickPlayVideo(int pos) {
    if (!AchievementManager::GetVideoPos(pos)) return UIManager::instance->showAlertTip("当前无可看视频");
    VelkoLog::Log("m_pos", pos);
    // The item id and count are 0 because Reward() does the granting; real values would make
    // OnPlayed pay as well.
    if (DataController::TakesIosPaths()) return IosFreeVideoManager::PlayVideo(pos, 0, 0, Reward());
    if (engine::Platform::IsAndroid()) return QVLSDKAssist::AndroidPlayVideo(pos, 0, 0, Reward());

    // No advert player runs here, so the count and the unlocks that OnPlayed handles for negative
    // positions are updated by hand.
    Reward()(true);
    AchievementManager::AddVideoCount(1);
    AchieveSwitchManager::UpdateUnLockInfo();
}

std::function<void(bool)> PlayFreeVideoButton::Reward() {
    // The amounts are copied at the click, so granting needs nothing from the button; only onEvent
    // does, hence the test of self.
    return [self = Ref(this), diamonds = giveDiamondNum, coins = giveCoinNum](bool played) {
        if (!played) return;
        Grant(ItemID::Diamond, diamonds, "钻石");
        Grant(ItemID::Coin, coins, "金币");
        if (self) self->onEvent.Invoke();
    };
}

void AndroidShowFree::Describe(Type<AndroidShowFree>& type) { type.Field("ShowObj", &AndroidShowFree::ShowObj); }

void AndroidShowFree::SetFreeBtnShow() {
    ShowObj->SetActive(OffersFreeDiamonds() && AchievementManager::GetVideoPos(kFreeDiamondsVideo));
}

Routine AndroidShowFree::WaitShowFree() {
    co_await Seconds(kDecisionDelay);
    // Replaces the choice of SetFreeBtnShow by another test: Android asks whether a video advert
    // is there, and the position is not consulted.
    ShowObj->SetActive(engine::Platform::IsAndroid() ? QVLSDKAssist::isAdsOpen() : !DataController::TakesIosPaths());
}

}  // namespace lumenar
