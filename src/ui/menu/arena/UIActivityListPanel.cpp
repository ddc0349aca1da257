/*
 * Publishes the panel's handlers by name and passes the work to UIManager: closing hides the panel
 * under its own Name, and entering the lottery shows that panel at depth 0 without hiding this
 * one.
 */
#include "ui/menu/arena/UIActivityListPanel.h"

#include "ui/bridge/PanelNames.h"
#include "ui/framework/panels/UIManager.h"

namespace lumenar {
namespace {

const Register<UIActivityListPanel> kRegistered;

}  // namespace

void UIActivityListPanel::Describe(Type<UIActivityListPanel>& type) {
    type.Method("OnClose", &UIActivityListPanel::OnClose)
        .Method("OnEnterLottery", &UIActivityListPanel::OnEnterLottery)
        .Method("OnEnterModel1", &UIActivityListPanel::OnEnterModel1);
}

void UIActivityListPanel::OnClose() { UIManager::instance->HidePanel(Name); }

void UIActivityListPanel::OnEnterLottery() { UIManager::instance->ShowPanel(PanelNames::LotteryPanel, 0); }

}  // namespace lumenar
