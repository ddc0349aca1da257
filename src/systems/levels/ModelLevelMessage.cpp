/*
 * Turns the text columns of a level's row into lists and answers questions about stars, goals and
 * rewards from them. analyzeData has to run once the columns are filled, because the other methods
 * read the parsed lists and not the texts. The star thresholds drive the most: they rate a score,
 * fill in the goal text and usually set the number at which the level finishes.
 */
#include "systems/levels/ModelLevelMessage.h"

#include "systems/common/Rows.h"
#include "systems/spending/ConfigAnalyse.h"

namespace lumenar {

void ModelLevelMessage::Describe(Type<ModelLevelMessage>& type) {
    type.Field("levelID", &ModelLevelMessage::levelID)
        .Field("levelType", &ModelLevelMessage::levelType)
        .Field("levelTargetID", &ModelLevelMessage::levelTargetID)
        .Field("UILevelType", &ModelLevelMessage::UILevelType)
        .Field("iconSpriteName", &ModelLevelMessage::iconSpriteName)
        .Field("targetDescription", &ModelLevelMessage::targetDescription)
        .Field("physicalConsumption", &ModelLevelMessage::physicalConsumption)
        .Field("description", &ModelLevelMessage::description)
        .Field("degree", &ModelLevelMessage::degree)
        .Field("open_need_starNum", &ModelLevelMessage::open_need_starNum)
        .Field("Unit", &ModelLevelMessage::Unit)
        .Field("callIds", &ModelLevelMessage::callIds)
        .Field("ShootMode", &ModelLevelMessage::ShootMode)
        .Field("Star_Condition_Str", &ModelLevelMessage::Star_Condition_Str)
        .Field("Star_Reward_Str", &ModelLevelMessage::Star_Reward_Str)
        .Field("Gift_Package_Reward_Str", &ModelLevelMessage::Gift_Package_Reward_Str)
        .Field("level_reward_items_Str", &ModelLevelMessage::level_reward_items_Str)
        .Field("level_reward_probability_Str", &ModelLevelMessage::level_reward_probability_Str)
        .Field("VIP_Reward_Str", &ModelLevelMessage::VIP_Reward_Str)
        .Field("frag_Reward_Str", &ModelLevelMessage::frag_Reward_Str)
        .Field("limitTime", &ModelLevelMessage::limitTime)
        .Field("minNumber", &ModelLevelMessage::minNumber)
        .Field("gameTweenIconSprite", &ModelLevelMessage::gameTweenIconSprite);
}

void ModelLevelMessage::analyzeData() {
    _Star_Reward = ModelLevelUtil::ChangeStringToItemListArray(Star_Reward_Str);
    _VIP_Reward = ModelLevelUtil::ChangeStringToItemListArray(VIP_Reward_Str);
    _Gift_Package_Reward = ModelLevelUtil::ChangeStringToItems(Gift_Package_Reward_Str);
    frag_Gif = ModelLevelUtil::ChangeStringToItems(frag_Reward_Str);
    // Parsed before the finishing number is chosen at the end, which needs the last threshold.
    // "10#20#30" finishes at 30, but at minNumber in a time-limited level.
    _Star_Condition = ModelLevelUtil::ChangeStringToIntList(Star_Condition_Str, '#');
    targetIdArry = ModelLevelUtil::ChangeStringToIntList(levelTargetID);
    callIdArry = ModelLevelUtil::ChangeStringToIntList(callIds);

    const std::vector<int> chances = ModelLevelUtil::ChangeStringToIntList(level_reward_probability_Str);
    // This list is appended to, unlike the assigned ones above, so a second run would double it
    // without the clear.
    _Level_Reward.clear();
    int position = 0;
    for (const Item& item : ModelLevelUtil::ChangeStringToItems(level_reward_items_Str)) {
        // Items and chances pair up by position, counted from 1. An item beyond the end of the
        // chances gets -1.
        _Level_Reward.push_back({item, EntryOr(chances, ++position, -1)});
    }
    // A row without thresholds has no last one to finish at: it falls back on its own finishing number.
    numberOfCoundGameOver = IsTimeLimit() || _Star_Condition.empty() ? minNumber : _Star_Condition.back();
}

int ModelLevelMessage::getResultStarNum(int score) const {
    // Starts at full stars and steps down while the score misses the threshold. With 10, 20 and
    // 30, a score of 25 misses 30, reaches 20 and earns 2 stars. A score of 0 or less earns none,
    // even if a threshold is 0.
    int stars = score > 0 ? static_cast<int>(_Star_Condition.size()) : 0;
    while (stars > 0 && score < _Star_Condition[stars - 1]) --stars;
    return stars;
}

std::string ModelLevelMessage::getTargetDescription(int starNum) const {
    // The next goal sits one position past the stars held: 0 stars asks for the first threshold.
    // With three thresholds, a player with 3 stars still sees the third.
    return engine::ReplaceAll(targetDescription, "X", engine::ToText(ClampedEntry(_Star_Condition, starNum + 1)));
}

std::vector<std::string> ModelLevelMessage::getTargetsDescription() const {
    std::vector<std::string> texts;
    // Every threshold is listed with the unit after it, so 20 with the unit "m" reads "20m".
    for (const int threshold : _Star_Condition) texts.push_back(getTargetSimpleMode(threshold));
    return texts;
}

std::vector<Item> ModelLevelMessage::getLevelCompleteReward() const {
    std::vector<Item> drawn;
    for (const ChanceReward& reward : _Level_Reward) {
        // Each item is drawn on its own, so one call may return nothing, some or all of them.
        if (ModelLevelUtil::Probability(reward.chance)) drawn.push_back(reward.item);
    }
    return drawn;
}

std::vector<Item> ModelLevelMessage::getVIPRewardByVIPLevel(int level) const {
    // Levels below 1 are answered before the clamped lookup; a level above the last list gets the
    // last list.
    return level < 1 ? std::vector<Item>() : ClampedEntry(_VIP_Reward, level);
}

std::vector<std::string> ModelLevelMessage::getLevelRewardSpriteNames() const {
    std::vector<std::string> names;
    // Follows the order of the reward list and ignores the chances, so it names what may drop, not
    // what did.
    for (const ChanceReward& reward : _Level_Reward) names.push_back(reward.item.spriteName);
    return names;
}

std::vector<Item> ModelLevelMessage::GetLevelRewardItems() const {
    std::vector<Item> items;
    for (const ChanceReward& reward : _Level_Reward) items.push_back(reward.item);
    return items;
}

}  // namespace lumenar
