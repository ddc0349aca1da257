/*
 * Connects the tool library to the SDKs of the different stores. `USDKManager::CreateInstance`
 * picks the class for a type but does not call `Init`, and it is `Init` that gives the instance
 * its `mJavaClass`.
 */
#include "platform/sdk/tools/USDKInstance.h"

#include "platform/sdk/JavaNames.h"
#include "platform/sdk/TarnvikManager.h"
#include "platform/sdk/tools/UTarnvik.h"

namespace lumenar {

void USDKInstance::Init() {
    // The plain instance has no store class of its own and takes over the facade's binding;
    // without a facade its own stays as it was.
    if (const Ref<UTarnvik> facade = UTarnvik::Instance()) mJavaClass = facade->mJavaClass;
}

void UQihooSDKInstance::Init() {
    // On other platforms the class is left unbound.
    if (!engine::Platform::IsAndroid()) return;
    engine::Log::Info("Init QihooSDK");
    mJavaClass.Bind(java::kQihooApi);
    engine::Log::Info("mJavaClass:" + mJavaClass.Name());
    engine::Log::Info("Init QihooSDK Start");
    mJavaClass.Call("init", engine::JavaActivity());
    engine::Log::Info("Init QihooSDK End");
}

void UBaiduSDKInstance::Init() {
    mJavaClass.Bind(java::kBaiduApi);
    // The class must be bound before this call. Baidu's `init` also takes the screen orientation.
    mJavaClass.Call("init", engine::JavaActivity(), TarnvikManager::isLandscape());
}

void UAnZhiSDKInstance::Init() {
    mJavaClass.Bind(java::kAnZhiApi);
    mJavaClass.Call("init", engine::JavaActivity());
}

// Only binds; no `init` is sent to Java here.
void UMomoSDKInstance::Init() { mJavaClass.Bind(java::kMomoApi); }

void ULeTVSdkInstance::Init() {
    mJavaClass.Bind(java::kLeTvApi);
    engine::Log::Info("LLeTVSDKInstance Init mJavaClass " + mJavaClass.Name());
}

std::unique_ptr<USDKInstance> USDKManager::CreateInstance(utools::USDKType type) {
    switch (type) {
        using enum utools::USDKType;
        case Qihoo: return std::make_unique<UQihooSDKInstance>();
        case Baidu: return std::make_unique<UBaiduSDKInstance>();
        case PPS: return std::make_unique<UPPSSDKInstance>();
        case AnZhi: return std::make_unique<UAnZhiSDKInstance>();
        case Momo: return std::make_unique<UMomoSDKInstance>();
        case LeTV: return std::make_unique<ULeTVSdkInstance>();
        // A type without a class of its own gets the plain instance, so the result is never null.
        default: return std::make_unique<USDKInstance>();
    }
}

}  // namespace lumenar
