#pragma once
#include "core/items/Item.h"
#include "systems/common/Rows.h"

namespace lumenar {

/// A row of "Online_Reward_Config": one of a day's rewards.
struct OnlineRewardData {
    static void Describe(Type<OnlineRewardData>& type);

    void anaylseData();
    /// Empty for a choice that the row lacks.
    std::vector<Item> getRewards(int choice) const;

    int index = 0;
    int time = 0;  ///< minutes after the previous reward
    int priceID = 0;
    std::string rewards;  ///< item lists to choose from, joined by "#"
    std::vector<std::vector<std::string>> onlineRewards;
};

/// Rewards that come one after the other through a day; the last repeats. A panel grants what it returns.
class Online_Reward_Mananger : public Component {
public:
    static constexpr const char* File_Name = "Online_Reward_Config";
    static constexpr const char* Online_Prefix = "OnlineReward";
    static constexpr const char* Online_Get_Time = "Get_Time";
    static constexpr const char* Online_Last_Get_Time = "Last_Get_Time";

    static void Describe(Type<Online_Reward_Mananger>& type);

    static inline Ref<Online_Reward_Mananger> instance;

    Ref<Node> effect;  ///< shown while a reward is ready

    /// Seconds until the next reward; 0 or less when it is ready.
    int GetDistanceTime() const;
    bool GetCanGetReward() const { return GetDistanceTime() < 1; }
    std::string GetTimeShow() const;
    std::vector<Item> GetReward(int index) const;
    int GertReardPrice() const;
    /// Records a collection.
    void SetRewardState();
    void RefreshTime();
    void OnGetReward() {}

    /// Today's keys of the count and the last collection.
    static std::string GetTime() { return Online_Prefix + getToday() + Online_Get_Time; }
    static std::string LastGetTime() { return Online_Prefix + getToday() + Online_Last_Get_Time; }
    static std::string getToday();

private:
    void OnCreated() override;
    void Step() override { RefreshTime(); }
    void Load(const std::string& table);
    std::shared_ptr<OnlineRewardData> CurrentStep() const;

    Rows<OnlineRewardData> rewardDatas;
};

}  // namespace lumenar
