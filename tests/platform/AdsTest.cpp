/*
 * Drives the ad layer against a scripted Java class and checks what comes out at its far end:
 * returned statuses, play callbacks, stored counters and analytics records. A test puts its Java
 * answers in place, starts the platform scene so that the configuration is fetched and units are
 * requested, then sends SDK events by hand and lets frames or seconds pass. Answers and queued
 * actions take effect as frames run, so expectations follow a frame run unless the result is due
 * at once. Much of the state is static or on disk, which is why tests restore switches and reload
 * the stores themselves.
 */
#include <atomic>
#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/app/Platform.h"
#include "engine/scene/Hooks.h"
#include "engine/storage/Preferences.h"
#include "platform/PlatformTest.h"
#include "platform/ads/AdAnalytics.h"
#include "platform/ads/AdHelper.h"
#include "platform/ads/DataHelper.h"
#include "platform/ads/Handler.h"
#include "platform/ads/IPlat.h"
#include "platform/ads/InternalHelper.h"
#include "platform/ads/LAdsAPI.h"
#include "platform/ads/LoaderManager.h"
#include "platform/ads/LogHelper.h"
#include "platform/local/LocalCard.h"
#include "platform/sdk/qvl/QVLSDK.h"

namespace lumenar::ads {
namespace {

using engine::JavaBridge;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

// The two members collect across a whole test: expectations compare the full sequence so far,
// unless the test clears it between phases.
class AdsTest : public PlatformTest {
protected:
    // The switch is static and would stay open for the next test; the line count in the queue test
    // relies on a closed log.
    ~AdsTest() override { LogHelper::openLog = false; }

    static engine::JavaClass AdSdk() { return JavaBridge::Define(java::kAdApi); }

    // Call this before Start, whose frames already ask for the configuration. The lambda copies
    // the text because the bridge keeps it after this call has returned, when the caller's string
    // may be gone.
    static void Configure(Text config) {
        AdSdk().Method("getAdConfig", [config](Text node, Text method) { JavaBridge::Answer(node, method, config); });
    }

    /// Starts with an SDK that answers no load by itself.
    void StartUnanswered(Text pool) {
        // The silent LoadAd leaves the requested units pending, so a test decides which answer
        // comes and when. Configuration, method and listener go in before Start because the first
        // batch is requested during its frames. Unit names are joined without a separator: "ab"
        // means a was requested, then b.
        Configure(R"({"status": 1, "data": [)" + pool + "]}");
        AdSdk().Method("LoadAd", [](int, Text) {});
        Listen(LoaderManager::LoadAdEvent, [this](AdType, const AdDetail& unit) { loads += unit.mAdUnitID; });
        Start();
    }

    // Sends an SDK event for a unit of pool 1, the video pool. The "revert" object is what the ad
    // layer uses to find the unit again, so channel, pool and unit must match a configured one.
    // The frame run delivers the event before the helper returns.
    static void AboutVideo(Text method, Text unit) {
        const std::string event = R"({"revert": {"channel": "local", "pool": 1, "unit": ")" + unit + "\"}}";
        JavaBridge::Answer("__dynamic_event__", method, event);
        RunFrames();
    }

    // The callback adds one entry per answer. A refusal answers before ShowAd returns, while a
    // playing ad answers when it ends, so after PLAYING the vector stays unchanged until time has
    // passed.
    AdStatus Show(int position) {
        return LAdsAPI::ShowAd(position, [this](bool played) { results.push_back(played); });
    }

    AdStatus ShowToItsEnd(int position) {
        const AdStatus status = Show(position);
        RunSeconds(3.2f);
        return status;
    }

