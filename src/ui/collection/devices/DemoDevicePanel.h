#pragma once
#include "ui/collection/widgets/GearPage.h"

namespace lumenar {

class PriceItem;
struct DeviceConfig;
struct ItemCountChangeEvent;
struct ItemUpgradeEvent;
struct UISliderEvent;

/// The catalogue of the devices: it sells them and raises their level. It stays pooled while hidden.
class DemoDevicePanel : public GearPage {
public:
    static void Describe(Type<DemoDevicePanel>& type);

    static inline Ref<DemoDevicePanel> instance;

    /// `callback` runs when the panel closes, if it was opened from a run.
    static void Show(int deviceId, OpenUIFrom from, int depth, CallBack_Void callback);

    Ref<engine::Label> DiamondCount, CoinCount;
    int deviceId = 0;
    std::shared_ptr<DeviceConfig> deviceCfg;
    Ref<Node> devicePos;
    Ref<engine::Label> DeviceName, TargetRoleName, DeviceDesLbl;
    Ref<PriceItem> BuyPrice, UpgradePrice, OneKeyMaxPrice;
    Ref<Node> BtnBuy, BtnUpgrade;
    Ref<engine::Label> UpBtnLbl;
    Ref<Node> UpPart, MaxPart;
    Ref<engine::Label> SkillName;
    Ref<engine::Picture> SkillIcon, DeviceQuality;
    Ref<Node> BuyInfoPart, UpInfoPart;
    Ref<engine::Label> CurCd, NextCd, MaxCd;
    Ref<engine::Label> textBuyBtn;
    bool isFirstIn = true;  ///< the next refresh greets the player in place of naming the device

    void initPage();
    void RefreshPage();
    void RefreshCurrency() { ShowPurse(CoinCount, DiamondCount); }

    void OnNextClick() { Page(true); }
    void OnPreClick() { Page(false); }
    void OnBuyClick();
    void OnUpgradeClick();
    void OneKeyMax();
    void OnBottonBtnClick();
    void OnClickSkill();
    void OnClose();

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void Listen(ListenerChange change);

    bool IsAtTop() const;
    void Page(bool isNext);
    void RefreshDeviceInfo();
    void refreshCommonPart();
    void RefreshBuyAttribute();
    void RefreshMaxAttribute();
    void RefreshUpgradeAttribute();
    void RefreshModel();
    void RefreshNodels();

    void OnSliderListener(const UISliderEvent& event);
    void OnItemCountChange(const ItemCountChangeEvent& event);
    void OnDeviceUpgrade(const ItemUpgradeEvent& event);
};

}  // namespace lumenar
