/*
 * Turns the game's calls for actions into animator parameters. They all pass through Set as
 * floats: Trigger writes 1, Clear writes 0, and SetForOneFrame raises a value briefly and lowers
 * it again. Several actions clear the parameters of others, so that an older request does not play
 * after a newer one. Some calls reach beyond the model and change the hero's Character flags, the
 * camera effect or the permission to pause.
 */
#include "game/hero/rig/AnimatorControl.h"

#include "core/blackboard/GameDataManager.h"
#include "core/log/VelkoLog.h"
#include "engine/animation/Animator.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/hero/control/PlayerControl.h"
#include "game/run/flow/Master.h"
#include "game/run/streaming/GroundManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "game/hero/skills/PlayerAttackCtrl.h"
#include "game/hero/models/HeroAnimation.h"

namespace lumenar {

namespace {

const Register<AnimatorControl> kRegistered;

/// Tags the states of a charge, which jumps, rolls and blows do not interrupt.
constexpr const char* kChargeTag = "Acc";
constexpr int kFlyingSkill = 8;
constexpr int kShootRunning = 1, kShootStanding = 2;
constexpr int kBackToRunning = 0, kBackToStanding = -1;

// Shared by the run, jump and roll variants, so a new range reaches all three.
int RandomVariant() { return Random::Int(1, 3); }

// The flag is the hero's, whichever model this component drives, and it changes even when there is
// no animator.
void SetHeroFlag(bool Character::*flag, bool value) {
    const Ref<PlayerControl> hero = PlayerControl::Instance();
    if (hero && hero->character) (*hero->character).*flag = value;
}

void StopHighJumpEffect() {
    if (CameraFollow::Instance) CameraFollow::Instance->StopHighJumpEffect();
}

}  // namespace

void AnimatorControl::Describe(Type<AnimatorControl>& type) {
    type.Field("changeRunAniTime", &AnimatorControl::changeRunAniTime)
        .Field("changeRunAniProb", &AnimatorControl::changeRunAniProb);
}

void AnimatorControl::OnCreated() {
    Init();
    if (animator) animator->node->GetOrAdd<PlayerAnimationEventReceiver>();
}

void AnimatorControl::Init() { animator = GetInChildren<engine::Animator>(); }

void AnimatorControl::ResetAnimator(std::string_view name) {
    // An unknown name keeps the present animator.
    if (const Ref<Node> model = node->FindChild(name)) animator = model->GetInChildren<engine::Animator>();
}

void AnimatorControl::Step() {
    tempT += Time::Delta();
    if (tempT < changeRunAniTime) return;
    // The wait starts again whether or not a variant plays. With the defaults there is a chance
    // every 3 seconds, taken about four times in five.
    tempT = 0;
    if (Random::Int(0, 100) <= changeRunAniProb) changeRunAni(RandomVariant());
}

void AnimatorControl::Set(std::string_view parameter, float value) {
    if (animator) animator->SetFloat(parameter, value);
}

Routine AnimatorControl::SetForOneFrame(const char* parameter, float value) {
    Set(parameter, value);
    // Contacts come after the frame's animation, so the value has to outlast the next frame's.
    co_await NextFrame();
    co_await EndOfFrame();
    Clear(parameter);
}

bool AnimatorControl::IsInState(std::string_view tag) const {
    // The next state counts too, so a jump asked for while a charge is still blending in is
    // dropped as well.
    return animator && (animator->Current().IsTag(tag) || animator->Next().IsTag(tag));
}

// Lasting switches such as IsInAir, IsRide and isRollLoop are not in the list, so a ride or a roll
// loop outlives a reset.
void AnimatorControl::Reset() {
    for (const char* trigger : {"HitTrigger", "RollTrigger", "JumpTrigger", "TurnTrigger", "FlyTrigger", "AccTrigger", "HurtTrigger", "HighJumpTrigger", "InAirTrigger", "ResurrectionTrigger"}) {
        Clear(trigger);
    }
}

void AnimatorControl::SetRunSpeed(float speed) {
    if (speed < 0) return;
    Set("runSpeed", speed);
    runAnimSpeed = speed;
}

void AnimatorControl::changeRunAni(int aniId) {
    // Pet index 0 becomes PetID 1.
    Set("PetID", GameDataManager::getCurrentPetIndex() + 1);
    StartRoutine("doChangeRunAni", SetForOneFrame("Run_Ani_Id", aniId));
}

void AnimatorControl::PlayRunAni() {
    Trigger("StartRunTrigger");
    // This and playIdle each clear the other's parameter, so that running and idling are not asked
    // for together.
    Clear("IsPlayIdle");
}

void AnimatorControl::playIdle(int idleId) {
    Set("IsPlayIdle", true);
    Clear("StartRunTrigger");
    StartRoutine("ResetIdleAniId", SetForOneFrame("Idle_Ani_Id", idleId));
}

void AnimatorControl::PlayStartAnim() {
    Set("RoleId", GameDataManager::getCurrentRoleIndex());
    Trigger("OpeningTrigger");
}

void AnimatorControl::PlayOpenAni(int aniId) {
    Trigger("OpeningTrigger");
    Set("Open_Ani_Id", aniId);
}

void AnimatorControl::playSelectRoleAni(int roleId) {
    // Borrows the idle id but, unlike playIdle, leaves it set.
    Set("Idle_Ani_Id", roleId);
    Trigger("IsPlaySelectRole");
}

void AnimatorControl::PlayRunToIdle() { Trigger("RunToIdleTrigger"); }
void AnimatorControl::PlayEndofChangeScene() { Trigger("EndChangeSceneTrigger"); }
void AnimatorControl::playMissionSuccess(int) { Trigger("VictoryTrigger"); }
void AnimatorControl::playMissionFailed(int) { Trigger("FailedTrigger"); }
void AnimatorControl::playNeedPet() { Trigger("IsNeedPetAni"); }

void AnimatorControl::playTurnLeft(bool) {
    Set("TurnID", 1);
    Trigger("TurnTrigger");
}

void AnimatorControl::playTurnRight(bool) {
    Set("TurnID", 2);
    Trigger("TurnTrigger");
}

void AnimatorControl::playJump() {
    // During a charge the request is dropped, not kept for later.
    if (IsInState(kChargeTag)) return;
    Set("JumpID", RandomVariant());
    Trigger("JumpTrigger");
    // A blow still waiting would otherwise follow the jump.
    Clear("HitTrigger");
}

void AnimatorControl::playHighJump() {
    // A GroundedTrigger left from the last landing could end this jump at once.
    Clear("GroundedTrigger");
    Trigger("HighJumpTrigger");
    Clear("IsInAir");
}

void AnimatorControl::playRiseToAir() {
    Clear("FlyTrigger");
    Clear("GroundedTrigger");
    Trigger("InAirTrigger");
    Set("IsInAir", true);
    // While this flag is set, SplineRun refuses swipes to jump or roll and takes its rotation from
    // the spline. playFallToGround has to follow to lift that.
    SetHeroFlag(&Character::isInArir, true);
    if (CameraFollow::Instance) CameraFollow::Instance->StartHighJumpEffect();
}

void AnimatorControl::playFallToGround() {
    Trigger("GroundedTrigger");
    Clear("HighJumpTrigger");
    Clear("TurnTrigger");
    Clear("IsInAir");
    StopHighJumpEffect();
    SetHeroFlag(&Character::isInArir, false);
}

void AnimatorControl::playRoll() {
    if (IsInState(kChargeTag)) return;
    Set("RollID", RandomVariant());
    Clear("HitTrigger");
    // Raised only briefly, so a roll that cannot begin now is not played late; playJump sets no
    // such limit on its trigger.
    StartRoutine("playRollAni", SetForOneFrame("RollTrigger", true));
}

void AnimatorControl::PlayRollLoop() {
    Set("isRollLoop", true);
    SetHeroFlag(&Character::isRollLoop, true);
}

void AnimatorControl::StopRollLoop() {
    Clear("isRollLoop");
    SetHeroFlag(&Character::isRollLoop, false);
}

void AnimatorControl::PlayFlyIdle() {
    StopHighJumpEffect();
    StartRoutine("FlyIdle", SetForOneFrame("FlyIdleTrigger", true));
}

void AnimatorControl::playAcc() { Trigger("AccTrigger"); }
void AnimatorControl::PlayAccHit(float accTime) { StartRoutine("PlayAccAttack", PlayAccAttack(accTime)); }

// accTime counts from the end of the first pulse, so the whole sequence outlasts it by both
// pulses. Disabling the component stops the sequence wherever it stands.
Routine AnimatorControl::PlayAccAttack(float accTime) {
    co_await SetForOneFrame("AccAttackTrigger", true);
    co_await Seconds(accTime);
    co_await SetForOneFrame("AccAttackStopTrigger", true);
}

void AnimatorControl::playHurt() { Trigger("HurtTrigger"); }

void AnimatorControl::playDead(int) {
    VelkoLog::Log(node->Name() + "__playDead");
    Trigger("DeadTrigger");
}

void AnimatorControl::playResurrection(int playerLife) {
    VelkoLog::Log(fmt::format("{}__playResurrection:{}", node->Name(), playerLife));
    Trigger("ResurrectionTrigger");
}

void AnimatorControl::playHitEnemy() {
    if (IsInState(kChargeTag)) return;
    // Without an attack controller the blow still plays, with whatever HitID was set last.
    if (const auto attack = PlayerAttackCtrl::Instance()) Set("HitID", attack->AttackAnimID);
    Trigger("HitTrigger");
    MusicManager::PlayOneShotGame("人物跑酷中击打怪物音");
}

void AnimatorControl::PlayHunkerAnim() {
    // Pausing stays off afterwards; nothing in this class turns it on again.
    Master::canPause = false;
    Trigger("HunkerTrigger");
}

void AnimatorControl::PlayFireAni(int aniId) {
    Trigger("ShootTrigger");
    Set("Shoot_Ani_Id", aniId);
}

void AnimatorControl::PlayFireAni() {
    // A reversed road takes the standing shot, id 2, in any mode; on other roads only Defense
    // does.
    const bool stands = Master::gameMode == GameMode::Defense || GroundManager::IsRoadReversed();
    PlayFireAni(stands ? kShootStanding : kShootRunning);
}

void AnimatorControl::StopFireAni() {
    // Only the mode decides here: a shot on a reversed road in NormalRun begins with id 2 and ends
    // with 0. Modes not named below keep the last id.
    const GameMode mode = Master::gameMode;
    if (mode == GameMode::NormalRun || mode == GameMode::SplineRun) Set("Shoot_Ani_Id", kBackToRunning);
    if (mode == GameMode::Defense) Set("Shoot_Ani_Id", kBackToStanding);
}

void AnimatorControl::SetWeaponPos(float weaPos) { Set("weaponPos", weaPos); }

void AnimatorControl::playSkillAni(int aniId) {
    if (aniId != kFlyingSkill) return;
    Set("IsFly", true);
    Trigger("FlyTrigger");
}

Routine AnimatorControl::doSkillAni(int aniId) {
    Clear("IsFallToGround");
    Set("IsUseSkill", true);
    Set("Skill_Ani_Id", aniId);
    Trigger("UsePetSkillTrigger");
    // A caller that awaits this goes on after 0.1 seconds, with the skill's parameters still set.
    co_await Seconds(0.1f);
}

void AnimatorControl::stopSkill() { StartRoutine("doStopSkill", SetForOneFrame("IsSkillOver", true)); }
void AnimatorControl::playRide() { Set("IsRide", true); }
void AnimatorControl::stopPlayRide() { Clear("IsRide"); }
void AnimatorControl::playRideAirShip() { Set("IsRideShip", true); }
void AnimatorControl::stopPlayRideAirShip() { Clear("IsRideShip"); }
void AnimatorControl::PlayUpTank() { Trigger("UpTankTrigger"); }

}  // namespace lumenar
