#pragma once
#include "core/Vocabulary.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace lumenar {

class PriceItem;

/// Pauses the run and offers to summon the hero's mech, or to buy it first. Closing destroys it.
class CallArmorPanel : public Component {
public:
    static void Describe(Type<CallArmorPanel>& type);

    static inline Ref<CallArmorPanel> instance;

    static void Show(bool canBuy);

    Ref<engine::Animator> panelAnimator;  ///< the end of its "PlaySmall" calls `OnEventOver`
    Ref<PriceItem> priceItem;
    Ref<Node> callObj, buyObj, guidObj;
    Ref<Node> armorPos;
    Ref<engine::Label> armorNameText;
    Ref<Node> armorModel;
    int armorId = 1100;
    bool canBuy = false;

    void RefreshPage();
    void CallArmor();
    void OnBuyArmor();
    /// Refused while the mech is owned.
    void OnClose();
    void OnEventOver();

private:
    void OnCreated() override { instance = this; }
    int BuyPriceId() const;
};

}  // namespace lumenar
