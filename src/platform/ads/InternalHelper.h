#pragma once
#include <cstdint>
#include <map>

#include "core/Callbacks.h"
#include "platform/ads/AdDetail.h"

namespace lumenar::ads {

struct EventData;

/// Decides every show request, and keeps its callback until the platform reports the result.
class __InternalHelper {
public:
    static void init();

    /// A request that is refused, or fails, calls `callback` with false before it returns.
    static AdStatus showAd(int position, AdType poolType, bool bottom, const std::string& bgColor,
                           const CallBack_Void_B& callback);
    /// Whether the pool's position control admits the position. `showAd` does not ask.
    static bool checkCanShowAdEnter(AdType type, int pos);
    /// The position that the unit was last shown for, or 0.
    static int getPos(const std::string& plat, const std::string& unit);

    static std::string getAdDetailKey(const AdDetail& unit);
    /// The pool's name in the analytics.
    static std::string getAdName(AdType pool);
    /// A VIP sees no interstitials.
    static bool VIP();
    static void SetVIP(bool isVip);
    /// Forgets the waiting callbacks and the shows in progress, whose timers went with the world.
    static void Forget();

private:
    struct Verdict {
        AdStatus status;
        std::string_view result;  ///< for the analytics
        AdUnit shown = nullptr;
    };

    static std::optional<Verdict> FindRefusal(int position, AdType pool);
    static Verdict ShowBestUnit(int position, AdType pool, bool bottom, const std::string& bgColor,
                                const CallBack_Void_B& callback);
    static void LogRequest(int position, AdType pool, const Verdict& verdict);
    static void DispatchPlayResult(bool ok, int position, const EventData& event);

    static inline std::map<std::string, CallBack_Void_B> callMap;
    static inline std::map<AdType, bool> playStatusMap;
    static inline std::map<AdType, std::int64_t> playResultLogMap;  ///< second of the last request
    static inline std::map<std::string, int> PosMap;
    static inline std::string lastSendAction;
};

}  // namespace lumenar::ads
