#pragma once
#include "core/Callbacks.h"
#include "core/Vocabulary.h"

namespace lumenar {

/// No weapon, left hand, right hand, both hands.
enum class WeaponPos { 无武器, 左手, 右手, 双手 };

/// Drives the animator of a hero's display model.
class UIAnimatorControl : public Component {
public:
    WeaponPos wPos = WeaponPos::右手;
    
    void PlayIdle(int /*roleId*/) {}
    void PlayHurt(int /*roleId*/) {}
    void PlaySelect(int /*aniId*/, bool /*fromLeft*/, bool /*isSelectIn*/, bool /*showRoleEffect*/) {}
};

}  // namespace lumenar