    // One entry for each callback, true for a watched ad and false for a closed or refused one.
    std::vector<bool> results;
    std::string loads;
};

TEST_F(AdsTest, AWatchedVideoPaysOnceAndAClosedOneNothing) {
    Start();
    ASSERT_TRUE(QVLSDK::checkCanDisplayVideoEnter(-14));
    // The same callback serves the watched and the closed video, so the expected code is derived
    // from the played flag while kind and value stay fixed.
    const auto note = [this](bool played, PushType kind, AdPlayResultCode code, int value) {
        EXPECT_EQ(kind, PushType::Video);
        EXPECT_EQ(code, played ? AdPlayResultCode::成功 : AdPlayResultCode::未知);
        EXPECT_EQ(value, 0);
        results.push_back(played);
    };
    QVLSDK::ShowAdAndVideo(-14, note);
    // 2.8 and 0.4 seconds add up to 3.2. The two checks bracket the end of the video: no reward
    // may come before it, and the game's time stands still meanwhile.
    RunSeconds(2.8f);
    EXPECT_THAT(results, IsEmpty());
    EXPECT_EQ(Time::Scale(), 0);
    RunSeconds(0.4f);
    // A second success report for the unit that has just paid. The list must still hold a single
    // true, so a repeated report gives no second reward.
    AboutVideo("onPlaySuccess", "video-1");
    EXPECT_THAT(results, ElementsAre(true));

    QVLSDK::ShowAdAndVideo(-1, note);
    RunSeconds(1);
    // Closes the card after one second, before the video could end. The five seconds that follow
    // run past the normal end, so a reward timer left alive by the close would show up as an extra
    // entry.
    FindInScene<local::LocalCard>()->Close();
    RunSeconds(5);
    EXPECT_THAT(results, ElementsAre(true, false));
    // A closed video does not use up the position's daily count, and the time scale is back to 1
    // although the ad did not run to its end.
    EXPECT_EQ(AdHelper::GetAdPlayedTimesToDayAtPosition(-1), 0);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(FindInScene<local::LocalCard>());
}

TEST_F(AdsTest, TheShippedConfigurationNeverRunsOutAndAnswersEveryRequest) {
    // Nothing has been started yet, so there is no configuration. The refusal still reaches the
    // callback, since a caller that waits for an answer would otherwise hang.
    EXPECT_EQ(Show(1), AdStatus::NO_CONFIG);
    EXPECT_THAT(results, ElementsAre(false)) << "refused before the show returned";
    Start();
    results.clear();
    // Four rounds over four positions give 16 plays, and each must be answered with true. A daily
    // cap or an empty pool in the shipped configuration would turn up as a false or a missing
    // entry.
    for (int round = 0; round < 4; ++round) {
        for (const int position : {1, 2, 3, -1}) ShowToItsEnd(position);
    }
    EXPECT_EQ(results, std::vector<bool>(16, true));

    results.clear();
    // A Java exception during the show becomes the status ERROR and a single false, so the
    // exception does not travel up to the game code that asked for the ad.
    AdSdk().Method("ShowAd", [](int, Text) { throw engine::JavaException("no activity"); });
    EXPECT_EQ(Show(-1), AdStatus::ERROR);
    EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(AdsTest, CapsAndGatesRefuseAtOnce) {
    // A unit string reads network, app id, app key, unit, type, daily limit and price, split by
    // bars. Site 1 may show but has a limit of 1, site 2 has a rate of 0, and the video pool is
    // opened for positions -3 and -7. The sites come once as text and once as a number, and both
    // forms must be accepted.
    Configure(
        R"({"status": 1, "coverParam": [{"site": "1", "rate": 100, "limit": 1}, {"site": 2, "rate": 0, "limit": 9}],
        "data": [{"pool_type": 0, "ad_detail": ["local|app||a|0|9|1"]},
                 {"pool_type": 1, "pos_control": "-3, -7", "ad_detail": ["local|app||v|1|1|1"]}]})");
    Start();
    EXPECT_EQ(Show(2), AdStatus::RATE_SKIP);
    EXPECT_EQ(Show(3), AdStatus::NO_ADVANCE);
    EXPECT_EQ(Show(0), AdStatus::NO_ADVANCE) << "position 0 asks for an interstitial";
    // This first request for position 1 is refused, which is the fourth false in the list; the
    // request after it plays and supplies the true.
    Show(1);
    EXPECT_EQ(ShowToItsEnd(1), AdStatus::PLAYING);
    EXPECT_THAT(results, ElementsAre(false, false, false, false, true));
    // The query and the show differ by one play at the limit: with a limit of 1 the query already
    // says no after one play, yet a second play passes and the third request is the one refused.
    EXPECT_FALSE(LAdsAPI::canPlayToday(1, AdType::AD));
    EXPECT_EQ(ShowToItsEnd(1), AdStatus::PLAYING) << "one more than the limit passes";
    EXPECT_EQ(Show(1), AdStatus::PALY_TIMES_LIMIT);

    // VIP status turns interstitials away but leaves videos available. Position -5 stays closed
    // because pos_control does not list it, while -7 is listed and plays.
    __InternalHelper::SetVIP(true);
    EXPECT_EQ(Show(2), AdStatus::VIP);
    EXPECT_FALSE(LAdsAPI::checkCanShowEnter(AdType::Video, -5));
    EXPECT_TRUE(LAdsAPI::checkCanShowEnter(AdType::Video, -7));
    EXPECT_EQ(ShowToItsEnd(-7), AdStatus::PLAYING);
    // The video unit has a daily limit of 1, so the play just finished uses it up, and both the
    // query and the show refuse position -7.
    EXPECT_FALSE(LAdsAPI::checkCanShowEnter(AdType::Video, -7));
    EXPECT_EQ(Show(-7), AdStatus::NO_READY);
}

/// What each request and each report of the SDK leaves in the networks' analytics, and with which position.
TEST_F(AdsTest, RequestsAndTheSdkReportsAreRecorded) {
    std::vector<std::string> records, events;
    std::vector<int> closedAt;
    AdSdk().Method("sendNXLog", [&records](Text network, int pool, int position, Text message, Text unit) {
        records.push_back(fmt::format("{}|{}|{}|{}|{}", network, pool, position, message, unit));
    });
    AdSdk().Method("sendFirebaseLog", [&events](Text name, Text value) { events.push_back("fire " + name + " " + value); });
    AdSdk().Method("sendFacebookLog", [&events](Text name, Text value) { events.push_back("fb " + name + " " + value); });
    // The show call does nothing here, so play events reach the ad layer only through the report
    // helper below.
    AdSdk().Method("ShowAd", [](int, Text) {});
    Listen(LoadEvents::CloseEvent, [&closedAt](int position, const EventData&) { closedAt.push_back(position); });
    StartUnanswered(R"({"pool_type": 0, "ad_detail": ["local|app||a|0|9|1"]},
                       {"pool_type": 1, "ad_detail": ["local|app||v|1|9|1"]})");
    // Echo is the "revert" object that names the unit, and rest is raw JSON appended behind it,
    // such as a code and a message. It must therefore start with a comma.
    const auto report = [](Text method, Text echo, Text rest = "") {
        JavaBridge::Answer("__dynamic_event__", method, R"({"revert": )" + echo + rest + "}");
        RunFrames();
    };

    EXPECT_EQ(Show(4), AdStatus::NO_ADVANCE);
    EXPECT_EQ(Show(-1), AdStatus::NO_READY);
    EXPECT_EQ(Show(-1), AdStatus::NO_READY) << "within the second: no platform record";
    EXPECT_THAT(events, ElementsAre("fb ScreenAdRequest no_advance", "fire ScreenAdRequest no_advance",
                                    "fb VideoRequest no_ready", "fire VideoRequest no_ready", "fb VideoRequest no_ready",
                                    "fire VideoRequest no_ready"));
    // Moves past the one-second window after the last refusal, so the refusal at -2 gets a
    // platform record again. The records then hold one line for -1, although it was refused twice,
    // and one for -2.
    RunSeconds(2.1f);
    Show(-2);
    EXPECT_THAT(records, ElementsAre("|1|-1|VideoRequest|no_ready", "|1|-2|VideoRequest|no_ready"));

    records.clear();
    events.clear();
    const std::string video = R"({"channel": "local", "pool": 1, "unit": "v"})";
    // No unit has been shown yet, so these load reports are recorded with position 0. The
    // failure's code and text are joined into the message: 3 and "no fill" become "3_no fill".
    report("onLoadSuccess", video);
    report("onLoadFail", R"({"channel": "local", "pool": 0, "unit": "a"})", R"(, "code": 3, "msg": "no fill")");
    report("onClose", video);
    // From here on unit v belongs to position -6, and its later reports carry that position
    // although the SDK sends none.
    EXPECT_EQ(Show(-6), AdStatus::PLAYING);
    report("onStartShow", video);
    report("onPlaySuccess", video);
    // The method is the success one, but code 2 marks a failure: it must yield the VideoPlayFail
    // events and the record "2_x". The unit was never shown, so its position is 0.
    report("onPlaySuccess", R"({"channel": "local", "pool": 1, "unit": "gone"})", R"(, "code": 2, "msg": "x")");
    EXPECT_THAT(closedAt, ElementsAre(0)) << "a unit never shown";
    EXPECT_THAT(records, ElementsAre("local|1|0|loaded|v", "local|0|0|3_no fill|a", "local|1|-6|Video|v",
                                     "local|1|-6|1|v", "local|1|0|2_x|gone"))
        << "the show itself follows a refusal within the second, and so goes unrecorded";
    // Other events are sent along the way, so this checks membership instead of the exact list.
    EXPECT_THAT(events, testing::IsSupersetOf({"fire VideoPlaySuccess local", "fire VideoPlaySuccess_local ",
                                               "fb VideoPlaySuccess local", "fire VideoPlayFail local",
                                               "fire VideoPlayFail_local ", "fb VideoPlayFail local"}));
    EXPECT_EQ(AdHelper::GetAdPlayedTimesToDayAtPosition(-6), 1);

    report("onLoadSuccess", video);
    EXPECT_EQ(std::ranges::count(events, std::string("fire Video_FirstHit 0")), 1)
        << "the pool's first load ever, and only that one";
    EXPECT_EQ(std::ranges::count_if(events, [](const std::string& event) { return event.find("FirstHit") != event.npos; }), 1);
}

TEST_F(AdsTest, UnitsLoadBestFirstAndASilentOneTimesOutUntilItIsGivenUp) {
    // Units c, a and b are usable, and b shows that an extra field does no harm. The others must
    // never be requested: x names a network that is not served, y has a daily limit of 0, and z
    // lacks its price.
    StartUnanswered(R"({"pool_type": 1, "batchSize": 2, "retryTimes": 2, "ad_detail": [
        "local|||c|1|9|1", "local|||a|1|9|9.5", "local|||b|1|9|5|extra", "other|||x|1|9|99", "local|||y|1|0|99", "local|||z|1|9"]})");
    // With a batch size of 2 the two best prices go first, 9.5 for a and 5 for b. Once b has
    // loaded, c is requested too.
    EXPECT_EQ(loads, "ab");
    AboutVideo("onLoadSuccess", "b");
    AboutVideo("onLoadSuccess", "c");
    // Unit a stays silent. After 59 seconds it has not timed out; by 121 seconds it has, and is
    // requested a second time. With retryTimes at 2 that was its last try, so 200 more seconds add
    // nothing.
    RunSeconds(59);
    EXPECT_EQ(loads, "abc");
    RunSeconds(62);
    EXPECT_EQ(loads, "abca");
    RunSeconds(200);
    EXPECT_EQ(loads, "abca");
    // Both b and c are loaded, and the dearer one, 5 against 1, is handed out.
    EXPECT_EQ(LoaderManager::getReadyAd(AdType::Video)->mAdUnitID, "b");
}

