/*
 * Passes the module's requests on to the ad SDK in Java, or swallows them where there is none.
 * `PlatZR` forwards each call by method name and turns ad units into JSON text through `ToJson`,
 * while `PlatEmpty` gives neutral answers. `CurrentPlat` chooses between them, so callers need not
 * know which one they hold.
 */
#include "platform/ads/IPlat.h"

#include <nlohmann/json.hpp>

#include "platform/ads/Handler.h"
#include "platform/sdk/JavaBinding.h"
#include "platform/sdk/JavaNames.h"
#include "platform/sdk/SDKUtils.h"

namespace lumenar::ads {
namespace {

class PlatZR : public IPlat {
public:
    PlatZR() { mJava.TryBind(java::kAdApi); }

    bool HasAdType(const std::string& platName, AdType type) override {
        return mJava.Call<bool>("hasAdType", platName, static_cast<int>(type));
    }
    void ShowAd(int position, AdType poolType, const AdDetail& item) override {
        mJava.Call("ShowAd", position, SDKUtils::Serialize(ToJson(poolType, item)));
    }
    // The answer does not come back as a return value: Java gets the name of the receiver's node
    // and of the method to call on it, so the text "OnResult" must match
    // `ADStringCallback::OnResult`. Without a binding no receiver is created and `callback` is
    // never called.
    void GetAdConfig(CallBack_Void_S callback) override {
        if (!mJava) return;
        const Ref<ADStringCallback> receiver = ADStringCallback::newInstance("getADConfig", std::move(callback));
        mJava.Call("getAdConfig", receiver->node->Name(), "OnResult");
    }
    std::string GetDefaultAdConfig() override { return mJava.Call<std::string>("getDefaultAdConfig"); }
    void LoadAd(AdType poolType, const AdUnits& items) override {
        // Starts as an array so that an empty list is sent as [] and not as null. The entries of
        // `items` are dereferenced and must not be null.
        Json batch = Json::array();
        for (const AdUnit& unit : items) batch.push_back(ToJson(poolType, *unit));
        mJava.Call("LoadAd", static_cast<int>(poolType), SDKUtils::Serialize(batch));
    }
    void setEventObjName(const std::string& name) override { mJava.Call("setEventObjName", name); }
    void SendNXLog(const std::string& plat, int type, int position, const std::string& message,
                   const std::string& unit) override {
        mJava.Call("sendNXLog", plat, type, position, message, unit);
    }
    void SendFirebaseLog(const std::string& category, const std::string& action) override {
        mJava.Call("sendFirebaseLog", category, action);
    }
    void SendFacebookLog(const std::string& eventName, const std::string& data) override {
        mJava.Call("sendFacebookLog", eventName, data);
    }
    bool CheckIsVIP() override { return mJava.Call<bool>("checkIsVIP"); }
    void log(const std::string& message) override { mJava.Call("log", message); }

private:
    JavaBinding mJava;
};

// Answers no to questions and returns an empty default configuration. `GetAdConfig` drops its
// callback without calling it, so a caller must not rely on getting an answer.
class PlatEmpty : public IPlat {
public:
    bool HasAdType(const std::string&, AdType) override { return false; }
    void ShowAd(int, AdType, const AdDetail&) override {}
    void GetAdConfig(CallBack_Void_S) override {}
    std::string GetDefaultAdConfig() override { return {}; }
    void LoadAd(AdType, const AdUnits&) override {}
    void setEventObjName(const std::string&) override {}
    void SendNXLog(const std::string&, int, int, const std::string&, const std::string&) override {}
    void SendFirebaseLog(const std::string&, const std::string&) override {}
    void SendFacebookLog(const std::string&, const std::string&) override {}
    bool CheckIsVIP() override { return false; }
    void log(const std::string&) override {}
};

}  // namespace

// The braces make a JSON object only while every entry is a pair that starts with a string; one
// entry of another shape would turn the whole into an array. A unit without `bgColor` keeps the
// key with a null value. The pool enters only through "revert". The result holds the app key, so
// it must stay out of the logs.
Json IPlat::ToJson(AdType poolType, const AdDetail& detail) {
    return {{"channel", detail.mAdPlat},
            {"type", detail.mAdUnitType},
            {"appId", detail.mAdAppID},
            {"appKey", detail.mAdAppKey},
            {"unit", detail.mAdUnitID},
            {"bottom", detail.bottom},
            {"bgColor", detail.bgColor ? Json(*detail.bgColor) : Json()},
            {"revert", detail.toJson(poolType)}};
}

IPlat& PlatManager::CurrentPlat() { return ServiceForPlatform<IPlat, PlatEmpty, PlatZR>(); }

}  // namespace lumenar::ads
