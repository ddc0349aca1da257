/*
 * Holds the ad configuration as static state shared by the whole module: covers by position, units
 * and position control by pool. It is filled by the add methods, ordered by sort and emptied by
 * Forget.
 */
#pragma once
#include <map>

#include "platform/ads/AdDetail.h"

namespace lumenar::ads {

/// The parsed ad configuration.
class PushDataManager {
public:
    using Pools = std::map<AdType, AdUnits>;

    static void addConvertItem(const std::optional<AdCoverParam>& item);
    static void addAdPoolDatas(AdType pool, const AdUnits& units, const std::string& posControl);
    static void sort();

    // While this is false, showAd refuses with NO_CONFIG.
    static bool HasData() { return !mAdMap.empty(); }
    static std::optional<AdCoverParam> findConvertParam(int position);
    /// "all", "none", or positions joined by ",".
    static std::string getPosStr(AdType pool);
    static AdUnit findAdDetail(AdType pool, std::string_view plat, std::string_view unit);
    /// -1 when the pool does not hold it.
    static int findAdDetailIndex(AdType pool, const AdUnit& unit);
    // The map is copied, but its elements are handles to the same units.
    static Pools copyAds() { return mAdMap; }
    static bool checkCanPlayToday(int pos, AdType pool);
    static void Forget();

private:
    // The reference points into mAdMap and must not be kept across Forget.
    static const AdUnits& UnitsOf(AdType pool);

    static inline std::map<int, AdCoverParam> mConvertParams;
    static inline Pools mAdMap;
    static inline std::map<AdType, std::string> mPosControl;
};

}  // namespace lumenar::ads
