#pragma once
#include "engine/ui/Label.h"
#include "ui/framework/panels/IptvPanel.h"

namespace lumenar {

class PriceItem;
struct ItemUpgradeEvent;

/// A mech beside its next evolution, standing and firing, with the short cut from one to the other.
/// A panel of the remote control's, so that the TV edition reaches its buttons.
class ArmorInfoPanel : public IptvPanel {
public:
    static void Describe(Type<ArmorInfoPanel>& type);

    static inline Ref<ArmorInfoPanel> instance;

    static void Show(int armorId);

    int armorId = 0;
    Ref<PriceItem> oneKeyPrice;
    Ref<Node> leftPos, rightPos, middlePos;
    Ref<Node> leftArmor, rightArmor, middleArmor;
    Ref<Template> viePrefab;  ///< the firing range, on which the game stands its mechs
    Ref<Node> viewObj;
    Ref<Node> oneKeyBtn;
    Ref<engine::Label> coinText, diamondText;

    void RefeshPage();
    void OneKeyUpgrade();
    void OnClose();

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void CreateCg(int evoLevel);
    void CreateModel(int evoLevel);
    void OnDriverUpgrade(const ItemUpgradeEvent& event);
};

}  // namespace lumenar
