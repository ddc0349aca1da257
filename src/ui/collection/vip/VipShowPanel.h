#pragma once
#include "systems/vip/VipManager.h"
#include "ui/framework/panels/IptvPanel.h"

namespace engine {
class Label;
}

namespace lumenar {

class ItemPrefab;
class PriceItem;

/// The interface's side of the VIP system.
class VipImp : public VipInterface {
public:
    void PlayUISelect(Ref<Node> model) override;
    Ref<Node> GetModelById(int id) override;
    void OnVIPLevelUp() override {}
};

/// Shows a VIP level. Its one button sells the level or hands out the day's items. It stays pooled while hidden.
class VipShowPanel : public IptvPanel {
public:
    static void Describe(Type<VipShowPanel>& type);

    static inline Ref<VipShowPanel> instance;

    static void Show(const std::string& fromPage);

    std::string fromPageName;  ///< for the page log
    Ref<Template> Reward_Item_Prefab;
    Ref<Template> Show_Attrs_Prefab;  ///< the template's; the page reads nothing of it
    Ref<Node> rolePos, petPos, weaponPos, devicePos;
    /// The template's own texts stay as it shows them.
    Ref<engine::Label> vipName, btnLabel, timeLabel, CurModelName;
    Ref<PriceItem> priceItem;
    Ref<Node> actionButton;
    std::vector<Ref<ItemPrefab>> rewardItems;
    Ref<Node> dailyRewardGrid;  ///< the template's; the page places nothing in it
    std::vector<Ref<engine::Label>> vipAttributes;
    VIPPanelShowMessage message;
    std::vector<Ref<Node>> itemContent;  ///< a place for each daily item
    int nowShowLevel = 0;
    Ref<Node> buyObj;  ///< shown to a player without the status
    int curModelId = -1;
    bool rewardAniFlag = false;  ///< the button waits for the claim's animation

    void Flush(int level);
    void UpdateUI(int level);
    void UpdateRoleModel(int id);
    /// A negative level is the player's.
    void ShowPage(int level);
    void OnGetRewardButton();
    void getTodayVIPReward();
    void ShowRewardAni() { StartRoutine(showGetDailyReward()); }
    void OnClickVIPLabel();
    void OnClose();
    void OnCloseButton() { OnClose(); }

    static void DeleteGridChildren(Ref<Node> grid);
    void refreshVIPButton(int /*level*/, Ref<Node> /*button*/, bool /*isLight*/) {}
    Routine TimeLimitShow() { co_await NextFrame(); }

private:
    void OnCreated() override { instance = this; }

    void ShowLevelWithModel(int level);
    void ShowDailyItems(const std::vector<Item>& items);
    void RefreshButton();
    void BuyLevel();
    Routine showGetDailyReward();

    bool isClaimOffered = false;  ///< the caption offers today's items
};

}  // namespace lumenar
