/*
 * Runs the stamina widget's polling routine and ties the currency bar to item count events.
 * `UI_Physical` starts its routine on being enabled and ends it when stamina is permanent.
 * `UI_CurrencyPanel` listens from creation to destruction.
 */
#include "systems/widgets/CurrencyWidgets.h"

#include "core/events/GameEventDispatcher.h"
#include "core/items/ItemEvents.h"
#include "systems/levels/ModelLevelManager.h"

namespace lumenar {

namespace {

const Register<UI_Physical, UI_CurrencyPanel> kRegistered;

// Starting and stopping must use the same name, or the stop would not find the routine.
constexpr std::string_view kWatchRoutine = "showPhysicalMessage";
constexpr float kWatchInterval = 0.2f;

}  // namespace

void UI_Physical::Describe(Type<UI_Physical>& type) {
    type.Field("button", &UI_Physical::button)
        .Method("showPhysicalMessage", &UI_Physical::showPhysicalMessage)
        .Method("stopUpdatePhysicalMessage", &UI_Physical::stopUpdatePhysicalMessage)
        .Method("OnClickBuyPhysicalButton", &UI_Physical::OnClickBuyPhysicalButton);
}

void UI_Physical::OnEnabled() {
    StartRoutine(kWatchRoutine, showPhysicalMessage());
    // Stamina that is already permanent hides the button at once.
    if (ModelLevelManager::instance()->isPermanent()) stopUpdatePhysicalMessage();
}

Routine UI_Physical::showPhysicalMessage() {
    for (;;) {
        // Asking credits the time that has passed; the widget shows neither value.
        const Ref<ModelLevelManager> levels = ModelLevelManager::instance();
        levels->getPhysicalNumber();
        levels->getMaxPhysicalNumber();
        // Tested on each turn, so the button goes about 0.2 seconds after stamina turns permanent
        // while the widget is shown.
        if (levels->isPermanent()) {
            stopUpdatePhysicalMessage();
            co_return;
        }
        co_await Seconds(kWatchInterval);
    }
}

void UI_Physical::stopUpdatePhysicalMessage() {
    if (button) button->SetActive(false);
    StopRoutine(kWatchRoutine);
}

void UI_CurrencyPanel::Describe(Type<UI_CurrencyPanel>& type) {
    type.Method("RefreshCurrency", &UI_CurrencyPanel::RefreshCurrency);
}

void UI_CurrencyPanel::OnCreated() {
    GameEventDispatcher::addListener(ItemCountChangeEvent::ITEM_COUNT_CHAGE_EVENT_TAG, {this, &UI_CurrencyPanel::OnItemCountChange});
}

void UI_CurrencyPanel::OnDestroyed() {
    // Names the same object and method as in `OnCreated`, so that no event reaches a panel that is
    // gone.
    GameEventDispatcher::removeListener(ItemCountChangeEvent::ITEM_COUNT_CHAGE_EVENT_TAG, {this, &UI_CurrencyPanel::OnItemCountChange});
}

}  // namespace lumenar
