/*
 * Shows the seven login rewards and grants the next one when it is due. Two saved values drive it
 * all: the number of claims, which is also the index of the next reward, and the time of the last
 * claim. A refresh derives each day's state, the button and the tip from them, and a claim grants
 * the item, moves both values on and refreshes again.
 */
#include "ui/menu/login/DailyLoginPanel.h"

#include "core/items/ItemManager.h"
#include "core/text/LanguageManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "platform/sdk/logs/LogSender.h"
#include "systems/common/SavedTime.h"
#include "systems/equipment/EquipManagerV2.h"
#include "systems/pets/PetAnimsCtrl.h"
#include "systems/pets/PetManager.h"
#include "systems/roles/RoleManager.h"
#include "ui/bridge/PanelNames.h"
#include "ui/collection/pets/PetStand.h"
#include "ui/collection/showroom/UIAnimatorControl.h"
#include "ui/collection/widgets/Paging.h"
#include "ui/framework/effects/UI_TransformExtension.h"
#include "ui/framework/panels/AlertTips.h"
#include "ui/framework/panels/ImageUtil.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/run/CommonDefine.h"
#include "ui/run/RunPanelTools.h"

namespace lumenar {
namespace {

using engine::DateTime, engine::Tweens;

const Register<DailyLoginPanel, UILoginRewardItem> kRegistered;

constexpr int kDays = 7;
constexpr SavedCounter kClaims{"UIDailyRewardIndex"};
constexpr std::string_view kLastClaimKey = "UILastDailyRewardTime";
constexpr float kFlightTime = 1;

void Tell(const std::string& tip) { UIManagerExtension::showMyTips(UIManager::instance, tip); }

}  // namespace

void UILoginRewardConfig::Describe(Type<UILoginRewardConfig>& type) {
    type.Field("itemId", &UILoginRewardConfig::itemId)
        .Field("count", &UILoginRewardConfig::count)
        .Field("Name", &UILoginRewardConfig::Name)
        .Field("SpriteName", &UILoginRewardConfig::SpriteName);
}

void UILoginRewardItem::Describe(Type<UILoginRewardItem>& type) {
    type.Field("HasGetObj", &UILoginRewardItem::HasGetObj)
        .Field("Icon", &UILoginRewardItem::Icon)
        .Field("rewardName", &UILoginRewardItem::rewardName)
        .Field("RolePos", &UILoginRewardItem::RolePos)
        .Field("PetPos", &UILoginRewardItem::PetPos)
        .Field("WeaponPos", &UILoginRewardItem::WeaponPos);
}

// Turns the icon back on, because an earlier `CreateModel` may have hidden it. It must therefore
// run before `CreateModel`, not after.
void UILoginRewardItem::Init(const UILoginRewardConfig& config, int getAttr) {
    HasGetObj->SetActive(getAttr == kClaimed);
    Icon->node->SetActive(true);
    ImageUtil::SetSprite(Icon, config.SpriteName);
    rewardName->SetText(LanguageManager::GetString(config.Name));
}

// Each refresh comes through here, so the models of the last one are removed first, or they would
// pile up. A stand may be unset. The icon is hidden only if a model really took its place.
void UILoginRewardItem::CreateModel(int itemid) {
    for (const Ref<Node>& stand : {RolePos, PetPos, WeaponPos}) {
        if (stand) UI_TransformExtension::DeleteAllChild(stand);
    }
    if (StandModel(itemid)) Icon->node->SetActive(false);
}

// Finds the item's kind by the id range it falls in: pet first, then weapon, then hero. An id
// outside these ranges, or a kind whose stand is unset, gives false and leaves the icon showing.
bool UILoginRewardItem::StandModel(int itemid) {
    if (PetPos && IsInCatalogue(itemid, ItemID::Pet1, PetManager::SharedPetManager()->GetPetCount())) {
        if (const Ref<PetAnimsCtrl> pet = StandPet(PetPos, itemid)) pet->PlayUISelect(itemid, false);
        // A pet model that has no animations still stands in the icon's place.
        return PetPos->ChildCount() > 0;
    }
    // A weapon is shown in its hero's hands.
    const bool isWeapon =
        IsInCatalogue(itemid, EquipManagerV2::EquipStartId(), EquipManagerV2::instance->GetEquipCount());
    if (!isWeapon && !IsInCatalogue(itemid, ItemID::Role1, RoleManager::instance().GetRoleCount())) return false;
    // Weapons and heroes are paired by index: the weapon at `EquipStartId()` + 2 has index 2 and
    // is shown with the hero `Role1` + 2.
    const int index = isWeapon ? itemid - EquipManagerV2::EquipStartId() : itemid - ItemID::Role1;
    const Ref<Node> stand = isWeapon ? WeaponPos : RolePos;
    const Ref<UIAnimatorControl> hero = stand ? StandHero(stand, ItemID::Role1 + index) : nullptr;
    if (!hero) return false;
    if (isWeapon) hero->EquipWeapon(false);
    hero->PlaySelectNow(index);
    return true;
}

// A copy of the icon shrinks to nothing as it flies, and is destroyed on arrival. The copy is a
// child of this node, so the target is taken relative to the node's position: with the node at
// (100, 40), a target of (300, 100) becomes (200, 60).
void UILoginRewardItem::ShowGetRewardAni(Vec3 target) {
    aniObj = UI_TransformExtension::AddChild(node, Icon->node);
    Tweens::Scale(aniObj, Vec3{}, kFlightTime);
    Tweens::MoveLocal(aniObj, target - node->LocalPosition(), kFlightTime).SetOwner(this).OnComplete([this] {
        DestroyAniObj();
    });
}

void UILoginRewardItem::DestroyAniObj() {
    if (aniObj) aniObj->Destroy();
}

void DailyLoginPanel::Describe(Type<DailyLoginPanel>& type) {
    type.Field("rewardConfigs", &DailyLoginPanel::rewardConfigs)
        .Field("rewardItems", &DailyLoginPanel::rewardItems)
        .Field("TipsLbl", &DailyLoginPanel::TipsLbl)
        .Field("TipsText", &DailyLoginPanel::TipsText)
        .Field("BtnName", &DailyLoginPanel::BtnName)
        .Method("OnGetRewardClick", &DailyLoginPanel::OnGetRewardClick)
        .Method("OnClose", &DailyLoginPanel::OnClose);
}

// A damaged negative count reads as none claimed, so that the claim never indexes before the first reward.
int DailyLoginPanel::DailyRewardIndex() { return std::max(kClaims.Get(), 0); }

DateTime DailyLoginPanel::LastDailyRewardTime() { return SavedTime::ReadTicks(kLastClaimKey).value_or(DateTime()); }

// False for good once all seven are claimed. The year is compared as well because the day of the
// year starts over: after a claim on 31 December, 1 January has the smaller day but the larger
// year. A clock turned back within the same year gives no second claim.
bool DailyLoginPanel::CanGetRewardToday() {
    if (DailyRewardIndex() >= kDays) return false;
    const DateTime last = LastDailyRewardTime(), now = DateTime::Now();
    return last.DayOfYear() < now.DayOfYear() || last.Year() < now.Year();
}

void DailyLoginPanel::OnEnabled() {
    IptvPanel::OnEnabled();
    RefreshPage();
}

void DailyLoginPanel::RefreshPage() {
    const int claims = DailyRewardIndex();
    const bool isDue = CanGetRewardToday();
    for (int day = 0; day < std::min(std::ssize(rewardConfigs), std::ssize(rewardItems)); ++day) {
        // With 3 claims, days 0 to 2 are claimed and day 3 is due, or waiting if today's claim is
        // made; days 4 to 6 wait.
        const int state = day < claims             ? UILoginRewardItem::kClaimed
                          : day == claims && isDue ? UILoginRewardItem::kDue
                                                   : UILoginRewardItem::kWaiting;
        rewardItems[day]->Init(rewardConfigs[day], state);
        rewardItems[day]->CreateModel(rewardConfigs[day].itemId);
    }
    BtnName->SetText(LanguageManager::GetString(isDue ? "签 到" : "已签到"));
    // Day d has its texts at 2d and 2d + 1. With 3 claims, a due day 3 reads text 6, while after
    // today's claim day 2's second text, 5, is read. With no claims and nothing due this is -1,
    // and the label stays as it was.
    const int tip = isDue ? 2 * claims : 2 * claims - 1;
    if (tip >= 0 && tip < std::ssize(TipsText)) TipsLbl->SetText(LanguageManager::GetString(TipsText[tip]));
}

void DailyLoginPanel::OnGetRewardClick() {
    MusicManager::PlayBtnClick();
    // Also the answer once all seven rewards are taken.
    if (!CanGetRewardToday()) return Tell(LanguageManager::GetString("今日奖励已领取"));
    LogSender::SendPageLog(false, "七日礼包界面", "领取奖励按钮");
    // The check above keeps the index below seven; `at` throws if fewer rewards are configured,
    // before anything is granted or counted.
    const UILoginRewardConfig& config = rewardConfigs.at(DailyRewardIndex());
    const Item reward = ItemManager::instance->CloneItem(config.itemId, config.count);
    ItemManager::instance->AddItem(config.itemId, config.count);
    Tell(fmt::format("{}{}{}{}", LanguageManager::GetString("恭喜你获得"), config.count,
                     LanguageManager::GetString("个"), reward.name));
    kClaims.Set(DailyRewardIndex() + 1);
    SavedTime::WriteTicks(kLastClaimKey, DateTime::Now());
    // Both saved values must be written by now, since the page is derived from them.
    RefreshPage();
}

void DailyLoginPanel::OnClose() { UIManager::instance->HidePanel(PanelNames::DailyLoginPanel(), false); }

}  // namespace lumenar
