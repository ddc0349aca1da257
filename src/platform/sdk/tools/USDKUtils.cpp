/*
 * Forwards static calls to the UTarnvik component, fetched anew on each call so no reference
 * outlives a scene, while server parameters are read from the static map that UTarnvik.cpp fills.
 */
#include "platform/sdk/tools/USDKUtils.h"

#include "platform/sdk/tools/UTarnvik.h"

namespace lumenar {
namespace {

/// None without a linker in the scene; the entries then answer their defaults instead of failing.
Ref<UTarnvik> Facade() { return UTarnvik::Instance(); }

}  // namespace

void USDKUtils::LogOnTestChannel(std::string_view logStr) {
    if (engine::Platform::IsEditor()) engine::Log::Info(logStr);
}

std::string USDKUtils::UChannelID::Current() {
    const Ref<UTarnvik> facade = Facade();
    return facade ? facade->getChannelID() : std::string();
}

bool USDKUtils::UChannelID::IsTestChannel() {
    const std::string channel = Current();
    return channel == "9999999" || channel == "8000010";
}

std::string USDKUtils::UUser::UID() {
    const Ref<UTarnvik> facade = Facade();
    return facade ? facade->UID() : std::string();
}

void USDKUtils::ULogSender::SendPageLog(bool isPage, std::string_view from, std::string_view to, std::string_view mark) {
    if (const Ref<UTarnvik> facade = Facade()) facade->logSender.SendPageLog(isPage, from, to, mark);
}

// The default also covers text that does not parse, and passes through the same comparison as 1 or
// 0. So "2" gives true, "0" and "-1" give false, and "abc" gives the default.
bool USDKUtils::UServerData::GetServerParamB(std::string_view key, bool defaultVal) {
    const auto found = serverDynamicData.find(key);
    return found == serverDynamicData.end() ? defaultVal : engine::ParseInt(found->second).value_or(defaultVal) > 0;
}

}  // namespace lumenar
