#pragma once
#include <map>
#include <optional>
#include "core/Json.h"
#include "core/items/Item.h"
#include "systems/common/Rows.h"

namespace lumenar {

struct ActivityRankItem {
    int userId = 0;
    bool isMine = false;
    std::string nickName;
    int attack = 0;  ///< the fight value
    int score = 0;
    int rank = 0;  ///< smaller is better
    int avatarId = 0;
};

struct ActivityRankData {
    Rows<ActivityRankItem> rankItems;  ///< the player's own comes last
    std::map<int, std::shared_ptr<ActivityRankItem>> rankMaps;
    std::shared_ptr<ActivityRankItem> selfRank;
    int chanllengeTimesTotal = 0, chanllengeTimesRemain = 0;
    std::int64_t TimeRemain = 0;
};

/// The activity arena: its rank list, the opponents it offers, its switches and its daily count.
class UIActivityManager {
public:
    using Entry = std::shared_ptr<ActivityRankItem>;

    static UIActivityManager& Instance();

    int selfUserId = 0;

    void Initialize() { OnGotActivityRankDataCallback = nullptr; }
    /// The callback hears of every text that is parsed.
    void GetActivityRankData(CallBack_Void_B callback) { OnGotActivityRankDataCallback = std::move(callback); }
    const ActivityRankData& GetActivityRankData() const { return mRankData; }
    const ActivityRankData& GetVirsualRankData() const { return mRankData; }
    void ParseData(std::string_view text);
    /// Throws for a missing or malformed member.
    static ActivityRankItem ParseRankItem(const Json& entry);
    bool HaveData() const { return !mRankData.rankItems.empty(); }

    /// None while the list is still to come; the callback then hears of it.
    std::optional<Rows<ActivityRankItem>> GetChanllenges(CallBack_Void_B callback);
    /// A made-up opponent who would fit that rank.
    ActivityRankItem FindPerfectRank(int rank, const ActivityRankData& data) const;
    /// These give null when there is no such entry.
    Entry GetRandomData() const;
    Entry GetSelfRankData() const { return mRankData.selfRank; }
    Entry GetRankData(int userId) const { return FindRow(mRankData.rankItems, &ActivityRankItem::userId, userId); }
    void IgnoreRanks();

    static int Avatarid();
    static void SetAvatarid(int id);
    static bool HasUpdateUserInfo();
    static void SetHasUpdateUserInfo(bool value);
    /// Fights had today.
    static int HasCompetitionTimes();
    static void SetHasCompetitionTimes(int count);

    static bool IsNeedUpdateUserInfo();
    static int CanCompetitionTimeTotal();
    static int GetVSUnLockRolrRate();
    static Item ChanllengePrice();
    static std::string GetRankReward();

    bool IsRankLitDirty() const { return isRankListDataDirty; }
    void SetIsRankLitDirty(bool value) { isRankListDataDirty = value; }
    /// False for the statuses 1 and -101, and before any answer.
    bool IsActivityOpen() const { return !isActivityOpen; }
    void CatchNPC(int /*npcId*/) {}

private:
    void ReadRanks(const Json& answer);
    void Add(ActivityRankItem item);

    ActivityRankData mRankData;
    bool isActivityOpen = true;
    bool isRankListDataDirty = true;
    CallBack_Void_B OnGotActivityRankDataCallback;
};

}  // namespace lumenar
