#pragma once
#include <memory>

#include "core/Callbacks.h"
#include "core/items/PayConfigItem.h"
#include "core/items/PayPos.h"

namespace lumenar {

enum class DealPayReason { 解锁, 升级, 一键满级, 购买物品 };

/// Pays a price row, fragments first, and grants what the reason asks for. A null row is free.
class PayLogicManager {
public:
    using Price = std::shared_ptr<const PayConfigItem>;

    static void dealUnlock(const Price& payItem, int itemId, int minLevel, PayPos pos, const CallBack_Void_B& callback);
    static void dealUpgrade(const Price& payItem, int itemId, int toLevel, PayPos pos, const CallBack_Void_B& callback);
    static void dealQuickUpgrade(const Price& payItem, int itemId, int maxLevel, PayPos pos,
                                 const CallBack_Void_B& callback);
    /// The caller adds the items when the callback reports true.
    static void dealBuy(const Price& payItem, int itemId, int buyCount, PayPos pos, const CallBack_Void_B& callback);
    static void dealPay(const Price& payItem, int itemId, int toLevel, int buyCount, DealPayReason reason,
                        const CallBack_Void_B& callback);

    // The pending request, overwritten by each request.
    static inline Price _payItem;
    static inline int _itemId = 0;
    static inline int _toLevel = 0;
    static inline DealPayReason _reason = DealPayReason::解锁;
    static inline int _buyCount = 0;
    static inline CallBack_Void_B _callback;
};

}  // namespace lumenar
