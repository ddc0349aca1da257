/*
 * Starts the facade once a launch and routes the game's calls to its modules. `Init` stores the
 * host in `mInf`, notes the first day and starts the modules; `mInf` also serves as the mark that
 * the start has happened. The server data is filled by the receivers and read here by
 * `GetServerParamS`. Resetting the world clears the host and that data, which opens the way for
 * another `Init`.
 */
#include "platform/sdk/qvl/QVLSDK.h"

#include "core/Vocabulary.h"
#include "engine/base/DateTime.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "platform/sdk/qvl/Modules.h"

namespace lumenar {
namespace {

void NoteFirstDay() {
    constexpr std::string_view kKey = "first_open_day_";
    // A day already stored is kept, so later launches leave the first one in place.
    if (!engine::Preferences::GetString(kKey).empty()) return;
    engine::Preferences::SetString(kKey, engine::DateTime::Now().ToString("yyyy_M_d"));
    engine::Preferences::Flush();
}

// The modules start once a launch; a world that is set back is launched again, and starts them anew.
const engine::FrameSystem kRelaunch(engine::Phase::Reset, [] {
    // An empty `mInf` is what lets `Init` run again. The modules stay as they are until `tryInit`
    // replaces them.
    QVLSDK::mInf.reset();
    QVLSDK::serverControlData.clear();
    QVLSDK::serverDynamicData.clear();
});

}  // namespace

void DefaultSDKCallback::OnMailCountChanged(int count) { engine::Log::Info(fmt::format("OnMailCountChanged:{}", count)); }
void DefaultSDKCallback::UseUIMode(int modeId) { engine::Log::Info(fmt::format("UseUIMode:{}", modeId)); }
void DefaultSDKCallback::JumpPage(const std::string& data) { engine::Log::Info("JumpPage:" + data); }
void DefaultSDKCallback::ShowTips(const std::string& tip) { engine::Log::Info("ShowTips:" + tip); }

// Logs the raw text only. With this default host the reward items are neither granted nor taken
// away.
void DefaultSDKCallback::OnGotServerData(const std::string& data, std::span<const GRewardItem>) {
    engine::Log::Info("OnGotServerData:" + data);
}

// The modules exist before `Init`, so early calls find an object. `SDKLinkUI` relies on this when
// it uses `user` without a check.
std::unique_ptr<qvl::Push> QVLSDK::push = std::make_unique<qvl::Push>();
std::unique_ptr<qvl::Analystics> QVLSDK::analys = std::make_unique<qvl::Analystics>();
std::unique_ptr<qvl::User> QVLSDK::user = std::make_unique<qvl::User>();
std::unique_ptr<qvl::__LogSender> QVLSDK::log = std::make_unique<qvl::__LogSender>();

void QVLSDK::Init(std::shared_ptr<SDKCallback> callback) {
    engine::Log::Error("Init QVLSDK");
    if (mInf) return;
    // The host must be in place before `tryInit`, because `User::Init` copies it into the
    // receiver. A null argument selects the host that only logs.
    mInf = callback ? std::move(callback) : std::make_shared<DefaultSDKCallback>();
    NoteFirstDay();
    tryInit();
}

void QVLSDK::tryInit() {
    // In test mode the modules made at program start remain, but their `Init` is not called.
    if (test) return;
    analys = std::make_unique<qvl::Analystics>();
    push = std::make_unique<qvl::Push>();
    user = std::make_unique<qvl::User>();
    log = std::make_unique<qvl::__LogSender>();
    try {
        // The account goes first, as it makes the message receiver. The four share one `try`: if
        // `user->Init` throws, analytics, log and push are not started either, and the game goes
        // on.
        user->Init();
        analys->Init();
        log->Init();
        push->Init();
    } catch (const std::exception& error) {
        engine::Log::Warning(fmt::format("Init QVLSDK Fail:{}", error.what()));
    }
}

void QVLSDK::SendStartGameLog() {
    if (log) log->SendStartGameLog();
}

void QVLSDK::ShowAdAndVideo(int position, AdResultCallback resultCB) {
    if (push && !test) return push->ShowAdAndVideo(position, std::move(resultCB));
    // The flag tells whether the ad counts as played, not the code: in test mode, position -1
    // answers with true, `Video` and `未知`.
    if (resultCB) resultCB(test, qvl::Push::KindAt(position), AdPlayResultCode::未知, 0);
}

bool QVLSDK::checkCanDisplayVideoEnter(int position) { return push ? push->checkCanDisplayVideoEnter(position) : test; }

void QVLSDK::GetGamePromotionData(bool isOnlyForOne, int positioin, const PromotionCallback& onGotDatas) {
    // Without the module the callback is not called at all.
    if (!push) return;
    engine::Log::Error("GetGamePromotionData");
    push->GetGamePromotionData(isOnlyForOne, positioin, onGotDatas);
}

void QVLSDK::SendGamePromotionLog(int position, int adId) {
    if (push) push->SendGamePromotionLog(position, adId);
}

// Remote configuration wins over the data pushed by message, and the default comes last. If only
// `serverDynamicData` holds the key, with "5", the result is "5". A pushed value that is empty is
// returned as it is, while an empty remote one counts as missing.
std::string QVLSDK::GetServerParamS(const std::string& key, const std::string& defaultVal) {
    if (hasRemoteConfig(key)) return getRemoteStringParam(key, defaultVal);
    const auto found = serverDynamicData.find(key);
    return found == serverDynamicData.end() ? defaultVal : found->second;
}

bool QVLSDK::hasRemoteConfig(const std::string& key) { return user && user->hasRemoteParam(key); }

std::string QVLSDK::getRemoteStringParam(const std::string& key, const std::string& defaultVal) {
    return user ? user->getRemoteStringParam(key, defaultVal) : defaultVal;
}

std::string QVLSDK::getCountryCode() { return user ? user->getCountryCode() : std::string(); }

}  // namespace lumenar
