#pragma once
#include "platform/ads/AdDetail.h"

namespace lumenar::ads {

/// Fetches and parses the ad configuration, and counts today's plays.
class AdHelper {
public:
    /// For both of a pool's settings in the `DataHelper`.
    static constexpr int kDefaultPoolSetting = 3;

    static AdHelper& Instance();

    /// Asks the platform, at most three times; an empty answer falls back to the cache, then to the default.
    void LoadADConfig();
    /// Fills `PushDataManager` and starts loading.
    static void ParseADConfig(const Json& json);

    static std::string RetryTimesKey(AdType pool) { return "retryTimes_" + std::to_string(static_cast<int>(pool)); }
    static std::string BatchSizeKey(AdType pool) { return "batchSize_" + std::to_string(static_cast<int>(pool)); }

    static std::string GetDayKey();
    static int GetAdPlayedTimesToDayAtPosition(int position);
    static void AddAdPlayedTimesToDayAtPosition(int position);
    static std::string GetUniqueKey(const AdDetail& unit);
    static int GetPushItemAlreadyPlayTimesToday(const AdDetail& unit);
    static void AddPushItemAlreadyPlayTimesToday(const AdDetail& unit);
    static bool isPushItemHasPlayTimeToday(const AdDetail& unit) {
        return GetPushItemAlreadyPlayTimesToday(unit) < unit.mAdUnitLimit;
    }

private:
    int mAdReloadTimes = 0;
};

}  // namespace lumenar::ads
