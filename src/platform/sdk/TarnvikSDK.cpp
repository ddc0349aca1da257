/*
 * Starts the SDK and answers questions about the distribution channel, the network and two server
 * switches. `initSDK` stores the app id, sets up the service and the channel, and requests the
 * parameter package last. The answer comes back later through `onGotPackageListData`. The channel
 * tests share one helper that asks the service anew on each call, so no channel is cached here.
 */
#include "platform/sdk/TarnvikSDK.h"

#include <algorithm>

#include "core/blackboard/GameDataManager.h"
#include "core/log/Log.h"
#include "engine/app/Platform.h"
#include "engine/net/Network.h"
#include "platform/sdk/SDKManager.h"
#include "platform/sdk/ServerData.h"
#include "platform/sdk/TarnvikManager.h"
#include "platform/sdk/services/ITav.h"
#include "platform/sdk/services/ServerLibControl.h"

namespace lumenar {
namespace {

const Register<TarnvikSDK> kRegistered;

// Compares whole texts, so leading zeros count: "0001582" matches `IsCMMM`, while "1582" would
// not. Without a prefix nothing is logged.
bool IsChannel(std::initializer_list<std::string_view> ids, std::string_view logPrefix = {}) {
    const std::string channel = TarnvikSDK::getChannelID();
    if (!logPrefix.empty()) Log::d("{}{}", logPrefix, channel);
    return std::ranges::find(ids, channel) != ids.end();
}

/// The carrier's channel; none for any other, which leaves the channel as it is.
std::optional<GameChannel> CarrierChannel() {
    // The first match wins. Channel "0002160" fails the first three tests and gives
    // `GameChannel::CX`; "0000699" fails all four and gives none.
    if (TarnvikSDK::IsCMMM()) return GameChannel::CMMM;
    if (TarnvikSDK::IsCM()) return GameChannel::CM;
    if (TarnvikSDK::IsCU()) return GameChannel::CU;
    if (TarnvikSDK::IsCX()) return GameChannel::CX;
    return std::nullopt;
}

}  // namespace

void TarnvikSDK::Describe(Type<TarnvikSDK>& type) {
    type.Field("appId", &TarnvikSDK::appId)
        .Field("chanelId", &TarnvikSDK::chanelId)
        .Field("testParamKey", &TarnvikSDK::testParamKey)
        .Field("testParamValue", &TarnvikSDK::testParamValue)
        .Method("onGotPackageListData", &TarnvikSDK::onGotPackageListData)
        .Method("LeShiLoginStatus", &TarnvikSDK::LeShiLoginStatus)
        .Method("LoginQHSuccess", &TarnvikSDK::LoginQHSuccess)
        .Method("LoginAZSuccess", &TarnvikSDK::LoginAZSuccess)
        .Method("GetNeverReadMailNum", &TarnvikSDK::GetNeverReadMailNum)
        .Method("activityIconPath", &TarnvikSDK::activityIconPath)
        .Method("JumpIntoGameType", &TarnvikSDK::JumpIntoGameType)
        .Method("myGoods", &TarnvikSDK::myGoods)
        .Method("AddItem", &TarnvikSDK::AddItem)
        .Method("addUserItem", &TarnvikSDK::addUserItem)
        .Method("giveUserReward", &TarnvikSDK::giveUserReward)
        .Method("reduceUserItems", &TarnvikSDK::reduceUserItems)
        .Method("IsNameOK", &TarnvikSDK::IsNameOK)
        .Method("onGotRankInfo", &TarnvikSDK::onGotRankInfo)
        .Method("onGotBeatRat", &TarnvikSDK::onGotBeatRat)
        .Method("ShareoWXCallback", &TarnvikSDK::ShareoWXCallback);
}

// The order matters to whoever reads the cells: app id and channel are stored before the package
// is requested, so they are in place when its answer is applied.
void TarnvikSDK::initSDK() {
    GameDataManager::setVal(G_DataType::GAME_APP_ID, appId);
    initAPI();
    getPackageListData();
}

void TarnvikSDK::initAPI() {
    Log::d("initAPI-V2");
    engine::Log::Error("TarnvitSDK InitAPI");
    // On a device the channel typed in the editor must not count, so it is dropped before the
    // service starts.
    if (!engine::Platform::IsEditor()) chanelId.clear();
    ServerLibControl::getTav().doInitTav(appId);
    // A scene without the node "SDKManager" goes on with the channel as it is, rather than failing here.
    if (const Ref<SDKManager> manager = SDKManager::Instance()) manager->Initialize();
    // Comes after the manager's `Initialize`, so a carrier found here overrides a channel set
    // earlier.
    if (const std::optional<GameChannel> carrier = CarrierChannel()) GameDataManager::setCurrentChannel(*carrier);
    // The channel's text is stored for every channel, also for those that are no carrier's and
    // leave the current channel alone.
    GameDataManager::setVal(G_DataType::Channel_ID, getChannelID());
}

void TarnvikSDK::getPackageListData() { ServerLibControl::getTav().getPackageListData(); }

// Use the reference at once and do not keep it: `RegisterLanguageInf` may replace the provider,
// and a reference does not hold the old one alive.
LanguageInf& TarnvikSDK::getLangugae() { return *TarnvikManager::mLanguageInf; }

std::string TarnvikSDK::getChannelID() { return ServerLibControl::getTav().getChannelID(); }

bool TarnvikSDK::IsCMMM() { return IsChannel({"0001582"}, "MM : "); }
bool TarnvikSDK::IsCM() { return IsChannel({"1000000"}, "CM : "); }
bool TarnvikSDK::IsCU() { return IsChannel({"2000000"}, "CU : "); }
bool TarnvikSDK::IsCX() { return IsChannel({"3000000", "0002160"}, "CX : "); }
bool TarnvikSDK::getIs360Channel() { return IsChannel({"0000843"}, "getIs360Channel:"); }
bool TarnvikSDK::isBaiduChannel() { return IsChannel({"0001214", "0002150", "0000700"}); }
bool TarnvikSDK::IsOppoChannel() { return IsChannel({"0002275", "0001142"}); }
bool TarnvikSDK::IsHuaweiChannel() { return IsChannel({"0000699"}); }
bool TarnvikSDK::IsVIVOChannel() { return IsChannel({"0002427"}); }
bool TarnvikSDK::is4399() { return IsChannel({"0001062"}, "CX : "); }
bool TarnvikSDK::isPPS() { return IsChannel({"0002195", "0002196", "0002197", "0002341", "0002343"}, "CX : "); }
bool TarnvikSDK::IsAliOS() { return IsChannel({"0002490"}); }

bool TarnvikSDK::IsHaveInternet() { return engine::Network::IsReachable(); }

// The channel goes first: on "0000699" the result is true even if the server sends "ShowBtUI" as
// 0. On a channel that is not forced, 0 gives false and a missing parameter gives true.
bool TarnvikSDK::UseValidateUI(bool /*isGift*/) {
    return IsForceValidateUIChannel() || ServerData::GetBoolParam("ShowBtUI", true);
}

// Off by default, so the lottery stays hidden until the server sends a number above 0.
bool TarnvikSDK::IsShowLottery() { return ServerData::GetBoolParam("ShowCjGifts", false); }

}  // namespace lumenar
