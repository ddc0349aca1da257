// The flights made for the hero's side: missile, lightning, laser and tracer.

#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "game/hero/control/PlayerControl.h"
#include "game/monsters/bullets/AreaHurt.h"
#include "game/monsters/bullets/Bullet.h"
#include "game/monsters/bullets/BulletMove.h"
#include "ui/bridge/NXUIInterface.h"

namespace lumenar {
namespace {

constexpr float kMissileFeeler = 1.5f;
constexpr float kBeamLife = 0.5f;  ///< of a bolt and of a laser
constexpr float kBoltDelay = 0.1f;
constexpr float kBoltWidth = 0.5f;
constexpr float kStrayBoltScale = 0.7f;
constexpr float kBoltEffectLife = 0.6f;
constexpr float kJumpRadius = 8;
constexpr float kLaserRadius = 1;

Vec3 LevelWay(Vec3 from, Vec3 to) { return (to - from).WithY(0); }

}  // namespace

void Bullet::FollowTarget() {
    // Both bullets have gone back to the pool: flying on could hit and destroy the pooled missile.
    if (MeetsAnotherBullet()) return;
    if (!target) return LineTargetMove();

    const Vec3 goal = target->Position();
    const Vec3 way = goal - node->Position();
    Accelerate();
    if (way.SqrLength() > followPathDis) {
        turnSpeed += deltaTime * turnSpeedAcc;
        VeerTowards(*node, goal, deltaTime * turnSpeed);
        node->Translate((node->Forward() * speed + playerMoveSpeed) * deltaTime, Space::World);
    } else if (way.SqrLength() > destroyDis) {
        moveDirect = way.Normalized();
        node->Translate((moveDirect * speed + playerMoveSpeed) * deltaTime, Space::World);
    } else {
        // Taken first: the blow may take the target away.
        const Quat turned = target->Rotation();
        target->SendUp("OnBulletHurt", damage);
        if (NXUIInterface::instance) NXUIInterface::instance->ShowBulletDamage(static_cast<int>(damage), goal, true, nullptr);
        if (exploreEffect) Instantiate(exploreEffect, goal, turned);
        node->Destroy();
    }
}

bool Bullet::MeetsAnotherBullet() {
    const auto hit = engine::Physics::Raycast({node->Position(), node->Forward()}, kMissileFeeler);
    const Ref<Bullet> other = hit ? hit->node->Get<Bullet>() : nullptr;
    if (!other) return false;
    other->OnBulletEnter();
    OnBulletEnter();
    return true;
}

void Bullet::InitFlashChain() {
    CancelCall("DoFlashAttack");
    node->Destroy(kBeamLife);
    if (isCopyFlash) {
        StretchBolt(Distance(node->Position(), targetPos));
    } else {
        const auto hit = engine::Physics::Raycast({node->Position(), node->Forward()}, range, enemyLayer);
        target = hit ? hit->node : nullptr;
        if (!target) return node->SetLocalScale(Vec3::One() * kStrayBoltScale);
        StretchBolt(LevelWay(node->Position(), target->Position()).Length());
    }
    CallAfter("DoFlashAttack", kBoltDelay);
}

void Bullet::StretchBolt(float length) { node->SetLocalScale({kBoltWidth, kBoltWidth, length / FlashSize}); }

void Bullet::FixFlashChain() {
    // A monster that died has gone to the pool, and the bolt must not point after it.
    if (!target || !target->IsActive()) return;
    const Vec3 way = LevelWay(node->Position(), target->Position());
    StretchBolt(way.Length());
    node->SetForward(way);
}

void Bullet::DoFlashAttack() {
    // A monster killed in the last tenth of a second waits in the pool, where no blow and no jump may reach it.
    if (!target || !target->IsActive()) return;
    const Vec3 struck = target->Position();
    const Quat turned = target->Rotation();
    HurtAnyEnemy(*target, damage);
    if (exploreEffect) Instantiate(exploreEffect, struck, turned)->Destroy(kBoltEffectLife);
    // A bolt whose template names no link has nothing to jump with.
    if (FlashHitNum < 1 || !FlashBulletPrefab) return;

    const auto near = engine::Physics::OverlapSphere(struck, kJumpRadius, enemyLayer);
    if (near.empty()) return;
    const Ref<Node> next = near.front()->node;
    const Quat facing = Quat::LookRotation(LevelWay(struck, next->Position()));
    const Ref<Bullet> link = Instantiate(FlashBulletPrefab, struck.WithY(node->Position().y), facing)->Get<Bullet>();
    link->FlashHitNum = FlashHitNum - 1;
    link->isCopyFlash = true;
    link->target = next;
    link->Init(next->Position(), 0, nullptr);
}

void Bullet::InitLaser() {
    lineRenderer = GetInChildren<engine::LineRenderer>();
    if (lineRenderer) lineRenderer->SetPoint(0, node->Position());
    if (exploreEffect) Instantiate(exploreEffect, targetPos, node->Rotation())->Destroy(kBeamLife);
    for (const auto& collider : engine::Physics::OverlapSphere(targetPos, kLaserRadius, enemyLayer)) {
        if (collider) HurtAnyEnemy(*collider->node, damage);
    }
    const Ref<PlayerControl> hero = PlayerControl::Instance();
    const Vec3 end = hero && hero->useFirstView ? targetPos : targetPos.WithY(node->Position().y);
    if (lineRenderer) lineRenderer->SetPoint(1, end);
    node->Destroy(kBeamLife);
}

void Bullet::FixLaser() {
    if (lineRenderer) lineRenderer->startWidth = lineRenderer->endWidth = Random::Float(0.7f, 1);
}

void Bullet::LineDestroy() {
    const float step = speed * deltaTime;
    moveDis += step;
    node->SetLocalPosition(node->LocalPosition() + Vec3::Forward() * step);
    node->SetLocalRotation(Quat::Identity());
    if (moveDis >= range) OnBulletEnter();
}

}  // namespace lumenar
