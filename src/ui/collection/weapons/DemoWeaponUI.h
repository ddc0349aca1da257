#pragma once
#include "ui/collection/widgets/GearPage.h"
#include "ui/menu/unlocks/AchieveItem.h"

namespace lumenar {

class EquipAttribute;
class EquipManagerV2;
class Hearts;
class Item;
class PriceItem;
class SimpleTweenAni;
class SplineMoveAni;
struct EquipImbueUpEvent;
struct EquipUpgradeEvent;
struct ItemCountChangeEvent;
struct UISliderEvent;

/// The catalogue of the weapons: it unlocks, upgrades, evolves and imbues them. Four sliding parts make its three
/// layouts: buy and skill, upgrade and skill, imbue alone. It stays pooled while hidden.
class DemoWeaponUI : public GearPage {
public:
    enum class attrType { buy, upgrade, imbue, skill };

    static void Describe(Type<DemoWeaponUI>& type);

    static inline Ref<DemoWeaponUI> instance;

    /// `callback` runs when the panel closes, if it was opened from a run.
    static void Show(int weaponId, OpenUIFrom from, int depth, CallBack_Void callback);
    static void HidePanel();

    int weaponId = 850;
    int roleId = 100;  ///< whom `StartGame` sets out with
    const Item* weaponItem = nullptr;
    Ref<engine::Label> nameText, TargetRoleName, desText;
    Ref<engine::Picture> WeaponQualityIcon;
    Ref<engine::Label> diamondText, coinText;
    Ref<AchieveItem> achieveItem;
    Ref<Node> UpInfo, EvoInfo, MaxInfo, UpInfoImbue, MaxInfoImbue;
    Ref<PriceItem> BuyPrice, UpgradePrice, OneKeyEvoPriceTop, OneKeyEvoPriceBott, EvoPrice;
    Ref<PriceItem> ImbuePrice, OneKeyImbuePriceBott, OneKeyImbuePriceTop;
    Ref<Node> BtnBuy, UpgradeBtns, BtnUp, BtnEvo, BtnImbue;
    Ref<engine::Label> ImbueBtnLbl;
    Ref<Node> BtnOneKeyEvoTop, BtnOneKeyEvoBott;
    Ref<engine::Label> SkillName;
    Ref<engine::Picture> SkillIcon;
    Ref<Hearts> LevelStarts, LevelStartsImbue;
    Ref<engine::Picture> CurQuality, NextQuality, CurQualityImbue, NextQualityImbue;
    Ref<Node> ModelUp, ModelImbue, ModelImbueButtom;
    Ref<Node> MaxAttribute, MaxAttributeImbue;  ///< bursts, shown once on reaching the top
    Ref<Node> MaxIcon;
    Ref<engine::Picture> MaxImbueQuality;
    std::vector<Ref<SplineMoveAni>> StarPaths, StarPathsImbue;  ///< to the second star, and on to the fifth
    Ref<Node> MoveStarUp, MoveStarImbue, MoveEndEffect;
    std::vector<Vec3> TargetPos;
    Ref<SimpleTweenAni> BuyInfoAni, SkillIconAni;                                   ///< in view at `from`
    Ref<SimpleTweenAni> ModelUpAni, MovePartUpgrade, ModelImbueAni, MovePartImbue;  ///< in view at `to`
    Ref<Node> BuyAttribute, UpAttribute;
    Ref<engine::Label> CurCD, NextCD, MaxCD, CurDamage, NextDamage, MaxDamage;

    int preWeaonId = -1;  ///< shown before the last paging
    std::shared_ptr<EquipAttribute> equipAttr;
    Ref<EquipManagerV2> equipMgrV2;
    bool isStarAni = false;  ///< nothing is sold while a star flies
    bool isShowImbueInfo = false;
    bool isOneKeyImbue = false;
    bool isFirstUpToMax = false, isFirstImbueMax = false;
    AchieveBuy achieveBuy;

    void initPage();
    void RefreshPage();
    void RefreshCurrency() { ShowPurse(coinText, diamondText); }
    void moveAttrPart(attrType part, bool isShow, bool useAni);

    void OnNextClick() { Page(true); }
    void OnPreClick() { Page(false); }
    void OnBuyClick();
    void OnUpgradeClick();
    void OnEvoEquip();
    /// `pos` tells the two buttons apart in the page log.
    void OneKeyUpgrade(const std::string& pos);
    void OnOpenImbueUI();
    void OnImbueClick();
    void OneKeyImbue(const std::string& pos);
    void OnClickSkill();
    void StartGame();
    void UnlockArmorResult(bool result);
    void OnEquipClick();
    void OnRole();
    void OnClose();
    void OnStarMoveEnd();

private:
    static constexpr int kStarsPerStage = 5;

    void OnCreated() override;
    void OnDestroyed() override;
    void Listen(ListenerChange change);

    bool OwnsWeapon() const;
    bool IsAtTop() const;
    bool IsImbueAtTop() const;
    void Page(bool isNext);
    /// Hides the page and goes back to the one that opened it.
    void Leave();
    void changeLayout();
    void SlideImbueLayout(bool isShown);
    void FlyStar(int level, Ref<Node> star, std::span<const Ref<SplineMoveAni>> paths);

    void RefreshWeaponInfo();
    void RefreshCommonPart();
    void RefreshBuyAttribute();
    void RefreshUpgradeAttribute();
    void RefreshEvoAttribute();
    void RefreshMaxAttribute();
    void RefreshUpImbue();
    void RefreshMaxImbue();
    void ShowOneKeyEvoPrice();
    void RefreshModel();
    void RefreshShowroom();
    void RefreshNodels();

    void OnSliderListener(const UISliderEvent& event);
    void OnItemCountChange(const ItemCountChangeEvent& event);
    void OnEquipUpCountChange(const EquipUpgradeEvent& event);
    void OnEquipImbueUp(const EquipImbueUpEvent& event);
};

}  // namespace lumenar
