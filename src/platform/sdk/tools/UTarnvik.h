#pragma once
#include "core/Vocabulary.h"
#include "engine/base/DateTime.h"
#include "platform/sdk/JavaBinding.h"
#include "platform/sdk/services/ILog.h"

namespace lumenar {

/// The root of the tool library's SDK layer: it builds that layer's nodes below itself and starts it.
class USDKLinker : public Component {
public:
    static void Describe(Type<USDKLinker>& type);

    int appId = 0;
    bool isZRGame = false;

    // What the editor answers in place of a device.
    std::string testUIDPC;
    bool mIsCTCardPC = false;
    bool mIsCMUserPC = false;
    bool mIsCUCardPC = false;
    bool mIsSpecialUserPC = false;
    std::string testParamKey;
    std::string testParamValue;
    bool testInternetPC = true;
    std::string chanelId;

    /// None when no scene holds a linker.
    static Ref<USDKLinker> Instance();

    void CreateLayout();
    void Init();

private:
    void OnCreated() override;

    static inline Ref<USDKLinker> instance;

    bool hasInited = false;
};

/// Marks the node "JavaInterface", which the tool library reserves for the Java side.
class UJavaInterface : public Component {};

/// The tool library's rank service.
class URank {
public:
    static void Initialize(const JavaBinding& sdk) { mJavaClass = sdk; }

    static inline JavaBinding mJavaClass;
};

/// The tool library's analytics.
class ULogManager {
public:
    void Initialize();
    void SendPageLog(bool isPage, std::string_view from, std::string_view to, std::string_view mark);

private:
    std::unique_ptr<ILog> transport = std::make_unique<ILog>();
};

/// The tool library's facade over the maker's SDK.
class UTarnvik : public Component {
public:
    JavaBinding mJavaClass;
    ULogManager logSender;
    engine::DateTime startTime;  ///< noted in the editor only

    /// The one that is held, or else the first in the scene.
    static Ref<UTarnvik> Instance();
    static void SetInstance(Ref<UTarnvik> facade) { instance = facade; }
    /// 0 without a linker.
    static int appId();

    void initSDK();
    std::string getChannelID() const;
    std::string UID() const;
    void recordErrorLog(const std::string& msg) const { mJavaClass.Call("recordErrorLog", msg); }

private:
    void initAPI();
    void getPackageListData();

    static inline Ref<UTarnvik> instance;
};

}  // namespace lumenar
