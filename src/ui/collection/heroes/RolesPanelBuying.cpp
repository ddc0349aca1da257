/*
 * Decides what the hero page offers for the hero on display and carries out the press. ShowOffer
 * and ShowUpgradeButton set which of the buy, unlock and upgrade buttons can be seen; the On...
 * handlers then go to PayTools, to a video or, for the free first upgrade, straight to
 * NXUIInterface. Purchases and videos answer later through a bool callback, so code after such a
 * call must not count on the result. The handlers lean on roleAttr, which may be empty, and on
 * isShowUpgrade, which tells the press that opens the upgrade view from the one that upgrades.
 */
#include "ui/collection/heroes/RolesPanel.h"

#include "core/log/VelkoLog.h"
#include "core/preferences/PlayerUtils.h"
#include "engine/app/Platform.h"
#include "engine/ui/Label.h"
#include "systems/common/Holdings.h"
#include "systems/roles/RoleManager.h"
#include "systems/spending/PayTools.h"
#include "systems/spending/PriceItem.h"
#include "ui/bridge/DataController.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/collection/heroes/PushOneKeyPanel.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/menu/login/LoginManager.h"
#include "ui/menu/unlocks/AchieveSwitchManager.h"
#include "ui/menu/unlocks/AchievementManager.h"
#include "ui/menu/videos/IosFreeVideoManager.h"
#include "ui/menu/videos/QVLSDKAssist.h"

