/*
 * Applies the rewards and costs that the SDK sends as text to the player's items, and tells the
 * player about them. giveUserReward reads the entries of a message, parses each one and hands it
 * to Grant, which picks the helper for its kind. Each helper changes the ItemManager and returns a
 * tip line or nothing, and the lines are joined into one alert. reduceUserItems handles a single
 * spend in the other direction.
 */
#include <nlohmann/json.hpp>

#include "core/items/ItemManager.h"
#include "core/log/Log.h"
#include "platform/sdk/RewardEntry.h"
#include "platform/sdk/SDKUtils.h"
#include "platform/sdk/TarnvikManager.h"
#include "platform/sdk/TarnvikSDK.h"
#include "platform/sdk/text/LanguageInf.h"

namespace lumenar {
namespace {

constexpr int kMoreThanAllLevels = 1000;

using Tip = std::optional<std::string>;

// The tag is lowered first, so "Pet" and "pet" count alike.
bool IsOwnedFromLevelOne(const Item& item) {
    const std::string tag = engine::ToLower(item.tag);
    return tag == "role" || tag == "pet" || tag == "rider" || tag == "weapon";
}

Tip GrantItem(int id, int num) {
    const Item& item = ItemManager::instance->GetItem(id);
    ItemManager::instance->AddItem(id, num);
    // Adding to the count does not set a level here, so an item of these kinds below level 1 also
    // gets one upgrade. A further grant of a pet at level 3 leaves its level alone.
    if (IsOwnedFromLevelOne(item) && item.Level() < 1) ItemManager::instance->UpgradeItem(id, 1);
    return num > 0 ? Tip(TarnvikSDK::getLangugae().getAddItemTip(id, item.name, num)) : std::nullopt;
}

Tip GrantUpgrade(int id, int levels) {
    ItemManager::instance->UpgradeItem(id, levels);
    if (levels <= 0) return std::nullopt;
    return TarnvikSDK::getLangugae().getUpgradeTip(id, ItemManager::instance->GetItem(id).name, levels);
}

// kUpToLevel names a target, not an amount: with 5 levels open and num 8 it adds 3, and with 9
// open it adds nothing and gives no tip. kFurtherLevels adds num as it stands.
Tip GrantLevels(int id, int num) {
    const int open = ItemManager::instance->GetItem(ItemID::GameLevel).Count();
    if (id == RewardEntry::kAllLevels) {
        ItemManager::instance->AddItem(ItemID::GameLevel, kMoreThanAllLevels);
        return TarnvikSDK::getLangugae().getOpenAllLevelTip();
    }
    const bool isTarget = id == RewardEntry::kUpToLevel && open < num;
    if (!isTarget && id != RewardEntry::kFurtherLevels) return std::nullopt;
    const int added = isTarget ? num - open : num;
    ItemManager::instance->AddItem(ItemID::GameLevel, added);
    return TarnvikSDK::getLangugae().getOpenLevelTip(added);
}

Tip Grant(const RewardEntry& entry) {
    switch (entry.kind) {
        case RewardEntry::kAdd: return GrantItem(entry.id, entry.num);
        case RewardEntry::kUpgrade: return GrantUpgrade(entry.id, entry.num);
        case RewardEntry::kLevels: return GrantLevels(entry.id, entry.num);
        default: return std::nullopt;
    }
}

// Entries come as one text split at commas or as an array with one entry per element. Nothing is
// returned when "data" or "status" is missing or "data" has another form, and the caller then ends
// without an alert.
std::optional<std::vector<std::string>> ReadEntries(const Json& message) {
    const Json* data = SDKUtils::Find(message, "data");
    if (!data || !SDKUtils::Find(message, "status")) return std::nullopt;
    if (data->is_string() && *data != "") return engine::Split(SDKUtils::TextOf(*data), ',');
    if (!data->is_array()) return std::nullopt;
    std::vector<std::string> entries;
    for (const Json& element : *data) entries.push_back(SDKUtils::TextOf(element));
    return entries;
}

}  // namespace

void TarnvikSDK::giveUserReward(const std::string& data) {
    Log::d("giveUserReward:{}", data);
    const Json message = SDKUtils::ParseObject(data);
    // Status "0" is answered with the invalid tip before any item changes.
    if (data.empty() || SDKUtils::GetVal(message, "status", "") == "0") {
        return TarnvikManager::UI().ShowAlertTip(getLangugae().getInvalidTip());
    }
    const auto entries = ReadEntries(message);
    if (!entries) return;
    std::string tips;
    for (const std::string& text : *entries) {
        const std::optional<RewardEntry> entry = RewardEntry::Parse(text);
        if (!entry) return;
        if (const Tip tip = Grant(*entry)) tips += *tip + "\n";
    }
    TarnvikManager::UI().ShowAlertTip(tips);
}

void TarnvikSDK::reduceUserItems(const std::string& value) {
    Log::d("reduceUserItems:{}", value);
    const std::optional<SpendEntry> spend = SpendEntry::Parse(value);
    if (!spend || spend->id < 1) return;
    if (spend->num < 1) return engine::Log::Warning("reduceUserItems: nothing to spend in " + value);
    // The cost tip is shown only after UseItem has accepted the spend.
    if (!ItemManager::instance->UseItem(spend->id, spend->num)) return;
    const std::string& name = ItemManager::instance->GetItem(spend->id).name;
    TarnvikManager::UI().ShowAlertTip(getLangugae().getCostItemTip(spend->id, name, spend->num));
}

}  // namespace lumenar
