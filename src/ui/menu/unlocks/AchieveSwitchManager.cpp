#include "ui/menu/unlocks/AchieveSwitchManager.h"

#include "core/items/ItemManager.h"
#include "engine/scene/World.h"
#include "systems/spending/PayTools.h"
#include "ui/collection/heroes/RolesPanel.h"
#include "ui/collection/pets/PetChooseUI.h"

namespace lumenar {
namespace {

constexpr int kFirstVideoHero = 105, kSecondVideoHero = 106;

// The switches hold for a launch; a world that is set back is launched again and offers the videos anew.
const engine::FrameSystem kRelaunch(engine::Phase::Reset, [] {
    AchieveSwitchManager::isShowAchieveCondition = true;
    AchieveSwitchManager::missVideoCount = 0;
});

}  // namespace

void AchieveSwitchManager::VideoUnLockToItemBuy() {
    isShowAchieveCondition = false;
    UpdateUnLockInfo();
}

void AchieveSwitchManager::UpdateUnLockInfo() {
    // A pooled panel would put its model in the showroom behind another panel; it refreshes when it is next shown.
    const auto isOpen = [](const auto& panel) { return panel && panel->node->IsActive(); };
    if (isOpen(RolesPanel::instance())) RolesPanel::instance()->RefreshRoleAttr();
    if (isOpen(PetChooseUI::instance)) PetChooseUI::instance->RefreshBuyAttribute();
}

bool AchieveSwitchManager::GetItemByVIdeo(int buyItemid, int priceId) {
    if (!isShowAchieveCondition || (buyItemid != kFirstVideoHero && buyItemid != kSecondVideoHero)) return false;
    const PayPrice price = PayTools::GetPrice(priceId);
    return !CanUseItem(price.itemId, static_cast<int>(price.payNum));
}

bool AchieveSwitchManager::CanUseItem(int itemId, int num) {
    return ItemManager::instance->GetItem(itemId).Count() >= num;
}

}  // namespace lumenar
