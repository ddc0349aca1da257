/*
 * Turns the server's answer into the arena's rank list and picks or invents opponents from it.
 * ParseData empties the list, ReadRanks refills it through Add, and the registered callback then
 * hears the result. The list and the id map share the same entries, so a change to one shows in
 * both. The player's avatar, update flag and daily fights go through PlayerUtils instead, and the
 * switches and prices are read from ServerData at each call.
 */
#include "ui/menu/arena/UIActivityManager.h"

#include <nlohmann/json.hpp>

#include "core/items/ItemManager.h"
#include "core/log/VelkoLog.h"
#include "core/preferences/PlayerUtils.h"
#include "engine/base/DateTime.h"
#include "engine/net/Network.h"
#include "platform/sdk/ServerData.h"
#include "platform/sdk/TarnvikSDK.h"
#include "systems/spending/ConfigAnalyse.h"
#include "ui/menu/arena/ActivityTables.h"

namespace lumenar {
namespace {

constexpr std::string_view kAvatarKey = "user_avatar_id____", kUpdatedKey = "has_update_user_info";
constexpr std::size_t kChallengers = 3, kFullList = 7;
constexpr int kFarthestNeighbour = 9999;

// The date is part of the key, so a new day reads a different entry and the old count needs no
// reset.
std::string FightsKey() {
    const auto today = engine::DateTime::Today();
    return fmt::format("hasCompetitionTimes_{}_{}_{}", today.Year(), today.Month(), today.Day());
}

/// The server writes numbers with or without quotes.
std::string TextOf(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }
// value() throws when the text is no number; ReadOwnEntry or ParseData catches that.
int IntOf(const Json& value) { return engine::ParseInt(TextOf(value)).value(); }

ActivityRankItem ReadEntry(const Json& entry) {
    return {.userId = IntOf(entry.at("uid")), .nickName = TextOf(entry.at("nickname")), .attack = IntOf(entry.at("fight")),
            .score = IntOf(entry.at("score")), .rank = IntOf(entry.at("rank"))};
}

ActivityRankItem ReadOwnEntry(const Json& data) {
    ActivityRankItem own;
    try {
        own = ReadEntry(data.at("myRank"));
    } catch (const std::exception& error) {
        VelkoLog::Error(fmt::format("解析自己数据的时候报错 ：{}", error.what()));
        own = {.userId = 99'999, .nickName = TarnvikSDK::getNickName().value_or(""), .rank = 99'999'999};
    }
    own.isMine = true;
    own.avatarId = UIActivityManager::Avatarid();
    return own;
}

UIActivityManager::Entry AnyOf(const Rows<ActivityRankItem>& entries) {
    return entries.empty() ? nullptr : entries[Random::Int(0, static_cast<int>(entries.size()))];
}

/// The entry nearest to `rank`: at or above it for a `side` of -1, below it for 1. Without one, any.
ActivityRankItem Neighbour(const Rows<ActivityRankItem>& entries, int rank, int side) {
    // For rank 10 and side -1, an entry of rank 8 has distance 2 and one of rank 10 has 0, and
    // both qualify; rank 12 gives -2 and is skipped. For side 1 the distance must be at least 1,
    // so an equal rank counts only as above. Entries 9999 or more away never qualify. The list
    // must not be empty, since the result is dereferenced.
    UIActivityManager::Entry nearest;
    int least = kFarthestNeighbour;
    for (const auto& entry : entries) {
        const int distance = (entry->rank - rank) * side;
        if (distance < (side > 0 ? 1 : 0) || distance >= least) continue;
        nearest = entry;
        least = distance;
    }
    return *(nearest ? nearest : AnyOf(entries));
}

bool OneInTen() { return Random::Int(0, 100) < 10; }
// Takes bounds in either order, includes a and leaves out b: from 5 to 10 gives 5 to 9, from 10 to
// 5 gives 6 to 10.
int Between(int a, int b) { return a <= b ? Random::Int(a, b) : Random::Int(b, a) + 1; }

}  // namespace

UIActivityManager& UIActivityManager::Instance() {
    static UIActivityManager manager;
    return manager;
}

void UIActivityManager::ParseData(std::string_view text) {
    if (!text.empty()) {
        // The old entries must go first, because Add rejects a user id that is already in the map.
        // An empty text skips this block, so the previous list stays and the callback gets false.
        mRankData.rankItems.clear();
        mRankData.rankMaps.clear();
        try {
            ReadRanks(Json::parse(text));
        } catch (const std::exception& error) {
            // A text that cannot be read gets no answer.
            return VelkoLog::Error(fmt::format("解析竞技场数据出错了 : {}", error.what()));
        }
    }
    // The callback is copied before the call, so it may register another one or clear the member
    // while it runs. It stays registered for later texts.
    if (const CallBack_Void_B callback = OnGotActivityRankDataCallback) callback(!text.empty());
}

void UIActivityManager::ReadRanks(const Json& answer) {
    const int status = IntOf(answer.at("status"));
    isActivityOpen = status == 1 || status == -101;
    const Json& data = answer.at("data");
    selfUserId = IntOf(data.at("id"));
    for (const Json& entry : data.at("fightRank")) Add(ParseRankItem(entry));
    Add(ReadOwnEntry(data));
    // back() is the player's own entry only because it was added last, after fightRank.
    mRankData.selfRank = mRankData.rankItems.back();
    // The end time is checked but not stored. If it is no number, ParseData logs the error and the
    // callback stays silent.
    if (!engine::ParseInt64(TextOf(data.at("endTime")))) throw std::invalid_argument("endTime is no number");
}

void UIActivityManager::Add(ActivityRankItem item) {
    const Entry entry = mRankData.rankItems.emplace_back(std::make_shared<ActivityRankItem>(std::move(item)));
    if (!mRankData.rankMaps.emplace(entry->userId, entry).second) throw std::invalid_argument("a user is listed twice");
}

ActivityRankItem UIActivityManager::ParseRankItem(const Json& entry) {
    ActivityRankItem item = ReadEntry(entry);
    const int avatars = static_cast<int>(UIAvatarManager::GetAllAvatars().size());
    if (avatars == 0) throw std::runtime_error("there are no avatars");
    // The remainder of a negative id is negative, so avatars + 1 lifts it above zero before the
    // second remainder. With 5 avatars, user 7 gives 2 + 6 = 8, then 3, then avatar 4; user -7
    // gives -2 + 6 = 4 and avatar 5. The result lies in 1 to avatars, and a user keeps the same
    // face while the table's size is unchanged.
    item.avatarId = (item.userId % avatars + avatars + 1) % avatars + 1;
    return item;
}

// Without data but with a network, the callback is registered and nothing is returned yet. Without
// either, the caller gets an empty list at once and the callback is dropped.
std::optional<Rows<ActivityRankItem>> UIActivityManager::GetChanllenges(CallBack_Void_B callback) {
    if (!HaveData() && engine::Network::IsReachable()) {
        GetActivityRankData(std::move(callback));
        return std::nullopt;
    }
    const Rows<ActivityRankItem>& all = mRankData.rankItems;
    if (all.size() <= kChallengers) return all;

    Rows<ActivityRankItem> candidates = all, chosen;
    // Only players ranked better than the own entry remain; >= also removes that entry itself.
    if (const Entry own = mRankData.selfRank) std::erase_if(candidates, [&](const Entry& entry) { return entry->rank >= own->rank; });
    // Fills up to three in list order, so the draw below does not run out. If the player is second
    // among ranks 1, 3, 4, 5 and 2, candidates start as rank 1 and gain 3 and 4. The own entry,
    // being last, is not reached.
    for (const Entry& entry : all) {
        if (candidates.size() < kChallengers && std::ranges::count(candidates, entry) == 0) candidates.push_back(entry);
    }
    while (chosen.size() < kChallengers) std::erase(candidates, chosen.emplace_back(AnyOf(candidates)));
    return chosen;
}

ActivityRankItem UIActivityManager::FindPerfectRank(int rank, const ActivityRankData& data) const {
    ActivityRankItem opponent;
    opponent.rank = rank;
    if (data.rankItems.size() < 2) {
        // With no list at all the opponent is made up from nothing rather than read past the end.
        if (!HaveData()) VelkoLog::Error("The arena's rank list is empty");
        // The base is the manager's own list, not the data argument. Score and attack each gain
        // their own 500 to 2999.
        const ActivityRankItem last = HaveData() ? *mRankData.rankItems.back() : ActivityRankItem();
        opponent.score = last.score + Random::Int(500, 3000);
        opponent.attack = last.attack + Random::Int(500, 3000);
        return opponent;
    }
    // These are copies, so the random changes below leave the listed entries alone. The early
    // return above guarantees Neighbour a list that is not empty.
    ActivityRankItem upper = Neighbour(data.rankItems, rank, -1), lower = Neighbour(data.rankItems, rank, 1);
    // The cut is at most 999, so the limit of 1000 keeps the attack positive.
    if (OneInTen() && lower.attack > 1000) lower.attack -= Random::Int(0, 1000);
    if (OneInTen()) upper.attack += Between(0, upper.attack / 10);
    if (OneInTen()) upper.score += Between(0, upper.score / 10);
    // Between copes with a lower neighbour that has the higher value, which can happen because
    // attack does not follow rank and either neighbour may be a random entry.
    opponent.score = Between(lower.score, upper.score);
    opponent.attack = Between(lower.attack, upper.attack);
    return opponent;
}

UIActivityManager::Entry UIActivityManager::GetRandomData() const { return AnyOf(mRankData.rankItems); }

void UIActivityManager::IgnoreRanks() {
    // Drops the waiting callback only while the list has fewer than seven entries; with a fuller
    // list it stays.
    if (mRankData.rankItems.size() < kFullList) OnGotActivityRankDataCallback = nullptr;
}

int UIActivityManager::Avatarid() { return PlayerUtils::GetInt(kAvatarKey, 1); }
void UIActivityManager::SetAvatarid(int id) { PlayerUtils::Save(kAvatarKey, id); }
bool UIActivityManager::HasUpdateUserInfo() { return PlayerUtils::GetInt(kUpdatedKey) == 1; }
void UIActivityManager::SetHasUpdateUserInfo(bool value) { PlayerUtils::Save(kUpdatedKey, value ? 1 : 0); }
int UIActivityManager::HasCompetitionTimes() { return PlayerUtils::GetInt(FightsKey()); }
void UIActivityManager::SetHasCompetitionTimes(int count) { PlayerUtils::Save(FightsKey(), count); }

bool UIActivityManager::IsNeedUpdateUserInfo() { return ServerData::GetBoolParam("isNeedUpdateUserInfo", true); }
int UIActivityManager::CanCompetitionTimeTotal() { return ServerData::GetIntParam("getCompetitionTimesTotal", 3); }
int UIActivityManager::GetVSUnLockRolrRate() { return ServerData::GetIntParam("useUnlockRoleRateInVS", 70); }
std::string UIActivityManager::GetRankReward() { return ServerData::GetStringParam("rankRewardData", "24|1_1_10"); }

Item UIActivityManager::ChanllengePrice() {
    constexpr std::string_view kDefault = "1_5_3";
    std::vector<int> parts = ConfigAnalyse::ChangeStringToIntList(ServerData::GetStringParam("chanllengePrice", kDefault), '_');
    // Fewer than three parts replace the whole price, not just the missing ones, so the indexing
    // below stays in range. The default "1_5_3" gives item 1, count 5 and quality 3.
    if (parts.size() < 3) parts = ConfigAnalyse::ChangeStringToIntList(kDefault, '_');
    Item price = ItemManager::instance->CloneItem(parts[0], parts[1]);
    price.quality = parts[2];
    return price;
}

}  // namespace lumenar
