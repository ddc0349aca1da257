/*
 * Shows the hero, weapon or pet that a panel asks for, and turns it. A SetChoice call stores the
 * id and the matching Look method hides what is in the way. Weapons and pets are built at once,
 * while a hero comes in by delayed calls: CreateRole hides the old one, NextPlayerIn builds the
 * new one as lastPlayer, and DestroyPlayer1 makes him playerModel. Until that last call,
 * playerModel and lastPlayer may be different heroes. The rotate methods only set flags and
 * speeds, which Step turns into movement each frame.
 */
#include "ui/collection/showroom/DemoSceneManager.h"

#include "core/blackboard/GameDataManager.h"
#include "core/log/VelkoLog.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "systems/common/Holdings.h"
#include "systems/common/Models.h"
#include "systems/equipment/EquipManagerV2.h"
#include "systems/levels/ModelLevelManager.h"
#include "systems/pets/PetAnimsCtrl.h"
#include "systems/pets/PetManager.h"
#include "systems/pets/PetModelManager.h"
#include "systems/roles/RoleManager.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/collection/heroes/RolesPanel.h"
#include "ui/collection/pets/PetChooseUI.h"
#include "ui/collection/showroom/ModelParts.h"
#include "ui/collection/showroom/PreviewBox.h"
#include "ui/collection/showroom/UIAnimatorControl.h"
#include "ui/collection/wings/WingsPanel.h"
#include "ui/framework/effects/SimpleTweenAni.h"
#include "ui/framework/effects/UI_TransformExtension.h"

