#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "core/Json.h"
#include "platform/ads/AdType.h"

namespace lumenar::ads {

/// How often a position may show an ad.
struct AdCoverParam {
    /// Nothing without a valid "site".
    static std::optional<AdCoverParam> Parse(const Json& json);
    std::string ToString() const;

    int position = 0;
    int mPushRate = 0;  ///< percent, for interstitials
    int maxPlayTimeOneDay = 0;
};

/// One ad unit of a network.
struct AdDetail {
    /// What the platform hands back, as "revert", in every event about the unit.
    Json toJson(AdType poolType) const;
    /// Without the app key, which no log may hold.
    std::string ToString() const;

    std::string mAdPlat;
    float mAdUnitECPM = 0;
    int mAdUnitLimit = 0;  ///< plays a day
    AdType mAdUnitType = AdType::AD;
    std::string mAdAppID;
    std::string mAdAppKey;
    std::string mAdUnitID;
    bool bottom = false;
    std::optional<std::string> bgColor;
};

/// Units are shared between the pools and the loader's lists, and are compared by identity.
using AdUnit = std::shared_ptr<AdDetail>;
using AdUnits = std::vector<AdUnit>;

/// Highest eCPM first.
void SortByECPM(AdUnits& units);

/// Reads optional members of the platform's JSON.
class JsonExtension {
public:
    static int optInt(const Json& object, std::string_view key, int fallback);
    /// A value that is no text gives its JSON.
    static std::string optString(const Json& object, std::string_view key, std::string_view fallback = {});
    static const Json* optJson(const Json& object, std::string_view key);
    static const Json* optArray(const Json& object, std::string_view key);
};

}  // namespace lumenar::ads
