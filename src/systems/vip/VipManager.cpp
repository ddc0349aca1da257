/*
 * Keeps the VIP status and answers what it grants. Whether the player has it comes from the count
 * of the VIP item, the terms come from the sorted rows in `levels`, and the start date, the daily
 * claim and the revives are kept as saved values. `Initialize` reads the date and then the table,
 * which also ends a status that has run out. Calls that need the interface go through `host`,
 * which is empty until `SetVipInf`.
 */
#include "systems/vip/VipManager.h"

#include "core/preferences/PlayerUtils.h"
#include "systems/common/Holdings.h"
#include "systems/common/SavedTime.h"
#include "systems/common/TableLoading.h"
#include "systems/equipment/EquipManagerV2.h"
#include "ui/framework/panels/UIManager.h"

namespace lumenar {

namespace {

using engine::DateTime;

const Register<VipManager> kRegistered;

constexpr std::string_view kTable = "VipLevelMessage";
constexpr std::string_view kStartKey = "Create_Vip_Time";
constexpr std::string_view kRevivesKey = "UITodayFreeResurrectCount";
constexpr std::string_view kLastReviveKey = "UILastFreeResurrectTime";

// The day is part of the key, so a claim made yesterday is stored under another name and does not
// count today.
std::string ClaimedTodayKey() { return fmt::format("VIP_Prefix{}", VipHelp::getToday().Ticks()); }

}  // namespace

void VipManager::Describe(Type<VipManager>& type) {
    type.Method("CreateVipConfig", &VipManager::CreateVipConfig);
}

void VipManager::OnCreated() {
    instance = this;
    node->KeepAcrossScenes();
}

void VipManager::Initialize() {
    levels.clear();
    // The start date first: loading the table tests for expiry, which would otherwise count the days from year 1 and
    // end every timed status at each start.
    Load();
    LoadConfig();
}

void VipManager::LoadConfig() {
    LoadRows(kTable, levels, ReloadWith(this, &VipManager::OnCfgUpdate));
    // Rows are parsed and sorted by ascending level before the expiry test, because that test
    // reads its days through `Row`.
    for (const auto& row : levels) row->analyzeData();
    std::ranges::stable_sort(levels, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
    modifyVipLevel();
}

void VipManager::OnCfgUpdate(const std::string& cfgName) {
    if (cfgName == kTable) LoadConfig();
}

// With no saved date the days count from 1 January 2014, so a timed status is over unless its row
// grants enough days to reach today.
void VipManager::Load() { create_vip = SavedTime::ReadTicks(kStartKey).value_or(DateTime(2014, 1, 1)); }
void VipManager::Save() const { SavedTime::WriteTicks(kStartKey, create_vip); }

// Numbers the gifts in row order from `Role2` upwards, replacing the ids the rows had, and writes
// the table out.
void VipManager::CreateVipConfig() {
    int roleId = ItemID::Role2;
    for (const auto& row : levels) row->rewardPackageModelId = roleId++;
    FileUtil::writeConfigToFile(kTable, CopyRows(levels));
}

const VipLevelMessage& VipManager::Row(int level) const {
    // Lets callers hold a reference even when the table is empty. A reference to a real row should
    // not be kept across a reload.
    static const VipLevelMessage kNoRow;
    return levels.empty() ? kNoRow : *ClampedEntry(levels, level);
}

int VipManager::getVipLevel() const {
    Item& status = Holdings::Of(ItemID::VIP);
    if (status.Count() > 0) return 1;
    // Without the item, a level left on it is put back to 0 and saved, so this getter can write to
    // the player's data.
    if (status.Level() != 0) {
        status.SetLevel(0);
        status.Save();
    }
    return 0;
}

VIPPanelShowMessage VipManager::getVIPShowMessage(int level) const {
    const VipLevelMessage& row = Row(level);
    return {
        .levelID = row.level,
        .modelId = row.rewardPackageModelId,
        .levelName = row.name,
        .dailyRewards = row.getVipProps(),
        .showMessages = row.getVipShowAttrs(),
        .time = row.time < 1 ? "终身" : fmt::format("{}天", row.time),
        .iconName = row.IconName,
        .vipNameSpriteName = row.vipNameSpriteName,
        .adPriceSpriteName = row.adPriceSpriteName,
    };
}

bool VipManager::levelUp() {
    // The item comes first: `UnlockRole` picks its row by `getVipLevel`, which is 0 without it. It
    // is added just when missing, so a renewal does not raise the count.
    if (!Holdings::Owns(ItemID::VIP)) ItemManager::instance->AddItem(ItemID::VIP, 1);
    ItemManager::instance->UpgradeItem(ItemID::VIP, 1);
    // Days run from today again, whatever was left of an earlier period.
    create_vip = VipHelp::getToday();
    // Opens today's reward again, even if it was already claimed.
    PlayerUtils::Save(ClaimedTodayKey(), 0);
    UnlockRole();
    Save();
    return true;
}

void VipManager::UnlockRole() {
    const int gift = Row(getVipLevel()).rewardPackageModelId;
    if (Holdings::Owns(gift)) return;
    ItemManager::instance->AddItem(gift, 1);
    if (Holdings::LevelOf(gift) < 1) ItemManager::instance->UpgradeItemTo(gift, 1);
}

void VipManager::ShowGetVipMessage() const { UIManager::instance->showAlertTip("恭喜你成为VIP"); }

int VipManager::getVipRemainTime() const {
    if (getVipLevel() == 0 || Row(1).time < 1) return 0;
    // 30 days begun 10 days ago leave 20; from day 30 on the result stays at 0.
    return std::max(Row(1).time - (VipHelp::getToday() - create_vip).Days(), 0);
}

void VipManager::modifyVipLevel() {
    // A remainder of 0 also stands for a lifelong status, so the row's `time` is tested on its own
    // before the item is used up.
    if (getVipLevel() > 0 && Row(1).time > 0 && getVipRemainTime() < 1) ItemManager::instance->UseItem(ItemID::VIP, 1);
}

bool VipManager::isTodayCanGetDailyReward() const { return PlayerUtils::GetInt(ClaimedTodayKey()) == 0; }

// Marks today as claimed but does not look at the mark; a caller has to ask
// `isTodayCanGetDailyReward` first.
std::vector<Item> VipManager::getDailyReward() {
    if (getVipLevel() == 0) return {};
    const std::vector<Item> items = Row(1).getVipProps();
    Holdings::Grant(items);
    PlayerUtils::Save(ClaimedTodayKey(), 1);
    Save();
    return items;
}

int VipManager::GetVipRessurectCount(int level) const {
    if (level == -1) level = getVipLevel();
    // Level 0 is answered here because `Row` would hand back the nearest row and its revives.
    return level == 0 ? 0 : Row(level).dailyResurrectCount;
}

int VipManager::TodayFreeResurrectCount() const { return PlayerUtils::GetInt(kRevivesKey); }
void VipManager::SetTodayFreeResurrectCount(int count) { PlayerUtils::Save(kRevivesKey, count); }
DateTime VipManager::LastFreeResurrectTime() const { return SavedTime::ReadTicks(kLastReviveKey).value_or(DateTime()); }
void VipManager::SetLastFreeResurrectTime(DateTime time) { SavedTime::WriteTicks(kLastReviveKey, time); }

bool VipManager::CanVipResurrectToday() const {
    if (getVipLevel() == 0) return false;
    if (TodayFreeResurrectCount() < GetVipRessurectCount()) return true;
    const DateTime last = LastFreeResurrectTime(), now = DateTime::Now();
    // The year test covers the turn of the year: from 31 December to 1 January the day number
    // falls from 365 to 1. The saved count is not reset here.
    return last.DayOfYear() < now.DayOfYear() || last.Year() < now.Year();
}

void VipManager::PlayUISelect(Ref<Node> model) {
    if (host && model) host->PlayUISelect(model);
}

Ref<Node> VipManager::GetModelById(int itemId) {
    // Ids from the start of the equipment range upwards have their models there; lower ones need
    // the host, and without it the result is null.
    if (itemId >= EquipManagerV2::EquipStartId()) return EquipManagerV2::instance->GetEquipModel(itemId);
    return host ? host->GetModelById(itemId) : nullptr;
}

void VipManager::OnVIPLevelUp() {
    if (host) host->OnVIPLevelUp();
}

}  // namespace lumenar