namespace lumenar {
namespace {

using engine::Tweens;

const Register<DemoSceneManager> kRegistered;

constexpr Vec3 kFacingCamera{0, 180, 0};
// A hero's wings have his own id plus this: hero 100 has wings 500.
constexpr int kWingsOfRole = 400;
// The second delay starts when the first has run out, so a hero takes over about 0.6 seconds after
// he was asked for.
constexpr float kEntranceDelay = 0.2f, kHandoverDelay = 0.4f;
constexpr float kStepAngle = 36, kStepTolerance = 1;
constexpr float kParticlePeriod = 3.5f;
constexpr float kSlideTime = 0.8f, kUpgradeSlideX = -34;
constexpr float kShakeTime = 1, kShakeStrength = 5;
constexpr std::string_view kParticleRoutine = "toggleWeaponEffect";

bool IsInState(Ref<engine::Animator> animator, std::string_view tag) {
    return animator && animator->Current().IsTag(tag);
}

}  // namespace

// CallAfter and CancelCall use the names NextPlayerIn and DestroyPlayer1 as strings, so renaming
// either method means changing those strings as well.
void DemoSceneManager::Describe(Type<DemoSceneManager>& type) {
    type.Field("scCamera", &DemoSceneManager::scCamera)
        .Field("playerPos", &DemoSceneManager::playerPos)
        .Field("weaponPos", &DemoSceneManager::weaponPos)
        .Field("petPos", &DemoSceneManager::petPos)
        .Field("deviceGiftPos", &DemoSceneManager::deviceGiftPos)
        .Field("modelPos", &DemoSceneManager::modelPos)
        .Field("upgradeParObj", &DemoSceneManager::upgradeParObj)
        .Field("roleRotateSpeed", &DemoSceneManager::roleRotateSpeed)
        .Field("BaseEffect", &DemoSceneManager::BaseEffect)
        .Field("CameraAnis", &DemoSceneManager::CameraAnis)
        .Field("PrevBox", &DemoSceneManager::PrevBox)
        .Field("BottAni", &DemoSceneManager::BottAni)
        .Field("decaySpeed", &DemoSceneManager::decaySpeed)
        .Method("OnBottAniEnd", &DemoSceneManager::OnBottAniEnd)
        .Method("StartGame", &DemoSceneManager::StartGame)
        .Method("NextPlayerIn", &DemoSceneManager::NextPlayerIn)
        .Method("DestroyPlayer1", &DemoSceneManager::DestroyPlayer1);
}

void DemoSceneManager::SetChoiceRole(int id, bool showWings) {
    roleId = id;
    showWingsUI = showWings;
    LookRole();
}

// The weapon is only hidden and stays in its slot until CreateWeapon replaces it. Both the
// turntable and the hero's slot are turned back, since each can have been rotated separately.
void DemoSceneManager::LookRole() {
    if (weaponModel) weaponModel->SetActive(false);
    InitModelPos();
    playerPos->SetLocalEuler(kFacingCamera);
    CreateRole();
    lastRoleId = roleId;
}

void DemoSceneManager::SetChoiceWeapon(int id, int effectState) {
    weaponId = id;
    wEffectState = effectState;
    LookWeapon();
}

void DemoSceneManager::LookWeapon() {
    HideRole();
    CreateWeapon();
    InitModelPos();
}

void DemoSceneManager::SetChoicePet(int id) {
    petId = id;
    LookPet();
}

void DemoSceneManager::LookPet() {
    HideRole();
    if (weaponModel) weaponModel->SetActive(false);
    CreatePet();
}

void DemoSceneManager::SetChoiceDevice(int id) {
    deviceId = id;
    LookDevice();
}

// Only clears the view; no device model is built here.
void DemoSceneManager::LookDevice() {
    HideRole();
    if (weaponModel) weaponModel->SetActive(false);
}

void DemoSceneManager::ClearPos() {
    // A hero still on his way in would arrive in a slot that a panel has just cleared for its own model.
    CancelCall("NextPlayerIn");
    UI_TransformExtension::DeleteAllChild(playerPos);
    UI_TransformExtension::DeleteAllChild(weaponPos);
}

// Replays the entrance of the hero on display without building him again. With no hero on display
// it falls back to the delayed entrance.
void DemoSceneManager::ShowRoleAni() {
    if (!playerModel) return CreateRole();
    playerModel->SetActive(true);
    if (Holdings::Owns(EquipManagerV2::GetEquipidByRole(roleId))) playerAni->EquipWeapon(true);
    playerAni->PlaySelect(roleId - ItemID::Role1, isNextModel, true, true);
}

// Puts the hero in place at once, without entrance or handover. He is held in lastPlayer and
// lastPlayerAni only, which is enough for canRotateModel.
void DemoSceneManager::ShowRoleIdle(int id) {
    UI_TransformExtension::DeleteAllChild(playerPos);
    playerPos->SetLocalEuler(kFacingCamera);
    if (AddRoleModel(id)) lastPlayerAni->PlayIdle(id);
}

/// A hero who was about to enter stays away too.
void DemoSceneManager::HideRole() {
    CancelCall("NextPlayerIn");
    if (playerAni) playerAni->HideWeaponParticle();
    SetAllActive(std::array{playerModel, lastPlayer}, false);
}

void DemoSceneManager::CreateRole() {
    if (playerModel) {
        playerModel->SetActive(false);
    } else {
        UI_TransformExtension::DeleteAllChild(playerPos);
    }
    // A request that comes while another hero is still on his way in replaces that one.
    CancelCall("NextPlayerIn");
    if (lastPlayer) lastPlayer->SetActive(false);
    CallAfter("NextPlayerIn", kEntranceDelay);
}

// On failure lastPlayer and lastPlayerAni keep their values, so callers must check the result
// before they use the driver.
bool DemoSceneManager::AddRoleModel(int id) {
    const Ref<Node> model = PlaceModel(RoleManager::instance().GetRoleModelWithWeapon(id), playerPos);
    if (!model) return false;
    MoveToInterfaceLayer(model);
    lastPlayer = model;
    lastPlayerAni = model->GetOrAdd<UIAnimatorControl>();
    return true;
}

void DemoSceneManager::NextPlayerIn() {
    // One who never took over would be forgotten in the slot.
    if (lastPlayer && lastPlayer != playerModel) lastPlayer->Destroy();
    // Without a model no handover is scheduled, and the hub keeps the driver it had.
    if (!AddRoleModel(roleId)) return;
    if (const Ref<RolesPanel> hub = RolesPanel::instance()) {
        hub->roleAnimCtl = lastPlayerAni;
        hub->tempPlayTime = lastPlayerAni->LoopSelectInterval;
        hub->IsInUpgradeIdle = false;
    }
    PlayEntrance();
    CallAfter("DestroyPlayer1", kHandoverDelay);
}

// Wings shown for their own panel come first, then an owned weapon, then owned wings, then the
// plain entrance. A hero with both weapon and wings gets two calls, wings first and then
// PlaySelect, with other flags than when either plays alone.
void DemoSceneManager::PlayEntrance() {
    UIAnimatorControl& hero = *lastPlayerAni;
    const int index = roleId - ItemID::Role1;
    const bool hasWings = Holdings::Owns(roleId + kWingsOfRole);
    if (showWingsUI) {
        hero.HideOpenParticle();
        hero.PlayWingSelect(index, true, true);
        if (WingsPanel::instance) WingsPanel::instance->roleAniCtr = lastPlayerAni;
    } else if (Holdings::Owns(EquipManagerV2::GetEquipidByRole(roleId))) {
        if (hasWings) hero.PlayWingSelect(index, false, false);
        hero.EquipWeapon(true);
        hero.PlaySelect(index, isNextModel, true, false);
    } else if (hasWings) {
        hero.PlayWingSelect(index, true, true);
    } else {
        hero.PlaySelect(index, isNextModel, true, true);
    }
}

// The old hero is destroyed only now, having been hidden since CreateRole. If the newest hero is
// already on display, the comparison keeps him from being destroyed.
void DemoSceneManager::DestroyPlayer1() {
    if (!lastPlayer) return;
    if (playerModel && playerModel != lastPlayer) playerModel->Destroy();
    playerModel = lastPlayer;
    playerAni = lastPlayerAni;
}

void DemoSceneManager::CreateWeapon() {
    VelkoLog::Log("CreateWeapon");
    if (weaponModel) weaponModel->Destroy();
    weaponModel = EquipManagerV2::instance->GetEquipModel(weaponId, weaponPos);
    MoveToInterfaceLayer(weaponModel);
    wEffectCtr = weaponModel ? weaponModel->Get<UIWeaponModelController>() : nullptr;
    // Stopped before the null check, so that the alternation begun for the last weapon also ends
    // when the new one has no controller.
    StopRoutine(kParticleRoutine);
    if (!wEffectCtr) return;

    if (wEffectState == kParticlesAlternating) StartRoutine(kParticleRoutine, toggleWeaponEffect());
    if (wEffectState == kParticlesShown || wEffectState == kParticlesHidden)
        wEffectCtr->SetPars(wEffectState == kParticlesShown);
    if (const auto weapon = EquipManagerV2::instance->GetEquipAttribute(weaponId))
        wEffectCtr->ShowEvoState(weapon->m_EvoLevel == 1 ? 0 : 2);
}

// Starts with the particles shown and switches them every 3.5 seconds, so a full cycle takes 7.
// The controller is checked again after each wait, and the loop ends once there is none.
Routine DemoSceneManager::toggleWeaponEffect() {
    for (bool isShown = true; wEffectCtr; isShown = !isShown) {
        wEffectCtr->SetPars(isShown);
        co_await Seconds(kParticlePeriod);
    }
}

void DemoSceneManager::CreatePet() {
    UI_TransformExtension::DeleteAllChild(petPos);
    // Cleared before the model is fetched, so that a pet without model or driver cannot be turned
    // through the previous pet's driver.
    petAniCtr = nullptr;
    const Ref<Node> pet = PetModelManager::SharedPetModelManager()->GetPetModel(petId, ModelType::UI);
    if (!pet) return;
    UI_TransformExtension::SetParentAndInit(pet, petPos);
    petAniCtr = pet->Get<PetAnimsCtrl>();
    if (!petAniCtr) return;
    if (const Ref<PetChooseUI> panel = PetChooseUI::instance) {
        panel->petAnisCtrl = petAniCtr;
        panel->tempPlayTime = petAniCtr->LoopSelectInterval;
    }
    petAniCtr->PlayUISelect(petId, true);
}

// Asks the newest hero, not the one on display, so turning stays barred until his entrance has
// reached the idle state.
bool DemoSceneManager::canRotateModel() const {
    return lastPlayerAni && IsInState(lastPlayerAni->animator, "UIRolesIdle");
}
bool DemoSceneManager::canRotatePet() const { return petAniCtr && IsInState(petAniCtr->petAnimator, "UIPetIdle"); }

// Sets a target 36 degrees from the present angle and drops any spin left from a drag. The target
// is brought back into 0 to 360: clockwise from 350 gives 386, then 26; the other way from 10
// gives -26, then 334.
void DemoSceneManager::rotateModel(bool clockwise) {
    tempspeed = SpeedTowards(clockwise);
    targetY = playerPos->LocalEuler().y + (clockwise ? kStepAngle : -kStepAngle);
    if (targetY < 0) {
        targetY += 360;
    } else if (targetY > 360) {
        targetY = std::fmod(targetY, 360.0f);
    }
    isAutoRotate = false;
    autoSpeed = 0;
    isRotate = true;
}

// The speed is shared with rotateModel and rotatePet, so the latest call sets the pace and
// direction for all three.
void DemoSceneManager::rotateAlways(bool clockwise) {
    tempspeed = SpeedTowards(clockwise);
    isRotate = false;
    isRotateAlways = true;
}

void DemoSceneManager::rotatePet(bool clockwise) {
    tempspeed = SpeedTowards(clockwise);
    isRotatePet = true;
}

// The speed is given without a sign, as Step ignores values of zero or less; the direction goes in
// the flag.
void DemoSceneManager::rotateModelAuto(bool clockwise, float speed) {
    autoClockwise = clockwise;
    autoSpeed = speed;
    isAutoRotate = true;
    isRotate = false;
}

void DemoSceneManager::RotateModel(float length) { modelPos->Rotate(Vec3::Up(), roleRotateSpeed * length); }

// A held button has no effect until its model is idle, and starts turning it then without a new
// call. The checks are made each frame, so turning also pauses when another animation begins.
void DemoSceneManager::Step() {
    if (isRotate) AdvanceStep();
    if (isAutoRotate && autoSpeed > 0) AdvanceInertia();
    if (isRotateAlways && canRotateModel()) playerPos->Rotate(Vec3::Up(), tempspeed);
    if (isRotatePet && canRotatePet()) petPos->Rotate(Vec3::Up(), tempspeed);
}

void DemoSceneManager::AdvanceStep() {
    // Measured round the circle and never overshot: a speed that does not divide the step would otherwise
    // pass the target each frame and turn for ever.
    const float remaining = std::abs(engine::DeltaAngle(playerPos->LocalEuler().y, targetY));
    if (remaining > kStepTolerance) return playerPos->Rotate(Vec3::Up(), Clamp(tempspeed, -remaining, remaining));
    // The last degree is set outright, which also clears tilt on the other axes. At speed 5 a step
    // of 36 takes seven frames to come within 1 degree, and the eighth lands on the target.
    isRotate = false;
    playerPos->SetLocalEuler({0, targetY, 0});
}

// The turn is per frame but the loss is per second: a speed of 10 with the default decaySpeed of
// 20 runs out in half a second. The floor at zero keeps the spin from reversing.
void DemoSceneManager::AdvanceInertia() {
    playerPos->Rotate(Vec3::Up(), autoClockwise ? autoSpeed : -autoSpeed);
    autoSpeed = std::max(autoSpeed - Time::Delta() * decaySpeed, 0.0f);
    isAutoRotate = autoSpeed > 0;
}

void DemoSceneManager::ToggleCameraAni(bool isShowFightUI, bool useAni) {
    for (const Ref<SimpleTweenAni>& rig : CameraAnis) {
        if (useAni) {
            isShowFightUI ? rig->PlayForward() : rig->PlayReverse();
        } else {
            // Stopped first, so that a tween under way does not carry the rig off the position set
            // next.
            rig->StopAni();
            rig->node->SetLocalPosition(isShowFightUI ? rig->to : rig->from);
        }
    }
}

void DemoSceneManager::ShowScCamera() { scCamera->SetEnabled(true); }
void DemoSceneManager::HideScCamera() { scCamera->SetEnabled(false); }

void DemoSceneManager::ShakeCamera() {
    // A shake that began during another would end off the camera's place.
    shake.Kill(true);
    shake = Tweens::Shake(scCamera->node, kShakeTime, kShakeStrength);
}

// Reaches the hero who has taken over, not one who is still entering.
void DemoSceneManager::ShowRoleUpgrade(int id) {
    if (playerAni) playerAni->PlayUpgrade(id);
}

void DemoSceneManager::ShowDeviceUpgrade() { Instantiate(upgradeParObj, Vec3{}, Quat{}); }

void DemoSceneManager::ShowWeaponUpgrde() {
    if (weaponModel) ShowDeviceUpgrade();
}

// Off and then on, so that the effect is enabled afresh even if it is still active from the last
// time.
void DemoSceneManager::ShowBaseUpEffect() {
    BaseEffect->SetActive(false);
    BaseEffect->SetActive(true);
}

// Slides the turntable back to x 0, undoing ShowUpgradeModel, which moves it to -34. All slots
// move with it.
void DemoSceneManager::ShowBuyMode() { Tweens::MoveLocalAxis(modelPos, 0, 0, kSlideTime); }
void DemoSceneManager::ShowUpgradeModel() { Tweens::MoveLocalAxis(modelPos, 0, kUpgradeSlideX, kSlideTime); }

void DemoSceneManager::OnBottAniEnd() {
    if (RolesPanel::instance()) RolesPanel::instance()->PlayBottBtnInitAni();
}

// The level is asked for once and given to both the blackboard and the level manager, so the two
// agree. All values are written before the scene changes.
void DemoSceneManager::StartGame() {
    GameDataManager::setVal(G_DataType::Pet_ID, PetManager::SharedPetManager()->m_OnBoatPetId());
    GameDataManager::setVal(G_DataType::Health_Max, 1);
    GameDataManager::setVal(G_DataType::Health, 1);
    GameDataManager::setVal(G_DataType::游戏难度, NXUIInterface::instance->UIGameDifficulty());
    const int level = ModelLevelManager::instance()->getNextChanllegeLevel();
    GameDataManager::setVal(G_DataType::Game_Level, level);
    ModelLevelManager::instance()->SetCurLevelID(level);
    NXUIInterface::instance->GoToLevelModelScene();
}

}  // namespace lumenar
