/*
 * Runs the stage in two ways: looping skill demos before one animated camera, and still
 * comparisons before a left and a right one. A demo goes through Stage, which records the kind and
 * subject in ctype and prevId, then places a model and calls Perform, which starts the skill and
 * sets loopTime. Step counts loopTime down and Replay performs again, unasked, until Reset.
 * Comparisons use slots of their own and leave the loop alone, so a demo has to be ended by Reset
 * before one is shown.
 */
#include "ui/collection/showroom/PreviewBox.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "systems/common/Models.h"
#include "systems/equipment/DeviceManager.h"
#include "systems/equipment/EquipManagerV2.h"
#include "systems/pets/PetAnimsCtrl.h"
#include "systems/pets/PetModelManager.h"
#include "systems/roles/RoleManager.h"
#include "ui/collection/showroom/ModelParts.h"
#include "ui/collection/showroom/UIAnimatorControl.h"
#include "ui/collection/showroom/UIObstacleCtr.h"
#include "ui/framework/effects/UI_TransformExtension.h"

namespace lumenar {
namespace {

const Register<PreviewBox> kRegistered;

/// The skill camera's "CameraMoveType" between demos; during one it is the demo's kind.
constexpr int kCameraAtRest = -1;
// Pets are numbered from 1, so ItemID::Pet1 becomes 1 and the pet after it 2; heroes are numbered
// from 0.
constexpr int kPetBeforeFirst = ItemID::Pet1 - 1;
/// Models whose shape needs a place or a pose of its own in a comparison.
constexpr int kSecondSlotPet = 33, kThirdSlotPet = 34, kRestlessPet = 36, kSecondPairWeapon = 856;

/// None for a pet that has not been downloaded.
Ref<PetAnimsCtrl> AddPet(int petId, Ref<Node> slot) {
    const Ref<Node> pet = PetModelManager::SharedPetModelManager()->GetPetModel(petId, ModelType::UI);
    if (!pet) return nullptr;
    UI_TransformExtension::SetParentAndInit(pet, slot);
    MoveToInterfaceLayer(pet);
    return pet->Get<PetAnimsCtrl>();
}

// The model is requested directly into its slot. A weapon without a particle controller is still
// shown.
void AddWeapon(int weaponId, Ref<Node> slot, bool showParticles) {
    const Ref<Node> weapon = EquipManagerV2::instance->GetEquipModel(weaponId, slot);
    if (!weapon) return;
    MoveToInterfaceLayer(weapon);
    if (const auto particles = weapon->Get<UIWeaponModelController>()) particles->SetPars(showParticles);
}

}  // namespace

void PreviewBox::Describe(Type<PreviewBox>& type) {
    type.Field("RolePos", &PreviewBox::RolePos)
        .Field("CameraAniCtl", &PreviewBox::CameraAniCtl)
        .Field("PetPos", &PreviewBox::PetPos)
        .Field("UIShowCameraL", &PreviewBox::UIShowCameraL)
        .Field("UWeaponPosL", &PreviewBox::UWeaponPosL)
        .Field("UWeaponPos2L", &PreviewBox::UWeaponPos2L)
        .Field("UWeaponPosR", &PreviewBox::UWeaponPosR)
        .Field("UWeaponPos2R", &PreviewBox::UWeaponPos2R)
        .Field("UIShowCameraR", &PreviewBox::UIShowCameraR)
        .Field("UPetPosL", &PreviewBox::UPetPosL)
        .Field("UPetPosR", &PreviewBox::UPetPosR)
        .Field("RobotGift", &PreviewBox::RobotGift)
        .Field("ObstaclePref_pet", &PreviewBox::ObstaclePref_pet)
        .Field("ObstaclePref_weapon", &PreviewBox::ObstaclePref_weapon)
        .Field("ObstaclePref_device", &PreviewBox::ObstaclePref_device)
        .Field("ObstaclePos", &PreviewBox::ObstaclePos)
        .Method("PlayNextTween3", &PreviewBox::PlayNextTween3);
}

void PreviewBox::OnCreated() {
    showScene(false, cameraType::showSkill);
    // Read before any demo has moved the rig; RestartCamera returns it to this place.
    cameraDefaultPos = CameraAniCtl->node->LocalPosition();
}

// Keeps the skill camera and the comparison pair from being on together. With `visible` false both
// go off, whatever the type.
void PreviewBox::showScene(bool visible, cameraType _type) {
    CameraAniCtl->node->SetActive(visible && _type == cameraType::showSkill);
    SetAllActive(std::array{UIShowCameraL, UIShowCameraR}, visible && _type == cameraType::showUI);
    // Only switched off here: showing a demo or a comparison leaves the gift as it was.
    if (!visible) RobotGift->SetActive(false);
}

void PreviewBox::Reset() {
    showScene(false, cameraType::showSkill);
    RestartCamera();
    CameraAniCtl->SetInt("CameraMoveType", kCameraAtRest);
    UI_TransformExtension::DeleteAllChild(RolePos);
    UI_TransformExtension::DeleteAllChild(PetPos);
    // Step does nothing from here on, until a later Perform finds a driver.
    loopAni = false;
    RemoveSkillObjects();
}

// The rig is put back before the trigger, so each pass of the camera move starts from the same
// place.
void PreviewBox::RestartCamera() {
    CameraAniCtl->node->SetLocalPosition(cameraDefaultPos);
    CameraAniCtl->SetTrigger("CameraMove");
}

// Only the driver of the current kind is asked, so ctype must still name the demo being cleared. A
// role demo has no branch because it only plays a select animation.
void PreviewBox::RemoveSkillObjects() {
    if (ctype == showType::pet && petAnisCtr) petAnisCtr->ResetAllSkillCtr();
    if (ctype == showType::weapon && roleAniCtr) roleAniCtr->ResetWeaponSkillCtr();
    if (ctype == showType::device && roleAniCtr) roleAniCtr->ResetDeviceSkillCtr();
}

void PreviewBox::ShowRole(int roleId) {
    // ItemID::Role1 is stored as 0 and the role three after it as 3; AddHero adds ItemID::Role1
    // back.
    Stage(showType::role, roleId - ItemID::Role1);
    AddHero(prevId);
    Perform(false);
}

void PreviewBox::ShowDevice(int deviceId) {
    const int index = deviceId - DeviceManager::DeviceStartId();
    // Picks the hero that carries the device: the third device has index 2 and goes to
    // ItemID::Role1 + 2. prevId keeps the whole item id, which PlayDeviceSkill takes.
    Stage(showType::device, deviceId);
    CameraAniCtl->SetInt("RoleIndex", index);
    AddHero(index);
    Perform(false);
}

void PreviewBox::ShowPet(int petId) {
    Stage(showType::pet, petId - kPetBeforeFirst);
    petAnisCtr = AddPet(petId, PetPos);
    Perform(false);
}

void PreviewBox::ShowWeapon(int weaponId) {
    Stage(showType::weapon, weaponId);
    AddHero(weaponId - EquipManagerV2::EquipStartId());
    Perform(false);
}

// Adds to RolePos without clearing it, so an earlier hero must be deleted first. When no model
// comes back, roleAniCtr becomes null, which Perform reads as nothing to play.
void PreviewBox::AddHero(int index) {
    const Ref<Node> hero = PlaceModel(RoleManager::instance().GetRoleModelWithWeapon(ItemID::Role1 + index), RolePos);
    roleAniCtr = hero ? hero->Get<UIAnimatorControl>() : nullptr;
}

void PreviewBox::Stage(showType kind, int subject) {
    showScene(true, cameraType::showSkill);
    CameraAniCtl->SetTrigger("CameraMove");
    // The enum's order is what the animator sees: device 0, pet 1, weapon 2, role 3. Reordering
    // showType would change which camera move plays.
    CameraAniCtl->SetInt("CameraMoveType", static_cast<int>(kind));
    ctype = kind;
    prevId = subject;
}

// Needs ctype, prevId and the matching driver to be set already. loopTime is taken from the model
// on each pass, so every piece loops at its own pace.
void PreviewBox::Perform(bool isReplay) {
    // A model that could not be made (a pet not yet downloaded) has no driver to loop.
    loopAni = ctype == showType::pet ? static_cast<bool>(petAnisCtr) : static_cast<bool>(roleAniCtr);
    if (!loopAni) return;
    switch (ctype) {
        case showType::role:
            loopTime = roleAniCtr->LoopSelectInterval;
            // PlaySelect brings the particles back after its delay; hiding them first makes them
            // appear anew on each pass.
            if (isReplay) roleAniCtr->HideRoleParticle();
            return roleAniCtr->PlaySelect(prevId, true, true, true);
        case showType::device:
            // A replay sets its dummies up before the skill starts again, the first showing after.
            if (isReplay) PlaceDummies(ObstaclePref_device, roleAniCtr->HitBlood_device);
            loopTime = roleAniCtr->DeviceLoopTime;
            roleAniCtr->PlayDeviceSkill(prevId, {});
            if (!isReplay) PlaceDummies(ObstaclePref_device, roleAniCtr->HitBlood_device);
            return;
        case showType::pet:
            if (isReplay) PlaceDummies(ObstaclePref_pet, petAnisCtr->HitBlood);
            loopTime = petAnisCtr->LoopSkillTime;
            petAnisCtr->PlaySkill(prevId, {});
            if (!isReplay) PlaceDummies(ObstaclePref_pet, petAnisCtr->HitBlood);
            return;
        case showType::weapon:
            // A weapon replay builds a new hero, where the other kinds reuse the model they have.
            if (isReplay) {
                PlaceDummies(ObstaclePref_weapon, roleAniCtr->HitBlood_weapon);
                UI_TransformExtension::DeleteAllChild(RolePos);
                AddHero(prevId - EquipManagerV2::EquipStartId());
                // AddHero has replaced roleAniCtr, so the test at the top no longer vouches for
                // it; the lines below would follow a null driver.
                loopAni = static_cast<bool>(roleAniCtr);
                if (!loopAni) return;
            }
            loopTime = roleAniCtr->WeaponLoopTime;
            roleAniCtr->EquipWeapon(true);
            roleAniCtr->PlaySelect(prevId - EquipManagerV2::EquipStartId(), true, true, false);
            roleAniCtr->PlayPlayerWeaponSkillAni({});
            if (!isReplay) PlaceDummies(ObstaclePref_weapon, roleAniCtr->HitBlood_weapon);
            return;
    }
}

// Clears each slot before filling it, so every pass meets new dummies with full hit points.
// Without a template the slots are left untouched.
void PreviewBox::PlaceDummies(Ref<Template> dummy, int hitPoints) {
    if (!dummy) return;
    for (const Ref<Node>& slot : ObstaclePos) {
        UI_TransformExtension::DeleteAllChild(slot);
        if (const auto target = PlaceModel(dummy, slot)->GetInChildren<UIObstacleCtr>()) target->init(hitPoints);
    }
}

void PreviewBox::Step() {
    if (!loopAni) return;
    loopTime -= Time::Delta();
    // The overshoot is dropped, not carried over: 0.01 s left and a 0.03 s frame give -0.02, and
    // Perform then sets a full interval.
    if (loopTime <= 0) Replay();
}

// Skill objects go before Perform, because a weapon replay swaps roleAniCtr and the old driver
// could no longer be reached to clear them.
void PreviewBox::Replay() {
    RestartCamera();
    RemoveSkillObjects();
    Perform(true);
}

void PreviewBox::CreatePet(int petId, bool isMax) {
    showScene(true, cameraType::showUI);
    clearUIPos();
    // Both pet lists need at least three slots, since `at` throws on a missing one.
    const int slot = petId == kSecondSlotPet ? 1 : petId == kThirdSlotPet ? 2 : 0;
    if (isMax) {
        // The left model has just been cleared away; grades shown later go to the right one alone.
        petCtrL = nullptr;
        petCtrR = AddPet(petId, UPetPosR.at(slot));
        return;
    }
    petCtrL = AddPet(petId, UPetPosL.at(slot));
    if (petCtrL && petCtrL->petAnimator) {
        // The present grade is frozen by switching its animator off, except for the one pet that
        // plays its stay animation instead.
        petId == kRestlessPet ? petCtrL->PlayStay(petId) : petCtrL->petAnimator->SetEnabled(false);
    }
    petCtrR = AddPet(petId, UPetPosR.at(slot));
}

// Level 1 shows B beside A, level 2 shows A beside S, and at the top only the right model is set,
// to S. Either side may be null if its pet could not be made.
void PreviewBox::RefreshEvoState(bool ismax, int curEvoLevel) {
    using enum PetEvoQuality;
    if (petCtrL && !ismax) petCtrL->ShowEvoPart(curEvoLevel == 1 ? B : curEvoLevel == 2 ? A : S);
    if (petCtrR) petCtrR->ShowEvoPart(!ismax && curEvoLevel == 1 ? A : S);
}

void PreviewBox::CreateWeapon(int weaponId, bool inImbue, bool isMaxState) {
    showScene(true, cameraType::showUI);
    clearUIPos();
    const bool usesSecondPair = weaponId == kSecondPairWeapon;
    if (!isMaxState) AddWeapon(weaponId, usesSecondPair ? UWeaponPos2L : UWeaponPosL, false);
    // Only the right-hand weapon can show imbue particles; the left one is always added with them
    // off.
    AddWeapon(weaponId, usesSecondPair ? UWeaponPos2R : UWeaponPosR, inImbue);
}

void PreviewBox::clearUIPos() {
    // The four single weapon slots are wrapped in a vector so that one loop clears them along with
    // the pet lists.
    for (const auto& slots : {UPetPosL, UPetPosR, std::vector{UWeaponPosL, UWeaponPos2L, UWeaponPosR, UWeaponPos2R}}) {
        for (const Ref<Node>& slot : slots) UI_TransformExtension::DeleteAllChild(slot);
    }
}

void PreviewBox::EnableGiftCamera(bool isEnabled) {
    // Inactive nodes are searched too, so the camera can be set while RobotGift is hidden. Only
    // the camera changes, not the gift.
    if (const auto camera = RobotGift->GetInChildren<engine::Camera>(Inactive::Include)) camera->SetEnabled(isEnabled);
}

void PreviewBox::PlayNextTween3(Ref<Node> target) { engine::Tweens::Pause(target); }

}  // namespace lumenar
