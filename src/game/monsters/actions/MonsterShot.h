#pragma once
#include "core/Vocabulary.h"

// What the attack action and the attack component share.
namespace lumenar {

class Bullet;

namespace monster_shot {

/// The share of an attack's clip after which the next cycle may begin.
inline constexpr float kCycleEnd = 0.9f;

void TurnTowards(Node& attacker, Vec3 point, float seconds);
/// A brief copy of `effect`, if there is one, on `place`.
void ShowMuzzleFlash(Ref<Template> effect, Ref<Node> place);
/// The point above or below `point` that is level with the fire point.
Vec3 LevelAim(const Node& firePoint, Vec3 point);
/// By how much a shot goes wide, to the right; 0 for one that is aimed.
float RollMiss(float hitRate, float bulletOffset);
/// Sends the bullet to `aim` + `miss`, and marks it as a miss if its kind can be one.
void Launch(Bullet& bullet, Vec3 aim, Vec3 miss);

}  // namespace monster_shot
}  // namespace lumenar
