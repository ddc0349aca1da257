/*
 * Brings up the tool library's SDK layer and answers its queries from Java on a device or from the
 * linker's fields in the editor. Creating the linker, or first asking for it, leads through
 * CreateLayout to initSDK, which binds the Java class, starts ranking and logging and then
 * requests the parameter package. The reply ends in StorePackage, which fills the static
 * UServerData that USDKUtils reads. That data outlives every component, so the reset hook has to
 * empty it.
 */
#include "platform/sdk/tools/UTarnvik.h"

#include <nlohmann/json.hpp>

#include "engine/scene/World.h"
#include "platform/sdk/JavaNames.h"
#include "platform/sdk/SDKUtils.h"
#include "platform/sdk/services/StringCallback.h"
#include "platform/sdk/tools/USDKUtils.h"

namespace lumenar {
namespace {

using engine::Platform;
using UServerData = USDKUtils::UServerData;

const Register<USDKLinker, UJavaInterface, UTarnvik> kRegistered;

// The package is the launch's; a world that is set back is launched again and answers the defaults until its own.
const engine::FrameSystem kForget(engine::Phase::Reset, [] {
    UServerData::isNeedCurrencyConfirm = false;
    UServerData::isOpenChannelIcon = false;
    UServerData::serverControlData.clear();
    UServerData::serverDynamicData.clear();
});

// Takes a reply only if it has a "param" object and a status of at least 1; a missing status
// counts as -1. A refused reply leaves the earlier data untouched, while an accepted one
// overwrites equal keys and keeps the others.
void StorePackage(const std::string& text) {
    const Json package = SDKUtils::ParseObject(text);
    const Json* param = SDKUtils::GetObject(package, "param");
    if (!param || SDKUtils::GetVal(package, "status", -1) < 1) return;
    UServerData::serverControlData = text;
    for (const auto& member : param->items()) {
        UServerData::serverDynamicData[member.key()] = SDKUtils::TextOf(member.value());
    }
    // Has to follow the loop, since it looks the parameter up in the map just filled.
    UServerData::isOpenChannelIcon = UServerData::GetServerParamB("channelIcon", false);
}

}  // namespace

void USDKLinker::Describe(Type<USDKLinker>& type) {
    type.Field("appId", &USDKLinker::appId)
        .Field("testUIDPC", &USDKLinker::testUIDPC)
        .Field("isZRGame", &USDKLinker::isZRGame)
        .Field("mIsCTCardPC", &USDKLinker::mIsCTCardPC)
        .Field("mIsCMUserPC", &USDKLinker::mIsCMUserPC)
        .Field("mIsCUCardPC", &USDKLinker::mIsCUCardPC)
        .Field("mIsSpecialUserPC", &USDKLinker::mIsSpecialUserPC)
        .Field("testParamKey", &USDKLinker::testParamKey)
        .Field("testParamValue", &USDKLinker::testParamValue)
        .Field("testInternetPC", &USDKLinker::testInternetPC)
        .Field("chanelId", &USDKLinker::chanelId);
}

// The reference is stored before CreateLayout runs, because the start-up below it calls Instance()
// again and must get this linker back at once.
Ref<USDKLinker> USDKLinker::Instance() {
    if (instance) return instance;
    instance = FindInScene<USDKLinker>();
    if (instance) instance->CreateLayout();
    return instance;
}

void USDKLinker::OnCreated() {
    engine::Log::Info("Awake");
    node->KeepAcrossScenes();
    instance = this;
    CreateLayout();
}

// Reached from both Instance() and OnCreated(), whichever comes first. The flag is raised before
// any work, so a second or nested call returns without building nodes twice. Init comes last
// because it needs the UTarnvik made here.
void USDKLinker::CreateLayout() {
    engine::Log::Info(fmt::format("CreateLayout: {}, {}", engine::ToText(hasInited), engine::ToText(Platform::IsPlaying())));
    if (std::exchange(hasInited, true)) return;
    if (!FindInScene<UTarnvik>()) UTarnvik::SetInstance(Node::Create(java::kLinkNode, node)->Add<UTarnvik>());
    Ref<Node> javaInterface = Node::Find("JavaInterface");
    if (!javaInterface) javaInterface = Node::Create("JavaInterface", node);
    if (!FindInScene<UJavaInterface>()) javaInterface->Add<UJavaInterface>();
    if (Platform::IsPlaying()) Init();
}

void USDKLinker::Init() { UTarnvik::Instance()->initSDK(); }

void ULogManager::Initialize() {
    if (Platform::IsEditor()) {
        transport = std::make_unique<Log_Editor>();
        return;
    }
    // The device log binds its class before it becomes the transport; until then the plain ILog
    // that the manager was built with stays in place, so SendPageLog has a target even before
    // Initialize.
    auto device = std::make_unique<Log_CN>();
    device->BindLogClass();
    transport = std::move(device);
}

void ULogManager::SendPageLog(bool isPage, std::string_view from, std::string_view to, std::string_view mark) {
    engine::Log::Info(fmt::format("发送界面跳转日志 ： {}__{}__{}", from, to, mark));
    transport->WritePageRecord(isPage, from, to, mark);
}

Ref<UTarnvik> UTarnvik::Instance() {
    if (!instance) instance = FindInScene<UTarnvik>();
    return instance;
}

int UTarnvik::appId() { return USDKLinker::Instance() ? USDKLinker::Instance()->appId : 0; }

// Expects a held linker, which both paths into CreateLayout set beforehand. The binding has to be
// made before URank is handed it and before getPackageListData tests it, so initAPI goes first.
void UTarnvik::initSDK() {
    engine::Log::Error("UTarnvik.initSDK isZRGame:" + engine::ToText(USDKLinker::Instance()->isZRGame));
    if (Platform::IsEditor()) startTime = engine::DateTime::Now();
    initAPI();
    URank::Initialize(mJavaClass);
    logSender.Initialize();
    getPackageListData();
}

void UTarnvik::initAPI() {
    if (Platform::IsEditor()) return;
    mJavaClass.Bind(java::kSdkApi);
    mJavaClass.Call("initAPIT", engine::JavaActivity(), appId(), "");
}

// With a bound Java class the package arrives through the StorePackage callback. In the editor
// initAPI binds nothing, so the linker's single test pair is stored instead, or nothing if its key
// is empty.
void UTarnvik::getPackageListData() {
    if (mJavaClass) {
        mJavaClass.Call("getPacksListT", UTools_StringCallback::newInstance("getPacksList", StorePackage), "OnResult");
    } else if (const Ref<USDKLinker> linker = USDKLinker::Instance(); !linker->testParamKey.empty()) {
        UServerData::serverDynamicData[linker->testParamKey] = linker->testParamValue;
    }
}

std::string UTarnvik::getChannelID() const {
    if (Platform::IsEditor() && USDKLinker::Instance()) return USDKLinker::Instance()->chanelId;
    return mJavaClass.Call<std::string>("getChannelId");
}

std::string UTarnvik::UID() const {
    if (Platform::IsEditor() && USDKLinker::Instance()) return USDKLinker::Instance()->testUIDPC;
    return mJavaClass.Call<std::string>("getUid");
}

}  // namespace lumenar
