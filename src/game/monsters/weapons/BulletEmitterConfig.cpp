/*
 * Keeps one gun's level, its visible fire point and its charge towards the next shot. Init and
 * Upgrade both go through SelectLevel, which sets the level that the per-level getters read, so it
 * has to run before them. CanFire adds to the charge and Fire takes one shot's worth away.
 */
#include "game/monsters/weapons/BulletEmitterConfig.h"

#include "engine/animation/Animator.h"

namespace lumenar {
namespace {

const Register<BulletEmitterConfigBehavior> kRegistered;

}  // namespace

void BulletEmitterConfig::Describe(Type<BulletEmitterConfig>& type) {
    type.Field("firePoints", &BulletEmitterConfig::firePoints)
        .Field("firePointAnims", &BulletEmitterConfig::firePointAnims)
        .Field("firePointAnimSpeeds", &BulletEmitterConfig::firePointAnimSpeeds)
        .Field("fireParticles", &BulletEmitterConfig::fireParticles)
        .Field("bulletPrefabs", &BulletEmitterConfig::bulletPrefabs)
        .Field("showRates", &BulletEmitterConfig::showRates)
        .Field("damages", &BulletEmitterConfig::damages);
}

void BulletEmitterConfig::Init(int level) {
    SelectLevel(level);
    if (const auto animator = firePointAnim()) animator->speed = firePointAnimSpeed();
    // Without a rate for this level `curShowRate` keeps its former value.
    if (curLevel <= std::ssize(showRates)) curShowRate = showRate();
}

void BulletEmitterConfig::Upgrade(int level) { SelectLevel(std::max(level, curLevel)); }

void BulletEmitterConfig::SelectLevel(int level) {
    // With three fire points, level 5 becomes 3 and level 0 becomes 1; an empty list also gives 1.
    curLevel = std::max(std::min(level, static_cast<int>(firePoints.size())), 1);
    const Ref<Node> current = firePoint();
    for (const Ref<Node>& point : firePoints) {
        if (point) point->SetActive(point == current);
    }
}

bool BulletEmitterConfig::CanFire() {
    // Asking also charges, so ask once a frame.
    Charge();
    return shootTimer >= 1;
}

void BulletEmitterConfig::Fire() {
    if (const auto animator = firePointAnim()) animator->SetTrigger("FireTrigger");
    shootTimer -= 1;
}

void BulletEmitterConfigBehavior::Describe(Type<BulletEmitterConfigBehavior>& type) {
    type.Field("emitterConfig", &BulletEmitterConfigBehavior::emitterConfig);
}

}  // namespace lumenar
