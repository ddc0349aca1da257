#pragma once
#include "systems/levels/ModelLevelMessage.h"

/// What the level mode hands its panels. For an unknown level a record is empty and has no `Full_Message`.

namespace lumenar {

/// A level on the map.
struct ModelLevelSimpleMessage {
    int id = 0;
    std::string iconSpriteName;
    int starNumber = 0;
    std::string target;
    int physicalConsumption = 0;
    std::vector<Item> Gift_Package_Reward;
    bool isOpen = false;
    std::shared_ptr<ModelLevelMessage> Full_Message;
};

/// The page before a level.
struct ModelLevelShowMessage {
    int id = 0;
    std::vector<std::string> starTargets;
    int starNumber = 0;
    std::string target;
    std::string levelName;
    std::vector<std::string> probablyRewardSpriteName;
    ModelLevelMessage::ItemLists Star_Reward;
    std::vector<int> levelTargetId;
    std::vector<int> callIdArry;
    std::vector<Item> vipReward;
    std::string showVIPLevel;
    int physicalPoint = 0;
    int levelType = 0;
    std::string iconSprite;
    std::vector<Item> levelRewards;
    std::shared_ptr<ModelLevelMessage> Full_Message;
};

/// The run's display.
struct ModelLevelGameMessage {
    std::string iconSpriteName;
    std::vector<std::string> targetDescriptions;
    std::vector<int> starConditions;
    std::vector<int> targetID;
    UIModeType type = UIModeType::NormalShow;
    std::string unit;
    std::string gameRewardTweenIconSpriteName;
    int levelType = 0;
    int ShootType = 0;
};

/// The result panel.
struct GameOverMessage {
    int starNumber = 0;
    int vipLevel = 1;     ///< at least 1
    int bestStarNum = 0;  ///< before this run
    std::vector<std::string> starTarget;
    std::string target;
    std::string iconSprite;
    std::vector<Item> rewardItems;
    ModelLevelMessage::ItemLists Star_Reward;
    std::vector<Item> VIP_Reward;
    std::string showLevelName;
    std::shared_ptr<ModelLevelMessage> Full_Message;
};

/// How far a failed run fell short of the next star.
struct ChallengeFailedResultMessage {
    int starNumber = 0;
    int remainNeedToComplete = 0;
    int targetPoint = 0;
    std::string spriteName;
    std::string Unit;
    UIModeType type = UIModeType::NormalShow;
    int gameType = 0;
    int time = 0;
};

}  // namespace lumenar
