/*
 * Holds the unlock conditions by price id and the three counters that are measured against them.
 * The rows are loaded when the component is created, so a lookup through `instance` has to come
 * after that. The counters are static and sit in the preferences under their own keys, so they can
 * be read, raised and spent without the component.
 */
#include "ui/menu/unlocks/AchievementManager.h"

#include "core/log/VelkoLog.h"
#include "engine/storage/Preferences.h"
#include "platform/sdk/qvl/QVLSDK.h"
#include "systems/common/TableLoading.h"

namespace lumenar {
namespace {

const Register<AchievementManager> kRegistered;

constexpr std::string_view kTable = "AchieveCondition";
constexpr int kTestAmount = 50;

}  // namespace

void AchieveCondition::Describe(Type<AchieveCondition>& type) {
    type.Field("id", &AchieveCondition::id)
        .Field("killCount", &AchieveCondition::killCount)
        .Field("rollCount", &AchieveCondition::rollCount)
        .Field("videoCount", &AchieveCondition::videoCount);
}

void AchievementManager::Describe(Type<AchievementManager>& type) {
    type.Method("AddTestKillData", &AchievementManager::AddTestKillData)
        .Method("AddTestRollData", &AchievementManager::AddTestRollData)
        .Method("AddTestVIdeoData", &AchievementManager::AddTestVIdeoData)
        .Method("CreateTestCfg", &AchievementManager::CreateTestCfg);
}

void AchievementManager::OnCreated() {
    instance = this;
    LoadData();
}

void AchievementManager::LoadData() {
    LoadRows(kTable, achieveList, ReloadWith(this, &AchievementManager::OnLoadDataEnd));
}

void AchievementManager::OnLoadDataEnd(const std::string& table) {
    // Called with the name of a table; any other table's name leaves the rows as they are.
    if (table == kTable) LoadRows(kTable, achieveList);
}

int AchievementManager::Count(const char* key) { return engine::Preferences::GetInt(key); }

// Does not flush, so kills and rolls wait for a later save.
void AchievementManager::Add(const char* key, int count) { engine::Preferences::SetInt(key, Count(key) + count); }

void AchievementManager::AddVideoCount(int count) {
    // A watched video may pay nothing else, and nothing else may be saved for a long while: its count is saved with
    // the frame that counts it.
    Add(VIDEONUM, count);
    engine::Preferences::Flush();
}

void AchievementManager::Spend(const char* key, int count) {
    // Stops at 0: spending 20 from a counter of 5 leaves 0, not -15.
    engine::Preferences::SetInt(key, std::max(0, Count(key) - count));
}

bool AchievementManager::GetVideoPos(int videoPos) { return QVLSDK::checkCanDisplayVideoEnter(videoPos); }

std::optional<std::string> AchievementManager::GetVideoString() {
    std::string text = QVLSDK::GetServerParamS("VideoPosInfo", "");
    // An empty text becomes null, which leaves the caller a single case to test.
    return text.empty() ? std::nullopt : std::optional(std::move(text));
}

void AchievementManager::AddTestKillData() {
    // Goes through the ordinary counter, so the test amount is kept and spent like real kills.
    AddKillCount(kTestAmount);
    VelkoLog::Log("添加击杀数据（50）");
}

void AchievementManager::AddTestRollData() {
    AddRollCount(kTestAmount);
    VelkoLog::Log("添加下滑数据（50）");
}

void AchievementManager::AddTestVIdeoData() {
    AddVideoCount(kTestAmount);
    VelkoLog::Log("添加视频数据（50）");
}

void AchievementManager::CreateTestCfg() {
    // Seven rows that differ only in their id, each asking for 20 kills, 10 rolls and 10 videos.
    WriteSampleRows<AchieveCondition>(kTable, 7, [](AchieveCondition& row, int index) {
        row = {.id = index, .killCount = 20, .rollCount = 10, .videoCount = 10};
    });
}

}  // namespace lumenar
