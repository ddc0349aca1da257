/*
 * Drives the animations, weapon and attack effect of the rescuer in the cut scenes. Init picks the
 * hero, and CheckWeapon then decides between the bare and the equipped look. The play methods only
 * set animator values and triggers and return at once, so the scene has to time them.
 */
#include "game/bosses/defense/NPCCGController.h"

#include "core/items/ItemManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/SoundSource.h"

namespace lumenar {
namespace {

const Register<NPCCGController> kRegistered;

constexpr int kFirstEquipment = 850;
constexpr float kAttackEffectSeconds = 1;

}  // namespace

void NPCCGController::Describe(Type<NPCCGController>& type) {
    type.Field("anim", &NPCCGController::anim)
        .Field("weaponParts", &NPCCGController::weaponParts)
        .Field("atkAudios", &NPCCGController::atkAudios)
        .Field("attackEffect", &NPCCGController::attackEffect)
        .Method("DoAttack", &NPCCGController::DoAttack)
        .Method("HideAttackEffect", &NPCCGController::HideAttackEffect);
}

void NPCCGController::OnCreated() {
    instance = this;
    audio = Get<engine::SoundSource>();
    HideAttackEffect();
}

void NPCCGController::Init(int index) {
    roleIndex = index;
    CheckWeapon();
}

void NPCCGController::CheckWeapon() {
    // Items follow the hero index, so index 2 is checked against item 852.
    const bool isOwned = ItemManager::instance->GetItem(kFirstEquipment + roleIndex).Count() >= 1;
    useWeaponId = isOwned ? 1 : 0;
    for (const Ref<Node>& part : weaponParts) part->SetActive(isOwned);
}

void NPCCGController::playIdleAni() {
    anim->SetInt("Idle_Ani_Id", useWeaponId);
    anim->SetTrigger("IdleTrigger");
}

void NPCCGController::playAttackAni() {
    // Attack numbers start at 1: 1 without the equipment, 2 with it, while the idle ones are 0 and
    // 1.
    anim->SetInt("Atk_Ani_Id", useWeaponId + 1);
    anim->SetTrigger("AttackTrigger");
    if (!attackEffect) return;
    attackEffect->SetActive(true);
    CallAfter("HideAttackEffect", kAttackEffectSeconds);
}

void NPCCGController::playRunAni() {
    anim->SetInt("Run_Ani_Id", 1);
    anim->SetTrigger("RunTrigger");
}

void NPCCGController::playSucessAni() { anim->SetTrigger("WinTrigger"); }

void NPCCGController::playDanceAni() { anim->SetTrigger("DanceTrigger"); }

// Freezes the figure in its present pose; no method here sets the speed back.
void NPCCGController::StopAni() { anim->speed = 0; }

void NPCCGController::DoAttack() {
    // The upper bound is excluded, so three sounds give an index from 0 to 2.
    if (audio && !atkAudios.empty()) audio->PlayOneShot(atkAudios[Random::Int(0, static_cast<int>(atkAudios.size()))]);
}

void NPCCGController::HideAttackEffect() {
    if (attackEffect) attackEffect->SetActive(false);
}

}  // namespace lumenar
