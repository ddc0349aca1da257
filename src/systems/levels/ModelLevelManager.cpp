/*
 * Holds the level table, decides whether the chosen level may be entered, and turns a run's result
 * into rewards and progress. Loading fills the map of rows first and then starts the record
 * manager, which needs the number of levels. The map sets `curLevelID`, and the calls without a
 * level argument work on it. The panel messages join a table row with the progress kept in
 * `ModelLevelCompleteManager`. Stamina calls are handed on to `PhysicalSystem`.
 */
#include "systems/levels/ModelLevelManager.h"

#include "systems/common/Holdings.h"
#include "systems/common/TableLoading.h"
#include "systems/levels/ModelLevelCompleteManager.h"
#include "systems/levels/ModelLevelInterface.h"
#include "systems/levels/PhysicalSystem.h"
#include "systems/vip/VipManager.h"
#include "core/blackboard/GameDataManager.h"

namespace lumenar {

namespace {

const Register<ModelLevelManager> kRegistered;

constexpr int kAllStars = 3;
// Ids from here on are left out of `getLevelNumber`, and `enterGame` admits them without looking
// at the player's progress.
constexpr int kFirstAlwaysOpenLevel = 201;

ModelLevelCompleteManager& Records() { return ModelLevelCompleteManager::instance(); }

std::string VipName(int level) { return VipManager::instance ? VipManager::instance->getVIPNameByLevel(level) : ""; }

int StarsEarned(const ModelLevelMessage& level, int result) {
    // Must come first: a death is -1 and would otherwise earn every star on a kill goal, where any
    // result from 0 up counts in full.
    if (result < 0) return 0;
    const bool isAllOrNothing = level.GoalType() == LevelType::KillEnemy || level.GoalType() == LevelType::KillBoss;
    return isAllOrNothing ? kAllStars : level.getResultStarNum(result);
}

void GrantStarReward(const ModelLevelMessage& level, int star) { Holdings::Grant(EntryOr(level.getStarReward(), star, {})); }

void LoadSettings(ModelLevelConfig& config) {
    // The callback keeps a reference to `config` and loads into the same object again, so that
    // object must outlive it. The static in `instance()` does.
    FileUtil::loadConfig("model_level_config", config, [&config](const std::string&) { LoadSettings(config); });
}

}  // namespace

void ModelLevelConfig::Describe(Type<ModelLevelConfig>& type) {
    type.Field("endLessPayConfigId", &ModelLevelConfig::endLessPayConfigId)
        .Field("physicPayConfigId", &ModelLevelConfig::physicPayConfigId)
        .Field("physicAdd", &ModelLevelConfig::physicAdd);
}

ModelLevelConfig& ModelLevelConfig::instance() {
    static std::optional<ModelLevelConfig> config;
    // `emplace` puts the defaults in place before loading starts, so a nested call of `instance()`
    // would find the object and not load again.
    if (!config) LoadSettings(config.emplace());
    return *config;
}

void ModelLevelManager::Describe(Type<ModelLevelManager>& type) {
    type.Field("isDebug", &ModelLevelManager::isDebug)
        .Field("OPEN_MORE_LEVEL", &ModelLevelManager::OPEN_MORE_LEVEL)
        .Field("chapterLevelNums", &ModelLevelManager::chapterLevelNums)
        .Field("m_SetUnlockLevel", &ModelLevelManager::m_SetUnlockLevel)
        .Field("isLevelNew", &ModelLevelManager::isLevelNew)
        .Method("Test", &ModelLevelManager::Test)
        .Method("ShowAllLevel", &ModelLevelManager::ShowAllLevel)
        .Method("UnlockTheLevel", &ModelLevelManager::UnlockTheLevel)
        .Method("UnLockAllLevel", &ModelLevelManager::UnLockAllLevel);
}

Ref<ModelLevelManager> ModelLevelManager::instance() { return SceneSingleton<ModelLevelManager>(); }

void ModelLevelManager::OnEnabled() {
    // Copies the component's field to a static, which can be read without a manager at hand.
    isLevelListNew = isLevelNew;
    uiShowLevelId = getNextChanllegeLevel();
}

void ModelLevelManager::OnDisabled() { PhysicalSystem::SaveIfInUse(); }

void ModelLevelManager::Initialize() {
    ModelLevelConfig::instance();
    LoadLevels();
    LoadSpecialLevelConfig();
}

void ModelLevelManager::OnCfgUpdateResult(const std::string& cfgName) {
    // Changes of other tables are ignored.
    if (cfgName == FILE_NAME) LoadLevels();
}

void ModelLevelManager::LoadLevels() {
    Rows<ModelLevelMessage> rows;
    LoadRows(FILE_NAME, rows, ReloadWith(this, &ModelLevelManager::OnCfgUpdateResult));
    for (const auto& row : rows) {
        row->analyzeData();
        // A reload replaces the pointer for an id. Panel messages that still hold the former row
        // in `Full_Message` keep it alive.
        levelMessages[row->levelID] = row;
    }
    // Has to follow the loop: the records are filled up to `getLevelNumber`, which counts the map
    // just built.
    Records().Init();
}

int ModelLevelManager::getLevelNumber() const {
    // The map is sorted by id, so this counts the ids below 201: levels 1 to 40 and 201 to 208
    // give 40. Loops from 1 to this number rely on the map's ids having no gaps.
    return static_cast<int>(std::distance(levelMessages.begin(), levelMessages.lower_bound(kFirstAlwaysOpenLevel)));
}

// In ascending order, with the challenges from 201 on included.
std::vector<int> ModelLevelManager::getLevelIds() const {
    std::vector<int> ids;
    for (const auto& [id, row] : levelMessages) ids.push_back(id);
    return ids;
}

std::shared_ptr<ModelLevelMessage> ModelLevelManager::getModelLevelMessage(int level) const {
    if (const auto found = levelMessages.find(level); found != levelMessages.end()) return found->second;
    // Remembers just the last unknown id: asking for 999 twice logs once, while 999, 998, 999 logs
    // three times.
    if (std::exchange(reportedUnknownLevel, level) != level) engine::Log::Error(fmt::format("There is no level {}", level));
    return nullptr;
}

int ModelLevelManager::getLevelStarNumer(int level) const { return Records().GetStarNum(level); }
int ModelLevelManager::getAllStarNumbers() const { return Records().GetAllStarNumber(); }
int ModelLevelManager::getNextChanllegeLevel() const { return Records().NextChallengeLevel(); }
// Without a VIP manager the player counts as level 0.
int ModelLevelManager::getPlayerVipLevel() const { return VipManager::instance ? VipManager::instance->getVipLevel() : 0; }

ModelLevelSimpleMessage ModelLevelManager::getModelLevelSimpleMessage(int level) const {
    const auto row = getModelLevelMessage(level);
    if (!row) return {};
    // Also picks the goal text: descriptions count from 0, so a player with one star gets text 1,
    // the goal of the second star.
    const int stars = getLevelStarNumer(level);
    return {
        .id = level,
        .iconSpriteName = row->iconSpriteName,
        .starNumber = stars,
        .target = row->getTargetDescription(stars),
        .physicalConsumption = row->physicalConsumption,
        .Gift_Package_Reward = row->getGiftPackageReward(),
        .isOpen = getNextChanllegeLevel() >= level,
        .Full_Message = row,
    };
}

std::vector<ModelLevelSimpleMessage> ModelLevelManager::getAllLevelMessage() const {
    std::vector<ModelLevelSimpleMessage> shown;
    // With level 4 the newest open one and 3 more to show, the list ends at 7, or at the last
    // level if that comes sooner.
    const int last = std::min(getLevelNumber(), getNextChanllegeLevel() + OPEN_MORE_LEVEL);
    for (int level = 1; level <= last; ++level) shown.push_back(getModelLevelSimpleMessage(level));
    return shown;
}

ModelLevelShowMessage ModelLevelManager::getLevelShowMessage() const {
    const auto row = getModelLevelMessage();
    if (!row) return {};
    // The page before a level shows the reward of the next VIP level: a player at 2 sees that of
    // 3. The result panel uses the present level instead.
    const int nextVipLevel = getPlayerVipLevel() + 1;
    return {
        .id = curLevelID,
        .starTargets = row->getTargetsDescription(),
        .starNumber = getLevelStarNumer(curLevelID),
        .target = row->getTargetDescription(0),
        .levelName = row->description,
        .probablyRewardSpriteName = row->getLevelRewardSpriteNames(),
        .Star_Reward = row->getStarReward(),
        .levelTargetId = row->GetTargetIdArry(),
        .callIdArry = row->GetCallIdArry(),
        .vipReward = row->getVIPRewardByVIPLevel(nextVipLevel),
        .showVIPLevel = VipName(nextVipLevel),
        .physicalPoint = row->physicalConsumption,
        .levelType = row->levelType,
        .iconSprite = row->iconSpriteName,
        .levelRewards = row->GetLevelRewardItems(),
        .Full_Message = row,
    };
}

std::optional<ModelLevelGameMessage> ModelLevelManager::getModelLevelGameMessage(bool other) const {
    // Without `other`, an id below 1 returns nothing and skips the look-up, so no unknown level is
    // logged.
    const auto row = other || curLevelID >= 1 ? getModelLevelMessage() : nullptr;
    if (!row) return std::nullopt;
    std::vector<std::string> goals;
    // One text for each star condition, so the goals line up with `starConditions`.
    for (int stars = 0; stars < std::ssize(row->getStarCondition()); ++stars) goals.push_back(row->getTargetDescription(stars));
    return ModelLevelGameMessage{
        .iconSpriteName = row->iconSpriteName,
        .targetDescriptions = goals,
        .starConditions = row->getStarCondition(),
        .targetID = row->GetTargetIdArry(),
        .type = static_cast<UIModeType>(row->UILevelType),
        .unit = row->Unit,
        .gameRewardTweenIconSpriteName = row->gameTweenIconSprite,
        .levelType = row->levelType,
        .ShootType = row->ShootMode,
    };
}

EnterGameResult ModelLevelManager::enterGame() {
    // With level 7 the newest open one, 8 is refused. A refusal leaves the stored `Game_Level`
    // untouched.
    const bool isOpen = isDebug || curLevelID >= kFirstAlwaysOpenLevel || curLevelID <= getNextChanllegeLevel();
    if (!isOpen) return EnterGameResult::Last_Level_Not_Complete;
    GameDataManager::setVal(G_DataType::Game_Level, curLevelID);
    return EnterGameResult::Success;
}

// The order matters: the old best is read, then rewards are paid, then the run is recorded.
// Recording first would make the best include this run, and no new star would be paid. The VIP
// reward is only listed in the message; `getVIPModelLevelReward` pays it.
GameOverMessage ModelLevelManager::gameOverAndGetReward(int resultNum) {
    const auto row = getModelLevelMessage();
    if (!row) return {};
    const int stars = StarsEarned(*row, resultNum);
    // A player without a VIP level is shown the reward of level 1.
    const int vipLevel = std::max(getPlayerVipLevel(), 1);
    GameOverMessage message{
        .starNumber = stars,
        .vipLevel = vipLevel,
        .bestStarNum = getLevelStarNumer(curLevelID),
        .starTarget = row->getTargetsDescription(),
        .target = row->getTargetDescription(0),
        .iconSprite = row->iconSpriteName,
        .rewardItems = row->getLevelCompleteReward(),
        .Star_Reward = row->getStarReward(),
        .VIP_Reward = row->getVIPRewardByVIPLevel(vipLevel),
        .showLevelName = VipName(vipLevel),
        .Full_Message = row,
    };
    // Clearing before the grant keeps the panel and the payment alike: a run without stars shows
    // and pays no completion items.
    if (stars == 0) message.rewardItems.clear();
    getRewardByItems(message.rewardItems);
    // Pays just the stars that are new: a best of 1 and a run of 3 pay stars 2 and 3, and a run no
    // better than the best pays none.
    for (int star = message.bestStarNum + 1; star <= stars; ++star) GrantStarReward(*row, star);
    // The next level opens only after a run with a star, and not from the last map level or a
    // challenge, whose ids are not below `getLevelNumber`.
    Records().UpdateMessage(resultNum, stars, row->IsTimeLimit(), stars > 0 && curLevelID < getLevelNumber());
    return message;
}

ChallengeFailedResultMessage ModelLevelManager::challengeFailed(int resultNum) const {
    const auto row = getModelLevelMessage();
    if (!row) return {};
    // A time-limit level reports no stars here, whatever the result.
    const int stars = row->IsTimeLimit() ? 0 : row->getResultStarNum(resultNum);
    return {
        .starNumber = stars,
        .remainNeedToComplete = EntryOr(row->getStarCondition(), stars + 1, resultNum) - resultNum,
        .targetPoint = resultNum,
        .spriteName = row->iconSpriteName,
        .Unit = row->Unit,
        .type = static_cast<UIModeType>(row->UILevelType),
        .gameType = row->levelType,
        .time = row->limitTime,
    };
}

bool ModelLevelManager::isChallegeFail(int resultNum) const {
    const auto row = getModelLevelMessage();
    // Compares with the level's own number of conditions, not with `kAllStars`. An unknown level
    // gives false.
    return row && row->getResultStarNum(resultNum) == std::ssize(row->getStarCondition());
}

void ModelLevelManager::getRewardByItems(const std::vector<Item>& items) { Holdings::Grant(items); }

void ModelLevelManager::GetStarReward(int starNum) {
    const auto row = getModelLevelMessage();
    // The remembered star is the highest one paid, so a repeated claim pays nothing. Stars must be
    // claimed in rising order: after star 2, a claim for star 1 is ignored.
    if (!row || starNum > kAllStars || GetUILvelShowStar(curLevelID) >= starNum) return;
    GrantStarReward(*row, starNum);
    SetUILvelShowStar(curLevelID, starNum);
}

void ModelLevelManager::getVIPModelLevelReward() {
    if (const auto row = getModelLevelMessage()) getRewardByItems(row->getVIPRewardByVIPLevel(getPlayerVipLevel()));
}

void ModelLevelManager::GameFinish(float time) {
    // Without an installed interface the call does nothing.
    if (const auto& host = ModelLevelUIController::ModelLevelImpl) host->GameFinish(time);
}

int ModelLevelManager::GetChapterLevelNumber(int index) const {
    // Chapters count from 1. With 23 levels in chapters of 5 there are 23 / 5 + 1 = 5 chapters,
    // and the fifth has 23 % 5 = 3 levels. `chapterLevelNums` must not be 0.
    return index == GetBigLevelCount() ? getLevelNumber() % chapterLevelNums : chapterLevelNums;
}

int ModelLevelManager::getPhysicalNumber() const { return PhysicalSystem::instance().getPhysicalPoint(); }
int ModelLevelManager::getMaxPhysicalNumber() const { return PhysicalSystem::Physical_Limit; }
bool ModelLevelManager::buyPhysical(int point) { return PhysicalSystem::instance().buyPhysicalByPoint(point); }
bool ModelLevelManager::buyPermanent() { return PhysicalSystem::instance().buyPermanent(); }
bool ModelLevelManager::isPermanent() const { return PhysicalSystem::instance().isPermanent(); }

int ModelLevelManager::getRemainTimeForRecoverPhysicalInt() const { return PhysicalSystem::instance().getPhysicalRecoverRemainTime(); }

std::string ModelLevelManager::getRemainTimeForRecoverPhysicalString() const {
    const int seconds = getRemainTimeForRecoverPhysicalInt();
    // Minutes are not carried into hours: 245 seconds give "4:05" and 3700 give "61:40".
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

// Raises only the counter item; the levels open when the record manager hears of the change.
void ModelLevelManager::UnlockTheLevel() { ItemManager::instance->AddItem(ItemID::GameLevel, m_SetUnlockLevel); }
// `openLevel` stops at `m_SetLevelCount`, so with its default this opens at most the first 30
// levels.
void ModelLevelManager::UnLockAllLevel() { ItemManager::instance->AddItem(ItemID::GameLevel, 1000); }

}  // namespace lumenar
