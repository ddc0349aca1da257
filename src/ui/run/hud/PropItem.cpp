/*
 * Spends a prop when its button is used, or pauses the run and offers to sell more when the stock
 * is empty. A use goes from PropManger to the first PropItem of that type, which asks the game to
 * apply the effect and then counts the effect's time down in Update. An accepted offer runs
 * through BuyProp and BuyPropResult back into Use, so the bought prop is spent at once.
 */
#include "ui/run/hud/PropItem.h"

#include "core/blackboard/GameDataManager.h"
#include "core/items/ItemManager.h"
#include "core/text/LanguageManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "systems/spending/PayConfigManager.h"
#include "systems/spending/PayTools.h"
#include "ui/menu/dialogs/NoticeUI.h"
#include "ui/run/RunPanelTools.h"

namespace lumenar {
namespace {

constexpr int kOfferDepth = 1000;

}  // namespace

void PropItem::Update(float elapsed) {
    timeRemain -= elapsed;
    if (timeRemain <= 0) isCDing = false;
    // The share of the effect left; a button that never ran an effect shows none rather than a division by zero.
    if (cdIcon) cdIcon->fillAmount = engine::InverseLerp(0, cdTime, timeRemain);
}

void PropItem::Use() {
    if (!Game().IsGameRunState() || GameDataManager::getVali(G_DataType::Tutorial) == 1 || isCDing) return;
    if (ItemManager::instance->GetItem(itemId).Count() < 1) return OfferMore();

    float duration = 0;
    // The stock is charged only after the game has accepted the prop, so a refused use costs
    // nothing. The call also fills in the duration that the countdown starts from.
    if (!Game().UseProp(type, duration)) return;
    ItemManager::instance->UseItem(static_cast<int>(type), 1);
    GameDataManager::addCostItem(itemId, 1);
    timeRemain = cdTime = duration;
    isCDing = true;
    Refresh();
}

void PropItem::OfferMore() {
    // An offer over a run that would not pause would let the hero run on under it.
    if (!Game().PauseGame()) return;
    const Item& item = ItemManager::instance->GetItem(itemId);
    const int quantity = type == PropType::Magnet ? 4 : 2;
    // The callback holds a shared pointer, so the button outlives a PropManger::Clear while the
    // dialog is open. The price is fixed here, when the offer is made, and not when it is
    // answered.
    const auto onAnswer = [self = shared_from_this(), price = PayTools::GetPrice(item.price),
                           quantity](bool isAccepted) {
        isAccepted ? self->BuyProp(self->itemId, price, quantity) : Game().ResumeGame();
    };
    NoticeUI::Show(fmt::format("是否立即购买{}{}{}?", quantity, LanguageManager::GetString("个"), item.name), onAnswer,
                   PayConfigManager::getPayConfig(item.price), true, kOfferDepth);
}

void PropItem::BuyProp(int buyItemId, const PayPrice& price, int nums) {
    BuyPropResult(price.SpendCurrency(), buyItemId, nums);
}

// The run resumes whether or not the payment succeeded, since OfferMore paused it. Resuming comes
// before Use, which returns early unless the game is in its run state.
void PropItem::BuyPropResult(bool result, int cid, int num) {
    if (result) ItemManager::instance->AddItem(cid, num);
    Game().ResumeGame();
    if (result) Use();
}

void PropItem::Refresh() {
    if (labPropNum) labPropNum->text = engine::ToText(ItemManager::instance->GetItem(itemId).Count());
}

void PropItem::Reset() {
    timeRemain = 0;
    isCDing = false;
    // A step of zero length redraws the fill from the cleared timer.
    Update(0);
    Refresh();
}

void PropItem::UnLockAllLevel() { ItemManager::instance->AddItem(ItemID::GameLevel, 1000); }

std::shared_ptr<PropItem> PropManger::Find(PropType type) {
    const auto found = std::ranges::find(items, type, [](const auto& item) { return item->type; });
    return found == items.end() ? nullptr : *found;
}

void PropManger::AddPropItem(std::shared_ptr<PropItem> item) {
    items.push_back(std::move(item));
}

void PropManger::UseProp(PropType type) {
    if (const auto item = Find(type)) item->Use();
}

void PropManger::Reset() {
    for (const auto& item : items) item->Reset();
}

}  // namespace lumenar
