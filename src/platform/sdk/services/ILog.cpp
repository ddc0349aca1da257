#include "platform/sdk/services/ILog.h"

#include <nlohmann/json.hpp>

#include "core/log/Log.h"
#include "platform/sdk/JavaNames.h"
#include "platform/sdk/SDKUtils.h"
#include "platform/sdk/TarnvikManager.h"
#include "platform/sdk/TarnvikSDK.h"

namespace lumenar {

void ILog::WritePageRecord(bool isPage, std::string_view from, std::string_view to, std::string_view mark) {
    InitLog(LogType::页面跳转日志);
    SendPageLog(isPage, from, to, mark);
    CallMethod("setPageType", isPage ? 1 : 2);
    CallMethod("setPageFrom", from);
    CallMethod("setPageTo", to);
    CallMethod("setPageRemark", mark);
    SendLog(LogType::页面跳转日志);
}

void Log_CN::doInitLog() {
    const Ref<TarnvikManager> manager = TarnvikManager::instance;
    if (!manager || !manager->tarnvikSDK) return;
    mJavaClass = TarnvikSDK::GetSDKJavaClass();
    if (mJavaClass) BindLogClass();
}

void Log_CN::BindLogClass() {
    mLogJavaCls.Bind(java::kLogApi);
    Log::d("mLogJavaCls:{}", mLogJavaCls.Name());
}

void Log_CN::Set(std::string_view method, const engine::JavaValue& param, std::string_view kind) {
    if (!mLogJavaCls) return;
    try {
        mLogJavaCls.Get()->Invoke(method, {&param, 1});
    } catch (const engine::JavaException& error) {
        Log::e("调用日志方法({}) :: {} 发生了错误。{}", kind, method, error.what());
    }
}

void Log_Editor::CallMethod(std::string_view method, std::string_view param) {
    if (logData) logData->insert_or_assign(std::string(method), std::string(param));
}

void Log_Editor::SendLog(LogType) {
    if (!logData) return Log::w("日志信息为空?");
    Json record = Json::object();
    for (const auto& [setter, value] : *logData) record[setter] = value;
    Log::w("sendLog : {}", SDKUtils::Serialize(record));
}

}  // namespace lumenar
