#pragma once
#include "core/Vocabulary.h"

namespace engine {
class Label;
}

namespace lumenar {

class PriceItem;

/// Sells one hero, weapon or mech, shown as a model. It stays pooled while hidden.
class BuyItemPanel : public Component {
public:
    static void Describe(Type<BuyItemPanel>& type);

    static inline Ref<BuyItemPanel> instance;

    /// An id below 1 says that there is nothing left to buy.
    static void Show(int itemId);

    int itemid = 0;
    Ref<PriceItem> priceItem;
    int priceId = 0;
    Ref<Node> rolePos, armorPos, weaponPos;
    Ref<Node> maxObj, buyObj;
    Ref<Node> buyModel;
    int lastBuyId = 0;
    Ref<engine::Label> desText;

    void RefreshPage();
    void DeleteLastModel() {}
    void OnBuyClick();
    void BuyResult(bool result);
    void OnClose();

private:
    void OnCreated() override { instance = this; }
    void RefreshMaxPage();
    void RefreshBuyPage();
};

}  // namespace lumenar