TEST_F(AdsTest, AnImpatientNetworkIsGivenUpAfterTwoFailuresAndABatchOfNoneStillSendsOne) {
    AdSdk().Method("hasAdType", [](Text, int) { return true; });
    StartUnanswered(R"({"pool_type": 1, "batchSize": 0, "retryTimes": 5, "ad_detail": [
        "huaweiad|||h|1|9|9", "local|||l|1|9|1"]})");
    const auto fail = [](Text network, Text unit) {
        JavaBridge::Answer("__dynamic_event__", "onLoadFail",
                           R"({"revert": {"channel": ")" + network + R"(", "pool": 1, "unit": ")" + unit + "\"}}");
        RunFrames();
    };
    // A batch size of 0 still requests one unit, the one with the best price; a literal zero would
    // leave the pool empty for good.
    EXPECT_EQ(loads, "h");
    fail("huaweiad", "h");
    EXPECT_EQ(loads, "hl");
    // After the pause a failure of l brings h back for its second try. When that fails too, h is
    // finished although retryTimes allows 5, while l goes on being requested during the next 300
    // seconds.
    RunSeconds(31);
    fail("local", "l");
    EXPECT_EQ(loads, "hlh");
    fail("huaweiad", "h");
    RunSeconds(300);
    EXPECT_EQ(std::ranges::count(loads, 'h'), 2) << loads;
    EXPECT_GT(std::ranges::count(loads, 'l'), 2) << loads;
}

