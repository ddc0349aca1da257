/*
 * Defines the service interfaces behind the modules, each with an editor class and a device class.
 * A caller asks `QVLControl` for an interface and need not know which class answers. The log, push
 * and analytics interfaces have empty default bodies, so a class overrides only what its platform
 * supports, whereas the account interface makes each class answer every query.
 */
#pragma once
#include "platform/sdk/JavaBinding.h"
#include "engine/base/Ref.h"

namespace lumenar {

// A declaration is enough here, because this header names the receiver only as the argument of
// `Ref`.
class SDKCallbackInf;

namespace QVLSDKUSER {

// The queries are pure virtual because each must return something, and a platform has to choose
// its own fallback.
class IUser {
public:
    virtual ~IUser() = default;

    virtual void doInit(engine::Ref<SDKCallbackInf> inf) = 0;
    virtual int getNeverReadMailNum() = 0;
    virtual std::string getRemoteStringParam(const std::string& key, const std::string& defaultVal) = 0;
    virtual std::string getCountry() = 0;

    static void printNotImpl(std::string_view method);
};

// The device account. Only `doInit` reaches Java; the queries answer with fixed values or the
// caller's default.
class User_CN : public IUser {
public:
    void doInit(engine::Ref<SDKCallbackInf> inf) override;
    int getNeverReadMailNum() override;
    std::string getRemoteStringParam(const std::string& key, const std::string& defaultVal) override;
    std::string getCountry() override { return "CN"; }
};

class User_Editor : public IUser {
public:
    void doInit(engine::Ref<SDKCallbackInf>) override {}
    // One unread mail in the editor, against 0 on the device, gives the mail display something to
    // show there.
    int getNeverReadMailNum() override { return 1; }
    std::string getRemoteStringParam(const std::string&, const std::string& defaultVal) override { return defaultVal; }
    std::string getCountry() override { return "CN"; }
};

}  // namespace QVLSDKUSER

namespace QVLSDKANALY {

class IAnaly {
public:
    virtual ~IAnaly() = default;

    virtual void Init() {}
};

// Both classes inherit the empty `Init`, so starting analytics has no effect on either platform.
class Analy_Editor : public IAnaly {};
class Analy_Not : public IAnaly {};

}  // namespace QVLSDKANALY

namespace QVLSDKLOG {

// One record is built up across calls: `InitLog`, then the setters, then `SendLog` with the same
// type. The interface holds no fields, so a record in progress lives in the implementation.
class ILog {
public:
    virtual ~ILog() = default;

    virtual void Init() {}
    virtual void InitLog(int /*logType*/) {}
    virtual void SendLog(int /*logType*/) {}
    virtual void SetDeathScore(int /*score*/) {}
    virtual void SetDeathDistance(int /*distance*/) {}
    virtual void SetDeathRoadName(int /*level*/) {}
    virtual void SetDeathRevieveCount(int /*count*/) {}
    virtual void SetDeathResult(int /*code*/) {}
    virtual void SetDeathCoinCollection(int /*coins*/) {}
    virtual void SetDeathGameTime(int /*seconds*/) {}
};

class Log_CN : public ILog {
public:
    void Init() override;
    // The Java method is called `initLogT`, unlike its C++ name. These strings are looked up at
    // run time, so a misspelt one still compiles.
    void InitLog(int logType) override { mJava.Call("initLogT", logType); }
    void SendLog(int logType) override { mJava.Call("sendLog", logType); }
    void SetDeathScore(int score) override { mJava.Call("setDeathScore", score); }
    void SetDeathDistance(int distance) override { mJava.Call("setDeathDistance", distance); }
    void SetDeathRoadName(int level) override { mJava.Call("setDeathRoadName", level); }
    void SetDeathRevieveCount(int count) override { mJava.Call("setDeathRevieveCount", count); }
    void SetDeathResult(int code) override { mJava.Call("setDeathResult", code); }
    void SetDeathCoinCollection(int coins) override { mJava.Call("setDeathCoinCollection", coins); }
    void SetDeathGameTime(int seconds) override { mJava.Call("setDeathGameTime", seconds); }

private:
    // Bound to the Java log class by `Init`, which therefore comes before the first record.
    JavaBinding mJava;
};

// Inherits every empty body, so records made in the editor go nowhere.
class Log_Editor : public ILog {};

}  // namespace QVLSDKLOG

namespace QVLSDKPUSH {

class IPush {
public:
    virtual ~IPush() = default;

    virtual void initModule() {}
};

// Neither class adds anything to `initModule`; the ads themselves are started by `Push::Init`
// through `LAdsAPI`.
class Push_CN : public IPush {};
class Push_Editor : public IPush {};

}  // namespace QVLSDKPUSH

enum class UPlatType { ZR, IOS, CN };

/// Picks the editor or device service behind each module of `QVLSDK`, once for the process.
class QVLControl {
public:
    // Fixed at compile time. `printNotImpl` names it in its message, but the getters do not pass
    // it to `ServiceForPlatform`.
    static constexpr UPlatType mPlat = UPlatType::CN;

    static QVLSDKUSER::IUser& getUserImpl();
    static QVLSDKLOG::ILog& getLogImpl();
    static QVLSDKPUSH::IPush& getPushImpl();
    static QVLSDKANALY::IAnaly& getAnalyImpl();
};

}  // namespace lumenar
