#pragma once
#include <string>

#include "engine/reflect/ValueType.h"

namespace lumenar {

/// A row of the price table. A price in coins comes before one in diamonds; a row with neither is free, or is paid in
/// fragments only.
struct PayConfigItem {
    static void Describe(engine::Type<PayConfigItem>& type);

    int id = 0;
    std::string desc = "desc";
    int priceInCoin = 0;
    int priceInDiamond = 0;
    int buyInFragmentId = 0;  ///< the item that can pay instead; 0 for none
    int priceInFragment = 0;
};

}  // namespace lumenar
