#pragma once
#include "ui/collection/widgets/GearPage.h"

namespace lumenar {

class PriceItem;
class SliderAniItem;
struct OnArmorUpgradeEvent;

/// Upgrades and evolves a mech, over the panel that opened it. It stays pooled while hidden.
/// A panel of the remote control's, so that the TV edition reaches its buttons.
class ArmorUpgradePanel : public IptvPanel {
public:
    static void Describe(Type<ArmorUpgradePanel>& type);

    static inline Ref<ArmorUpgradePanel> instance;

    static void Show(int armorId);

    int armorId = 1100;
    int evoLevel = 0, upgradeCount = 0, level = 0;
    Ref<Node> armorModel, armorPos;
    Ref<engine::Label> nameText, levelText, coinText, diamondText;
    Ref<engine::Label> damageText, nextDmage;
    Ref<engine::Label> critText, nextCrit;  ///< both show the penetration
    Ref<engine::Label> upgradeText;
    Ref<SliderAniItem> damageAniItem, critAniItem, upgradeAniItem;
    Ref<engine::Picture> skillImage;
    Ref<engine::Label> skillNameText, skillDesText, btnText;
    Ref<Node> maxObj, upgradeObj, normalUpgradeObj, evoUpgradeObj;
    Ref<Node> oneKeyObj;
    Ref<PriceItem> stepPrice, evoPrice, oneKeyPrice;

    void RefreshPage(bool isFirst);
    void CreateArmor();

    /// A step, or the evolution at the end of a band.
    void BuyUpgradeCount();
    void OnKeyEvoWeapon();
    void BuyEvoLevel() { OnKeyEvoWeapon(); }
    void ShowPreview();
    void OnClose();

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void Listen(ListenerChange change);

    void RefreshAttr(bool isFirst);
    void RefreshSkill();
    void RefreshButtons();
    void OnDriverUpgrade() { RefreshPage(false); }
    void OnUpgradeCountAdd(const OnArmorUpgradeEvent& event);
};

}  // namespace lumenar