TEST_F(AdsTest, BannerAndSplashPoolsKeepOneUnitAndEveryBannerLoadShowsTheRequestedBannerAgain) {
    AdSdk().Method("hasAdType", [](Text, int) { return true; });
    std::vector<std::string> shown;
    // The unit reaches Java as JSON text, so the name is read back out of its "revert" object and
    // noted with the position, as in "3 b1".
    AdSdk().Method("ShowAd", [&shown](int position, Text unit) {
        shown.push_back(fmt::format("{} {}", position, Json::parse(unit)["revert"]["unit"].get<std::string>()));
    });
    StartUnanswered(R"({"pool_type": 2, "batchSize": 1, "ad_detail": ["local|||b1|2|9|2", "local|||b2|2|9|1"]},
                       {"pool_type": 6, "batchSize": 1, "ad_detail": ["local|||s1|6|9|2", "local|||s2|6|9|1"]})");
    // Each pool holds two units but requests one, the better paid. The expected text is the two
    // names joined, b1 and s1.
    EXPECT_EQ(loads, "b1s1");
    // Doubled braces are literal ones for the formatter; the two single pairs take the pool and
    // the unit.
    const auto loaded = [](int pool, Text unit) {
        JavaBridge::Answer("__dynamic_event__", "onLoadSuccess",
                           fmt::format(R"({{"revert": {{"channel": "local", "pool": {}, "unit": "{}"}}}})", pool, unit));
        RunFrames();
    };

    const auto onBanner = [this](bool played) { results.push_back(played); };
    // No banner is loaded yet, so the request is refused, which adds the one false in results. The
    // request is kept all the same, and the load reported next shows the banner at position 3
    // without another call.
    EXPECT_EQ(LAdsAPI::ShowBanner(3, "#ff000000", true, onBanner), AdStatus::NO_READY);
    loaded(2, "b1");
    loaded(6, "s1");
    EXPECT_THAT(shown, ElementsAre("3 b1")) << "the recorded request is shown once the banner has loaded";
    RunSeconds(3.2f);
    loaded(2, "b1");
    EXPECT_THAT(shown, ElementsAre("3 b1", "3 b1")) << "a banner stays ready and shows again";
    EXPECT_EQ(LoaderManager::getReadyAd(AdType::Banner)->mAdUnitID, "b1");

    EXPECT_EQ(__InternalHelper::showAd(9, AdType::OpenScreen, false, "", onBanner), AdStatus::PLAYING);
    JavaBridge::Answer("__dynamic_event__", "onClose", R"({"revert": {"channel": "local", "pool": 6, "unit": "s1"}})");
    // Long enough for a retry or a timeout to request the splash again if its pool refilled after
    // a show.
    RunSeconds(130);
    EXPECT_FALSE(LoaderManager::getReadyAd(AdType::OpenScreen));
    EXPECT_EQ(loads, "b1s1") << "one unit stands in each pool, and a shown splash is not reloaded";
    // The splash uses the same callback, yet neither its show nor its close adds an entry; the
    // false comes from the banner request.
    EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(AdsTest, ATimeOutThatIsAlreadyQueuedDoesNotFailALoadedUnit) {
    StartUnanswered(R"({"pool_type": 1, "ad_detail": ["local|||a|1|9|1"]})");
    // 59 seconds is just short of the load timeout. The handler runs one queued action a frame, so
    // the 120 empty actions form a backlog in which the timeout has to wait behind them.
    RunSeconds(59);
    for (int frame = 0; frame < 120; ++frame) Handler::ExecuteOnMainThread([] {});
    RunSeconds(1.5f);
    // The load succeeds while the timeout is still queued. When the backlog drains in the next two
    // seconds, the late timeout must notice that the unit is loaded and count no failure against
    // it.
    AboutVideo("onLoadSuccess", "a");
    RunSeconds(2);
    const AdUnit unit = LoaderManager::getReadyAd(AdType::Video);
    ASSERT_TRUE(unit);
    EXPECT_EQ(LoaderManager::mLoader().getLoadFailTimes(unit), 0);
}

TEST_F(AdsTest, AnEmptyConfigurationIsAskedForThreeTimes) {
    // The first source answers with an empty text, so the default configuration is asked for, and
    // that method is the one counted. It is empty as well, which keeps the retries going.
    Configure("");
    int requests = 0;
    AdSdk().Method("getDefaultAdConfig", [&] {
        ++requests;
        return std::string();
    });
    Start();
    // One request within the first 29 seconds and three after 149 in total: retries are spaced out
    // and then stop.
    RunSeconds(29);
    EXPECT_EQ(requests, 1);
    RunSeconds(120);
    EXPECT_EQ(requests, 3);
    EXPECT_THAT(Saved("platform/analytics.jsonl"), HasSubstr(R"("message":"empty")"));
}

TEST_F(AdsTest, AConfigurationOfAnotherStatusIsKeptButNeitherUsedNorAskedAgain) {
    const std::string config = R"({"status": 0, "data": [{"pool_type": 1, "ad_detail": ["local|app||v|1|9|1"]}]})";
    int requests = 0;
    // Counts the requests while answering with a well-formed configuration whose status is 0. Such
    // an answer counts as received, so unlike an empty one it starts no retry.
    AdSdk().Method("getAdConfig", [&](Text node, Text method) {
        ++requests;
        JavaBridge::Answer(node, method, config);
    });
    Start();
    RunSeconds(40);
    EXPECT_EQ(requests, 1);
    EXPECT_FALSE(PushDataManager::HasData());
    // The text goes into the cache under its key even though none of its pools is put to use.
    EXPECT_EQ(DataHelper::GetString("ad_config_cache_pre"), config);
    EXPECT_EQ(Show(-3), AdStatus::NO_CONFIG);
}

TEST_F(AdsTest, AnUnreadableConfigurationIsReportedAndABrokenUnitEndsTheParse) {
    // The text breaks off inside the array. The record's prefix "e1:" marks a text that cannot be
    // read, against "e2:" below for a fault met while the pools are being read.
    Configure(R"({"status": 1, "data": [)");
    Start();
    EXPECT_FALSE(PushDataManager::HasData());
    EXPECT_THAT(Saved("platform/analytics.jsonl"), HasSubstr(R"("message":"e1:the ad configuration is no JSON object")"));

    // The second pool's unit has "x" where a number for the type belongs. The video pool read
    // before it stays usable, and the faulty pool is not entered at all, not even as an empty one.
    AdHelper::ParseADConfig(Json::parse(R"({"data": [
        {"pool_type": 1, "ad_detail": ["local|||v|1|9|1"]}, {"pool_type": 0, "ad_detail": ["local|||a|x|9|1"]}]})"));
    EXPECT_TRUE(PushDataManager::findAdDetail(AdType::Video, "local", "v")) << "the pools before the fault stay";
    EXPECT_FALSE(PushDataManager::copyAds().contains(AdType::AD));
    EXPECT_THAT(Saved("platform/analytics.jsonl"), HasSubstr(R"("message":"e2:)"));
}

TEST_F(AdsTest, CountersSurviveARestartAndResetOnANewDay) {
    const std::string file = "configs/__sdk_ads.conf";
    Start();
    EXPECT_EQ(engine::Preferences::GetString("ads__last_day"), "") << "no store to stamp yet";
    ShowToItsEnd(-3);
    // Quitting writes the store. Unloading the preferences and loading the store again then stands
    // in for a new process.
    engine::Hooks::ApplicationQuit();

    engine::Preferences::Unload();
    DataHelper::load();
    EXPECT_EQ(engine::Preferences::GetString("ads__last_day"), "2024-03-05");
    EXPECT_EQ(AdHelper::GetAdPlayedTimesToDayAtPosition(-3), 1);
    ShowToItsEnd(-3);
    // The second play is written without a quit or a pause: the periodic save must have run within
    // 30 seconds. The wait is needed because the write itself finishes in the background.
    RunSeconds(30);
    DataHelper::WaitForSave();
    EXPECT_THAT(Saved(file), HasSubstr(R"("2024-03-05_pushitem_Video_lumenar_video-1":"2")"))
        << "by the first autosave";
    engine::Hooks::ApplicationQuit();

    engine::Preferences::Unload();
    DataHelper::load();
    EXPECT_EQ(AdHelper::GetAdPlayedTimesToDayAtPosition(-3), 2);

    // After midnight the day's counters start at 0 and yesterday's keys are dropped at the load,
    // so the read falls back to -1. The total of successful videos carries no day in its key and
    // stays at 2.
    engine::WallClock::Advance(engine::TimeSpan::FromDays(1));
    DataHelper::load();
    EXPECT_EQ(AdHelper::GetAdPlayedTimesToDayAtPosition(-3), 0);
    EXPECT_EQ(DataHelper::GetInt("position_-3_2024-03-05", -1), -1);
    EXPECT_EQ(DataHelper::GetInt("video_success_times__"), 2);
}

TEST_F(AdsTest, TheStoreWritesAtMostOnceASecondAndReadsNumbersWithTheirFallbacks) {
    const std::string file = "configs/__sdk_ads.conf";
    DataHelper::load();
    EXPECT_TRUE(Logged("e: ")) << "no file on the first start";
    EXPECT_EQ(engine::Preferences::GetString("ads__last_day"), "");
    // Lets the first second pass, so the write that follows is not held back by the one-a-second
    // rule.
    RunSeconds(1.1f);
    DataHelper::SetInt("a", 1);
    DataHelper::WaitForSave();
    EXPECT_THAT(Saved(file), HasSubstr(R"("a":"1")")) << "the first write makes the file";
    RunSeconds(0.2f);
    DataHelper::SetString("b", "x");
    DataHelper::WaitForSave();
    EXPECT_THAT(Saved(file), testing::Not(HasSubstr(R"("b")"))) << "within the second, held back";
    // The held-back value is not lost: the next write after the second carries b together with the
    // new a.
    RunSeconds(1);
    DataHelper::SetInt("a", 2);
    DataHelper::WaitForSave();
    EXPECT_THAT(Saved(file), testing::AllOf(HasSubstr(R"("a":"2")"), HasSubstr(R"("b":"x")")));
    // The fallback serves a missing key only. Key b exists but holds "x", which reads as 0 and not
    // as 3.
    for (const auto& [key, fallback, value] : {std::tuple{"absent", 3, 3}, {"b", 3, 0}, {"a", 3, 2}}) {
        EXPECT_EQ(DataHelper::GetInt(key, fallback), value) << key;
    }
}

TEST_F(AdsTest, APauseWritesWhatTheSecondHeldBackWithoutWaitingForTheDisk) {
    const std::string file = "configs/__sdk_ads.conf";
    Start();
    RunSeconds(1.1f);
    DataHelper::SetInt("a", 1);
    DataHelper::WaitForSave();
    // Comes right after a write, so the value 2 is held back and exists in memory only until the
    // pause.
    DataHelper::SetInt("a", 2);
    // Atomic because the write observer reads it away from the test's thread.
    std::atomic<bool> isReleased = false;
    // Stalls the writer just after it has created its file, until released or for at most 300
    // waits of 10 ms, about 3 seconds. A pause that waited for the disk would then exceed the
    // one-second bound and fail instead of hanging.
    engine::Files::ObserveWrites([&](engine::Files::WriteStep step) {
        for (int wait = 0; step == engine::Files::WriteStep::Created && wait < 300 && !isReleased; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    const auto start = std::chrono::steady_clock::now();
    engine::Hooks::ApplicationPaused(true);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    isReleased = true;
    DataHelper::WaitForSave();
    // The observer refers to a local of this test and must be taken out before the test ends.
    engine::Files::ObserveWrites({});
    EXPECT_THAT(Saved(file), HasSubstr(R"("a":"2")"));
}

TEST_F(AdsTest, AUnitAtItsDailyLimitPlaysAgainTheNextDayWhenYesterdaysCountersAreSkipped) {
    AdDetail unit;
    unit.mAdUnitType = AdType::Video;
    unit.mAdAppID = "app";
    unit.mAdUnitID = "u";
    unit.mAdUnitLimit = 2;
    RunSeconds(1.1f);
    DataHelper::load();
    DataHelper::SetInt(AdHelper::RetryTimesKey(AdType::Video), 4);
    // With a limit of 2 the unit may play twice, and the third question is refused.
    for (int play = 0; play < 2; ++play) {
        EXPECT_TRUE(AdHelper::isPushItemHasPlayTimeToday(unit)) << play;
        AdHelper::AddPushItemAlreadyPlayTimesToday(unit);
    }
    EXPECT_FALSE(AdHelper::isPushItemHasPlayTimeToday(unit));
    // The day is the first part of the key, so a new day reads a fresh counter even before old
    // ones are removed.
    EXPECT_EQ(AdHelper::GetUniqueKey(unit), "2024-03-05_pushitem_Video_app_u");
    DataHelper::SaveNow();
    DataHelper::load();
    EXPECT_FALSE(Logged("skip: ")) << "the same day";
    EXPECT_EQ(engine::Preferences::GetString("ads__last_day"), "2024-03-05");

    engine::WallClock::Advance(engine::TimeSpan::FromDays(1));
    // Asked before the reload on purpose: the new day alone reopens the unit. The load afterwards
    // only clears out yesterday's keys and moves the stamp to 2024-03-06.
    EXPECT_TRUE(AdHelper::isPushItemHasPlayTimeToday(unit));
    DataHelper::load();
    EXPECT_TRUE(Logged("skip: 2024-03-05_pushitem_Video_app_u"));
    EXPECT_EQ(DataHelper::GetInt(AdHelper::RetryTimesKey(AdType::Video)), 4) << "a key without a day stays";
    EXPECT_EQ(engine::Preferences::GetString("ads__last_day"), "2024-03-06");
}

TEST_F(AdsTest, ThePoolSettingsTheCacheAndTheVipQuestionAreStoredUnderTheirNames) {
    const std::string config =
        R"({"status": 1, "data": [{"pool_type": 1, "batchSize": 2, "ad_detail": ["local|app||v|1|1|1"]}]})";
    Configure(config);
    Start();
    // These names are what a later start looks up, so renaming one would leave its stored value
    // unread. Numbers are kept as text.
    EXPECT_EQ(DataHelper::GetString("retryTimes_1"), "3") << "the default";
    EXPECT_EQ(DataHelper::GetString("batchSize_1"), "2");
    EXPECT_EQ(DataHelper::GetString("ad_config_cache_pre"), config);
    EXPECT_EQ(DataHelper::GetString("__vip__fix__"), "1");
    EXPECT_TRUE(engine::Preferences::HasKey("__ad_vip__"));
}

/// Each once per install, Facebook's before the others, and on the day of the first start only.
TEST_F(AdsTest, FirstDayVideosSendTheirMilestonesOnce) {
    Start();
    std::vector<std::string> sent;
    AdSdk().Method("sendFirebaseLog", [&sent](Text name, Text) {
        if (name.starts_with("VideoLike") || name.starts_with("VideoFirstDay")) sent.push_back(name);
    });
    // Thirteen plays on one network move both counters to 13. Its own milestones come at 3, 5 and
    // 7 and the general ones at 7, 10 and 13; at the seventh play both are due, and the network's
    // goes first.
    for (int play = 0; play < 13; ++play) VideoEvents::checkIsVideoLiker("FaceBook", AdType::Video);
    // An interstitial counts towards nothing, which is why the total below is still 13.
    VideoEvents::checkIsVideoLiker("local", AdType::AD);
    EXPECT_THAT(sent,
                ElementsAre("VideoFirstDayFBCount_3", "VideoLike", "VideoFirstDayFBCount_5", "VideoFirstDayFBCount_7",
                            "VideoFirstDayCount_7", "VideoFirstDayCount_10", "VideoFirstDayCount_13"));
    EXPECT_EQ(DataHelper::GetInt("video_success_times__"), 13);
    EXPECT_EQ(DataHelper::GetInt("fb_video_success_times__"), 13);
    EXPECT_EQ(DataHelper::GetInt("__VideoLike__Send__"), 1);
    EXPECT_EQ(DataHelper::GetInt("VideoFirstDayCount_13"), 1);

    // A day later a video no longer raises even the counter, since counting is tied to the day of
    // the first start.
    engine::WallClock::Advance(engine::TimeSpan::FromDays(1));
    VideoEvents::checkIsVideoLiker("local", AdType::Video);
    EXPECT_EQ(DataHelper::GetInt("video_success_times__"), 13);
}

TEST_F(AdsTest, EachUnitOfABatchIsDescribedWithItsPool) {
    std::vector<Json> batches;
    // Reads the JSON list of units from the second argument of the load call.
    JavaBridge::Observe([&batches](std::string_view className, std::string_view method, auto arguments) {
        if (className == java::kAdApi && method == "LoadAd")
            batches.push_back(Json::parse(std::get<std::string>(arguments[1])));
    });
    StartUnanswered(
        R"({"pool_type": 0, "batchSize": 3, "ad_detail": ["local|app|key|a|1|9|3", "local|app|key|b|0|9|2", "local|||c|0|9|1.5"]})");
    JavaBridge::Observe({});
    ASSERT_EQ(batches.size(), 1u);
    ASSERT_EQ(batches[0].size(), 3u);
    // Compares the dumped text, so member order matters as well as the values. Note that the
    // unit's own type is 1 while its pool is 0; the reports are matched by the pool, which the
    // loop below checks for all three units.
    EXPECT_EQ(batches[0][0].dump(),
              R"({"channel":"local","type":1,"appId":"app","appKey":"key","unit":"a","bottom":false,)"
              R"("bgColor":null,"revert":{"channel":"local","ecpm":3.0,"limit":9,"unitType":1,)"
              R"("appId":"app","appKey":"key","unit":"a","pool":0}})");
    for (const Json& unit : batches[0]) EXPECT_EQ(unit["revert"]["pool"], 0);
    // Unit c comes last because prices sort downwards: 3, 2, 1.5.
    EXPECT_EQ(batches[0][2]["revert"]["ecpm"], 1.5);
}

TEST_F(AdsTest, TheEditorPlaysEveryAdAndASwitchedOffModuleAnswersNothing) {
    // An install day that is already stored must survive the start, as the first-day logic depends
    // on it.
    engine::Preferences::SetString("firstEnterGameTime", "2020-01-02");
    Start();
    EXPECT_EQ(engine::Preferences::GetString("firstEnterGameTime"), "2020-01-02");
    EXPECT_EQ(LAdsAPI::FirstInitTime().ToString("yyyy-MM-dd"), "2020-01-02");
    // The switched-off module returns ERROR without calling back, unlike the refusals elsewhere,
    // so callers must go by the status here. The switch is static and is put back below.
    LAdsAPI::closeAds = true;
    EXPECT_EQ(Show(-1), AdStatus::ERROR);
    EXPECT_FALSE(LAdsAPI::checkCanShowEnter(AdType::Video, -1));
    EXPECT_THAT(results, IsEmpty());
    LAdsAPI::closeAds = false;
    engine::Platform::SetKind(engine::PlatformKind::Editor);
    EXPECT_EQ(Show(5), AdStatus::READY);
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(AdsTest, TheEditorsPlatformCallsNoJavaAndAnswersNothing) {
    // Must precede the request for the current platform, which is picked by the kind.
    engine::Platform::SetKind(engine::PlatformKind::Editor);
    std::vector<std::string> calls;
    JavaBridge::Observe([&calls](std::string_view className, std::string_view method, auto) {
        if (className == java::kAdApi) calls.emplace_back(method);
    });
    IPlat& plat = PlatManager::CurrentPlat();
    bool isAnswered = false;
    plat.GetAdConfig([&isAnswered](Text) { isAnswered = true; });
    const auto unit = std::make_shared<AdDetail>(AdDetail{.mAdPlat = "local", .mAdUnitType = AdType::Video, .mAdUnitID = "v"});
    plat.LoadAd(AdType::Video, {unit});
    plat.ShowAd(-1, AdType::Video, *unit);
    plat.setEventObjName("__dynamic_event__");
    plat.SendNXLog("local", 1, -1, "Video", "v");
    plat.log("line");
    EXPECT_FALSE(plat.HasAdType("local", AdType::Video)) << "the stand-in SDK serves this network";
    EXPECT_EQ(plat.GetDefaultAdConfig(), "");
    EXPECT_FALSE(plat.CheckIsVIP());
    // Gives a delayed answer time to arrive before the test claims that none came.
    RunSeconds(1);
    JavaBridge::Observe({});
    EXPECT_FALSE(isAnswered);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(AdsTest, QueuedActionsRunOneAFrameAndAnAnswerObjectServesOnce) {
    // Creates the handler and lets a frame pass first, so that the frames counted below start with
    // it ready.
    Handler::Instance();
    RunFrames();
    std::string ran;
    for (const char action : {'a', 'b', 'c'}) Handler::ExecuteOnMainThread([&ran, action] { ran += action; });
    std::vector<std::string> steps;
    // One action runs in each frame, and the fourth frame finds the queue empty, so the text stays
    // "abc".
    for (int frame = 0; frame < 4; ++frame) {
        RunFrames();
        steps.push_back(ran);
    }
    EXPECT_THAT(steps, ElementsAre("a", "ab", "abc", "abc"));

    std::string fired;
    // The timers are started in the order 12, 10 and 5 ms, and the last is stopped at once. One
    // frame outlasts both others, so the 10 ms timer runs in it and the 12 ms timer in a later
    // one.
    GHandler::WaitForMillSeconds(12, [&fired] { fired += 'l'; });
    GHandler::WaitForMillSeconds(10, [&fired] { fired += 'e'; });
    GHandler::WaitForMillSeconds(5, [&fired] { fired += 's'; })->Stop();
    RunFrames();
    EXPECT_EQ(fired, "e") << "timers that elapse together run in the order they fell due, one a frame";
    RunFrames(3);
    EXPECT_EQ(fired, "el");

    int answers = 0;
    const std::string name =
        ADStringCallback::newInstance("getADConfig", [&answers](Text) { ++answers; })->node->Name();
    EXPECT_THAT(name, testing::StartsWith("getADConfig_Result_Callback_"));
    // The first answer removes the receiving node, so the second message finds nobody and the
    // count stays at 1.
    for (int message = 0; message < 2; ++message) {
        JavaBridge::Answer(name, "OnResult", "{}");
        RunFrames(2);
    }
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(Node::Find(name));

    int lines = 0;
    const int listener = engine::Log::AddListener([&lines](auto, auto) { ++lines; });
    LogHelper::logI("info");
    LogHelper::logI("info {}", 1);
    LogHelper::logE("error");
    LogHelper::logE("error {}", 2);
    engine::Log::RemoveListener(listener);
    EXPECT_EQ(lines, 1) << "only the formatted error is written while the log is closed";
}

TEST_F(AdsTest, TheAppKeyIsNeverLoggedAndItsCacheIsPrivate) {
    LogHelper::openLog = true;
    // The first key contains an escaped quote, which a simple search and replace on the raw text
    // would miss; the second entry breaks off right after its key. Both contain "cret", so one
    // search covers either spelling in the log and in the analytics.
    Configure(
        R"({"status": 1, "data": [{"pool_type": 1, "ad_detail": ["local|app|s3\"cret|unit|1|9|1", "local|app|s3cret"]}]})");
    Start();
    ShowToItsEnd(-1);
    EXPECT_TRUE(Logged("local|app|***|unit"));
    EXPECT_FALSE(Logged("cret"));
    EXPECT_THAT(Saved("platform/analytics.jsonl"), testing::Not(HasSubstr("cret")));
    using enum std::filesystem::perms;
    DataHelper::WaitForSave();
    // The cache holds the configuration with its keys, so its file must be readable and writable
    // by the owner alone.
    EXPECT_EQ(std::filesystem::status(DataHelper::SAVER_PATH()).permissions(), owner_read | owner_write);
}

}  // namespace

}  // namespace lumenar::ads
