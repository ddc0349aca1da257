/*
 * Sells a hero's top level in one purchase and shows what it brings. Show stores the hero and
 * calls initPage, which plays the opening tween, fills in name, prices and models, and starts
 * showFightValue to count the fight value up. Buying is refused until that routine has waited out
 * the opening. A paid purchase goes through OnBuyResult, which adds the weapon, starts the closing
 * tween and brings the hub back on the same hero.
 */
#include "ui/collection/heroes/PushOneKeyPanel.h"

#include "engine/ui/Label.h"
#include "systems/common/Holdings.h"
#include "systems/equipment/EquipManagerV2.h"
#include "systems/roles/RoleManager.h"
#include "systems/roles/RolePropertyManager.h"
#include "systems/spending/PriceItem.h"
#include "ui/bridge/PanelNames.h"
#include "ui/collection/heroes/RolesPanel.h"
#include "ui/collection/showroom/ModelParts.h"
#include "ui/collection/showroom/UIAnimatorControl.h"
#include "ui/framework/effects/CharacterLabels.h"
#include "ui/framework/effects/SimpleTweenAni.h"
#include "ui/framework/effects/UI_TransformExtension.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/run/RunPanelTools.h"

namespace lumenar {
namespace {

const Register<PushOneKeyPanel> kRegistered;

constexpr PayPos kPayPos{50};
constexpr int kTopLevel = RoleManager::GetRoleMaxLevel();
// Places of the two tweens in the order GetAll returns them from the node, so their order on the
// node matters.
constexpr std::size_t kOpening = 0, kClosing = 1;

}  // namespace

void PushOneKeyPanel::Describe(Type<PushOneKeyPanel>& type) {
    type.Field("RoleName", &PushOneKeyPanel::RoleName)
        .Field("RolePos", &PushOneKeyPanel::RolePos)
        .Field("OneKeyPrice", &PushOneKeyPanel::OneKeyPrice)
        .Field("FightValueLbl", &PushOneKeyPanel::FightValueLbl)
        .Field("WeaponPos", &PushOneKeyPanel::WeaponPos)
        .Field("FightValueChangeSpeed", &PushOneKeyPanel::FightValueChangeSpeed)
        .Field("OneKeyUpPrice", &PushOneKeyPanel::OneKeyUpPrice)
        .Method("OnBuyClick", &PushOneKeyPanel::OnBuyClick)
        .Method("OnClose", &PushOneKeyPanel::OnClose)
        .Method("CloseDelay", &PushOneKeyPanel::CloseDelay);
}

// The panel must be shown before instance is used, because its creation sets instance, and roleId
// must be set before initPage, which reads it throughout.
void PushOneKeyPanel::Show(int roleId, int depth) {
    UIManager::instance->ShowPanel(PanelNames::PushOneKeyPanel(), depth);
    instance->roleId = roleId;
    instance->initPage();
}

void PushOneKeyPanel::Hide() { UIManager::instance->HidePanel(PanelNames::PushOneKeyPanel(), false); }

void PushOneKeyPanel::initPage() {
    panelAnis = node->GetAll<SimpleTweenAni>();
    isOpening = true;
    if (!panelAnis.empty()) panelAnis[kOpening]->PlayForward();
    RoleName->SetText(Holdings::Of(roleId).name);
    if (const auto role = RoleManager::instance().getRoleAttr(roleId)) {
        for (const Ref<PriceItem>& price : {OneKeyPrice, OneKeyUpPrice}) price->Refresh(role->oneKeyUpgradePrice);
    }
    const auto values = RolePropertyManager::instance->GetFightValueConfig(roleId);
    curFgValue = 0;
    // Without a config the target is 0, so the label stays at "0" and the counting loop never
    // runs.
    targetFgValue = values ? static_cast<int>(values->GetBaseValue(Holdings::LevelOf(roleId))) : 0;
    FightValueLbl->ShowContent("0");
    createModel();
    // Hiding does not destroy the panel, so a count from an earlier opening may still be running
    // and would step the same value as the new one.
    StopAllRoutines();
    StartRoutine(showFightValue());
}

void PushOneKeyPanel::createModel() {
    if (const Ref<UIAnimatorControl> hero = StandHero(RolePos, roleId)) hero->PlaySelect(roleId - ItemID::Role1, true, true, true);
    // The weapon of the last hero shown would otherwise remain beside the new one.
    UI_TransformExtension::DeleteAllChild(WeaponPos);
    const Ref<Node> weapon = EquipManagerV2::instance->GetEquipModel(EquipManagerV2::GetEquipidByRole(roleId), WeaponPos);
    if (!weapon) return;
    MoveToInterfaceLayer(weapon);
    if (const auto effects = weapon->Get<UIWeaponModelController>()) effects->SetPars(false);
}

Routine PushOneKeyPanel::showFightValue() {
    if (!panelAnis.empty()) co_await Seconds(panelAnis[kOpening]->duration);
    isOpening = false;
    while (curFgValue < targetFgValue) {
        // The last step is cut to land on the target: with a speed of 7 and a target of 20 the
        // label shows 7, 14, 20.
        curFgValue = std::min(curFgValue + FightValueChangeSpeed, targetFgValue);
        FightValueLbl->ShowContent(engine::ToText(curFgValue));
        co_await engine::NextFrame();
    }
}

void PushOneKeyPanel::OnBuyClick() {
    // A second tap of the hub's buy button would land here and pay for an offer not yet seen.
    if (isOpening) return;
    const auto role = RoleManager::instance().getRoleAttr(roleId);
    // A hero already at the top has nothing to gain, so no payment is started for him.
    if (!role || Holdings::LevelOf(roleId) >= kTopLevel) return;
    PayTools::UpgradeMaxLevel(roleId, kTopLevel, role->oneKeyUpgradePrice, kPayPos, [this](bool result) { OnBuyResult(result); });
}

// A failed payment leaves the offer open for another try. The weapon is added only if it is not
// owned yet, so its count does not grow past the first.
void PushOneKeyPanel::OnBuyResult(bool result) {
    if (!result) return;
    const int weaponId = EquipManagerV2::GetEquipidByRole(roleId);
    if (!Holdings::Owns(weaponId)) ItemManager::instance->AddItem(weaponId, 1);
    OnClose();
    RolesPanel::Show(roleId, true);
}

void PushOneKeyPanel::OnClose() {
    if (panelAnis.size() > kClosing) panelAnis[kClosing]->PlayForward();
}

}  // namespace lumenar
