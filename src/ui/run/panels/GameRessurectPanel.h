#pragma once
#include "systems/spending/PayTools.h"
#include "ui/framework/panels/IptvPanel.h"

namespace engine {
class Label;
}

namespace lumenar {

class PriceItem;
class UIAnimatorControl;
struct ItemCountChangeEvent;

/// Offers a revive over the paused run. Closing it leads to the result.
class GameRessurectPanel : public IptvPanel {
public:
    static void Describe(Type<GameRessurectPanel>& type);

    static inline Ref<GameRessurectPanel> instance;

    Ref<Node> rolePos;
    Ref<PriceItem> currency;
    Ref<engine::Label> btnText;
    Ref<Node> player;
    PayPrice price;
    Ref<UIAnimatorControl> playerAni;
    int priceId = 0;
    Ref<Node> fingerObj;
    Ref<Node> AndroidFreereliveBtn;
    Ref<Node> vipRessurect;
    Ref<Node> vipBuyBtn;
    Ref<Node> BlackMask;  ///< the beginner's hint to upgrade
    Ref<Node> UpLevelBtn;
    Ref<Node> FuHuoBtn;

    void RefreshOffer();
    void CreateRoleModel();
    /// After an upgrade, the hint moves on to the revive button.
    void ResetMaskAndFinger();
    void ClosePanelLogic();

    void OnResurrection();
    void AndroidRessuect();
    void OnResurrectionByPlayAdVideo();
    void OnVipResClick();
    void OnUpgradeRole();
    void OnClose();

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnEnabled() override { RefreshOffer(); }
    void OnItemCountChange(const ItemCountChangeEvent& event);
    void ShowPrice();
    void ShowUpgradeHint();
    void PointAt(Ref<Node> button, Vec3 offset);
    Routine WaitShowFree();
};

/// On iOS, a last offer when the revive panel is closed: a video for the revive and a gift.
class ResurrenctionGiftPanel : public Component {
public:
    static void Describe(Type<ResurrenctionGiftPanel>& type);

    static inline Ref<ResurrenctionGiftPanel> instance;

    static void Show();
    static void FreeVideoResult(bool wasWatched);

    void OnFreeVideoClick();
    void OnCloseClick();

private:
    void OnCreated() override { instance = this; }
};

}  // namespace lumenar
