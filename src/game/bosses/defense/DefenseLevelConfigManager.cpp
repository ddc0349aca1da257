/*
 * Registers the fields of the defense levels' rows by name, and copies a chosen row into
 * levelConfig, which holds the current level.
 */
#include "game/bosses/defense/DefenseLevelConfigManager.h"

namespace lumenar {

namespace {
const Register<DefenseLevelConfigManager> kRegistered;
}

void DefenseLevelConfig::Describe(Type<DefenseLevelConfig>& type) {
    type.Field("id", &DefenseLevelConfig::id)
        .Field("skyboxMatID", &DefenseLevelConfig::skyboxMatID)
        .Field("startSceneID", &DefenseLevelConfig::startSceneID);
}

void DefenseLevelConfigManager::Describe(Type<DefenseLevelConfigManager>& type) {
    type.Field("levelConfig", &DefenseLevelConfigManager::levelConfig)
        .Field("levelConfigs", &DefenseLevelConfigManager::levelConfigs);
}

void DefenseLevelConfigManager::InitLevelConfig(int levelID) {
    // Ids count from 1 and rows from 0, so id 3 takes levelConfigs[2]. It is a copy: later changes
    // to levelConfig leave the row alone.
    if (levelID >= 1 && levelID <= std::ssize(levelConfigs)) levelConfig = levelConfigs[levelID - 1];
}

}  // namespace lumenar
