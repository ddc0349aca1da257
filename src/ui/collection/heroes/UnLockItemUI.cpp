/*
 * Puts the purchase of one item to the player and reports the outcome to whoever asked. Show opens
 * the panel, fills it through ShowPage, then stores the callback and the pay position that
 * OnConfirm hands on. Confirming buys through PayTools and closing counts as a refusal; both end
 * in BuyResult, which answers the callback and removes the panel.
 */
#include "ui/collection/heroes/UnLockItemUI.h"

#include <optional>

#include "core/text/LanguageManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "systems/common/Holdings.h"
#include "systems/spending/PayTools.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/bridge/PanelNames.h"
#include "ui/framework/effects/UI_TransformExtension.h"
#include "ui/framework/panels/ImageUtil.h"
#include "ui/framework/panels/UIManager.h"

namespace lumenar {
namespace {

const Register<UnLockItemUI> kRegistered;

constexpr int kDepth = 300;
constexpr float kAvatarSize = 350;

/// None for a price in fragments alone: the question then stays as the template words it.
std::optional<std::string> Question(const PayPrice& price) {
    if (price.payType == PayType::Currency) {
        return LanguageManager::GetString("是否花费") + engine::ToText(price.payNum) + Holdings::Of(price.itemId).name;
    }
    if (price.canUseFrag) return std::nullopt;
    return LanguageManager::GetString("是否免费获得");
}

}  // namespace

void UnLockItemUI::Describe(Type<UnLockItemUI>& type) {
    type.Field("priceLabel", &UnLockItemUI::priceLabel)
        .Field("roleName", &UnLockItemUI::roleName)
        .Field("roleAvatar", &UnLockItemUI::roleAvatar)
        .Method("OnConfirm", &UnLockItemUI::OnConfirm)
        .Method("OnClose", &UnLockItemUI::OnClose)
        .Method("OnButtonClick", &UnLockItemUI::OnButtonClick);
}

void UnLockItemUI::Show(int itemId, CallBack_Void_B callback, PayPos payId) {
    // Creating the panel is what sets instance, so this must come before the lines that use it.
    UIManager::instance->ShowPanel(PanelNames::UnlockItemPanel(), kDepth);
    instance->ShowPage(itemId);
    instance->callback = std::move(callback);
    instance->paypos = payId;
}

void UnLockItemUI::ShowPage(int itemId) {
    const Item& item = Holdings::Of(itemId);
    itemID = itemId;
    // Items with another tag keep priceId as it stands, which is 1 on a new panel.
    if (item.tag == "role" || item.tag == "equip" || item.tag == "armor") priceId = NXUIInterface::instance->GetBuyItemPrice(itemId);
    if (roleAvatar) {
        ImageUtil::SetSprite(roleAvatar, item.spriteName);
        UI_ImageExtension::SetSizeByScale(roleAvatar, kAvatarSize);
    }
    if (const auto question = Question(PayTools::GetPrice(priceId))) priceLabel->SetText(*question);
    roleName->SetText(LanguageManager::GetString("购买") + item.name + "?");
}

void UnLockItemUI::OnConfirm() {
    // The remote's confirm pressed twice on a locked hero's start would answer the question before it is read.
    if (IsOpening()) return;
    PayTools::BuyItem(itemID, priceId, 1, paypos, [this](bool result) { BuyResult(result); });
}

void UnLockItemUI::BuyResult(bool result) {
    // The exchange empties callback before it is called, so a second BuyResult, even one started
    // from inside the callback, finds nothing left to answer. The panel is hidden only after the
    // callback has returned.
    if (const CallBack_Void_B answer = std::exchange(callback, {})) answer(result);
    UIManager::instance->HidePanel(PanelNames::UnlockItemPanel(), true);
}

}  // namespace lumenar
