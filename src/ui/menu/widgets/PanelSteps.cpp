/*
 * Wraps calls to the interface's managers into single steps for tips, panels, icons and item
 * events. PanelLink offers one such step as a component, with a click sound.
 */
#include "ui/menu/widgets/PanelSteps.h"

#include "core/events/GameEventDispatcher.h"
#include "core/items/ItemEvents.h"
#include "engine/ui/Picture.h"
#include "ui/framework/effects/UI_TransformExtension.h"
#include "ui/framework/panels/ImageUtil.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"

namespace lumenar {
namespace {

const Register<PanelLink> kRegistered;

constexpr int kDepthStep = 1000;

}  // namespace

void ShowTip(const std::string& text) { UIManager::instance->showAlertTip(text); }

// The depth is worked out at the call: with the top panel at 2000, the new one gets 3000.
void ShowOnTop(const std::string& panelName) { UIManager::instance->ShowPanel(panelName, UIManager::instance->GetTopPanelZ() + kDepthStep); }

void ShowIcon(Ref<engine::Picture> image, std::string_view spriteName, float size) {
    // The sprite goes first, so that the scaling meets the new picture.
    ImageUtil::SetSprite(image, spriteName);
    UI_ImageExtension::SetSizeByScale(image, size);
}

void ListenToItems(const OnGameEvent& handler) { GameEventDispatcher::addListener(ItemCountChangeEvent::ITEM_COUNT_CHAGE_EVENT_TAG, handler); }

void PanelLink::Describe(Type<PanelLink>& type) {
    type.Field("panelName", &PanelLink::panelName)
        .Method("Open", &PanelLink::Open);
}

void PanelLink::Open() {
    MusicManager::PlayBtnClick();
    // Passes a depth of 0, where ShowOnTop computes one.
    UIManager::instance->ShowPanel(panelName, 0);
}

}  // namespace lumenar
