/*
 * Declares the stove page and its chip shop, two panels that work on the same chip count. The page
 * keeps only display state and the flag of a running assembly; items and luck are stored elsewhere
 * and read again at each refresh.
 */
#pragma once
#include "ui/framework/panels/IptvPanel.h"

namespace engine {
class Label;
class Picture;
class Slider;
}  // namespace engine

namespace lumenar {

class ElectricAniItem;
class ElectricCountItem;
class Item;
class PriceItem;

/// The stove: four components, or chips in their place, are made into an egg that holds a prize.
class StovePanel : public IptvPanel {
public:
    static constexpr const char* Name = "StovePanel";

    static void Describe(Type<StovePanel>& type);

    std::vector<Ref<ElectricCountItem>> electrics;
    Ref<engine::Label> chipCount, diamondCount;
    // The carousel of possible prizes, sent away while a won prize is on show.
    std::vector<Ref<ElectricAniItem>> rewardsAni;
    Ref<Node> rewardPanel, closeRewardBtn;
    Ref<engine::Picture> rewardIcon;
    Ref<engine::Label> countLabel;
    Ref<engine::Label> luckNumText, luckChipText;
    Ref<engine::Slider> luckSlider;
    Ref<Node> customRewardInfoPos, myRewardInfoPos;  ///< the ticker, and the player's own prizes
    Ref<Template> infoPrefab;
    std::vector<Ref<Node>> customRewardInfos, myRewardInfos;  ///< their lines, the oldest first
    Ref<engine::Picture> showIcom;
    std::vector<std::string> showIconName;
    // Set from an accepted press until the components have landed; a second press meanwhile is
    // ignored.
    bool isMakeEle = false;

    void OnGetRewardClick();
    void AddLuckNum();
    void ShowElectricBuyPanel();
    void OnClose();
    void HideRewardPanel();
    void ShowCloseRewardBtn() { closeRewardBtn->SetActive(true); }
    void ShowIconAni();
    void AddMyRewardInfo(int itemId);
    void AddCustomInfo();
    void ClearRewardInfo();
    void HideInfoObj() {}
    /// For developers.
    void AddAllElectric();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Step() override;
    void RefreshPage();
    void SetLuck(int chips);
    void Assemble();
    void ShowPrize(const Item& prize);
    void AddLine(Ref<Node> list, std::vector<Ref<Node>>& lines, const std::string& name, int itemId);

    // The name shown last; ShowIconAni moves on from it and wraps round.
    std::size_t showIconIndex = 0;
    // Whether the previous frame was already in the ticker's due second, so that each such second
    // counts once.
    bool hasTicked = false;
};

/// Sells chips.
class ElectricBuyUI : public IptvPanel {
public:
    static void Describe(Type<ElectricBuyUI>& type);

    static inline Ref<ElectricBuyUI> instance;

    Ref<engine::Label> lackText;
    Ref<PriceItem> normalPrice, superPrice;

    // The first number picks the price, the second is the count of chips: 60 here, 160 in the
    // larger pack.
    void OnBuyNormalClick() { Buy(0, 60); }
    void OnBuySuperClick() { Buy(1, 160); }
    void OnClose();
    void GoToLvelModel() { OnClose(); }
    void RefreshPage() {}
    void RefreshLackItemSprite() {}

private:
    void OnCreated() override;
    void OnEnabled() override;
    void RefreshText();
    void Buy(int pack, int chips);
};

}  // namespace lumenar
