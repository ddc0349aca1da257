/*
 * Compares a mech at its present evolution with the next one and sells the jump between them. Show
 * sets armorId and calls RefeshPage, which reads the evolution from Holdings and rebuilds the
 * firing range, the price and the models from it. OneKeyUpgrade only passes the purchase to
 * UIArmorManager; the page itself changes when an ItemUpgradeEvent for the same mech arrives.
 */
#include "ui/collection/mechs/ArmorInfoPanel.h"

#include "core/events/GameEventDispatcher.h"
#include "core/items/ItemEvents.h"
#include "systems/common/Holdings.h"
#include "systems/equipment/UIArmorManager.h"
#include "systems/spending/PriceItem.h"
#include "ui/bridge/PanelNames.h"
#include "ui/collection/mechs/UIArmorModelController.h"
#include "ui/collection/widgets/GearPage.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/run/RunPanelTools.h"

namespace lumenar {
namespace {

const Register<ArmorInfoPanel> kRegistered;

// Evolution 3 has no successor: the upgrade button goes and a single model stands in the middle.
constexpr int kLastEvolution = 3;

}  // namespace

void ArmorInfoPanel::Describe(Type<ArmorInfoPanel>& type) {
    type.Field("oneKeyPrice", &ArmorInfoPanel::oneKeyPrice)
        .Field("leftPos", &ArmorInfoPanel::leftPos)
        .Field("rightPos", &ArmorInfoPanel::rightPos)
        .Field("middlePos", &ArmorInfoPanel::middlePos)
        .Field("viePrefab", &ArmorInfoPanel::viePrefab)
        .Field("oneKeyBtn", &ArmorInfoPanel::oneKeyBtn)
        .Field("coinText", &ArmorInfoPanel::coinText)
        .Field("diamondText", &ArmorInfoPanel::diamondText)
        .Method("OneKeyUpgrade", &ArmorInfoPanel::OneKeyUpgrade)
        .Method("OnClose", &ArmorInfoPanel::OnClose);
}

void ArmorInfoPanel::Show(int armorId) {
    UIManager::instance->ShowPanel(PanelNames::ArmorInfoPanel, 0);
    instance->armorId = armorId;
    instance->RefeshPage();
}

void ArmorInfoPanel::OnCreated() {
    instance = this;
    // The listener holds this panel's pointer, so OnDestroyed has to remove the same pair.
    GameEventDispatcher::addListener(ItemUpgradeEvent::ITEM_UPGRADE_EVENT_TAG, {this, &ArmorInfoPanel::OnDriverUpgrade});
}

void ArmorInfoPanel::OnDestroyed() {
    GameEventDispatcher::removeListener(ItemUpgradeEvent::ITEM_UPGRADE_EVENT_TAG, {this, &ArmorInfoPanel::OnDriverUpgrade});
}

void ArmorInfoPanel::RefeshPage() {
    const int evoLevel = Holdings::LevelOf(armorId);
    oneKeyBtn->SetActive(evoLevel != kLastEvolution);
    GearPage::ShowPurse(coinText, diamondText);
    CreateCg(evoLevel);
    oneKeyPrice->Refresh(UIArmorManager::instance->GetWeaponOneKeyEvoPrice(armorId, evoLevel));
    CreateModel(evoLevel);
}

void ArmorInfoPanel::CreateCg(int evoLevel) {
    if (viewObj) viewObj->Destroy();
    // The range has to stand before PreViewMechWeapon is called, since the game puts the mech on
    // it.
    viewObj = Instantiate(viePrefab);
    // The game counts mechs from 1 here: the id WeaponStart gives 1, WeaponStart + 2 gives 3.
    Game().PreViewMechWeapon(evoLevel, armorId - ItemID::WeaponStart + 1);
}

void ArmorInfoPanel::CreateModel(int evoLevel) {
    // All three stands are cleared because the layout can change between refreshes. At evolution 2
    // the left shows 2 and the right 3; after the upgrade only the middle is filled, and the old
    // pair must be gone.
    for (const Ref<Node>& model : {leftArmor, rightArmor, middleArmor}) {
        if (model) model->Destroy();
    }
    if (evoLevel >= kLastEvolution) {
        middleArmor = UIArmorModelController::Present(middlePos, armorId, evoLevel);
    } else {
        leftArmor = UIArmorModelController::Present(leftPos, armorId, evoLevel);
        rightArmor = UIArmorModelController::Present(rightPos, armorId, evoLevel + 1);
    }
}

void ArmorInfoPanel::OnDriverUpgrade(const ItemUpgradeEvent& event) {
    // A closed panel is hidden, not destroyed, and still hears events; without this check it would
    // build a firing range nobody sees.
    if (IsActiveAndEnabled() && event.itemId == armorId) RefeshPage();
}

void ArmorInfoPanel::OneKeyUpgrade() { UIArmorManager::instance->OnBuyOneKeyEvole(armorId); }

void ArmorInfoPanel::OnClose() {
    MusicManager::PlayBtnClick();
    // Hiding leaves the panel's nodes alive, so the range is destroyed by hand. The next Show
    // builds a new one.
    if (viewObj) viewObj->Destroy();
    UIManager::instance->HidePanel(PanelNames::ArmorInfoPanel, false);
}

}  // namespace lumenar
