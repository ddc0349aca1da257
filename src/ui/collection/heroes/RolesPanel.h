#pragma once
#include "core/Callbacks.h"
#include "core/Vocabulary.h"
#include "ui/framework/panels/IptvPanel.h"

namespace lumenar {

class UIAnimatorControl;

/// The hub of the heroes.
class RolesPanel : public IptvPanel {
public:
    static inline Ref<RolesPanel> instance;

    Ref<UIAnimatorControl> roleAnimCtl;
    float tempPlayTime = 0;
    bool IsInUpgradeIdle = false;

    static void Show(int /*roleId*/, bool /*showAni*/) {}
    void PlayBottBtnInitAni() {}
    void ShowMidBtnDelay() {}
};

}  // namespace lumenar
