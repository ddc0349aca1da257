/*
 * Gives ad units and positions their text and JSON forms, orders units by eCPM, and reads loosely
 * typed JSON. AdCoverParam::Parse is built on the JsonExtension readers, which look a member up
 * through SDKUtils and answer a missing one with a fallback or null.
 */
#include "platform/ads/AdDetail.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/Strings.h"
#include "platform/sdk/SDKUtils.h"

namespace lumenar::ads {

std::string NameOf(AdType type) {
    constexpr const char* kNames[] = {"Null",        "AD",             "Video",      "Banner",          "ScreenVideo",
                                      "NativeModel", "NatveRendering", "OpenScreen", "InformationFlow", "FloatIcon"};
    // The table begins at Null, which is -1, so number 0 reads kNames[1]. Its order has to follow
    // the enum; a number outside the range comes back as digits.
    const int number = static_cast<int>(type);
    return type >= AdType::Null && type <= AdType::FloatIcon ? kNames[number + 1] : std::to_string(number);
}

std::optional<AdCoverParam> AdCoverParam::Parse(const Json& json) {
    // Going through text accepts both the number 3 and the string "3" as a site.
    const std::optional<int> site = engine::ParseInt(JsonExtension::optString(json, "site"));
    if (!site) return std::nullopt;
    return AdCoverParam{*site, JsonExtension::optInt(json, "rate", 0), JsonExtension::optInt(json, "limit", 0)};
}

std::string AdCoverParam::ToString() const {
    return fmt::format("位置[{}] 概率[{}] 日限定次数[{}] ", position, mPushRate, maxPlayTimeOneDay);
}

Json AdDetail::toJson(AdType poolType) const {
    return {{"channel", mAdPlat},    {"ecpm", SDKUtils::Shortest(mAdUnitECPM)},
            {"limit", mAdUnitLimit}, {"unitType", mAdUnitType},
            {"appId", mAdAppID},     {"appKey", mAdAppKey},
            {"unit", mAdUnitID},     {"pool", poolType}};
}

std::string AdDetail::ToString() const {
    return fmt::format("广告平台[{}] 广告类型[{}] 广告ID[{}] 广告单元[{}] 日上限[{}] ECPM[{}] ", mAdPlat, NameOf(mAdUnitType),
                       mAdAppID, mAdUnitID, mAdUnitLimit, mAdUnitECPM);
}

// Units of equal eCPM keep their given order, since the sort is stable. The projection
// dereferences each pointer, so the list must hold no null.
void SortByECPM(AdUnits& units) { std::ranges::stable_sort(units, std::greater(), &AdDetail::mAdUnitECPM); }

int JsonExtension::optInt(const Json& object, std::string_view key, int fallback) {
    const Json* value = SDKUtils::Find(object, key);
    return value ? engine::ParseInt(SDKUtils::TextOf(*value)).value_or(fallback) : fallback;
}

std::string JsonExtension::optString(const Json& object, std::string_view key, std::string_view fallback) {
    const Json* value = SDKUtils::Find(object, key);
    if (!value) return std::string(fallback);
    return value->is_string() ? value->get<std::string>() : SDKUtils::Serialize(*value);
}

// The result points into the object, so it must not outlive it; a member of another type counts as
// missing.
const Json* JsonExtension::optJson(const Json& object, std::string_view key) {
    const Json* value = SDKUtils::Find(object, key);
    return value && value->is_object() ? value : nullptr;
}

const Json* JsonExtension::optArray(const Json& object, std::string_view key) {
    const Json* value = SDKUtils::Find(object, key);
    return value && value->is_array() ? value : nullptr;
}

}  // namespace lumenar::ads
