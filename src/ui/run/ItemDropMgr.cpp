/*
 * Draws the contents of treasure boxes from weighted tables, and keeps the saved box count and the
 * chance that a box appears. The tables start with built-in values; when package data arrives, it
 * is read into a copy that replaces them if it passes IsConsistent. Opening a box turns the Box
 * count into a row, then draws coins, a fragment and perhaps a card from that row of the three
 * tables. The opener gets them at once, unless a drawn card set waitServerCallback; then they stay
 * in DropItems until ServerCallback.
 */
#include "ui/run/ItemDropMgr.h"

#include <nlohmann/json.hpp>

#include "core/blackboard/GameDataManager.h"
#include "core/items/ItemManager.h"
#include "core/log/VelkoLog.h"
#include "core/preferences/PlayerUtils.h"
#include "platform/sdk/TarnvikSDK.h"
#include "systems/roles/RoleManager.h"
#include "ui/bridge/NXUIInterface.h"

namespace lumenar {
namespace {

const Register<ItemDropMgr> kRegistered;

constexpr std::string_view kBoxKey = "ownBox";
constexpr int kCardKinds = 4;
constexpr int kCardsNeedingConsent = 15;
// These index both dropTables and DropItems, and follow the server's keys rate1 to rate3, so the
// order must change in all of them together.
enum Content { kCoins, kFragment, kCard };

std::string TextOf(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

/// Throws for anything but a list of whole numbers.
std::vector<int> NumbersOf(const Json& list) {
    // get_ref throws unless the Json is an array, and value() throws where ParseInt found no
    // number.
    std::vector<int> numbers;
    for (const Json& value : list.get_ref<const Json::array_t&>()) numbers.push_back(engine::ParseInt(TextOf(value)).value());
    return numbers;
}

ItemDropMgr::DropTable InitDropTable(const Json& rows) {
    ItemDropMgr::DropTable table;
    // Rows are fetched by the keys "0", "1" and so on, because a sorted object would put "10"
    // before "2".
    for (int row = 0; row < std::ssize(rows); ++row) table.push_back(NumbersOf(rows.at(engine::ToText(row))));
    return table;
}

/// Throws at the first key that is missing or unreadable.
void ReadTables(const Json& package, ItemDropMgr::Tables& tables) {
    for (std::size_t i = 0; i < tables.dropTables.size(); ++i) {
        const Json& rates = package.at(fmt::format("rate{}", i + 1));
        // A table is assigned only after all its rows were read, so an exception leaves it wholly
        // old or wholly new.
        if (rates.is_object()) tables.dropTables[i] = InitDropTable(rates);
    }
    if (package.at("level").is_array()) tables.TresureBoxNumTable = NumbersOf(package["level"]);
    if (!package.at("items").is_array()) return;
    tables.TresureBoxItemTable.clear();
    for (const Json& entry : package["items"]) tables.TresureBoxItemTable.push_back(TextOf(entry));
}

}  // namespace

void ItemDropMgr::Describe(Type<ItemDropMgr>& type) {
    type.Field("randomCardNum", &ItemDropMgr::randomCardNum)
        .Field("cardMinDis", &ItemDropMgr::cardMinDis)
        .Field("cardMaxDis", &ItemDropMgr::cardMaxDis);
}

ItemDropMgr::Tables ItemDropMgr::BuiltInTables() {
    Tables builtIn{{"0", "2_50", "2_100", "2_200", "2_500", "2_1000", "201_1"}, {5, 10, 15, 20, 25, 9999}};
    for (int fragment = ItemID::Suipian1; fragment <= ItemID::Suipian10; ++fragment) {
        builtIn.TresureBoxItemTable.push_back(fmt::format("{}_1", fragment));
    }
    // Columns are positions in the item table: {0, 50, 40, 10} gives "2_50" at 50 percent, "2_100"
    // at 40 and "2_200" at 10.
    builtIn.dropTables[kCoins] = {{0, 60, 40}, {0, 50, 40, 10}, {0, 40, 30, 20, 10}, {0, 30, 20, 30, 20}, {0, 20, 20, 30, 20, 10}, {0, 0, 10, 30, 30, 30}};
    builtIn.dropTables[kFragment] = {{100},
                                     {75, 0, 0, 0, 0, 0, 0, 5, 5, 5, 5, 5},
                                     {40, 0, 0, 0, 0, 0, 0, 10, 10, 10, 15, 15},
                                     {0, 0, 0, 0, 0, 0, 0, 20, 20, 20, 20, 20},
                                     {0, 0, 0, 0, 0, 0, 0, 25, 25, 25, 10, 15},
                                     {0, 0, 0, 0, 0, 0, 0, 25, 25, 25, 15, 10}};
    // A chance of 30 gives {70, 0, 0, 0, 0, 0, 30}: nothing at 70 percent, and at 30 the entry at
    // position 6, "201_1".
    for (const int chance : {0, 0, 10, 30, 30, 30}) builtIn.dropTables[kCard].push_back({100 - chance, 0, 0, 0, 0, 0, chance});
    return builtIn;
}

// One row number serves all three tables, so they need equally many rows, and no row may be longer
// than the item table it points into. The thresholds are not checked, as OpenTresureBox clamps its
// row.
bool ItemDropMgr::Tables::IsConsistent() const {
    const auto fits = [&](const std::vector<int>& row) { return row.size() <= TresureBoxItemTable.size(); };
    return !TresureBoxItemTable.empty() && std::ranges::all_of(dropTables, [&](const DropTable& table) {
        return !table.empty() && table.size() == dropTables[kCoins].size() && std::ranges::all_of(table, fits);
    });
}

void ItemDropMgr::OnCreated() {
    instance = this;
    TarnvikSDK::OnGotPackageListData.Add([self = Ref<ItemDropMgr>(this)] {
        if (self) self->OnGotPackageListData();
    });
}

void ItemDropMgr::LevelInit() {
    SetOwnBox(1);
    // Starts from the constant, so that bonuses do not pile up from level to level: a bonus of 0.5
    // gives 15 percent each time.
    boxDropRate = BoxDropRate * (1 + (NXUIInterface::instance ? RoleManager::instance().PlayerItemDropAdd() : 0));
}

int ItemDropMgr::ownBox() { return PlayerUtils::GetInt(kBoxKey); }

void ItemDropMgr::SetOwnBox(int count) { PlayerUtils::Save(kBoxKey, count); }

void ItemDropMgr::OnGotPackageListData() {
    VelkoLog::Log("OnGotPackageListData===============");
    // Zero or a negative value keeps the setting as it is.
    const auto take = [](G_DataType cell, int& setting) {
        if (const int value = GameDataManager::getVali(cell); value > 0) setting = value;
    };
    take(G_DataType::Card_Max_Distance, cardMaxDis);
    take(G_DataType::Card_Min_Distance, cardMinDis);
    take(G_DataType::Random_Card_Num, randomCardNum);
    const std::string package = GameDataManager::getValstr(G_DataType::PackageList_Data);
    // With exceptions off, unreadable text becomes a discarded value; ReadTables then throws at
    // its first key, and the tables stay unchanged.
    if (!package.empty()) InitDropListTable(Json::parse(package, nullptr, false));
}

void ItemDropMgr::InitDropListTable(const Json& jsonData) {
    Tables received = tables;
    try {
        ReadTables(jsonData, received);
    } catch (const std::exception& error) {
        // No return here: what was read before the error is still adopted if it fits with the
        // rest.
        engine::Log::Error(fmt::format("the drop tables end early: {}", error.what()));
    }
    if (!received.IsConsistent()) return engine::Log::Error("the server's drop tables do not fit together");
    tables = std::move(received);
}

void ItemDropMgr::OpenTresureBox(Ref<IOpenTresureBox> value) {
    openTresurBoxTarget = value;
    const std::vector<int>& thresholds = tables.TresureBoxNumTable;
    // The first threshold not below the count gives the row: with the built-in tables 7 boxes give
    // row 1. A count above them all gives row 0, and the clamp covers a list with more thresholds
    // than rows.
    const auto level = std::ranges::find_if(thresholds, [](int most) { return GameDataManager::getVali(G_DataType::Box) <= most; });
    const std::size_t row = std::min<std::size_t>(level == thresholds.end() ? 0 : level - thresholds.begin(), tables.dropTables[kCoins].size() - 1);

    const NXUIInterface& facade = *NXUIInterface::instance;
    const bool isSpoiltByRevive = facade.GetItemTotalCount() < randomCardNum && GameDataManager::getVali(G_DataType::Resurrect_Count) != 0;
    // Must come before the draws, since GetDropItem may set it.
    waitServerCallback = false;
    // Naming two of the three contents also empties the card slot, which may still hold the card
    // of an earlier box.
    DropItems = {GetDropItem(tables.dropTables[kCoins][row]), GetDropItem(tables.dropTables[kFragment][row])};
    if (facade.IsTessel() && !isSpoiltByRevive) DropItems[kCard] = GetDropItem(tables.dropTables[kCard][row]);
    if (!waitServerCallback) value->GetItems(DropItems);
}

void ItemDropMgr::ServerCallback(bool value) {
    // An answer that nobody waits for is ignored, so a repeated one cannot hand out the contents
    // twice.
    if (!std::exchange(waitServerCallback, false)) return;
    // A refusal costs the card alone; coins and fragment are still delivered.
    if (!value) DropItems[kCard].reset();
    if (openTresurBoxTarget) openTresurBoxTarget->GetItems(DropItems);
}

std::optional<Item> ItemDropMgr::GetDropItem(std::span<const int> dropTable) {
    const std::string& entry = tables.TresureBoxItemTable.at(GetDropItemID(dropTable));
    VelkoLog::Log("dropItemStr:" + entry);
    const std::vector<std::string> parts = engine::Split(entry, '_');
    std::optional<int> id = engine::ParseInt(parts.front());
    const std::optional<int> count = parts.size() > 1 ? engine::ParseInt(parts[1]) : std::nullopt;
    // "0" has no count part and so ends here as nothing, like an entry whose numbers cannot be
    // read.
    if (!id || !count) return std::nullopt;

    // ToyCard1 in a table stands for a card of random kind.
    if (id == ItemID::ToyCard1) *id += Random::Int(0, kCardKinds);
    const bool isCard = id >= ItemID::ToyCard1 && id <= ItemID::ToyCard4;
    if (isCard && NXUIInterface::instance->GetItemTotalCount() >= kCardsNeedingConsent) waitServerCallback = true;
    return ItemManager::instance->CloneItem(*id, *count);
}

// Walks the row until the running sum reaches the roll. For {0, 60, 40} a roll of 75 passes 0 and
// 60 and stops at 100, index 2. An entry with chance 0 is never reached this way.
int ItemDropMgr::GetDropItemID(std::span<const int> dropTable) {
    const int roll = Random::Int(1, 101);
    std::int64_t sum = 0;
    // The chance just passed is added in the loop header, so that continue counts it too; 64 bits
    // keep large received numbers from overflowing the sum.
    for (int index = 0; index < std::ssize(dropTable); sum += dropTable[index++]) {
        if (roll > sum + dropTable[index]) continue;
        if (index > 0) VelkoLog::Log(fmt::format("totalPro:{}", sum), fmt::format("targetID:{}", index));
        return index;
    }
    VelkoLog::Log("targetID:0");
    // A row whose chances add up to less than the roll falls back to entry 0.
    return 0;
}

}  // namespace lumenar
