// How the pet boss is hurt, and its slow fall.
#include "game/bosses/petboss/PetBossCtrl.h"

#include "core/blackboard/GameDataManager.h"
#include "core/log/VelkoLog.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/bosses/petboss/BossHurtBomb.h"
#include "game/bosses/petboss/PetBossAwardItem.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/CharacterEvents.h"
#include "game/hero/models/PlayerModelController.h"
#include "game/run/flow/GameControl.h"
#include "game/run/flow/Master.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/run/hud/HudWidgets.h"

namespace lumenar {
namespace {

// Added to the boss's position along world up, so the damage number appears 7 units above his
// origin whichever way he leans.
constexpr float kLabelHeight = 7;
constexpr float kSkillProtection = 5;
/// A skill counts again when less than this is left of the protection.
constexpr float kSkillProtectionSlack = 0.1f;
constexpr float kChargeRecovery = 1;  ///< until the camera and the hero's skill come back
constexpr float kExplosionLife = 1;
constexpr float kRemovalDelay = 3;

// Without a run interface there is no flag to set, and the call does nothing.
void AllowSkill(bool isAllowed) {
    if (NXUIInterface::instance) NXUIInterface::instance->skillAvailable = isAllowed;
}

// Turns input and skill together. OnCharacterHitAcc takes the skill alone, so the hero can still
// steer during an ordinary charge.
void AllowControl(bool isAllowed) {
    if (PlayerControl::instance) PlayerControl::instance->EnableInput = isAllowed;
    AllowSkill(isAllowed);
}

}  // namespace

// Every kind of hit ends here. Health is lowered first, because the attack plan, the health bar
// and the choice between Fall and Flinch all read the new value.
void PetBossCtrl::OnHurt(float damage, AttackBossType type) {
    // Fall sets both conditions, so hits that arrive later cannot start a second death.
    if (curHealth <= deadHealth || stats == PetBossStatus::死亡) return;
    curHealth -= damage;
    const Ref<NXUIInterface> ui = NXUIInterface::instance;
    if (ui) {
        // The cast drops the fraction: a hit of 2.9 is shown as 2, though the health loses 2.9.
        ui->ShowBossHurtInfo({.AttackType = static_cast<int>(type),
                              .ShowWorldPos = node->Position() + Vec3::Up() * kLabelHeight,
                              .HurtNum = static_cast<int>(damage)});
    }
    // Passes the share that is left, for example 30 of 120 as 0.25.
    ChangeOrderConfig(curHealth / health);
    if (ui) ui->SetBossHealth(curHealth, health, bossType);
    MusicManager::PlayOneShotGame("VorrexBOSS受伤");
    curHealth <= deadHealth ? Fall() : Flinch();
}

void PetBossCtrl::Flinch() {
    // Only running or an earlier flinch gives way to the hurt clip. In any other clip the boss
    // keeps his animation and statsTime, and just the look changes.
    if (const auto clip = animator->Current(); clip.IsName("Run") || clip.IsName("Hurt")) {
        animator->SetTrigger("HurtTrigger");
        statsTime = 0;
    }
    SetHurtLook(true);
    CallAfter("RecoverHurtMat", hurtParTime);
}

void PetBossCtrl::OnSkillHurt() {
    // A hit sets the protection to 5, so the next one counts once the value has dropped below 0.1.
    // Hits in between are dropped, not saved up.
    if (skillHurtProtectedTime >= kSkillProtectionSlack) return;
    OnHurt(roleSkillDamage, AttackBossType::加速攻击);
    skillHurtProtectedTime = kSkillProtection;
}

// The ball is only told to burst here. The health is taken in OnBallHurt.
void PetBossCtrl::OnTriggerEntered(Ref<engine::Collider> other) {
    if (!other->node->HasTag("Bomb")) return;
    if (const Ref<BossHurtBomb> ball = other->Get<BossHurtBomb>()) ball->Bomb();
}

void PetBossCtrl::OnBallHurt(float damage) {
    // A ball that reaches the fallen boss would slow the run once more, after his slow fall has given it back.
    if (stats != PetBossStatus::死亡 && WouldDieOf(damage)) StartRoutine("SlowTime", SlowTime());
    // Must follow the test above: a deadly hit sets stats to 死亡 in here, and the slow motion would
    // then never start.
    OnHurt(damage, AttackBossType::小球攻击);
}

// A charge is handled in two steps. The damage is stored and checked for a kill now, but taken in
// AccHurtBoss, once the charge time and hitParShowTime have passed.
void PetBossCtrl::OnCharacterHitAcc(const GameEvent& evt) {
    const auto* charge = dynamic_cast<const CharacterAccHitEvent*>(&evt);
    // A boss that waits in the pool hears every charge too, and must not take the hero's skill for it.
    if (!charge || !charge->isAcc || stats == PetBossStatus::死亡 || !node->IsActive()) return;
    accHitDamage = charge->damage;
    AllowSkill(false);
    // Asked before the blow lands, so that the slow motion can already run while the hero is still
    // charging.
    TestPetDied(accHitDamage);
    CallAfter("AccHurtBoss", charge->accTime + hitParShowTime);
}

void PetBossCtrl::AccHurtBoss() {
    CallAfter("SetSkillValiable", kChargeRecovery);
    if (CameraFollow::Instance) CameraFollow::Instance->ShakeCamera(shakeInten, shakeLength);
    // The reward and the event below do not depend on the outcome, so the blow that fells the boss
    // brings them too.
    OnHurt(accHitDamage, AttackBossType::加速攻击);
    CreateAccHitReward();
    GameEventDispatcher::dispatcherEvent(this, CharacterHitPetBossEvent(PlayerControl::Instance()));
}

void PetBossCtrl::CreateAccHitReward() {
    if (accHitReward.empty()) return;
    // The upper bound is excluded, so the size itself is never drawn as an index. The empty list
    // has to be turned away first.
    const Ref<Template> kind = accHitReward[Random::Int(0, static_cast<int>(accHitReward.size()))];
    const Ref<Node> reward =
        Instantiate(kind, node->Position() + node->Forward() * accHitRewardDis, node->Rotation(), node);
    const PlayerControl& hero = *PlayerControl::Instance();
    // The reward is given the hero's model as its target where there is one, and otherwise the
    // hero's own node.
    reward->Get<PetBossAwardItem>()->Init(hero.playerModelCtrl ? hero.playerModelCtrl->node : hero.node);
}

void PetBossCtrl::SetSkillValiable() { AllowSkill(true); }

void PetBossCtrl::DoCameraChange() {
    const Ref<CameraFollow> rig = CameraFollow::Instance;
    if (!useAccCameraChange || !rig) return;
    // A second charge must not take the first one's view for the one to come back to.
    if (!IsCallPending("RestoreCamera")) {
        preCameraAttri = ChangeCameraAttri(rig->targetparam);
        // Size and animation speed are read from the live camera and rig, after the rest was taken
        // from targetparam.
        preCameraAttri.size = rig->cam->orthographicSize;
        preCameraAttri.aniSpeed = rig->aniSpeed;
    }
    rig->ChanageCameraAttri(hitCameraAttri);
    CallAfter("RestoreCamera", kChargeRecovery);
}

void PetBossCtrl::RestoreCamera() {
    const Ref<CameraFollow> rig = CameraFollow::Instance;
    if (!rig) return;
    rig->ChanageCameraAttri(preCameraAttri);
    rig->aniSpeed = preCameraAttri.aniSpeed;
}

// Starts the slow motion for a charge that will kill. Health stays untouched, and isPlaySlow keeps
// a second charge from starting it again.
void PetBossCtrl::TestPetDied(float damage) {
    // Not for a boss in the pool: it would slow the run and take the hero's input.
    if (stats == PetBossStatus::死亡 || !WouldDieOf(damage) || isPlaySlow || !node->IsActive()) return;
    isPlaySlow = true;
    stats = PetBossStatus::受伤;
    AllowControl(false);
    StartRoutine("SlowTime", SlowTime());
}

// Waits, lowers the time scale step by step for slowTimeDuration, then restores scale and control.
// slowMotions is raised for as long as the routine is under way.
Routine PetBossCtrl::SlowTime() {
    ++slowMotions;
    co_await Seconds(slowTimeDelay);
    for (float timer = 0; timer <= slowTimeDuration;) {
        timer += Time::Delta();
        // The limit is tested before the step, so the scale can end slightly under slowTimeScale,
        // by less than one step.
        if (Time::Scale() >= slowTimeScale) Time::SetScale(Time::Scale() - Time::Delta() * slowTimeSpeed);
        co_await NextFrame();
    }
    --slowMotions;
    EndSlowTime();
}

void PetBossCtrl::EndSlowTime() {
    Time::SetScale(1);
    AllowControl(true);
}

void PetBossCtrl::Fall() {
    stats = PetBossStatus::死亡;
    // The last blow may have gone below deadHealth; this brings the value back to it.
    curHealth = deadHealth;
    animator->SetTrigger("DeadTrigger");
    MusicManager::PlayOneShotGame("BossVorrex死亡音");
    // The body stays in view until OnBossDead, so its collider is turned off to take no more
    // contacts.
    if (const auto body = Get<engine::Collider>()) body->SetEnabled(false);
    StartRoutine("ShowDeadBomb", ShowDeadBomb());
    CallAfter("OnBossDead", BossDeadDelyTime);
}

Routine PetBossCtrl::ShowDeadBomb() {
    co_await Seconds(DeadBombDelayTime);
    for (int i = 0; DeadBombEffectPrefab && i < DeadBombEffectCount; ++i) {
        const Vec3 direction = Random::OnUnitSphere();
        // A random direction times a random length gives a point within DeadBombRange of the
        // centre, more often near the middle than at the rim.
        const Vec3 place = monsterCenterTrans->Position() + direction * Random::Float(0, DeadBombRange);
        Instantiate(DeadBombEffectPrefab, place, Quat::Identity(), node)->Destroy(kExplosionLife);
        MusicManager::PlayOneShotGame("BossVorrex死亡爆炸音");
        // Spreads the bursts over DeadBombContinueTime: 5 bursts in 2 seconds come 0.4 apart. A
        // count of 0 never enters the loop, so nothing is divided by it.
        co_await Seconds(DeadBombContinueTime / static_cast<float>(DeadBombEffectCount));
    }
}

void PetBossCtrl::OnBossDead() {
    stats = PetBossStatus::死亡;
    curHealth = 0;
    // Made without the boss as parent, so it stays when his node is turned off below.
    if (deadRewardPre) Instantiate(deadRewardPre, node->Position(), node->Rotation());
    CloseRoadLoop();
    VelkoLog::Log("send boss DeadEvent");
    node->SetActive(false);
    for (G_DataType kills : {G_DataType::Kill_NPC_Batter, G_DataType::Kill_NPC, G_DataType::Tmp_Data1})
        GameDataManager::addVal(kills, 1);
    // The boss vanishes at once through SetActive, but his object lasts 3 seconds more.
    node->Destroy(kRemovalDelay);
}

// Acts only in a level run. It sets the run going again, and removes the boss without the delay
// that OnBossDead uses.
void PetBossCtrl::OnVictoryCGEnd() {
    if (!GameControl::IsLevelRun()) return;
    Master::SetState(GameState::Running);
    GameDataManager::addVal(G_DataType::Kill_NPC, 1);
    node->Destroy();
}

}  // namespace lumenar
