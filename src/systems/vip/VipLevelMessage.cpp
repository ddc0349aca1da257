/*
 * Turns the text columns of a VIP row into the item list, the display lines and the bonus texts
 * that the getters return. The columns have to be filled before `analyzeData` runs; until then the
 * getters return empty values.
 */
#include "systems/vip/VipLevelMessage.h"

#include "systems/spending/ConfigAnalyse.h"

namespace lumenar {

void VipLevelMessage::Describe(Type<VipLevelMessage>& type) {
    type.Field("level", &VipLevelMessage::level)
        .Field("name", &VipLevelMessage::name)
        .Field("price", &VipLevelMessage::price)
        .Field("time", &VipLevelMessage::time)
        .Field("Daily_Props_Str", &VipLevelMessage::Daily_Props_Str)
        .Field("Act_Attributes_Str", &VipLevelMessage::Act_Attributes_Str)
        .Field("Show_Attributes_Str", &VipLevelMessage::Show_Attributes_Str)
        .Field("IconName", &VipLevelMessage::IconName)
        .Field("vipNameSpriteName", &VipLevelMessage::vipNameSpriteName)
        .Field("adPriceSpriteName", &VipLevelMessage::adPriceSpriteName)
        .Field("rewardPackageModelId", &VipLevelMessage::rewardPackageModelId)
        .Field("dailyResurrectCount", &VipLevelMessage::dailyResurrectCount);
}

void VipLevelMessage::InitData() {
    _Vip_Props.clear();
    _Vip_Show_Attrs.clear();
}

void VipLevelMessage::analyzeData() {
    InitData();
    _Vip_Props = VipHelp::changeStringToItems(Daily_Props_Str);
    _Vip_Show_Attrs = VipHelp::changeStringToStringsByStar(Show_Attributes_Str);
    // "0_10%,1_5%" leaves "10%" as the coin bonus and "5%" as the score bonus. When a kind occurs
    // twice, the later entry wins.
    for (const std::string& entry : engine::Split(Act_Attributes_Str, ',')) {
        const std::vector<std::string> parts = engine::Split(entry, '_');
        // An entry without "_" has no second part to read.
        if (parts.size() < 2) continue;
        // A kind that is not a number becomes -1, which matches no case, so the entry is passed
        // over.
        switch (static_cast<VipBuff>(engine::ParseInt(parts[0]).value_or(-1))) {
            case VipBuff::Coin_Add: _Coin_Add = parts[1]; break;
            case VipBuff::Classic_Model_Score_Add: _Score_Add = parts[1]; break;
            case VipBuff::Prop_Time_Add: _Prop_Time_Add = parts[1]; break;
        }
    }
}

// Uses the raw columns, so it works before `analyzeData` too.
std::string VipLevelMessage::showMessage() const {
    return fmt::format("VIP等级为：{}级\t名称是：{}\t价格：{}\t{}\t{}", level, name, price, Daily_Props_Str, Act_Attributes_Str);
}

std::vector<Item> VipHelp::changeStringToItems(std::string_view text) { return ConfigAnalyse::ChangeStringToItems(text); }

}  // namespace lumenar
