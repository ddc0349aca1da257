/*
 * Keeps the beast hunt's progress in the player preferences and matches it to the rows of the
 * beast table. Getters read the saved values on each call and setters write them at once, so the
 * class holds no copy of the progress. Index, health, reward flag and wait are saved apart from
 * each other, so a caller that moves on to the next beast has to set each of them.
 */
#include "systems/beasts/KillBeastManager.h"

#include "core/preferences/PlayerUtils.h"
#include "systems/common/SavedTime.h"
#include "systems/common/TableLoading.h"
#include "systems/spending/ConfigAnalyse.h"

namespace lumenar {

namespace {

using engine::DateTime;

const Register<KillBeastManager> kRegistered;

constexpr std::string_view kTable = "KillBeastConfig";
// Saves are found by these names: after a renaming, the getter falls back to its default as if
// nothing had been saved.
constexpr std::string_view kIndexKey = "CurBeastIndex";
constexpr std::string_view kHealthKey = "CurBeastHealth";
constexpr std::string_view kRewardTakenKey = "HasGotCurReward";
constexpr std::string_view kWaitStartKey = "LastRecoverTime";
constexpr std::string_view kCycleKey = "RefreshCycleTimeIndex";
constexpr std::string_view kIsWaitingKey = "StartRefreshTimeCount";
constexpr std::string_view kTutorialKey = "BeastTutorialEnd";
constexpr std::string_view kTipsKey = "ShowEnterTips";
constexpr std::string_view kLastVisitKey = "LastEnterBeastGame";

}  // namespace

void KillBeastConfig::Describe(Type<KillBeastConfig>& type) {
    type.Field("BeastId", &KillBeastConfig::BeastId)
        .Field("BeastName", &KillBeastConfig::BeastName)
        .Field("BeastIcon", &KillBeastConfig::BeastIcon)
        .Field("BeastHurtIcon", &KillBeastConfig::BeastHurtIcon)
        .Field("BeastHealth", &KillBeastConfig::BeastHealth)
        .Field("BeastQuality", &KillBeastConfig::BeastQuality)
        .Field("KillReward", &KillBeastConfig::KillReward);
}

void KillBeastConfig::ParseData() { rewardsList = ConfigAnalyse::ChangeStringToItems(KillReward); }

// Parses anew on each call, which refills the list behind references handed out earlier.
const std::vector<Item>& KillBeastConfig::GetBeastRewards() {
    ParseData();
    return rewardsList;
}

void KillBeastManager::Describe(Type<KillBeastManager>& type) {
    type.Field("RefreshTimeHour", &KillBeastManager::RefreshTimeHour)
        .Method("CreateCfg", &KillBeastManager::CreateCfg);
}

void KillBeastManager::OnCreated() {
    instance = this;
    initialize();
}

void KillBeastManager::initialize() {
    LoadRows(kTable, beasts, ReloadWith(this, &KillBeastManager::loadCfgCallback));
    for (const auto& beast : beasts) beast->ParseData();
}

void KillBeastManager::loadCfgCallback(const std::string& cfgName) {
    if (cfgName == kTable) initialize();
}

void KillBeastManager::CreateCfg() {
    WriteSampleRows<KillBeastConfig>(kTable, 5, [](KillBeastConfig& row, int i) {
        row.BeastId = i + 1;
        row.BeastName = fmt::format("怪物名称{}", row.BeastId);
        row.BeastIcon = "怪物图片";
        row.BeastHurtIcon = "怪物受伤图片";
        row.BeastHealth = 20;
        row.BeastQuality = "S";
        row.KillReward = "1_60,2_500,20_2";
    });
}

// The saved index counts from 0 and the ids from 1, so index 0 finds id 1.
std::shared_ptr<KillBeastConfig> KillBeastManager::GetBeastConfig() const { return FindRow(beasts, &KillBeastConfig::BeastId, CurBeastIndex() + 1); }

// With five rows, index 3 gives id 5; index 4 makes next 5, no longer below the size, and wraps to
// id 1.
std::shared_ptr<KillBeastConfig> KillBeastManager::GetNextBeastConfig() const {
    const int next = CurBeastIndex() + 1;
    return FindRow(beasts, &KillBeastConfig::BeastId, next < std::ssize(beasts) ? next + 1 : 1);
}

int KillBeastManager::CurBeastIndex() const { return PlayerUtils::GetInt(kIndexKey); }
// Needs the rows loaded: while the table is empty, an index of 0 or more is saved as 0.
void KillBeastManager::SetCurBeastIndex(int index) { PlayerUtils::Save(kIndexKey, index < std::ssize(beasts) ? index : 0); }

// The row's full health is only the fallback until a health is saved; then the saved number
// counts, even after the index has moved on.
int KillBeastManager::CurBeastHealth() const {
    const auto beast = GetBeastConfig();
    return PlayerUtils::GetInt(kHealthKey, beast ? beast->BeastHealth : 0);
}

void KillBeastManager::SetCurBeastHealth(int health) { PlayerUtils::Save(kHealthKey, health); }
bool KillBeastManager::HasGotCurReward() const { return PlayerUtils::GetInt(kRewardTakenKey) > 0; }
void KillBeastManager::SetHasGotCurReward(bool value) { PlayerUtils::Save(kRewardTakenKey, value ? 1 : 0); }

// Without a readable time the wait seems to begin now; that is not saved, so a later call gives a
// later time.
DateTime KillBeastManager::LastRecoverTime() const { return SavedTime::ReadText(kWaitStartKey).value_or(DateTime::Now()); }
void KillBeastManager::SetLastRecoverTime(DateTime time) { SavedTime::WriteText(kWaitStartKey, time); }
int KillBeastManager::CycleTimeIndex() const { return PlayerUtils::GetInt(kCycleKey, -1); }

// The size is cast before the subtraction, so an empty list gives -1 and no wrapped unsigned
// value. With three waits, 7 is saved as 2.
void KillBeastManager::SetCycleTimeIndex(int index) { PlayerUtils::Save(kCycleKey, std::min(index, static_cast<int>(RefreshTimeHour.size()) - 1)); }

bool KillBeastManager::StartRefreshTimeCount() const { return PlayerUtils::GetInt(kIsWaitingKey) > 0; }
void KillBeastManager::SetStartRefreshTimeCount(bool value) { PlayerUtils::Save(kIsWaitingKey, value ? 1 : 0); }

// No wait before the first cycle. The int holds some 596 hours of milliseconds, so entries must
// stay below that.
int KillBeastManager::GetRefreshCycleTime() const {
    if (CycleTimeIndex() < 0) return 0;
    return static_cast<int>(engine::TimeSpan::FromHours(ClampedEntry(RefreshTimeHour, CycleTimeIndex() + 1)).TotalMilliseconds());
}

bool KillBeastManager::BeastTutorialEnd() const { return PlayerUtils::GetInt(kTutorialKey) > 0; }
void KillBeastManager::SetBeastTutorialEnd(bool) { PlayerUtils::Save(kTutorialKey, 1); }
bool KillBeastManager::ShowEnterTips() const { return PlayerUtils::GetInt(kTipsKey) == 0; }
void KillBeastManager::SetShowEnterTips(bool) { PlayerUtils::Save(kTipsKey, 1); }

DateTime KillBeastManager::LastEnterBeastGame() const { return SavedTime::ReadText(kLastVisitKey).value_or(DateTime()); }
void KillBeastManager::SetLastEnterBeastGame(DateTime day) { SavedTime::WriteDay(kLastVisitKey, day); }

// For a last visit not later than now, true once the calendar day has changed: from 31 January to
// 1 February the day falls, but the month decides. It stays true until SetLastEnterBeastGame is
// called.
bool KillBeastManager::IsFirstEnterBeastToday() const {
    const DateTime last = LastEnterBeastGame(), now = DateTime::Now();
    return last.Year() < now.Year() || last.Month() < now.Month() || last.Day() < now.Day();
}

// Does nothing while no host is set through SetBeastInf.
void KillBeastManager::ShowCoinNumTips(int coins, Vec3 position) {
    if (host) host->ShowCoinNumTips(coins, position);
}

}  // namespace lumenar
