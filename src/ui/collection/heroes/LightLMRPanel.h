#pragma once
#include "ui/framework/panels/IptvPanel.h"

namespace lumenar {

/// Lights a hero's picture piece by piece.
class LightLMRPanel : public IptvPanel {
public:
    static void Show() {}
};

}  // namespace lumenar
