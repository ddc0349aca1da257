/*
 * Fetches the ad configuration, fills the pools from it and keeps the daily play counts.
 * LoadADConfig asks the platform, and OnConfigAnswer takes the text that ChooseConfig settles on
 * and passes the parsed object to ParseADConfig. From there ParsePool and ParseUnit build the
 * units, PushDataManager receives them, and LoaderManager starts once the pools are in and sorted.
 * The play counts live in DataHelper under keys that contain the day.
 */
#include "platform/ads/AdHelper.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "core/text/StringUtil.h"
#include "platform/ads/DataHelper.h"
#include "platform/ads/Handler.h"
#include "platform/ads/IPlat.h"
#include "platform/ads/LoaderManager.h"
#include "platform/ads/LogHelper.h"
#include "platform/ads/PushDataManager.h"
#include "platform/sdk/SDKUtils.h"

namespace lumenar::ads {
namespace {

constexpr int kMaxRequests = 3;
constexpr int kRetryMilliseconds = 30'000;
constexpr const char* kCacheKey = "ad_config_cache_pre";

/// The fields of a unit string, which "|" separates.
enum UnitField { kNetwork, kAppId, kAppKey, kUnitId, kUnitType, kDailyLimit, kECPM, kFieldCount };

void ReportConfigFailure(const std::string& message) {
    PlatManager::CurrentPlat().SendNXLog("AdConfig", -1, 0, message, "");
}

// Prefers the server's answer, then the last one cached, then the platform's built-in default. The
// result is empty only when all three are.
std::string ChooseConfig(const std::string& answer) {
    LogHelper::logI("从服务器获取到广告配置数据: {}", LogHelper::MaskConfig(answer));
    if (!answer.empty()) {
        DataHelper::SetString(kCacheKey, answer);
        return answer;
    }
    const std::string cached = DataHelper::GetString(kCacheKey);
    LogHelper::logI("缓存中读取到配置:{}", LogHelper::MaskConfig(cached));
    if (!cached.empty()) return cached;
    const std::string builtIn = PlatManager::CurrentPlat().GetDefaultAdConfig();
    LogHelper::logI("本地默认配置:{}", LogHelper::MaskConfig(builtIn));
    return builtIn;
}

void OnConfigAnswer(const std::string& answer) {
    try {
        const std::string text = ChooseConfig(answer);
        if (text.empty()) {
            LogHelper::logI("没有获取到广告控制参数， 间隔30秒重新请求");
            // The retry goes through LoadADConfig and so counts towards kMaxRequests; when these
            // are used up, the next call reports "empty" and the chain ends.
            GHandler::WaitForMillSeconds(kRetryMilliseconds, [] { AdHelper::Instance().LoadADConfig(); });
        } else {
            // The reader's own message would quote the text, and with it the app keys.
            const std::optional<Json> config = SDKUtils::TryParseObject(text);
            if (!config) throw std::invalid_argument("the ad configuration is no JSON object");
            // A status other than 1 ends here, with no pools filled and no new request.
            if (JsonExtension::optInt(*config, "status", 0) == 1) AdHelper::ParseADConfig(*config);
        }
    } catch (const std::exception& error) {
        LogHelper::logE(error.what());
        // The prefix tells the stages apart: e1 for choosing and reading the text, e2 for errors
        // that ParseADConfig catches itself.
        ReportConfigFailure(fmt::format("e1:{}", error.what()));
    }
}

AdUnit Reject(std::string_view reason) {
    LogHelper::logI(reason);
    return nullptr;
}

/// None for a unit that is to be skipped. Throws when its type is no integer.
AdUnit ParseUnit(const std::string& text, int index) {
    // The raw text contains the app key, so the log lines below use this masked form.
    const std::string shown = LogHelper::MaskUnit(text);
    LogHelper::logI("解析: " + shown);
    // For example "net|app|key|unit|2|10|3.5" gives seven fields, with type 2, a daily limit of 10
    // and an eCPM of 3.5. Fields after the seventh are ignored.
    std::vector<std::string> fields = engine::Split(text, '|');
    for (std::string& field : fields) field = std::string(engine::Trim(field));
    if (text.empty()) return Reject(fmt::format("广告详情为空: {}", index));
    if (fields.size() == 1) return Reject("广告详情格式不正确: " + shown);
    if (fields.size() < kFieldCount) return Reject("广告详情格式不正确: " + shown + ", 分割长度小于[7]");
    if (fields[kNetwork].empty()) return Reject("平台名称不能为空字符");
    // Unlike the rejections around it, an exception here does not skip just this unit: it leaves
    // ParsePool as well and ends in ParseADConfig's catch, before the sort and the loader's start.
    const auto type = static_cast<AdType>(StringUtil::RequireInt(fields[kUnitType]));
    if (type == AdType::Null) return Reject("指定广告类型不正确： " + fields[kUnitType]);
    if (!PlatManager::CurrentPlat().HasAdType(fields[kNetwork], type)) {
        return Reject(fmt::format("没有实现的广告： [{}, {}]", fields[kNetwork], NameOf(type)));
    }

    const auto unit = std::make_shared<AdDetail>();
    unit->mAdPlat = fields[kNetwork];
    unit->mAdAppID = fields[kAppId];
    unit->mAdAppKey = fields[kAppKey];
    unit->mAdUnitID = fields[kUnitId];
    unit->mAdUnitType = type;
    // A limit or eCPM that cannot be read becomes 0 and does not reject the unit.
    unit->mAdUnitLimit = engine::ParseInt(fields[kDailyLimit]).value_or(0);
    unit->mAdUnitECPM = engine::ParseFloat(fields[kECPM]).value_or(0);
    // Comes last because it takes the filled unit, whose type, app id and unit id make up the key
    // of its daily count.
    if (AdHelper::isPushItemHasPlayTimeToday(*unit)) return unit;
    return Reject(unit->ToString() + "   ==>已经没有播放的次数了, 不添加到缓存池");
}

void ParsePool(const Json& definition) {
    // A missing or unreadable pool_type gives -1, the number of Null, and the pool is skipped.
    const auto pool = static_cast<AdType>(JsonExtension::optInt(definition, "pool_type", -1));
    if (pool == AdType::Null) return LogHelper::logI("广告类型下发错误[-1]");
    const Json* details = JsonExtension::optArray(definition, "ad_detail");
    if (!details) return LogHelper::logI("广告详情下发为空");
    const auto setting = [&](std::string_view key) {
        return JsonExtension::optInt(definition, key, AdHelper::kDefaultPoolSetting);
    };
    DataHelper::SetInt(AdHelper::RetryTimesKey(pool), setting("retryTimes"));
    DataHelper::SetInt(AdHelper::BatchSizeKey(pool), setting("batchSize"));
    AdUnits units;
    // The index also advances for rejected units, so a logged index is the place in ad_detail.
    for (int index = 0; const Json& detail : *details) {
        if (const AdUnit unit = ParseUnit(SDKUtils::TextOf(detail), index++)) units.push_back(unit);
    }
    // The pool is handed over even when no unit was accepted.
    PushDataManager::addAdPoolDatas(pool, units, JsonExtension::optString(definition, "pos_control"));
}

// The day is part of the key, so a new day begins a new count and nothing has to be reset.
std::string PositionKey(int position) { return fmt::format("position_{}_{}", position, AdHelper::GetDayKey()); }

}  // namespace

AdHelper& AdHelper::Instance() {
    static AdHelper instance;
    return instance;
}

void AdHelper::LoadADConfig() {
    if (mAdReloadTimes >= kMaxRequests) {
        LogHelper::logI("广告配置重复请求3次， 不再重复请求");
        return ReportConfigFailure("empty");
    }
    ++mAdReloadTimes;
    LogHelper::logI("开始加载广告配置");
    PlatManager::CurrentPlat().GetAdConfig(OnConfigAnswer);
}

void AdHelper::ParseADConfig(const Json& json) {
    try {
        // Read before the pools, so the positions' limits are taken over even when "data" is
        // missing or empty.
        if (const Json* covers = JsonExtension::optArray(json, "coverParam")) {
            for (const Json& cover : *covers) PushDataManager::addConvertItem(AdCoverParam::Parse(cover));
        }
        const Json* pools = JsonExtension::optArray(json, "data");
        if (!pools || pools->empty()) return;
        for (const Json& definition : *pools) ParsePool(definition);
        // Sorting waits until the last pool is in, and the loader starts only after that.
        PushDataManager::sort();
        LoaderManager::startInit();
    } catch (const std::exception& error) {
        LogHelper::logE("解析广告配置报错: {}", error.what());
        ReportConfigFailure(fmt::format("e2:{}", error.what()));
    }
}

std::string AdHelper::GetDayKey() { return engine::DateTime::Now().ToString("yyyy-MM-dd"); }

int AdHelper::GetAdPlayedTimesToDayAtPosition(int position) { return DataHelper::GetInt(PositionKey(position)); }

void AdHelper::AddAdPlayedTimesToDayAtPosition(int position) { DataHelper::Increment(PositionKey(position)); }

std::string AdHelper::GetUniqueKey(const AdDetail& unit) {
    // Neither pool nor network is in the key, so a unit listed in two pools shares one daily
    // count.
    return fmt::format("{}_pushitem_{}_{}_{}", GetDayKey(), NameOf(unit.mAdUnitType), unit.mAdAppID, unit.mAdUnitID);
}

int AdHelper::GetPushItemAlreadyPlayTimesToday(const AdDetail& unit) { return DataHelper::GetInt(GetUniqueKey(unit)); }

void AdHelper::AddPushItemAlreadyPlayTimesToday(const AdDetail& unit) { DataHelper::Increment(GetUniqueKey(unit)); }

}  // namespace lumenar::ads
