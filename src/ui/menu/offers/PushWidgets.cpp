/*
 * Times a card's glow, pays out a fixed gift of diamonds and turns comma-separated text into
 * numbers; the three share no state.
 */
#include "ui/menu/offers/PushWidgets.h"

#include "core/items/ItemManager.h"
#include "ui/framework/panels/UIManager.h"

namespace lumenar {
namespace {

const Register<PushItemUI> kCardRegistered;
const Register<PushConfirmUI> kConfirmRegistered;

constexpr int kGiftDiamonds = 10;

}  // namespace

void PushItemUI::Describe(Type<PushItemUI>& type) {
    type.Field("cardParticle", &PushItemUI::cardParticle).Field("waitTime", &PushItemUI::waitTime);
}

// One field sets both waits: at the default of 2 the particle lights after two seconds and goes
// dark after four.
Routine PushItemUI::Glow() {
    co_await Seconds(waitTime);
    cardParticle->SetActive(true);
    co_await Seconds(waitTime);
    cardParticle->SetActive(false);
}

void PushConfirmUI::Describe(Type<PushConfirmUI>& type) { type.Method("OnClickOK", &PushConfirmUI::OnClickOK); }

// Destroying the node comes last because this component sits on it.
void PushConfirmUI::OnClickOK() {
    UIManager::instance->showAlertTip(fmt::format("恭喜获得{}钻石", kGiftDiamonds));
    ItemManager::instance->AddItem(ItemID::Diamond, kGiftDiamonds);
    node->DestroyNow();
}

// A bad piece keeps its place, so "4,x,7" gives 4, 0, 7.
void ConfigTools::StrToIntArry(std::string_view data, std::vector<int>& res) {
    res.clear();
    for (const std::string& piece : engine::Split(data, ',')) res.push_back(engine::ParseInt(piece).value_or(0));
}

}  // namespace lumenar
