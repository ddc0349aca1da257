#pragma once
#include <memory>

#include "core/Vocabulary.h"
#include "game/monsters/weapons/WeaponTypes.h"

namespace lumenar {

struct BulletLevelPropertyConfig;
struct ObstacleTriggerInfo;

/// A level script's change to the hero's shooting: another kind of fire, or another bullet for a stretch of road.
class ChangeShootAttri : public Component {
public:
    bool changeShootType = false;
    BulletEmitterType shootType = BulletEmitterType::单粒子弹;
    bool useTempBullet = false;  ///< false also removes a bullet that an earlier change gave
    Ref<Template> bulletPrefab;
    std::shared_ptr<BulletLevelPropertyConfig> rbpcfg;

    void DeSerialize(const ObstacleTriggerInfo& info);
    void StartUpdate();
};

}  // namespace lumenar
