#include "drive/pilot/Aiming.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/bosses/taphit/TapAttack.h"
#include "game/hero/control/PlayerControl.h"
#include "game/monsters/bullets/Bullet.h"
#include "game/monsters/control/MonsterControl.h"
#include "game/monsters/control/MonsterObstacleControl.h"
#include "game/monsters/drops/MonsterDrops.h"
#include "game/monsters/health/AttackPointCtrl.h"
#include "game/monsters/weapons/BulletEmitter.h"

namespace lumenar::drive {
namespace {

using engine::Screen;

constexpr float kSightRange = 120;
constexpr float kTapRange = 32;
constexpr float kSmallFryRange = 50;  ///< further off, a player could not pick out an ordinary monster

/// The most pressing first.
enum class Urgency { AimedShot, WeakPoint, Monster, Boss, Immune };

/// None for what is not worth a shot.
std::optional<Urgency> Judge(Node& body) {
    if (body.GetInParents<AttackPointCtrl>()) return Urgency::WeakPoint;
    if (const auto shot = body.GetInParents<Bullet>()) {
        const bool willHit = shot->owner != BulletOwner::玩家 && shot->secondMoveDir == Vec3{} && !shot->isNoDamage;
        return willHit ? std::optional(Urgency::AimedShot) : std::nullopt;
    }
    if (const auto guard = body.GetInParents<MonsterObstacleControl>())
        return guard->curHealth > 0 ? std::optional(Urgency::Monster) : std::nullopt;
    if (body.Layer() != Layers::Index("Monster")) return {};
    const auto monster = body.GetInParents<MonsterControl>();
    if (!monster) return Urgency::Monster;
    if (monster->curHealth <= 0) return {};
    if (monster->isInvincible || (monster->isBoss && !monster->bossCanBeHurt)) return Urgency::Immune;
    return monster->isBoss ? Urgency::Boss : Urgency::Monster;
}

bool IsOnScreen(Vec3 point) {
    return point.z > 0 && point.x > 0 && point.x < Screen::Width() && point.y > 0 && point.y < Screen::Height();
}

/// Where a finger takes a gem that a fallen monster left, if one lies near and on screen.
std::optional<Vec2> GemPoint(const engine::Camera& camera) {
    for (const Ref<MonsterDropItem>& gem : FindAllInScene<MonsterDropItem>()) {
        if (gem->isPicked || !gem->IsActiveAndEnabled()) continue;
        const Vec3 point = camera.WorldToScreen(gem->Get<engine::Collider>()->WorldBounds().center);
        if (IsOnScreen(point) && point.z < kSightRange) return point.XY();
    }
    return {};
}

}  // namespace

std::optional<Vec2> AimPoint(const PlayerControl& hero) {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) return {};
    const Vec3 position = hero.node->Position();
    std::optional<Vec2> target;
    std::pair<Urgency, float> best;
    for (const auto& collider : engine::Physics::OverlapSphere(position, kSightRange, LayerMask::Everything())) {
        const std::optional<Urgency> urgency = Judge(*collider->node);
        if (!urgency) continue;
        const Vec3 centre = collider->WorldBounds().center, point = camera->WorldToScreen(centre);
        // What has come between the hero and the camera is past shooting.
        if (!IsOnScreen(point) || Dot(centre - position, camera->node->Forward().WithY(0)) < 0) continue;
        const std::pair rank{*urgency, Distance(centre, position)};
        if ((target && rank >= best) || (*urgency == Urgency::Monster && rank.second > kSmallFryRange)) continue;
        best = rank;
        target = point.XY();
    }
    // With nothing left to shoot, the finger goes to a gem: it takes what lies under the finger, not under the cross.
    if (!target) return GemPoint(*camera);
    const Ref<BulletEmitter> gun = hero.node->GetInChildren<BulletEmitter>();
    if (gun) target->y -= gun->crossOffset * Screen::Height();
    return target;
}

/// Where a tap beats this enemy now, if it is up, near and on screen.
std::optional<Vec2> TapPoint(const TapTarget& enemy) {
    if (!enemy.IsActiveAndEnabled() || enemy.IsBeaten() || !enemy.Cam) return {};
    const Vec3 point = enemy.Cam->WorldToScreen(enemy.Get<engine::Collider>()->WorldBounds().center);
    if (IsOnScreen(point) && point.z < kTapRange) return point.XY();
    return {};
}

std::optional<Vec2> TapEnemyPoint() {
    for (const Ref<TapAttack>& enemy : FindAllInScene<TapAttack>()) {
        if (const auto point = enemy->isJump ? TapPoint(*enemy) : std::nullopt) return point;
    }
    // One that waits up out of its pool from the start.
    for (const Ref<TapAttackLocal>& enemy : FindAllInScene<TapAttackLocal>()) {
        if (const auto point = TapPoint(*enemy)) return point;
    }
    const Ref<engine::Camera> camera = engine::Camera::Main();
    return camera ? GemPoint(*camera) : std::nullopt;
}

}  // namespace lumenar::drive
