/*
 * Gives gear catalogue pages their common parts: purse and time labels, tips, the row of dots, and
 * the way back to the screen that opened them. ReturnToOpener picks that way from enterFrom, so
 * enterFrom, and closeCallback for a run, have to be set before it is called.
 */
#include "ui/collection/widgets/GearPage.h"

#include "core/blackboard/GameDataManager.h"
#include "core/text/LanguageManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "systems/common/Holdings.h"
#include "ui/collection/heroes/RolesPanel.h"
#include "ui/collection/heroes/UIFightValuePanel.h"
#include "ui/collection/showroom/DemoSceneManager.h"
#include "ui/collection/widgets/PageDots.h"
#include "ui/framework/panels/ImageUtil.h"
#include "ui/framework/panels/UIManager.h"

namespace lumenar {
namespace {

const Register<GearPage> kRegistered;

}  // namespace

void GearPage::Describe(Type<GearPage>& type) {
    type.Field("Nodes", &GearPage::Nodes).Field("getFreeDiamondBtn", &GearPage::getFreeDiamondBtn);
}

void GearPage::ShowPurse(Ref<engine::Label> coins, Ref<engine::Label> diamonds) {
    coins->SetText(engine::ToText(Holdings::Of(ItemID::Coin).Count()));
    diamonds->SetText(engine::ToText(Holdings::Of(ItemID::Diamond).Count()));
}

void GearPage::ShowSeconds(Ref<engine::Label> label, float seconds) {
    label->SetText(engine::ToText(seconds) + LanguageManager::GetString("秒"));
}

void GearPage::Tell(std::string_view key, const std::string& ending) {
    UIManager::instance->showAlertTip(LanguageManager::GetString(key) + ending);
}

// Compares nodes, so a page covered by another panel can tell that it isn't the one in front.
bool GearPage::IsOnTop() const { return UIManager::instance->GetTopPanel() == node; }

void GearPage::ShowDots(int firstId, int count, int shownId, DotSize size) const {
    ShowPageDots(Nodes, firstId, count, shownId, size);
}

void GearPage::ReturnToOpener(int index, int count) const {
    if (enterFrom == OpenUIFrom::UISelectRole) {
        // With 5 pieces, index 2 gives Role1 + 2, while -1 and 5 both give Role1.
        RolesPanel::Show(ItemID::Role1 + (index >= 0 && index < count ? index : 0), true);
    } else if (enterFrom == OpenUIFrom::UIFight) {
        // The fight screen goes by the current hero, so the index of the piece plays no part here.
        const int roleId = GameDataManager::getCurrentRoleId();
        UIFightValuePanel::Show(roleId, false);
        DemoSceneManager::instance->SetChoiceRole(roleId, false);
        DemoSceneManager::instance->ToggleCameraAni(true, false);
    } else if (enterFrom == OpenUIFrom::GameRun && closeCallback) {
        // A page opened from a run without a callback opens nothing on its return.
        closeCallback();
    }
}

}  // namespace lumenar
