#pragma once
#include <memory>

#include "core/Vocabulary.h"
#include "ui/framework/panels/IptvPanel.h"
#include "ui/menu/unlocks/AchieveItem.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace lumenar {

class Item;
class OnGameEvent;
class PriceItem;
class UIAnimatorControl;
class WingsManager;
struct ItemCountChangeEvent;
struct ItemUpgradeEvent;
struct UISliderEvent;
struct WingsConfig;

/// The catalogue of the wings, each shown on its hero. Wings are earned, not bought; their levels cost currency.
class WingsPanel : public IptvPanel {
public:
    static void Describe(Type<WingsPanel>& type);

    static inline Ref<WingsPanel> instance;
    static inline int showPanelType = 0;

    /// `showType` 0 returns to the hub, any other to the fight-value page.
    static void Show(int roleId, int depth, int showType);
    static void Hide();

    Ref<AchieveItem> achieveItem;
    Ref<engine::Label> CoinLbl, DiamondLbl, WingsName, TargetRoleName, WingsDesLbl;
    Ref<PriceItem> BuyPrice, UpPrice, OneKeyPrice;
    Ref<Node> BtnBuy, BtnUpgrade, UpPart, MaxPart;
    Ref<engine::Picture> WingsQuality;
    Ref<Node> BuyInfoPart, UpInfoPart;
    Ref<engine::Label> CurValue, NextValue, MaxValue, UpBtnLbl;
    Ref<Node> UpgradeEffect;
    AchieveBuy achieveBuy;
    int roleId = 0;
    int wingsId = 0;
    Ref<WingsManager> wMgr;
    std::shared_ptr<WingsConfig> wCfg;
    const Item* wingsItem = nullptr;
    bool isClick = false;                     ///< paging and closing wait for the model's entrance
    Ref<UIAnimatorControl> roleAniCtr;        ///< the showroom sets it
    std::vector<Ref<engine::Picture>> nodes;  ///< a dot for each hero

    void OnPreClick() { Page(false); }
    void OnNextClick() { Page(true); }
    void OnClose();
    void OnBuyClick();
    void OnUpgradeClick();
    void OneKeyMax();
    void OnBottonBtnClick();
    void ShowWingsGift();
    void OnRotateBtnDown(bool isRight);
    void OnRotateBtnUp();

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void Listen(void (*change)(std::string_view tag, const OnGameEvent& handler));

    bool OwnsWings() const;
    bool IsAtTop() const;
    void initPage();
    void Page(bool isNext);
    void LockPaging();
    void ClickOver() { isClick = false; }
    void refreshCurrency();
    void refreshPage();
    void refreshWingsInfo();
    void RefreshNodels();
    void refreshCommonPart();
    void refreshBuyAttr();
    void refreshMaxAttr();
    void refreshUpgradeAttr();
    void showRoleUpEffect();

    void OnSliderListener(const UISliderEvent& event);
    void OnItemCountChange(const ItemCountChangeEvent& event);
    void OnWingsUpgrade(const ItemUpgradeEvent& event);
};

}  // namespace lumenar
