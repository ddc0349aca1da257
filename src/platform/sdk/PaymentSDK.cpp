#include "platform/sdk/PaymentSDK.h"

#include "engine/storage/Preferences.h"
#include "platform/sdk/services/IPay.h"
#include "platform/sdk/services/ServerLibControl.h"

namespace lumenar {
namespace {

const Register<PaymentSDK> kRegistered;

void OpenUserPage(std::string_view method) {
    try {
        engine::JavaClass(java::kSdkApi).Call(method);
    } catch (const engine::JavaException&) {
        // An SDK without the page leaves the player where they are.
    }
}

}  // namespace

void PaymentSDK::OnCreated() {
    instance = this;
    node->KeepAcrossScenes();
    Bind();
}

void PaymentSDK::Bind(const CallBack_Void_B& onDone) {
    ServerLibControl::getPay().Bind();
    if (onDone) onDone(true);
}

void PaymentSDK::OnApplicationPaused(bool paused) {
    if (paused) engine::Preferences::Flush();
}

void PaymentSDK::exitGame() {
    // Written at once, not at the end of the frame: the exit dialog may end the process before then.
    engine::Preferences::Commit();
    ServerLibControl::getPay().exitGame();
}

bool PaymentSDK::haveMoreGame() { return ServerLibControl::getPay().haveMoreGame(); }
void PaymentSDK::startMoreGame() { ServerLibControl::getPay().startMoreGame(); }
bool PaymentSDK::isMusic() { return ServerLibControl::getPay().isMusic(); }
std::string PaymentSDK::getAbout() { return ServerLibControl::getPay().getAbout(); }
std::string PaymentSDK::getHelp() { return ServerLibControl::getPay().getHelp(); }

void UserJumpAPI::jumpUserServerPage() { OpenUserPage("jumpUserServerPage"); }
void UserJumpAPI::jumpUserprivacyPage() { OpenUserPage("jumpUserprivacyPage"); }

}  // namespace lumenar
