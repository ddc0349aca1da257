/*
 * Answers the game's ad calls on this machine, without an ad network. The game names a node
 * through "setEventObjName", and the ad events go to it as JSON objects that carry the unit's
 * "revert" value back. Loading reports success for each unit of the batch; showing reports a
 * start, then an outcome, then a close. Only a video's outcome depends on the player, by way of
 * LocalCard.
 */
#include <nlohmann/json.hpp>

#include "engine/bridge/JavaBridge.h"
#include "platform/ads/AdType.h"
#include "platform/local/LocalCard.h"
#include "platform/local/LocalPlatform.h"
#include "platform/sdk/JavaNames.h"
#include "platform/sdk/SDKUtils.h"

namespace lumenar::local {
namespace {

using engine::JavaBridge;
using Text = const std::string&;

// Read anew for each event, so a name set while a video is up also redirects that video's outcome.
std::string eventNode;

// The code follows from the message: an empty one gives 0, any text gives 1. A unit without
// "revert" makes `at` throw.
void Report(const char* method, const Json& unit, Text message = {}) {
    const Json event = {{"revert", unit.at("revert")}, {"code", message.empty() ? 0 : 1}, {"msg", message}};
    JavaBridge::Answer(eventNode, method, SDKUtils::Serialize(event));
}

void Finish(const Json& unit, bool isPlayed) {
    isPlayed ? Report("onPlaySuccess", unit) : Report("onPlayFail", unit, "closed");
    Report("onClose", unit);
}

void Load(int /*pool*/, Text batch) {
    for (const Json& unit : Json::parse(batch)) Report("onLoadSuccess", unit);
}

/// Only a rewarded video is ever seen.
void Show(int /*position*/, Text description) {
    const Json unit = Json::parse(description);
    Report("onStartShow", unit);
    if (unit.at("type") != ads::AdType::Video) return Finish(unit, true);
    // The description is captured by value, because the card can end long after Show has returned.
    // If a card is already up, the callback gets false at once, and the events are start, fail and
    // close.
    LocalCard::ShowVideo([description](bool isWatched) { Finish(Json::parse(description), isWatched); });
}

void RecordEvent(std::string_view kind, Text name, Text value) { WriteAnalytics(kind, {{"name", name}, {"value", value}}); }

void RecordAd(Text network, int pool, int position, Text message, Text unit) {
    WriteAnalytics("ad", {{"network", network}, {"pool", pool}, {"position", position}, {"message", message}, {"unit", unit}});
}

}  // namespace

void DefineAdApi() {
    JavaBridge::Define(java::kAdApi)
        .Method("setEventObjName", [](Text name) { eventNode = name; })
        .Method("getAdConfig", [](Text node, Text method) { JavaBridge::Answer(node, method, ReadContent("Ads")); })
        .Method("getDefaultAdConfig", [] { return ReadContent("Ads"); })
        .Method("hasAdType", [](Text network, int /*type*/) { return network == "local"; })
        .Method("checkIsVIP", [] { return false; })
        .Method("LoadAd", Load)
        .Method("ShowAd", Show)
        .Method("sendNXLog", RecordAd)
        .Method("sendFirebaseLog", [](Text name, Text value) { RecordEvent("firebase", name, value); })
        .Method("sendFacebookLog", [](Text name, Text value) { RecordEvent("facebook", name, value); })
        .Method("log", [](Text line) { engine::Log::Info(line); });
}

}  // namespace lumenar::local
