#include "core/items/PayConfigItem.h"

#include "engine/reflect/Type.h"

namespace lumenar {

void PayConfigItem::Describe(engine::Type<PayConfigItem>& type) {
    type.Field("id", &PayConfigItem::id)
        .Field("desc", &PayConfigItem::desc)
        .Field("priceInCoin", &PayConfigItem::priceInCoin)
        .Field("priceInDiamond", &PayConfigItem::priceInDiamond)
        .Field("buyInFragmentId", &PayConfigItem::buyInFragmentId)
        .Field("priceInFragment", &PayConfigItem::priceInFragment);
}

}  // namespace lumenar
