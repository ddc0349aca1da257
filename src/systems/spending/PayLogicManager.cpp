/*
 * Charges a price row and grants the result within one call. The other entry points only pick a
 * target level, count and reason for dealPay, which stores the request in shared static fields,
 * pays, grants and then calls back.
 */
#include "systems/spending/PayLogicManager.h"

#include "systems/common/Holdings.h"

namespace lumenar {

namespace {

enum class Payment { Paid, ShortOfCurrency, ShortOfFragments };

Payment Pay(const PayConfigItem& price) {
    ItemManager& store = *ItemManager::instance;
    const auto spend = [&](int currency, int amount) { return store.UseItem(currency, amount) ? Payment::Paid : Payment::ShortOfCurrency; };
    const bool takesFragments = price.buyInFragmentId > 0;
    // Too few fragments fall through to the currency: at 10 fragments or 50 diamonds, a player
    // with 4 fragments pays the diamonds.
    if (takesFragments && store.UseItem(price.buyInFragmentId, price.priceInFragment)) return Payment::Paid;
    // Coins go before diamonds, and a shortfall in coins does not try the diamonds.
    if (price.priceInCoin > 0) return spend(ItemID::Coin, price.priceInCoin);
    if (price.priceInDiamond > 0) return spend(ItemID::Diamond, price.priceInDiamond);
    return takesFragments ? Payment::ShortOfFragments : Payment::Paid;
}

void Grant(int itemId, int toLevel, DealPayReason reason) {
    if (reason == DealPayReason::购买物品) return;
    // The item must be added before its level is compared with the target below.
    if (reason == DealPayReason::解锁 && !Holdings::Owns(itemId)) ItemManager::instance->AddItem(itemId, 1);
    // A level at or above the target is left alone, except for 一键满级, which makes the call
    // regardless.
    if (reason == DealPayReason::一键满级 || Holdings::LevelOf(itemId) < toLevel) {
        ItemManager::instance->UpgradeItemTo(itemId, toLevel);
    }
}

}  // namespace

void PayLogicManager::dealUnlock(const Price& payItem, int itemId, int, PayPos, const CallBack_Void_B& callback) {
    dealPay(payItem, itemId, 1, 1, DealPayReason::解锁, callback);
}

void PayLogicManager::dealUpgrade(const Price& payItem, int itemId, int toLevel, PayPos, const CallBack_Void_B& callback) {
    dealPay(payItem, itemId, toLevel, 1, DealPayReason::升级, callback);
}

void PayLogicManager::dealQuickUpgrade(const Price& payItem, int itemId, int maxLevel, PayPos, const CallBack_Void_B& callback) {
    dealPay(payItem, itemId, maxLevel, 1, DealPayReason::一键满级, callback);
}

void PayLogicManager::dealBuy(const Price& payItem, int itemId, int buyCount, PayPos, const CallBack_Void_B& callback) {
    // -1 is no level; Grant returns for this reason before it would compare it.
    dealPay(payItem, itemId, -1, buyCount, DealPayReason::购买物品, callback);
}

void PayLogicManager::dealPay(const Price& payItem, int itemId, int toLevel, int buyCount, DealPayReason reason,
                              const CallBack_Void_B& callback) {
    _payItem = payItem;
    _itemId = itemId;
    _toLevel = toLevel;
    _reason = reason;
    _buyCount = buyCount;
    _callback = callback;
    const Payment payment = _payItem ? Pay(*_payItem) : Payment::Paid;
    if (payment == Payment::Paid) Grant(_itemId, _toLevel, _reason);
    // A shortfall in fragments is not reported to the callback.
    if (_callback && payment != Payment::ShortOfFragments) _callback(payment == Payment::Paid);
}

}  // namespace lumenar
