/*
 * Does the module work that takes more than one forwarded call: making the message receiver,
 * filling a run record, and starting and showing ads. `QVLSDK` calls in here, and the work goes on
 * to the services of `QVLControl` or to `LAdsAPI`. Both `User::Init` and the run record read
 * `QVLSDK::mInf`, so the host has to be set before them.
 */
#include "platform/sdk/qvl/Modules.h"

#include "core/log/Log.h"
#include "platform/ads/LAdsAPI.h"
#include "platform/sdk/JavaNames.h"
#include "platform/sdk/qvl/Receivers.h"

namespace lumenar::qvl {

void User::Init() {
    // The receiver gets its host before `doInit`, so a message that arrives during the start can
    // already be forwarded.
    callback = Node::Create(java::kFacadeNode)->Add<SDKCallbackInf>();
    callback->callback = QVLSDK::mInf;
    QVLControl::getUserImpl().doInit(callback);
}

void __LogSender::SendPlayLog(int code, int revieveCount, float distance, float score, int gameTimeSeconds,
                              int coinCollection) {
    constexpr int kRunRecord = 1;
    // Before the start there is no host to ask for the level, and a record without it is not sent.
    if (!QVLSDK::mInf) return engine::Log::Warning("A run record before QVLSDK::Init is dropped");
    InitLog(kRunRecord);
    // The casts cut toward zero: a score of 12.9 is recorded as 12.
    SetDeathScore(static_cast<int>(score));
    SetDeathDistance(static_cast<int>(distance));
    SetDeathRoadName(QVLSDK::mInf->GetGameLevel(false));
    SetDeathRevieveCount(revieveCount);
    SetDeathCoinCollection(coinCollection);
    SetDeathGameTime(gameTimeSeconds);
    SetDeathResult(code);
    SendLog(kRunRecord);
}

void Push::Init() {
    try {
        // If this throws, `initModule` is skipped as well.
        ads::LAdsAPI::InitSDK();
        QVLControl::getPushImpl().initModule();
    } catch (...) {
        // A game whose ads cannot start plays on without them.
    }
}

void Push::ShowAdAndVideo(int position, QVLSDK::AdResultCallback resultCB) {
    engine::Log::Error(fmt::format("ShowAdAndVideo >>> {}", position));
    // The position is captured so that the answer can name its kind: -1 reports `Video`, 0 reports
    // `AD`. Any ad that did not play gets the same code, whatever the cause.
    ads::LAdsAPI::ShowAd(position, [position, resultCB = std::move(resultCB)](bool played) {
        if (resultCB) resultCB(played, KindAt(position), played ? AdPlayResultCode::成功 : AdPlayResultCode::未知, 0);
    });
}

bool Push::checkCanDisplayVideoEnter(int position) {
    return ads::LAdsAPI::checkCanShowEnter(ads::AdType::Video, position);
}

}  // namespace lumenar::qvl
