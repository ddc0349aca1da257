#pragma once
#include "core/Callbacks.h"
#include "core/items/Item.h"
#include "ui/framework/panels/IptvPanel.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace lumenar {

/// Green, blue, purple, gold, preset. The cells show no background of their own.
enum class BeastRewardItemBg { 绿色 = 1, 蓝色, 紫色, 金色, 预设 };

class BeastRewardItem : public Component {
public:
    static void Describe(Type<BeastRewardItem>& type);

    Ref<engine::Picture> RewardIcon;
    Ref<engine::Label> RewardCount;

    void Show(const Item& item, int background = 0);
};

/// Shows rewards and grants them however it is left. A pet's fragments become the pet, or coins once it is owned.
class BeastRewardPanel : public IptvPanel {
public:
    static void Describe(Type<BeastRewardPanel>& type);

    static inline Ref<BeastRewardPanel> instance;

    static void Show(std::vector<Item> items, bool addReward, const std::string& title, const std::string& btnName, int rewardBg, CallBack_Void_B callback, int depth);
    static void Hide();

    Ref<Node> Container;
    Ref<Template> itemPrefab;
    int ExchangeCoinNum = 2000;  ///< for each spare fragment
    Ref<engine::Label> TitleLab, BtnNameLbl;

    void OnConfirm() { Leave(true); }
    void OnClose() { Leave(false); }

private:
    void OnCreated() override { instance = this; }
    void CreateReward(const Item& item, int background);
    void Leave(bool isConfirmed);
    void addRewards();
    void AdoptIfAffordable(int petId, int fragmentId);
    void exchangeCoin(const Item& fragment);

    CallBack_Void_B callbackV_B;
    std::vector<Ref<BeastRewardItem>> tempList;
    std::vector<Item> rewards;
    bool addRewardFlag = true;
    std::vector<std::string> tipsStrs;
};

}  // namespace lumenar
