#pragma once
#include "platform/ads/LoadEvents.h"

namespace lumenar::ads {

/// The records that the module sends about its units.
class AdAnalytics {
public:
    static void SendFirstHit(AdType pool, const AdUnit& unit);
    static void SendLoaded(const EventData& event);
    static void SendLoadFailure(const EventData& event);
    static void SendShow(int position, const EventData& event);
    static void SendPlayResult(bool ok, int position, const EventData& event);
};

/// Reports, once each, how many videos a player has watched on their first day.
class VideoEvents {
public:
    static bool isFirstDay();
    /// After each successful play.
    static void checkIsVideoLiker(std::string_view channel, AdType pool);
    /// `day` is the count from which the event is due.
    static void sendVideoFirstEvent(int times, int day);
    static void sendFBVideoFirstEvent(int times, int day);
};

}  // namespace lumenar::ads
