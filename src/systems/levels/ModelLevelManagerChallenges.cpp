/*
 * Loads the table of special levels and keeps the player's small records about them: plays left
 * today, wins and reward marks by chapter, and some interface marks. The loader hands its own
 * update handler along with the request, and that handler starts the same load again when the
 * table's name comes back. The accessors keep nothing in memory; they read and write the
 * preferences under fixed or numbered keys. The daily count is only meaningful together with the
 * day saved beside it.
 */
#include "core/events/GameEventDispatcher.h"

#include "core/preferences/PlayerUtils.h"
#include "systems/common/SavedTime.h"
#include "systems/common/TableLoading.h"
#include "systems/levels/ModelLevelManager.h"
#include "systems/spending/ConfigAnalyse.h"

namespace lumenar {

namespace {

using engine::DateTime;

constexpr std::string_view kChallengeTable = "SpecialLevelConfig";
// Serves both as the allowance of a new day and as the fallback when today has no saved count.
constexpr int kPlaysADay = 1;

constexpr std::string_view kPlaysLeftKey = "SpecialLvChCount";
constexpr std::string_view kPlayDayKey = "SpeLvChTime";
constexpr std::string_view kPanelEnteredKey = "IsFirstEnterGameLevelPanel";
constexpr std::string_view kLastChallengeKey = "UILastSpecialIndex";
constexpr std::string_view kHintTouchesKey = "UIRolePropertyTouchCount";

// The formatted keys are part of the player's saved data, so a changed pattern loses what is
// stored. Chapter 3 reads "SpeLvCompCount_3".
std::string WinsKey(int chapter) { return fmt::format("SpeLvCompCount_{}", chapter); }
std::string RewardTakenKey(int chapter) { return fmt::format("SpeLvState_{}", chapter); }
std::string ShownStarsKey(int level) { return fmt::format("UILvelShowStar{}", level); }
std::string DegreeKey(int level) { return fmt::format("IsCurLevelDegreeBuyed{}", level); }

}  // namespace

void SpecialLevelConfig::Describe(Type<SpecialLevelConfig>& type) {
    type.Field("ChId", &SpecialLevelConfig::ChId)
        .Field("LevelId", &SpecialLevelConfig::LevelId)
        .Field("ChCount", &SpecialLevelConfig::ChCount)
        .Field("MainRewardId", &SpecialLevelConfig::MainRewardId)
        .Field("ExtraRewards", &SpecialLevelConfig::ExtraRewards);
}

// Derives the item list from the text column, so it has to run after ExtraRewards is filled.
void SpecialLevelConfig::InitData() { rewardsList = ConfigAnalyse::ChangeStringToItems(ExtraRewards); }

void ModelLevelManager::LoadSpecialLevelConfig() {
    LoadAndInitRows(kChallengeTable, specialLevelMessage,
                    ReloadWith(this, &ModelLevelManager::OnSpecialCfgUpdateResult));
}

void ModelLevelManager::OnSpecialCfgUpdateResult(const std::string& cfgName) {
    if (cfgName == kChallengeTable) LoadSpecialLevelConfig();
}

std::shared_ptr<SpecialLevelConfig> ModelLevelManager::GetSpecialMessage(int id) const {
    return FindRow(specialLevelMessage, &SpecialLevelConfig::ChId, id);
}

void ModelLevelManager::CreateSpecialLevelConfig() {
    WriteSampleRows<SpecialLevelConfig>(kChallengeTable, 5, [](SpecialLevelConfig& row, int i) {
        row.ChId = i + 1;
        row.LevelId = 1;
        row.ChCount = 2;
        row.MainRewardId = 853;
        row.ExtraRewards = "2_100,1_10,2_200";
    });
}

int ModelLevelManager::SpecialLvChCount() const {
    // No reset runs at midnight: a count saved on another day is simply ignored. A 0 saved
    // yesterday therefore reads as 1 today.
    return SpeLvChTime().Date() == DateTime::Today() ? PlayerUtils::GetInt(kPlaysLeftKey, kPlaysADay) : kPlaysADay;
}

void ModelLevelManager::SetSpecialLvChCount(int count) {
    PlayerUtils::Save(kPlaysLeftKey, count);
    // The day is stamped with the count; under an old day the new count would be ignored and the
    // full allowance returned.
    SetSpeLvChTime(DateTime::Today());
}

// A day that is absent or unreadable becomes the default date, which is not today, so the full
// allowance applies.
DateTime ModelLevelManager::SpeLvChTime() const { return SavedTime::ReadText(kPlayDayKey).value_or(DateTime()); }
void ModelLevelManager::SetSpeLvChTime(DateTime day) { SavedTime::WriteDay(kPlayDayKey, day); }

int ModelLevelManager::GetSpeLvCompCount(int chId) const { return PlayerUtils::GetInt(WinsKey(chId)); }
void ModelLevelManager::SetSpeLvCompCount(int chId, int count) { PlayerUtils::Save(WinsKey(chId), count); }
int ModelLevelManager::GetSpeLvState(int chId) const { return PlayerUtils::GetInt(RewardTakenKey(chId)); }
void ModelLevelManager::SetSpeLvState(int chId) { PlayerUtils::Save(RewardTakenKey(chId), 1); }

int ModelLevelManager::GetUILvelShowStar(int level) const { return PlayerUtils::GetInt(ShownStarsKey(level)); }
void ModelLevelManager::SetUILvelShowStar(int level, int starNum) { PlayerUtils::Save(ShownStarsKey(level), starNum); }

// A level of -1 stands for the current one, and any degree other than 0 counts as bought.
bool ModelLevelManager::IsCurLevelDegreeBuyed(int level) const { return PlayerUtils::GetInt(DegreeKey(level == -1 ? curLevelID : level)) != 0; }

int ModelLevelManager::GetCurLevelDegree() const { return PlayerUtils::GetInt(DegreeKey(curLevelID)); }

void ModelLevelManager::BuyCurLvelDegree(int degree) {
    // Saved before the event goes out, so that a listener asking for the degree already gets the
    // new one. The event itself carries just the level.
    PlayerUtils::Save(DegreeKey(curLevelID), degree);
    GameEventDispatcher::dispatcherEvent(this, UI_LevelDegreeBuyEvent(curLevelID));
}

bool ModelLevelManager::IsFirstEnterGameLevelPanel() const { return PlayerUtils::GetInt(kPanelEnteredKey) == 0; }
void ModelLevelManager::SetIsFirstEnterGameLevelPanel(bool) { PlayerUtils::Save(kPanelEnteredKey, 1); }
int ModelLevelManager::LastSpecialIndex() const { return PlayerUtils::GetInt(kLastChallengeKey); }
void ModelLevelManager::SetLastSpecialIndex(int index) { PlayerUtils::Save(kLastChallengeKey, index); }
int ModelLevelManager::RolePropertyTouchCount() const { return PlayerUtils::GetInt(kHintTouchesKey); }
void ModelLevelManager::SetRolePropertyTouchCount(int count) { PlayerUtils::Save(kHintTouchesKey, count); }

std::string ModelLevelManager::GetTypeNmae(LevelType type) {
    // A type without an entry in the list gets the name of an ordinary level.
    return EntryOr<std::string>({"防守关", "守护关", "特殊关", "领主关", "坚持关"}, static_cast<int>(type), "普通关");
}

}  // namespace lumenar
