/*
 * Parses the JSON messages that the platform sends to the event node and raises them as module
 * events. Show, close and play events also get the position, which __InternalHelper remembers from
 * the show. Load events carry none, as a load belongs to no position.
 */
#include "platform/ads/LoadEvents.h"

#include <nlohmann/json.hpp>

#include "platform/ads/InternalHelper.h"
#include "platform/ads/PushDataManager.h"
#include "platform/sdk/SDKUtils.h"

namespace lumenar::ads {

const Register<LoadEvents> kRegistered;

// Searches the pool named by the event, so a wrong pool finds nothing even if another one holds
// the unit.
AdUnit EventData::FindUnit() const { return PushDataManager::findAdDetail(poolType, channel, unit); }

void LoadEvents::Describe(Type<LoadEvents>& type) {
    // The platform calls the methods by these strings. Renaming one here breaks its messages
    // without a compile error.
    type.Method("onLoadSuccess", &LoadEvents::onLoadSuccess)
        .Method("onLoadFail", &LoadEvents::onLoadFail)
        .Method("onStartShow", &LoadEvents::onStartShow)
        .Method("onClose", &LoadEvents::onClose)
        .Method("onPlaySuccess", &LoadEvents::onPlaySuccess)
        .Method("onPlayFail", &LoadEvents::onPlayFail);
}

EventData LoadEvents::parse(const std::string& text) {
    const Json json = SDKUtils::ParseObject(text);
    EventData data;
    // "revert" carries the request's own data back. Without it both types stay AD. If it is there
    // but lacks "pool", the pool becomes -1, below the first pool that startInit loads.
    if (const Json* echo = JsonExtension::optJson(json, "revert")) {
        data.channel = JsonExtension::optString(*echo, "channel");
        data.unit = JsonExtension::optString(*echo, "unit");
        data.type = static_cast<AdType>(JsonExtension::optInt(*echo, "unitType", -1));
        data.poolType = static_cast<AdType>(JsonExtension::optInt(*echo, "pool", -1));
    }
    data.code = JsonExtension::optInt(json, "code", 0);
    data.message = JsonExtension::optString(json, "msg");
    return data;
}

void LoadEvents::Raise(const Listeners<int, const EventData&>& event, const EventData& data) {
    event(__InternalHelper::getPos(data.channel, data.unit), data);
}

void LoadEvents::RaisePlayResult(bool ok, const EventData& data) {
    PlayResultEvent(ok, __InternalHelper::getPos(data.channel, data.unit), data);
}

}  // namespace lumenar::ads
