/*
 * Equips a driver's model with two copies of a mech and plays their upgrade. PlayAni has to come
 * first: it chooses the mech and builds both guns. PlayUpgeade then starts the animations, and
 * OnGunUpgradeHalf rebuilds the guns part-way through at the level the item has by then.
 */
#include "ui/collection/mechs/WeaponDriver.h"

#include "engine/animation/Animator.h"
#include "systems/common/Holdings.h"
#include "systems/equipment/UIArmorManager.h"
#include "ui/framework/effects/UI_TransformExtension.h"

namespace lumenar {
namespace {

const Register<WeaponDriver> kRegistered;

}  // namespace

void WeaponDriver::Describe(Type<WeaponDriver>& type) {
    type.Field("gunPos1", &WeaponDriver::gunPos1)
        .Field("gunPos2", &WeaponDriver::gunPos2)
        .Field("driverAnimator", &WeaponDriver::driverAnimator)
        .Method("PlayAni", &WeaponDriver::PlayAni)
        .Method("PlayUpgeade", &WeaponDriver::PlayUpgeade)
        .Method("OnGunUpgradeHalf", &WeaponDriver::OnGunUpgradeHalf);
}

void WeaponDriver::PlayAni(int mechId) {
    weaponId = mechId;
    weaponManager = UIArmorManager::instance;
    weaponItem = &Holdings::Of(mechId);
    CreateWeapons();
}

void WeaponDriver::CreateWeapons() {
    // Before PlayAni there is no mech to build, so an early OnGunUpgradeHalf does nothing.
    if (!weaponItem || !weaponManager) return;
    gunAni1 = CreateWeaponModel(weaponItem->Level(), gunPos1);
    gunAni2 = CreateWeaponModel(weaponItem->Level(), gunPos2);
}

Ref<engine::Animator> WeaponDriver::CreateWeaponModel(int level, Ref<Node> parentPos) const {
    const Ref<Node> model = weaponManager->GetLevelModel(weaponId, level);
    // Tested before the stand is cleared, so a missing model leaves the old gun in place, though
    // its animator is no longer kept.
    if (!model) return nullptr;
    UI_TransformExtension::DeleteAllChild(parentPos);
    UI_TransformExtension::SetParentAndInit(model, parentPos);
    // A mech's model carries its animator on the body below its root.
    return model->GetInChildren<engine::Animator>();
}

void WeaponDriver::PlayUpgeade() {
    if (weaponItem) weaponItem = &Holdings::Of(weaponId);
    for (const Ref<engine::Animator>& gun : {gunAni1, gunAni2}) {
        // A gun whose model or animator was not found is skipped, and the other still plays.
        if (gun) gun->SetTrigger("IsPlayUpgrade");
    }
    if (driverAnimator) driverAnimator->SetTrigger("IsShapeChange");
}

}  // namespace lumenar
