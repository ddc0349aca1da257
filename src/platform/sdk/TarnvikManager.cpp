#include "platform/sdk/TarnvikManager.h"

#include "engine/render/Screen.h"
#include "platform/sdk/TarnvikSDK.h"
#include "platform/sdk/logs/LogSender.h"
#include "platform/sdk/text/LanguageInf.h"

namespace lumenar {
namespace {

const Register<TarnvikManager> kRegistered;

EmptyGameDataInf noInterface;

}  // namespace

std::shared_ptr<LanguageInf> TarnvikManager::mLanguageInf = std::make_shared<LanguageInf>();

void TarnvikManager::Describe(Type<TarnvikManager>& type) {
    type.Method("SDKDialogShow", &TarnvikManager::SDKDialogShow);
}

Ref<TarnvikManager> TarnvikManager::Instance() {
    if (!instance) instance = FindInScene<TarnvikManager>();
    return instance;
}

void TarnvikManager::RegisterLanguageInf(std::shared_ptr<LanguageInf> inf) {
    engine::Log::Error(fmt::format("RegisterLanguageInf:{}", std::hash<LanguageInf*>()(inf.get())));
    // A null provider would crash the first tip that asks it for a text.
    if (inf) mLanguageInf = std::move(inf);
}

bool TarnvikManager::isLandscape() { return engine::Screen::Width() > engine::Screen::Height(); }

UIInf& TarnvikManager::UI() { return instance && instance->mUIInf ? *instance->mUIInf : noInterface; }

void TarnvikManager::OnCreated() {
    engine::Log::Error("TarnvikManager created");
    instance = this;
    // The Java side's dialogs are counted from the launch on, and a world that is set back is launched again.
    _dialogCount = 0;
    InitTarnvikManager(noInterface);
}

void TarnvikManager::InitTarnvikManager(UIInf& inf) {
    if (!mUIInf) mUIInf = &inf;
    node->KeepAcrossScenes();
    logSender = Get<LogSender>();
    tarnvikSDK = Get<TarnvikSDK>();
    tarnvikSDK->initSDK();
    logSender->Initialize();
}

void TarnvikManager::SDKDialogShow(const std::string& s) {
    engine::Log::Info("SDKDialogShow >> " + s);
    const bool hasOpened = s == "1";
    _dialogCount += hasOpened ? 1 : -1;
    OnSDKDialogShowEvent2(hasOpened, _dialogCount);
    OnSDKDialogShowEvent(hasOpened);
}

}  // namespace lumenar
