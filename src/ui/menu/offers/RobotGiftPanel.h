#pragma once
#include "core/Callbacks.h"
#include "core/Vocabulary.h"
#include "ui/framework/panels/IptvPanel.h"

namespace lumenar {

/// Offers mech calls.
class RobotGiftPanel : public IptvPanel {
public:
    static void Show(CallBack_Void_B callback, int /*depth*/) {
        if (callback) callback(false);
    }
};

}  // namespace lumenar
