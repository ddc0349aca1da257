/*
 * Sends ad events to the current platform's logs and counts the videos played on the first day.
 * The load, show and play methods turn an event into a record through SendRecord, and play results
 * also go to Firebase and Facebook. VideoEvents keeps its running counts in DataHelper and reports
 * them through SendOnce, whose flags, also in DataHelper, keep an event from going out twice.
 */
#include "platform/ads/AdAnalytics.h"

#include "platform/ads/DataHelper.h"
#include "platform/ads/IPlat.h"
#include "platform/ads/InternalHelper.h"
#include "platform/ads/LAdsAPI.h"
#include "platform/ads/PushDataManager.h"

namespace lumenar::ads {
namespace {

IPlat& Plat() { return PlatManager::CurrentPlat(); }

void SendRecord(const EventData& event, int position, const std::string& message) {
    Plat().SendNXLog(event.channel, static_cast<int>(event.poolType), position, message, event.unit);
}

std::string FailureText(const EventData& event) { return fmt::format("{}_{}", event.code, event.message); }

void SendOnce(const std::string& flag, const std::string& name) {
    // The flag is set before the sends, so a send that throws loses the event rather than
    // repeating it later.
    if (DataHelper::GetInt(flag) == 1) return;
    DataHelper::SetInt(flag, 1);
    Plat().SendFirebaseLog(name, "");
    Plat().SendFacebookLog(name, "");
}

void SendOnceFrom(int times, int threshold, std::string_view prefix) {
    const std::string name = fmt::format("{}{}", prefix, threshold);
    if (times >= threshold) SendOnce(name, name);
}

}  // namespace

void AdAnalytics::SendFirstHit(AdType pool, const AdUnit& unit) {
    const std::string name = __InternalHelper::getAdName(pool) + "_FirstHit";
    // The flag belongs to the pool, not to the unit: the first hit of one unit settles it for the
    // others in that pool.
    if (DataHelper::GetInt(name) == 1) return;
    Plat().SendFirebaseLog(name, std::to_string(PushDataManager::findAdDetailIndex(pool, unit)));
    DataHelper::SetInt(name, 1);
}

void AdAnalytics::SendLoaded(const EventData& event) { SendRecord(event, 0, "loaded"); }

void AdAnalytics::SendLoadFailure(const EventData& event) { SendRecord(event, 0, FailureText(event)); }

void AdAnalytics::SendShow(int position, const EventData& event) {
    SendRecord(event, position, __InternalHelper::getAdName(event.poolType));
}

void AdAnalytics::SendPlayResult(bool ok, int position, const EventData& event) {
    const std::string name = __InternalHelper::getAdName(event.poolType) + (ok ? "PlaySuccess" : "PlayFail");
    Plat().SendFirebaseLog(name, event.channel);
    // The channel goes out both as a parameter and within the name, which gives each channel an
    // event of its own.
    Plat().SendFirebaseLog(name + "_" + event.channel, "");
    Plat().SendFacebookLog(name, event.channel);
    SendRecord(event, position, ok ? "1" : FailureText(event));
}

// Counts the time elapsed since FirstInitTime, not the calendar date.
bool VideoEvents::isFirstDay() { return (engine::DateTime::Now() - LAdsAPI::FirstInitTime()).TotalDays() <= 1; }

void VideoEvents::checkIsVideoLiker(std::string_view channel, AdType pool) {
    constexpr int kLikerVideos = 3;
    if (pool != AdType::Video || !isFirstDay()) return;
    try {
        if (engine::ToLower(channel) == "facebook") {
            const int times = DataHelper::Increment("fb_video_success_times__");
            // At the fifth play the thresholds 3 and 5 are both reached, but 3 got its flag at the
            // third play, so only VideoFirstDayFBCount_5 is sent.
            for (const int threshold : {3, 5, 7}) sendFBVideoFirstEvent(times, threshold);
        }
        // A Facebook play counts here as well as in its own tally above.
        const int times = DataHelper::Increment("video_success_times__");
        if (times >= kLikerVideos) SendOnce("__VideoLike__Send__", "VideoLike");
        for (const int threshold : {7, 10, 13}) sendVideoFirstEvent(times, threshold);
    } catch (const std::exception&) {
        // The counting is only for analytics: a failure ends it without a word.
    }
}

void VideoEvents::sendVideoFirstEvent(int times, int day) { SendOnceFrom(times, day, "VideoFirstDayCount_"); }

void VideoEvents::sendFBVideoFirstEvent(int times, int day) { SendOnceFrom(times, day, "VideoFirstDayFBCount_"); }

}  // namespace lumenar::ads
