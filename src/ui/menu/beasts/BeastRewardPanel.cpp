/*
 * Shows one cell for each reward and settles the rewards when the panel is left. Show fills the
 * shared instance, and both buttons end in Leave, which pays through addRewards, calls the
 * callback and hides the panel. Cells are kept between showings and reused once Hide has switched
 * them off.
 */
#include "ui/menu/beasts/BeastRewardPanel.h"

#include "systems/pets/PetAttribute.h"
#include "core/items/ItemManager.h"
#include "core/text/LanguageManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "systems/common/Holdings.h"
#include "systems/pets/PetManager.h"
#include "ui/bridge/PanelNames.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/menu/widgets/PanelSteps.h"

namespace lumenar {
namespace {

const Register<BeastRewardItem, BeastRewardPanel> kRegistered;

constexpr int kPetsWithFragments = 5;
constexpr float kIconSize = 90;

// Fragments and pets are numbered in the same order, so the offset carries over: FragmentStart + 2
// belongs to Pet1 + 2. FragmentStart + 5 is past the last pet and gives none.
std::optional<int> PetOfFragment(int itemId) {
    const int index = itemId - ItemID::FragmentStart;
    return index >= 0 && index < kPetsWithFragments ? std::optional(ItemID::Pet1 + index) : std::nullopt;
}

}  // namespace

void BeastRewardItem::Describe(Type<BeastRewardItem>& type) {
    type.Field("RewardIcon", &BeastRewardItem::RewardIcon)
        .Field("RewardCount", &BeastRewardItem::RewardCount);
}

void BeastRewardItem::Show(const Item& item, int) {
    ShowIcon(RewardIcon, item.spriteName, kIconSize);
    RewardCount->text = fmt::format("×{}", item.Count());
}

void BeastRewardPanel::Describe(Type<BeastRewardPanel>& type) {
    type.Field("Container", &BeastRewardPanel::Container)
        .Field("itemPrefab", &BeastRewardPanel::itemPrefab)
        .Field("ExchangeCoinNum", &BeastRewardPanel::ExchangeCoinNum)
        .Field("TitleLab", &BeastRewardPanel::TitleLab)
        .Field("BtnNameLbl", &BeastRewardPanel::BtnNameLbl)
        .Method("OnConfirm", &BeastRewardPanel::OnConfirm)
        .Method("OnClose", &BeastRewardPanel::OnClose);
}

void BeastRewardPanel::Show(std::vector<Item> items, bool addReward, const std::string& title, const std::string& btnName, int rewardBg, CallBack_Void_B callback, int depth) {
    UIManager::instance->ShowPanel(PanelNames::BeastRewardPanel(), depth);
    // ShowPanel has to come first: instance is set in OnCreated and would still be null before the
    // panel is first created.
    BeastRewardPanel& panel = *instance;
    // The panel is reused, so lines left from the last showing would turn up again in the next
    // tip.
    panel.tipsStrs.clear();
    panel.TitleLab->text = title;
    panel.BtnNameLbl->text = btnName;
    panel.rewards = std::move(items);
    panel.addRewardFlag = addReward;
    panel.callbackV_B = std::move(callback);
    for (const Item& item : panel.rewards) panel.CreateReward(item, rewardBg);
}

void BeastRewardPanel::Hide() {
    if (!instance) return;
    // An inactive cell is what CreateReward takes for a free one. Cells left active here would
    // stay visible beside the next rewards.
    for (const auto& cell : instance->tempList) cell->node->SetActive(false);
    UIManager::instance->HidePanel(PanelNames::BeastRewardPanel());
}

void BeastRewardPanel::CreateReward(const Item& item, int background) {
    // After a showing of five rewards, one of three reuses the first three cells and leaves two
    // hidden; a showing of six adds one cell.
    const auto free = std::ranges::find_if(tempList, [](const auto& cell) { return !cell->node->IsActiveSelf(); });
    const Ref<BeastRewardItem> cell = free != tempList.end() ? *free : tempList.emplace_back(AddCell<BeastRewardItem>(Container, itemPrefab));
    cell->node->SetActive(true);
    cell->Show(item, background);
}

void BeastRewardPanel::Leave(bool isConfirmed) {
    if (addRewardFlag) {
        addRewards();
        // Closing pays as well, but only confirming shows the tip.
        if (isConfirmed) {
            std::string tip;
            for (const std::string& line : tipsStrs) tip += line + "\n";
            ShowTip(tip);
        }
    }
    // Runs after the payment, so the callback already finds the rewards in the player's holdings,
    // and before Hide, while the panel is still up.
    if (callbackV_B) callbackV_B(isConfirmed);
    Hide();
}

void BeastRewardPanel::addRewards() {
    // Every spare fragment is paid: keeping only the last would take the others for nothing.
    std::vector<Item> spareFragments;
    for (const Item& item : rewards) {
        const std::optional<int> pet = PetOfFragment(item.itemId);
        // Ownership is asked for each item in turn, so fragments of a pet adopted earlier in this
        // loop can already count as spare.
        if (pet && Holdings::Owns(*pet)) {
            spareFragments.push_back(item);
            continue;
        }
        ItemManager::instance->AddItem(item.itemId, item.Count());
        tipsStrs.push_back(fmt::format("获得{}×{}", item.name, item.Count()));
        // The fragments must be added before this call, since the adoption spends them from the
        // holdings, together with those saved up earlier.
        if (pet) AdoptIfAffordable(*pet, item.itemId);
    }
    for (const Item& fragment : spareFragments) exchangeCoin(fragment);
}

void BeastRewardPanel::AdoptIfAffordable(int petId, int fragmentId) {
    const auto pet = PetManager::SharedPetManager()->GetPetAttribute(petId);
    // UseItem runs only for a known pet, and the pet is granted only if it succeeds. Otherwise the
    // fragments stay with the player.
    if (!pet || !ItemManager::instance->UseItem(fragmentId, pet->GetChargeCostItem().Count())) return;
    ItemManager::instance->AddItem(petId, 1);
    tipsStrs.push_back("已兑换宠物" + Holdings::Of(petId).name);
}

void BeastRewardPanel::exchangeCoin(const Item& fragment) {
    // At 2000 coins for each fragment, a stack of 3 pays 6000.
    const int coins = ExchangeCoinNum * fragment.Count();
    tipsStrs.push_back(fmt::format("{}{}{}金币", fragment.name, LanguageManager::GetString("已兑换为"), coins));
    ItemManager::instance->AddItem(ItemID::Coin, coins);
}

}  // namespace lumenar
