#pragma once
#include "core/Vocabulary.h"

/// Where clips call into the interface.
namespace lumenar {

/// Ends the intro's interface, from its clip or by the key O.
class UI_CGStart : public Component {
public:
    static void Describe(Type<UI_CGStart>& type);

    void CGEnd();
    void ShowSevenDay() {}

private:
    void Step() override;
};

/// Passes the middle of a mech weapon's upgrade on to the showroom's rig.
class UIDriverControl : public Component {
public:
    static void Describe(Type<UIDriverControl>& type);

    void OnGunUpgradeHalf();

private:
    bool isWork = false;
};

}  // namespace lumenar
