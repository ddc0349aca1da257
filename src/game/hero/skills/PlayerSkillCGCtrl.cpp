/*
 * Runs a skill's cut-scene by the main animator's clock. Enabling it starts the role's animation
 * on figure and camera and rewinds the effect list; each step then watches the state tagged
 * "Skill", starts effects as their times pass, and finishes after endTime.
 */
#include "game/hero/skills/PlayerSkillCGCtrl.h"

#include "core/blackboard/GameDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"

namespace lumenar {
namespace {

const Register<PlayerSkillCGCtrl, CGAnimationEventReceiver> kRegistered;

}  // namespace

void PlayerSkillCGCtrl::Describe(Type<PlayerSkillCGCtrl>& type) {
    type.Field("camAnim", &PlayerSkillCGCtrl::camAnim)
        .Field("camAnimator", &PlayerSkillCGCtrl::camAnimator)
        .Field("camAnimClip", &PlayerSkillCGCtrl::camAnimClip)
        .Field("endTime", &PlayerSkillCGCtrl::endTime)
        .Field("LMRParticleConfigs", &PlayerSkillCGCtrl::LMRParticleConfigs);
}

void PlayerSkillCGCtrl::OnEnabled() {
    // Role indices start at 0 and the animators' RoleID at 1, so index 0 is sent as 1.
    const int roleNumber = GameDataManager::getCurrentRoleIndex() + 1;
    if (mainAnim) {
        mainAnim->SetTrigger("SkillTrigger");
        mainAnim->SetInt("RoleID", roleNumber);
    }
    if (camAnim && camAnimClip) camAnim->Play(camAnimClip->name);
    if (camAnimator) camAnimator->SetInt("RoleID", roleNumber);
    part2Step = 0;
}

void PlayerSkillCGCtrl::Step() {
    // Another state's normalised time says nothing about the skill and could end the scene too
    // early.
    if (!mainAnim || !mainAnim->Current().IsTag("Skill")) return;
    if (mainAnim->Current().normalizedTime > endTime) {
        if (OnCGEnd) OnCGEnd();
        node->Destroy();
    }
    UpdateLMRPart2();
}

void PlayerSkillCGCtrl::UpdateLMRPart2() {
    // At most one effect starts per call: two entries timed 0.2 begin in successive frames, and an
    // entry listed behind a later one waits for it.
    if (part2Step < LMRParticleConfigs.size() && mainAnim->Current().normalizedTime > LMRParticleConfigs[part2Step].time) {
        CreateParticle(LMRParticleConfigs[part2Step++]);
    }
}

void PlayerSkillCGCtrl::CreateParticle(const LMRParticleConfig& config) {
    if (!config.effect_p || !config.parent_t) return;
    const Ref<Node> effect = CreateParticle(config.parent_t->Position(), config.effect_p);
    if (config.isFollow) effect->SetParent(config.parent_t);
}

Ref<Node> PlayerSkillCGCtrl::CreateParticle(Vec3 position, Ref<Template> effect) {
    return Instantiate(effect, position, effect->Rotation());
}

}  // namespace lumenar
