/*
 * Connects the default store hooks to the game's own services and publishes the build's settings.
 * Ranks go to the UI, scores to TarnvikSDK and leaving to PaymentSDK. The manager takes its place
 * as the instance through BecomeInstance, either on creation or when Instance is asked earlier.
 */
#include "platform/sdk/SDKManager.h"

#include "core/blackboard/GameDataManager.h"
#include "core/log/Log.h"
#include "platform/sdk/PaymentSDK.h"
#include "platform/sdk/TarnvikManager.h"
#include "platform/sdk/TarnvikSDK.h"

namespace lumenar {

const Register<SDKManager> kRegistered;

bool SDKInstance::ShowRank(const std::string& defaultPanelName) {
    TarnvikManager::UI().ShowPanel(defaultPanelName, 0);
    return false;
}

void SDKInstance::SubmitScore(int score) { TarnvikSDK::addRankData(score); }

void SDKInstance::ExitGame() { PaymentSDK::exitGame(); }

void SDKManager::Describe(Type<SDKManager>& type) {
    type.Field("type", &SDKManager::type)
        .Field("scriptDefineSymbol", &SDKManager::scriptDefineSymbol)
        .Field("lowDevice", &SDKManager::lowDevice);
}

Ref<SDKManager> SDKManager::Instance() {
    if (instance) return instance;
    const Ref<Node> holder = Node::Find("SDKManager");
    // When this runs ahead of OnCreated, BecomeInstance runs a second time on creation, so
    // whatever is added to it must bear repeating.
    if (holder && holder->Get<SDKManager>()) holder->Get<SDKManager>()->BecomeInstance();
    return instance;
}

void SDKManager::OnCreated() {
    node->KeepAcrossScenes();
    BecomeInstance();
}

void SDKManager::BecomeInstance() {
    instance = this;
    GameDataManager::Initialize();
    GameDataManager::setVal(G_DataType::Channel_ScriptDefineSymbol, scriptDefineSymbol);
}

void SDKManager::Initialize() {
    // Hooks that are already in place are kept, so a store's own are not replaced by the defaults.
    if (!sdkInstance) sdkInstance = std::make_unique<SDKInstance>();
    Log::e("scriptDefineSymbol==={}", scriptDefineSymbol);
    GameDataManager::setCurrentChannel(GameChannel::NORMAL);
}

}  // namespace lumenar
