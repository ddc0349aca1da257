/*
 * Connects the controller to the SDK, the server's parameters and the panels. Panel requests from
 * the SDK are passed on to `UIManager`, and layout questions go to the server or the SDK unless
 * `Is_TestGift` puts `Is_Standard` in their place.
 */
#include "engine/app/Platform.h"
#include "platform/sdk/SDKManager.h"
#include "platform/sdk/ServerData.h"
#include "platform/sdk/TarnvikManager.h"
#include "platform/sdk/TarnvikSDK.h"
#include "ui/bridge/DataController.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/menu/launch/PlatSwitchManager.h"
#include "ui/menu/title/MainUI.h"

namespace lumenar {

void DataController::OnDestroyed() {
    // The SDK would otherwise open panels through a controller that is gone.
    if (&TarnvikManager::UI() == this) TarnvikManager::instance->RegisterUIInf(nullptr);
}

void DataController::ShowAlertTip(const std::string& message) { UIManager::instance->showAlertTip(message); }

void DataController::ShowPanel(const std::string& panelName, int depth) { UIManager::instance->ShowPanel(panelName, depth); }

Ref<Node> DataController::getPanel(const std::string& panelName) { return UIManager::instance->GetPanel(panelName); }

void DataController::ShowCommentView() {
    const std::string commentCount = ServerData::GetStringParam("commentCount", "0");
    if (commentCount != "0") PlatSwitchManager::ShowCommentView(commentCount);
}

void DataController::OnLogin(bool isSuccess) {
    // Kept even when the title screen does not exist yet.
    s_Is_LoginSuccess = isSuccess;
    if (isSuccess && MainUI::instance) MainUI::instance->CheckLoginBtn();
}

bool DataController::IsIos() {
    // Outside the editor the platform alone decides. The `TestIOS` switch counts here just in the
    // editor, whereas `TakesIosPaths` honours it everywhere.
    if (!engine::Platform::IsEditor()) return engine::Platform::IsIos();
    const Ref<SDKManager> build = SDKManager::Instance();
    return (build && build->scriptDefineSymbol == "ios") || TakesIosPaths();
}

bool DataController::UseValidateUI(bool isGift) const { return Is_TestGift ? Is_Standard : TarnvikSDK::UseValidateUI(isGift); }

bool DataController::IsOperator() const { return TarnvikSDK::isOperators(); }

// A parameter the server does not send reads as 0 and means yes here, but no in
// `IsShowPushInResult`.
bool DataController::IsSmallBtnUI() const { return Is_TestGift ? Is_Standard : ServerData::GetIntParam("SmallBtUI", 0) == 0; }

bool DataController::IsShowPushInResult() const { return ServerData::GetIntParam("IsPushInResult", 0) == 1; }

}  // namespace lumenar
