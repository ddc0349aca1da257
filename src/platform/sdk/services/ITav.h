#pragma once
#include <optional>
#include <string>

#include "core/Callbacks.h"

namespace engine {
class JavaClass;
}

namespace lumenar {

/// The maker's SDK as `TarnvikSDK` uses it. On a device the answers come as messages, not through the callbacks.
class ITav {
public:
    virtual ~ITav() = default;

    virtual void doInitTav(int appId) = 0;
    virtual const engine::JavaClass* GetSDKJavaClass() { return nullptr; }
    virtual void initLogFlag(CallBack_Void_S /*callback*/) {}
    virtual void getPackageListData() {}
    virtual void openKefu() {}
    virtual std::string getUid() = 0;
    virtual void getGameRank(CallBack_Void_S /*callBack*/) {}
    virtual void addRankData(const std::string& /*data*/) {}
    virtual void getBeatRat(int /*score*/, CallBack_Void_S /*callBack*/) {}
    virtual std::string getChannelID() = 0;
    virtual std::optional<std::string> getNickName() = 0;
    /// True when a request went out.
    virtual bool UpdateNickName(const std::string& nickName, const std::string& phoneNum, CallBack_Void_S callback) = 0;
    virtual void shareWeiXin(int /*score*/, CallBack_Void_S /*callback*/) {}
    virtual bool IsCanShareWX() { return false; }
    virtual void showInitAd() {}
    virtual void SetParamJson(int /*score*/, int /*maxLv*/, const std::string& /*items*/) {}
    virtual void openOldRank(const std::string& /*data*/, const std::string& /*linkType*/,
                             const std::string& /*paramJson*/) {}
    virtual int getUnReadMailNum() = 0;
    virtual void showMailDialogT() = 0;
    virtual bool showActivityPage() { return false; }
    virtual void ShowLotteryPage() {}
    virtual void ShareToWechat(bool /*isShareFriend*/, const std::string& /*title*/, const std::string& /*desc*/,
                               const std::string& /*iconUrl*/, const std::string& /*shareUrl*/,
                               CallBack_Void /*successBack*/, CallBack_Void /*failBack*/) {}
    virtual void jumpUserServerPage() {}
    virtual void jumpUserprivacyPage() {}
};

}  // namespace lumenar
