// A bullet's life, its straight flights, and what it does to what it hits.

#include "game/monsters/bullets/Bullet.h"

#include "core/log/VelkoLog.h"
#include "engine/clocks/Clock.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleEmitter.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/CharacterEvents.h"
#include "game/hero/skills/PlayerAttackCtrl.h"
#include "game/monsters/control/MonsterControl.h"
#include "game/monsters/weapons/MechPreViewController.h"
#include "game/run/flow/GameControl.h"
#include "game/run/flow/Master.h"
#include "game/run/pool/SpawnManager.h"
#include "systems/roles/BulletProperties.h"
#include "ui/bridge/NXUIInterface.h"

namespace lumenar {
namespace {

const Register<Bullet> kRegistered;

constexpr float kRayBehind = 2;  ///< the hit ray starts this far behind the bullet
constexpr float kChestHeight = 2;
constexpr float kStunSeconds = 2;
constexpr float kImpactLife = 0.6f;
constexpr float kExplosionLife = 0.5f;

// The upper bound is exclusive, so the draw is 0 to 99: 25 succeeds on 0 to 24, 0 never succeeds
// and 100 always does. A fraction counts as the next whole per cent.
bool Roll(float percent) { return static_cast<float>(Random::Int(0, 100)) < percent; }

// Built on the hero's own axes, so the height and the sideways miss turn with him.
Vec3 ChestOf(const Node& hero, float sideways) {
    return hero.Position() + hero.Up() * kChestHeight + hero.Right() * sideways;
}

}  // namespace

void Bullet::Describe(Type<Bullet>& type) {
    type.Field("BulletID", &Bullet::BulletID)
        .Field("type", &Bullet::type)
        .Field("owner", &Bullet::owner)
        .Field("speed", &Bullet::speed)
        .Field("range", &Bullet::range)
        .Field("startWaitTime", &Bullet::startWaitTime)
        .Field("target", &Bullet::target)
        .Field("isNoDamage", &Bullet::isNoDamage)
        .Field("damage", &Bullet::damage)
        .Field("damageRangeLow", &Bullet::damageRangeLow)
        .Field("damageRangeHigh", &Bullet::damageRangeHigh)
        .Field("bulletBombDamage", &Bullet::bulletBombDamage)
        .Field("bulletBombRange", &Bullet::bulletBombRange)
        .Field("stunChance", &Bullet::stunChance)
        .Field("critChance", &Bullet::critChance)
        .Field("passChance", &Bullet::passChance)
        .Field("rayDis", &Bullet::rayDis)
        .Field("exploreEffect", &Bullet::exploreEffect)
        .Field("hp", &Bullet::hp)
        .Field("boxCollider", &Bullet::boxCollider)
        .Field("idleTime", &Bullet::idleTime)
        .Field("idleSpeed", &Bullet::idleSpeed)
        .Field("lineAccSpeed", &Bullet::lineAccSpeed)
        .Field("lineMaxSpeed", &Bullet::lineMaxSpeed)
        .Field("turnSpeed", &Bullet::turnSpeed)
        .Field("turnSpeedAcc", &Bullet::turnSpeedAcc)
        .Field("followPathDis", &Bullet::followPathDis)
        .Field("destroyDis", &Bullet::destroyDis)
        .Field("FlashHitNum", &Bullet::FlashHitNum)
        .Field("FlashSize", &Bullet::FlashSize)
        .Field("FlashBulletPrefab", &Bullet::FlashBulletPrefab)
        .Field("g", &Bullet::g)
        .Field("curvetime", &Bullet::curvetime)
        .Field("paraMoveStartUpSpeed", &Bullet::paraMoveStartUpSpeed)
        .Field("FlyY", &Bullet::FlyY)
        .Field("needRot", &Bullet::needRot)
        .Field("FlyWaitTime", &Bullet::FlyWaitTime)
        .Field("MaxTargetNum", &Bullet::MaxTargetNum)
        .Field("dartFlyOffset", &Bullet::dartFlyOffset)
        .Field("DartWaitTime", &Bullet::DartWaitTime)
        .Field("weakPointObj", &Bullet::weakPointObj)
        .Field("splitObjs", &Bullet::splitObjs)
        .Field("splitPoses", &Bullet::splitPoses)
        .Field("splitDistance", &Bullet::splitDistance)
        .Field("splitWaitTime", &Bullet::splitWaitTime)
        .Field("moveBacPer", &Bullet::moveBacPer)
        .Field("curveAngleRange", &Bullet::curveAngleRange)
        .Method("OnBulletHurt", &Bullet::OnBulletHurt)
        .Method("ForceClearBullet", &Bullet::ForceClearBullet)
        .Method("OnBulletEnter", &Bullet::OnBulletEnter)
        .Method("OnBulletCollide", &Bullet::OnBulletCollide)
        .Method("DoFlashAttack", &Bullet::DoFlashAttack);
}

void Bullet::OnCreated() { timeline = Get<engine::Timeline>(); }

// Runs again whenever a pooled bullet is reused, so the distance of its last flight must be
// cleared here. The listener added here is taken off in OnDisabled.
void Bullet::OnEnabled() {
    moveDis = 0;
    isHide = false;
    GameEventDispatcher::addListener(ClearBulletEvent::Name, {this, &Bullet::NeedClearBullet});
}

void Bullet::OnDisabled() {
    GameEventDispatcher::removeListener(ClearBulletEvent::Name, {this, &Bullet::NeedClearBullet});
    // A tracer that was hidden with its gun must not come back with it.
    if (type == BulletType::直线销毁 && !std::exchange(isHide, true)) node->SetActive(false);
}

// Reads `type`, `owner`, `isNoDamage` and `moveBacPer`, so these must be set beforehand.
// PrepareKind comes last because a kind's setup may need the target point and direction worked out
// here.
void Bullet::Init(Vec3 aimPoint, float offset, Ref<MonsterControl> monster) {
    needInit = false;
    isLocal = false;
    targetMonster = monster;
    if (monster) {
        monster->ShowTargetCross();
        target = monster->node->Child(0);
    }
    if (owner == BulletOwner::怪物) {
        enemyLayer = LayerMask::Of("Player");
    } else if (owner == BulletOwner::玩家) {
        enemyLayer = LayerMask::Of({"Obstacle", "Monster", "Ground"});
    }
    targetPos = aimPoint;
    moveDis = 0;
    idleMoveTimer = 0;  // `Timer` stays: a pooled bullet waits its start wait only in its first use
    playerMoveSpeed = {};

    node->SetLocalEuler(node->LocalEuler() + Vec3::Up() * offset);
    // A harmless bullet is pointed straight at the aim point, which overrides the yaw offset just
    // added, and its roll is levelled. Other bullets keep the heading they were placed with, plus
    // the offset.
    if (isNoDamage) {
        moveDirect = (targetPos - node->Position()).Normalized();
        node->SetForward(moveDirect);
        node->SetLocalEuler(node->LocalEuler().WithZ(0));
    } else {
        moveDirect = node->Forward();
    }
    PrepareKind();
}

void Bullet::PrepareKind() {
    switch (type) {
        case BulletType::闪电链:
            return InitFlashChain();
        case BulletType::激光:
            return InitLaser();
        case BulletType::曲折移动:
            return InitDart();
        case BulletType::水平曲线:
            return InitHorizontalCurve();
        case BulletType::曲线:
            return InitBounce();
        case BulletType::抛物线:
            // The arc is worked out in Step, once the start wait is over, and not here.
            needInit = true;
            return;
        // The time to the top of the rise follows from height = g * t² / 2: with FlyY 3 and g -10
        // it is the root of 0.6, about 0.77 s.
        case BulletType::升高再直线:
            // Without a downward pull the rise has no top; the bullet turns at once rather than rising forever.
            FlyYMaxTime = g < 0 ? std::sqrt(std::max(-2 * FlyY / g, 0.0f)) : 0;
            return;
        case BulletType::直线销毁:
            // A target 40 away and a moveBacPer of 0.8 give a range of 32, so the tracer ends
            // short of the aim point. Any range set before is overwritten.
            range = Distance(node->Position(), targetPos) * moveBacPer;
            return;
        case BulletType::直线:
        case BulletType::跟踪导弹:
        case BulletType::分裂:
            return;
    }
}

// Needs a living hero. His position is stored as the starting point for KeepPaceWithHero; without
// it the first step would shift the bullet by a stale difference. PrepareKind is not used on this
// way, so an arc is launched directly.
void Bullet::InitLocal(float offset) {
    isLocal = true;
    localoffset = offset;
    enemyLayer = LayerMask::Of("Player");
    moveDis = 0;
    idleMoveTimer = 0;
    target = PlayerControl::Instance()->node;
    preplayerPos = target->Position();
    targetPos = ChestOf(*target, offset);
    moveDirect = (targetPos - node->Position()).Normalized();
    range = Distance(node->Position(), targetPos);
    node->LookAt(targetPos);
    if (type == BulletType::抛物线) Launch();
}

void Bullet::SetAddAttri(const BulletLevelPropertyConfig& cfg) {
    damage = cfg.bulletDamage;
    bulletBombDamage = cfg.bulletBombDamage;
    bulletBombRange = cfg.bulletBombRange;
    stunChance = cfg.stunChance;
    critChance = cfg.critChance;
    passChance = cfg.passChance;
    slowInfo.slowTime = cfg.slowTime;
    // Stored as the complement: a configured 30 becomes 70.
    slowInfo.slowPercent = 100 - cfg.slowPercent;
}

void Bullet::SetAddAttri(const MechLevelPropertyConfig& cfg) {
    // The cast selects the other overload; without it this one would call itself without end.
    SetAddAttri(static_cast<const BulletLevelPropertyConfig&>(cfg));
    speed = cfg.moveSpeed;
}

// Clearing is tested before the pause, so a bullet told to go disappears even while the game is
// not running. Previews skip the pause test, since they fly outside a run.
void Bullet::Step() {
    deltaTime = timeline ? timeline->Delta() : Time::Delta();
    // The menu, where previews fire, inherits the state in which the last run ended.
    if (needClearBullet || (Master::gameState == GameState::LevelComplete && !isPreView)) return node->DestroyNow();
    if (!isPreView && !Master::IsGameRun()) return;
    // The frame that completes the wait still returns, so flight starts one frame later.
    if (Timer < startWaitTime) {
        Timer += deltaTime;
        return;
    }
    // The exchange lets the arc be set up only once for each Init.
    if (std::exchange(needInit, false) && type == BulletType::抛物线) InitParaCurveMove();
    Fly();
}

void Bullet::Fly() {
    switch (type) {
        case BulletType::直线:
            // The hero's bullets look for something to hit. A monster's either chases him, if
            // prepared by InitLocal, or flies its range blindly.
            if (owner == BulletOwner::玩家) return LineMove();
            return isLocal ? FollowHero() : MonsterLineMove();
        case BulletType::跟踪导弹:
            return FollowTarget();
        case BulletType::闪电链:
            return FixFlashChain();
        case BulletType::激光:
            return FixLaser();
        case BulletType::抛物线:
            return ParacurveMove();
        case BulletType::曲折移动:
            return DartMove();
        case BulletType::分裂:
            return SplitMove();
        case BulletType::升高再直线:
            return GoHightMove();
        case BulletType::水平曲线:
            if (owner == BulletOwner::怪物) HorizontalCurveMove();
            return;
        case BulletType::直线销毁:
            return LineDestroy();
        case BulletType::曲线:
            return DoBounceMove();
    }
}

// Counts the way before the move is made. At speed 50 and 0.1 s a frame each step adds 5, so a
// range of 30 is reached on the sixth frame and exceeded on the seventh.
bool Bullet::Travel() {
    moveDis += speed * deltaTime;
    return moveDis > range;
}

// Holds idleSpeed for idleTime, then gains lineAccSpeed each second. From 20 with a gain of 10, a
// maximum of 50 takes 3 s; the last step may go slightly over it.
void Bullet::Accelerate() {
    idleMoveTimer += deltaTime;
    if (idleMoveTimer <= idleTime) {
        speed = idleSpeed;
    } else if (speed < lineMaxSpeed) {
        speed += deltaTime * lineAccSpeed;
    }
}

// A preview bullet goes back to the preview's own pool if there is one; a bullet of the run goes
// through OnBulletEnter.
void Bullet::EndAtRange() {
    if (!isPreView) return OnBulletEnter();
    if (!MechPreViewController::instance) return node->Destroy();
    MechPreViewController::instance->AddObjectToPool(node);
}

void Bullet::LineMove() {
    // Once the range is spent the bullet neither moves nor tests for a hit in that frame.
    if (Travel()) return EndAtRange();
    node->Translate(moveDirect * (speed * deltaTime), Space::World);
    TestHit(rayDis + 1, LayerMask::Of("Monster"));
}

void Bullet::LineTargetMove() {
    // The range is charged at the speed before this frame's acceleration, and only for the
    // bullet's own speed; the hero's running speed, added below along world z, does not use it up.
    const bool isSpent = Travel();
    Accelerate();
    if (isSpent) return EndAtRange();
    if (const auto game = GameControl::Instance()) playerMoveSpeed.z = game->PlayerMoveSpeed;
    node->Translate((moveDirect * speed + playerMoveSpeed) * deltaTime, Space::World);
    TestHit(rayDis, enemyLayer);
}

void Bullet::TestHit(float reach, LayerMask layers) {
    if (isNoDamage || isPreView) return;
    const Vec3 forward = node->Forward();
    // The ray starts behind the bullet and is lengthened by the same amount, so it still ends
    // `reach` ahead. With a reach of 2 it is 4 long and also catches a surface the bullet has just
    // passed.
    const engine::Ray ray{node->Position() - forward * kRayBehind, forward};
    if (const auto hit = engine::Physics::Raycast(ray, kRayBehind + reach, layers)) Hit(*hit);
}

void Bullet::DealShotDamage(const engine::RayHit& hit, float amount, float critChance) {
    const bool isCritical = Roll(critChance);
    if (isCritical) amount *= 2;
    // The layer is read before the message goes out, because its handler may destroy the node.
    const bool isMonster = hit.node->Layer() == Layers::Index("Monster");
    hit.node->SendUp("OnBulletHurt", amount);
    if (!isMonster || !NXUIInterface::instance) return;
    // On the hero, since a number left on the road would be behind the camera before it could be read.
    const Ref<PlayerControl> hero = PlayerControl::Instance();
    // The cast drops the fraction on display only: 7.8 is dealt in full and shown as 7.
    NXUIInterface::instance->ShowBulletDamage(static_cast<int>(amount), hit.point, isCritical,
                                              hero ? hero->node : nullptr);
}

void Bullet::Hit(const engine::RayHit& hit) {
    if (LayerMask::Of({"Trigger", "Player"}).Has(hit.node->Layer())) return;
    // Damage 10 with factors 0.9 and 1.1 gives 9 to 11 before a critical doubles it. Factors left
    // at 0 give no damage.
    DealShotDamage(hit, damage * Random::Float(damageRangeLow, damageRangeHigh), critChance);
    // The node is tested again because the damage just sent may have destroyed it; the slow below
    // needs the same test.
    if (Roll(stunChance) && hit.node) hit.node->SendUp("OnStun", kStunSeconds);
    ShowImpact(hit);
    // The blast is centred on the bullet, not on the hit point, and deals a fixed amount without a
    // damage or critical roll. It reaches everything in enemyLayer, which may include the target
    // already hit.
    if (bulletBombDamage > 0 && bulletBombRange > 0) {
        for (const auto& collider : engine::Physics::OverlapSphere(node->Position(), bulletBombRange, enemyLayer)) {
            if (collider) collider->node->SendUp("OnHurt", bulletBombDamage);
        }
    }
    // A bullet that passes its roll is not removed and flies on; with passChance 20 that is one
    // hit in five.
    if (!Roll(passChance)) OnBulletEnter();
    if (slowInfo.slowTime > 0 && hit.node) hit.node->SendUp("OnSlow", slowInfo);
}

void Bullet::ShowImpact(const engine::RayHit& hit) {
    if (!hit.node) return;
    if (!exploreEffect) {
        hit.node->SendUp("ShowHurtSpecialEffect", hit.point);
        return;
    }
    // A node of its own, so the effect outlasts the bullet and is removed by its own timer.
    const Ref<Node> effect = Instantiate(exploreEffect, hit.point, hit.node->Rotation());
    const float yaw = node->LocalEuler().y;
    for (const auto& particles : effect->GetAllInChildren<engine::ParticleEmitter>()) particles->startRotation = yaw;
    effect->Destroy(kImpactLife);
}

void Bullet::MonsterLineMove() {
    if (Travel()) {
        if (secondMoveDir == Vec3::Zero()) HurtHero();
        node->Destroy();
    }
    node->Translate(Vec3::Forward() * (speed * deltaTime));
}

void Bullet::FollowHero() {
    // With the hero gone there is no one left to follow or to hurt.
    if (!target) return node->Destroy();
    // The hero's own movement is added first, so `speed` is the rate at which the bullet closes in
    // on him, however fast he runs.
    KeepPaceWithHero();
    targetPos = ChestOf(*target, localoffset);
    node->SetPosition(MoveTowards(node->Position(), targetPos, speed * deltaTime));
    node->LookAt(targetPos);
    // Within 1 unit counts as arrival. An offset other than 0 marks a miss, which vanishes beside
    // him without hurting him.
    if ((node->Position() - targetPos).SqrLength() >= 1) return;
    if (localoffset == 0) HurtHero();
    node->Destroy();
}

void Bullet::KeepPaceWithHero() {
    if (!target) return;
    const Vec3 now = target->Position();
    // The exchange stores the new position and yields the old one: a hero who went from z 10 to
    // 10.5 moves the bullet by 0.5.
    node->Translate(now - std::exchange(preplayerPos, now), Space::World);
}

void Bullet::HurtHero() {
    if (!PlayerAttackCtrl::IsHeroShielded())
        GameEventDispatcher::dispatcherEvent(this, CharacterGetHurtEvent(damage, true));
}

void Bullet::Explode() {
    if (exploreEffect) Instantiate(exploreEffect, node->Position(), node->Rotation())->Destroy(kExplosionLife);
    node->Destroy();
}

// With hp 3 and hits of 1, the third brings it to 0 and sets it off. Left at 0, hp lets any
// positive hit do so.
void Bullet::OnBulletHurt(float amount) {
    hp -= amount;
    if (hp > 0) return;
    // Shot down, it must not arrive later in this frame.
    SetEnabled(false);
    Explode();
}

// The usual end of a bullet, after a hit or a spent range. With a pool the node is kept for reuse,
// so state from this flight survives unless OnEnabled or the next Init resets it.
void Bullet::OnBulletEnter() {
    const Ref<SpawnManager> pool = SpawnManager::Instance();
    pool ? pool->AddObjectToPool(node) : node->Destroy();
}

void Bullet::OnBulletCollide() {
    VelkoLog::Log("OnBulletCollide");
    node->Destroy();
}

}  // namespace lumenar
