// The pet boss's life, its states and its way along the road.
#include "game/bosses/petboss/PetBossCtrl.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/CharacterEvents.h"
#include "game/run/flow/Master.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/framework/sound/MusicManager.h"

namespace lumenar {
namespace {

const Register<PetBossCtrl> kRegistered;

constexpr float kEntranceTime = 2;  ///< after the model is shown
constexpr float kPrepareTime = 0.1f;
constexpr float kFallenAt = 0.95f;  ///< of the clip
constexpr float kApproachRate = 0.5f;
constexpr float kLaneRate = 5, kLaneTolerance = 0.1f;
// Squared: near means within about 4.47 units.
constexpr float kNearSqrDistance = 20;
// Two times on alphaTimer, then alpha a second: the 5 seconds of fading add 1.25.
constexpr float kFadeStart = 2, kFadeEnd = 7, kFadeRate = 0.25f;

}  // namespace

// CallAfter and IsCallPending use the method names given here, so a renamed entry must be changed
// in those calls too.
void PetBossCtrl::Describe(Type<PetBossCtrl>& type) {
    type.Field("animator", &PetBossCtrl::animator)
        .Field("petMesh", &PetBossCtrl::petMesh)
        .Field("hurtMat", &PetBossCtrl::hurtMat)
        .Field("parAni", &PetBossCtrl::parAni)
        .Field("showAnimTime", &PetBossCtrl::showAnimTime)
        .Field("showParAnimTime", &PetBossCtrl::showParAnimTime)
        .Field("hurtParTime", &PetBossCtrl::hurtParTime)
        .Field("isAlphaAdd", &PetBossCtrl::isAlphaAdd)
        .Field("normalDistance", &PetBossCtrl::normalDistance)
        .Field("petPosOffset", &PetBossCtrl::petPosOffset)
        .Field("attackMoveSpeed", &PetBossCtrl::attackMoveSpeed)
        .Field("PetBossObtacleMgrObj", &PetBossCtrl::PetBossObtacleMgrObj)
        .Field("orderConfig", &PetBossCtrl::orderConfig)
        .Field("skillHurtTime", &PetBossCtrl::skillHurtTime)
        .Field("skillAnimTime", &PetBossCtrl::skillAnimTime)
        .Field("SkillDelyTime", &PetBossCtrl::SkillDelyTime)
        .Field("CreateObstacleDelyTime", &PetBossCtrl::CreateObstacleDelyTime)
        .Field("createObstacleAnimTime", &PetBossCtrl::createObstacleAnimTime)
        .Field("obstacleDistance", &PetBossCtrl::obstacleDistance)
        .Field("attackCrossObjs", &PetBossCtrl::attackCrossObjs)
        .Field("roleSkillDamage", &PetBossCtrl::roleSkillDamage)
        .Field("hitParShowTime", &PetBossCtrl::hitParShowTime)
        .Field("shakeInten", &PetBossCtrl::shakeInten)
        .Field("shakeLength", &PetBossCtrl::shakeLength)
        .Field("accHitReward", &PetBossCtrl::accHitReward)
        .Field("accHitRewardDis", &PetBossCtrl::accHitRewardDis)
        .Field("useAccCameraChange", &PetBossCtrl::useAccCameraChange)
        .Field("hitCameraAttri", &PetBossCtrl::hitCameraAttri)
        .Field("deadHealth", &PetBossCtrl::deadHealth)
        .Field("slowTimeScale", &PetBossCtrl::slowTimeScale)
        .Field("slowTimeDuration", &PetBossCtrl::slowTimeDuration)
        .Field("slowTimeSpeed", &PetBossCtrl::slowTimeSpeed)
        .Field("slowTimeDelay", &PetBossCtrl::slowTimeDelay)
        .Field("BossDeadDelyTime", &PetBossCtrl::BossDeadDelyTime)
        .Field("deadRewardPre", &PetBossCtrl::deadRewardPre)
        .Field("DeadBombEffectPrefab", &PetBossCtrl::DeadBombEffectPrefab)
        .Field("DeadBombEffectCount", &PetBossCtrl::DeadBombEffectCount)
        .Field("DeadBombDelayTime", &PetBossCtrl::DeadBombDelayTime)
        .Field("DeadBombContinueTime", &PetBossCtrl::DeadBombContinueTime)
        .Field("DeadBombRange", &PetBossCtrl::DeadBombRange)
        .Method("ShowBossModel", &PetBossCtrl::ShowBossModel)
        .Method("HideTeleEffect", &PetBossCtrl::HideTeleEffect)
        .Method("CheckIsRoleHurt", &PetBossCtrl::CheckIsRoleHurt)
        .Method("ShowAttackCross", &PetBossCtrl::ShowAttackCross)
        .Method("HideAttackPointCross", &PetBossCtrl::HideAttackPointCross)
        .Method("AccHurtBoss", &PetBossCtrl::AccHurtBoss)
        .Method("SetSkillValiable", &PetBossCtrl::SetSkillValiable)
        .Method("RestoreCamera", &PetBossCtrl::RestoreCamera)
        .Method("RecoverHurtMat", &PetBossCtrl::RecoverHurtMat)
        .Method("OnBossDead", &PetBossCtrl::OnBossDead)
        .Method("OnForceDead", &PetBossCtrl::OnForceDead)
        .Method("OnVictoryCGEnd", &PetBossCtrl::OnVictoryCGEnd);
}

void PetBossCtrl::OnCreated() {
    instance = this;
    // OnDestroyed removes this same pair; a change to one needs the other.
    GameEventDispatcher::addListener(CharacterAccHitEvent::Name, {this, &PetBossCtrl::OnCharacterHitAcc});
    if (PetBossObtacleMgrObj) Instantiate(PetBossObtacleMgrObj);
}

void PetBossCtrl::OnEnabled() {
    if (!petMesh) petMesh = monsterTrans->GetInChildren<engine::SkinnedMeshRenderer>();
    if (petMesh) petMesh->SetSharedMaterial(hurtMat);
    // Writes to the renderer's own material, so hurtMat has to be in place first.
    SetHurtLook(false);
    curAlpha = 1;
    isAlphaAdd = false;
    alphaTimer = 0;
    self = node;
    if (const Ref<engine::Camera> camera = engine::Camera::Main()) mainCamTrans = camera->node;
    curHealth = health;
    // 1 is full health: the first plan is chosen here, before any blow has been struck.
    ChangeOrderConfig(1);
    monsterTrans->SetActive(false);
}

void PetBossCtrl::OnDisabled() {
    MonsterControl::OnDisabled();
    // Its routines end with it, and must not leave the game slowed.
    if (std::exchange(slowMotions, 0) > 0) EndSlowTime();
}

void PetBossCtrl::OnDestroyed() {
    MonsterControl::OnDestroyed();
    GameEventDispatcher::removeListener(CharacterAccHitEvent::Name, {this, &PetBossCtrl::OnCharacterHitAcc});
    // The interface outlives a run that is given up in the middle of a charge.
    if (IsCallPending("AccHurtBoss") || IsCallPending("SetSkillValiable")) SetSkillValiable();
}

void PetBossCtrl::Init() {
    MonsterControl::Init();
    stats = PetBossStatus::出场;
    OpenRoadLoop();
    // Move eases this towards normalDistance, so starting from the real gap keeps the boss from
    // jumping.
    curDistance = Distance(node->Position(), PlayerControl::Instance()->node->Position());
    // Its plan's piece will be put back long before the fight is over.
    node->SetParent(nullptr);
    // Both delays count from here, not from each other; with the defaults the model appears just
    // as the effect ends.
    CallAfter("ShowBossModel", showParAnimTime);
    CallAfter("HideTeleEffect", showAnimTime);
    if (NXUIInterface::instance) NXUIInterface::instance->SetBossHealth(health, health, bossType);
    DontMove = false;
}

// Move carries the node along the road, and CheakPetPos then shifts the model sideways within it.
// StepFrame runs even while the game is halted; the rest waits.
void PetBossCtrl::Step() {
    StepFrame();
    if (!Master::IsGameRun()) return;
    if (!DontMove) Move(normalDistance);
    StepState();
    CheakPetPos();
    AddModelAlpha();
}

// The round is 待机漂浮, 攻击准备, 开始攻击, one of the three attacks, and 待机漂浮 again. Timed steps go through
// CheckStatsChange; 开始攻击 is left when DoAttack sets the attack's own state. 死亡 has no way out
// here, and states without a case just wait.
void PetBossCtrl::StepState() {
    using enum PetBossStatus;
    switch (stats) {
        case 出场:
            // 3 + 2 seconds with the defaults: the model has 2 seconds on view before the boss
            // begins its round.
            if (CheckStatsChange(showParAnimTime + kEntranceTime, 待机漂浮)) IdleMove();
            break;
        case 待机漂浮:
            IdleMove();
            // CurrentAttack comes first: it guards curArrayConfig, and without a plan the idle
            // time is not even counted, so the boss just floats.
            if (CurrentAttack() && CheckStatsChange(curArrayConfig->idleTime, 攻击准备)) GetAttackID();
            break;
        case 攻击准备:
            CheckStatsChange(kPrepareTime, 开始攻击);
            break;
        case 开始攻击:
            DoAttack();
            break;
        case 近身攻击:
            // Nothing else ends a stamp: without an end of its own, it would stamp for ever at the same entry.
            if (CheckStatsChange(skillAnimTime, 待机漂浮)) AddAttackIndex();
            break;
        case 释放技能:
            StepAttack(skillAnimTime, skillHurtTime, &PetBossCtrl::CreateSkillPrefab);
            break;
        case 制造障碍:
            StepAttack(createObstacleAnimTime, CreateObstacleDelyTime, &PetBossCtrl::CreateObstacle);
            break;
        case 死亡:
            // Until the fall is nearly done the body still moves along with the hero; from then on
            // it is left where it lies.
            if (const auto clip = animator->Current(); clip.IsName("Dead") && clip.normalizedTime > kFallenAt)
                DontMove = true;
            break;
        default:
            break;
    }
}

// One statsTime serves all the timed states, so it is zeroed at each change made here, and the
// part of a frame beyond t is lost. The limit must be passed, not just reached: with t at 1, a
// time of exactly 1 waits another frame. While 受伤, time stands still and nothing follows.
bool PetBossCtrl::CheckStatsChange(float t, PetBossStatus next) {
    if (stats == PetBossStatus::受伤) return false;
    statsTime += Time::Delta();
    if (statsTime <= t) return false;
    stats = next;
    statsTime = 0;
    return true;
}

// Keeps the boss a set distance ahead, measured along the hero's forward direction. Matching the
// hero's speed holds the gap, and the surplus corrects it. With currentSpeed 10, the boss 12 ahead
// and curDistance 10, surplus is 2, so it moves at 8 and the gap shrinks by 2 a second.
void PetBossCtrl::Move(float distance) {
    const PlayerControl& hero = *PlayerControl::Instance();
    if (!ClaimChaseStep(self)) return;
    curDistance = Lerp(curDistance, distance, Time::Delta() * kApproachRate);
    const float surplus = Dot(node->Position() - hero.node->Position(), hero.node->Forward()) - curDistance;
    MoveForward(*enemyTrackInfo, (hero.currentSpeed - surplus) * Time::Delta(), true);
    FollowTrack(*node);
}

void PetBossCtrl::IdleMove() {
    if (mainCamTrans) monsterTrans->LookAt(mainCamTrans->Position());
}

// MoveTowards does not overshoot. The result turns true some 4.47 units short of the point, so a
// caller that stops on it may not have arrived.
bool PetBossCtrl::LineMove(Vec3 pos) {
    monsterTrans->SetPosition(MoveTowards(monsterTrans->Position(), pos, attackMoveSpeed * Time::Delta()));
    return (pos - monsterTrans->Position()).SqrLength() < kNearSqrDistance;
}

void PetBossCtrl::CheakPetPos() {
    // The order of RoadPos matters: with petPosOffset 4, 左道 gives 4, 中道 0 and 右道 -4.
    const float targetX = petPosOffset * static_cast<float>(1 - static_cast<int>(petPos));
    Vec3 place = monsterTrans->LocalPosition();
    // Lerp only nears its target, so within 0.1 the model is left alone.
    if (std::abs(place.x - targetX) <= kLaneTolerance) return;
    place.x = Lerp(place.x, targetX, Time::Delta() * kLaneRate);
    monsterTrans->SetLocalPosition(place);
}

// Nothing is counted until isAlphaAdd is set. For the first 2 seconds the look is unchanged, then
// alpha rises on each frame, and at 7 seconds the fade switches itself off and restores the normal
// look.
void PetBossCtrl::AddModelAlpha() {
    if (!isAlphaAdd || !petMesh) return;
    alphaTimer += Time::Delta();
    if (alphaTimer < kFadeStart) return;
    curAlpha += Time::Delta() * kFadeRate;
    petMesh->OwnMaterial()->SetFloat("_Alpha", curAlpha);
    if (alphaTimer < kFadeEnd) return;
    isAlphaAdd = false;
    SetHurtLook(false);
}

void PetBossCtrl::ShowBossModel() {
    monsterTrans->SetActive(true);
    MusicManager::PlayOneShotGame("BossVorrex开场音");
}

void PetBossCtrl::HideTeleEffect() {
    if (parAni) parAni->SetActive(false);
}

void PetBossCtrl::SetHurtLook(bool isHurt) {
    if (petMesh) petMesh->OwnMaterial()->SetInt("_ShaderType", isHurt ? 1 : 0);
}

// Only a sphere on the model's own node is switched; any other collider of the boss stays as it
// is.
void PetBossCtrl::EnableModelCollider(bool isOn) {
    if (const auto sphere = monsterTrans->Get<engine::SphereCollider>()) sphere->SetEnabled(isOn);
}

}  // namespace lumenar
