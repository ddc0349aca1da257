/*
 * Applies a level record to the hero's shooting in two steps: DeSerialize reads it and prepares
 * any temporary bullet, then StartUpdate hands the result to PlayerControl, which must exist by
 * then.
 */
#include "game/hero/skills/ChangeShootAttri.h"

#include "core/log/VelkoLog.h"
#include "game/hero/control/PlayerControl.h"
#include "game/run/pool/SpawnManager.h"
#include "game/obstacles/triggers/ObstacleTriggerInfo.h"
#include "systems/roles/BulletProperties.h"

namespace lumenar {
namespace {

// A level's bullet number outside the pool's list would read past it; the change then fires no bullet.
Ref<Template> PoolBullet(int id) {
    // Bullet ids start at 1: in a list of five, id 1 takes element 0 and id 5 the last, while 0
    // and 6 are refused with a warning.
    const Ref<SpawnManager> pool = SpawnManager::Instance();
    if (pool && id >= 1 && id <= std::ssize(pool->bulletPrefabs)) return pool->bulletPrefabs[id - 1];
    VelkoLog::Warning("no bullet with id", id);
    return nullptr;
}

BulletLevelPropertyConfig StatisticsOf(const ObstacleTriggerInfo& info) {
    BulletLevelPropertyConfig row;
    CopyBulletValues(row, info);
    return row;
}

}  // namespace

void ChangeShootAttri::DeSerialize(const ObstacleTriggerInfo& info) {
    changeShootType = info.changeShootType;
    shootType = static_cast<BulletEmitterType>(info.shootType);
    useTempBullet = info.useTempBullet;
    // BulletID is not looked up when no bullet is wanted, so an unset id raises no warning.
    if (!useTempBullet) return;
    bulletPrefab = PoolBullet(info.BulletID);
    // Copies the values, so the bullet's row does not depend on how long `info` lives.
    rbpcfg = std::make_shared<BulletLevelPropertyConfig>(StatisticsOf(info));
}

void ChangeShootAttri::StartUpdate() {
    PlayerControl& hero = *PlayerControl::Instance();
    if (changeShootType) {
        hero.ChangeShootType(shootType);
        if (shootType == BulletEmitterType::水平旋转弹幕) hero.HideShadow();
    }
    hero.UseTempBullet(useTempBullet ? rbpcfg : nullptr, useTempBullet ? bulletPrefab : nullptr, useTempBullet);
}

}  // namespace lumenar
