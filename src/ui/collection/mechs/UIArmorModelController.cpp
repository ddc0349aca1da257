/*
 * Puts a mech's display model on a stand and drives its pose and weapon particles. Present creates
 * the model, moves it to the interface layer and, if the model carries this controller, sets its
 * pose through the animator found in OnCreated. The particles run on their own chain: ShowPars
 * waits and calls SetPars, which turns them on and schedules HidePars.
 */
#include "ui/collection/mechs/UIArmorModelController.h"

#include "core/log/VelkoLog.h"
#include "engine/animation/Animator.h"
#include "systems/equipment/UIArmorManager.h"
#include "ui/collection/showroom/ModelParts.h"
#include "ui/framework/effects/UI_TransformExtension.h"

namespace lumenar {
namespace {

const Register<UIArmorModelController, ArmorUI> kRegistered;

}  // namespace

void UIArmorModelController::Describe(Type<UIArmorModelController>& type) {
    type.Field("weaponPars", &UIArmorModelController::weaponPars)
        .Field("parDelyTime", &UIArmorModelController::parDelyTime)
        .Field("parLifeTime", &UIArmorModelController::parLifeTime)
        .Method("ShowPars", &UIArmorModelController::ShowPars)
        .Method("SetPars", &UIArmorModelController::SetPars)
        .Method("HidePars", &UIArmorModelController::HidePars);
}

Ref<Node> UIArmorModelController::Present(Ref<Node> stand, int armorId, int evoLevel) {
    const Ref<Template> mech = UIArmorManager::instance->GetLevelPrefab(armorId, evoLevel);
    // Callers keep the null and test it before destroying the old model, so a mech without a
    // prefab just leaves its stand empty.
    if (!mech) return nullptr;
    const Ref<Node> model = UI_TransformExtension::AddChild(stand, mech);
    MoveToInterfaceLayer(model);
    if (const auto poses = model->Get<UIArmorModelController>()) {
        // Evolution 1 poses without a weapon, 2 and above with one.
        poses->ShowWeapon(evoLevel > 1);
        // Selection ids count from 0: the id WeaponStart plays 0, WeaponStart + 2 plays 2.
        poses->PlaySelect(armorId - ItemID::WeaponStart, true, true);
    }
    return model;
}

void UIArmorModelController::OnCreated() {
    animator = node->GetInChildren<engine::Animator>();
    if (!animator) VelkoLog::Error("子物体没有animator");
}

void UIArmorModelController::PlaySelect(int aniId, bool fromLeft, bool isSelectIn) {
    if (!animator) return VelkoLog::Log("animator is null");
    // PlaySelect can run repeatedly on one model; this keeps it to a single listener.
    animator->node->GetOrAdd<PlayerModelAniListener>();
    animator->SetTrigger("UI_IsPlaySelect");
    animator->SetInt("UI_SelectId", aniId);
    animator->SetBool("UI_SelectLeft", fromLeft);
    animator->SetBool("UI_SelectIn", isSelectIn);
}

void UIArmorModelController::ShowWeapon(bool isWeapon) {
    if (animator) animator->SetBool("UIIsHaveWeapon", isWeapon);
}

void UIArmorModelController::SetPars() {
    VelkoLog::Log("SetPars");
    SetAllActive(weaponPars, true);
    // The method is given by name, so renaming HidePars means changing this string too. With the
    // default times the particles appear 0.2 seconds after ShowPars and vanish at 3.2.
    CallAfter("HidePars", parLifeTime);
}

void UIArmorModelController::HidePars() { SetAllActive(weaponPars, false); }

}  // namespace lumenar
