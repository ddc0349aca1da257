/*
 * Plays the SDK's account, rankings and pages for a single local player. The nickname and the best
 * scores share one JSON file, which is read again for each query and rewritten whole for each
 * change, so nothing is cached. Rankings are built from the stored best at the moment they are
 * asked for. Results go back through the bridge to the method that the caller named, and pages
 * open as a LocalCard.
 */
#include <nlohmann/json.hpp>

#include "engine/app/Platform.h"
#include "engine/base/DateTime.h"
#include "engine/bridge/JavaBridge.h"
#include "engine/storage/Files.h"
#include "platform/local/LocalCard.h"
#include "platform/local/LocalPlatform.h"
#include "platform/sdk/JavaNames.h"
#include "platform/sdk/SDKUtils.h"

namespace lumenar::local {
namespace {

using engine::JavaActivity, engine::JavaBridge;
using Text = const std::string&;

constexpr const char* kAccountFile = "account.json";
constexpr const char* kRankBoard = "bestScore";
constexpr const char* kArenaBoard = "bestArenaScore";

// An empty method name means that nobody waits for the result, so nothing is sent.
void Answer(Text method, Text text) {
    if (!method.empty()) JavaBridge::Answer(java::kSdkNode, method, text);
}

std::string ChannelId() { return ReadContent("Channel"); }

/// Eight digits that stay with the save.
std::string UserId() { return std::to_string(10'000'000 + std::hash<std::string>()(engine::Platform::DeviceId()) % 90'000'000); }

// A file that is missing or does not parse gives an empty object, so the readers below fall back
// to their defaults.
Json ReadAccount() { return SDKUtils::ParseObject(engine::Files::Read(DataFile(kAccountFile)).value_or("")); }

// Starts from the stored account so that the other keys survive the write. False means that the
// write failed, which is logged here.
bool StoreInAccount(const char* key, const Json& value) {
    Json account = ReadAccount();
    account[key] = value;
    const engine::FileResult result = engine::Files::Write(DataFile(kAccountFile), SDKUtils::Serialize(account));
    if (!result) engine::Log::Error(result.error);
    return static_cast<bool>(result);
}

std::string NickName() { return SDKUtils::GetVal(ReadAccount(), "nickname", "提灯者"); }

/// -1 until a score has been posted.
int BestOn(const char* board) { return SDKUtils::GetVal(ReadAccount(), board, -1); }

// A missing score reads as -1, which never beats the -1 of an empty board, so nothing is written.
// A first score of 0 does count. With a best of 300, posting 300 changes nothing and 320 replaces
// it.
void PostScore(const char* board, Text upload, std::string_view field) {
    const int score = SDKUtils::GetVal(SDKUtils::ParseObject(upload), field, -1);
    if (score > BestOn(board)) StoreInAccount(board, score);
}

/// The one player of this machine is the whole ranking, and its period never ends.
std::string Ranking(const char* board, Json data) {
    // Without a stored score the ranking stays like this, and "myrank" is false instead of an
    // object. The caller's own fields, such as "id" and "title", remain beside these.
    data.update({{"time", 0}, {"count", 0}, {"myrank", false}, {"rank", Json::array()}});
    if (const int best = BestOn(board); best >= 0) {
        data["count"] = 1;
        data["myrank"] = {{"score", best}, {"rank", 1}};
        data["rank"].push_back({{"uid", UserId()}, {"nickname", NickName()}, {"score", best}, {"rank", 1}});
    }
    return SDKUtils::Serialize({{"status", 1}, {"data", data}});
}

std::string Arena() { return Ranking(kArenaBoard, {{"id", "local"}, {"title", "本机争霸赛"}}); }

// Gives a percentage and the points still missing, joined by "_". With a best of 500, a score of
// 420 gives "0%_80", and 500 or more gives "100%_0". A score that is no number counts as 0, and so
// does a board without a best.
std::string BeatRate(Text score) {
    const int missing = std::max(BestOn(kRankBoard), 0) - std::max(engine::ParseInt(score).value_or(0), 0);
    return missing > 0 ? fmt::format("0%_{}", missing) : "100%_0";
}

// A blank name is refused before the file is touched, and it gets the same answer as a failed
// write. Trimming serves only that test: the name is stored as it was passed.
void Rename(Text nickName, Text /*phone*/, Text method) {
    const bool isStored = !engine::Trim(nickName).empty() && StoreInAccount("nickname", nickName);
    Answer(method, isStored ? R"({"status":1})" : R"({"status":"failed"})");
}

void ShowPage(Text title, std::string_view content) {
    // Sent before the card opens, because a card that cannot open calls back at once, and the "0"
    // would then come ahead of the "1".
    Answer("SDKDialogShow", "1");
    LocalCard::ShowPage(title, ReadContent(content), [](bool) { Answer("SDKDialogShow", "0"); });
}

// "doInit" sends the pack list to the facade node under a fixed method name, while "getPacksListT"
// sends it to the method, and if given the node, that the caller names.
void DefineStart(engine::JavaClass& api) {
    api.Method("initAPIT", [](JavaActivity, int /*appId*/, Text) {})
        .Method("doInit", [](int, Text) { JavaBridge::Answer(java::kFacadeNode, "onGotPackListData", ReadContent("Package")); })
        .Method("getChannelId", ChannelId)
        .Method("getPacksListT", [](Text method) { Answer(method, ReadContent("Package")); })
        .Method("getPacksListT", [](Text node, Text method) { JavaBridge::Answer(node, method, ReadContent("Package")); })
        .Method("recordErrorLog", [](Text message) { WriteAnalytics("error", {{"message", message}}); });
    JavaBridge::Define(java::kAccountApi).Method("getChannelId", ChannelId);
}

// The two boards read different fields of the upload, "score" and "totalScore", and keep separate
// bests. "addRankDataT" sends no answer; the ranking has to be asked for.
void DefineAccount(engine::JavaClass& api) {
    api.Method("getUid", UserId)
        .Method("getNickNameT", NickName)
        .Method("updateUserT", Rename)
        .Method("addRankDataT", [](Text upload, Text) { PostScore(kRankBoard, upload, "score"); })
        .Method("getAddRankT", [](Text, Text method) { Answer(method, Ranking(kRankBoard, {{"images", ""}})); })
        .Method("getRateT", [](Text score, Text method) { Answer(method, BeatRate(score)); })
        .Method("getZhengBaiSaiT", [](Text, Text method) { Answer(method, Arena()); })
        .Method("addScoreT", [](Text upload, Text, Text method) {
            // Posted before the answer is built, so that the ranking sent back already counts this
            // score.
            PostScore(kArenaBoard, upload, "totalScore");
            Answer(method, Arena());
        });
}

void DefinePages(engine::JavaClass& api) {
    api.Method("jumpUserServerPage", [] { ShowPage("用户协议", "Terms"); })
        .Method("jumpUserprivacyPage", [] { ShowPage("隐私政策", "Privacy"); })
        .Method("showKefu", [] { ShowPage("客服", "Unavailable"); })
        .Method("getMailPage", [] { ShowPage("邮箱", "Unavailable"); })
        .Method("showWebPage", [](Text) { ShowPage("排行榜", "Unavailable"); })
        .Method("showLotteryPage", [](int, int) { ShowPage("抽奖", "Unavailable"); })
        .Method("getActivityPage", [] { return false; })
        .Method("getNeverReadMailNum", [] { return 0; })
        .Method("getAdPage", [] {});
    // Only the pages of the maker's servers would show the player's statistics.
    for (const char* setter : {"setPlayerScore", "setPlayerLevel"}) api.Method(setter, [](int) {});
    // These take text where the two above take a number, hence a loop of their own.
    for (const char* setter : {"setPlayerDropCount", "setPlayerData"}) api.Method(setter, [](Text) {});
}

}  // namespace

void DefineSdkApi() {
    engine::JavaClass api = JavaBridge::Define(java::kSdkApi);
    DefineStart(api);
    DefineAccount(api);
    DefinePages(api);
}

}  // namespace lumenar::local
