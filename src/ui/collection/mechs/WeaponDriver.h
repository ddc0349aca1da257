#pragma once
#include "core/Callbacks.h"
#include "core/Vocabulary.h"

namespace lumenar {

/// The showroom's rig for a mech's weapons.
class WeaponDriver : public Component {
public:
    static inline Ref<WeaponDriver> instance;
    
    void OnGunUpgradeHalf() {}
};

}  // namespace lumenar
