#pragma once
#include <cstdint>
#include <map>

#include "platform/ads/PushDataManager.h"

namespace lumenar::ads {

/// Knows, pool by pool, which units are loading, ready or have just failed. A subclass decides what loads next.
class ILoader {
public:
    virtual ~ILoader() = default;

    virtual AdUnits getNextLoadItems(AdType pool) = 0;
    virtual AdUnit getNextReadyAd(AdType pool) = 0;
    virtual bool NeedCacheNext(AdType pool) = 0;
    virtual bool CheckCanLoadAd(AdType pool) = 0;
    virtual void printStatus(AdType pool) = 0;

    /// Not a unit that has no plays left today.
    void addReady(AdType pool, const AdUnit& unit);
    /// True when other units are still ready.
    bool RemoveReady(AdType pool, const AdUnit& unit);
    void AddLoading(AdType pool, const AdUnit& unit);
    void loadResult(bool ok, AdType pool, const AdUnit& unit);

    bool isInLoadings(AdType pool, const AdUnit& unit) const { return Holds(Loadings, pool, unit); }
    bool isInFailList(AdType pool, const AdUnit& unit) const { return Holds(Fails, pool, unit); }
    bool isInReadyList(AdType pool, const AdUnit& unit) const { return Holds(Readys, pool, unit); }
    /// Since its last success.
    int getLoadFailTimes(const AdUnit& unit) const;
    /// In seconds since the year 1, or -1.
    std::int64_t getLastLoadFailTime(const AdUnit& unit) const;

protected:
    using Pools = PushDataManager::Pools;

    const AdUnits& Items(AdType pool);

    Pools Readys;  ///< highest eCPM first
    Pools Loadings;

private:
    static bool Holds(const Pools& lists, AdType pool, const AdUnit& unit);
    void RecordFailure(AdType pool, const AdUnit& unit);

    Pools _items;
    Pools Fails;
    std::map<AdUnit, std::int64_t> failTimeMap;
    std::map<std::string, int> LoadFailTimesMap;
};

/// Loads the best-paying units first.
class Loader_ECPM : public ILoader {
public:
    /// A network that is given up sooner, and whose failure is followed at once by another attempt.
    static constexpr std::string_view kImpatientNetwork = "huaweiad";

    AdUnits getNextLoadItems(AdType pool) override;
    AdUnit getNextReadyAd(AdType pool) override { return Readys[pool].empty() ? nullptr : Readys[pool].front(); }
    bool NeedCacheNext(AdType pool) override;
    bool CheckCanLoadAd(AdType pool) override;
    void printStatus(AdType pool) override;

    static int getBatchSize(AdType pool);
    /// True while the unit has failed less often than it may.
    bool checkIsFailTimeLimit(AdType pool, const AdUnit& unit) const;
    bool checkCanLoad(AdType pool, const AdUnit& unit) const;

private:
    std::string StatusOf(AdType pool, const AdUnit& unit) const;
};

}  // namespace lumenar::ads
