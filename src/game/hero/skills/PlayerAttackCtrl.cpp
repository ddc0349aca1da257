/*
 * Handles the hero's attacks and skills. LateStep probes for obstacles ahead, runs the shield's
 * clock and answers the remote control. The bombs, screen attacks, pushes and clearings all end in
 * TellAround, which finds colliders around the hero and sends a message to their parents, one per
 * frame, so these attacks run as routines and spread over time. Missiles are instead placed on the
 * ground as objects of their own. StartSingleManBattle switches the game over to defense.
 */
#include "game/hero/skills/PlayerAttackCtrl.h"

#include "core/blackboard/GameDataManager.h"
#include "core/log/VelkoLog.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/bosses/defense/DefenseMissile.h"
#include "game/bosses/defense/DefenseTowerCtrl.h"
#include "game/bosses/drask/BossDraskAttackPointCtrl.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/hero/control/Healthy.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/CharacterEvents.h"
#include "game/hero/models/PlayerModelController.h"
#include "game/monsters/control/MonsterControl.h"
#include "game/monsters/control/MonsterManager.h"
#include "game/monsters/waves/MonsterGeneratorManager.h"
#include "game/obstacles/components/ObstacleComponent.h"
#include "game/obstacles/skills/SkillManager.h"
#include "game/run/flow/Master.h"
#include "game/run/pool/SpawnManager.h"
#include "ui/bridge/DataController.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/framework/sound/MusicManager.h"

