#pragma once
#include "core/Callbacks.h"
#include "core/Vocabulary.h"
#include "platform/sdk/ranks/TarnvikUserInfo.h"

namespace lumenar {

class TarnvikManager;

/// Keeps the day's best score and distance, tells how many players a run has beaten and fetches the rank list.
/// It outlives the scenes. In its texts "[ff0000]" starts a colour and "[-]" ends it.
class RankManager : public Component {
public:
    using OnHandlePlayerScoreOnDieCallback = CallBack_Void_S;
    using OnServiceCallback = CallBack_Void;

    static constexpr int MaxRank = 10;
    static inline Ref<RankManager> instance;

    int highestScore = 0;
    int highestDistance = 0;
    std::string overTime;  ///< until the rank period ends
    std::string userCount;
    std::string imageUrl;
    TarnvikUserInfo mUserInfo;
    std::vector<TarnvikUserInfo> rankUsersInfo;
    std::string detail;  ///< the last beat text

    /// Loads the day's bests, which start from 0 on a new day.
    void Read();
    /// True for a new best of the day.
    bool SaveScore(int score);
    bool SaveDistance(int dis);
    /// The best of the results that were no best of their day.
    static float MaxScore();
    static void SetMaxScore(float score);
    static float MaxDistance();
    static void SetMaxDistance(float distance);

    /// Saves and uploads a score that is not below the day's best.
    void HandlePlayerScoreOnGameOver(int score);
    /// Saves the run's results. `callBack` gets a text at once, and another when the server has answered.
    void HandlePlayerScoreOnDie(OnHandlePlayerScoreOnDieCallback callBack);
    /// An estimate of the percentage of players beaten.
    static float getBeatInfo(int score);
    static void setBeatInfo(int percent, int leaveScore);
    /// The percentage beaten and the points missing to first place: "43%_124123".
    void onGotBeatOver(const std::string& info);

    /// Without a network `callBack` is not called.
    void GetGameRank(OnServiceCallback callBack);
    void onGotRankInfo(const std::string& data);
    /// Days, hours and minutes; empty below a minute.
    static std::string GetTimeFormatStr(int time);

private:
    void OnCreated() override { instance = this; }
    void OnStarted() override;
    void Show(std::string text);
    void ReadRankList(const Json& data);

    Ref<TarnvikManager> tarnvikManger;
    OnHandlePlayerScoreOnDieCallback handleScoreCallback;
    OnServiceCallback getGameRankCallback;
};

}  // namespace lumenar
