/*
 * Takes a show request through the refusal checks, hands the best ready unit to the platform and
 * logs the outcome. The result comes back later through LoadEvents::PlayResultEvent, where
 * DispatchPlayResult looks up the waiting callback by the unit's key. Static maps join the two
 * halves, so init must subscribe before the first show. Forget empties them when the world is
 * reset.
 */
#include "platform/ads/InternalHelper.h"

#include <algorithm>

#include "engine/app/Platform.h"
#include "engine/storage/Preferences.h"
#include "platform/ads/AdHelper.h"
#include "platform/ads/DataHelper.h"
#include "platform/ads/Handler.h"
#include "platform/ads/IPlat.h"
#include "platform/ads/LAdsAPI.h"
#include "platform/ads/LoadEvents.h"
#include "platform/ads/LoaderManager.h"
#include "platform/ads/LogHelper.h"

namespace lumenar::ads {
namespace {

constexpr const char* kEventNode = "__dynamic_event__";
constexpr const char* kVipKey = "__ad_vip__";
constexpr const char* kVipAskedKey = "__vip__fix__";
// How long a pool counts as playing after a show, whatever the platform reports meanwhile.
constexpr int kPlayingMilliseconds = 3000;

// With a push rate of 30, a draw of 30 passes and a draw of 31 is refused. `plays` serves the log
// line alone.
bool PassesRate(const AdCoverParam& cover, int plays) {
    // A generator of its own, so that ads leave the game's seeded one alone.
    const int draw = engine::RandomStream(engine::DateTime::Now().Ticks()).Int(1, 101);
    const bool passes = draw <= cover.mPushRate;
    const std::string outcome = passes ? fmt::format("概率通过{} -> {}, 播放插屏", draw, cover.mPushRate)
                                       : fmt::format("概率控制不播放插屏{} -> {}", draw, cover.mPushRate);
    LogHelper::logI("位置{} 今日已播放{} / {}次， {}", cover.position, plays, cover.maxPlayTimeOneDay, outcome);
    return passes;
}

}  // namespace

void __InternalHelper::init() {
    // Subscribed ahead of the editor check, so results reach the callbacks in the editor too.
    LoadEvents::PlayResultEvent.Add(DispatchPlayResult);
    if (engine::Platform::IsEditor()) return;
    // The platform is given the name of this node, because its messages are addressed to the
    // LoadEvents component there. Both must use the same constant.
    Node::Create(kEventNode)->Add<LoadEvents>();
    PlatManager::CurrentPlat().setEventObjName(kEventNode);
    AdHelper::Instance().LoadADConfig();
    // The platform is asked about VIP once, and the flag lives in the store. Later starts keep the
    // saved answer, which SetVIP may have changed since.
    if (DataHelper::GetInt(kVipAskedKey) != 0) return;
    SetVIP(PlatManager::CurrentPlat().CheckIsVIP());
    DataHelper::SetInt(kVipAskedKey, 1);
}

AdStatus __InternalHelper::showAd(int position, AdType poolType, bool bottom, const std::string& bgColor,
                                  const CallBack_Void_B& callback) {
    // This verdict stands if anything below throws, so an exception ends as ERROR and a false
    // callback.
    Verdict verdict{AdStatus::ERROR, "error"};
    try {
        const std::optional<Verdict> refusal = FindRefusal(position, poolType);
        verdict = refusal ? *refusal : ShowBestUnit(position, poolType, bottom, bgColor, callback);
    } catch (const std::exception& error) {
        LogHelper::logE(error.what());
    }
    // A verdict without a unit means that nothing was shown. With a unit, the callback already
    // waits in callMap and must not be answered here.
    if (!verdict.shown && callback) callback(false);
    LogRequest(position, poolType, verdict);
    return verdict.status;
}

// The first matching reason wins, and its text goes to the analytics. The checks down to the daily
// limit hold for every pool, those after it for AdType::AD alone.
std::optional<__InternalHelper::Verdict> __InternalHelper::FindRefusal(int position, AdType pool) {
    if (!PushDataManager::HasData()) return Verdict{AdStatus::NO_CONFIG, "no_data"};
    if (playStatusMap[pool]) return Verdict{AdStatus::PLAYING, "playing"};
    const std::optional<AdCoverParam> cover = PushDataManager::findConvertParam(position);
    // With a limit of 3, a position with 3 plays still passes and one with 4 is refused. A
    // position without a cover has no daily limit here.
    const int plays = AdHelper::GetAdPlayedTimesToDayAtPosition(position);
    // One show more than the limit passes; configurations count on that.
    if (cover && plays > cover->maxPlayTimeOneDay) {
        LogHelper::logI("位置{} 今日播放次数已超过上限{} / {}， 不播放广告", position, plays, cover->maxPlayTimeOneDay);
        return Verdict{AdStatus::PALY_TIMES_LIMIT, "limit"};
    }
    // Videos and banners are done at this point: VIP, a missing cover and the push rate do not
    // stop them.
    if (pool != AdType::AD) return std::nullopt;
    if (VIP()) return Verdict{AdStatus::VIP, "vip"};
    if (!cover) {
        LogHelper::logI("位置{} 没有配置高级选项， 不播放插屏", position);
        return Verdict{AdStatus::NO_ADVANCE, "no_advance"};
    }
    if (!PassesRate(*cover, plays)) return Verdict{AdStatus::RATE_SKIP, "no_rate"};
    return std::nullopt;
}

__InternalHelper::Verdict __InternalHelper::ShowBestUnit(int position, AdType pool, bool bottom,
                                                         const std::string& bgColor, const CallBack_Void_B& callback) {
    const AdUnit unit = LoaderManager::getReadyAd(pool);
    if (!unit) {
        LoaderManager::notifyLog("no ready");
        return {AdStatus::NO_READY, "no_ready"};
    }
    // Callback and position are stored before ShowAd, so that a result reported from within that
    // call already finds them.
    callMap[getAdDetailKey(*unit)] = callback;
    // The entry outlives the play result, so a later close event can still be given its position.
    PosMap[unit->mAdPlat + "_" + unit->mAdUnitID] = position;
    unit->bottom = bottom;
    unit->bgColor = bgColor;
    if (pool == AdType::Banner) BannerController::doCheckReplace(unit);
    PlatManager::CurrentPlat().ShowAd(position, pool, *unit);
    // A shown unit is used up and leaves the stock. A banner stays ready and can be shown again.
    if (pool != AdType::Banner) LoaderManager::removeReady(pool, unit);
    playStatusMap[pool] = true;
    // The flag is cleared by time and not by the close event, so a lost event cannot block the
    // pool for good.
    GHandler::WaitForMillSeconds(kPlayingMilliseconds, [pool] { playStatusMap[pool] = false; });
    return {AdStatus::PLAYING, "play", unit};
}

void __InternalHelper::LogRequest(int position, AdType pool, const Verdict& verdict) {
    IPlat& plat = PlatManager::CurrentPlat();
    const std::string name = getAdName(pool) + "Request";
    const std::string result(verdict.result);
    plat.SendFacebookLog(name, result);
    plat.SendFirebaseLog(name, result);

    // Facebook and Firebase get every request, while the NX log below leaves out quick repeats and
    // requests without configuration.
    const auto now = static_cast<std::int64_t>(Time::PreciseRealNow());
    // The time is replaced even when nothing is sent. After a sent "playing", requests at seconds
    // 10, 11 and 12 are each 1 apart, so the last is still a repeat. The time is kept per pool,
    // lastSendAction across all pools.
    const bool isSoonAfter = now - std::exchange(playResultLogMap[pool], now) <= 1;
    const bool isRepeat = isSoonAfter && (lastSendAction == "playing" || lastSendAction == "no_ready");
    if (isRepeat || result == "no_data" || result == "no_advance") return;
    lastSendAction = result;
    plat.SendNXLog(verdict.shown ? verdict.shown->mAdPlat : "", static_cast<int>(pool), position, name, result);
}

void __InternalHelper::DispatchPlayResult(bool ok, int /*position*/, const EventData& event) {
    LogHelper::logI("播放成功: " + event.unit);
    const AdUnit unit = event.FindUnit();
    // An event for a unit that the configuration does not hold leaves the callbacks untouched.
    if (!unit) return;
    // Taken out before it runs: a callback that shows the same unit again keeps its new waiting callback.
    const auto waiting = callMap.extract(getAdDetailKey(*unit));
    if (waiting && waiting.mapped()) waiting.mapped()(ok);
}

// An empty control admits every position. "3,7" admits 7 and refuses 5. A part that does not parse
// counts as 0.
bool __InternalHelper::checkCanShowAdEnter(AdType type, int pos) {
    const std::string control = PushDataManager::getPosStr(type);
    if (control.empty() || control == "all") return true;
    if (control == "none") return false;
    return std::ranges::any_of(engine::Split(control, ','),
                               [pos](const std::string& part) { return engine::ParseInt(part).value_or(0) == pos; });
}

// The key must be built as in ShowBestUnit. 0 also stands for a unit that has not been shown since
// Forget.
int __InternalHelper::getPos(const std::string& plat, const std::string& unit) {
    const auto found = PosMap.find(plat + "_" + unit);
    return found == PosMap.end() ? 0 : found->second;
}

// The unit type is part of the key, so equal ids of different types in one network keep separate
// callbacks. Storing and dispatching must both use this key.
std::string __InternalHelper::getAdDetailKey(const AdDetail& unit) {
    return fmt::format("{}_{}_{}", unit.mAdPlat, NameOf(unit.mAdUnitType), unit.mAdUnitID);
}

std::string __InternalHelper::getAdName(AdType pool) {
    constexpr const char* kNames[] = {"ScreenAd", "Video", "Banner", "ScreenVideo", "NativeModel", "NativeRender", "OpenAd"};
    // The table follows the numeric order of AdType. A negative pool turns into a huge index and
    // gets the fallback name, as does a pool past the table.
    const auto index = static_cast<std::size_t>(pool);
    return index < std::size(kNames) ? kNames[index] : "unkown";
}

void __InternalHelper::Forget() {
    callMap.clear();
    playStatusMap.clear();
    playResultLogMap.clear();
    PosMap.clear();
    lastSendAction.clear();
}

bool __InternalHelper::VIP() { return engine::Preferences::GetInt(kVipKey) == 1; }

void __InternalHelper::SetVIP(bool isVip) {
    engine::Preferences::SetInt(kVipKey, isVip ? 1 : 0);
    // Written out at once, so the flag survives if the process is killed.
    engine::Preferences::Flush();
}

}  // namespace lumenar::ads
