#include "game/hero/skills/ChangeShootAttri.h"

#include "core/log/VelkoLog.h"
#include "game/hero/control/PlayerControl.h"
#include "game/run/pool/SpawnManager.h"
#include "game/obstacles/triggers/ObstacleTriggerInfo.h"
#include "systems/roles/BulletProperties.h"

namespace lumenar {
namespace {

Ref<Template> PoolBullet(int id) {
    const Ref<SpawnManager> pool = SpawnManager::Instance();
    if (pool && id >= 1 && id <= std::ssize(pool->bulletPrefabs)) return pool->bulletPrefabs[id - 1];
    VelkoLog::Warning("no bullet with id", id);
    return nullptr;
}

BulletLevelPropertyConfig StatisticsOf(const ObstacleTriggerInfo& info) {
    BulletLevelPropertyConfig row;
    row.bulletBombDamage = info.bulletBombDamage;
    row.bulletBombRange = info.bulletBombRange;
    row.bulletDamage = info.bulletDamage;
    row.bulletNumber = info.bulletNumber;
    row.bulletOffsets = info.bulletOffsets;
    row.cdTime = info.cdTime;
    row.minCdTime = info.minCdTime;
    row.countChance = info.countChance;
    row.countDamage = info.countDamage;
    row.critChance = info.critChance;
    row.moveSpeed = info.moveSpeed;
    row.passChance = info.passChance;
    row.shootRate = info.shootRate;
    row.slowPercent = info.slowPercent;
    row.slowTime = info.slowTime;
    row.stunChance = info.stunChance;
    return row;
}

}  // namespace

void ChangeShootAttri::DeSerialize(const ObstacleTriggerInfo& info) {
    changeShootType = info.changeShootType;
    shootType = static_cast<BulletEmitterType>(info.shootType);
    useTempBullet = info.useTempBullet;
    if (!useTempBullet) return;
    bulletPrefab = PoolBullet(info.BulletID);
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
