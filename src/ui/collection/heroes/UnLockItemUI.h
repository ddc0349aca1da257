#pragma once
#include "core/Callbacks.h"
#include "core/items/PayPos.h"
#include "ui/framework/panels/IptvPanel.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace lumenar {

/// Offers a hero, weapon or mech that the player tried to use without owning it. Closing destroys it.
class UnLockItemUI : public IptvPanel {
public:
    static void Describe(Type<UnLockItemUI>& type);

    static inline Ref<UnLockItemUI> instance;

    /// `callback` hears once whether the item was bought.
    static void Show(int itemId, CallBack_Void_B callback, PayPos payId);

    int itemID = -1;
    int priceId = 1;
    Ref<engine::Label> priceLabel, roleName;
    Ref<engine::Picture> roleAvatar;  ///< may be missing
    PayPos paypos = PayPos::None;
    CallBack_Void_B callback;

    void ShowPage(int itemId);
    void OnConfirm();
    void BuyResult(bool result);
    void HidePanel() { BuyResult(true); }
    void OnClose() { BuyResult(false); }
    void OnButtonClick() {}

private:
    void OnCreated() override { instance = this; }
};

}  // namespace lumenar
