#pragma once
#include "ui/framework/panels/IptvPanel.h"

namespace lumenar {

/// Offers the top level for a hero who has just been bought.
class PushOneKeyPanel : public IptvPanel {
public:
    static void Show(int /*roleId*/, int /*depth*/) {}
};

}  // namespace lumenar
