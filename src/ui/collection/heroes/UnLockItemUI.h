#pragma once
#include "core/Callbacks.h"
#include "core/items/PayPos.h"
#include "ui/framework/panels/IptvPanel.h"

namespace lumenar {

/// Offers an item that the player tried to use without owning it.
class UnLockItemUI : public IptvPanel {
public:
    static void Show(int /*itemId*/, CallBack_Void_B callback, PayPos) { callback(false); }
};

}  // namespace lumenar
