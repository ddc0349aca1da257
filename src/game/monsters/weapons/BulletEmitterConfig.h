#pragma once
#include "core/Vocabulary.h"

namespace engine {
class Animator;
}

namespace lumenar {

/// One gun of a weapon over the weapon's levels. Each list has an entry for each level, from 1.
struct BulletEmitterConfig {
    static void Describe(Type<BulletEmitterConfig>& type);

    std::vector<Ref<Node>> firePoints;  ///< levels beyond the last use the last
    std::vector<Ref<engine::Animator>> firePointAnims;
    std::vector<float> firePointAnimSpeeds;
    std::vector<Ref<Node>> fireParticles;  ///< nodes of the weapon for bursts; templates for other fire
    std::vector<Ref<Template>> bulletPrefabs;
    std::vector<float> showRates;  ///< shots a second
    std::vector<float> damages;    ///< of an auxiliary gun
    bool isAllocate = false;
    int curLevel = 1;
    float shootTimer = 0;
    float curShowRate = 1;

    // Those of the current level; none or 0 where a list has no entry.
    Ref<Node> firePoint() const { return OfLevel(firePoints); }
    Ref<engine::Animator> firePointAnim() const { return OfLevel(firePointAnims); }
    float firePointAnimSpeed() const { return OfLevel(firePointAnimSpeeds); }
    Ref<Node> fireParticle() const { return OfLevel(fireParticles); }
    Ref<Template> bulletPrefab() const { return OfLevel(bulletPrefabs); }
    float showRate() const { return OfLevel(showRates); }
    float bulletDamage() const { return OfLevel(damages); }

    void Init(int level);
    void Upgrade() { Upgrade(curLevel + 1); }
    /// Never lowers the level.
    void Upgrade(int level);
    void Allocate() { isAllocate = true; }

    /// Lets a frame's worth of the fire rate pass.
    void Charge() { shootTimer += Time::Delta() * showRate(); }
    bool CanFire();
    void Fire();

private:
    template <class T>
    T OfLevel(const std::vector<T>& list) const {
        return curLevel >= 1 && curLevel <= std::ssize(list) ? list[curLevel - 1] : T{};
    }
    void SelectLevel(int level);
};

/// Where a gun's fire point was in this frame.
struct TempBulletEmitterConfigData {
    Vec3 firepos;
};

/// Carries a gun's description on a node of its own.
class BulletEmitterConfigBehavior : public Component {
public:
    static void Describe(Type<BulletEmitterConfigBehavior>& type);

    BulletEmitterConfig emitterConfig;

    void SetData(const BulletEmitterConfig& config) { emitterConfig = config; }
};

}  // namespace lumenar
