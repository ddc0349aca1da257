/*
 * Drives the maker's Java API on a device. `doInitTav` has to come first, because it binds
 * `mJavaClass`, through which the other requests go, apart from the WeChat calls, which name their
 * own Java class. Callback parameters are left unused here: the answer arrives later as a message
 * to the method named in the request.
 */
#include "platform/sdk/services/Tav_CN.h"

#include "core/items/ItemManager.h"
#include "core/log/Log.h"
#include "platform/sdk/JavaNames.h"
#include "platform/sdk/qvl/QVLSDK.h"

namespace lumenar {

void Tav_CN::doInitTav(int appId) {
    // The binding doubles as the "already initialised" mark, so a repeated call does not run
    // `initAPIT` again.
    if (mJavaClass) return;
    mJavaClass.Bind(java::kSdkApi);
    Log::d("mJavaClass:{}", mJavaClass.Name());
    engine::Log::Info("initAPIT start--V2");
    mJavaClass.Call("initAPIT", engine::JavaActivity(), appId, "");
    engine::Log::Info("InitSDK Successed-V2");
    QVLSDK::Init();
}

std::optional<std::string> Tav_CN::getNickName() {
    if (!mJavaClass) return std::nullopt;
    return mJavaClass.Call<std::string>("getNickNameT");
}

bool Tav_CN::UpdateNickName(const std::string& nickName, const std::string& phoneNum, CallBack_Void_S) {
    mJavaClass.Call("updateUserT", nickName, phoneNum, "IsNameOK");
    // True says that the class was bound, not that the name was accepted; that answer goes to
    // `IsNameOK`.
    return static_cast<bool>(mJavaClass);
}

void Tav_CN::shareWeiXin(int score, CallBack_Void_S) {
    engine::JavaClass(java::kWeChatApi).Call("shareWeiXin", engine::JavaActivity(), score, "ShareoWXCallback");
}

bool Tav_CN::IsCanShareWX() {
    return mJavaClass && engine::JavaClass(java::kWeChatApi).Call<bool>("checkWXShare", engine::JavaActivity());
}

void Tav_CN::SetParamJson(int score, int maxLv, const std::string& items) {
    CallMethod("setPlayerScore", score);
    CallMethod("setPlayerLevel", maxLv);
    CallMethod("setPlayerDropCount", items);
}

void Tav_CN::openOldRank(const std::string& data, const std::string& linkType, const std::string&) {
    CallMethod("setPlayerData", data);
    CallMethod("showWebPage", linkType);
}

void Tav_CN::ShowLotteryPage() {
    // Leaves before `ItemManager::instance` is dereferenced; once the class is bound, that
    // instance must exist.
    if (!mJavaClass) return;
    ItemManager& items = *ItemManager::instance;
    mJavaClass.Call("showLotteryPage", items.GetItem(ItemID::Coin).Count(), items.GetItem(ItemID::Diamond).Count());
}

}  // namespace lumenar
