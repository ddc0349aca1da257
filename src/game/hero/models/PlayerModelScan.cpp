// The role skill that marks every enemy on the screen, and then strikes them all.

#include "core/log/VelkoLog.h"
#include "engine/animation/Animator.h"
#include "engine/clocks/Clock.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/models/PlayerModelController.h"
#include "game/monsters/control/MonsterControl.h"
#include "game/monsters/control/MonsterManager.h"
#include "game/monsters/weapons/LaserControl.h"
#include "game/run/flow/Master.h"
#include "game/obstacles/components/ObstacleComponent.h"

namespace lumenar {
namespace {

constexpr float kMarkingTime = 2;
constexpr float kShootingTime = 1;
constexpr float kAftermathTime = 3;
constexpr float kHitEffectLife = 1;
constexpr int kRandomShots = 5;
constexpr float kRandomShotInterval = 0.05f;
constexpr float kRandomShotDepth = 100;

Ref<Node> CenterOf(const ObstacleComponent& obstacle) {
    return obstacle.modelCenter ? obstacle.modelCenter : obstacle.ObstacleTrans();
}

}  // namespace

Routine PlayerModelController::ScanEnemy() {
    const ScanTargets targets = FindScanTargets();
    if (targets.points.empty()) {
        co_await Seconds(kMarkingTime);
        co_await ShootAtRandom();
    } else {
        co_await MarkAndShoot(targets.points);
        Strike(targets);
    }
    co_await Seconds(kAftermathTime);
    // The show's own end may have come first, when its model's end time is too short; undoing it again would put
    // the body forward twice and call back twice.
    if (!std::exchange(isPlayNewSkilling, false)) co_return;
    // The close-up camera would otherwise stay on and show the rest of the run from the hero's face.
    if (SkillCloseUpCamera) SkillCloseUpCamera->SetEnabled(false);
    MoveBody(fixZ);
    EndShowAnimation("EquipSkillOverTrigger");
    co_await NextFrame();
    if (const auto animator = BodyAnimator()) animator->ResetTrigger("EquipSkillOverTrigger");
    CallShowEnd();
    CheckWeapon();
    engine::Clock::Named("Root").paused = false;
    Master::canPause = true;
    co_await NextFrame();
}

PlayerModelController::ScanTargets PlayerModelController::FindScanTargets() const {
    ScanTargets targets;
    const Ref<PlayerControl> hero = PlayerControl::Instance();
    if (!hero || !mainCamera) return targets;

    const Vec3 center = hero->node->Position();
    const Ref<engine::Camera> main = engine::Camera::Main();
    const float reach = (main ? main : mainCamera)->farClip;
    for (const auto& collider : engine::Physics::OverlapSphere(center, reach, LayerMask::Of("Obstacle"))) {
        const Ref<ObstacleComponent> obstacle = collider->GetInParents<ObstacleComponent>();
        if (!obstacle || obstacle->cannotBeHitFly || !IsOnScreen(obstacle->ObstacleTrans()->Position())) continue;
        // Once per obstacle, not per collider: an obstacle of two colliders would be struck twice.
        if (std::ranges::find(targets.obstacles, obstacle) != targets.obstacles.end()) continue;
        targets.obstacles.push_back(obstacle);
        targets.points.push_back(CenterOf(*obstacle));
    }
    if (!MonsterManager::Instance()) return targets;
    for (const Ref<MonsterControl>& monster : MonsterManager::Instance()->monsters) {
        if (!monster || monster->curHealth <= 0) continue;
        const Ref<Node> body = monster->monsterTrans ? monster->monsterTrans : monster->node;
        if (!IsOnScreen(body->Position())) continue;
        targets.monsters.push_back(monster);
        targets.points.push_back(monster->monsterCenterTrans ? monster->monsterCenterTrans : body);
    }
    return targets;
}

// A point behind the camera projects mirrored onto the screen; it is no enemy in sight.
bool PlayerModelController::IsOnScreen(Vec3 point) const {
    const Vec3 seen = mainCamera->WorldToScreen(point);
    const Vec2 size = engine::Screen::Size();
    return seen.z > 0 && seen.x > 0 && seen.x < size.x && seen.y > 0 && seen.y < size.y;
}

Routine PlayerModelController::MarkAndShoot(std::vector<Ref<Node>> points) {
    const auto count = static_cast<float>(points.size());
    for (const Ref<Node>& point : points) {
        if (point && biaojiPrefab)
            Instantiate(biaojiPrefab, point->Position(), Quat::Identity())->Destroy(kMarkingTime);
        co_await Seconds(kMarkingTime / count);
    }
    for (const Ref<Node>& point : points) {
        if (point) ShootLaserAt(point->Position());
        co_await Seconds(kShootingTime / count);
    }
}

Routine PlayerModelController::ShootAtRandom() {
    for (int shot = 0; shot < kRandomShots && mainCamera; ++shot) {
        const Vec3 onScreen{Random::Float(0.2f, 0.8f), Random::Float(0.3f, 1), kRandomShotDepth};
        ShootLaserAt(mainCamera->ViewportToWorld(onScreen));
        co_await Seconds(kRandomShotInterval);
    }
}

void PlayerModelController::ShootLaserAt(Vec3 point) {
    const Ref<Node> muzzle = LaunchPort();
    if (!muzzle || !laserPrefab || !mainCamera) return VelkoLog::Warning("the scan has no laser to fire", node);
    const Vec3 way = LaserControl::ProjectedAim(*mainCamera, point) - muzzle->Position();
    const Ref<Node> laser = Instantiate(laserPrefab, muzzle->Position(), Quat::LookRotation(way));
    if (const auto beam = laser->Get<LaserControl>()) beam->init(way.Length());
}

void PlayerModelController::Strike(const ScanTargets& targets) {
    for (const Ref<ObstacleComponent>& obstacle : targets.obstacles) {
        // One put away meanwhile is back in the pool and must not be knocked away or counted as a kill again.
        if (!obstacle || !obstacle->node->IsActive()) continue;
        if (hitObstacleEffect) {
            Instantiate(hitObstacleEffect, CenterOf(*obstacle)->Position(), Quat::Identity())->Destroy(kHitEffectLife);
        }
        obstacle->OnHitBySkill();
    }
    for (const Ref<MonsterControl>& monster : targets.monsters) {
        if (monster && monster->node->IsActive()) monster->OnSkillKilled();
    }
}

}  // namespace lumenar
