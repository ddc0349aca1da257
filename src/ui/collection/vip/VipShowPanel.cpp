/*
 * Presents one VIP level with its daily items, attribute lines and model, and lets a single button
 * claim today's items or buy the next level. Show picks the level, Flush redraws the page and
 * UpdateRoleModel changes the model, so a page can be redrawn while its model stays.
 * `isClaimOffered` remembers what the caption last said, and `rewardAniFlag` blocks the button
 * during a claim's animation. When that animation ends, the page moves on to the next level if
 * there is one.
 */
#include "ui/collection/vip/VipShowPanel.h"

#include "core/log/VelkoLog.h"
#include "core/text/LanguageManager.h"
#include "engine/ui/Label.h"
#include "platform/sdk/logs/LogSender.h"
#include "systems/common/Holdings.h"
#include "systems/equipment/DeviceManager.h"
#include "systems/equipment/EquipManagerV2.h"
#include "systems/pets/PetAnimsCtrl.h"
#include "systems/pets/PetManager.h"
#include "systems/roles/RoleManager.h"
#include "systems/spending/PayConfigManager.h"
#include "systems/spending/PriceItem.h"
#include "ui/bridge/PanelNames.h"
#include "ui/collection/pets/PetStand.h"
#include "ui/collection/showroom/ModelParts.h"
#include "ui/collection/showroom/UIAnimatorControl.h"
#include "ui/collection/widgets/ItemPrefab.h"
#include "ui/collection/widgets/Paging.h"
#include "ui/framework/toolkit/UWidgets.h"
#include "ui/framework/effects/UI_TransformExtension.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/menu/title/MainUI.h"
#include "ui/run/RunPanelTools.h"
#include "ui/run/panels/GameRessurectPanel.h"

