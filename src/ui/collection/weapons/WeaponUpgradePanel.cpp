/*
 * Opens a panel for one weapon, greys the stars above its level and fetches its model. Show relies
 * on ShowPanel having created the panel, since OnCreated is what sets instance; after that it
 * stores the weapon id and refreshes. Later upgrade events come back through RefreshPage(false),
 * which redraws the stars and keeps the model.
 */
#include "ui/collection/weapons/WeaponUpgradePanel.h"

#include "core/events/GameEventDispatcher.h"
#include "core/items/ItemEvents.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "systems/common/Holdings.h"
#include "systems/equipment/EquipManagerV2.h"
#include "ui/bridge/PanelNames.h"
#include "ui/framework/panels/UIManager.h"

namespace lumenar {
namespace {

const Register<WeaponUpgradePanel> kRegistered;

constexpr int kDepth = 200;
constexpr Color kLit{1, 1, 1, 1}, kUnlit{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void WeaponUpgradePanel::Describe(Type<WeaponUpgradePanel>& type) {
    type.Field("stars", &WeaponUpgradePanel::stars)
        .Field("nameText", &WeaponUpgradePanel::nameText)
        .Field("weaponPos", &WeaponUpgradePanel::weaponPos)
        .Method("OnUpgradeClick", &WeaponUpgradePanel::OnUpgradeClick)
        .Method("OnUpgradeMax", &WeaponUpgradePanel::OnUpgradeMax)
        .Method("OnClose", &WeaponUpgradePanel::OnClose);
}

void WeaponUpgradePanel::Show(int weaponId) {
    UIManager::instance->ShowPanel(PanelNames::WeaponUpgradePanel, kDepth);
    instance->weaponId = weaponId;
    instance->RefreshPage(true);
}

void WeaponUpgradePanel::OnCreated() {
    instance = this;
    // The handler takes no event data, so an upgrade of another item also rereads this weapon's
    // level.
    GameEventDispatcher::addListener(ItemUpgradeEvent::ITEM_UPGRADE_EVENT_TAG, {this, &WeaponUpgradePanel::OnItemLevelChange});
}

void WeaponUpgradePanel::OnDestroyed() {
    GameEventDispatcher::removeListener(ItemUpgradeEvent::ITEM_UPGRADE_EVENT_TAG, {this, &WeaponUpgradePanel::OnItemLevelChange});
}

void WeaponUpgradePanel::RefreshPage(bool isFirst) {
    weaponItem = &Holdings::Of(weaponId);
    RefreshAttribute();
    if (isFirst) CreateWeaponModel();
}

void WeaponUpgradePanel::RefreshAttribute() {
    // Level 3 with five stars lights indices 0 to 2 and greys 3 and 4; a level above the number of
    // stars lights them all.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->color = i < weaponItem->Level() ? kLit : kUnlit;
}

void WeaponUpgradePanel::CreateWeaponModel() {
    // The handle is about to be overwritten, so the model of an earlier Show has to go first.
    if (weaponModel) weaponModel->Destroy();
    weaponModel = EquipManagerV2::instance->GetEquipModel(weaponId, weaponPos);
}

void WeaponUpgradePanel::OnClose() { UIManager::instance->HidePanel(PanelNames::WeaponUpgradePanel, false); }

}  // namespace lumenar
