/*
 * Shows the player's coins and diamonds in two labels, and exposes the fields of the two widgets
 * to the engine. PlayerAssetUI listens for item count events from its creation to its destruction,
 * and also refreshes when enabled. The counts are read from ItemManager each time, not taken from
 * the event.
 */
#include "ui/menu/widgets/MenuWidgets.h"

#include "core/events/GameEventDispatcher.h"
#include "core/items/ItemEvents.h"
#include "core/items/ItemManager.h"
#include "engine/ui/Label.h"

namespace lumenar {
namespace {

const Register<PlayerAssetUI, CustomBtnItem> kRegistered;

}  // namespace

void PlayerAssetUI::Describe(Type<PlayerAssetUI>& type) {
    type.Field("textCoin", &PlayerAssetUI::textCoin)
        .Field("textDiamond", &PlayerAssetUI::textDiamond)
        .Method("Refresh", &PlayerAssetUI::Refresh);
}

void PlayerAssetUI::OnCreated() {
    GameEventDispatcher::addListener(ItemCountChangeEvent::ITEM_COUNT_CHAGE_EVENT_TAG, {this, &PlayerAssetUI::OnItemCountChangeEvent});
}

// Names the same tag and handler as OnCreated; change one and the other must follow.
void PlayerAssetUI::OnDestroyed() {
    GameEventDispatcher::removeListener(ItemCountChangeEvent::ITEM_COUNT_CHAGE_EVENT_TAG, {this, &PlayerAssetUI::OnItemCountChangeEvent});
}

void PlayerAssetUI::Refresh() {
    // A template can be looked at without the game's services.
    if (!ItemManager::instance) return;
    textCoin->text = engine::ToText(ItemManager::instance->GetItem(ItemID::Coin).Count());
    textDiamond->text = engine::ToText(ItemManager::instance->GetItem(ItemID::Diamond).Count());
}

void PlayerAssetUI::OnItemCountChangeEvent(const ItemCountChangeEvent& event) {
    // Either item redraws both labels; other items are ignored.
    if (event.itemId == ItemID::Coin || event.itemId == ItemID::Diamond) Refresh();
}

void CustomBtnItem::Describe(Type<CustomBtnItem>& type) {
    type.Field("OnBtnDown", &CustomBtnItem::OnBtnDown)
        .Field("OnBtnUp", &CustomBtnItem::OnBtnUp);
}

}  // namespace lumenar
