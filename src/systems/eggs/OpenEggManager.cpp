/*
 * Runs a lottery from two tables, one with reward rows grouped by source and sequence, the other
 * with prices by source. The ten draw walks a sequence row by row, with a cursor kept in the
 * player preferences, while the single draw picks one reward from the first row of sequence 0.
 * Both find their rows through FindSequence. The maps stay empty until LoadConfig has run, which
 * Initialize sees to.
 */
#include "systems/eggs/OpenEggManager.h"

#include "core/items/ItemManager.h"
#include "core/preferences/PlayerUtils.h"
#include "core/util/GameUtil.h"
#include "systems/common/TableLoading.h"
#include "systems/spending/ConfigAnalyse.h"

namespace lumenar {

namespace {

constexpr std::string_view kDrawTable = "openEggCfg", kPriceTable = "openEggPriceCfg";
constexpr int kSingleDrawSequence = 0;

// A change to this format leaves the saved cursors unread under their old keys.
std::string CursorKey(int from, int itemId) {
    return fmt::format("open_egg_cursor_{}__{}____", engine::EnumName(static_cast<OpenEggFrom>(from)), itemId);
}

// The first number is the id, the second the amount: "1_20" passes 1 and 20 to CloneItem. A
// missing or unreadable part counts as 0, and an id below 1 is passed as -1.
Item ParsePrice(std::string_view text) {
    const std::vector<std::string> parts = engine::Split(text, '_');
    const auto number = [&](int position) { return engine::ParseInt(EntryOr(parts, position, {})).value_or(0); };
    return ItemManager::instance->CloneItem(number(1) >= 1 ? number(1) : -1, number(2));
}

}  // namespace

void OpenEggItem::Describe(Type<OpenEggItem>& type) {
    type.Field("id", &OpenEggItem::id)
        .Field("itemId", &OpenEggItem::itemId)
        .Field("type", &OpenEggItem::type)
        .Field("content", &OpenEggItem::content);
}

void OpenEggItem::Parse() { items = ConfigAnalyse::ChangeStringToLeveledItems(content); }

void OpenEggPriceCfg::Describe(Type<OpenEggPriceCfg>& type) {
    type.Field("type", &OpenEggPriceCfg::type)
        .Field("priceInNormal", &OpenEggPriceCfg::priceInNormal)
        .Field("priceInSuper", &OpenEggPriceCfg::priceInSuper);
}

void OpenEggPriceCfg::Parse() {
    normalPrice = ParsePrice(priceInNormal);
    superPrice = ParsePrice(priceInSuper);
}

OpenEggManager& OpenEggManager::Instance() {
    static OpenEggManager manager;
    return manager;
}

void OpenEggManager::Initialize(std::unique_ptr<OpenEggInf> inf) {
    mInf = std::move(inf);
    LoadConfig();
}

void OpenEggManager::LoadConfig() {
    const auto reload = [this](const std::string& table) { OnCfgUpdate(table); };

    Rows<OpenEggItem> draws;
    // The old draws are dropped only when the table gave rows. Otherwise `draws` is empty, the
    // loop does nothing and the earlier rows stay in use.
    if (LoadRows(kDrawTable, draws, reload)) items.clear();
    for (const auto& row : draws) {
        row->Parse();
        // Ids below -1 are folded together, so a row with -5 joins sequence -1.
        row->itemId = std::max(row->itemId, -1);
        items[{row->type, row->itemId}].push_back(row);
    }

    Rows<OpenEggPriceCfg> prices;
    if (LoadRows(kPriceTable, prices, reload)) priceMap.clear();
    for (const auto& row : prices) {
        row->Parse();
        // emplace keeps the first row of a type; a later one is logged and left out.
        if (!priceMap.emplace(row->type, row).second) engine::Log::Error(fmt::format("The table {} repeats the type {}", kPriceTable, row->type));
    }
}

void OpenEggManager::OnCfgUpdate(const std::string& table) {
    if (table == kDrawTable) LoadConfig();
}

void OpenEggManager::CreateDefaultCfg() {
    FileUtil::writeConfigToFile(kPriceTable, std::vector<OpenEggPriceCfg>(2));
    FileUtil::writeConfigToFile(kDrawTable, std::vector<OpenEggItem>(4));
}

const Rows<OpenEggItem>* OpenEggManager::FindSequence(int from, int itemId) const {
    if (const auto found = items.find({from, itemId}); found != items.end()) return &found->second;
    engine::Log::Error(fmt::format("There is no draw {} of the source {}", itemId, from));
    return nullptr;
}

int OpenEggManager::GetCursor(int from, int itemId) const {
    // A damaged negative cursor would point before the first row; it reads as the start.
    const auto* sequence = FindSequence(from, itemId);
    // The remainder wraps the cursor: with 4 rows, a saved 4 reads as 0. It also keeps the index
    // in range after a reload with fewer rows. The size is not zero, because LoadConfig creates a
    // sequence only while adding a row to it.
    return sequence ? std::max(PlayerUtils::GetInt(CursorKey(from, itemId)), 0) % static_cast<int>(sequence->size()) : 0;
}

void OpenEggManager::AddCursor(int from, int itemId) { PlayerUtils::Save(CursorKey(from, itemId), GetCursor(from, itemId) + 1); }

std::shared_ptr<OpenEggItem> OpenEggManager::GetOpenEggItem(int from, int itemId) {
    const auto* sequence = FindSequence(from, itemId);
    if (!sequence) return nullptr;
    // The row is taken before the cursor moves, so a cursor of 0 returns the first row and leaves
    // 1 for the next draw.
    const auto row = (*sequence)[GetCursor(from, itemId)];
    AddCursor(from, itemId);
    return row;
}

std::optional<Item> OpenEggManager::GetSingleItem(int from) const {
    const auto* sequence = FindSequence(from, kSingleDrawSequence);
    if (!sequence || sequence->front()->items.empty()) return std::nullopt;
    const std::vector<Item>& rewards = sequence->front()->items;
    // Built in the order of `rewards`, so an index into one is an index into the other.
    std::vector<int> weights;
    for (const Item& reward : rewards) weights.push_back(reward.Level());
    return rewards[GameUtil::GetIDByRateArray(weights, Random::Int(0, 100))];
}

}  // namespace lumenar
