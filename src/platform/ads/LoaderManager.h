#pragma once
#include <fmt/core.h>

#include "platform/ads/ILoader.h"
#include "platform/sdk/Listeners.h"

namespace lumenar::ads {

struct EventData;
struct Timer;

/// Keeps a stock of loaded units in every pool, and counts their plays.
class LoaderManager {
public:
    static inline Listeners<AdType, const AdDetail&> LoadAdEvent;
    static inline Listeners<std::string_view> LogEvent;

    static ILoader& mLoader();

    static void startInit();
    /// Forgets the stock of every pool and the load timeouts.
    static void Forget();
    /// `tag` tells the log why.
    static void startLoad(AdType pool, std::string_view tag);
    static AdUnit getReadyAd(AdType pool) { return mLoader().getNextReadyAd(pool); }
    static void removeReady(AdType pool, const AdUnit& unit) { mLoader().RemoveReady(pool, unit); }

    static void notifyLog(std::string_view message);
    template <class First, class... Rest>
    static void notifyLog(fmt::format_string<const First&, const Rest&...> format, const First& first,
                          const Rest&... rest) {
        notifyLog(fmt::format(format, first, rest...));
    }

private:
    static void OnLoadResult(bool ok, const EventData& event);
    static void OnPlayResult(bool ok, int position, const EventData& event);
    static void OnClose(int position, const EventData& event);
    static void OnTimeout(AdType pool, const AdUnit& unit);
    static void CancelTimeout(const AdDetail& unit, bool ok);
    static void Refill(AdType pool, std::string_view network);
    static void RetryLater(AdType pool, const char* tag);

    static inline std::map<std::string, std::shared_ptr<Timer>> loadTimeoutTimers;  ///< by unit id
};

}  // namespace lumenar::ads
