/*
 * Declares the device side of `ITav`, where most methods are a single forward to one Java method
 * through the shared binding `mJavaClass`. Plain getters return Java's value at once. Requests
 * with a later answer pass the name of the receiving method instead of the C++ callback, so that
 * name must match a method of `TarnvikSDK`.
 */
#pragma once
#include "platform/sdk/JavaBinding.h"
#include "platform/sdk/services/ITav.h"

namespace lumenar {

/// The SDK on a device. A request's last text names the method of `TarnvikSDK` that gets the answer.
class Tav_CN : public ITav {
public:
    void doInitTav(int appId) override;
    const engine::JavaClass* GetSDKJavaClass() override { return mJavaClass.Get(); }
    // `Tav_Editor` sends its downloaded list to the same `onGotPackageListData`, so both platforms
    // end in one handler.
    void getPackageListData() override { mJavaClass.Call("getPacksListT", "onGotPackageListData"); }
    void openKefu() override { mJavaClass.Call("showKefu"); }
    std::string getUid() override { return mJavaClass.Call<std::string>("getUid"); }
    void getGameRank(CallBack_Void_S) override { mJavaClass.Call("getAddRankT", "0", "onGotRankInfo"); }
    void addRankData(const std::string& data) override { mJavaClass.Call("addRankDataT", data, ""); }
    void getBeatRat(int score, CallBack_Void_S) override {
        // The score crosses to Java as text: 120 is sent as "120".
        mJavaClass.Call("getRateT", std::to_string(score), "onGotBeatRat");
    }
    std::string getChannelID() override { return mJavaClass.Call<std::string>("getChannelId"); }
    std::optional<std::string> getNickName() override;
    bool UpdateNickName(const std::string& nickName, const std::string& phoneNum, CallBack_Void_S) override;
    void shareWeiXin(int score, CallBack_Void_S) override;
    bool IsCanShareWX() override;
    void showInitAd() override { CallMethod("getAdPage"); }
    void SetParamJson(int score, int maxLv, const std::string& items) override;
    void openOldRank(const std::string& data, const std::string& linkType, const std::string&) override;
    int getUnReadMailNum() override { return mJavaClass.Call<int>("getNeverReadMailNum"); }
    void showMailDialogT() override { CallMethod("getMailPage"); }
    bool showActivityPage() override { return mJavaClass.Call<bool>("getActivityPage"); }
    void ShowLotteryPage() override;
    void jumpUserServerPage() override { mJavaClass.Call("jumpUserServerPage"); }
    void jumpUserprivacyPage() override { mJavaClass.Call("jumpUserprivacyPage"); }

    /// Calls with no or one argument. They do nothing until `doInitTav` has bound the class.
    void CallMethod(std::string_view method) { mJavaClass.Call(method); }
    // The type of the argument picks the overload. A string literal becomes a `std::string` and a
    // bool is passed as an int, while a double fits int and float equally well and does not
    // compile: write 1.5f, not 1.5.
    void CallMethod(std::string_view method, const std::string& param) { mJavaClass.Call(method, param); }
    void CallMethod(std::string_view method, int param) { mJavaClass.Call(method, param); }
    void CallMethod(std::string_view method, float param) { mJavaClass.Call(method, param); }

private:
    // Empty until `doInitTav` binds it; the methods in Tav_CN.cpp test it as a bool to learn
    // whether the SDK can be asked.
    JavaBinding mJavaClass;
};

}  // namespace lumenar
