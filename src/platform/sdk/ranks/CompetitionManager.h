#pragma once
#include <functional>
#include <optional>

#include "core/Vocabulary.h"
#include "platform/sdk/ranks/TarnvikUserInfo.h"

namespace lumenar {

struct CompetitionData {
    std::string id;
    std::string title;
    int overTime = 0;
    std::vector<TarnvikUserInfo> otherRankInfos;
    std::optional<TarnvikUserInfo> mRankInfo;
    std::string imgURL;
    std::string bannerURL;
};

/// Gets nothing when the request has failed.
using GetCompetitionDataCallback = std::function<void(const std::optional<CompetitionData>&)>;

/// The arena, a score contest. Only the newest request of each kind is answered.
class CompetitionManager : public Component {
public:
    static void Describe(Type<CompetitionManager>& type);

    static inline Ref<CompetitionManager> instance;

    /// Added on demand to the node of `TarnvikManager`, where the answers arrive.
    static Ref<CompetitionManager> Instance();

    void getCompetitionData(GetCompetitionDataCallback callback);
    /// Uploads the current run; each bonus is a share of its score.
    void addCompetitionData(GetCompetitionDataCallback callback, float expAdd, float petAdd, float vipAdd);

    void onGotCompetitionData(const std::string& data) { parseCompetitionData(data, comptitionCallback, false); }
    void onGotRankDataAfterUpload(const std::string& data);
    static void parseCompetitionData(const std::string& data, GetCompetitionDataCallback callback, bool isOnlyRank);

private:
    void OnCreated() override { instance = this; }

    GetCompetitionDataCallback comptitionCallback;
    GetCompetitionDataCallback onCallbackForUpload;
};

}  // namespace lumenar
