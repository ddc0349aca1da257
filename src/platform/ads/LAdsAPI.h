#pragma once
#include "core/Callbacks.h"
#include "engine/base/DateTime.h"
#include "platform/ads/AdDetail.h"

namespace lumenar::ads {

/// The entry to the ad module. A position is the number of the place in the game that asks for an ad.
class LAdsAPI {
public:
    /// Refuses everything, without calling back.
    static inline bool closeAds = false;

    static void InitSDK();
    /// Forgets the configuration, the stock of units and the store, as the end of a launch does; `InitSDK` reads them
    /// again. What the store has not written yet is written first.
    static void Forget();

    /// A rewarded video for a negative position, else an interstitial. `callback` learns whether it was played: at once
    /// when it is refused.
    static AdStatus ShowAd(int position, const CallBack_Void_B& callback);
    static AdStatus ShowBanner(int position, std::string bgColor_argb, bool bottom, CallBack_Void_B callback);
    static bool canPlayToday(int pos, AdType type);
    /// Whether the game may show a button that leads to this ad.
    static bool checkCanShowEnter(AdType type, int pos);

    /// The day of the first start.
    static engine::DateTime FirstInitTime();
    static void SetFirstInitTime(engine::DateTime date);
};

/// The last banner request, which is repeated whenever a banner has loaded.
class BannerController {
public:
    static inline bool isBannerShowRequest = false;
    static inline bool autoShowWhenLoaded = true;
    static inline int mCurrentPosition = 0;
    static inline std::string bgColor;
    static inline bool bottom = false;
    static inline CallBack_Void_B mCallback;
    static inline AdUnit mCurrentBannerItem;

    static void onBannerLoaded();
    static void Forget();
    static void doCheckReplace(const AdUnit& unit) { mCurrentBannerItem = unit; }
};

}  // namespace lumenar::ads
