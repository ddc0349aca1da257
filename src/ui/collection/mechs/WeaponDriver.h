#pragma once
#include "core/Vocabulary.h"

namespace engine {
class Animator;
}

namespace lumenar {

class Item;
class UIArmorManager;

/// On a driver's model that carries two copies of a mech as its guns: plays their upgrade.
class WeaponDriver : public Component {
public:
    static void Describe(Type<WeaponDriver>& type);

    static inline Ref<WeaponDriver> instance;  ///< the one enabled last

    Ref<engine::Animator> gunAni1, gunAni2;
    Ref<UIArmorManager> weaponManager;
    int weaponId = 0;  ///< a mech's item id; 0 until `PlayAni`
    Ref<Node> gunPos1, gunPos2;
    const Item* weaponItem = nullptr;  ///< of `weaponId`; none until `PlayAni`
    Ref<engine::Animator> driverAnimator;

    void PlayAni(int mechId);
    void PlayUpgeade();
    /// Half-way through the upgrade the guns take their new shape.
    void OnGunUpgradeHalf() { CreateWeapons(); }
    void CreateRole() {}

private:
    void OnEnabled() override { instance = this; }
    void CreateWeapons();
    Ref<engine::Animator> CreateWeaponModel(int level, Ref<Node> parentPos) const;
};

}  // namespace lumenar
