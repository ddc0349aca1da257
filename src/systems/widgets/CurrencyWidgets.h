#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

struct ItemCountChangeEvent;

/// The stamina widget: it keeps stamina counting while it is shown, and loses its button once stamina is permanent.
class UI_Physical : public Component {
public:
    static void Describe(Type<UI_Physical>& type);

    Ref<Node> button;

    Routine showPhysicalMessage();
    void stopUpdatePhysicalMessage();
    void OnClickBuyPhysicalButton() {}

private:
    void OnEnabled() override;
};

/// The currency bar of the level panels. Its texts are filled by the panel that holds it.
class UI_CurrencyPanel : public Component {
public:
    static void Describe(Type<UI_CurrencyPanel>& type);

    void RefreshCurrency() {}

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnItemCountChange(const ItemCountChangeEvent&) { RefreshCurrency(); }
};

}  // namespace lumenar
