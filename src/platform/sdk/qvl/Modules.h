/*
 * Declares the four modules that `QVLSDK` owns and starts: account, analytics, run records and
 * ads. They are thin: most calls go straight to the service that `QVLControl` picks, so editor and
 * device differ there and not here. The account module alone keeps state, the receiver made by its
 * `Init`.
 */
#pragma once
#include "platform/sdk/qvl/QVLControl.h"
#include "platform/sdk/qvl/QVLSDK.h"

namespace lumenar::qvl {

/// The account: it makes the node that receives the facade's messages.
class User {
public:
    void Init();
    // None until `Init` has made the receiver; `SDKLinkUI::inf` relies on that to tell whether the
    // start has happened.
    engine::Ref<SDKCallbackInf> getInf() const { return callback; }
    int getNeverReadMailNum() const { return QVLControl::getUserImpl().getNeverReadMailNum(); }
    std::string getCountryCode() const { return QVLControl::getUserImpl().getCountry(); }
    // A parameter counts as present only if its remote text is not empty.
    bool hasRemoteParam(const std::string& key) const {
        return !QVLControl::getUserImpl().getRemoteStringParam(key, "").empty();
    }
    // Asks the service twice, once for presence and once for the value. A remote text that is
    // empty therefore yields `defaultVal`.
    std::string getRemoteStringParam(const std::string& key, const std::string& defaultVal) const {
        return hasRemoteParam(key) ? QVLControl::getUserImpl().getRemoteStringParam(key, defaultVal) : defaultVal;
    }

    engine::Ref<SDKCallbackInf> callback;
};

class Analystics {
public:
    void Init() { QVLControl::getAnalyImpl().Init(); }
};

/// The facade's run records.
class __LogSender {
public:
    void Init() { QVLControl::getLogImpl().Init(); }
    // The start of a game travels as a run record with marker values: result -100, and -1 for
    // revive count, distance and score. The casts in `SendPlayLog` leave -1 unchanged.
    void SendStartGameLog() { SendPlayLog(-100, -1, -1, -1, 0, 0); }
    void SendPlayLog(int code, int revieveCount, float distance, float score, int gameTimeSeconds, int coinCollection);

    // `InitLog` opens a record, the `SetDeath` calls fill it and `SendLog` closes it;
    // `SendPlayLog` keeps that order and passes the same type to both ends.
    void InitLog(int logType) { QVLControl::getLogImpl().InitLog(logType); }
    void SendLog(int logType) { QVLControl::getLogImpl().SendLog(logType); }
    void SetDeathScore(int score) { QVLControl::getLogImpl().SetDeathScore(score); }
    void SetDeathDistance(int distance) { QVLControl::getLogImpl().SetDeathDistance(distance); }
    void SetDeathRoadName(int level) { QVLControl::getLogImpl().SetDeathRoadName(level); }
    void SetDeathRevieveCount(int count) { QVLControl::getLogImpl().SetDeathRevieveCount(count); }
    void SetDeathResult(int code) { QVLControl::getLogImpl().SetDeathResult(code); }
    void SetDeathCoinCollection(int coins) { QVLControl::getLogImpl().SetDeathCoinCollection(coins); }
    void SetDeathGameTime(int seconds) { QVLControl::getLogImpl().SetDeathGameTime(seconds); }
};

/// Starts the ad module and plays its ads. This edition promotes no other games.
class Push {
public:
    // Only the sign matters: -1 and -7 are both `Video`, while 0 and 7 are both `AD`.
    static PushType KindAt(int position) { return position < 0 ? PushType::Video : PushType::AD; }

    void Init();
    void ShowAdAndVideo(int position, QVLSDK::AdResultCallback resultCB);
    bool checkCanDisplayVideoEnter(int position);
    void GetGamePromotionData(bool /*isOnlyForOne*/, int /*positioin*/, const QVLSDK::PromotionCallback& onGotDatas) {
        // An empty list is delivered before the call returns, so a caller that waits for the
        // answer still gets one.
        if (onGotDatas) onGotDatas({});
    }
    void SendGamePromotionLog(int /*position*/, int /*adId*/) {}
};

}  // namespace lumenar::qvl
