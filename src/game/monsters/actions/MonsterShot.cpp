/*
 * Helpers for a monster's shot: turning to the hero, muzzle flash, level aim, the roll for a miss,
 * and the launch. They keep no state; the caller passes in the nodes and a filled bullet.
 */
#include "game/monsters/actions/MonsterShot.h"

#include "game/monsters/bullets/Bullet.h"

namespace lumenar::monster_shot {
namespace {

constexpr float kTurnRate = 3;
constexpr float kMuzzleFlashTime = 0.3f;
constexpr float kWidestMiss = 1.5f;

}  // namespace

void TurnTowards(Node& attacker, Vec3 point, float seconds) {
    // Closes a share of the remaining angle: 6% at 0.02 s, so the turn slows as it nears its goal.
    attacker.SetRotation(Lerp(attacker.Rotation(), Quat::LookRotation(point - attacker.Position()), kTurnRate * seconds));
}

void ShowMuzzleFlash(Ref<Template> effect, Ref<Node> place) {
    if (effect) Instantiate(effect, place->Position(), place->Rotation(), place)->Destroy(kMuzzleFlashTime);
}

Vec3 LevelAim(const Node& firePoint, Vec3 point) {
    const Ref<Node> frame = firePoint.Parent();
    if (!frame) return point.WithY(firePoint.Position().y);
    // Levelled in the parent's frame, so the aim stays level with the muzzle on a tilted monster.
    return frame->TransformPoint(frame->InverseTransformPoint(point).WithY(firePoint.LocalPosition().y));
}

// Returns 0 for a hit, otherwise a signed sideways distance.
float RollMiss(float hitRate, float bulletOffset) {
    if (Random::Float() <= hitRate) return 0;
    const float distance = Random::Float(bulletOffset, kWidestMiss * bulletOffset);
    return Random::Float() < 0.5f ? distance : -distance;
}

void Launch(Bullet& bullet, Vec3 aim, Vec3 miss) {
    const bool isMiss = miss != Vec3::Zero();
    if (isMiss && (bullet.type == BulletType::直线 || bullet.type == BulletType::水平曲线)) {
        bullet.secondDirDistance = miss.Length();
        bullet.secondMoveDir = miss.Normalized();
    }
    if (isMiss && bullet.type == BulletType::直线) bullet.node->LookAt(aim + miss);
    // Comes last, once the bullet's type-dependent fields and heading are set.
    bullet.Init(aim + miss, 0, nullptr);
}

}  // namespace lumenar::monster_shot
