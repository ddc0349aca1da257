#pragma once
#include "ui/framework/panels/IptvPanel.h"

namespace lumenar {

/// Upgrades a mech.
class ArmorUpgradePanel : public IptvPanel {
public:
    static void Show(int /*armorId*/) {}
};

}  // namespace lumenar
