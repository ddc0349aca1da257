#pragma once
#include "core/Callbacks.h"
#include "core/Vocabulary.h"
#include "ui/framework/panels/IptvPanel.h"

namespace lumenar {

/// Upgrades a hero, over any other panel.
class RoleUpgradePanel : public IptvPanel {
public:
    static void Show(int /*roleId*/) {}
};

}  // namespace lumenar
