/*
 * Tracks each ad unit from request to outcome and picks the units to request next.
 * `getNextLoadItems` proposes a batch, `AddLoading` notes what is under way, and `loadResult`
 * takes a unit off that list and either clears its failures or records one more. A failed unit
 * rests for a while and can then be proposed again, until its failure count reaches the limit. The
 * lists are kept per pool, but the failure counts are shared by all pools.
 */
#include "platform/ads/ILoader.h"

#include <algorithm>

#include "engine/base/DateTime.h"
#include "platform/ads/AdHelper.h"
#include "platform/ads/DataHelper.h"
#include "platform/ads/Handler.h"
#include "platform/ads/LoaderManager.h"

namespace lumenar::ads {
namespace {

// The log text in `RecordFailure` spells out the same 30 seconds.
constexpr int kFailRestMilliseconds = 30'000;
constexpr int kImpatientRetryTimes = 2;
constexpr std::size_t kStock = 3;

// Built from network and unit ID, without the pool: a failure in one pool also uses up the unit's
// attempts in another, and a success in either clears the count for both.
std::string FailureKey(const AdUnit& unit) { return unit->mAdPlat + "_" + unit->mAdUnitID; }

bool RemoveOnce(AdUnits& units, const AdUnit& unit) {
    const auto found = std::ranges::find(units, unit);
    if (found == units.end()) return false;
    units.erase(found);
    return true;
}

}  // namespace

bool ILoader::Holds(const Pools& lists, AdType pool, const AdUnit& unit) {
    return lists.contains(pool) && std::ranges::count(lists.at(pool), unit) > 0;
}

// The configured units are copied at first use, and asked for again only while that copy is empty.
// A pool without units yields a shared empty list, so the returned reference is valid in either
// case.
const AdUnits& ILoader::Items(AdType pool) {
    static const AdUnits kNone;
    if (_items.empty()) _items = PushDataManager::copyAds();
    return _items.contains(pool) ? _items.at(pool) : kNone;
}

void ILoader::addReady(AdType pool, const AdUnit& unit) {
    if (!AdHelper::isPushItemHasPlayTimeToday(*unit)) return;
    Readys[pool].push_back(unit);
    // `getNextReadyAd` takes the front of the list, so the order has to be restored after each
    // addition.
    SortByECPM(Readys[pool]);
}

bool ILoader::RemoveReady(AdType pool, const AdUnit& unit) {
    RemoveOnce(Readys[pool], unit);
    return !Readys[pool].empty();
}

void ILoader::AddLoading(AdType pool, const AdUnit& unit) {
    if (!isInLoadings(pool, unit)) Loadings[pool].push_back(unit);
}

// Ends the loading state on success and failure alike; a unit left in `Loadings` would be barred
// from loading and still count as stock. Success does not make the unit ready: that takes a
// separate call to `addReady`.
void ILoader::loadResult(bool ok, AdType pool, const AdUnit& unit) {
    if (!unit) return;
    failTimeMap.erase(unit);
    RemoveOnce(Loadings[pool], unit);
    if (!ok) return RecordFailure(pool, unit);
    LoadFailTimesMap.erase(FailureKey(unit));
    LoaderManager::notifyLog("{}, 加载成功[{}, {}]， 清除失败次数", FailureKey(unit), NameOf(pool), NameOf(unit->mAdUnitType));
    RemoveOnce(Fails[pool], unit);
}

void ILoader::RecordFailure(AdType pool, const AdUnit& unit) {
    const int count = ++LoadFailTimesMap[FailureKey(unit)];
    LoaderManager::notifyLog("{}, 加载失败[{}, {}]， 当前失败次数为: {}", FailureKey(unit), NameOf(pool),
                             NameOf(unit->mAdUnitType), count);
    failTimeMap[unit] = engine::DateTime::Now().Ticks() / engine::TimeSpan::kTicksPerSecond;
    Fails[pool].push_back(unit);
    // Ends the rest but leaves the failure count alone. The action uses `this`, so the loader must
    // still exist when the timer fires.
    GHandler::WaitForMillSeconds(kFailRestMilliseconds, [this, pool, unit] {
        // A success in the meantime has already taken the unit off the list.
        if (!isInFailList(pool, unit)) return;
        LoaderManager::notifyLog("[{}, {}]失败30s, 被移除失败列表", NameOf(unit->mAdUnitType), unit->mAdUnitID);
        RemoveOnce(Fails[pool], unit);
    });
}

int ILoader::getLoadFailTimes(const AdUnit& unit) const {
    const auto found = LoadFailTimesMap.find(FailureKey(unit));
    return found == LoadFailTimesMap.end() ? 0 : found->second;
}

std::int64_t ILoader::getLastLoadFailTime(const AdUnit& unit) const {
    return failTimeMap.contains(unit) ? failTimeMap.at(unit) : -1;
}

int Loader_ECPM::getBatchSize(AdType pool) {
    return DataHelper::GetInt(AdHelper::BatchSizeKey(pool), AdHelper::kDefaultPoolSetting);
}

// With a limit of 3, a unit may load again after its first and second failure (1 < 3, 2 < 3) but
// not after the third, until a success clears the count.
bool Loader_ECPM::checkIsFailTimeLimit(AdType pool, const AdUnit& unit) const {
    const int limit = unit->mAdPlat == kImpatientNetwork
                          ? kImpatientRetryTimes
                          : DataHelper::GetInt(AdHelper::RetryTimesKey(pool), AdHelper::kDefaultPoolSetting);
    return getLoadFailTimes(unit) < limit;
}

// Banners are exempt from the daily play limit here; the other checks apply to every pool.
bool Loader_ECPM::checkCanLoad(AdType pool, const AdUnit& unit) const {
    if (pool != AdType::Banner && !AdHelper::isPushItemHasPlayTimeToday(*unit)) return false;
    if (isInFailList(pool, unit) || isInLoadings(pool, unit) || isInReadyList(pool, unit)) return false;
    return checkIsFailTimeLimit(pool, unit);
}

bool Loader_ECPM::CheckCanLoadAd(AdType pool) {
    return std::ranges::any_of(Items(pool), [&](const AdUnit& unit) { return checkCanLoad(pool, unit); });
}

// Follows the order of `Items`. With five units, the second already loading and a batch size of 3,
// it returns the first, third and fourth. It marks nothing as loading, so without `AddLoading` the
// next call proposes the same units.
AdUnits Loader_ECPM::getNextLoadItems(AdType pool) {
    AdUnits batch;
    if (Items(pool).empty()) return batch;
    for (const AdUnit& unit : Items(pool)) {
        if (!checkCanLoad(pool, unit)) continue;
        batch.push_back(unit);
        // Tested after the unit is added, so a batch size of 0 still yields one unit.
        if (std::ssize(batch) >= getBatchSize(pool)) break;
    }
    LoaderManager::notifyLog(NameOf(pool) +
                             (batch.empty() ? " 广告池暂时没有可以缓存的广告" : " 存在可请求广告 " + batch[0]->mAdUnitID));
    return batch;
}

// The stock is a threshold, not a cap: one ready and one loading unit make 2 < 3, and a further
// batch of three brings the total to 5. Resting units do not count.
bool Loader_ECPM::NeedCacheNext(AdType pool) {
    const bool keepsOne = pool == AdType::OpenScreen || pool == AdType::Banner;
    return !Items(pool).empty() && Readys[pool].size() + Loadings[pool].size() < (keepsOne ? 1 : kStock);
}

std::string Loader_ECPM::StatusOf(AdType pool, const AdUnit& unit) const {
    if (isInReadyList(pool, unit)) return "缓存成功";
    if (isInLoadings(pool, unit)) return "缓存中";
    // Also reached by a unit that was never tried, which shows 0 failures.
    return fmt::format("失败: {}, 失败列表? {}", getLoadFailTimes(unit), engine::ToText(isInFailList(pool, unit)));
}

void Loader_ECPM::printStatus(AdType pool) {
    const std::string name = NameOf(pool);
    for (const char* blank : {"", "", ""}) LoaderManager::notifyLog(blank);
    LoaderManager::notifyLog(">>>>>>>>>> 广告池 {} 的当前状态开始 <<<<<<<<<<", name);
    if (Items(pool).empty()) return LoaderManager::notifyLog("广告池 {}没有广告配置数据", name);
    for (const AdUnit& unit : Items(pool)) {
        LoaderManager::notifyLog("[{}, {}, {}] {}", unit->mAdPlat, unit->mAdUnitID, unit->mAdUnitECPM, StatusOf(pool, unit));
    }
    if (Readys[pool].empty()) LoaderManager::notifyLog("广告池{}没有加载好的广告位", name);
    LoaderManager::notifyLog(">>>>>>>>>> 广告池 {} 的当前状态结束 <<<<<<<<<<", name);
    for (const char* blank : {"", ""}) LoaderManager::notifyLog(blank);
}

}  // namespace lumenar::ads
