// The hero's three skill shows.

#include "core/blackboard/GameDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/clocks/Clock.h"
#include "engine/render/Camera.h"
#include "game/hero/models/NodeLists.h"
#include "game/hero/models/PlayerModelController.h"
#include "game/hero/skills/ClearingRunner.h"
#include "game/run/flow/Master.h"

namespace lumenar {
namespace {

// Measured against the Skill state's normalizedTime, so it is a share of the clip and not a number
// of seconds.
constexpr float kWeaponShowEnd = 0.95f;
constexpr std::string_view kRoleSkillOver = "EquipSkillOverTrigger";

// Counts roles from 1, because EndShowAnimation writes RoleId 0 to mean that no role's show is
// playing.
int RoleNumber() { return GameDataManager::getCurrentRoleIndex() + 1; }

/// From its start, even when the last show cut it short.
void Replay(Ref<engine::ClipPlayer> player, std::string_view clip = {}) {
    if (!player) return;
    player->Stop();
    player->Play(clip);
}

void Enable(Ref<engine::Camera> camera, bool isEnabled) {
    if (camera) camera->SetEnabled(isEnabled);
}

// Calls must come in pairs. PlayPlayerNewSkillAni holds the run and EndRoleSkillShow lets it go;
// an exit that skipped the release would leave the Root clock paused.
void HoldRun(bool isHeld) {
    Master::canPause = !isHeld;
    engine::Clock::Named("Root").paused = isHeld;
}

}  // namespace

// Each show also refuses while it runs itself: started again, it pushed the body back a second time and the end put
// it forward only once, so the model stayed displaced.
void PlayerModelController::PlayPlayerNewSkillAni(OnLevelCGEnd callback) {
    // The test comes before anything is changed, so a refused call leaves the running show and its
    // stored callback alone. The refused call's own callback is dropped and never runs.
    if (isPlaySkilling || isWeaponSkilling || isPlayNewSkilling) return;
    OnSkillAniEnd = std::move(callback);
    particleStep = 0;
    // Without the show no flag is set and no body, camera or clock is touched, so there is nothing
    // to undo. The end is reported at once and does not wait for the routine to launch its
    // runners.
    if (dontShowRoleSkillAction) {
        StartRoutine(CreateSkill());
        return CallShowEnd();
    }
    StartShowAnimation("SkillTrigger");
    StartRoleSkillCamera();
    MoveBody(-fixZ);
    isPlayNewSkilling = true;
    HoldRun(true);
    if (!mainCamera) mainCamera = engine::Camera::Main();
    timer = 0;
    StartRoutine(equipSkillPrefab ? CreateSkill() : ScanEnemy());
}

void PlayerModelController::PlayPlayerWeaponSkillAni(OnLevelCGEnd callback) {
    if (isPlaySkilling || isWeaponSkilling || isPlayNewSkilling) return;
    StartShowAnimation("WeaponSkillTrigger");
    ShowWeaponParticle();
    Replay(CameraTargetAni);
    Replay(WeaponSkillCamAni, "WeaponSkillAnimation");
    Enable(WeaponSkillCloseUpCamera, true);
    OnSkillAniEnd = std::move(callback);
    MoveBody(-WeaponfixZ);
    isWeaponSkilling = true;
}

// Unlike PlayPlayerNewSkillAni, this neither holds the run nor launches runners, and its end
// depends on the animation's progress alone.
void PlayerModelController::PlayPlayerSkillAni(OnLevelCGEnd callback) {
    if (isPlaySkilling || isWeaponSkilling || isPlayNewSkilling) return;
    StartShowAnimation("SkillTrigger");
    StartRoleSkillCamera();
    OnSkillAniEnd = std::move(callback);
    particleStep = 0;
    MoveBody(-fixZ);
    isPlaySkilling = true;
}

void PlayerModelController::StartShowAnimation(std::string_view trigger) {
    const auto animator = BodyAnimator();
    if (!animator) return;
    animator->SetTrigger(trigger);
    animator->SetInt("RoleId", RoleNumber());
    // Advancing by zero lets the animator act on the trigger without time passing. LateStep takes
    // a state without the Skill tag as the end of a show, so a trigger still waiting could end the
    // show on its first step.
    animator->Advance(0);
}

void PlayerModelController::EndShowAnimation(std::string_view trigger) {
    const auto animator = BodyAnimator();
    if (!animator) return;
    animator->SetInt("RoleId", 0);
    animator->SetTrigger(trigger);
}

void PlayerModelController::StartRoleSkillCamera() {
    UnloadWeapon();
    Replay(CameraTargetAni);
    // The index counts from 0 and the clip names from 1: roleIndex 2 plays SkillCamera_3.
    Replay(SkillCamAni, fmt::format("SkillCamera_{}", roleIndex + 1));
    Enable(SkillCloseUpCamera, true);
}

// Shifts along the parent's forward axis, relative to where the body is now. Each start passes the
// negative of what its end passes: with fixZ 2 the body goes from 0 to -2 and back to 0. A start
// without its end, or an end run twice, leaves it displaced.
void PlayerModelController::MoveBody(float forward) {
    if (const auto animator = BodyAnimator()) {
        animator->node->SetLocalPosition(animator->node->LocalPosition() + Vec3::Forward() * forward);
    }
}

// Empty both without an animator and outside a state tagged Skill. The update methods take either
// as the end, so a show on a model without an animator still finishes and calls back.
std::optional<float> PlayerModelController::SkillProgress() const {
    const auto animator = BodyAnimator();
    if (!animator) return std::nullopt;
    const engine::AnimatorStatus state = animator->Current();
    return state.IsTag("Skill") ? std::optional(state.normalizedTime) : std::nullopt;
}

// The flags are read one after another, so a weapon show started by the callback of an ending
// skill show gets its first update in the same step.
void PlayerModelController::LateStep() {
    if (isPlaySkilling) UpdateSkillShow();
    if (isWeaponSkilling) UpdateWeaponShow();
    if (isPlayNewSkilling) UpdateRoleSkillShow();
}

void PlayerModelController::UpdateSkillShow() {
    if (const auto progress = SkillProgress(); progress && *progress < EndTime) return PlayDueParticle(*progress);
    // Cleared before CallShowEnd, or a callback that starts another show would be refused by the
    // guard.
    isPlaySkilling = false;
    Enable(SkillCloseUpCamera, false);
    MoveBody(fixZ);
    EndShowAnimation(kRoleSkillOver);
    CallShowEnd();
    CheckWeapon();
}

void PlayerModelController::UpdateWeaponShow() {
    if (const auto progress = SkillProgress(); progress && *progress < kWeaponShowEnd) return;
    isWeaponSkilling = false;
    Enable(WeaponSkillCloseUpCamera, false);
    MoveBody(WeaponfixZ);
    EndShowAnimation("weaponSkillEndTrigger");
    HideWeaponParticle();
    CallShowEnd();
}

void PlayerModelController::UpdateRoleSkillShow() {
    if (const auto progress = SkillProgress()) {
        timer += Time::Delta();
        if (timer < EndTime) return PlayDueParticle(*progress);
    }
    EndRoleSkillShow();
}

void PlayerModelController::EndRoleSkillShow() {
    // Reading and clearing the flag in one step makes a second call harmless: it returns before it
    // could push the body forward again.
    if (!std::exchange(isPlayNewSkilling, false)) return;
    Enable(SkillCloseUpCamera, false);
    MoveBody(fixZ);
    if (!dontShowRoleSkillAction) EndShowAnimation(kRoleSkillOver);
    HoldRun(false);
    CallShowEnd();
    CheckWeapon();
}

void PlayerModelController::CallShowEnd() {
    // The member is emptied before the call, so each callback runs once, and one that starts a new
    // show can store its successor without having it wiped here.
    if (const OnLevelCGEnd callback = std::exchange(OnSkillAniEnd, {})) callback();
}

void PlayerModelController::ShowWeaponParticle() { SetAllActive(weaponParticles, true); }

void PlayerModelController::HideWeaponParticle() { SetAllActive(weaponParticles, false); }

// Plays at most one cue per call and looks only at the next one, so the list must be in order of
// time. With cues at 0.2 and 0.25 and progress jumping to 0.3, the first plays now and the second
// on the next call.
void PlayerModelController::PlayDueParticle(float progress) {
    if (particleStep < LMRParticleConfigs.size() && progress > LMRParticleConfigs[particleStep].time) {
        CreateParticle(LMRParticleConfigs[particleStep++]);
    }
}

void PlayerModelController::CreateParticle(const LMRParticleConfig& particleConfig) {
    // A cue the model leaves half set has nothing to place, or nowhere to place it.
    if (!particleConfig.effect_p || !particleConfig.parent_t) return;
    const Quat ownRotation = particleConfig.effect_p->LocalRotation();
    const Ref<PlayerModelController> hero = OfHero();
    const Quat heroTurn = (hero ? hero->node : node)->LocalRotation();
    const Ref<Node> effect =
        Instantiate(particleConfig.effect_p, particleConfig.parent_t->Position(), ownRotation * heroTurn);
    // An effect that does not follow stays in the world where it was created, with the hero's turn
    // built into its rotation.
    if (!particleConfig.isFollow) return;
    effect->SetParent(particleConfig.parent_t);
    // The parent now adds its own turn, so the local rotation goes back to the prefab's alone.
    effect->SetLocalPose(effect->LocalPosition(), ownRotation, Vec3::One() * particleConfig.scale);
}

// Launches one runner, then yields frames until the interval has passed, also after the last one.
// An interval of 0 launches all in the same frame.
Routine PlayerModelController::CreateSkill() {
    if (!equipSkillPrefab) co_return;
    for (int i = 0; i < equipSkillCount; ++i) {
        LaunchClearingRunner(equipSkillPrefab, i, equipSkillDuration);
        for (timer = 0; timer < equipSkillInterval;) {
            timer += Time::Delta();
            co_await NextFrame();
        }
    }
}

}  // namespace lumenar
