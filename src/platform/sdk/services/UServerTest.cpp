/*
 * Sends test requests from the editor to the maker's servers. The base class holds the common
 * course: `getFromServer` joins the subclass's identity fields with the caller's fields and posts
 * them to the subclass's address. The two subclasses differ in their list of server families and
 * in where the identity comes from. Each keeps its own `_instance`, set in `OnCreated` in the
 * editor only, so `Instance()` stays null on a device.
 */
#include "platform/sdk/services/UServerTest.h"

#include "engine/app/Platform.h"
#include "platform/sdk/TarnvikManager.h"
#include "platform/sdk/TarnvikSDK.h"
#include "platform/sdk/services/EditorServers.h"
#include "platform/sdk/tools/USDKUtils.h"
#include "platform/sdk/tools/UTarnvik.h"

namespace lumenar {
namespace {

// Both classes are called `UServerTest`; the explicit name tells this one apart from the one
// registered below.
const Register<utools::UServerTest> kToolsRegistered("UToolsServerTest");
const Register<UServerTest> kRegistered;

constexpr const char* kApplicationVersion = "1.0";

/// By the number of a server family.
constexpr std::string_view kServers[] = {EditorServers::kApi, EditorServers::kApi, EditorServers::kOverseas,
                                         EditorServers::kToolApi};

// Turns a server family into an address by using its enum value as an index into `kServers`, so
// the enums and the table must keep the same order. `海外IOS` is 2 and gives `kOverseas`; only
// `SDKType` reaches index 3, `kToolApi`. A value beyond `last` leaves the url as it was given, and
// a negative one does too, since the cast makes it huge.
template <class Family>
std::string AddressAt(Family family, Family last, const std::string& url) {
    const auto index = static_cast<std::size_t>(family);
    return index <= static_cast<std::size_t>(last) ? EditorServers::Address(kServers[index], url) : url;
}

engine::Form Identity(const std::string& channel, int appId, const std::string& uid) {
    return engine::Form().Add("channel_id", channel).Add("app_id", appId).Add("guid", uid).Add("uid", uid);
}

}  // namespace

// Url and fields are taken by value because the coroutine can outlive the caller's arguments.
Routine ServerTestHarness::getFromServer(std::string url, Fields datas, CallBack_Void_S callback) {
    if (!engine::Platform::IsEditor() || !callback) co_return;
    engine::Form form = IdentityFields().Add("unlock", 1);
    for (const auto& [name, value] : datas) form.Add(name, value);
    Routine request = EditorServers::Post(Address(url), form, callback);
    co_await request;
}

void ServerTestHarness::ExplainAbsence() {
    if (!engine::Platform::IsEditor()) return;
    engine::Log::Error("你可以在场景中挂载UServerTest脚本，用来在PC上测试服务器的一些访问请求,手机无效");
}

bool ServerTestHarness::SettleInEditor() {
    if (engine::Platform::IsEditor()) node->KeepAcrossScenes();
    return engine::Platform::IsEditor();
}

void UServerTest::Describe(Type<UServerTest>& type) {
    type.Field("mSDKType", &UServerTest::mSDKType)
        .Field("version", &UServerTest::version);
}

Ref<UServerTest> UServerTest::Instance() {
    if (!_instance) ExplainAbsence();
    return _instance;
}

void UServerTest::OnCreated() {
    // The harness created last becomes the one that `Instance()` returns.
    if (SettleInEditor()) _instance = this;
}

std::string UServerTest::Address(const std::string& url) const { return AddressAt(mSDKType, USDKType::海外IOS, url); }

engine::Form UServerTest::IdentityFields() const {
    // Needs a live manager with its `tarnvikSDK` set; neither is checked here.
    const int appId = TarnvikManager::instance->tarnvikSDK->appId;
    return Identity(TarnvikSDK::getChannelID(), appId, TarnvikSDK::getUid()).Add("version", version);
}

namespace utools {

void UServerTest::Describe(Type<UServerTest>& type) {
    type.Field("mSDKType", &UServerTest::mSDKType);
}

Ref<UServerTest> UServerTest::Instance() {
    if (!_instance) ExplainAbsence();
    return _instance;
}

void UServerTest::OnCreated() {
    if (SettleInEditor()) _instance = this;
}

std::string UServerTest::Address(const std::string& url) const {
    const std::string address = AddressAt(mSDKType, SDKType::ZR, url);
    engine::Log::Info("url=" + address);
    return address;
}

engine::Form UServerTest::IdentityFields() const {
    return Identity(USDKUtils::UChannelID::Current(), UTarnvik::appId(), USDKUtils::UUser::UID())
        .Add("versionCode", kApplicationVersion);
}

}  // namespace utools

}  // namespace lumenar
