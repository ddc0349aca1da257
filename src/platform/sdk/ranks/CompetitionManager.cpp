#include "platform/sdk/ranks/CompetitionManager.h"

#include <nlohmann/json.hpp>

#include "core/blackboard/DynamicData.h"
#include "core/blackboard/GameDataManager.h"
#include "platform/sdk/SDKUtils.h"
#include "platform/sdk/TarnvikManager.h"
#include "platform/sdk/services/ICompetition.h"
#include "platform/sdk/services/ServerLibControl.h"

namespace lumenar {
namespace {

const Register<CompetitionManager> kRegistered;

/// The ranking under "rank", up to its first bad entry: the entries after it are left out rather than kept as empty
/// places, which every reader would trip on.
std::vector<TarnvikUserInfo> ReadRanking(const Json& data) {
    std::vector<TarnvikUserInfo> ranking;
    const Json* list = SDKUtils::GetList(data, "rank");
    if (!list) return ranking;
    try {
        for (const Json& entry : *list) {
            TarnvikUserInfo& user = ranking.emplace_back();
            user.userId = SDKUtils::RequireText(entry, "uid");
            user.nickName = SDKUtils::RequireText(entry, "nickname");
            user.score = SDKUtils::RequireText(entry, "score");
            user.rank = SDKUtils::RequireInt(entry, "rank");
        }
    } catch (const std::exception&) {
        ranking.pop_back();
        Log::d("allRankJson error.");
    }
    return ranking;
}

CompetitionData ReadContest(const Json& data, bool isOnlyRank) {
    CompetitionData contest;
    if (!isOnlyRank) {
        contest.overTime = SDKUtils::RequireInt(data, "time");
        contest.id = SDKUtils::RequireText(data, "id");
        contest.imgURL = SDKUtils::GetVal(data, "images", "");
        contest.bannerURL = SDKUtils::GetVal(data, "banner", "");
        contest.title = SDKUtils::RequireText(data, "title");
    }
    if (const Json* own = SDKUtils::GetObject(data, "myrank"); own && !own->empty()) {
        TarnvikUserInfo& player = contest.mRankInfo.emplace();
        player.mySelf = true;
        player.score = SDKUtils::RequireText(*own, "score");
        player.rank = SDKUtils::RequireInt(*own, "rank");
    }
    contest.otherRankInfos = ReadRanking(data);
    Log::d(contest.otherRankInfos.empty()
               ? "competitionData.otherRankInfos null"
               : fmt::format("competitionData.otherRankInfos : {}", contest.otherRankInfos.size()));
    return contest;
}

std::optional<CompetitionData> ReadAnswer(const std::string& text, bool isOnlyRank) {
    const Json answer = SDKUtils::ParseObject(text);
    const Json* data = SDKUtils::GetObject(answer, "data");
    if (SDKUtils::GetVal(answer, "status", "") != "1" || !data || data->empty()) return std::nullopt;
    try {
        return ReadContest(*data, isOnlyRank);
    } catch (const std::exception& error) {
        Log::d(error.what());
        return std::nullopt;
    }
}

}  // namespace

void CompetitionManager::Describe(Type<CompetitionManager>& type) {
    type.Method("onGotCompetitionData", &CompetitionManager::onGotCompetitionData)
        .Method("onGotRankDataAfterUpload", &CompetitionManager::onGotRankDataAfterUpload);
}

Ref<CompetitionManager> CompetitionManager::Instance() {
    return instance ? instance : TarnvikManager::instance->node->Add<CompetitionManager>();
}

void CompetitionManager::getCompetitionData(GetCompetitionDataCallback callback) {
    comptitionCallback = callback;
    if (!ServerLibControl::getCompetition().getCompetitionData() && callback) callback(std::nullopt);
}

void CompetitionManager::addCompetitionData(GetCompetitionDataCallback callback, float expAdd, float petAdd,
                                            float vipAdd) {
    onCallbackForUpload = callback;
    const float score = GameDataManager::getVali(G_DataType::Score_Game);
    const std::string upload =
        SDKUtils::Serialize({{"baseScore", SDKUtils::Shortest(score)},
                             {"expAdd", SDKUtils::Shortest(expAdd)},
                             {"petAdd", SDKUtils::Shortest(petAdd)},
                             {"vipAdd", SDKUtils::Shortest(vipAdd)},
                             {"distance", SDKUtils::Shortest(DynamicData::RunDistance())},
                             {"totalScore", static_cast<int>(std::floor((expAdd + 1 + petAdd + vipAdd) * score))},
                             {"totalTime", static_cast<int>(std::floor(DynamicData::RunTime()))}});
    Log::d("addCompetitionData");
    if (!ServerLibControl::getCompetition().addCompetitionData(upload) && callback) callback(std::nullopt);
}

void CompetitionManager::onGotRankDataAfterUpload(const std::string& data) {
    Log::d("onGotRankDataAfterUpload ： {}", engine::ToText(onCallbackForUpload != nullptr));
    parseCompetitionData(data, onCallbackForUpload, true);
}

void CompetitionManager::parseCompetitionData(const std::string& data, GetCompetitionDataCallback callback,
                                              bool isOnlyRank) {
    if (callback) callback(ReadAnswer(data, isOnlyRank));
}

}  // namespace lumenar