namespace lumenar {
namespace {

const Register<PlayerAttackCtrl> kRegistered;

constexpr float kBlowHeight = 0.5f;
constexpr float kGroundRayLength = 200;
constexpr float kKillingDamage = 100000;
constexpr float kPushRadius = 4;
constexpr float kScreenRadius = 2000;
constexpr float kSuperBombRadius = 10000;
constexpr float kSuperBombFuse = 0.5f;
constexpr float kEffectLife = 2;
constexpr float kSkillSafeTime = 2;
constexpr float kRemoteBossDamage = 3;

LayerMask Enemies() { return LayerMask::Of({"Obstacle", "Monster"}); }

bool IsArrowKeyHeld() {
    using engine::Key;
    return std::ranges::any_of(std::array{Key::Up, Key::Down, Key::Left, Key::Right}, engine::Input::IsHeld);
}

// Shared by the bombs; the sound plays even when there is no camera to shake.
void Boom() {
    MusicManager::PlayBombBoom();
    if (CameraFollow::Instance) CameraFollow::Instance->ShakeCamera();
}

}  // namespace

void PlayerAttackCtrl::Describe(Type<PlayerAttackCtrl>& type) {
    type.Field("hpBarPrefab", &PlayerAttackCtrl::hpBarPrefab)
        .Field("driverId", &PlayerAttackCtrl::driverId)
        .Field("rayDis", &PlayerAttackCtrl::rayDis)
        .Field("showRayLine", &PlayerAttackCtrl::showRayLine)
        .Field("clearAroundRange", &PlayerAttackCtrl::clearAroundRange)
        .Field("clearAroundEffect", &PlayerAttackCtrl::clearAroundEffect)
        .Field("monsterGenManager", &PlayerAttackCtrl::monsterGenManager)
        .Field("defenseTowerCtrl", &PlayerAttackCtrl::defenseTowerCtrl)
        .Field("shieldObject", &PlayerAttackCtrl::shieldObject)
        .Field("shieldDuration", &PlayerAttackCtrl::shieldDuration)
        .Field("missilePrefab", &PlayerAttackCtrl::missilePrefab)
        .Field("superBombPrefab", &PlayerAttackCtrl::superBombPrefab)
        .Field("beatParticle", &PlayerAttackCtrl::beatParticle)
        .Field("frozenBombPrefab", &PlayerAttackCtrl::frozenBombPrefab)
        .Field("FrozenTime", &PlayerAttackCtrl::FrozenTime)
        .Field("pushAwayRange", &PlayerAttackCtrl::pushAwayRange)
        .Field("roleSkillEffects", &PlayerAttackCtrl::roleSkillEffects)
        .Field("mechSkillEffects", &PlayerAttackCtrl::mechSkillEffects)
        .Field("shakeTime", &PlayerAttackCtrl::shakeTime)
        .Field("shakeIntensity", &PlayerAttackCtrl::shakeIntensity)
        .Field("IptvClearRange", &PlayerAttackCtrl::IptvClearRange);
}

// PlayerControl must sit on the same node, since LateStep uses it unchecked.
void PlayerAttackCtrl::OnCreated() {
    instance = this;
    obstacleLayerMask = LayerMask::Of("Obstacle");
    groundLayer = LayerMask::Of("Ground");
    playerControl = Get<PlayerControl>();
}

void PlayerAttackCtrl::Init() {
    isEnableWeapon = false;
    if (shieldObject) shieldObject->SetActive(false);
}

void PlayerAttackCtrl::LateStep() {
    // Covers everything below, so the shield's clock also stands still while the game is not
    // running or the hero rolls.
    if (!Master::IsGameRun() || !playerControl->character || playerControl->character->isRoll) return;
    // The probe ahead is for a hero on foot outside shoot mode.
    if (!playerControl->isShootMode && !playerControl->character->isRide) UpdateAttackInRuning();
    if (isShield) CountShieldDown();
    if (IsArrowKeyHeld() && DataController::IsIPTV()) ClearWithRemoteControl();
}

void PlayerAttackCtrl::UpdateAttackInRuning() {
    // Starts half a unit above the node, so that the ray does not run along the ground.
    const engine::Ray ray{node->Position() + node->Up() * kBlowHeight, node->Forward()};
    if (showRayLine) DrawReach(ray);
    const auto hit = engine::Physics::Raycast(ray, rayDis, obstacleLayerMask);
    if (!hit) return;
    Ref<ObstacleComponent> obstacle = hit->node->Get<ObstacleComponent>();
    // The collider may sit on a child of the obstacle, so its parent is tried as well, but nothing
    // higher up.
    if (!obstacle && hit->node->Parent()) obstacle = hit->node->Parent()->Get<ObstacleComponent>();
    if (!obstacle || obstacle == preObsComp) return;

    // Remembered before its kind is tested, so an obstacle is handled once however many frames the
    // ray rests on it. Only the last one is kept: the same obstacle counts anew after another was
    // hit.
    preObsComp = obstacle;
    if (obstacle->triggerResult != TriggerResult::碰撞击飞) return;
    if (CameraFollow::Instance) CameraFollow::Instance->ShakeCamera(shakeTime, shakeIntensity);
    // Draws 1 or 2, and before the event goes out, so that its listeners can already read the
    // number.
    AttackAnimID = Random::Int(1, 3);
    GameEventDispatcher::dispatcherEvent(this, CharacterHitEvent(playerControl));
}

void PlayerAttackCtrl::DrawReach(const engine::Ray& ray) {
    if (!reachLine) reachLine = Node::Create("Reach", node);
    const auto line = reachLine->GetOrAdd<engine::LineRenderer>();
    // The line hangs under the hero, but its points are world coordinates.
    line->useWorldSpace = true;
    line->startColor = line->endColor = Color::Yellow();
    line->points = {ray.origin, ray.PointAt(rayDis)};
}

// A second use during a running shield sets the clock back to 0, so it lasts a full shieldDuration
// from then on instead of adding up.
void PlayerAttackCtrl::UseSuperShield() {
    isShield = true;
    shiledTime = 0;
    if (shieldObject) shieldObject->SetActive(true);
}

void PlayerAttackCtrl::CountShieldDown() {
    shiledTime += Time::Delta();
    if (shiledTime <= shieldDuration) return;
    isShield = false;
    if (shieldObject) shieldObject->SetActive(false);
}

// Runs in each frame that an arrow key is held on IPTV. Damage of 3 per frame therefore comes to
// 180 in a second at 60 frames.
void PlayerAttackCtrl::ClearWithRemoteControl() {
    IptvClearAroundMonster();
    if (!MonsterManager::Instance()) return;
    // A copy, since a boss that dies leaves the list.
    for (const Ref<MonsterControl>& monster : std::vector(MonsterManager::Instance()->monsters)) {
        if (!monster || !monster->isBoss) continue;
        // While its weak points show, a boss loses those instead of taking damage.
        monster->isShowWeakPoint ? monster->IptvDestroyAllWeakPoint() : monster->OnBulletHurt(kRemoteBossDamage);
    }
    // Drask is beaten only through the crosses he opens, and a remote cannot aim: it wears them all down instead.
    for (const Ref<BossDraskCross>& cross : FindAllInScene<BossDraskCross>()) {
        if (cross) cross->OnBulletHurt(kRemoteBossDamage);
    }
}

// Follows the screen point down to the ground layer, at most 200 units away. Without a camera or a
// hit it logs the fact and places nothing.
void PlayerAttackCtrl::UseMissile(Vec3 screenPosition) {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    const auto hit =
        camera ? engine::Physics::Raycast(camera->ScreenRay(screenPosition.XY()), kGroundRayLength, groundLayer)
               : std::nullopt;
    if (!hit) return VelkoLog::Log("导弹发射点不在地面范围内！");
    PlaceMissile(hit->point);
}

// Takes the ground to lie at height 0: a target at (3, 5, 20) becomes (3, 0, 20).
void PlayerAttackCtrl::UseMissileWithWorldPos(Vec3 worldPosition) { PlaceMissile(worldPosition.WithY(0)); }

void PlayerAttackCtrl::PlaceMissile(Vec3 groundPoint) {
    if (!missilePrefab) return VelkoLog::Log("请在 PlayerAttack 中添加导弹预制体！");
    // The height is read from the template before any copy exists. A point at y 0 and a height of
    // 30 start the missile at y 30; a template without a DefenseMissile gives none.
    const auto missile = missilePrefab->Get<DefenseMissile>();
    if (missile) Instantiate(missilePrefab, groundPoint + Vec3::Up() * missile->height, missilePrefab->Rotation());
}

void PlayerAttackCtrl::UseSuperBomb() { StartRoutine(SuperBomb()); }

Routine PlayerAttackCtrl::SuperBomb() {
    if (const auto camera = engine::Camera::Main(); camera && superBombPrefab) {
        // The viewport point (0.5, 0.5) is the middle of the screen. This only places the visible
        // effect; the blast itself is centred on the hero and comes even when the ray finds no
        // ground.
        const auto hit = engine::Physics::Raycast(camera->ViewportRay({0.5f, 0.5f}), kGroundRayLength, groundLayer);
        if (hit) Instantiate(superBombPrefab, hit->point, Quat::Identity())->Destroy(kEffectLife);
    }
    co_await Seconds(kSuperBombFuse);
    // Started as a routine of its own, so that sound and shake come at once instead of after the
    // last collider was told.
    StartRoutine(BombAround(kSuperBombRadius));
    Boom();
}

void PlayerAttackCtrl::UseFrozenBomb() { StartRoutine(FrozenBomb()); }

Routine PlayerAttackCtrl::FrozenBomb() {
    if (frozenBombPrefab) Instantiate(frozenBombPrefab);
    StartRoutine(FrozenAround());
    Boom();
    // No work follows. The co_await makes the body a coroutine, which it has to be, as it returns
    // no Routine itself.
    co_await NextFrame();
}

void PlayerAttackCtrl::UseMechSkill(float damage) {
    // Set before the attack starts, because its hits are spread over many frames.
    if (Healthy::instance) Healthy::instance->SetInvincible(kSkillSafeTime);
    StartRoutine(ScreenAttack(damage, false));
}

void PlayerAttackCtrl::UseRoleSkill(float damage) {
    if (Healthy::instance) Healthy::instance->SetInvincible(kSkillSafeTime);
    StartRoutine(ScreenAttack(damage, true));
}

Routine PlayerAttackCtrl::ScreenAttack(float damage, bool isRole) {
    const auto& effects = isRole ? roleSkillEffects : mechSkillEffects;
    const int role = GameDataManager::getCurrentRoleIndex();
    // An index outside the list costs only the effect: the warning is logged and the damage still
    // goes out. An empty slot is passed over silently.
    if (role < 0 || role >= std::ssize(effects)) {
        VelkoLog::Warning("no screen attack effect for role", role);
    } else if (effects[role]) {
        Instantiate(effects[role]);
    }
    co_await TellAround(kScreenRadius, Enemies(), "OnSpecialHurt", damage);
}

void PlayerAttackCtrl::ClearAroundMonster() { ClearWithEffect(clearAroundRange); }

void PlayerAttackCtrl::ClearAroundMonster(float range) { StartRoutine(BombAround(range)); }

void PlayerAttackCtrl::IptvClearAroundMonster() { ClearWithEffect(IptvClearRange); }

// The effect plays at the hero's position without waiting for the routine that deals the damage.
void PlayerAttackCtrl::ClearWithEffect(float range) {
    ClearAroundMonster(range);
    if (clearAroundEffect) Instantiate(clearAroundEffect, node->Position(), Quat::Identity());
}

void PlayerAttackCtrl::PushAroundMonster() {
    // The distance is drawn once per push, between the x and y of pushAwayRange, so all the
    // monsters in it get the same value.
    StartRoutine(PushAround(kPushRadius, Random::Float(pushAwayRange.x, pushAwayRange.y)));
}

// Hands on TellAround's routine without being a coroutine itself, so whoever starts it runs
// TellAround directly.
Routine PlayerAttackCtrl::BombAround(float range) {
    return TellAround(range, Enemies(), "OnBulletHurt", kKillingDamage);
}

Routine PlayerAttackCtrl::PushAround(float range, float pushDis) {
    return TellAround(range, LayerMask::Of("Monster"), "OnPushAway", pushDis);
}

Routine PlayerAttackCtrl::FrozenAround() { return TellAround(kScreenRadius, Enemies(), "OnFrozen", FrozenTime); }

// `message` is only a view and is read again after each pause, so its text must outlive the
// routine; the literals passed here do.
Routine PlayerAttackCtrl::TellAround(float range, LayerMask layers, std::string_view message, float value) {
    // The colliders are gathered once, at the start. Thirty of them take thirty frames, and one
    // that comes into range meanwhile is not told.
    const std::vector<Ref<engine::Collider>> found = engine::Physics::OverlapSphere(node->Position(), range, layers);
    for (const Ref<engine::Collider>& collider : found) {
        // A collider may be gone by its turn, hence the null check. The message goes to the
        // parent, so a collider without one is skipped, and a parent with two colliders in range
        // gets it twice.
        if (const Ref<Node> owner = collider ? collider->node->Parent() : nullptr) owner->Send(message, value);
        co_await NextFrame();
    }
}

Ref<Node> PlayerAttackCtrl::GetHpBar() {
    // Each call makes a new bar, and the field remembers only the latest.
    hpBar = hpBarPrefab ? Instantiate(hpBarPrefab) : nullptr;
    return hpBar;
}

void PlayerAttackCtrl::StartSingleManBattle() {
    // The mode changes first, so that the managers started below run with Defense already set.
    Master::SetGameMode(GameMode::Defense);
    if (SpawnManager::Instance()) SpawnManager::Instance()->Clean();
    if (CameraFollow::Instance) CameraFollow::Instance->SetCompleteAnimID(1);
    playerControl->currentSpeed = 0;
    if (NXUIInterface::instance) NXUIInterface::instance->ChangeTowerUIModel();
    isEnableWeapon = true;
    Master::canPause = true;
    if (monsterGenManager) monsterGenManager->Init();
    if (defenseTowerCtrl) defenseTowerCtrl->Init();
    if (const auto skills = SkillManager::Instance()) skills->canUseSkill = true;
}

void PlayerAttackCtrl::ShowSummonButton() {
    // A game already paused is left alone, so repeated calls do not bring up the button again.
    if (Master::gameState == GameState::Pause) return;
    Master::SetState(GameState::Pause);
    playerControl->currentSpeed = 0;
    if (NXUIInterface::instance) NXUIInterface::instance->ShowDriverButton();
    isShowSummonBtn = true;
}

void PlayerAttackCtrl::CreateBeatParticle() {
    if (!beatParticle || !playerControl->playerModelCtrl) return;
    // A child of the hero's model, so it moves with him for its 2 seconds.
    const Ref<Node> particle = Instantiate(beatParticle, playerControl->playerModelCtrl->node);
    particle->SetLocalPosition({});
    particle->Destroy(kEffectLife);
}

}  // namespace lumenar
