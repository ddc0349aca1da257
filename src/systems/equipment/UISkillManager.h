#pragma once
#include "systems/common/Rows.h"

namespace lumenar {

/// A row of "UISkillConfigs".
struct UISkillConfig {
    static void Describe(Type<UISkillConfig>& type);

    int skillId = 0;
    std::string skillName;
    int initCD = 0;
    int skillUnlockLevel = 0;
    std::string skillDes;
    std::string spriteName;
};

/// The skills of weapons and mechs, as the interface shows them.
class UISkillManager : public Component {
public:
    static void Describe(Type<UISkillManager>& type);

    static inline Ref<UISkillManager> instance;

    void Iniatialize();
    void OnCFGUpdate(const std::string& table);
    std::shared_ptr<UISkillConfig> GetSkillConfig(int skillId) const;
    void WriteConfig();

private:
    void OnCreated() override { instance = this; }

    Rows<UISkillConfig> skills;
};

}  // namespace lumenar
