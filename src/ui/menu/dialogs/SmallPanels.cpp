#include "ui/menu/dialogs/SmallPanels.h"

#include "core/text/LanguageManager.h"
#include "engine/app/Platform.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Label.h"
#include "platform/sdk/PaymentSDK.h"
#include "platform/sdk/SDKManager.h"
#include "platform/sdk/TarnvikSDK.h"
#include "ui/bridge/PanelNames.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/menu/launch/LoadingGameUI.h"

namespace lumenar {
namespace {

const Register<HelpPanel, AboutUI, KefuUI, UserAgreementPanel, CUUserPanel, ActivityPanel> kRegistered;

constexpr int kAboveTopPanel = 500;

}  // namespace

void HelpPanel::Describe(Type<HelpPanel>& type) {
    type.Field("help", &HelpPanel::help)
        .Field("labUID", &HelpPanel::labUID)
        .Method("OnClose", &HelpPanel::OnClose);
}

void HelpPanel::OnEnabled() {
    IptvPanel::OnEnabled();
    help->text = PaymentSDK::getHelp();
    labUID->text = LanguageManager::GetString("用户编号:") + TarnvikSDK::getUid();
}

void HelpPanel::OnClose() {
    MusicManager::PlayBtnClick();
    UIManager::instance->HidePanel(PanelNames::HelpPanel());
}

void AboutUI::Describe(Type<AboutUI>& type) {
    type.Field("other", &AboutUI::other)
        .Method("OnClose", &AboutUI::OnClose);
}

void AboutUI::OnEnabled() {
    IptvPanel::OnEnabled();
    other->text = PaymentSDK::getAbout();
}

void AboutUI::OnClose() { UIManager::instance->HidePanel(PanelNames::AboutPanel()); }

void KefuUI::Describe(Type<KefuUI>& type) {
    type.Method("OnClose", &KefuUI::OnClose)
        .Method("OnComplain", &KefuUI::OnComplain);
}

void KefuUI::Show(int depth) { UIManager::instance->ShowPanel(PanelNames::KefuPanel(), depth); }

void KefuUI::OnClose() { UIManager::instance->HidePanel(PanelNames::KefuPanel()); }

void KefuUI::OnComplain() {
    const std::string host = engine::Settings::Get("service-host");
    // Without a host the address would only open the browser on an error page.
    if (host.empty()) {
        UIManager::instance->showAlertTip("此版本未连接客服");
        return;
    }
    engine::Platform::OpenUrl("http://" + host + ":8100/kestril/index.php?m=Top&a=kefu");
}

void UserAgreementPanel::Describe(Type<UserAgreementPanel>& type) {
    type.Method("OnClickUserAgreement", &UserAgreementPanel::OnClickUserAgreement)
        .Method("OnClickUserPrivacy", &UserAgreementPanel::OnClickUserPrivacy)
        .Method("OnSure", &UserAgreementPanel::OnSure)
        .Method("OnCancel", &UserAgreementPanel::OnCancel);
}

void UserAgreementPanel::OnClickUserAgreement() { UserJumpAPI::jumpUserServerPage(); }

void UserAgreementPanel::OnClickUserPrivacy() { UserJumpAPI::jumpUserprivacyPage(); }

void UserAgreementPanel::OnSure() {
    engine::Preferences::SetInt(LoadingGameUI::ISUSERPRIVACYREAD, 1);
    UIManager::instance->HidePanel(PanelNames::UserAgreement());
}

void UserAgreementPanel::OnCancel() {
    MusicManager::PlayBtnClick();
    if (engine::Platform::IsAndroid()) {
        SDKManager::Instance()->sdkInstance->ExitGame();
    } else {
        engine::Platform::RequestQuit();
    }
}

void CUUserPanel::Describe(Type<CUUserPanel>& type) {
    type.Method("OnClose", &CUUserPanel::OnClose)
        .Method("OnClickConfirm", &CUUserPanel::OnClickConfirm);
}

void CUUserPanel::Show() {
    UIManager::instance->ShowPanel(PanelNames::CUUserPanel(), UIManager::instance->GetTopPanelZ() + kAboveTopPanel);
}

void CUUserPanel::OnClose() { UIManager::instance->HidePanel(PanelNames::CUUserPanel(), true); }

void ActivityPanel::Describe(Type<ActivityPanel>& type) {
    type.Method("OnClose", &ActivityPanel::OnClose);
}

void ActivityPanel::OnClose() { UIManager::instance->HidePanel(PanelNames::ActivityPanel); }

}  // namespace lumenar
