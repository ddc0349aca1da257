#pragma once
#include "ui/framework/panels/IptvPanel.h"

namespace lumenar {

/// The beast hunt.
class KillBeastPanel : public IptvPanel {
public:
    static void Show(int /*depth*/) {}

    static inline Ref<KillBeastPanel> instance;

    void ShowCoinNumTips(int /*num*/, Vec3 /*fromPos*/) {}
};

}  // namespace lumenar