namespace lumenar {
namespace {

using engine::Platform;

constexpr int kDailyVideo = -5, kDiamondVideo = -14;
constexpr int kVideoDiamonds = 10, kDailyDiamonds = 30;
constexpr int kOfferDepth = 500;
constexpr const char* kDailyWatchedKey = "IOS_FREEVIDEO_DAILY";
constexpr const char* kBigDiamondKey = "30DIAMOND";

void Tip(const std::string& text) { UIManager::instance->showAlertTip(text); }

std::string RoleRemark(int roleId) { return fmt::format("角色ID{}", roleId); }

/// The editor has no videos; it pays as if one had been watched.
void PretendVideo(int itemId, int count) {
    // The unlock video passes 0 and 0, meaning that the watching itself is the gain: nothing is
    // added and a plain success tip is shown.
    if (itemId != 0 && count != 0) {
        ItemManager::instance->AddItem(itemId, count);
        Tip(fmt::format("恭喜获得{}{}", kVideoDiamonds, Holdings::Of(ItemID::Diamond).name));
    } else {
        Tip("观看视频成功");
    }
    AchievementManager::AddVideoCount(1);
}

}  // namespace

void RolesPanel::ShowOffer() {
    const bool hasCondition = achieveBuy.killCount > 0 || achieveBuy.rollCount > 0 || achieveBuy.videoCount > 0;
    // All three parts must hold, or the hero is offered at its price. With videoCount 3 and the
    // other counts 0 there is a condition, but with isShowAchieveCondition off the player still
    // sees the price and the buy button.
    const bool isEarned =
        hasCondition && AchieveSwitchManager::isShowAchieveCondition && AchievementManager::GetVideoPos(kUnlockVideo);
    BuyPrice->Refresh(roleAttr->unlockPayConfigId);
    UnLockBtn->SetActive(isEarned);
    BuyPrice->node->SetActive(!isEarned);
    BuyBtn->SetActive(!isEarned);
    UpBtn->SetActive(false);
    textBuyBtn->SetText(DataController::instance->GetButtonWord(false));
}

void RolesPanel::ShowUpgradeButton() {
    for (const Ref<Node>& offer : {BuyPrice->node, BuyBtn, UnLockBtn}) offer->SetActive(false);
    UpBtn->SetActive(true);
    // The price belongs to the upgrade view, so it stays hidden on the normal page, and also at
    // the top level, where there is no next price to load.
    UpPrice->node->SetActive(isShowUpgrade && CanGrow());
    if (!CanGrow()) return;
    // The first hero's first upgrade costs nothing, so the level row's price would be a price never asked.
    if (IsNextLevelFree()) {
        UpPrice->Refresh(PayPrice());
    } else if (const auto level = RoleManager::instance().getRoleLevelAttr(roleId, Level())) {
        UpPrice->Refresh(level->upgradePayConfigId);
    }
}

void RolesPanel::ShowCondition() {
    if (achieveItem && roleAttr) achieveItem->ShowAchieveData(roleAttr->unlockPayConfigId, "", 0);
}

void RolesPanel::TellRoleGained() const { Tip("恭喜获得" + roleItem->name); }

void RolesPanel::OnBuyRole() {
    MusicManager::PlayBtnClick();
    if (stopUpgrade || !roleAttr) return;
    // For an owned hero this press means upgrade, which is why ownership is tested before any
    // price or video is looked up.
    if (OwnsRole()) return ShowUpgradeInfo();
    const int price = roleAttr->unlockPayConfigId;
    // When the video is on offer it replaces the purchase for this press. It is asked for with 10
    // diamonds as its award, not with the hero.
    if (AchieveSwitchManager::GetItemByVIdeo(roleId, price) && AchievementManager::GetVideoPos(kRoleVideo)) {
        return WatchVideoUnLockRole(kRoleVideo, ItemID::Diamond, kVideoDiamonds);
    }
    LogButton("购买人物按钮", RoleRemark(roleId));
    PayTools::BuyItem(roleId, price, 1, PayPos::选人界面, [this](bool result) { showPushMax(result); });
}

void RolesPanel::showPushMax(bool result) {
    // Without a value from the net the parameter counts as 1, so a successful purchase is followed
    // up unless the net turns it off.
    if (!result || GetIntParamNet("PushOneKeyPanelFromBuyRole", 1) != 1) return;
    DataController::instance->OperatorParamBool(false) ? TellRoleGained() : PushOneKeyPanel::Show(roleId, kOfferDepth);
}

void RolesPanel::OnUnclockRole() {
    if (!roleAttr) return;
    // The condition is tested whatever the page shows of it: untested, the hero would be given for nothing.
    if (!AchieveItem::IsCanBuy(achieveBuy)) return WatchVideoUnLockRole(kUnlockVideo, 0, 0);
    LogButton("解锁人物按钮", RoleRemark(roleId));
    PayTools::UnLockItem(roleId, roleAttr->unlockPayConfigId, 1, PayPos::选人界面, [this](bool result) {
        if (result) TellRoleGained();
    });
}

void RolesPanel::WatchVideoUnLockRole(int videoPos, int itemtId, int itemCount) {
    if (videoPos != kRoleVideo && videoPos != kUnlockVideo) return VelkoLog::Error("没有选择视频位置");
    if (Platform::IsEditor()) {
        PretendVideo(itemtId, itemCount);
        return ShowCondition();
    }
    // The two positions choose their player differently: the unlock video follows TakesIosPaths,
    // the hero video the platform itself.
    const bool isIos = videoPos == kUnlockVideo ? DataController::TakesIosPaths() : Platform::IsIos();
    const auto play = isIos ? &IosFreeVideoManager::PlayVideo : &QVLSDKAssist::AndroidPlayVideo;
    // The answer may come after the panel has gone, so the callback holds a Ref and tests it
    // before touching the page.
    play(videoPos, itemtId, itemCount, [self = Ref<RolesPanel>(this)](bool watched) {
        if (watched && self) self->ShowCondition();
    });
}

void RolesPanel::ShowUpgradeInfo() {
    // The first press opens the view and later ones upgrade. The flag is tested before it is set,
    // so opening the view spends nothing.
    if (isShowUpgrade) return OnUpgrade();
    UpObj->SetActive(true);
    isShowUpgrade = true;
    NormalBtns->SetActive(CanGrow());
    UpPrice->node->SetActive(true);
    showRoleInfoAni(true);
}

void RolesPanel::OnUpgrade() {
    MusicManager::PlayBtnClick();
    LogButton(fmt::format("升级人物按钮{}", Level() + 1));
    // The free upgrade must leave before the PayTools call, or the level row's price would be
    // asked for it.
    if (IsNextLevelFree()) return NXUIInterface::instance->UpgradeRole(roleId);
    if (!CanGrow()) return;
    // The price is read from the row of the present level, while the target is one higher: at
    // level 3 the row of level 3 is paid and level 4 is asked for.
    if (const auto level = RoleManager::instance().getRoleLevelAttr(roleId, Level())) {
        PayTools::UpgradeItem(roleId, level->upgradePayConfigId, Level() + 1, PayPos::选人界面,
                              [this](bool result) { OnUpgradeResult(result); });
    }
}

void RolesPanel::OnMaxUpgrade() {
    MusicManager::PlayBtnClick();
    if (!OwnsRole()) return OnBuyRole();
    LogButton("购买人物一键满级按钮");
    if (!CanGrow() || !roleAttr) return;
    // One price covers the whole climb, whatever level the hero stands at.
    PayTools::UpgradeMaxLevel(roleId, RoleManager::GetRoleMaxLevel(), roleAttr->oneKeyUpgradePrice, PayPos::选人界面,
                              [this](bool result) { OnOneKeyUpgradeRole(result); });
}

void RolesPanel::OnOneKeyUpgradeRole(bool result) {
    if (result) ShowUpgradeInfo();
}

void RolesPanel::CheckIsShowDailyAward() {
    if (!DataController::TakesIosPaths()) {
        dailyFreeAwardBtn->SetActive(false);
        lightRoleGiftBtn->SetActive(false);
        return;
    }
    const int offersLeft = LoginManager::SHOW_IOS_FREEVIDEO_DAILY();
    const bool isOffered = PlayerUtils::GetInt(kDailyWatchedKey) == 0 && offersLeft >= 1;
    dailyFreeAwardBtn->SetActive(isOffered);
    if (isOffered) {
        lightRoleGiftBtn->SetActive(false);
        // An offer is used up by being shown, not by being watched: with 3 left the button appears
        // and 2 are stored, and at 0 the diamond video is considered instead.
        LoginManager::SetSHOW_IOS_FREEVIDEO_DAILY(offersLeft - 1);
    } else if (AchievementManager::GetVideoPos(kDiamondVideo)) {
        getFreeDiamondBtn->SetActive(true);
    }
}

void RolesPanel::OnClickPlayDailyVideoBtn() {
    MusicManager::PlayBtnClick();
    LogButton("iOS视频按钮（30钻）");
    // No award goes along with the video, so the callback pays the 30 diamonds itself. It holds
    // the button and not the panel, and pays even if the button is gone.
    IosFreeVideoManager::PlayVideo(kDailyVideo, 0, 0, [button = dailyFreeAwardBtn](bool watched) {
        if (!watched) return;
        ItemManager::instance->AddItem(ItemID::Diamond, kDailyDiamonds);
        Tip(fmt::format("恭喜获得{}个钻石", kDailyDiamonds));
        if (button) button->SetActive(false);
        // CheckIsShowDailyAward offers the video while this value is 0, so saving 1 ends the
        // offer.
        PlayerUtils::Save(kDailyWatchedKey, 1);
    });
}

void RolesPanel::OnclickAndroidFreeDiamond() {
    // Here the award travels with the call; the callback adds no diamonds and just refreshes the
    // condition.
    QVLSDKAssist::AndroidPlayVideo(kDiamondVideo, ItemID::Diamond, kVideoDiamonds,
                                   [self = Ref<RolesPanel>(this)](bool watched) {
                                       if (watched && self) self->ShowCondition();
                                   });
}

// The press leaves a saved mark, which CheckIos reads back.
void RolesPanel::OnClickIOSBigDiamond() { PlayerUtils::Save(kBigDiamondKey, 1); }

bool RolesPanel::CheckIos() { return PlayerUtils::GetInt(kBigDiamondKey) == 1; }

}  // namespace lumenar
