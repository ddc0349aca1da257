#pragma once
#include <map>
#include <optional>

#include "platform/sdk/JavaBinding.h"
#include "platform/sdk/logs/LogSender.h"

namespace lumenar {

/// Carries analytics records: `InitLog` opens one, each `CallMethod` sets a field and `SendLog` sends it.
class ILog {
public:
    virtual ~ILog() = default;

    virtual void doInitLog() {}
    virtual void InitLog(LogType /*type*/) {}
    virtual void SendLog(LogType /*type*/) {}

    // For a service that takes whole records. They are called before the fields are set.
    virtual void sendPlayLog(const std::string& /*baseData*/, int /*score*/, int /*game_star*/, int /*coin*/,
                             int /*distance*/, int /*game_level*/, int /*resurrect_count*/, const std::string& /*cost*/,
                             int /*diamond*/, int /*code*/, const std::string& /*items*/, int /*time*/, int /*path*/) {}
    virtual void sendConsumeLog(bool /*isBuy*/, const std::string& /*baseData*/, int /*costItemId*/, int /*itemId*/,
                                int /*curLv*/, int /*costNum*/, int /*path*/, int /*maxLv*/) {}
    virtual void SendCollectInfo(int /*type*/, const std::string& /*message*/, int /*model*/) {}
    virtual void SendTmpLog(const std::string& /*baseData*/, const std::string& /*message*/, int /*type*/,
                            int /*level*/, const std::string& /*petId*/) {}
    virtual void SendDebugLog(const std::string& /*baseData*/, int /*uniqueId*/, int /*page*/,
                              const std::string& /*param*/) {}
    virtual void SendPageLog(bool /*isPage*/, std::string_view /*from*/, std::string_view /*to*/,
                             std::string_view /*mark*/) {}

    virtual void CallMethod(std::string_view /*method*/, float /*param*/) {}
    virtual void CallMethod(std::string_view /*method*/, int /*param*/) {}
    virtual void CallMethod(std::string_view /*method*/, std::string_view /*param*/) {}

    /// Opens, fills and sends a page record, which the tool library sends too.
    void WritePageRecord(bool isPage, std::string_view from, std::string_view to, std::string_view mark);
};

class Log_CN : public ILog {
public:
    /// Binds the log class, provided that the SDK is bound.
    void doInitLog() override;
    void BindLogClass();
    void InitLog(LogType type) override { mLogJavaCls.Call("initLogT", static_cast<int>(type)); }
    void SendLog(LogType type) override { mLogJavaCls.Call("sendLogT", static_cast<int>(type), "OnSendLogResult"); }
    void CallMethod(std::string_view method, float param) override { Set(method, param, "float"); }
    void CallMethod(std::string_view method, int param) override { Set(method, param, "int"); }
    void CallMethod(std::string_view method, std::string_view param) override {
        Set(method, std::string(param), "string");
    }

private:
    void Set(std::string_view method, const engine::JavaValue& param, std::string_view kind);

    const engine::JavaClass* mJavaClass = nullptr;  ///< the SDK's main class, which must be bound first
    JavaBinding mLogJavaCls;
};

/// Writes each record to the log.
class Log_Editor : public ILog {
public:
    void InitLog(LogType) override { logData.emplace(); }
    void SendLog(LogType) override;
    void CallMethod(std::string_view method, float param) override { CallMethod(method, engine::ToText(param)); }
    void CallMethod(std::string_view method, int param) override { CallMethod(method, engine::ToText(param)); }
    void CallMethod(std::string_view method, std::string_view param) override;

private:
    std::optional<std::map<std::string, std::string, std::less<>>> logData;  ///< by setter
};

}  // namespace lumenar
