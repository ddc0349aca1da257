/*
 * Keeps the pools stocked in a loop: startLoad sends a batch to the platform, OnLoadResult or
 * OnTimeout settles each unit, and Refill or a timer starts the next batch. Closing an ad also
 * starts a refill. Loader_ECPM holds the ready and loading units, while loadTimeoutTimers holds
 * the running timeouts. Play results are counted here, and the counts feed the daily limits.
 */
#include "platform/ads/LoaderManager.h"

#include "platform/ads/AdAnalytics.h"
#include "platform/ads/AdHelper.h"
#include "platform/ads/Handler.h"
#include "platform/ads/IPlat.h"
#include "platform/ads/LAdsAPI.h"
#include "platform/ads/LogHelper.h"

namespace lumenar::ads {
namespace {

constexpr int kTimeoutMilliseconds = 60'000;
constexpr int kRetryMilliseconds = 60'000;

std::string Label(const AdDetail& unit) {
    return fmt::format("[{}, {}, {}]", unit.mAdPlat, NameOf(unit.mAdUnitType), unit.mAdUnitID);
}

}  // namespace

ILoader& LoaderManager::mLoader() {
    static Loader_ECPM loader;
    return loader;
}

void LoaderManager::Forget() {
    // The cast holds because mLoader returns this very type. Assigning in place resets the loader
    // without invalidating references to it.
    static_cast<Loader_ECPM&>(mLoader()) = Loader_ECPM();
    // A timeout that still fires finds its unit missing from the fresh loader and does nothing.
    loadTimeoutTimers.clear();
}

// Listeners of LogEvent get the message even while the log is closed.
void LoaderManager::notifyLog(std::string_view message) {
    LogEvent(message);
    LogHelper::logI(message);
}

void LoaderManager::startInit() {
    // Subscribing again would count every play twice.
    if (static bool isSubscribed = false; !std::exchange(isSubscribed, true)) {
        // The subscriptions outlast Forget, and so does the flag that guards them.
        LoadEvents::LoadResultEvent.Add(OnLoadResult);
        LoadEvents::PlayResultEvent.Add(OnPlayResult);
        LoadEvents::ShowEvent.Add(AdAnalytics::SendShow);
        LoadEvents::CloseEvent.Add(OnClose);
    }
    // Counts through the enum's values, so the pools must stay contiguous from 0 and FloatIcon
    // must stay the last one to load.
    for (int pool = 0; pool <= static_cast<int>(AdType::FloatIcon); ++pool) startLoad(AdType{pool}, "startInit");
}

void LoaderManager::startLoad(AdType pool, std::string_view tag) {
    engine::Log::Info(fmt::format("[{}]开始加载广告池: {}", tag, NameOf(pool)));
    if (!mLoader().NeedCacheNext(pool)) return notifyLog("当前不需要再缓存广告， 本次请求终止[{}]", NameOf(pool));
    const AdUnits batch = mLoader().getNextLoadItems(pool);
    if (batch.empty()) {
        notifyLog("当前没有可以缓存的广告版位， 本次请求终止[{}]， 等1分钟之后进行重新尝试", NameOf(pool));
        // A pool without candidates is not given up: the same call runs again after a minute.
        return RetryLater(pool, "startLoad > wait60 > no items");
    }
    for (const AdUnit& unit : batch) LoadAdEvent(pool, *unit);
    PlatManager::CurrentPlat().LoadAd(pool, batch);
    for (const AdUnit& unit : batch) {
        mLoader().AddLoading(pool, unit);
        // Each unit of the batch has its own timeout, stored by unit id so that CancelTimeout can
        // stop it when the result comes.
        loadTimeoutTimers[unit->mAdUnitID] =
            GHandler::WaitForMillSeconds(kTimeoutMilliseconds, [pool, unit] { OnTimeout(pool, unit); });
    }
}

// The tag is held as a bare pointer for a minute, so callers must pass a string literal.
void LoaderManager::RetryLater(AdType pool, const char* tag) {
    GHandler::WaitForMillSeconds(kRetryMilliseconds, [pool, tag] { startLoad(pool, tag); });
}

void LoaderManager::OnTimeout(AdType pool, const AdUnit& unit) {
    // The result may have come while this call stood in the queue.
    if (!mLoader().isInLoadings(pool, unit)) return;
    notifyLog("{} 加载超时， 尝试下一家加载", Label(*unit));
    // Settled as a failure first, so the unit no longer counts as loading when startLoad picks the
    // next batch.
    mLoader().loadResult(false, pool, unit);
    loadTimeoutTimers.erase(unit->mAdUnitID);
    startLoad(pool, "startLoad > wait60 > timeout");
}

void LoaderManager::CancelTimeout(const AdDetail& unit, bool ok) {
    const auto record = loadTimeoutTimers.extract(unit.mAdUnitID);
    // No record is left when the timeout has already fired. The late result itself is still
    // handled by OnLoadResult.
    if (!record) return;
    notifyLog("{}, 加载结果{} 取消加载超时等待", Label(unit), engine::ToText(ok));
    record.mapped()->Stop();
}

void LoaderManager::OnLoadResult(bool ok, const EventData& event) {
    const AdType pool = event.poolType;
    const AdUnit unit = event.FindUnit();
    // A success for an unknown unit has nothing to stock and is reported as a load failure.
    if (unit && ok) {
        // Stocked before onBannerLoaded, which may show a banner at once and takes it from the
        // ready units.
        mLoader().addReady(pool, unit);
        AdAnalytics::SendFirstHit(pool, unit);
        pool == AdType::Banner ? BannerController::onBannerLoaded() : AdAnalytics::SendLoaded(event);
    } else {
        AdAnalytics::SendLoadFailure(event);
    }
    if (unit) CancelTimeout(*unit, ok);
    // Must come before Refill, whose questions to the loader depend on what is still loading.
    // `unit` may be null here.
    mLoader().loadResult(ok, pool, unit);
    Refill(pool, event.channel);
    mLoader().printStatus(pool);
}

void LoaderManager::Refill(AdType pool, std::string_view network) {
    if (pool == AdType::OpenScreen) return notifyLog("开屏广告不尝试重新加载");
    if (!mLoader().NeedCacheNext(pool)) return notifyLog("广告池{}, 不需要加载广告", NameOf(pool));
    if (mLoader().CheckCanLoadAd(pool)) return startLoad(pool, "startInit > loadCB > NeedCacheNext > CheckCanLoadAd");
    notifyLog("当前没有可以加载的广告， 等1分钟之后进行重新尝试");
    // This network skips the wait. If startLoad then finds no candidates, it sets the one-minute
    // retry itself.
    if (network == Loader_ECPM::kImpatientNetwork) return startLoad(pool, "startInit > loadCB > huaweiad");
    RetryLater(pool, "startInit > loadCB > wait60");
}

void LoaderManager::OnPlayResult(bool ok, int position, const EventData& event) {
    const AdUnit unit = event.FindUnit();
    AdAnalytics::SendPlayResult(ok && unit, position, event);
    // Only a successful play of a known unit counts. The position's count is what FindRefusal
    // compares with its limit, and the unit's count is held against mAdUnitLimit.
    if (ok && unit) {
        VideoEvents::checkIsVideoLiker(event.channel, event.poolType);
        AdHelper::AddAdPlayedTimesToDayAtPosition(position);
        AdHelper::AddPushItemAlreadyPlayTimesToday(*unit);
    }
    if (unit) {
        notifyLog("[{}, {}, {}, {}] 播放成功, 已播放次数为: {} / {}", NameOf(event.poolType), unit->mAdPlat, unit->mAdUnitID,
                  unit->mAdUnitECPM, AdHelper::GetPushItemAlreadyPlayTimesToday(*unit), unit->mAdUnitLimit);
    }
    mLoader().printStatus(event.poolType);
}

void LoaderManager::OnClose(int /*position*/, const EventData& event) {
    // An opening-screen ad is not restocked after it closes, just as Refill leaves it out after a
    // load.
    if (event.poolType == AdType::OpenScreen || !mLoader().NeedCacheNext(event.poolType)) return;
    startLoad(event.poolType, "startInit > CloseEvent NeedCacheNext");
}

}  // namespace lumenar::ads
