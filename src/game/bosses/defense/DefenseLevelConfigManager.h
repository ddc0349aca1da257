#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

struct DefenseLevelConfig {
    static void Describe(Type<DefenseLevelConfig>& type);

    int id = 0;  ///< names the template "Scenes/Level_<id>"
    int skyboxMatID = 1;
    int startSceneID = 1;
};

/// The rows of the defense levels, and the one being played.
class DefenseLevelConfigManager : public Component {
public:
    static void Describe(Type<DefenseLevelConfigManager>& type);
    static Ref<DefenseLevelConfigManager> Instance() { return SceneSingleton<DefenseLevelConfigManager>(); }

    DefenseLevelConfig levelConfig;
    std::vector<DefenseLevelConfig> levelConfigs;

    /// From 1; an id without a row changes nothing.
    void InitLevelConfig(int levelID);
};

}  // namespace lumenar
