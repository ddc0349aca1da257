#pragma once
#include "ui/framework/panels/IptvPanel.h"

namespace lumenar {

/// The prize draw.
class LotteryUI : public IptvPanel {
public:
    static void Show() {}
};

}  // namespace lumenar
