#pragma once
#include "core/Vocabulary.h"
#include "ui/framework/panels/IptvPanel.h"

namespace lumenar {

class UIAnimatorControl;

/// The catalogue of the wings.
class WingsPanel : public IptvPanel {
public:
    static inline Ref<WingsPanel> instance;

    Ref<UIAnimatorControl> roleAniCtr;

    /// `showType` 0 returns to the hub, 1 to the fight-value page.
    static void Show(int /*roleId*/, int /*depth*/, int /*showType*/) {}
};

}  // namespace lumenar
