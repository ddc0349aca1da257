/*
 * Carries out buys, unlocks and upgrades as a payment followed by a grant, all inside the call. An
 * entry method stores the item, the number and the callback in static fields, checks the store and
 * spends what is due; a result method then reads those fields, grants and answers. The fields must
 * therefore be set before a result method runs, and a new request overwrites the last. Buy,
 * upgrade and max level have separate callbacks but share the item and the number.
 */
#include "systems/spending/PayTools.h"

#include <set>

#include "core/log/Log.h"
#include "core/text/LanguageManager.h"
#include "systems/common/Holdings.h"
#include "systems/spending/PayConfigManager.h"
#include "ui/framework/panels/UIManager.h"

namespace lumenar {

namespace {

constexpr int kFreeLevelOfFirstHero = 2;

/// An item the store does not know is refused before anything is spent, so that no payment is taken for nothing and
/// reported as a success.
bool IsInStore(int itemId) {
    if (ItemManager::instance->HasItem(itemId)) return true;
    engine::Log::Error(fmt::format("Item {} is not in the item table and cannot be bought", itemId));
    return false;
}

/// By value, because the callback may make the next request.
void Answer(CallBack_Void_B callback, bool result) {
    if (callback) callback(result);
}

void ShowTip(const std::string& tip) {
    // Without a UI the tip is dropped, so grants still work.
    if (UIManager::instance) UIManager::instance->showAlertTip(tip);
}

}  // namespace

bool PayPrice::SpendCurrency() const {
    // An unknown price fails before its type is looked at, because its payType is none too and
    // would otherwise pass as free.
    return isKnown && (payType == PayType::none || ItemManager::instance->UseItem(itemId, static_cast<int>(payNum)));
}

PayPrice PayTools::GetPrice(int priceId) {
    PayPrice price;
    const auto row = PayConfigManager::getPayConfig(priceId);
    if (!row) {
        static std::set<int> reported;
        // insert reports true only for a new id, so each unknown price is logged once per run,
        // however often it is asked for.
        if (reported.insert(priceId).second) engine::Log::Error(fmt::format("There is no price {}", priceId));
        price.isKnown = false;
        return price;
    }
    // Fragments and currency are filled in independently, so a price can offer both, such as 10
    // fragments or 50 diamonds.
    if (row->priceInFragment >= 1) {
        price.canUseFrag = true;
        price.fragId = row->buyInFragmentId;
        price.fragCount = row->priceInFragment;
    }
    // Coins win if a row has both currencies. With neither, payType stays none.
    if (const bool inCoins = row->priceInCoin >= 1; inCoins || row->priceInDiamond >= 1) {
        price.payType = PayType::Currency;
        price.itemId = inCoins ? ItemID::Coin : ItemID::Diamond;
        price.payNum = static_cast<float>(inCoins ? row->priceInCoin : row->priceInDiamond);
    }
    return price;
}

void PayTools::Request(int itemId, int price, int number, PayPos pos) {
    buyItemid = itemId;
    priceId = price;
    buyNum = number;
    curPosPos = pos;
}

void PayTools::BuyItem(int _buyItemid, int _priceId, int _num, PayPos pos, CallBack_Void_B _callBack) {
    Request(_buyItemid, _priceId, _num, pos);
    buyItemCallBack = std::move(_callBack);
    // The callback is stored before this check so that the refusal can be answered.
    if (!IsInStore(buyItemid)) return Answer(buyItemCallBack, false);

    const PayPrice price = GetPrice(priceId);
    if (price.canUseFrag) {
        if (ItemManager::instance->UseItem(price.fragId, price.fragCount)) return BuyItemReslt(true, -1, _num);
        // This return is needed: SpendCurrency takes payType none as free and would hand the item
        // out without the fragments.
        if (price.payType == PayType::none) return ShowTip(LanguageManager::GetString("碎片不足"));
    }
    if (!price.SpendCurrency()) return Answer(buyItemCallBack, false);
    BuyItemReslt(true, -1, _num);
}

void PayTools::UnLockItem(int _buyItemid, int _priceId, int _num, PayPos pos, CallBack_Void_B _callBack) {
    Request(_buyItemid, _priceId, _num, pos);
    buyItemCallBack = std::move(_callBack);
    if (!IsInStore(buyItemid)) return Answer(buyItemCallBack, false);
    BuyItemReslt(true, -1, _num);
}

void PayTools::UpgradeItem(int _upgradeItemID, int _priceID, int _targetLevel, PayPos pos, CallBack_Void_B _callBack) {
    // Only the first hero's step to level 2 skips the price; other requests go the paid way.
    if (_upgradeItemID != ItemID::Role1 || _targetLevel != kFreeLevelOfFirstHero) {
        return UpgradeMaxItem(_upgradeItemID, _priceID, _targetLevel, pos, std::move(_callBack));
    }
    Request(_upgradeItemID, _priceID, _targetLevel, pos);
    upgradeCallBack = std::move(_callBack);
    UpgradeItenResult(IsInStore(buyItemid), -1, -1);
}

void PayTools::UpgradeMaxItem(int _upgradeItemID, int _priceID, int _targetLevel, PayPos pos, CallBack_Void_B _callBack) {
    Request(_upgradeItemID, _priceID, _targetLevel, pos);
    upgradeCallBack = std::move(_callBack);
    // The store check comes first, so an unknown item costs nothing.
    if (!IsInStore(buyItemid) || !GetPrice(priceId).SpendCurrency()) return;
    // Only after payment, and before UpgradeItenResult raises the level of the item.
    if (!Holdings::Owns(buyItemid)) ItemManager::instance->AddItem(buyItemid, 1);
    UpgradeItenResult(true, -1, -1);
}

void PayTools::UpgradeMaxLevel(int itemid, int maxLevel, int _priceId, PayPos, CallBack_Void_B _callBack) {
    buyItemid = itemid;
    buyNum = maxLevel;
    maxLevelCallBack = std::move(_callBack);
    // The && keeps the price unspent for an unknown item. A false result ends in
    // OnUpgradeMaxResult without a grant or an answer.
    OnUpgradeMaxResult(IsInStore(itemid) && GetPrice(_priceId).SpendCurrency(), -1, -1);
}

void PayTools::BuyItemReslt(bool result, int cid, int num) {
    Log::d("BuyItemReslt result is {}  cid is {}  num is {}", engine::ToText(result), cid, num);
    // The count comes from the stored request, not from num. The grant precedes the answer, so the
    // callback already sees the new items.
    if (result) ItemManager::instance->AddItem(buyItemid, buyNum);
    Answer(buyItemCallBack, result);
}

void PayTools::UpgradeItenResult(bool result, int cid, int level) {
    if (!result) return;
    Log::d("UpgradeItenResult result is True  cid is {}  num is {}", cid, level);
    // buyNum holds the target level here, as set by the upgrade methods.
    ItemManager::instance->UpgradeItemTo(buyItemid, buyNum);
    Answer(upgradeCallBack, true);
}

void PayTools::OnUpgradeMaxResult(bool result, int cid, int level) {
    if (!result) return;
    Log::d("OnUpgradeMaxResult result is True  cid is {}  num is {}", cid, level);
    ItemManager::instance->UpgradeItemTo(buyItemid, buyNum);
    Answer(maxLevelCallBack, true);
}

void PayTools::AddItems(std::span<const Item> items) {
    Holdings::Grant(items);
    std::string tip;
    // One line per item: 100 of an item named Coin reads "Coin+100".
    for (const Item& item : items) tip += fmt::format("{}+{}\n", item.name, item.Count());
    ShowTip(tip);
}

}  // namespace lumenar
