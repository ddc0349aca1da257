#pragma once
#include "core/Callbacks.h"
#include "platform/ads/AdDetail.h"

namespace lumenar::ads {

/// The module's only way to the ad networks. Their events come back through `LoadEvents`.
class IPlat {
public:
    virtual ~IPlat() = default;

    virtual bool HasAdType(const std::string& platName, AdType type) = 0;
    virtual void ShowAd(int position, AdType poolType, const AdDetail& item) = 0;
    virtual void GetAdConfig(CallBack_Void_S callback) = 0;
    virtual std::string GetDefaultAdConfig() = 0;
    virtual void LoadAd(AdType poolType, const AdUnits& items) = 0;
    virtual void setEventObjName(const std::string& name) = 0;
    virtual void SendNXLog(const std::string& plat, int type, int position, const std::string& message,
                           const std::string& unit) = 0;
    virtual void SendFirebaseLog(const std::string& category, const std::string& action) = 0;
    virtual void SendFacebookLog(const std::string& eventName, const std::string& data) = 0;
    virtual bool CheckIsVIP() = 0;
    virtual void log(const std::string& message) = 0;

    /// Describes a unit to the SDK.
    static Json ToJson(AdType poolType, const AdDetail& detail);
};

class PlatManager {
public:
    /// The maker's ad SDK, or in the editor a platform that does nothing.
    static IPlat& CurrentPlat();
};

}  // namespace lumenar::ads
