#include "platform/sdk/ranks/RankManager.h"

#include <nlohmann/json.hpp>

#include "core/blackboard/DynamicData.h"
#include "core/blackboard/GameDataManager.h"
#include "core/log/Log.h"
#include "core/preferences/MD5Code.h"
#include "core/preferences/PlayerUtils.h"
#include "engine/base/DateTime.h"
#include "engine/storage/Preferences.h"
#include "platform/sdk/SDKManager.h"
#include "platform/sdk/SDKUtils.h"
#include "platform/sdk/TarnvikManager.h"
#include "platform/sdk/TarnvikSDK.h"

namespace lumenar {
namespace {

using engine::Preferences;

const Register<RankManager> kRegistered;

/// Saves hold only the day of the month.
constexpr std::string_view kDayKey = "highestScoreDay";
constexpr std::string_view kScoreKey = "highestScore";
constexpr std::string_view kDistanceKey = "highestDistance";
constexpr std::string_view kMaxScoreKey = "highestScore_keep";
constexpr std::string_view kMaxDistanceKey = "highestDistance_keep";
constexpr std::string_view kPercentKey = "beat_percent";
constexpr std::string_view kPointsKey = "beat_leaveScore";

/// Saves hold a day's best scrambled twice.
void StoreBest(std::string_view key, int best) { PlayerUtils::Save(key, MD5Code::Encode(std::to_string(best))); }

int StoredBest(std::string_view key) { return engine::ParseInt(MD5Code::Decode(PlayerUtils::GetString(key))).value_or(0); }

bool SaveIfBest(std::string_view key, std::string_view keptKey, int value) {
    if (StoredBest(key) >= value) {
        if (PlayerUtils::GetFloat(keptKey) < value) PlayerUtils::Save(keptKey, static_cast<float>(value));
        return false;
    }
    Log::d("New Record: {}", value);
    StoreBest(key, value);
    return true;
}

void Submit(int score) {
    if (const Ref<SDKManager> manager = SDKManager::Instance()) manager->sdkInstance->SubmitScore(score);
}

}  // namespace

void RankManager::OnStarted() {
    node->KeepAcrossScenes();
    tarnvikManger = TarnvikManager::instance;
    Read();
}

void RankManager::Read() {
    const int today = engine::DateTime::Now().Day();
    if (PlayerUtils::GetInt(kDayKey, -1) != today) {
        PlayerUtils::Save(kDayKey, today);
        StoreBest(kScoreKey, 0);
        StoreBest(kDistanceKey, 0);
    }
    highestScore = StoredBest(kScoreKey);
    highestDistance = StoredBest(kDistanceKey);
}

bool RankManager::SaveScore(int score) {
    Log::d("SaveScore: highestScore:{} new Score:{}", StoredBest(kScoreKey), score);
    if (!SaveIfBest(kScoreKey, kMaxScoreKey, score)) return false;
    PlayerUtils::Save(kDayKey, engine::DateTime::Now().Day());
    highestScore = score;
    return true;
}

bool RankManager::SaveDistance(int dis) {
    Log::d("SaveDistance: highestDistance:{} new Distance:{}", StoredBest(kDistanceKey), dis);
    if (!SaveIfBest(kDistanceKey, kMaxDistanceKey, dis)) return false;
    highestDistance = dis;
    return true;
}

float RankManager::MaxScore() { return PlayerUtils::GetFloat(kMaxScoreKey); }
void RankManager::SetMaxScore(float score) { PlayerUtils::Save(kMaxScoreKey, score); }
float RankManager::MaxDistance() { return PlayerUtils::GetFloat(kMaxDistanceKey); }
void RankManager::SetMaxDistance(float distance) { PlayerUtils::Save(kMaxDistanceKey, distance); }

void RankManager::HandlePlayerScoreOnGameOver(int score) {
    if (score < highestScore) return;
    Log::d("uploadScore:highestScore:{} score:{}", highestScore, score);
    SaveScore(score);
    Submit(score);
}

void RankManager::HandlePlayerScoreOnDie(OnHandlePlayerScoreOnDieCallback callBack) {
    handleScoreCallback = std::move(callBack);
    try {
        if (!TarnvikSDK::IsHaveInternet()) return Show("[000000]网络不通!\n无法获取您的排行信息！[-]");
        Show("[000000]网络连接中...[-]");
        const int score = GameDataManager::getVali(G_DataType::Score_Game);
        const float distance = DynamicData::RunDistance();
        SaveDistance(static_cast<int>(distance > 0 ? distance : GameDataManager::getValf(G_DataType::Distance_Game)));
        if (SaveScore(score)) return tarnvikManger->tarnvikSDK->getBeatRat(score);
        Show(fmt::format("[000000]恭喜你成功打败全国[ff0000]{:.2f}%的玩家。", getBeatInfo(score)));
    } catch (const std::exception&) {
        // The run ends without a rank text then.
    }
}

void RankManager::Show(std::string text) {
    detail = text;
    if (const auto callback = handleScoreCallback) callback(text);
}

float RankManager::getBeatInfo(int score) {
    const float percent = Preferences::HasKey(kPercentKey) ? Preferences::GetInt(kPercentKey) : Random::Int(30, 95);
    const float leave = Preferences::HasKey(kPointsKey) ? Preferences::GetInt(kPointsKey) : Random::Int(20000, 40000);
    // Nothing left to the top, or no share: the quotient would be no number.
    if (leave == 0) return 100;
    if (percent == 0) return 1;
    return Clamp(score / (leave / percent), 1.0f, 100.0f);
}

void RankManager::setBeatInfo(int percent, int leaveScore) {
    Preferences::SetInt(kPercentKey, percent);
    Preferences::SetInt(kPointsKey, leaveScore);
}

void RankManager::onGotBeatOver(const std::string& info) {
    Log::d("onGotBeatOver.");
    const std::vector<std::string> parts = engine::Split(info, '_');
    const std::optional<int> points = parts.size() > 1 ? engine::ParseInt(parts[1]) : std::nullopt;
    if (!points) return;
    detail = *points <= 0 ? "[000000]恭喜你成功打败全国[ff0000]所有玩家[-]。\n成为第一名！"
                          : fmt::format("[000000]你已经超过了全国[ff0000]{}[-]的玩家。\n距离第一名还差{}积分。", parts[0], parts[1]);
    const std::optional<int> percent = engine::ParseInt(engine::ReplaceAll(parts[0], "%", ""));
    if (!percent) return;
    setBeatInfo(*percent, *points);
    Log::d("handleScoreCallback:{}", engine::ToText(handleScoreCallback != nullptr));
    Show(detail);
}

void RankManager::GetGameRank(OnServiceCallback callBack) {
    mUserInfo = {};
    getGameRankCallback = std::move(callBack);
    rankUsersInfo.clear();
    tarnvikManger->tarnvikSDK->getGameRank([self = Ref<RankManager>(this)](const std::string& data) {
        if (self) self->onGotRankInfo(data);
    });
}

void RankManager::onGotRankInfo(const std::string& data) {
    Log::d("onGotRankInfo----------------->");
    if (data.empty()) return;
    const Json answer = SDKUtils::ParseObject(data);
    const Json* list = SDKUtils::GetObject(answer, "data");
    if (list && SDKUtils::GetVal(answer, "status", "") == "1") ReadRankList(*list);
    if (const auto callback = getGameRankCallback) callback();
}

void RankManager::ReadRankList(const Json& data) {
    const std::string seconds = SDKUtils::GetVal(data, "time", "");
    Log::d("Over Time Seconds:{}", seconds);
    overTime = GetTimeFormatStr(engine::ParseInt(seconds).value_or(0));
    Log::d("Over Time :{}", overTime);
    userCount = SDKUtils::GetVal(data, "count", "100000+");
    Log::d(SDKUtils::Find(data, "count") ? "User Count:" + userCount : "count get error.");
    imageUrl = SDKUtils::GetVal(data, "images", "");
    Log::d("imageUrl :{}", imageUrl);

    if (const Json* own = SDKUtils::GetObject(data, "myrank")) {
        mUserInfo.mySelf = true;
        mUserInfo.nickName = "我";
        mUserInfo.score = SDKUtils::GetVal(*own, "score", "0");
        mUserInfo.rank = SDKUtils::GetVal(*own, "rank", 0);
    } else {
        Submit(highestScore);
    }
    rankUsersInfo = TarnvikUserInfo::ReadRanks(data);
}

std::string RankManager::GetTimeFormatStr(int time) {
    if (time < 60) return {};
    const engine::TimeSpan span(0, 0, time);
    return fmt::format("{}天{}时{}分", span.Days(), span.Hours(), span.Minutes());
}

}  // namespace lumenar
