/*
 * Holds the device side of the account and log services, and the getters that choose between
 * editor and device classes. Calls go to Java classes by name; an account query without a Java
 * counterpart logs that and returns a fallback.
 */
#include "platform/sdk/qvl/QVLControl.h"

#include "core/log/Log.h"
#include "platform/sdk/JavaNames.h"

namespace lumenar {

namespace QVLSDKUSER {

// Only logs. The calling method still has to return its own fallback value.
void IUser::printNotImpl(std::string_view method) {
    engine::Log::Error(fmt::format("{}方法在平台({})没有实现", method, engine::EnumName(QVLControl::mPlat)));
}

void User_CN::doInit(Ref<SDKCallbackInf> /*inf*/) {
    constexpr int kFacadeAppId = 100100;
    // All the Java calls share one `try`, so the first that throws skips those after it: a failing
    // `getChannelId` also leaves `initAPIT` and `doInit` uncalled.
    try {
        engine::Log::Info("cid=" + engine::JavaClass(java::kAccountApi).Call<std::string>("getChannelId"));
        const engine::JavaClass sdk(java::kSdkApi);
        sdk.Call("initAPIT", engine::JavaActivity(), kFacadeAppId, "");
        sdk.Call("doInit", 1, "");
    } catch (...) {
        // Without the account SDK the facade runs on its defaults.
    }
}

int User_CN::getNeverReadMailNum() {
    printNotImpl("getNeverReadMailNum");
    return 0;
}

std::string User_CN::getRemoteStringParam(const std::string& /*key*/, const std::string& defaultVal) {
    printNotImpl("getRemoteStringParam");
    // Handing back the caller's default makes the lookup neutral for whoever asked.
    return defaultVal;
}

}  // namespace QVLSDKUSER

void QVLSDKLOG::Log_CN::Init() { mJava.TryBind(java::kLogApi); }

QVLSDKUSER::IUser& QVLControl::getUserImpl() {
    // The order of the type arguments matters: interface, editor class, device class.
    return ServiceForPlatform<QVLSDKUSER::IUser, QVLSDKUSER::User_Editor, QVLSDKUSER::User_CN>();
}

QVLSDKLOG::ILog& QVLControl::getLogImpl() {
    return ServiceForPlatform<QVLSDKLOG::ILog, QVLSDKLOG::Log_Editor, QVLSDKLOG::Log_CN>();
}

QVLSDKPUSH::IPush& QVLControl::getPushImpl() {
    return ServiceForPlatform<QVLSDKPUSH::IPush, QVLSDKPUSH::Push_Editor, QVLSDKPUSH::Push_CN>();
}

QVLSDKANALY::IAnaly& QVLControl::getAnalyImpl() {
    return ServiceForPlatform<QVLSDKANALY::IAnaly, QVLSDKANALY::Analy_Editor, QVLSDKANALY::Analy_Not>();
}

}  // namespace lumenar
