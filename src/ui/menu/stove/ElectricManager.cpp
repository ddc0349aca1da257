/*
 * Runs the stove's two weighted tables: the prizes an assembly can give and the components a level
 * can drop. Initialize loads both, and an update of either loads both again. One weight decides
 * the real prize and another the prizes shown in the carousel and the ticker. A drop passes a
 * chance gate, then a pick among the rows still under their daily cap. The day's counts live in
 * the player's preferences and are zeroed when the date moves on.
 */
#include "ui/menu/stove/ElectricManager.h"

#include "core/config/FileUtil.h"
#include "core/items/ItemManager.h"
#include "core/log/VelkoLog.h"
#include "core/preferences/PlayerUtils.h"
#include "engine/base/DateTime.h"
#include "systems/common/Holdings.h"
#include "systems/common/SavedTime.h"
#include "systems/common/TableLoading.h"
#include "systems/spending/ConfigAnalyse.h"
#include "ui/menu/widgets/PanelSteps.h"

namespace lumenar {
namespace {

using engine::DateTime;

const Register<ElectricManager> kRegistered;

constexpr std::string_view kPrizeTable = "ElectricLotteryConfig", kDropTable = "ElectricDropConfig";
constexpr std::string_view kResetDayKey = "UIElectricLastGetTime";
constexpr int kDropOdds = 1000;
constexpr std::array<std::pair<int, int>, 5> kNamePrefixes{{{130, 139}, {150, 153}, {155, 159}, {181, 183}, {185, 189}}};

std::string TodayKey(int itemId) { return fmt::format("UIGetTodayElectricCount{}", itemId); }

template <class Row>
int TotalWeight(const Rows<Row>& rows, int Row::*weight) {
    int total = 0;
    for (const auto& row : rows) total += (*row).*weight;
    return total;
}

template <class Row>
std::shared_ptr<Row> DrawByWeight(const Rows<Row>& rows, int Row::*weight) {
    const int total = TotalWeight(rows, weight);
    if (total < 1) return nullptr;
    // The roll runs from 1 to the total, and each row takes its weight off until less than 1 is
    // left. With weights 20, 30 and 50, a roll of 45 becomes 25 after the first row and -5 after
    // the second, which wins. A row of weight 0 can't lower the roll, so it is never drawn.
    int roll = Random::Int(1, total + 1);
    for (const auto& row : rows) {
        if ((roll -= (*row).*weight) < 1) return row;
    }
    return nullptr;
}

}  // namespace

void ElectricLotteryConfig::Describe(Type<ElectricLotteryConfig>& type) {
    type.Field("lotteryId", &ElectricLotteryConfig::lotteryId)
        .Field("reward", &ElectricLotteryConfig::reward)
        .Field("probality", &ElectricLotteryConfig::probality)
        .Field("showProablity", &ElectricLotteryConfig::showProablity)
        .Field("spriteName", &ElectricLotteryConfig::spriteName)
        .Field("desrection", &ElectricLotteryConfig::desrection);
}

void DropElectricItemConfig::Describe(Type<DropElectricItemConfig>& type) {
    type.Field("itemId", &DropElectricItemConfig::itemId)
        .Field("prablity", &DropElectricItemConfig::prablity)
        .Field("dailyCount", &DropElectricItemConfig::dailyCount);
}

void ElectricManager::Describe(Type<ElectricManager>& type) {
    type.Method("WriteElectlotteryConfig", &ElectricManager::WriteElectlotteryConfig)
        .Method("WriteElectDropConfig", &ElectricManager::WriteElectDropConfig);
}

void ElectricManager::Initialize() {
    LoadRows(kPrizeTable, lotteryItems, ReloadWith(this, &ElectricManager::OnCfgUpdateResult));
    LoadRows(kDropTable, dropItems, ReloadWith(this, &ElectricManager::OnCfgUpdateResult));
}

void ElectricManager::OnCfgUpdateResult(const std::string& cfgName) {
    if (cfgName == kPrizeTable || cfgName == kDropTable) Initialize();
}

std::optional<Item> ElectricManager::GetRewardItem() const {
    if (const auto row = DrawByWeight(lotteryItems, &ElectricLotteryConfig::probality)) {
        // A drawn row whose reward text yields no items counts as a failed draw, like a table
        // without weight. StovePanel::Assemble then spends nothing.
        if (const auto items = ConfigAnalyse::ChangeStringToItems(row->reward); !items.empty()) return items.front();
    }
    VelkoLog::Error("抽奖失败");
    return std::nullopt;
}

std::shared_ptr<ElectricLotteryConfig> ElectricManager::GetRandomRewardItem() const {
    const auto row = DrawByWeight(lotteryItems, &ElectricLotteryConfig::showProablity);
    if (!row) VelkoLog::Error("随机抽奖失败");
    return row;
}

int ElectricManager::GetRandomRewardId() const {
    const auto row = GetRandomRewardItem();
    return row ? ConfigAnalyse::FirstItem(row->reward).itemId : 0;
}

int ElectricManager::GetElctricCount(int itemId) { return Holdings::Of(itemId).Count(); }

int ElectricManager::ElectricRewardLackCount() {
    const int missing = static_cast<int>(Holdings::Missing(kFirstComponent, kChip - kFirstComponent).size());
    // Two missing components with 7 chips in hand give 10 - 7 = 3 still to get. With 12 chips the
    // -2 is raised to 0, which lets the assembly go ahead.
    return std::max(kChipsPerComponent * missing - GetElctricCount(kChip), 0);
}

void ElectricManager::RollDrop() {
    const int itemId = GetDropElectricItemId();
    if (itemId == 0) return;
    ItemManager::instance->AddItem(itemId, 1);
    AddTodayGetCount(itemId, 1);
    ShowTip(fmt::format("获得{}×1", Holdings::Of(itemId).name));
}

int ElectricManager::GetDropId() {
    // The gate weighs the whole table, capped rows included, while the pick below uses the rows
    // that are left. A component at its cap therefore passes its share to the others, until every
    // row is capped and the empty list gives 0.
    if (GetTotalProperty(dropItems) < Random::Int(0, kDropOdds)) return 0;
    const Rows<DropElectricItemConfig> rows = GetReaminConfig();
    const int total = GetTotalProperty(rows);
    int roll = total > 0 ? Random::Int(0, total) : 0;
    for (const auto& row : rows) {
        if ((roll -= row->prablity) < 1) return row->itemId;
    }
    return 0;
}

int ElectricManager::GetTotalProperty(const Rows<DropElectricItemConfig>& rows) { return TotalWeight(rows, &DropElectricItemConfig::prablity); }

Rows<DropElectricItemConfig> ElectricManager::GetReaminConfig() {
    // Yesterday's counts would otherwise cap today's drops until some other item happened to drop.
    ResetOnNewDay();
    // Copies the list, so that removing capped rows leaves dropItems whole; the rows themselves
    // are shared. With a dailyCount of 1, today's first find already removes the row.
    Rows<DropElectricItemConfig> rows = dropItems;
    std::erase_if(rows, [](const auto& row) { return GetTodayElectricCount(row->itemId) >= row->dailyCount; });
    return rows;
}

int ElectricManager::GetTodayElectricCount(int itemId) { return PlayerUtils::GetInt(TodayKey(itemId)); }

void ElectricManager::AddTodayGetCount(int itemId, int addCount) {
    ResetOnNewDay();
    PlayerUtils::Save(TodayKey(itemId), GetTodayElectricCount(itemId) + addCount);
}

void ElectricManager::ResetOnNewDay() {
    const DateTime last = ElectricLastGetTime(), now = DateTime::Now();
    // Both halves are needed: from day 365 of one year to day 1 of the next, the day alone would
    // still pass for today, and only the smaller year brings the reset. A clock set back within
    // the same year keeps the counts.
    if (last.DayOfYear() >= now.DayOfYear() && last.Year() >= now.Year()) return;
    SetElectricLastGetTime(DateTime::Now());
    ResetTodayCount();
}

void ElectricManager::ResetTodayCount() {
    for (int itemId = kFirstComponent; itemId <= kChip; ++itemId) PlayerUtils::Save(TodayKey(itemId), 0);
}

DateTime ElectricManager::ElectricLastGetTime() { return SavedTime::ReadTicks(kResetDayKey).value_or(DateTime()); }
void ElectricManager::SetElectricLastGetTime(DateTime time) { SavedTime::WriteTicks(kResetDayKey, time); }

int ElectricManager::GetRnadomTopName() {
    // The range is picked first, then a number in it, so numbers in short ranges come up more
    // often: 150 has 1 chance in 20, 130 has 1 in 50. Random::Int leaves out its upper bound,
    // hence the + 1 below.
    const auto [first, last] = kNamePrefixes[Random::Int(0, std::ssize(kNamePrefixes))];
    return Random::Int(first, last + 1);
}

std::string ElectricManager::GetRandomName() {
    const int prefix = GetRnadomTopName();
    return fmt::format("{}****{:04}", prefix, Random::Int(0, 10'000));
}

std::string ElectricManager::GetRewardInformation() const {
    const auto row = GetRandomRewardItem();
    if (!row) return {};
    const Item prize = ConfigAnalyse::FirstItem(row->reward);
    return fmt::format("恭喜手机号码为{}的玩家获得{}x{}", GetRandomName(), prize.name, prize.Count());
}

void ElectricManager::WriteElectlotteryConfig() {
    // Changes the loaded rows themselves, so the carousel and the ticker follow the real weights
    // from here on, not just the written file.
    for (const auto& row : lotteryItems) row->showProablity = row->probality;
    FileUtil::writeConfigToFile(kPrizeTable, CopyRows(lotteryItems));
}

void ElectricManager::WriteElectDropConfig() {
    dropItems.push_back(std::make_shared<DropElectricItemConfig>(DropElectricItemConfig{.itemId = 1, .prablity = 25, .dailyCount = 1}));
    FileUtil::writeConfigToFile(kDropTable, CopyRows(dropItems));
}

}  // namespace lumenar
