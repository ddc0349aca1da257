#pragma once
#include "core/Callbacks.h"
#include "core/Vocabulary.h"
#include "engine/net/Download.h"

namespace lumenar {

/// Lets a developer in the editor ask the maker's account servers directly. It does nothing on a device.
class ServerTestHarness : public Component {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    void getFromServer_(const std::string& url, const Fields& datas, CallBack_Void_S callback) {
        StartRoutine(getFromServer(url, datas, std::move(callback)));
    }
    /// Sends nothing without a callback, which gets an empty text after a failure.
    Routine getFromServer(std::string url, Fields datas, CallBack_Void_S callback);

protected:
    static void ExplainAbsence();
    /// True in the editor, where the node then outlives the scenes.
    bool SettleInEditor();

private:
    virtual std::string Address(const std::string& url) const = 0;
    virtual engine::Form IdentityFields() const = 0;
};

enum class USDKType { 安卓, 国内IOS, 海外IOS };

/// The harness through which `Tav_Editor` changes the nick name.
class UServerTest : public ServerTestHarness {
public:
    static void Describe(Type<UServerTest>& type);

    USDKType mSDKType = USDKType::安卓;
    std::string version = "1";

    static Ref<UServerTest> Instance();

private:
    void OnCreated() override;
    std::string Address(const std::string& url) const override;
    engine::Form IdentityFields() const override;

    static inline Ref<UServerTest> _instance;
};

namespace utools {

enum class SDKType { 安卓, 国内IOS, 海外IOS, ZR };

/// The tool library's harness; content calls it "UToolsServerTest".
class UServerTest : public ServerTestHarness {
public:
    static void Describe(Type<UServerTest>& type);

    SDKType mSDKType = SDKType::安卓;

    static Ref<UServerTest> Instance();

private:
    void OnCreated() override;
    std::string Address(const std::string& url) const override;
    engine::Form IdentityFields() const override;

    static inline Ref<UServerTest> _instance;
};

}  // namespace utools

}  // namespace lumenar
