#pragma once
#include "core/Vocabulary.h"
#include "platform/ads/AdDetail.h"
#include "platform/sdk/Listeners.h"

namespace lumenar::ads {

/// What the platform reports about a unit.
struct EventData {
    /// None when no pool holds the unit.
    AdUnit FindUnit() const;

    std::string channel;  ///< the network
    std::string unit;
    AdType type = AdType::AD;
    AdType poolType = AdType::AD;
    int code = 0;
    std::string message;
};

/// Turns the ad SDK's messages into the module's events. The integer is the position the unit was last shown for.
class LoadEvents : public Component {
public:
    static void Describe(Type<LoadEvents>& type);

    static inline Listeners<bool, const EventData&> LoadResultEvent;
    static inline Listeners<int, const EventData&> ShowEvent;
    static inline Listeners<int, const EventData&> CloseEvent;
    static inline Listeners<bool, int, const EventData&> PlayResultEvent;

    static EventData parse(const std::string& text);

    void onLoadSuccess(const std::string& text) { LoadResultEvent(true, parse(text)); }
    void onLoadFail(const std::string& text) { LoadResultEvent(false, parse(text)); }
    void onStartShow(const std::string& text) { Raise(ShowEvent, parse(text)); }
    void onClose(const std::string& text) { Raise(CloseEvent, parse(text)); }
    void onPlaySuccess(const std::string& text) { RaisePlayResult(true, parse(text)); }
    void onPlayFail(const std::string& text) { RaisePlayResult(false, parse(text)); }

private:
    void OnCreated() override { node->KeepAcrossScenes(); }
    static void Raise(const Listeners<int, const EventData&>& event, const EventData& data);
    static void RaisePlayResult(bool ok, const EventData& data);
};

}  // namespace lumenar::ads
