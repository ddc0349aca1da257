/*
 * Offers a single item for sale with its price, description and model, or shows a notice in place
 * of the offer when the id is below 1. Show() stores the id and redraws; OnBuyClick() then pays
 * with the price id found during that redraw, and a successful payment closes the panel.
 */
#include "ui/collection/heroes/BuyItemPanel.h"

#include "core/log/VelkoLog.h"
#include "engine/ui/Label.h"
#include "systems/common/Holdings.h"
#include "systems/spending/PriceItem.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/bridge/PanelNames.h"
#include "ui/collection/showroom/ModelParts.h"
#include "ui/framework/effects/UI_TransformExtension.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"

namespace lumenar {
namespace {

const Register<BuyItemPanel> kRegistered;

}  // namespace

void BuyItemPanel::Describe(Type<BuyItemPanel>& type) {
    type.Field("priceItem", &BuyItemPanel::priceItem)
        .Field("rolePos", &BuyItemPanel::rolePos)
        .Field("armorPos", &BuyItemPanel::armorPos)
        .Field("weaponPos", &BuyItemPanel::weaponPos)
        .Field("maxObj", &BuyItemPanel::maxObj)
        .Field("buyObj", &BuyItemPanel::buyObj)
        .Field("desText", &BuyItemPanel::desText)
        .Method("OnBuyClick", &BuyItemPanel::OnBuyClick)
        .Method("OnClose", &BuyItemPanel::OnClose);
}

void BuyItemPanel::Show(int itemId) {
    // Comes before any use of `instance`, since the panel may first be created by this call.
    UIManager::instance->ShowPanel(PanelNames::BuyItemPanel, 0);
    instance->itemid = itemId;
    instance->RefreshPage();
}

void BuyItemPanel::RefreshPage() {
    VelkoLog::Log(fmt::format("itemid is{}", itemid));
    // Ids below 1 mean that there is nothing to sell: 0 leads to the notice, 1 to the offer.
    itemid < 1 ? RefreshMaxPage() : RefreshBuyPage();
    lastBuyId = itemid;
}

void BuyItemPanel::RefreshMaxPage() {
    maxObj->SetActive(true);
    buyObj->SetActive(false);
}

void BuyItemPanel::RefreshBuyPage() {
    const Item& item = Holdings::Of(itemid);
    maxObj->SetActive(false);
    buyObj->SetActive(true);
    // Kept in a member so that the purchase uses the very price that was displayed.
    priceId = NXUIInterface::instance->GetBuyItemPrice(itemid);
    priceItem->node->SetActive(true);
    priceItem->Refresh(priceId);
    desText->SetText(item.description);
    // Removes the model of the item shown before, ahead of the early return below, so an item
    // without a model does not appear with the old one.
    if (buyModel) buyModel->Destroy();
    VelkoLog::Log("ItemTag is " + item.tag);

    const Ref<Node> model = NXUIInterface::instance->GetItemPrefab(itemid);
    if (!model) return;
    // A weapon comes as a new node, the others as templates.
    if (item.tag == "equip") {
        buyModel = model;
        UI_TransformExtension::SetParentAndInit(buyModel, weaponPos);
    } else {
        // Roles have their own place; any tag other than "equip" and "role" goes to `armorPos`.
        buyModel = UI_TransformExtension::AddChild(item.tag == "role" ? rolePos : armorPos, model);
    }
    // Applied to the node placed in the panel, not to `model`, which may be a shared template.
    MoveToInterfaceLayer(buyModel);
}

void BuyItemPanel::OnBuyClick() {
    MusicManager::PlayBtnClick();
    PayTools::BuyItem(itemid, priceId, 1, PayPos::AD, [this](bool result) { BuyResult(result); });
}

void BuyItemPanel::BuyResult(bool result) {
    // After a failed payment the panel stays open, so the player can try again or close it
    // himself.
    if (result) OnClose();
}

void BuyItemPanel::OnClose() {
    MusicManager::PlayBtnClick();
    UIManager::instance->HidePanel(PanelNames::BuyItemPanel, false);
}

}  // namespace lumenar
