#pragma once
#include "core/Callbacks.h"
#include "core/Vocabulary.h"
#include "ui/framework/panels/IptvPanel.h"

namespace lumenar {

/// The hub of the heroes.
class RolesPanel : public IptvPanel {
public:
    static void Show(int /*roleId*/, bool /*showAni*/) {}
};

}  // namespace lumenar