namespace lumenar {
namespace {

const Register<VipShowPanel> kRegistered;

constexpr int kDepthStep = 1000;
constexpr float kItemScale = 0.7f;
constexpr Vec3 kItemPlace{0, 6, 0}, kItemTarget{-62, 240, 0};
constexpr float kFlightDelay = 0.2f, kFlightTime = 1;

VipManager& Vip() { return *VipManager::instance; }

bool IsVip() { return Vip().getVipLevel() > 0; }

// A player at level 0 has nothing to claim, even if the day's reward is still open.
bool CanClaim() { return Vip().isTodayCanGetDailyReward() && IsVip(); }

/// The driver of a piece of equipment that now stands in a panel.
template <class Driver>
Ref<Driver> InPanel(Ref<Node> model) {
    // Null stands both for a model that could not be had and for one without the driver, so
    // callers test the result once.
    if (!model) return nullptr;
    MoveToInterfaceLayer(model);
    return model->Get<Driver>();
}

}  // namespace

void VipImp::PlayUISelect(Ref<Node> model) { model->Add<UIAnimatorControl>()->PlayIdle(0); }

// Ids of other kinds than roles give null.
Ref<Node> VipImp::GetModelById(int id) {
    return Holdings::Of(id).tag == "role" ? RoleManager::instance().getRoleModel(id) : nullptr;
}

void VipShowPanel::Describe(Type<VipShowPanel>& type) {
    type.Field("Reward_Item_Prefab", &VipShowPanel::Reward_Item_Prefab)
        .Field("Show_Attrs_Prefab", &VipShowPanel::Show_Attrs_Prefab)
        .Field("rolePos", &VipShowPanel::rolePos)
        .Field("petPos", &VipShowPanel::petPos)
        .Field("weaponPos", &VipShowPanel::weaponPos)
        .Field("devicePos", &VipShowPanel::devicePos)
        .Field("vipName", &VipShowPanel::vipName)
        .Field("btnLabel", &VipShowPanel::btnLabel)
        .Field("timeLabel", &VipShowPanel::timeLabel)
        .Field("actionButton", &VipShowPanel::actionButton)
        .Field("CurModelName", &VipShowPanel::CurModelName)
        .Field("priceItem", &VipShowPanel::priceItem)
        .Field("dailyRewardGrid", &VipShowPanel::dailyRewardGrid)
        .Field("vipAttributes", &VipShowPanel::vipAttributes)
        .Field("itemContent", &VipShowPanel::itemContent)
        .Field("buyObj", &VipShowPanel::buyObj)
        .Method("OnGetRewardButton", &VipShowPanel::OnGetRewardButton)
        .Method("ShowRewardAni", &VipShowPanel::ShowRewardAni)
        .Method("ShowPage", &VipShowPanel::ShowPage)
        .Method("OnClose", &VipShowPanel::OnClose)
        .Method("OnCloseButton", &VipShowPanel::OnCloseButton);
}

void VipShowPanel::Show(const std::string& fromPage) {
    // Comes first because the lines below write to the panel's instance.
    UIManager::instance->ShowPanel(PanelNames::VipShowPanel(), UIManager::instance->GetTopPanelZ() + kDepthStep);
    instance->fromPageName = fromPage;
    // Closing the panel ends the claim's animation before that can clear the flag.
    instance->rewardAniFlag = false;
    // Presents the level that can be bought next: a player at level 0 sees 1, and one at level 2
    // sees 3. With no level remaining, the player's own is shown.
    instance->ShowLevelWithModel(Vip().getVipLevel() + (Vip().GetRemainLevel() < 1 ? 0 : 1));
}

void VipShowPanel::ShowLevelWithModel(int level) {
    // ShowPage has to run first, as it loads the message that the model id is read from.
    ShowPage(level);
    curModelId = message.modelId;
    UpdateRoleModel(curModelId);
}

// A negative level stands for the player's own. The model on display is left alone.
void VipShowPanel::ShowPage(int level) {
    if (level < 0) level = Vip().getVipLevel();
    message = Vip().getVIPShowMessage(level);
    Flush(level);
}

void VipShowPanel::Flush(int level) {
    // Level 0 has no page of its own and is shown as level 1.
    nowShowLevel = level == 0 ? 1 : level;
    UpdateUI(nowShowLevel);
}

void VipShowPanel::UpdateUI(int level) {
    const VIPPanelShowMessage data = Vip().getVIPShowMessage(level);
    if (!IsVip()) MusicManager::PlayVipPushSound();
    buyObj->SetActive(!IsVip());
    ShowDailyItems(data.dailyRewards);
    // Labels beyond the last line are hidden, since they may still carry the text of another
    // level. Lines beyond the last label are not shown.
    for (std::size_t i = 0; i < vipAttributes.size(); ++i) {
        const bool hasLine = i < data.showMessages.size();
        vipAttributes[i]->node->SetActive(hasLine);
        if (hasLine) vipAttributes[i]->SetText(data.showMessages[i]);
    }
    RefreshButton();
}

void VipShowPanel::ShowDailyItems(const std::vector<Item>& items) {
    for (const Ref<Node>& place : itemContent) DeleteGridChildren(place);
    // Its entries belong to the nodes just deleted, and the claim's animation walks this list.
    rewardItems.clear();
    // A level with more items than the page has places shows the first ones.
    for (std::size_t i = 0; i < std::min(items.size(), itemContent.size()); ++i) {
        const Ref<Node> reward = UI_TransformExtension::AddChild(itemContent[i], Reward_Item_Prefab, kItemScale);
        reward->SetLocalPosition(kItemPlace);
        rewardItems.push_back(reward->Get<ItemPrefab>());
        rewardItems.back()->Init(items[i]);
    }
}

void VipShowPanel::DeleteGridChildren(Ref<Node> grid) { UI_TransformExtension::DeleteAllChild(grid); }

// Picks one of three states, with a claim ahead of a sale. A level 2 player with today's items
// open sees the claim; once they are taken, the next level is for sale, or the button is shown as
// done if there is none. The price is visible only for a sale.
void VipShowPanel::RefreshButton() {
    isClaimOffered = CanClaim();
    const bool isForSale = !isClaimOffered && Vip().hasNextLevel();
    btnLabel->SetText(LanguageManager::GetString(isClaimOffered ? "领取" : isForSale ? "购买" : "已领取"));
    ShowAsDone(actionButton, !isClaimOffered && !isForSale);
    priceItem->node->SetActive(isForSale);
    if (isForSale) priceItem->Refresh(Vip().GetVipUpgradePrice());
}

void VipShowPanel::UpdateRoleModel(int id) {
    // All four slots are emptied because the previous model may have been of another kind and
    // stand in another slot.
    for (const Ref<Node>& slot : {rolePos, petPos, weaponPos, devicePos}) DeleteGridChildren(slot);
    CurModelName->SetText(Holdings::Of(id).name);
    const Ref<EquipManagerV2> weapons = EquipManagerV2::instance;
    const Ref<DeviceManager> devices = DeviceManager::instance;
    // The id's range decides the kind, and the first match wins. An id outside all four ranges
    // leaves the slots empty under its name.
    if (IsInCatalogue(id, ItemID::Role1, RoleManager::instance().GetRoleCount())) {
        // PlaySelect takes an index from 0, so the first role's id is passed as 0.
        if (const auto hero = StandHero(rolePos, id)) hero->PlaySelect(id - ItemID::Role1, true, true, false);
    } else if (IsInCatalogue(id, ItemID::Pet1, PetManager::SharedPetManager()->GetPetCount())) {
        if (const auto pet = StandPet(petPos, id)) pet->PlayUISelect(id, false);
    } else if (IsInCatalogue(id, EquipManagerV2::EquipStartId(), weapons->GetEquipCount())) {
        if (const auto weapon = InPanel<UIWeaponModelController>(weapons->GetEquipModel(id, weaponPos)))
            weapon->SetPars(false);
    } else if (IsInCatalogue(id, DeviceManager::DeviceStartId(), devices->DeviceCount())) {
        if (const auto device = InPanel<UIDeviceModelCtrl>(devices->GetDeviceModel(id, devicePos)))
            device->ShowPartis(false);
    }
}

void VipShowPanel::OnGetRewardButton() {
    // A press during the animation is dropped, so it can neither claim twice nor buy a level.
    if (rewardAniFlag) return;
    // The title claims the day's items as a level is bought, while the caption still offers them: the press then
    // tells that they were claimed, and buys no next level under a caption that offers a claim.
    if (CanClaim() || isClaimOffered) return getTodayVIPReward();
    if (Vip().hasNextLevel()) BuyLevel();
}

void VipShowPanel::BuyLevel() {
    if (IsOpening()) return;
    LogSender::SendPageLog(false, "VIP展示页面", "购买vip按钮", fromPageName);
    const auto price = PayConfigManager::getPayConfig(Vip().GetVipUpgradePrice());
    // A missing price or a refused payment ends the purchase here, before the level is raised.
    if (!price || !ItemManager::instance->UseItem(ItemID::Coin, price->priceInCoin)) return;
    Vip().levelUp();
    // Redraws with the new level, but ahead of OnVIPLevelUp and the title's refresh, so the
    // caption shows the claim as it stood before those calls.
    Flush(Vip().getVipLevel());
    Vip().OnVIPLevelUp();
    // The model on display comes with the level. Flush has not touched `curModelId`, so it is
    // still the one shown at the time of the press; -1 or a model already owned adds nothing.
    if (curModelId != -1 && !Holdings::Owns(curModelId)) {
        VelkoLog::Log(fmt::format("curModelId :{}", curModelId));
        ItemManager::instance->AddItem(curModelId, 1);
    }
    if (MainUI::instance) MainUI::instance->ShowVipContents();
}

void VipShowPanel::getTodayVIPReward() {
    // Reached when the items were claimed after the caption was drawn. Only the button is
    // corrected, and no reward is given.
    if (!Vip().isTodayCanGetDailyReward()) {
        isClaimOffered = false;
        btnLabel->SetText(LanguageManager::GetString("已领取"));
        return ShowAsDone(actionButton, true);
    }
    Vip().getDailyReward();
    // Stays set until showGetDailyReward has finished.
    rewardAniFlag = true;
    ShowRewardAni();
}

// Starts all the items in the same frame after 0.2 s, then holds the page for another second. The
// redraw at the end deletes the item nodes, so it has to come after their flight.
Routine VipShowPanel::showGetDailyReward() {
    co_await Seconds(kFlightDelay);
    for (std::size_t i = 0; i < rewardItems.size(); ++i) {
        VelkoLog::Log(fmt::format("showGetDailyReward{}", i));
        rewardItems[i]->ShowGetRewardAni(kItemTarget);
    }
    co_await Seconds(kFlightTime);
    rewardAniFlag = false;
    OnClickVIPLabel();
}

void VipShowPanel::OnClickVIPLabel() {
    // At the top level the page is redrawn for the player's own level and the model stays.
    if (!Vip().hasNextLevel()) return Flush(Vip().getVipLevel());
    if (!IsVip()) return;
    Flush(Vip().getVipLevel() + 1);
    // Flush has just set `nowShowLevel`, so the model belongs to the page now on display.
    curModelId = Vip().getVIPShowMessage(nowShowLevel).modelId;
    UpdateRoleModel(curModelId);
}

void VipShowPanel::OnClose() {
    UIManager::instance->HidePanel(PanelNames::VipShowPanel(), false);
    const Ref<GameRessurectPanel> revive = GameRessurectPanel::instance;
    // The instance can exist while its panel is hidden, hence the second check.
    if (revive && revive->IsActiveAndEnabled()) revive->RefreshOffer();
}

}  // namespace lumenar
