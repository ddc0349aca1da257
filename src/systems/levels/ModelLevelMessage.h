/*
 * Holds one level's row in two forms: public fields as the table writes them, and private lists
 * that analyzeData derives from the texts. The getters hand out the derived form, which is empty
 * until that method has run. A text field changed later has no effect on them until it runs again.
 */
#pragma once
#include <string>
#include <vector>

#include "core/Vocabulary.h"
#include "core/items/Item.h"
#include "systems/levels/LevelType.h"

namespace lumenar {

/// A row of "ModelLevelData": a level's goal and rewards.
class ModelLevelMessage {
public:
    using ItemLists = std::vector<std::vector<Item>>;

    // Ties an item to its chance, so that the two cannot drift apart once the separate columns are
    // read.
    struct ChanceReward {
        Item item;
        int chance = 0;  ///< as `ConfigAnalyse::Probability` reads it
    };

    static void Describe(Type<ModelLevelMessage>& type);

    int levelID = 0;
    int levelType = 0;          ///< a `LevelType`
    std::string levelTargetID;  ///< -1 stands for any
    int UILevelType = 0;        ///< a `UIModeType`
    std::string iconSpriteName;
    std::string targetDescription;  ///< "X" stands for the threshold; the panels put their own count at an "x"
    int physicalConsumption = 0;
    std::string description;  ///< the level's name
    int degree = 0;
    int open_need_starNum = 0;
    std::string Unit;
    std::string callIds;
    int ShootMode = 0;
    // Thresholds joined by "#", which must rise from left to right: the rating walks back from the
    // last and stops at the first one reached.
    std::string Star_Condition_Str;
    std::string Star_Reward_Str;
    std::string Gift_Package_Reward_Str;
    std::string level_reward_items_Str;
    // Matched by position to the items in level_reward_items_Str.
    std::string level_reward_probability_Str;
    std::string VIP_Reward_Str;
    std::string frag_Reward_Str;
    int limitTime = 0;
    // The finishing number of a time-limited level, or of one without star thresholds.
    int minNumber = 0;
    std::string gameTweenIconSprite;

    // Can be repeated on the same row, since each derived list is replaced and not extended.
    void analyzeData();

    // A plain cast with no range check, so a number outside the enum passes through unchanged.
    LevelType GoalType() const { return static_cast<LevelType>(levelType); }
    bool IsTimeLimit() const { return UILevelType == static_cast<int>(UIModeType::TimeLimit); }

    int getResultStarNum(int score) const;
    /// The goal of a player who has `starNum` stars already.
    std::string getTargetDescription(int starNum) const;
    std::vector<std::string> getTargetsDescription() const;
    std::string getTargetSimpleMode(int target) const { return engine::ToText(target) + Unit; }
    /// A new draw at every call.
    std::vector<Item> getLevelCompleteReward() const;
    std::vector<Item> getVIPRewardByVIPLevel(int level) const;
    std::vector<std::string> getLevelRewardSpriteNames() const;
    std::vector<Item> GetLevelRewardItems() const;
    int getFinishGameNumber() const { return numberOfCoundGameOver; }
    int getLimitTime() const { return limitTime; }

    // These getters return references into the row, so they last no longer than it does, and a new
    // analyzeData changes what they show.
    const std::vector<int>& getStarCondition() const { return _Star_Condition; }
    const ItemLists& getStarReward() const { return _Star_Reward; }
    const std::vector<Item>& getGiftPackageReward() const { return _Gift_Package_Reward; }
    const std::vector<ChanceReward>& getLevelReward() const { return _Level_Reward; }
    const ItemLists& getVIPReward() const { return _VIP_Reward; }
    const std::vector<int>& GetTargetIdArry() const { return targetIdArry; }
    const std::vector<int>& GetCallIdArry() const { return callIdArry; }
    const std::vector<Item>& GetFragArray() const { return frag_Gif; }

    // Orders by levelID alone; two rows with the same id count as equivalent in a sort.
    bool operator<(const ModelLevelMessage& other) const { return levelID < other.levelID; }

private:
    ItemLists _Star_Reward, _VIP_Reward;
    std::vector<Item> _Gift_Package_Reward, frag_Gif;
    std::vector<ChanceReward> _Level_Reward;
    std::vector<int> _Star_Condition, targetIdArry, callIdArry;
    // Stays 0 until analyzeData chooses between minNumber and the last threshold.
    int numberOfCoundGameOver = 0;
};

}  // namespace lumenar
