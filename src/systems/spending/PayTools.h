#pragma once
#include <span>

#include "core/Callbacks.h"
#include "core/items/Item.h"
#include "core/items/PayPos.h"

namespace lumenar {

enum class PayType { Currency = 0, none = 3 };

/// A row of the price table, resolved to the one currency that pays it.
struct PayPrice {
    PayPrice() = default;
    /// An amount of an item, shown as a price.
    explicit PayPrice(const Item& item)
        : payType(PayType::Currency), itemId(item.itemId), payNum(static_cast<float>(item.Count())) {}

    /// Takes the currency, never fragments. False, and nothing is spent, when it does not suffice.
    bool SpendCurrency() const;

    PayType payType = PayType::none;
    int itemId = 0;
    float payNum = 0;
    bool canUseFrag = false;
    int fragId = 0;
    int fragCount = 0;
    bool isKnown = true;  ///< false for an id that the table lacks, which buys nothing
};

/// Pays for every buy, unlock and upgrade. Callbacks run before the call returns; a buy that cannot be paid answers
/// false, an upgrade does not answer. An unknown item or price counts as a shortfall.
class PayTools {
public:
    static PayPrice GetPrice(int priceId);

    /// With fragments where the price allows them and the player has enough, else with its currency.
    static void BuyItem(int _buyItemid, int _priceId, int _num, PayPos pos, CallBack_Void_B _callBack);
    /// Grants without spending.
    static void UnLockItem(int _buyItemid, int _priceId, int _num, PayPos pos, CallBack_Void_B _callBack);
    /// Also grants the item if it is not owned. The first hero's second level is free.
    static void UpgradeItem(int _upgradeItemID, int _priceID, int _targetLevel, PayPos pos, CallBack_Void_B _callBack);
    /// The same without the free case.
    static void UpgradeMaxItem(int _upgradeItemID, int _priceID, int _targetLevel, PayPos pos,
                               CallBack_Void_B _callBack);
    /// Mind the order of level and price. It does not grant the item.
    static void UpgradeMaxLevel(int itemid, int maxLevel, int _priceId, PayPos pos, CallBack_Void_B _callBack);

    /// They complete the pending request; the last two arguments only go to the log.
    static void BuyItemReslt(bool result, int cid, int num);
    static void UpgradeItenResult(bool result, int cid, int level);
    static void OnUpgradeMaxResult(bool result, int cid, int level);

    /// Grants the items and lists them in one tip.
    static void AddItems(std::span<const Item> items);

    static void CostPrice(int /*_priceID*/, const CallBack_Void_B& /*_callBack*/) {}
    static void CostPriceResult(bool /*result*/) {}

    // The pending request.
    static inline int buyItemid = 0;
    static inline int buyNum = 0;  ///< a count, or the target level
    static inline int priceId = 0;
    static inline PayPos curPosPos = PayPos::None;
    static inline CallBack_Void_B buyItemCallBack, upgradeCallBack, maxLevelCallBack;

private:
    static void Request(int itemId, int price, int number, PayPos pos);
};

}  // namespace lumenar
