/*
 * Carries requests about account, ranks and sharing to the service and brings the answers back to
 * the callers. For nickname, rank list and sharing, the caller's callback is kept in a member and
 * the service gets a `Receiver` instead, which leads to the matching answer method. There is one
 * slot for each of these kinds, so a new request replaces the callback of the one before. An
 * answer does not empty the slot.
 */
#include <nlohmann/json.hpp>

#include "core/blackboard/GameDataManager.h"
#include "core/log/Log.h"
#include "engine/base/DateTime.h"
#include "platform/sdk/SDKUtils.h"
#include "platform/sdk/TarnvikManager.h"
#include "platform/sdk/TarnvikSDK.h"
#include "platform/sdk/ranks/RankManager.h"
#include "platform/sdk/services/ITav.h"
#include "platform/sdk/services/ServerLibControl.h"
#include "platform/sdk/text/LanguageInf.h"

namespace lumenar {
namespace {

ITav& Sdk() { return ServerLibControl::getTav(); }

/// Takes a copy, since a callback may replace itself with a new request.
template <class Callback, class Result>
void Answer(Callback callback, const Result& result) {
    // A message may arrive before any request was made, and calling an empty `std::function` would
    // throw.
    if (callback) callback(result);
}

// Gives "0" while `Game_Status` is 0, otherwise the stored start time as text.
std::string RunStartTime() {
    if (GameDataManager::getVali(G_DataType::Game_Status) == 0) return "0";
    const std::string startTime = GameDataManager::getValstr(G_DataType::Game_Time_Start, true);
    Log::d("game start at : {}", startTime);
    return startTime;
}

}  // namespace

// The service may answer after this component is gone. The lambda therefore holds a `Ref` and
// tests it, where a bare `this` would dangle.
CallBack_Void_S TarnvikSDK::Receiver(void (TarnvikSDK::*method)(const std::string&)) {
    return [self = Ref<TarnvikSDK>(this), method](const std::string& text) {
        if (self) ((*self).*method)(text);
    };
}

std::string TarnvikSDK::getUid() { return Sdk().getUid(); }
std::optional<std::string> TarnvikSDK::getNickName() { return Sdk().getNickName(); }
const engine::JavaClass* TarnvikSDK::GetSDKJavaClass() { return Sdk().GetSDKJavaClass(); }

// False without a network means that nothing was sent: the new callback is dropped uncalled, and
// one kept from an earlier request stays.
bool TarnvikSDK::UpdateNickName(const std::string& nickName, const std::string& phoneNum, CallBack_Void_B callback) {
    if (!IsHaveInternet()) {
        TarnvikManager::UI().ShowAlertTip(getLangugae().getNetErrorTip());
        return false;
    }
    // Stored before the request, so that it is in place even if the answer arrives during the
    // call.
    mUpdateNicknameCallback = std::move(callback);
    return Sdk().UpdateNickName(nickName, phoneNum, Receiver(&TarnvikSDK::IsNameOK));
}

// Status 1 answers true. Status 0 shows the tip about the word and answers false. A missing
// status, or one that is no number, answers false without a tip, because an empty optional equals
// neither 0 nor 1.
void TarnvikSDK::IsNameOK(const std::string& res) {
    Log::d("IsNameOK___{}", res);
    if (!mUpdateNicknameCallback) return;
    const Json answer = SDKUtils::ParseObject(res);
    const std::optional<int> status =
        SDKUtils::Find(answer, "status") ? engine::ParseInt(SDKUtils::RequireText(answer, "status")) : std::nullopt;
    // A status of another number leaves the caller without an answer.
    if (status && *status != 0 && *status != 1) return;
    if (status == 0) TarnvikManager::UI().ShowAlertTip(getLangugae().getSensitivewordTip());
    Answer(mUpdateNicknameCallback, status == 1);
}

// Without a network the player sees a note and the callback is not called, so a caller must not
// wait for it.
void TarnvikSDK::getGameRank(OnGetServiceData callBack) {
    if (!IsHaveInternet()) return TarnvikManager::UI().showNotePanel(NOTE_FROM::GET_RANK_DATA, NOTE_REASON::NO_NET, "");
    getRankDataCallBack = std::move(callBack);
    Sdk().getGameRank(Receiver(&TarnvikSDK::onGotRankInfo));
}

void TarnvikSDK::onGotRankInfo(const std::string& data) { Answer(getRankDataCallBack, data); }

void TarnvikSDK::getBeatRat(int score) { Sdk().getBeatRat(score, Receiver(&TarnvikSDK::onGotBeatRat)); }

// The answer goes to the rank manager rather than to a callback, and is dropped when there is no
// such manager.
void TarnvikSDK::onGotBeatRat(const std::string& data) {
    if (data.empty()) return;
    Log::d("onGotBeatRat:{}", data);
    if (RankManager::instance) RankManager::instance->onGotBeatOver(data);
}

// Without a network the score is dropped silently; it is not queued here for a later try.
void TarnvikSDK::addRankData(int score) {
    if (!IsHaveInternet()) return;
    // A player without a nickname is still uploaded: the member "nickname" is then a JSON null.
    const std::optional<std::string> nickName = getNickName();
    // The server expects the date under "distance".
    const std::string upload = SDKUtils::Serialize({{"score", score},
                                                    {"startTime", RunStartTime()},
                                                    {"nickname", nickName ? Json(*nickName) : Json()},
                                                    {"distance", engine::DateTime::Now().ToString()}});
    Log::d("uploadScore:{}", upload);
    Sdk().addRankData(upload);
}

void TarnvikSDK::initLogFlag(OnGetServiceData callback) { Sdk().initLogFlag(std::move(callback)); }

void TarnvikSDK::shareWeiXin(int score, CallBack_Void_B onShareResult) {
    mOnShareResult = std::move(onShareResult);
    Sdk().shareWeiXin(score, Receiver(&TarnvikSDK::ShareoWXCallback));
}

// Only a text that reads as the number 1 counts as shared. Any other number, or a text that is no
// number, reports false.
void TarnvikSDK::ShareoWXCallback(const std::string& data) { Answer(mOnShareResult, engine::ParseInt(data) == 1); }

bool TarnvikSDK::IsCanShareWX() { return Sdk().IsCanShareWX(); }

void TarnvikSDK::ShareToWechat(bool isShareFriend, const std::string& title, const std::string& desc,
                               const std::string& iconUrl, const std::string& shareUrl, CallBack_Void successBack,
                               CallBack_Void failBack) {
    Sdk().ShareToWechat(isShareFriend, title, desc, iconUrl, shareUrl, std::move(successBack), std::move(failBack));
}

}  // namespace lumenar
