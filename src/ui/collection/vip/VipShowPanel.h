#pragma once
#include "core/Callbacks.h"
#include "core/Vocabulary.h"
#include "ui/framework/panels/IptvPanel.h"

namespace lumenar {

/// Sells the VIP level and hands out its daily items.
class VipShowPanel : public IptvPanel {
public:
    static void Show(const std::string& /*fromPage*/) {}
};

}  // namespace lumenar
