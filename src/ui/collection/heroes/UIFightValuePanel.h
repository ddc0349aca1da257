#pragma once
#include "ui/framework/panels/IptvPanel.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace lumenar {

class PetAnimsCtrl;
class PriceItem;
class SimpleTweenAni;
class UI_SpriteLabel;
class UIWeaponModelController;
struct FightValueConfig;
struct ItemUpgradeEvent;

/// The page between the hub and the level map: the hero's fight value, the four pieces that add to it, and a short
/// cut to the next grade or the top of each. Every way out destroys it.
class UIFightValuePanel : public IptvPanel {
public:
    enum class CreateType { RoleModel = 1, PetModel, WeaponModel, DeviceModel, WingModel };

    static void Describe(Type<UIFightValuePanel>& type);

    static inline Ref<UIFightValuePanel> instance;

    static void Show(int roleId, bool showStartUI);
    static void Hide();

    Ref<engine::Picture> CirclePercent;
    Ref<engine::Label> PercentLbl;
    Ref<UI_SpriteLabel> FightValueLbl;
    float AniSpeed = 2;
    Ref<Node> LackPet, LackDevice, LackWeapon, LackWing;
    Ref<Node> PetPos, DevicePos, WeaponPos, WingPos;
    Ref<engine::Picture> PetImg;  ///< stands in for a model that is not downloaded
    Ref<Node> MoveTrans;          ///< the dial's pointer; its first child stays upright
    Ref<Node> BtnOneKeyMax, BtnOneKeyEvoPet, BtnOneKeyEvoWeapon, BtnOneKeyMaxDevice, BtnOneKeyMaxWing;
    Ref<PriceItem> MaxPrice, EvoPetPrice, EvoWeaponPrice, MaxDevicePrice, EvoWingPrice;
    float BtnAppearDelay = 0.5f;
    std::vector<Ref<SimpleTweenAni>> BtnAnis;
    Ref<Node> MaxIconPet, MaxIconWeapon, MaxIconDevice, MaxIconWing;
    Ref<engine::Picture> QIconPet, QIconWeapon;
    Ref<engine::Label> DiamondCount, CoinCount;
    Ref<Node> BtnGift, MidBtns, BtnRotate;
    Ref<engine::Picture> wingIcon, wingTypeIcon;
    int roleId = 0;
    float curFightValue = 0;
    float targetPercentValue = 0;
    float targetFightValue = 0;
    std::shared_ptr<FightValueConfig> FConfig;
    bool showStartFlag = false;
    Ref<PetAnimsCtrl> petAniCtr;
    Ref<UIWeaponModelController> weaponAniCtr;
    bool Is_CanClick = true;  ///< the links to the pieces' panels and the one-key purchases wait for the entrance
    Ref<Node> objIosPromotion;

    void initPage();
    void RefreshPage();
    void RefreshCurrency();
    void createModel(Ref<Node> pos, CreateType type);
    void refreshQuality(Ref<engine::Picture> image, int evoLevel);
    void checkGifts();
    void CheckPromotionBtn();
    void setPointAngle(float fill);

    void OnClose();
    void StartGame();
    void ShowPetUI();
    void ShowWeaponUI();
    void ShowDeviceUI();
    void ShowWingUI();
    void OpenGift();

    void OnMaxUpgrade();
    void OnEvoPet();
    void OnEvoWeapon();
    void OnMaxDevice();
    void OnMaxWing();

    void OnLeftRotate();
    void OnRightRotate();
    void OnRotateBtnDown(bool isRight);
    void OnRotateBtnUp();

private:
    void OnCreated() override { instance = this; }
    void OnEnabled() override;
    void OnDisabled() override;
    void Step() override;

    Routine showBtnDelay();
    /// False while the links wait.
    bool LeaveForPiece();
    /// Whether the page is up to take the news of the item store.
    static bool IsShown();

    // Each fills its slot and gives what the piece adds to the fight value.
    float RefreshPet();
    float RefreshWeapon();
    float RefreshDevice();
    float RefreshWings();
    void RefreshHero();
    void CreatePet(Ref<Node> pos);
    void CreateWeapon(Ref<Node> pos);
    void CreateDevice(Ref<Node> pos);
    void ShowShare(float fill);
    void ShowValue(float value);

    void OnItemCountChange();
    void OnItemUpgrade(const ItemUpgradeEvent& event);
    void OnPetUpgrade();
    void OnWeaponUpgrade();
};

}  // namespace lumenar
