#pragma once
#include "ui/framework/panels/IptvPanel.h"

namespace lumenar {

/// Upgrades a weapon.
class WeaponUpgradePanel : public IptvPanel {
public:
    static void Show(int /*weaponId*/) {}
};

}  // namespace lumenar
