#pragma once
#include "core/Vocabulary.h"
#include "core/items/Item.h"
#include "engine/base/DateTime.h"

namespace lumenar {

enum class VipBuff { Coin_Add, Classic_Model_Score_Add, Prop_Time_Add };

/// A row of "VipLevelMessage": what a VIP level costs and grants.
class VipLevelMessage {
public:
    static void Describe(Type<VipLevelMessage>& type);

    int level = 0;
    std::string name;
    int price = 0;  ///< a price id
    int time = 0;   ///< days; below 1 for life
    std::string Daily_Props_Str;
    std::string Act_Attributes_Str;   ///< "0_10%,1_5%": `VipBuff` and bonus
    std::string Show_Attributes_Str;  ///< lines joined by "*"
    std::string IconName;
    std::string vipNameSpriteName;
    std::string adPriceSpriteName;
    int rewardPackageModelId = 0;  ///< the item granted with it
    int dailyResurrectCount = 0;

    void InitData();
    void analyzeData();
    int CompareTo(const VipLevelMessage& other) const { return (level > other.level) - (level < other.level); }
    std::string showMessage() const;

    const std::vector<Item>& getVipProps() const { return _Vip_Props; }
    const std::vector<std::string>& getVipShowAttrs() const { return _Vip_Show_Attrs; }
    /// Empty when the row gives no such bonus.
    const std::string& getCoinAdd() const { return _Coin_Add; }
    const std::string& getScoreAdd() const { return _Score_Add; }
    const std::string& getPropTimeAdd() const { return _Prop_Time_Add; }

private:
    std::vector<Item> _Vip_Props;
    std::vector<std::string> _Vip_Show_Attrs;
    std::string _Coin_Add, _Score_Add, _Prop_Time_Add;
};

/// A level as the panels show it.
struct VIPPanelShowMessage {
    int levelID = 0;
    int modelId = 0;
    std::string levelName;
    std::vector<Item> dailyRewards;
    std::vector<std::string> showMessages;
    std::string time;
    std::string iconName;
    std::string vipNameSpriteName;
    std::string adPriceSpriteName;
};

struct VipHelp {
    static std::vector<Item> changeStringToItems(std::string_view text);
    static std::vector<std::string> changeStringToStrings(std::string_view text) { return engine::Split(text, '#'); }
    static std::vector<std::string> changeStringToStringsByStar(std::string_view text) {
        return engine::Split(text, '*');
    }
    static engine::DateTime getToday() { return engine::DateTime::Today(); }
};

}  // namespace lumenar
