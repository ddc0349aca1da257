#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/panels/IptvPanel.h"
#include "ui/menu/unlocks/AchieveItem.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace lumenar {

class DemoSceneManager;
class Hearts;
class Item;
class PriceItem;
class SimpleTweenAni;
class UIAnimatorControl;
struct ItemCountChangeEvent;
struct ItemUpgradeEvent;
struct RoleAttr;
struct UILittleSliderEvent;
struct UISliderEvent;

/// Marks the pages that show a hero.
class RoleEventListener : public Component {};

/// The hub over the showroom: it pages through the heroes, sells and upgrades them, leads to their equipment and
/// sets out with the one on display. It stays pooled while hidden; only its back button destroys it.
class RolesPanel : public IptvPanel {
public:
    static void Describe(Type<RolesPanel>& type);

    static inline Ref<RolesPanel> _instance;
    /// Logs an error when there is none.
    static Ref<RolesPanel> instance();
    static void Show(int roleId, bool showAni);
    static int GetIntParamNet(std::string_view key, int fallback);
    static std::string GetStringParamNet(std::string_view key, std::string_view fallback);

    Ref<AchieveItem> achieveItem;
    AchieveBuy achieveBuy;
    Ref<Node> NormalBtns;
    std::vector<Ref<engine::Picture>> nodes;  ///< a dot for each hero
    Ref<engine::Label> coinText, diamondText;
    int roleId = 100;
    bool isShowRoleInfo = true;  ///< swipes page; without it they turn the model
    const Item* roleItem = nullptr;
    std::shared_ptr<RoleAttr> roleAttr;
    bool isClick = true;  ///< paging and the links wait for the model's entrance
    Ref<DemoSceneManager> sceneManager;
    float startGameDely = 0.5f;
    Ref<Node> UpObj, BottBtns;  ///< each has two tweens: out, for the upgrade view, and back
    /// Holds the upgrade view's levels and prices, in the place of `BottBtns` while that bar is slid out.
    Ref<Node> upgradeCard;
    Ref<Hearts> Lifes, Hurts;
    Ref<engine::Label> NameLbl, DesLbl;
    Ref<engine::Picture> RoleQualityIcon;
    Ref<Hearts> CurHp, CurDamage, NextHp, NextDamage;
    Ref<Node> NormalPart, MaxLevelPart, UpgradeEffect;
    Ref<Node> BuyBtn, UpBtn, UnLockBtn;
    Ref<engine::Label> UpBtnLbl;
    Ref<PriceItem> BuyPrice, UpPrice, OneKeyUpPrice;
    Ref<Node> MidBtns;
    float BtnsAppearDelay = 0.5f;
    Ref<Node> RolesInfo, CenterPart, BottomPart;
    Ref<engine::Picture> DeviceImg, WeaponImg, PetImg;
    float PetIconTime = 3;
    Ref<engine::Label> textBuyBtn;
    bool isShowUpgrade = false;
    std::vector<Ref<SimpleTweenAni>> upObjAnis, btnAnis, petIconAnis;
    bool stopUpgrade = false;  ///< so that the tap that opened the page buys nothing
    float tempPlayTime = 0;    ///< until the select pose is replayed
    Ref<UIAnimatorControl> roleAnimCtl;
    bool IsInUpgradeIdle = false;
    Ref<Node> getFreeDiamondBtn, vipBtn, getfuliBtn, lotteryBtn, lightRoleGiftBtn, dailyFreeAwardBtn;
    std::array<int, 3> iconIds{2, 3, 1};
    std::size_t tIndex = 0;
    bool isInfoComeOut = false;
    Ref<Node> PushMoreGameBtn;

    void initPage(int id);
    void RefreshPage();
    void RefreshRoleAttr();
    void RefreshCurrency();
    void ShowRoleModel(int id);
    void PlayBottBtnInitAni();
    void ShowMidBtnDelay();
    void PlayUpBtnAni();
    void ChangePetIcon();
    /// Leaves the upgrade view.
    void ShowRoleInfo();

    void OnNextClick() { Page(true); }
    void OnPreClick() { Page(false); }
    void OnLeftRotate();
    void OnRightRotate();
    void OnRotateBtnDown(bool isRight);
    void OnRotateBtnUp();

    void OnWeapon();
    void OnPet();
    void OnDevice();
    void OnWing();
    void LookArmor();
    void ShowVip();
    void OnClickLotteryBtn();
    void OnClickLightLMR();
    void OnEquipClick();
    void OnClickSDKMoreGame();
    void OnClose();

    void StartGame();
    void StartGameDely() { CallAfter("StartGame", startGameDely); }
    void UnlockRoleResult(bool result);
    /// Straight on to the map, with the hero of the last run: the result panel's play-on button leads here once the
    /// menu has loaded.
    void OpenLevelMap();

    void OnBuyRole();
    void OnUnclockRole();
    /// Opens the upgrade view; in it, upgrades.
    void ShowUpgradeInfo();
    void OnUpgrade();
    void OnMaxUpgrade();
    void WatchVideoUnLockRole(int videoPos, int itemtId, int itemCount);
    void CheckIsShowDailyAward();
    void OnClickPlayDailyVideoBtn();
    void OnclickAndroidFreeDiamond();
    void OnClickIOSBigDiamond();
    static bool CheckIos();

private:
    static constexpr int kRoleVideo = -11, kUnlockVideo = -12;

    static void printPanels();
    static void LogButton(std::string_view button, std::string_view remark = {});
    static void Hide(bool destroy = false);
    static void ShowRandomOwnedRole();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;
    void Step() override;

    bool OwnsRole() const;
    int Level() const;
    bool CanGrow() const;
    bool IsNextLevelFree() const { return roleId == 100 && Level() == 1; }
    /// Logs and sounds a press; false while the buttons wait for the model.
    bool AcceptPress(std::string_view button = {});
    void Page(bool isNext);
    void ClickOver() { isClick = false; }
    void initUpgrade() { stopUpgrade = false; }
    void showBtnsDelay() { MidBtns->SetActive(true); }
    void InitPushMoreGameBtn() { PushMoreGameBtn->SetActive(false); }
    void initPanelAnis();
    void showRoleInfoAni(bool isOut);
    void showRoleUpEffect();
    void RefreshLevelStars();
    void RefreshNodels();
    void ShowOffer();
    void ShowUpgradeButton();
    Routine togglePetIcon();

    void ReplaySelect();
    Routine AwaitSelectPose();
    Routine FixedSelectWeaponAni();
    Routine FixedSelectNoWeaponAni();
    void Show_Weapon_Particle();
    void Show_Role_Particle();

    void ShowCondition();
    void TellRoleGained() const;
    void showPushMax(bool result);
    void OnOneKeyUpgradeRole(bool result);
    void OnUpgradeResult(bool /*result*/) {}

    void OnSliderListener(const UISliderEvent& event);
    void OnLittleSliderListener(const UILittleSliderEvent& event);
    void OnRoleUnlockEvent(const ItemCountChangeEvent& event);
    void OnRoleUpgradeEvent(const ItemUpgradeEvent& event);
};

}  // namespace lumenar
