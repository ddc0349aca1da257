/*
 * Loads the skill table and finds its rows by skill id. Creating the component only publishes the
 * instance, so Iniatialize must be called before a lookup can find a loaded row. After that, a
 * change to the table leads through OnCFGUpdate back to the same load.
 */
#include "systems/equipment/UISkillManager.h"

#include "systems/common/TableLoading.h"

namespace lumenar {

namespace {

const Register<UISkillManager> kRegistered;

constexpr std::string_view kTable = "UISkillConfigs";

}  // namespace

void UISkillConfig::Describe(Type<UISkillConfig>& type) {
    type.Field("skillId", &UISkillConfig::skillId)
        .Field("skillName", &UISkillConfig::skillName)
        .Field("initCD", &UISkillConfig::initCD)
        .Field("skillUnlockLevel", &UISkillConfig::skillUnlockLevel)
        .Field("skillDes", &UISkillConfig::skillDes)
        .Field("spriteName", &UISkillConfig::spriteName);
}

void UISkillManager::Describe(Type<UISkillManager>& type) {
    type.Method("WriteConfig", &UISkillManager::WriteConfig);
}

void UISkillManager::Iniatialize() { LoadRows(kTable, skills, ReloadWith(this, &UISkillManager::OnCFGUpdate)); }

void UISkillManager::OnCFGUpdate(const std::string& table) {
    if (table == kTable) Iniatialize();
}

std::shared_ptr<UISkillConfig> UISkillManager::GetSkillConfig(int skillId) const { return FindRow(skills, &UISkillConfig::skillId, skillId); }

// Replaces the rows in memory as well as the file, so lookups see the seven samples, ids 1 to 7,
// at once.
void UISkillManager::WriteConfig() {
    std::vector<UISkillConfig> rows(7);
    // Without this, a second call would append the same ids again.
    skills.clear();
    for (int i = 0; i < std::ssize(rows); ++i) {
        UISkillConfig& row = rows[i];
        row.skillId = i + 1;
        row.skillName = fmt::format("技能{}", row.skillId);
        row.initCD = 20;
        row.skillUnlockLevel = 2;
        row.skillDes = "这里是技能描述";
        row.spriteName = "weapon_skill1";
        // The list gets its own copy, independent of the local rows that are written out below.
        skills.push_back(std::make_shared<UISkillConfig>(row));
    }
    FileUtil::writeConfigToFile(kTable, rows);
}

}  // namespace lumenar
