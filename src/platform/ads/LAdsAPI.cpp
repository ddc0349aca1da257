/*
 * Guards the module's public calls with closeAds and the editor shortcut, then passes them to
 * __InternalHelper and PushDataManager. It also keeps the last banner request, which LoaderManager
 * triggers again through onBannerLoaded. InitSDK comes first in a launch, and Forget runs in the
 * engine's Reset phase to bring the static state back to its start.
 */
#include "platform/ads/LAdsAPI.h"

#include "engine/app/Platform.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "platform/ads/AdHelper.h"
#include "platform/ads/DataHelper.h"
#include "platform/ads/Handler.h"
#include "platform/ads/InternalHelper.h"
#include "platform/ads/LoaderManager.h"
#include "platform/ads/LogHelper.h"
#include "platform/ads/PushDataManager.h"

namespace lumenar::ads {
namespace {

using engine::DateTime, engine::Platform, engine::Preferences;

constexpr std::string_view kFirstDayKey = "firstEnterGameTime";

// The module lives as long as a launch, and its timers on a node of the world: a world that is set back is launched
// again.
const engine::FrameSystem kForget(engine::Phase::Reset, &LAdsAPI::Forget);

}  // namespace

void LAdsAPI::InitSDK() {
    engine::Log::Info("Init Ads Module");
    // Loaded even when ads are closed, since this stands before the check.
    DataHelper::load();
    if (closeAds) return;
    // Written on the first start alone. Later starts find the key filled and keep the day.
    if (Preferences::GetString(kFirstDayKey).empty()) SetFirstInitTime(DateTime::Now());
    Handler::Instance();
    __InternalHelper::init();
}

void LAdsAPI::Forget() {
    DataHelper::Forget();
    PushDataManager::Forget();
    __InternalHelper::Forget();
    LoaderManager::Forget();
    Handler::Forget();
    // Assigned in place, so references to the instance stay valid.
    AdHelper::Instance() = AdHelper();
    BannerController::Forget();
}

AdStatus LAdsAPI::ShowAd(int position, const CallBack_Void_B& callback) {
    if (closeAds) return AdStatus::ERROR;
    if (Platform::IsEditor()) {
        if (callback) callback(true);
        return AdStatus::READY;
    }
    // Position -3 asks for a video, 0 and 5 for an interstitial.
    return __InternalHelper::showAd(position, position < 0 ? AdType::Video : AdType::AD, false, "", callback);
}

AdStatus LAdsAPI::ShowBanner(int position, std::string bgColor_argb, bool bottom, CallBack_Void_B callback) {
    LogHelper::logI("ShowBanner: {}, {}", engine::ToText(bottom), bgColor_argb);
    if (closeAds) return AdStatus::ERROR;
    // The request is stored before it is tried. If no banner is ready, the callback gets false now
    // and is used again when one loads, so it may run more than once.
    BannerController::isBannerShowRequest = true;
    BannerController::mCurrentPosition = position;
    BannerController::bgColor = bgColor_argb;
    BannerController::bottom = bottom;
    BannerController::mCallback = callback;
    return __InternalHelper::showAd(position, AdType::Banner, bottom, bgColor_argb, callback);
}

bool LAdsAPI::canPlayToday(int pos, AdType type) {
    return !closeAds && (Platform::IsEditor() || PushDataManager::checkCanPlayToday(pos, type));
}

bool LAdsAPI::checkCanShowEnter(AdType type, int pos) {
    // Both the daily limits and the position control must agree. In the editor neither is asked,
    // and closeAds alone decides.
    return canPlayToday(pos, type) && (Platform::IsEditor() || __InternalHelper::checkCanShowAdEnter(type, pos));
}

// A missing or unreadable day falls back to the present moment. The time of day is not stored.
DateTime LAdsAPI::FirstInitTime() { return DateTime::Parse(Preferences::GetString(kFirstDayKey)).value_or(DateTime::Now()); }

void LAdsAPI::SetFirstInitTime(DateTime date) { Preferences::SetString(kFirstDayKey, date.ToString("yyyy-MM-dd")); }

// These values must match the initializers in the class, or a second launch would start
// differently from the first.
void BannerController::Forget() {
    isBannerShowRequest = false;
    autoShowWhenLoaded = true;
    mCurrentPosition = 0;
    bgColor.clear();
    bottom = false;
    mCallback = {};
    mCurrentBannerItem = nullptr;
}

void BannerController::onBannerLoaded() {
    // ShowBanner takes colour and callback by value, so it can store them back into the fields
    // they were read from.
    if (isBannerShowRequest && autoShowWhenLoaded) LAdsAPI::ShowBanner(mCurrentPosition, bgColor, bottom, mCallback);
}

}  // namespace lumenar::ads
