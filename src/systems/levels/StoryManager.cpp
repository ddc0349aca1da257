/*
 * Builds stories from the table and shows them through the level interface, on the map or at the
 * start of a run. Both ways in go through TellIfNew, which looks the story up, checks the saved
 * mark for that position and moves the mark on. A run's start can also leave a callback, which
 * waits in the manager until DoCallBack runs it.
 */
#include "systems/levels/StoryManager.h"

#include "core/preferences/PlayerUtils.h"
#include "systems/common/TableLoading.h"
#include "systems/levels/ModelLevelInterface.h"
#include "systems/levels/ModelLevelManager.h"

namespace lumenar {

namespace {

const Register<StoryManager> kRegistered;

constexpr std::string_view kTable = "StoryConfig";
// These have to match the storyPosition numbers used in the table.
constexpr int kOnTheMap = 1, kAtRunStart = 2;
// Each position has its own mark, so a story told on the map does not silence the one at the run's
// start.
constexpr std::string_view kToldOnMapKey = "LastStoryFrontLevel";
constexpr std::string_view kToldAtStartKey = "LastStoryBeginLevel";

}  // namespace

void StoryConfig::Describe(Type<StoryConfig>& type) {
    type.Field("levelID", &StoryConfig::levelID)
        .Field("storyPosition", &StoryConfig::storyPosition)
        .Field("storyContent", &StoryConfig::storyContent)
        .Field("modelIds", &StoryConfig::modelIds)
        .Field("RoleName", &StoryConfig::RoleName)
        .Field("offset", &StoryConfig::offset)
        .Field("sounds", &StoryConfig::sounds);
}

void TalkContent::Describe(Type<TalkContent>& type) {
    type.Field("content", &TalkContent::content)
        .Field("modelId", &TalkContent::modelId)
        .Field("RoleName", &TalkContent::RoleName)
        .Field("offset", &TalkContent::offset)
        .Field("soundId", &TalkContent::soundId);
}

// Zips the row's parallel columns into one entry a line. If a column's count differs, the error is
// logged and the story keeps its level and position but has no lines.
StoryClass::StoryClass(const StoryConfig& row) : levelId(row.levelID), storyPosition(row.storyPosition) {
    using engine::Split;
    // Separators differ by column: "_" between lines, offsets and sounds, "," between models and
    // names. A spoken line therefore cannot contain "_".
    const auto lines = Split(row.storyContent, '_'), models = Split(row.modelIds, ','), names = Split(row.RoleName, ',');
    const auto offsets = Split(row.offset, '_'), sounds = Split(row.sounds, '_');
    const std::pair<std::size_t, const char*> columns[] = {
        {models.size(), "内容和模型ID"}, {offsets.size(), "上下位置"}, {sounds.size(), "声音"}, {names.size(), "人物名字"}};
    // The loop below uses one index for all the columns, so unequal counts would read past the end
    // of the shorter one.
    for (const auto& [count, column] : columns) {
        if (count == lines.size()) continue;
        engine::Log::Error(fmt::format("剧情配置表 内容数量错了 是第{}关位置{}的数据 {}", levelId, storyPosition, column));
        return;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // One line may have several sounds: "12#13" keeps both as text and 12 as soundId. Numbers
        // that do not parse become 0.
        const std::vector<std::string> voices = Split(sounds[i], '#');
        contentArry.push_back({
            .content = lines[i],
            .contentArr = Split(lines[i], '#'),
            .modelId = engine::ParseInt(models[i]).value_or(0),
            .RoleName = names[i],
            .offset = engine::ParseFloat(offsets[i]).value_or(0),
            .soundId = engine::ParseInt(voices.front()).value_or(0),
            .soundArry = voices,
        });
    }
}

void StoryManager::OnCreated() {
    instance = this;
    node->KeepAcrossScenes();
}

void StoryManager::Initialize() {
    scs = FileUtil::loadTable<StoryConfig>(kTable, ReloadWith(this, &StoryManager::OnCfgUpdateResult));
    // Runs again at each table update, so the old stories go first. Shared pointers already handed
    // out keep theirs alive.
    storys.clear();
    for (const StoryConfig& row : scs) storys.push_back(std::make_shared<StoryClass>(row));
}

void StoryManager::OnCfgUpdateResult(const std::string& cfgName) {
    if (cfgName == kTable) Initialize();
}

std::shared_ptr<StoryClass> StoryManager::GetStory(int levelId, int position) const {
    for (const auto& story : storys) {
        // If two rows share a level and position, the earlier one wins.
        if (story->levelId == levelId && story->storyPosition == position) return story;
    }
    return nullptr;
}

bool StoryManager::TellIfNew(int level, int position, std::string_view toldKey) {
    const auto story = GetStory(level, position);
    const auto& host = ModelLevelUIController::ModelLevelImpl;
    // Without an interface to tell it, the story stays untold for a later call.
    if (!story || !host || PlayerUtils::GetInt(toldKey) >= level) return false;
    // The mark holds a level, not a list: after 5 is told, level 4 counts as told too and 6 is
    // new. It is saved before the panel opens, so a repeated request from there is refused.
    PlayerUtils::Save(toldKey, level);
    host->ShowStoryPanel(*story);
    return true;
}

void StoryManager::ShowStoryPanel() { TellIfNew(ModelLevelManager::instance()->getNextChanllegeLevel(), kOnTheMap, kToldOnMapKey); }

bool StoryManager::IsShowStoryPanelBegin(AfterStory _callBack) {
    // Stored before the telling, in case the panel finishes at once. It is kept even when the
    // answer is false, until DoCallBack runs it or another call replaces it.
    OnStoryFinished = std::move(_callBack);
    return TellIfNew(ModelLevelManager::instance()->CurLevelID(), kAtRunStart, kToldAtStartKey);
}

void StoryManager::DoCallBack() {
    // The member is emptied before the call, so a callback can set up the next story without
    // losing it, and a second DoCallBack does nothing.
    if (const AfterStory callback = std::exchange(OnStoryFinished, nullptr)) callback();
}

int StoryManager::LastStoryFrontLevel() const { return PlayerUtils::GetInt(kToldOnMapKey); }
// Setting a lower level makes the map stories above it new again.
void StoryManager::SetLastStoryFrontLevel(int level) { PlayerUtils::Save(kToldOnMapKey, level); }
int StoryManager::LastStoryBeginLevel() const { return PlayerUtils::GetInt(kToldAtStartKey); }
void StoryManager::SetLastStoryBeginLevel(int level) { PlayerUtils::Save(kToldAtStartKey, level); }

}  // namespace lumenar
