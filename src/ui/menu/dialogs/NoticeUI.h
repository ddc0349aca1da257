#pragma once
#include "core/Callbacks.h"
#include "core/Vocabulary.h"
#include "core/items/PayConfigItem.h"
#include "ui/framework/panels/IptvPanel.h"

namespace lumenar {

/// A question with a price.
class NoticeUI : public IptvPanel {
public:
    static void Show(const std::string& /*message*/, CallBack_Void_B /*callback*/, std::shared_ptr<const PayConfigItem> /*payItem*/, bool /*showCurrency*/, int /*depth*/) {}
};

}  // namespace lumenar
