#include <set>

#include <nlohmann/json.hpp>

#include "core/blackboard/GameDataManager.h"
#include "core/config/FileUtil.h"
#include "core/events/GameEventDispatcher.h"
#include "core/items/ItemEvents.h"
#include "core/log/Log.h"
#include "core/preferences/PlayerUtils.h"
#include "engine/app/Platform.h"
#include "engine/net/Network.h"
#include "engine/render/Image.h"
#include "engine/scene/Hooks.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Label.h"
#include "platform/PlatformTest.h"
#include "platform/local/LocalCard.h"
#include "platform/sdk/JavaNames.h"
#include "platform/sdk/PaymentSDK.h"
#include "platform/sdk/SDKManager.h"
#include "platform/sdk/SDKUtils.h"
#include "platform/sdk/ServerData.h"
#include "platform/sdk/logs/LogPageManager.h"
#include "platform/sdk/logs/LogSender.h"
#include "platform/sdk/logs/StepLoggerManager.h"
#include "platform/sdk/logs/UILogCollect.h"
#include "platform/sdk/qvl/QVLSDK.h"
#include "platform/sdk/qvl/Receivers.h"
#include "platform/sdk/ranks/CompetitionManager.h"
#include "platform/sdk/ranks/RankManager.h"
#include "platform/sdk/services/ILog.h"
#include "platform/sdk/services/IPay.h"
#include "platform/sdk/services/ITav.h"
#include "platform/sdk/services/ServerLibControl.h"
#include "platform/sdk/services/StringCallback.h"
#include "platform/sdk/services/UServerTest.h"
#include "platform/sdk/text/LocalizeManager.h"
#include "platform/sdk/tools/UDataSupport.h"
#include "platform/sdk/tools/USDKUtils.h"
#include "platform/sdk/tools/UTarnvik.h"
#include "support/LoopbackServer.h"
#include "support/Mutation.h"
#include "systems/spending/PayConfigManager.h"

namespace lumenar {
namespace {

using engine::Files, engine::JavaBridge;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Not, testing::Pair;
using testing::UnorderedElementsAre;

// Adds control over the two things Java decides at the start: the channel and the server's
// package.
class SdkTest : public PlatformTest {
protected:
    // May be called before or after Start, since the channel tests are seen to follow a change at
    // once. The id is copied into the lambda, which the bridge keeps.
    static void UseChannel(Text id) {
        JavaBridge::Define(java::kSdkApi).Method("getChannelId", [id] { return id; });
    }

    // Silences the package request, so the defaults stay in force until a test sends a package of
    // its own. The listener counts applied packages, which tells a package that was taken from one
    // that was refused or broke off.
    void StartWithoutPackage() {
        JavaBridge::Define(java::kSdkApi).Method("getPacksListT", [](Text) {});
        Start();
        Listen(TarnvikSDK::OnGotPackageListData, [this] { ++packagesApplied; });
    }

    int packagesApplied = 0;
};

TEST_F(SdkTest, StartUpFetchesTheShippedPackageForBothFacades) {
    // Without server data the standard layout is in force. The shipped package sends 0 for
    // ShowBtUI, which switches it off after the start.
    EXPECT_TRUE(TarnvikSDK::UseValidateUI());
    Start();
    EXPECT_TRUE(Sdk().isSDKInitialized);
    EXPECT_FALSE(TarnvikSDK::UseValidateUI());
    EXPECT_EQ(QVLSDK::GetServerParamS("ShowBtUI", "none"), "0");
    EXPECT_FALSE(TarnvikSDK::isOperators());
    EXPECT_EQ(GameDataManager::getValstr(G_DataType::Channel_ID).size(), 7u);
    EXPECT_THAT(Sdk().chanelId, IsEmpty()) << "the editor's channel is cleared on a device";
    EXPECT_THAT(PaymentSDK::getHelp(), HasSubstr("跳跃"));
    // An unsaved preference, used to show that leaving the game writes the save first. Its
    // presence in the decoded file proves that the write happened and is readable.
    engine::Preferences::SetString("probe", "kept");
    SDKManager::Instance()->sdkInstance->ExitGame();
    EXPECT_TRUE(engine::Platform::IsQuitRequested());
    const auto saved = engine::SaveFile::Decode(Saved(engine::SaveFile::kCurrentName));
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->values.contains("probe")) << "the save is written before the game closes";
}

TEST_F(SdkTest, TheChannelPicksTheCarrierAndMayForceTheStandardLayout) {
    // Set before Start so that the carrier is picked from it. The predicate still says no, because
    // the channel cannot be asked for until the SDK is bound.
    UseChannel("0002160");
    EXPECT_FALSE(TarnvikSDK::IsCX()) << "a channel before the SDK is bound";
    Start();
    EXPECT_EQ(GameDataManager::getCurrentChannel(), GameChannel::CX);
    // This channel forces the standard layout, overriding the package that has just switched it
    // off.
    UseChannel("0000699");
    EXPECT_TRUE(TarnvikSDK::UseValidateUI());

    using Predicate = bool (*)();
    // Pairs each predicate with the ids it accepts. A new channel belongs here and, where it
    // applies, in the two sets below.
    const std::pair<Predicate, std::vector<std::string>> predicates[] = {
        {TarnvikSDK::IsCMMM, {"0001582"}},
        {TarnvikSDK::IsCM, {"1000000"}},
        {TarnvikSDK::IsCU, {"2000000"}},
        {TarnvikSDK::IsCX, {"3000000", "0002160"}},
        {TarnvikSDK::getIs360Channel, {"0000843"}},
        {TarnvikSDK::isBaiduChannel, {"0001214", "0002150", "0000700"}},
        {TarnvikSDK::IsOppoChannel, {"0002275", "0001142"}},
        {TarnvikSDK::IsHuaweiChannel, {"0000699"}},
        {TarnvikSDK::IsVIVOChannel, {"0002427"}},
        {TarnvikSDK::is4399, {"0001062"}},
        {TarnvikSDK::isPPS, {"0002195", "0002196", "0002197", "0002341", "0002343"}},
        {TarnvikSDK::IsAliOS, {"0002490"}},
    };
    const std::set<std::string> carriers = {"0001582", "1000000", "2000000", "3000000", "0002160"};
    const std::set<std::string> standardLayout = {"0002275", "0001142", "0001062", "0000699", "0002427"};
    // Every id is tried against every predicate, so an id accepted by a second one fails as well
    // as an id its owner refuses.
    for (const auto& [owner, ids] : predicates) {
        for (const std::string& id : ids) {
            UseChannel(id);
            for (const auto& [predicate, _] : predicates) EXPECT_EQ(predicate(), predicate == owner) << id;
            EXPECT_EQ(TarnvikSDK::isOperators(), carriers.contains(id)) << id;
            EXPECT_EQ(TarnvikSDK::IsForceValidateUIChannel(), standardLayout.contains(id)) << id;
        }
    }
    // One digit longer than a known id: the comparison is exact, and a match by prefix would be
    // wrong.
    UseChannel("00015820");
    for (const auto& [predicate, _] : predicates) EXPECT_FALSE(predicate());

    std::vector<std::string> checks;
    const int listener = engine::Log::AddListener([&checks](auto, std::string_view line) {
        if (line.find(" : ") != std::string_view::npos) checks.emplace_back(line);
    });
    // The checks log at debug level, so without this there would be no lines to compare.
    Log::SetPrintLogTypes(PrintLogLevel::Debug);
    for (const char* id : {"1000000", "2000000"}) {
        UseChannel(id);
        EXPECT_TRUE(TarnvikSDK::isOperators());
    }
    Log::SetPrintLogTypes(PrintLogLevel::NONE);
    engine::Log::RemoveListener(listener);
    // The log reveals the order of evaluation and that it stops at the first hit. The id 1000000
    // is settled at the second check, while 2000000 passes CX, CM and MM before CU accepts it.
    EXPECT_THAT(checks, ElementsAre("CX : 1000000", "CM : 1000000", "CX : 2000000", "CM : 2000000", "MM : 2000000",
                                    "CU : 2000000"));

    std::vector<bool> logins;
    Listen(TarnvikSDK::OnChannelLoginListener, [&](bool isLoginSuccess) { logins.push_back(isLoginSuccess); });
    // The login counts as successful only for the exact text "1"; an empty text or "1x" is a
    // failure. The second message needs no status and means success by itself.
    for (const char* status : {"1", "0", "", "1x"}) FromJava("LeShiLoginStatus", status);
    FromJava("LoginQHSuccess", "");
    EXPECT_THAT(logins, ElementsAre(true, false, false, false, true));
}

TEST_F(SdkTest, AJavaFaultWhileTheSdkStartsEndsTheStartThereAndIsNotTriedAgain) {
    UseChannel("0002160");
    int starts = 0;
    // Fails at the first real call of the start. Calls for app 1 alone are counted, because the
    // facade starts the same API under another id.
    JavaBridge::Define(java::kSdkApi).Method("initAPIT", [&starts](engine::JavaActivity, int appId, Text) {
        if (appId == 1) ++starts;
        throw engine::JavaException("no activity");
    });
    std::vector<std::string> calls;
    JavaBridge::Observe([&calls](std::string_view className, std::string_view method, auto) {
        if (className == java::kSdkApi) calls.emplace_back(method);
    });
    Start();
    // Takes the fault the start left behind and checks where it was caught.
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("TarnvikManager::OnCreated")));
    // The steps after the failing call must not have run: no carrier picked, no channel stored, no
    // package requested and no initialised flag.
    EXPECT_NE(GameDataManager::getCurrentChannel(), GameChannel::CX);
    EXPECT_THAT(GameDataManager::getValstr(G_DataType::Channel_ID), IsEmpty());
    EXPECT_THAT(calls, Not(testing::Contains("getPacksListT")));
    EXPECT_FALSE(Sdk().isSDKInitialized);
    // A second start reaches Java no more although the first one failed, so the count of starts
    // stays at 1.
    ServerLibControl::getTav().doInitTav(1);
    EXPECT_EQ(starts, 1) << "the class stays bound";
    JavaBridge::Observe({});
}

TEST_F(SdkTest, ADialogCountsOpensLessClosesAndIsToldWithTheCountFirst) {
    Start();
    std::vector<std::string> heard;
    // Both events are noted in one list, the one with the count as "true 1" and the plain one as
    // "true", so their relative order can be checked.
    Listen(TarnvikManager::OnSDKDialogShowEvent2,
           [&heard](bool isOpen, int count) { heard.push_back(fmt::format("{} {}", isOpen, count)); });
    Listen(TarnvikManager::OnSDKDialogShowEvent, [&heard](bool isOpen) { heard.push_back(fmt::format("{}", isOpen)); });
    // Exactly "1" opens; "open" and the empty text count as a close. The count is a plain
    // difference without a floor, so it runs 1, 2, 1, 0, -1, -2.
    for (const char* message : {"1", "1", "0", "open", "", "0"}) FromJava("SDKDialogShow", message);
    EXPECT_THAT(heard, ElementsAre("true 1", "true", "true 2", "true", "false 1", "false", "false 0", "false",
                                   "false -1", "false", "false -2", "false"));
}

TEST_F(SdkTest, AnUnboundSdkAnswersNeutrallyAndCallsNothingButTheShare) {
    // No Start here: the service is asked while unbound. The same object must come back each time,
    // since it holds the binding.
    ITav& tav = ServerLibControl::getTav();
    EXPECT_EQ(&tav, &ServerLibControl::getTav());
    std::vector<std::string> calls;
    // Shortens the class to the part after its last dot, so the expected call reads as class and
    // method.
    JavaBridge::Observe([&calls](std::string_view className, std::string_view method, auto) {
        calls.push_back(fmt::format("{}.{}", className.substr(className.rfind('.') + 1), method));
    });
    EXPECT_EQ(tav.getNickName(), std::nullopt);
    EXPECT_EQ(tav.getUid(), "");
    EXPECT_EQ(tav.getChannelID(), "");
    EXPECT_EQ(tav.getUnReadMailNum(), 0);
    EXPECT_FALSE(tav.showActivityPage());
    EXPECT_FALSE(tav.IsCanShareWX());
    bool isAnswered = false;
    // Requests with a callback are refused silently while unbound, so a caller gets no answer at
    // all; isAnswered stays false throughout.
    EXPECT_FALSE(tav.UpdateNickName("a", "", [&isAnswered](Text) { isAnswered = true; }));
    tav.getGameRank([&isAnswered](Text) { isAnswered = true; });
    tav.getBeatRat(5, [&isAnswered](Text) { isAnswered = true; });
    tav.getPackageListData();
    tav.SetParamJson(1, 2, "");
    tav.openOldRank("", "role", "");
    tav.ShowLotteryPage();
    tav.showMailDialogT();
    // The share goes to a class of its own and does not depend on the binding, which makes it the
    // one call in the list.
    tav.shareWeiXin(7, nullptr);
    EXPECT_THAT(calls, ElementsAre("WXApi.shareWeiXin"));
    EXPECT_FALSE(isAnswered);
    JavaBridge::Observe({});
}

TEST_F(SdkTest, APackageSetsSwitchesAndTablesAndALaterOneStopsAtAKeyItRepeats) {
    StartWithoutPackage();
    // Numbers arrive in mixed forms, as 60, "300" or "2" inside a table row, and all must be read.
    // Items are written as id and count: "2_50" gives 50 of item 2, an empty text keeps an empty
    // slot so that the positions match, and "0_5" gives a count of 0.
    FromJava("onGotPackageListData", R"({"status": "1", "probability": [60, 40], "cardMinDis": "300",
        "dropList": {"rate2": [[1, "2"], [3]], "items": ["2_50", "", "0_5"]},
        "param": {"flag": true, "level": 3, "adPages": "a__b", "pushType": "4", "closeGiftConfirm": 7}})");
    EXPECT_THAT(ServerData::lotteryProperties, ElementsAre(60, 40));
    EXPECT_EQ(ServerData::TresureBoxDropTable2, (ServerData::DropTable{{1, 2}, {3}}));
    ASSERT_EQ(ServerData::TresureBoxItemTable.size(), 3u);
    EXPECT_EQ(ServerData::TresureBoxItemTable[0]->Count(), 50);
    EXPECT_FALSE(ServerData::TresureBoxItemTable[1]);
    EXPECT_EQ(ServerData::TresureBoxItemTable[2]->Count(), 0);
    // The pages are split at each underscore, so the doubled one leaves an empty entry between a
    // and b.
    EXPECT_THAT(ServerData::initAddPages, ElementsAre("a", "", "b"));
    // The package sent a JSON true, yet the getter answers false; switches are sent as numbers.
    EXPECT_FALSE(ServerData::GetBoolParam("flag", false));
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Card_Min_Distance), 300);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::PUSH_TYPE), 4);
    // The value 7 is stored as 1: the cell holds a yes or no and not the number sent.
    EXPECT_EQ(GameDataManager::getVali(G_DataType::CLOSE_GIFT_CONFIRM), 1);

    // The key "level" is known from the first package, so reading stops there: the old 3 stays and
    // the listeners are not told, which leaves the count at 1.
    FromJava("onGotPackageListData", R"({"status": 1, "param": {"level": 5, "payShowCfg": "../data/items"}})");
    EXPECT_EQ(ServerData::GetIntParam("level", 0), 3);
    EXPECT_EQ(packagesApplied, 1);

    // Its keys are new, so the package is applied and counted. The table name contains a path,
    // however, and the default pay table is kept.
    FromJava("onGotPackageListData", R"({"status": 1, "param": {"table": "../data/items", "payShowCfg": "../data/items"}})");
    EXPECT_EQ(PayConfigManager::Pay_Config_File_Name, "pay_config") << "a path picks no table";
    EXPECT_EQ(packagesApplied, 2);
}

TEST_F(SdkTest, APackageSetsCellsAndPreferencesOnlyFromUsableValues) {
    StartWithoutPackage();
    // Seeds values that the package must leave alone; without them an untouched cell could not be
    // told from a cleared one.
    PlayerUtils::Save("device_log", "kept");
    GameDataManager::setVal(G_DataType::Get_Pet_Distance, 77);
    GameDataManager::setVal(G_DataType::Open_Activity, 5);
    // This package has no "param" member, so preferences that depend on parameters are left as
    // they were. The distance -1 is ignored in favour of the 77 set above, while 40 is taken.
    FromJava("onGotPackageListData", R"({"status": 1, "cardMaxDis": 40, "petDistance": -1, "showResurrectCloseBtn": "1"})");
    EXPECT_EQ(PlayerUtils::GetString("device_log"), "kept") << "no parameters were sent";
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Card_Max_Distance), 40);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Get_Pet_Distance), 77) << "a negative distance is no distance";
    EXPECT_TRUE(ServerData::isShowResurrectCloseBtn);

    // Now parameters are sent. The device log switch is not among them and is cleared, which
    // differs from the case without any parameters.
    FromJava("onGotPackageListData", R"({"status": 1, "dropList": {"items": ["1020"]}, "param": {"skipPropPage": "x",
        "appLog": "5", "configVerV2": "12", "openActivity": "on", "adPages": "main", "commentCount": ""}})");
    EXPECT_EQ(PlayerUtils::GetString("device_log"), "");
    EXPECT_EQ(PlayerUtils::GetInt("appLog"), 5);
    // Unusable text has no common rule: "x" for the skip page is stored as -1, while "on" for the
    // activity leaves the earlier 5 in place.
    EXPECT_EQ(GameDataManager::getVali(G_DataType::SKIP_PROP_PAGE), -1);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::CONFIG_VERSION), 12);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Open_Activity), 5);
    EXPECT_THAT(ServerData::initAddPages, ElementsAre("main"));
    ASSERT_EQ(ServerData::TresureBoxItemTable.size(), 1u);
    // An item without an underscore is an id alone, so 1020 is kept with a count of 0.
    EXPECT_EQ(ServerData::TresureBoxItemTable[0]->itemId, 1020);
    EXPECT_EQ(ServerData::TresureBoxItemTable[0]->Count(), 0);
    // The button switch was on after the first package. The second does not mention it, and so
    // turns it off again.
    EXPECT_FALSE(ServerData::isShowResurrectCloseBtn);
    // The text getter returns the empty string that was sent, since the key exists. The number
    // getter cannot read it and gives the default 9.
    EXPECT_EQ(ServerData::GetStringParam("commentCount", "0"), "");
    EXPECT_EQ(ServerData::GetIntParam("commentCount", 9), 9);
    EXPECT_EQ(packagesApplied, 2);
}

TEST_F(SdkTest, ABadPackageLeavesTheDefaultsAndOnlyAFaultyOneLogsALine) {
    StartWithoutPackage();
    // Faults are written at debug level, so the counter below needs it.
    Log::SetPrintLogTypes(PrintLogLevel::Debug);
    int faults = 0;
    const int listener = engine::Log::AddListener(
        [&](auto, std::string_view line) { faults += line.starts_with("onGotPackageListData---"); });
    // A package that is refused, or is no object at all, just ends; one that breaks while it is read says so.
    const std::pair<std::string, int> packages[] = {
        {R"({"status": 1, "param": {"ShowBtUI": 0)", 0},
        {R"({"status": 1, "note": null, "param": {"ShowBtUI": 0}})", 1},
        {R"([1, 2])", 0},
        {R"({"status": 0, "param": {"ShowBtUI": 0}})", 0},
        {R"({"status": "x", "param": {"ShowBtUI": 0}})", 0},
        {R"({"status": 1, "param": "ShowBtUI"})", 1},
        {R"({"status": 1, "probability": [1, 0.5], "param": {"ShowBtUI": 0}})", 1},
        {R"({"status": 1, "dropList": {"rate1": [[1], 2]}})", 1},
        {R"({"status": 1, "x": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}", 0},
        {"{\"status\": 1, \"x\": \"\xff\xfe\"}", 0},
    };
    // The number beside each package is how many fault lines it may log. The last two, 100,000
    // nested brackets and bytes that are not valid UTF-8, are refused by the parser without a line
    // and without exhausting the stack. The exchange resets the counter, so the packages do not
    // affect each other.
    for (const auto& [package, lines] : packages) {
        FromJava("onGotPackageListData", package);
        EXPECT_EQ(std::exchange(faults, 0), lines) << package.substr(0, 60);
    }
    Log::SetPrintLogTypes(PrintLogLevel::NONE);
    engine::Log::RemoveListener(listener);
    FromJava("onGotPackageListData", "");
    // None of the packages may leave anything behind, including those that break after a valid
    // beginning such as the probability list [1, 0.5]. Filling the tables while reading would fail
    // here.
    EXPECT_TRUE(TarnvikSDK::UseValidateUI());
    EXPECT_THAT(ServerData::lotteryProperties, IsEmpty());
    EXPECT_THAT(ServerData::TresureBoxDropTable1, IsEmpty());
    EXPECT_EQ(packagesApplied, 0);
}

TEST_F(SdkTest, AJsonGetterGivesTheDefaultForAMissingMemberAndADebugLineForOneOfAnotherKind) {
    Log::SetPrintLogTypes(PrintLogLevel::Debug);
    std::vector<std::string> lines;
    // The filter keeps the getters' own lines, matched by their opening words, and ignores what
    // else is logged.
    const int listener = engine::Log::AddListener([&](auto, std::string_view line) {
        if (line.starts_with("从字典中获取")) lines.emplace_back(line);
    });
    const Json map = Json::parse(R"({"n": "7", "f": 1.5, "t": true, "z": null, "o": {}, "l": []})");
    // The type of the default picks the conversion: -1 asks for an int, 0.0f for a float and a
    // text for a string. The text "7" converts to an int, while 1.5 does not and gives the
    // default.
    EXPECT_EQ(SDKUtils::GetVal(map, "n", -1), 7);
    EXPECT_EQ(SDKUtils::GetVal(map, "absent", -1), -1);
    EXPECT_EQ(SDKUtils::GetVal(map, "f", -1), -1);
    EXPECT_EQ(SDKUtils::GetVal(map, "z", -1), -1);
    EXPECT_EQ(SDKUtils::GetVal(map, "f", 0.0f), 1.5f);
    // A JSON true turns into "True" with a capital letter, which matters wherever that text is
    // compared.
    EXPECT_EQ(SDKUtils::GetVal(map, "t", ""), "True");
    EXPECT_EQ(SDKUtils::GetVal(map, "z", "d"), "d");
    EXPECT_TRUE(SDKUtils::GetObject(map, "o"));
    EXPECT_FALSE(SDKUtils::GetObject(map, "l"));
    EXPECT_FALSE(SDKUtils::GetList(map, "z"));
    EXPECT_FALSE(SDKUtils::GetList(map, "absent"));
    Log::SetPrintLogTypes(PrintLogLevel::NONE);
    engine::Log::RemoveListener(listener);
    // One line for each member that is present but of the wrong kind, in call order. Missing
    // members stay silent. The list getter's line also says object.
    EXPECT_THAT(lines, ElementsAre("从字典中获取f键值(int)失败", "从字典中获取z键值(int)失败", "从字典中获取z键值(string)失败",
                                   "从字典中获取l键值(object)失败", "从字典中获取z键值(object)失败"));
}

TEST_F(SdkTest, NoMessageFromJavaCanBreakTheGame) {
    Start();
    // Registers a contest callback first, so a contest answer among the messages has somewhere to
    // go.
    CompetitionManager::Instance()->getCompetitionData([](const auto&) {});
    // The inventory as text is the reference; no message below may change it.
    const std::string owned = ItemManager::instance->GetItemDataString();
    const char* texts[] = {"",
                           "_",
                           "null",
                           "{",
                           "[]",
                           "1_",
                           "99999999999_1",
                           R"({"status":1,"data":{"rank":[1],"myrank":[]}})",
                           R"({"status":1,"data":[null,{}],"param":7,"pageName":null,"revert":{"pool":99}})"};
    for (const char* receiver : {java::kSdkNode, java::kFacadeNode, "__dynamic_event__"}) {
        // Goes through the registered methods of every component on the three receiving nodes, so
        // a handler added later is covered without a change here.
        for (const auto& component : Node::Find(receiver)->GetAll<Component>()) {
            for (const engine::MethodInfo& method : component->GetType().methods) {
                if (method.name == "SetEnabled") continue;
                // Most texts are malformed: no text, a lone separator, a number too large for an
                // int, or lists and objects where the other is expected. The longer ones parse,
                // but hold members of the wrong kind.
                for (const char* text : texts) JavaBridge::Answer(receiver, std::string(method.name), text);
            }
        }
    }
    // The answers above are only queued until now, so the frames must run before the checks.
    RunFrames(3);
    EXPECT_EQ(ItemManager::instance->GetItemDataString(), owned);
    EXPECT_THAT(panels, IsEmpty());
}

TEST_F(SdkTest, MutatedPackagesAndMessagesCauseNoFault) {
    Start();
    const std::pair<const char*, const char*> messages[] = {
        {"onGotPackageListData", R"({"status": 1, "probability": [60, 40], "cardMinDis": "300", "dropList": {"rate2":
            [[1, "2"], [3]], "items": ["2_50", "0_5"]}, "param": {"adPages": "a_b", "pushType": "4", "ShowBtUI": 0}})"},
        {"AddItem", R"({"status": 1, "data": "1_2_100,3_1_7,9_1_1"})"},
    };
    // A fixed seed makes a failing mutation come back on the next run.
    engine::RandomStream random(1);
    for (const auto& [method, sound] : messages) {
        // Each sound message is altered 1000 times and delivered on its own. The outcome of a
        // single one does not matter, only that no fault is raised.
        for (int round = 0; round < 1000; ++round) FromJava(method, engine::Mutated(sound, random));
    }
    EXPECT_THAT(engine::Faults::Texts(), IsEmpty());
}

TEST_F(SdkTest, RewardsAndSpendsChangeItemsButANegativeSpendDoesNot) {
    // An item table with just two entries, written before Start because it is read there. The
    // messages below also name items that are not in it.
    Files::Write(PathConfig::getFilePath(ConfigType::XML, "items", true),
                 R"(<ArrayOfItem><Item itemId="2"/><Item itemId="1150"/></ArrayOfItem>)");
    Start();
    const int coins = Owned(ItemID::Coin);
    // Each row reads kind, item and count, separated by underscores. The first adds 100 coins and
    // the second sets the levels to 7.
    FromJava("AddItem", R"({"status": 1, "data": "1_2_100,3_1_7,9_1_1"})");
    EXPECT_EQ(Owned(ItemID::GameLevel), 7);
    // A spend reads item and count. Taking 30 works; a negative amount must not add coins, and
    // zero or more than is owned changes nothing.
    for (const char* spend : {"2_30", "2_-500", "2_0", "2_999999"}) FromJava("reduceUserItems", spend);
    FromJava("AddItem", R"({"status": "0", "data": ["1_2_100"]})");
    // 100 gained and 30 spent make 70. The refused spends give no tip, so the three tips belong to
    // the reward, the valid spend and the refused status.
    EXPECT_EQ(Owned(ItemID::Coin), coins + 70);
    EXPECT_THAT(tips, ElementsAre(HasSubstr("x 100\n恭喜你解锁了"), HasSubstr("x 30"), "无效的操作"));
}

TEST_F(SdkTest, EachRewardRowChangesItsItemAndTipsOnlyWhatChanged) {
    Start();
    ItemManager& items = *ItemManager::instance;
    const int levels = Owned(ItemID::GameLevel);
    const int coins = Owned(ItemID::Coin);
    // Brings the pet down to level 0 whatever the defaults are, so that the grant below is
    // visible.
    items.UpgradeItem(34, -items.GetItem(34).Level());
    ASSERT_EQ(items.GetItem(34).Level(), 0);
    // The first row names the number of levels already owned and so changes nothing. The next two
    // grant the pet and raise item 3 by two levels. "3_0_2" adds two game levels and "3_-1_7"
    // opens them all, which adds 1000 whatever its count says. The rows 3_5_9 and 9_2_9 have no
    // effect.
    const std::string rows = fmt::format(R"(["3_1_{}", "1_34_0", "2_3_2", "3_0_2", "3_5_9", "9_2_9", "3_-1_7"])", levels);
    FromJava("addUserItem", R"({"status": 1, "data": )" + rows + "}");
    EXPECT_EQ(items.GetItem(34).Level(), 1) << "a pet granted with no count is owned";
    EXPECT_EQ(Owned(ItemID::GameLevel), levels + 2 + 1000);
    // A status that is no number is accepted here. Two equal rows are applied one after the other,
    // so this message gives 10 coins and a single tip of two lines.
    FromJava("AddItem", R"({"status": "ok", "data": "1_2_5,1_2_5"})");
    // The second row lacks its count. The first has been applied by then and its 5 coins stay, but
    // the message ends without a tip: 10 and 5 make the 15 below.
    FromJava("AddItem", R"({"status": 1, "data": "1_2_5,1_2"})");
    FromJava("AddItem", R"({"status": 0, "data": "1_2_5"})");
    // Neither a status of 0 nor a missing one grants anything, and between them they give one tip.
    FromJava("AddItem", R"({"data": "1_2_5"})");
    EXPECT_EQ(Owned(ItemID::Coin), coins + 15);
    EXPECT_THAT(tips, ElementsAre("恭喜你升级 护盾 x 2级\n恭喜你解锁了2关卡\n恭喜你解锁所有关卡\n",
                                  "恭喜你获得金币 x 5\n恭喜你获得金币 x 5\n", "无效的操作"));
}

TEST_F(SdkTest, AnSdkPageIsACardThatHoldsTheGameUntilItCloses) {
    Start();
    std::vector<int> openDialogs;
    Listen(TarnvikManager::OnSDKDialogShowEvent2, [&](bool, int count) { openDialogs.push_back(count); });
    UserJumpAPI::jumpUserprivacyPage();
    // The page does not close by itself, unlike an ad card: after five seconds it is still up and
    // the game's time still stands.
    RunSeconds(5);
    const auto card = FindInScene<local::LocalCard>();
    EXPECT_THAT(card->text->PlainText(), HasSubstr("存档"));
    EXPECT_EQ(Time::Scale(), 0);
    card->Close();
    RunFrames(2);
    EXPECT_EQ(Time::Scale(), 1);
    // One open and one close. A missing close would leave the count at 1 and the game would still
    // believe that a page is up.
    EXPECT_THAT(openDialogs, ElementsAre(1, 0));

}

TEST_F(SdkTest, TheSdkIsBoundOnceAndItsPagesGetTheStatisticsFirst) {
    Start();
    std::vector<std::string> calls;
    JavaBridge::Observe([&calls](std::string_view className, std::string_view method, auto) {
        if (className == java::kSdkApi) calls.emplace_back(method);
    });
    // Both starts have happened in the scene already, so repeating either must reach Java with no
    // call at all.
    ServerLibControl::getTav().doInitTav(1);
    QVLSDK::Init();
    EXPECT_THAT(calls, IsEmpty()) << "neither the SDK nor the facade starts twice";
    TarnvikSDK::openOldRank("", "role");
    // The page reads the player's figures on the Java side, so the four setters have to run before
    // the page opens; the other way round it would show old figures.
    EXPECT_THAT(calls, ElementsAre("setPlayerScore", "setPlayerLevel", "setPlayerDropCount", "setPlayerData", "showWebPage"));
    JavaBridge::Observe({});
    const RankManager& ranks = *RankManager::instance;
    // The level is a plain number while distance, score and items are text. The comparison is by
    // text, so member order counts too.
    EXPECT_EQ(TarnvikSDK::getParamJson("role"),
              fmt::format(R"({{"distance":"{}","score":"{}","dropCount":"{}","level":{},"linkType":"role"}})",
                          ranks.highestDistance, ranks.highestScore, ItemManager::instance->GetItemDataString(),
                          Owned(ItemID::GameLevel)));
}

TEST_F(SdkTest, AnAnswerObjectGoesAfterItsAnswerButALinkNodeStays) {
    std::vector<std::string> answers;
    // Puts a receiver on a node of the given name and hands back the component, so its removal can
    // be checked apart from the node's.
    const auto receiverOn = [&](const char* nodeName) {
        const Ref<ServerLib_StringCallback> receiver = Node::Create(nodeName)->Add<ServerLib_StringCallback>();
        receiver->callback = [&answers](Text data) { answers.push_back(data); };
        return receiver;
    };
    const Ref<ServerLib_StringCallback> linked = receiverOn("a_SDKLinkUI");
    const Ref<ServerLib_StringCallback> alone = receiverOn("alone");
    JavaBridge::Answer("a_SDKLinkUI", "OnResult", "one");
    JavaBridge::Answer("alone", "OnResult", "two");
    // Two frames: the answer has to be delivered and the removal carried out before the references
    // are tested.
    RunFrames(2);
    EXPECT_THAT(answers, ElementsAre("one", "two"));
    EXPECT_TRUE(Node::Find("a_SDKLinkUI"));
    // The receiver component is gone from both nodes. The link node itself survives because other
    // components may sit on it, while the plain node is removed with its receiver.
    EXPECT_FALSE(linked);
    EXPECT_FALSE(alone);
    EXPECT_FALSE(Node::Find("alone"));
    // Without a callback there is nothing to wait for: the empty name says so. Otherwise the name
    // starts with the given prefix, which is how Java addresses the answer.
    EXPECT_EQ(UTools_StringCallback::newInstance("x", nullptr), "");
    EXPECT_THAT(UTools_StringCallback::newInstance("x", [](Text) {}), testing::StartsWith("x_Result_Callback_"));
}

TEST_F(SdkTest, APageJumpStaysAmongThePanels) {
    Start();
    // The name becomes part of a path, so a step upwards, an absolute path and a backslash are
    // refused. The raw text holds two backslashes because JSON needs the escape; the name that
    // arrives has one.
    for (const char* name : {"../Game/Player", "/etc/x", R"(a\\b)", "IPTV/HelpPanel"}) {
        FromJava("JumpIntoGameType", fmt::format(R"({{"pageName": "{}"}})", name));
    }
    // The plain name is allowed, but "vector" is no number, which ends this jump before a panel
    // opens.
    FromJava("JumpIntoGameType", R"({"pageName": "HelpPanel", "vector": "x"})");
    EXPECT_THAT(panels, ElementsAre("IPTV/HelpPanel"));
}

/// A panel that notes the parameters a page jump hands it.
class JumpTarget : public Component {
public:
    // Registers the method under its name, since a page jump finds it by the text in the message.
    static void Describe(Type<JumpTarget>& type) { type.Method("Open", &JumpTarget::Open); }
    void Open(const std::map<std::string, std::string>& parameters) { calls.push_back(parameters); }
    // Static because the spawned component is out of the test's reach; it must be cleared before
    // each case.
    static inline std::vector<std::map<std::string, std::string>> calls;
};
// Makes the class known to the scene markup, without which the node in the fixture below could not
// be built from its tag.
const Register<JumpTarget> kJumpTargetRegistered;

// Replaces the two interface methods that a jump uses: one notes the panel with its depth, the
// other hands out a real node, though just for the name "Target".
class PageJumpTest : public SdkTest {
protected:
    void ShowPanel(Text panelName, int depth) override { shown.emplace_back(panelName, depth); }
    Ref<Node> getPanel(Text panelName) override { return panelName == "Target" ? target : nullptr; }

    Ref<Node> target = Spawn("<Node><JumpTarget/></Node>");
    std::vector<std::pair<std::string, int>> shown;
};

TEST_F(PageJumpTest, AJumpOpensItsPanelAtItsDepthAndHandsTheParametersToItsMethod) {
    using Parameters = std::map<std::string, std::string>;
    // The two optionals are independent: a panel may open without its method being called, but no
    // case has a call without an opened panel.
    struct Case {
        const char* request;
        std::optional<int> depth;  ///< none when nothing opens
        std::optional<Parameters> handed;
    };
    // The first case is the complete one: depth "150" is read from text, values are turned into
    // text, so 1 becomes "1", and the parameter with an empty name is dropped. An unreadable depth
    // counts as 0. Missing method, empty parameters or an unknown panel open without a call. A
    // null parameter, a missing page name or a list opens nothing.
    const Case cases[] = {
        {R"({"pageName": "Target", "depth": "150", "method": "Open", "vector": 3, "param": {"a": 1, "b": "x", "": "y"}})",
         150, Parameters{{"a", "1"}, {"b", "x"}}},
        {R"({"pageName": "Target", "depth": "deep", "param": {"a": 1}})", 0, std::nullopt},
        {R"({"pageName": "Target", "method": "Open", "param": {}})", 0, std::nullopt},
        {R"({"pageName": "Elsewhere", "method": "Open", "param": {"a": 1}})", 0, std::nullopt},
        {R"({"pageName": "Target", "method": "Open", "param": {"a": null}})", std::nullopt, std::nullopt},
        {R"({"method": "Open", "param": {"a": 1}})", std::nullopt, std::nullopt},
        {R"(["Target"])", std::nullopt, std::nullopt},
    };
    Start();
    for (const Case& jump : cases) {
        shown.clear();
        JumpTarget::calls.clear();
        FromJava("JumpIntoGameType", jump.request);
        EXPECT_EQ(shown.size(), jump.depth ? 1u : 0u) << jump.request;
        // The second condition keeps a failed size check from reading an empty vector, so the
        // remaining cases still run.
        if (jump.depth && !shown.empty()) {
            EXPECT_EQ(shown[0].second, *jump.depth) << jump.request;
        }
        EXPECT_EQ(JumpTarget::calls, jump.handed ? std::vector{*jump.handed} : std::vector<Parameters>{}) << jump.request;
    }
}

// Outside the fixture because the dispatcher takes a plain function, which can capture nothing.
// The address is stored beside the count to compare the event objects.
std::vector<std::pair<const void*, int>> mailAnnouncements;
void NoteMail(const OnMailCountChangeEvent& event) { mailAnnouncements.emplace_back(&event, event.curCount); }

TEST_F(SdkTest, TheMailCountIsAnnouncedOnOneEventWithTheNewestCount) {
    Start();
    int unread = 2;
    // Returns the variable by reference, so the test can change the number between two messages.
    // The message itself carries no count; the receiver has to ask Java.
    JavaBridge::Define(java::kSdkApi).Method("getNeverReadMailNum", [&unread] { return unread; });
    GameEventDispatcher::addListener(OnMailCountChangeEvent::EVT_TAG, &NoteMail);
    FromJava("GetNeverReadMailNum", "");
    unread = 5;
    FromJava("GetNeverReadMailNum", "");
    GameEventDispatcher::removeListener(OnMailCountChangeEvent::EVT_TAG, &NoteMail);
    ASSERT_EQ(mailAnnouncements.size(), 2u);
    // Equal addresses show that one event object is used again. A listener must therefore copy the
    // count, since the object holds the newest one after the next message.
    EXPECT_EQ(mailAnnouncements[0].first, mailAnnouncements[1].first);
    EXPECT_EQ(mailAnnouncements[0].second, 2);
    EXPECT_EQ(mailAnnouncements[1].second, 5);
}

TEST_F(SdkTest, ABrokenIconIsDeletedOnlyIfItIsTheGamesOwnDownload) {
    Start();
    std::vector<bool> results;
    // The callback stays registered for all the icon messages below, and gets one entry for each
    // answer.
    Sdk().RegisterActLogo(nullptr, false, [&](bool isLoaded) { results.push_back(isLoaded); });
    // The file lies beside the save folder, so the folder's own name goes into it to keep it apart
    // from other files there.
    const std::string name = engine::SaveFolder::Path().filename().string() + "-foreign.txt";
    const auto foreign = InSave("../" + name);
    for (const auto& file : {foreign, InSave("IMG/broken.png")}) Files::Write(file, "no picture");
    // A link inside the download folder that points outside. Judged by its path it looks like a
    // download, but neither it nor its target may be deleted.
    std::filesystem::create_symlink(foreign, InSave("IMG/link.png"));
    ASSERT_TRUE(engine::Image(2, 2).SavePng(InSave("IMG/good.png")));

    // Three files that are not pictures and are not the game's downloads: one outside the save
    // folder, one behind the link, and the save itself, which is in the save folder but not under
    // IMG. All must still exist.
    for (Text file : {"../" + name, std::string("IMG/link.png"), std::string("save.dat")}) {
        FromJava("activityIconPath", InSave(file));
        EXPECT_TRUE(Files::Exists(InSave(file))) << file;
    }
    for (const char* file : {"IMG/missing.png", "IMG/broken.png", "IMG/good.png"})
        FromJava("activityIconPath", InSave(file));
    EXPECT_FALSE(Files::Exists(InSave("IMG/broken.png")));
    // The broken download is deleted and answers false, the good picture answers true.
    EXPECT_THAT(results, ElementsAre(false, true)) << "a missing icon and a broken one that stays get no answer";
    // Lies outside the save folder, so the test removes it itself.
    Files::Remove(foreign);
}

TEST_F(SdkTest, AScoreComesBackInTheRankListAndTheArena) {
    Start();
    std::vector<bool> renames;
    Sdk().UpdateNickName("小狐", "", [&](bool isOk) { renames.push_back(isOk); });
    RunFrames();
    // Six answers follow but five results: status 2 is passed over, "1" as text is accepted, and
    // everything unreadable counts as a refusal. The warning about the name is shown for status 0
    // alone.
    for (const char* answer : {R"({"status": 2})", R"({"status": "1"})", R"({"status": 0})", R"({"status": "x"})", "{}", ""}) {
        FromJava("IsNameOK", answer);
    }
    EXPECT_THAT(renames, ElementsAre(true, true, false, false, false, false)) << "status 2 is no answer";
    EXPECT_THAT(tips, ElementsAre("用户名带有敏感词，请重新输入！"));

    RankManager& ranks = *RankManager::instance;
    std::vector<std::string> uploads;
    JavaBridge::Observe([&](std::string_view className, std::string_view method, auto arguments) {
        if (className == java::kSdkApi && method == "addRankDataT") uploads.push_back(std::get<std::string>(arguments[0]));
    });
    // The second score is below the first and is not sent, so one upload is expected.
    ranks.HandlePlayerScoreOnGameOver(1000);
    ranks.HandlePlayerScoreOnGameOver(400);
    JavaBridge::Observe({});
    ASSERT_EQ(uploads.size(), 1u);
    // No run is in progress, so the start time is "0". The field named distance begins with the
    // date of the test's clock.
    EXPECT_THAT(uploads[0], testing::StartsWith(R"({"score":1000,"startTime":"0","nickname":"小狐","distance":"2024-03-05 )"));
    int answers = 0;
    ranks.GetGameRank([&] { ++answers; });
    RunFrames();
    ASSERT_EQ(ranks.rankUsersInfo.size(), 1u);
    EXPECT_EQ(ranks.rankUsersInfo[0].nickName, "小狐");
    EXPECT_EQ(ranks.mUserInfo.score, "1000");
    FromJava("onGotRankInfo", "");
    EXPECT_EQ(answers, 1) << "an empty answer is no answer";

    GameDataManager::setVal(G_DataType::Score_Game, 1000);
    std::string arenaUpload;
    JavaBridge::Observe([&](std::string_view, std::string_view method, auto arguments) {
        if (method == "addScoreT") arenaUpload = std::get<std::string>(arguments[0]);
    });
    // The bonuses are shares of the base score: 1000 with 0.5 and 0.2 added gives 1000 × 1.7 =
    // 1700, the total in the upload.
    CompetitionManager::Instance()->addCompetitionData(nullptr, 0.5f, 0.2f, 0);
    JavaBridge::Observe({});
    // The shares and scores are written with a decimal point, but the total and the time are whole
    // numbers, and the comparison is exact.
    EXPECT_EQ(arenaUpload, R"({"baseScore":1000.0,"expAdd":0.5,"petAdd":0.2,"vipAdd":0.0,"distance":0.0,)"
                           R"("totalScore":1700,"totalTime":0})");
    std::optional<CompetitionData> arena;
    CompetitionManager::Instance()->getCompetitionData([&](const auto& answer) { arena = answer; });
    RunFrames();
    // The first part guards the second: without an answer there is no rank entry to look into.
    ASSERT_TRUE(arena && arena->mRankInfo);
    EXPECT_EQ(arena->mRankInfo->score, "1700");
    EXPECT_EQ(arena->otherRankInfos.at(0).userId, TarnvikSDK::getUid());
}

TEST_F(SdkTest, AShareSucceedsOnlyOnTheAnswerOneAndAScoreSentInARunCarriesTheRunsStart) {
    Start();
    std::vector<bool> shares;
    Sdk().shareWeiXin(7, [&](bool isShared) { shares.push_back(isShared); });
    RunFrames();
    shares.clear();
    for (const char* answer : {"1", "0", "", "yes"}) FromJava("ShareoWXCallback", answer);
    // Exactly "1" is a success. The callback stays in place after an answer, so all four messages
    // reach it.
    EXPECT_THAT(shares, ElementsAre(true, false, false, false));

    std::vector<std::string> uploads;
    JavaBridge::Observe([&](std::string_view, std::string_view method, auto arguments) {
        if (method == "addRankDataT") uploads.push_back(std::get<std::string>(arguments[0]));
    });
    // The stored start time is sent only while a run is in progress; the earlier test outside a
    // run sends "0" in the same field.
    GameDataManager::setVal(G_DataType::Game_Status, static_cast<int>(G_GameStatus::Running));
    GameDataManager::setVal(G_DataType::Game_Time_Start, "1709600000");
    Sdk().addRankData(5);
    JavaBridge::Observe({});
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_THAT(uploads[0], HasSubstr(R"("score":5,"startTime":"1709600000",)"));
}

TEST_F(SdkTest, ANameChangeIsAcceptedOnStatusOneRefusedOnZeroAndUnansweredOnAnyOtherNumber) {
    Start();
    std::vector<bool> answers;
    // One request serves all the cases below, since the callback stays registered after an answer
    // and even after a status that gives none.
    ASSERT_TRUE(Sdk().UpdateNickName("Ann", "", [&](bool isAccepted) { answers.push_back(isAccepted); }));
    RunFrames();
    struct Case {
        const char* answer;
        // Empty when the callback must not be called at all, which is different from a refusal.
        std::optional<bool> accepted;
        bool tipped;
    };
    // Status 0 is the one refusal that tells the player why. An unreadable answer also refuses but
    // shows no tip, and status 2 does neither.
    for (const auto& [answer, accepted, tipped] : {
             Case{R"({"status":1})", true, false},
             Case{R"({"status":"1"})", true, false},
             Case{R"({"status":0})", false, true},
             Case{R"({"status":2})", std::nullopt, false},
             Case{"", false, false},
             Case{"[1]", false, false},
             Case{R"({"code":1})", false, false},
             Case{R"({"status":"yes"})", false, false},
         }) {
        answers.clear();
        tips.clear();
        FromJava("IsNameOK", answer);
        EXPECT_EQ(answers, accepted ? std::vector{*accepted} : std::vector<bool>{}) << answer;
        EXPECT_EQ(tips.size(), tipped ? 1u : 0u) << answer;
    }
}

TEST_F(SdkTest, TheArenaReadsItsRanksUpToABadEntryAndAnswersOnlyTheNewestRequest) {
    std::vector<std::optional<CompetitionData>> answers;
    const auto keep = [&answers](const auto& answer) { answers.push_back(answer); };
    // Numbers are given partly as text. The second entry's rank is "x", and a sound third entry
    // stands behind it to show whether reading goes on after the bad one.
    const std::string contest = R"({"status": "1", "data": {"time": "90", "id": 7, "title": "t", "images": "i",
        "myrank": false, "rank": [{"uid": 1, "nickname": "a", "score": 5, "rank": "1"},
                                  {"uid": 2, "nickname": "b", "score": 4, "rank": "x"}, {"uid": 3, "nickname": "c", "score": 3, "rank": 3}]}})";
    CompetitionManager::parseCompetitionData(contest, keep, false);
    // With the last argument true just the ranks are read: time, id and picture keep their
    // defaults 0, "" and "".
    CompetitionManager::parseCompetitionData(contest, keep, true);
    // Each of these must answer with nothing: an empty text, a list, a refused status, missing
    // members, a time that is no number, and an own rank that cannot be read. In a rank list a bad
    // entry merely ends the list; in the player's own entry it fails the whole answer.
    for (const char* failed : {"", "[]", R"({"status": 0, "data": {"time": 1}})", R"({"status": 1, "data": {}})",
                               R"({"status": 1, "data": {"time": "soon", "id": 1, "title": ""}})",
                               R"({"status": 1, "data": {"time": 1, "id": 1, "title": "", "myrank": {"score": 1, "rank": "first"}}})"}) {
        CompetitionManager::parseCompetitionData(failed, keep, false);
    }
    // Two sound and six failed texts make eight answers, so a failure is answered as well and does
    // not leave the caller waiting.
    ASSERT_EQ(answers.size(), 8u);
    ASSERT_TRUE(answers[0] && answers[1]);
    EXPECT_EQ(std::tie(answers[0]->overTime, answers[0]->id, answers[0]->title, answers[0]->imgURL, answers[0]->bannerURL),
              std::make_tuple(90, "7", "t", "i", ""));
    // A "myrank" of false means that the player has no rank yet, and is no fault.
    EXPECT_FALSE(answers[0]->mRankInfo);
    // The entry for "a" stays, the bad one ends the list, and "c" behind it is not read.
    ASSERT_EQ(answers[0]->otherRankInfos.size(), 1u);
    EXPECT_EQ(answers[0]->otherRankInfos[0].nickName, "a");
    EXPECT_EQ(std::tie(answers[1]->overTime, answers[1]->id, answers[1]->imgURL), std::make_tuple(0, "", ""));
    EXPECT_EQ(answers[1]->otherRankInfos.size(), 1u);
    for (std::size_t i = 2; i < answers.size(); ++i) EXPECT_FALSE(answers[i]) << i;

    Start();
    int first = 0;
    int second = 0;
    // Both requests go out before either is answered. The second callback replaces the first and
    // then receives both answers, hence 0 and 2.
    CompetitionManager::Instance()->getCompetitionData([&](const auto&) { ++first; });
    CompetitionManager::Instance()->getCompetitionData([&](const auto&) { ++second; });
    RunFrames(2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);
}

TEST_F(SdkTest, TheDaysBestEarnsABeatTextAndResetsOnANewDay) {
    Start();
    RankManager& ranks = *RankManager::instance;
    GameDataManager::setVal(G_DataType::Score_Game, 500);
    // Dies without a callback, so the text ends up in the detail field alone.
    ranks.HandlePlayerScoreOnDie(nullptr);
    RunFrames();
    EXPECT_THAT(ranks.detail, HasSubstr("成为第一名"));
    EXPECT_EQ(RankManager::getBeatInfo(0), 100);
    ranks.onGotBeatOver("50%_20000");
    // The answer reads share and points to the first place. A score of 8000 against 20000 at 50
    // percent gives 50 × 8000 / 20000 = 20.
    EXPECT_EQ(RankManager::getBeatInfo(8000), 20);

    // Reading again on the same day keeps the best score; the same read a day later starts from 0.
    ranks.Read();
    EXPECT_EQ(ranks.highestScore, 500);
    engine::WallClock::Advance(engine::TimeSpan::FromDays(1));
    ranks.Read();
    EXPECT_EQ(ranks.highestScore, 0);
}

TEST_F(SdkTest, BeatAnswersAndEqualScoresKeepTheirOwnRules) {
    Start();
    RankManager& ranks = *RankManager::instance;
    std::vector<std::string> shown;
    ranks.onGotBeatOver("");
    EXPECT_EQ(ranks.detail, "");

    // Offline the player gets a text at once and no score is stored. The override is lifted right
    // after, as the rest of the test needs the network.
    engine::Network::OverrideReachable(false);
    ranks.HandlePlayerScoreOnDie([&](const std::string& text) { shown.push_back(text); });
    engine::Network::OverrideReachable(std::nullopt);
    EXPECT_THAT(shown, ElementsAre("[000000]网络不通!\n无法获取您的排行信息！[-]"));
    EXPECT_EQ(ranks.highestScore, 0) << "offline nothing is stored";

    // The share keeps its percent sign in the text but is stored as the number 43, next to the
    // 124123 points still missing.
    ranks.onGotBeatOver("43%_124123");
    EXPECT_EQ(shown.back(), "[000000]你已经超过了全国[ff0000]43%[-]的玩家。\n距离第一名还差124123积分。");
    EXPECT_EQ(engine::Preferences::GetInt("beat_percent"), 43);
    EXPECT_EQ(engine::Preferences::GetInt("beat_leaveScore"), 124123);
    // Neither of the two answers is shown. The first leaves the detail alone, while the second has
    // a readable number of points and so changes the text but not the stored values.
    ranks.onGotBeatOver("43%_x");
    ranks.onGotBeatOver("x_5");
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(ranks.detail, "[000000]你已经超过了全国[ff0000]x[-]的玩家。\n距离第一名还差5积分。");
    EXPECT_EQ(engine::Preferences::GetInt("beat_leaveScore"), 124123) << "a bad share stores nothing";

    // True means a new best of the day. A lower score is kept apart as the highest of the others:
    // 300 is taken, the 200 after it is not, and the later best of 900 does not move it.
    EXPECT_TRUE(ranks.SaveScore(500));
    EXPECT_FALSE(ranks.SaveScore(300));
    EXPECT_FALSE(ranks.SaveScore(200));
    EXPECT_EQ(RankManager::MaxScore(), 300);
    EXPECT_TRUE(ranks.SaveScore(900));
    EXPECT_EQ(RankManager::MaxScore(), 300) << "a new best of the day is not kept apart";
    int uploads = 0;
    JavaBridge::Observe([&](std::string_view, std::string_view method, auto) { uploads += method == "addRankDataT"; });
    // 900 equals the stored best. Comparing with greater-than alone would lose the upload.
    ranks.HandlePlayerScoreOnGameOver(900);
    EXPECT_EQ(uploads, 1) << "a score equal to the best still goes up";
    // The player has no rank although a best score exists, so that score is sent again, the second
    // upload.
    ranks.onGotRankInfo(R"({"status": 1, "data": {"time": 3600, "myrank": false}})");
    JavaBridge::Observe({});
    EXPECT_EQ(uploads, 2) << "a player without a rank sends the best again";
    // 3600 seconds read as one hour. The answer names no number of players, so the default text
    // stands in.
    EXPECT_EQ(std::tie(ranks.overTime, ranks.userCount), std::make_tuple("0天1时0分", "100000+"));

    // Whole minutes are what counts: below 60 seconds there is no text at all. 90061 is 86400 +
    // 3600 + 60 + 1, which gives one day, one hour and one minute with the last second dropped.
    const std::pair<int, std::string> times[] = {{-5, ""}, {59, ""}, {60, "0天0时1分"}, {90061, "1天1时1分"}};
    for (const auto& [time, text] : times) EXPECT_EQ(RankManager::GetTimeFormatStr(time), text) << time;
}

TEST_F(SdkTest, RecordsReachAFileThatIsCappedInSize) {
    const std::string file = "platform/analytics.jsonl";
    Start();
    ItemManager::instance->AddItem(ItemID::Diamond, 50);
    // Notes what the coming spend is for. The record is sent by the item change itself, which
    // knows the amount but not the purpose, so this has to come before the spend.
    LogSender::SaveIntentPayInfo(PayReason::Upgrade_Role, 101, 2, 0, PayPos::选人界面);
    ItemManager::instance->UseItem(ItemID::Diamond, 50);
    LogSender::sendPlayLog(true);
    EXPECT_THAT(Saved(file),
                HasSubstr(R"("ConsumeItemId":101,"ConsumeDistance":-9999,"ConsumeDiamondNum":50,"ConsumePath":2)"));
    EXPECT_THAT(Saved(file), HasSubstr(R"("DeathItemCosts":"[)"));

    engine::Network::OverrideReachable(false);
    // The start record needs a network and is dropped without one, not kept for later.
    LogSender::SendStartGameLog();
    EXPECT_THAT(Saved(file), Not(HasSubstr(R"("DeathResult":-100)")));
    // 700 records of more than 1000 characters each would exceed 700 KB. The page records are
    // written without a network, so the cap of 256 KiB has to cut them down while recent ones
    // remain.
    for (int i = 0; i < 700; ++i) LogSender::SendPageLog(true, "主界面", std::string(1000, 'x'));
    EXPECT_THAT(Saved(file), HasSubstr("主界面"));
    EXPECT_LE(Saved(file).size(), 256u << 10);
}

TEST_F(SdkTest, EachRecordSetsItsFieldsByTheirSettersInOrder) {
    Start();
    std::vector<std::string> calls;
    JavaBridge::Observe([&calls](std::string_view className, std::string_view method, auto) {
        if (className == java::kLogApi) calls.emplace_back(method);
    });
    // Hands over the calls so far and empties the list, so each comparison sees one record alone.
    const auto sent = [&calls] { return std::exchange(calls, {}); };
    LogSender::sendPlayLog(false);
    // The order is fixed from the opening call to the send; a setter after the send would miss its
    // record.
    EXPECT_THAT(sent(), ElementsAre("initLogT", "setDeathHeroId", "setDeathScore", "setDeathGameStar", "setDeathCoinCollection",
                                    "setDeathDistance", "setDeathRoadName", "setDeathRevieveCount", "setDeathItemCosts",
                                    "setDeathDiamondNum", "setDeathResult", "setDeathItems", "setDeathGameTime", "setDeathPath",
                                    "sendLogT"));
    LogSender::sendConsumeLog(5, ItemID::Diamond, 101);
    EXPECT_THAT(sent(), ElementsAre("initLogT", "setConsumeHeroId", "setConsumeCardNum", "setConsumeItemId", "setConsumeDistance",
                                    "setConsumeDiamondNum", "setConsumePath", "setConsumeMaxLevel", "sendLogT"));
    LogSender::SendCollectInfo(ItemManager::instance->GetItem(ItemID::Coin), 1);
    EXPECT_THAT(sent(), ElementsAre("initLogT", "setOutPutType", "setOutPutItems", "setOutPutGamemode", "sendLogT"));
    LogSender::SendPageLog(true, "主界面", "开始按钮", "");
    EXPECT_THAT(sent(), ElementsAre("initLogT", "setPageType", "setPageFrom", "setPageTo", "setPageRemark", "sendLogT"));

    // Replaces one setter by a failing one. The observer still notes the call, so the list has the
    // same six names, and the record goes out without that field.
    JavaBridge::Define(java::kLogApi).Method("setPageTo", [](Text) { throw engine::JavaException("no such field"); });
    // The message about the failing setter is written only while printing is on.
    Log::SetPrintLogTypes(PrintLogLevel::ALL);
    LogSender::SendPageLog(false, "主界面", "开始按钮", "");
    EXPECT_THAT(sent(), ElementsAre("initLogT", "setPageType", "setPageFrom", "setPageTo", "setPageRemark", "sendLogT"))
        << "a failing setter costs only its field";
    EXPECT_TRUE(Logged("调用日志方法(string) :: setPageTo 发生了错误。no such field"));
    Log::SetPrintLogTypes(PrintLogLevel::NONE);
    JavaBridge::Observe({});
}

TEST_F(SdkTest, RecordsCarryTheLoadoutThePurposeAndOnlySpendsOfCurrency) {
    Start();
    std::map<std::string, engine::JavaValue> fields;
    int records = 0;
    // Rebuilds the current record: the opening call clears the map, and each setter leaves its
    // first argument under its name. Without the clearing, a field that a record forgot would be
    // found from the one before.
    JavaBridge::Observe([&](std::string_view className, std::string_view method, auto arguments) {
        if (className != java::kLogApi) return;
        if (method == "initLogT") fields.clear();
        if (method == "sendLogT") ++records;
        if (!arguments.empty()) fields.insert_or_assign(std::string(method), arguments[0]);
    });
    // Throws if the setter was not called or got another type, so these two helpers also check
    // that a field was sent as a number or as text.
    const auto number = [&fields](const std::string& setter) { return std::get<int>(fields.at(setter)); };
    const auto text = [&fields](const std::string& setter) { return std::get<std::string>(fields.at(setter)); };
    std::vector<std::string> warnings;
    const int listener = engine::Log::AddListener([&](auto level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });

    // A negative role id is what an unset role looks like. It is sent as 0 with a warning, which
    // gives the "0" at the start of the hero text.
    GameDataManager::setVal(G_DataType::Role_Id, -ItemID::Role1);
    GameDataManager::setVal(G_DataType::Rider_ID, -1);
    GameDataManager::setVal(G_DataType::Snow_Board_Index, ItemID::Snow_Board);
    // The result tells three records apart that share one layout: 1 for a win, 0 for a loss and
    // -100 for the start of a run.
    for (const auto& [send, result] : std::initializer_list<std::pair<void (*)(), int>>{
             {[] { LogSender::sendPlayLog(true); }, 1},
             {[] { LogSender::sendPlayLog(false); }, 0},
             {LogSender::SendStartGameLog, -100}}) {
        send();
        EXPECT_EQ(number("setDeathResult"), result);
    }
    EXPECT_THAT(text("setDeathHeroId"), testing::StartsWith("0_-1_"));
    EXPECT_THAT(text("setDeathHeroId"), HasSubstr(fmt::format("_{}_", static_cast<int>(ItemID::Snow_Board))))
        << "without a rider the board takes the mount's place";
    EXPECT_EQ(text("setDeathItemCosts"), "[]");
    EXPECT_THAT(warnings, testing::Contains("roleId < 0 ? 0"));
    engine::Log::RemoveListener(listener);

    // Sends the item event directly, without touching the inventory, so the listener's rules are
    // tested alone.
    const auto spend = [](int itemId, int nums, bool isConsume, bool needSendLog = true) {
        ItemCountChangeEvent event(static_cast<ItemID>(itemId), nums, isConsume);
        event.needSendLog = needSendLog;
        GameEventDispatcher::dispatcherEvent(event);
    };
    LogSender::SaveIntentPayInfo(PayReason::Upgrade_Role, 101, 2, 0, PayPos::选人界面);
    records = 0;
    // Three events that must stay silent, each for a different reason; the fourth below passes all
    // three conditions.
    spend(ItemID::Coin, 30, false);
    spend(ItemID::Shield, -1, true);
    spend(ItemID::Coin, -30, true, false);
    EXPECT_EQ(records, 0) << "a gain, a spend of another item or an unlogged spend sends nothing";
    spend(ItemID::Diamond, -50, true);
    EXPECT_EQ(records, 1);
    // The event carries -50 and the record the amount 50, without the sign.
    EXPECT_EQ(number("setConsumeDiamondNum"), 50);
    EXPECT_EQ(number("setConsumeCardNum"), 1);
    EXPECT_EQ(number("setConsumeItemId"), 101);
    // Built from the purpose noted above, with the current game mode appended at the end.
    EXPECT_EQ(text("setConsumeHeroId"), fmt::format("4_101_2_0_0_{}", GameDataManager::GetCurrentGameMode()));
    EXPECT_EQ(number("setConsumeDistance"), -9999) << "outside a run";
    EXPECT_EQ(number("setConsumePath"), static_cast<int>(PayPos::选人界面));
    ASSERT_TRUE(ItemManager::instance->HasItem(ItemID::GameLevel));
    // The levels are owned, but the field stays 0 until the level mode has been entered;
    // afterwards it is the owned number plus one.
    EXPECT_EQ(number("setConsumeMaxLevel"), 0) << "the level mode has not been entered";
    GameDataManager::SetHasEnterLevelMode(true);
    EXPECT_EQ(LogSender::MaxLevel(), Owned(ItemID::GameLevel) + 1);

    engine::Network::OverrideReachable(false);
    records = 0;
    // The flag chooses the page type: true gives 1 and false gives 2.
    for (const auto& [isPage, pageType] : {std::pair{true, 1}, std::pair{false, 2}}) {
        LogSender::SendPageLog(isPage, "复活界面", "人物复活按钮");
        EXPECT_EQ(number("setPageType"), pageType);
    }
    EXPECT_EQ(records, 2) << "page records go out without a network";
    EXPECT_EQ(text("setPageFrom"), "复活界面");
    EXPECT_EQ(text("setPageTo"), "人物复活按钮");
    // The remark was left out in the call and is still sent, as an empty text.
    EXPECT_EQ(text("setPageRemark"), "");
    JavaBridge::Observe({});
}

/// Unbound, the carrier answers its defaults and calls nothing; bound, each query reaches its own Java method. The
/// user pages need no bound service at all.
TEST_F(SdkTest, TheCarrierAnswersItsDefaultsUntilBoundAndThenAsksJava) {
    std::vector<std::string> calls;
    JavaBridge::Observe([&calls](std::string_view className, std::string_view method, auto) {
        if (className == java::kCarrierApi || className == java::kSdkApi) calls.emplace_back(method);
    });
    UserJumpAPI::jumpUserServerPage();
    UserJumpAPI::jumpUserprivacyPage();
    EXPECT_THAT(calls, ElementsAre("jumpUserServerPage", "jumpUserprivacyPage"));
    calls.clear();
    // A separate object, so its unbound state does not depend on whether the platform has been
    // started.
    PAY_CN carrier;
    carrier.exitGame();
    carrier.startMoreGame();
    EXPECT_FALSE(carrier.haveMoreGame());
    // The one default that is true: without a carrier to ask, the music stays on.
    EXPECT_TRUE(carrier.isMusic());
    EXPECT_EQ(carrier.getAbout(), "");
    EXPECT_EQ(carrier.getHelp(), "");
    EXPECT_THAT(calls, IsEmpty());

    carrier.Bind();
    carrier.haveMoreGame();
    carrier.startMoreGame();
    carrier.isMusic();
    EXPECT_THAT(carrier.getAbout(), Not(IsEmpty()));
    EXPECT_THAT(carrier.getHelp(), HasSubstr("跳跃"));
    carrier.exitGame();
    JavaBridge::Observe({});
    // Binding itself makes the first call, and each query after it makes exactly one, in call
    // order.
    EXPECT_THAT(calls, ElementsAre("onCreate", "haveMoreGame", "startMoreGame", "isMusicon", "getaboutstr", "gethelpstr",
                                   "exitGame"));
}

TEST_F(SdkTest, InTheEditorTheCarrierAnswersPlaceholdersAndARecordKeepsEachFieldOnce) {
    engine::Platform::SetKind(engine::PlatformKind::Editor);
    Log::SetPrintLogTypes(PrintLogLevel::ALL);
    std::vector<std::string> warnings;
    const int listener = engine::Log::AddListener([&](auto level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    ILog& log = ServerLibControl::getLog();
    // No record has been opened, so the field is dropped and the send finds nothing, which is the
    // warning expected below.
    log.CallMethod("setPageFrom", "早");
    log.SendLog(LogType::页面跳转日志);
    EXPECT_THAT(warnings, ElementsAre("日志信息为空?"));

    Start();
    // The first part keeps the query from running when no payment object exists.
    EXPECT_FALSE(PaymentSDK::instance && PaymentSDK::haveMoreGame());
    EXPECT_EQ(PaymentSDK::getAbout(), "关于文本--PC");
    EXPECT_EQ(PaymentSDK::getHelp(), "帮助文本--PC");
    warnings.clear();
    // The second value for the same field replaces the first but keeps its place, and the number 2
    // is written as text. In the editor the record ends up in this warning and not in Java.
    log.InitLog(LogType::页面跳转日志);
    log.CallMethod("setPageFrom", "主界面");
    log.CallMethod("setPageFrom", "武器界面");
    log.CallMethod("setPageType", 2);
    log.SendLog(LogType::页面跳转日志);
    engine::Log::RemoveListener(listener);
    EXPECT_THAT(warnings, ElementsAre(R"(sendLog : {"setPageFrom":"武器界面","setPageType":"2"})"));
}

TEST_F(SdkTest, OnADeviceTheServerHarnessIsAbsentAndOnlyAPauseWritesTheSave) {
    engine::LoopbackServer server;
    // Points the harness at a server that counts requests, so a request sent by mistake would be
    // seen and not lost.
    engine::Settings::Set("api-server", server.Url());
    Start();
    // The component is created, but on a device it does not register itself as the instance, and
    // its requests neither go out nor answer.
    const Ref<UServerTest> harness = Spawn("<Node><UServerTest/></Node>")->Get<UServerTest>();
    EXPECT_FALSE(UServerTest::Instance());
    int answers = 0;
    harness->getFromServer_("user/updateUser", {}, [&answers](Text) { ++answers; });
    RunFrames(3);
    EXPECT_EQ(answers, 0);
    EXPECT_THAT(server.Requests(), IsEmpty());

    // Decodes the file on disk and not the values in memory, which would contain the key either
    // way.
    const auto isSaved = [](const char* key) {
        const auto saved = engine::SaveFile::Decode(Saved(engine::SaveFile::kCurrentName));
        return saved && saved->values.contains(key);
    };
    // A pause hands the save to the writer at the end of its frame, so that a slow disk never holds up that frame.
    engine::Preferences::SetString("before", "1");
    // True means going to the background. The same call with false, on the return, must not write,
    // so the second key stays out of the file.
    engine::Hooks::ApplicationPaused(true);
    RunFrames(1);
    engine::Preferences::AwaitWrites();
    EXPECT_TRUE(isSaved("before"));
    engine::Preferences::SetString("after", "1");
    engine::Hooks::ApplicationPaused(false);
    RunFrames(1);
    engine::Preferences::AwaitWrites();
    EXPECT_FALSE(isSaved("after"));
}

TEST_F(SdkTest, TheErrorLogRotatesOnceAndSurvivesAnUnwritableFile) {
    // This is the channel on which the game's own collector writes.
    UseChannel("9999999");
    // A log from an earlier start and one backup are already there. The backup number 0 is taken,
    // so the old log moves to number 1 and the older one is not overwritten.
    Files::Write(InSave("vxeLog/1/log.txt"), "old");
    Files::Write(InSave("vxeLog/1/log_back_0.txt"), "older");
    Start();
    std::vector<std::string> fatal;
    UILogCollect::Instance->SetSender([&](Text line) { fatal.push_back(line); });
    engine::Log::Error("an OutOfMemoryException");
    engine::Log::Warning("harmless");
    engine::Log::Error("second");
    EXPECT_EQ(Saved("vxeLog/1/log_back_1.txt"), "old");
    EXPECT_THAT(Saved("vxeLog/1/log.txt"), AllOf(HasSubstr("Memory"), HasSubstr("second"), Not(HasSubstr("harmless"))));
    // Running out of memory is also handed to the sender, as condition, arrow and stack trace. The
    // trace is empty here, so nothing follows the arrow.
    EXPECT_THAT(fatal, ElementsAre("an OutOfMemoryException=>"));

    Files::Remove(InSave("vxeLog/1/log.txt"));
    // A folder in the file's place makes it impossible to open. The error logged next has to be
    // dropped quietly: the test passes if it gets to its end.
    Files::MakeFolder(InSave("vxeLog/1/log.txt"));
    engine::Log::Error("dropped");
}

TEST_F(SdkTest, OnlyErrorsAndTracedFaultsAreCollectedAndOnlyOnTheTestChannel) {
    UseChannel("9999999");
    Start();
    std::vector<std::string> fatal;
    UILogCollect::Instance->SetSender([&](Text line) { fatal.push_back(line); });
    using enum ErrorLogCollector::LogType;
    // Each row is a way to be written or not. Errors by type are written even without a trace. A
    // warning or a plain line is written only if its trace names an exception: the word in the
    // condition is not enough, and neither is "null" in small letters.
    const struct {
        const char* condition;
        const char* stackTrace;
        ErrorLogCollector::LogType type;
        bool isWritten;
    } lines[] = {
        {"traced", "at Hero.Step NullReferenceException", Warning, true},
        {"thrown", "", Exception, true},
        {"missed", "Missing", Assert, true},
        {"untraced Exception", "", Warning, false},
        {"lower case", "null", Log, false},
        {"overflow", "a StackOverflowException in an OutOfMemoryException", Log, true},
    };
    // Calls the collector directly, since the engine's log would choose type and trace itself.
    for (const auto& line : lines) UILogCollect::Instance->ParseLog(line.condition, line.stackTrace, line.type);
    const std::string written = Saved("vxeLog/1/log.txt");
    for (const auto& line : lines) {
        // Condition and trace are each followed by the same row of dashes, so an empty trace still
        // leaves two rows.
        EXPECT_EQ(engine::Contains(written, fmt::format("{}--------------{}--------------", line.condition, line.stackTrace)),
                  line.isWritten)
            << line.condition;
    }
    // Overflow and memory faults go to the sender. This trace names both and is sent once.
    EXPECT_THAT(fatal, ElementsAre("overflow=>a StackOverflowException in an OutOfMemoryException"));

    // On this platform the log lies directly under the save folder, without the first folder of
    // the path used before.
    engine::Platform::SetKind(engine::PlatformKind::Ios);
    engine::Log::Error("elsewhere");
    EXPECT_THAT(Saved("1/log.txt"), HasSubstr("elsewhere--------------"));
}

TEST_F(SdkTest, TheToolLibrarysCollectorWritesOnItsTestChannelAndSendsOnlyForTheNewSdk) {
    // The tool library's own test channel. It separates this collector from the game's, which
    // writes nothing here.
    UseChannel("8000010");
    std::vector<std::string> sent;
    JavaBridge::Observe([&sent](auto, std::string_view method, auto arguments) {
        if (method == "recordErrorLog") sent.push_back(std::get<std::string>(arguments[0]));
    });
    Start();
    // The application id becomes the folder name, hence vxeLog/2 below.
    Spawn(R"(<Node><USDKLinker appId="2"/></Node>)");
    Spawn("<Node><UUILogCollect/></Node>");
    RunFrames(2);
    engine::Log::Error("an OutOfMemoryException");
    EXPECT_THAT(Saved("vxeLog/2/log.txt"), HasSubstr("an OutOfMemoryException--------------"));
    EXPECT_FALSE(Files::Exists(InSave("vxeLog/1/log.txt"))) << "the game's own collector keeps to 9999999";
    EXPECT_THAT(sent, IsEmpty());
    // With the switch off the fault is only written to the file; with it on, it is also passed to
    // Java. The switch is static, so it is put back at once.
    ULogPageManager::isNewSDK = true;
    engine::Log::Error("a StackOverflowException");
    ULogPageManager::isNewSDK = false;
    JavaBridge::Observe({});
    EXPECT_THAT(sent, ElementsAre("a StackOverflowException=>"));
}

TEST_F(SdkTest, TextsFallBackToTheDefaultChannel) {
    EXPECT_EQ(FileUtil::loadTable<Localize>("localize").at(0).items.at(0).key, "GameName");
    // Writes a blank table with two channels over the shipped one read above.
    LocalizeManager::CreateDefault();
    auto table = FileUtil::loadTable<Localize>("localize");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].channel, "0002160");
    EXPECT_EQ(table[1].channel, "999999") << "six nines: the blank table names no default channel";
    table[1].channel = LocalizeManager::DefaultChannel;
    // The key "own" appears twice in the channel's list and once in the default's, and the first
    // entry of the player's channel wins. An empty text counts as missing and falls back to the
    // default channel, and a key found in neither gives the caller's text.
    table[0].items = {{"own", "mine"}, {"own", "later"}, {"blank", ""}};
    table[1].items = {{"own", "common"}, {"blank", "common"}};
    FileUtil::writeConfigToFile("localize", table);
    GameDataManager::setVal(G_DataType::Channel_ID, "0002160");
    EXPECT_EQ(LocalizeManager::GetString("own", "-"), "mine");
    EXPECT_EQ(LocalizeManager::GetString("blank", "-"), "common");
    EXPECT_EQ(LocalizeManager::GetString("absent", "-"), "-");
}

TEST_F(SdkTest, PagesStackUpAndStepsAreRememberedPerVersion) {
    ULogPageManager& pages = ULogPageManager::Instance();
    std::vector<int> tops;
    // Traces the stack: removing 5 from under 7 leaves 7 on top, and removing 7 as well gives 0
    // for empty. Page 4 is added twice and removed once, so one copy of it remains.
    for (const auto& [isOpened, page] : {std::pair{true, 5}, {true, 7}, {false, 5}, {false, 7}, {true, 4}, {true, 4}, {false, 4}}) {
        isOpened ? pages.Add(page) : pages.Remove(page);
        tops.push_back(pages.TopPageId());
    }
    EXPECT_THAT(tops, ElementsAre(5, 7, 7, 0, 4, 4, 4));
    // The game's own manager is a separate stack, which is still empty and answers -1 where the
    // other answers 0.
    EXPECT_EQ(LogPageManager::Instance()->TopPageId(), -1);

    std::vector<std::string> errors;
    const int listener = engine::Log::AddListener([&](auto level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    const Ref<Node> shop = Spawn(R"(<Node name="Shop"><ULogPage pageId="6"/></Node>)");
    EXPECT_EQ(pages.TopPageId(), 6) << "an open panel stands on top";
    // A page id has to be positive. Zero is reported as an error and not stacked, so 6 stays on
    // top.
    Spawn(R"(<Node name="Blank"><ULogPage pageId="0"/></Node>)");
    EXPECT_EQ(pages.TopPageId(), 6);
    // Hiding the panel takes its page off, and the copy of 4 left over from above shows again.
    shop->SetActive(false);
    EXPECT_EQ(pages.TopPageId(), 4);
    engine::Log::RemoveListener(listener);
    EXPECT_THAT(errors, ElementsAre("Blank 的界面ID设置为非正数，请检查预制体脚本设置"));

    StepLoggerManager& steps = *StepLoggerManager::Instance();
    EXPECT_FALSE(steps.IsStepSend(3));
    steps.SaveStepSaved(3);
    EXPECT_TRUE(steps.IsStepSend(3));
    // The key is the step followed by the version, 3 and 0. A new version reads another key and so
    // sends its steps afresh.
    EXPECT_EQ(engine::Preferences::GetInt("Step_Logger_30"), 1);
    steps.version = 1;
    EXPECT_FALSE(steps.IsStepSend(3));
}

TEST_F(SdkTest, TheFacadeStartsOnceAndHandsOnRewardsAndParameters) {
    struct Host : DefaultSDKCallback {
        void OnGotServerData(Text data, std::span<const GRewardItem> items) override {
            // Writes one line for each reward: first letter of the message, count, item and type.
            // The letter tells a JSON message from a plain spend text.
            for (const GRewardItem& item : items) got.push_back(fmt::format("{} {}x{} {}", data.substr(0, 1), item.count, item.itemId, static_cast<int>(item.type)));
        }
        std::vector<std::string> got;
    };
    EXPECT_EQ(QVLSDK::GetServerParamS("VideoPosInfo", ""), "");
    Start();
    EXPECT_TRUE(std::dynamic_pointer_cast<DefaultSDKCallback>(QVLSDK::mInf));
    const auto host = std::make_shared<Host>();
    // The platform has started the facade already, so this second start is ignored and its host is
    // not taken.
    QVLSDK::Init(host);
    EXPECT_NE(QVLSDK::mInf, host) << "the bridge's start came first";
    // Month and day have no leading zeros here, unlike the dates in the ad counters.
    EXPECT_EQ(engine::Preferences::GetString("first_open_day_"), "2024_3_5");

    // Since the late start is ignored, the host is put straight onto the receiving component.
    Node::Find(java::kFacadeNode)->Get<SDKCallbackInf>()->callback = host;
    const auto toFacade = [](Text method, Text text) {
        JavaBridge::Answer(java::kFacadeNode, method, text);
        RunFrames();
    };
    // No status is needed. Kind and item together choose the type: kind 3 gives types 4, 0, 3 and
    // 2 for the items -1, 7, 0 and 1.
    toFacade("giveUserReward", R"({"data": ["3_-1_0", "1_2_500", "9_1_1", "3_7_1", "2_5_1", "3_0_4", "3_1_9"]})");
    // A refused status hands on nothing. A row without a count spoils its whole message as well,
    // so the good row before it is not handed on either, unlike the game's own reward message.
    toFacade("giveUserReward", R"({"status": 0, "data": ["1_2_500"]})");
    toFacade("giveUserReward", R"({"status": 1, "data": ["1_2_500", "1_2"]})");
    // A spend reads item and count and arrives as type 5; a count that is no number is ignored.
    toFacade("reduceUserItems", "5_3");
    toFacade("reduceUserItems", "5_x");
    EXPECT_THAT(host->got, ElementsAre("{ 0x-1 4", "{ 500x2 0", "{ 1x1 6", "{ 1x7 0", "{ 1x5 1", "{ 4x0 3", "{ 9x1 2",
                                       "5 3x5 5"));

    const Ref<Node> link = Spawn("<Node name='Links'><SDKLinkUI/></Node>");
    // The component renames its node, since Java sends its messages to that fixed name and not to
    // the one given in the scene.
    EXPECT_EQ(link->Name(), java::kLinkNode);
    JavaBridge::Answer(java::kLinkNode, "AddItem", R"({"data": ["1_2_7"]})");
    RunFrames();
    EXPECT_EQ(host->got.back(), "{ 7x2 0") << "the link node hands its rewards to the facade's receiver";
    int refusals = 0;
    QVLSDK::_onRefuseStoragePermissionEvent = [&refusals] { ++refusals; };
    JavaBridge::Answer(java::kLinkNode, "RefuseStoragePermission", "");
    RunFrames();
    // A listener was there and has been told, so there is nothing to remember.
    EXPECT_FALSE(QVLSDK::isAlreadyRefuseStoragePermission);
    QVLSDK::_onRefuseStoragePermissionEvent = nullptr;
    JavaBridge::Answer(java::kLinkNode, "RefuseStoragePermission", "");
    RunFrames();
    EXPECT_EQ(refusals, 1);
    // Without a listener the refusal is kept in the flag. The exchange also clears it, because the
    // flag is static.
    EXPECT_TRUE(std::exchange(QVLSDK::isAlreadyRefuseStoragePermission, false)) << "kept for a listener still to come";

    toFacade("onGotPackListData", R"({"status": 1, "param": {"VideoPosInfo": {"-3": 1}, "": "x", "n": 3}})");
    // Values are stored as text whatever their kind: an object becomes its compact JSON and 3
    // becomes "3". An entry with an empty name is dropped.
    EXPECT_EQ(QVLSDK::GetServerParamS("VideoPosInfo", ""), R"({"-3":1})");
    EXPECT_EQ(QVLSDK::GetServerParamS("n", ""), "3");
    EXPECT_FALSE(QVLSDK::serverDynamicData.contains(""));

    std::vector<std::string> results;
    const Ref<VXEAdResultCallback> adResults = Spawn("<Node><VXEAdResultCallback/></Node>")->Get<VXEAdResultCallback>();
    adResults->OnResultEvt = [&](bool played, PushType kind, AdPlayResultCode code, float value) {
        results.push_back(fmt::format("{} {} {} {}", played, static_cast<int>(kind), static_cast<int>(code), value));
    };
    adResults->OnSuccess("1");
    adResults->OnFail("1_5");
    adResults->OnVIPSkip("0");
    adResults->OnCD("0_30");
    adResults->OnQVLWallReward("3_2");
    // The first number of a message is the kind. Five messages give four results, as the failed
    // one with "1_5" adds none; the 30 and the 2 are read from behind the underscore.
    EXPECT_THAT(results, ElementsAre("true 1 0 0", "true 0 1 0", "false 0 2 30", "true 3 0 2")) << "only two carry a value";
}

TEST_F(SdkTest, TheFacadeStartsItsAccountAfterTheBridgeAndSendsItsOwnStartRecord) {
    std::vector<std::string> calls;
    JavaBridge::Observe([&calls](std::string_view className, std::string_view method, auto arguments) {
        std::vector<std::string> texts;
        for (const engine::JavaValue& argument : arguments) {
            texts.push_back(std::visit(
                [](const auto& value) -> std::string {
                    using T = std::decay_t<decltype(value)>;
                    // Texts are put in quotes so that an argument '1' cannot be taken for the
                    // number 1.
                    if constexpr (std::is_same_v<T, std::string>) return "'" + value + "'";
                    else if constexpr (std::is_same_v<T, int>) return std::to_string(value);
                    else if constexpr (std::is_same_v<T, engine::JavaActivity>) return "activity";
                    else return "?";
                },
                argument));
        }
        calls.push_back(fmt::format("{}.{}({})", className.substr(className.rfind('.') + 1), method,
                                    engine::Join(texts, ",")));
    });
    Start();
    std::vector<std::string> starts;
    // Picks out the calls that start something, since the launch also asks for much else whose
    // order is of no interest here.
    std::ranges::copy_if(calls, std::back_inserter(starts), [](const std::string& call) {
        return call.starts_with("ZRSDK.") || call.starts_with("SdkAPI.initAPIT") || call.starts_with("SdkAPI.doInit");
    });
    // The bridge starts under its own id first. The facade then asks its channel and starts the
    // account under 100100; the last call finishes the start.
    EXPECT_THAT(starts, ElementsAre("SdkAPI.initAPIT(activity,1,'')", "ZRSDK.getChannelId()",
                                    "SdkAPI.initAPIT(activity,100100,'')", "SdkAPI.doInit(1,'')"));

    // Drops the launch calls, so the list below is the start record alone.
    calls.clear();
    QVLSDK::SendStartGameLog();
    // The facade closes its record with sendLog, not with the sendLogT of the game's records, and
    // fills the fields it has no value for with -1 or 0.
    EXPECT_THAT(calls, ElementsAre("LogAPI.initLogT(1)", "LogAPI.setDeathScore(-1)", "LogAPI.setDeathDistance(-1)",
                                   "LogAPI.setDeathRoadName(1)", "LogAPI.setDeathRevieveCount(-1)",
                                   "LogAPI.setDeathCoinCollection(0)", "LogAPI.setDeathGameTime(0)",
                                   "LogAPI.setDeathResult(-100)", "LogAPI.sendLog(1)"));
    JavaBridge::Observe({});
}

TEST_F(SdkTest, TheToolLibraryAnswersDefaultsUntilItsLinkerExists) {
    // No linker has been created, so the library has no host. Records vanish, the user id is
    // empty, item changes fail and parameters give the caller's default; the empty file proves
    // that no record was written.
    QVLSDK::SendStartGameLog();
    USDKUtils::ULogSender::SendPageLog(true, "early", "page");
    EXPECT_EQ(USDKUtils::UUser::UID(), "");
    EXPECT_FALSE(UInnerDataManager::ChangeItemCount(1, 5));
    EXPECT_TRUE(USDKUtils::UServerData::GetServerParamB("ShowBtUI", true));
    EXPECT_EQ(Saved("platform/analytics.jsonl"), "");

    Spawn("<Node><USDKLinker/></Node>");
    RunFrames(2);
    USDKUtils::ULogSender::SendPageLog(false, "late", "page");
    // The default passed in is true, but the package that has arrived says 0, and the package
    // wins.
    EXPECT_FALSE(USDKUtils::UServerData::GetServerParamB("ShowBtUI", true));
    USDKUtils::UServerData::serverDynamicData.insert({{"one", "1"}, {"zero", "0"}, {"below", "-3"}, {"word", "abc"}});
    // Both defaults are tried to separate a value that was read from one that was not. Above zero
    // is true, zero and below are false, and text that is no number behaves like a missing key.
    for (const bool defaultVal : {false, true}) {
        EXPECT_TRUE(USDKUtils::UServerData::GetServerParamB("one", defaultVal));
        EXPECT_FALSE(USDKUtils::UServerData::GetServerParamB("zero", defaultVal));
        EXPECT_FALSE(USDKUtils::UServerData::GetServerParamB("below", defaultVal));
        EXPECT_EQ(USDKUtils::UServerData::GetServerParamB("word", defaultVal), defaultVal);
        EXPECT_EQ(USDKUtils::UServerData::GetServerParamB("missing", defaultVal), defaultVal);
    }
    EXPECT_THAT(Saved("platform/analytics.jsonl"), HasSubstr(R"("PageType":2,"PageFrom":"late")"));
}

TEST_F(SdkTest, TheLinkerBuildsItsLayoutOnceAndTheToolLibraryForwardsToItsHost) {
    Start();
    const Ref<Node> linker = Spawn("<Node><USDKLinker/></Node>");
    RunFrames();
    // The scene has built the layout already. The second call finds both parts in place, as its
    // log line says, and must not add another link node.
    USDKLinker::Instance()->CreateLayout();
    EXPECT_TRUE(Logged("CreateLayout: True, True"));
    EXPECT_EQ(std::ranges::count_if(linker->Children(), [](const Ref<Node>& child) { return child->Name() == java::kLinkNode; }), 1);
    EXPECT_EQ(UTarnvik::Instance()->node->Parent(), linker);
    EXPECT_TRUE(Node::Find("JavaInterface")->Get<UJavaInterface>());

    // Two ids mark a test channel; a normal one and an empty one do not.
    for (const auto& [channel, isTest] : {std::pair{"9999999", true}, {"8000010", true}, {"7000001", false}, {"", false}}) {
        UseChannel(channel);
        EXPECT_EQ(USDKUtils::UChannelID::IsTestChannel(), isTest) << channel;
    }

    // The host is not passed to anything below: creating the object is enough for the library to
    // find it, so it has to live as long as the calls do.
    struct Host : UDataSupport {
        void OpenLevel(int) override {}
        int PassedGameLevel() override { return 0; }
        int CurrentGameLevel() override { return 0; }
        bool IsGaming() override { return false; }
        std::string GetPakcageData() override { return {}; }
        int GetItemLevel(int) override { return 0; }
        void UpgradeItemLevel(int itemId, int levelUp) override { calls.push_back(fmt::format("up {} {}", itemId, levelUp)); }
        int GetItemCount(int) override { return 0; }
        void AddItemCount(int itemId, int count) override { calls.push_back(fmt::format("add {} {}", itemId, count)); }
        bool UseItemCount(int itemId, int count) override {
            calls.push_back(fmt::format("use {} {}", itemId, count));
            // Spends of five and more fail, which gives the test one spend that works and one that
            // does not.
            return count < 5;
        }
        std::string GetItemName(int itemId) override { return fmt::format("item {}", itemId); }
        std::vector<std::string> calls;
    } host;
    // A negative change becomes a spend of the positive amount and returns the host's answer: -3
    // is use 3 and succeeds, -7 is use 7 and fails. Zero goes to the adding side and counts as
    // done.
    EXPECT_TRUE(UInnerDataManager::ChangeItemCount(5, -3));
    EXPECT_FALSE(UInnerDataManager::ChangeItemCount(5, -7));
    EXPECT_TRUE(UInnerDataManager::ChangeItemCount(5, 0));
    UInnerDataManager::UpgradeItemLevel(4, 2);
    EXPECT_EQ(UInnerDataManager::GetItemName(9), "item 9");
    EXPECT_THAT(host.calls, ElementsAre("use 5 3", "use 5 7", "add 5 0", "up 4 2"));
}

TEST_F(SdkTest, TheEditorPostsItsFormsToTheServersOfTheSettings) {
    engine::LoopbackServer server;
    server.Serve("/ranmoth/getPacksList/", R"({"status": 1, "probability": [7]})");
    server.Serve("/ranmoth/getAddRank/",
                 R"({"status": 1, "data": {"time": 90061, "myrank": {"score": 9, "rank": 4}}})");
    server.Serve("/user/updateUser", R"({"status": 1})");
    // Both addresses have to be set before Start, which sends the first request.
    for (const char* setting : {"user-server", "api-server"}) engine::Settings::Set(setting, server.Url());
    engine::Platform::SetKind(engine::PlatformKind::Editor);
    // The editor has no Java side, so a single call through the bridge fails the test.
    JavaBridge::Observe([](auto, std::string_view method, auto) { ADD_FAILURE() << "the editor called " << method; });
    Start();
    Spawn("<Node><UServerTest/></Node>");

    // Real requests are on their way, so the wait is for a condition and not for a fixed number of
    // frames.
    ASSERT_TRUE(engine::RunUntilAnswered([] { return Sdk().isSDKInitialized; }));
    std::string beat;
    ServerLibControl::getTav().getBeatRat(1, [&beat](Text answer) { beat = answer; });
    // This answer is a fixed one given within the call; no request belongs to it, which the count
    // of four confirms.
    EXPECT_EQ(beat, "43%_124123") << "before the request returns";
    RankManager::instance->GetGameRank(nullptr);
    ASSERT_TRUE(engine::RunUntilAnswered([] { return RankManager::instance->overTime == "1天1时1分"; }));
    // The name holds a space, a Chinese character and an ampersand. Sent without encoding, the
    // ampersand would cut the field in two.
    bool isRenamed = false;
    Sdk().UpdateNickName("小 狐&", "123", [&](bool isOk) { isRenamed = isOk; });
    ASSERT_TRUE(engine::RunUntilAnswered([&] { return isRenamed; }));
    const Ref<UServerTest> harness = UServerTest::Instance();
    // Without a callback nobody could use the answer, so nothing is sent; the same call with one
    // follows and is counted.
    harness->getFromServer_("user/updateUser", {{"uid", "9"}}, nullptr);
    bool isAnswered = false;
    harness->getFromServer_("user/updateUser", {{"uid", "9"}}, [&](Text) { isAnswered = true; });
    ASSERT_TRUE(engine::RunUntilAnswered([&] { return isAnswered; }));

    const auto requests = server.Requests();
    // The four are the package list, the ranks, the renaming and the harness's own.
    ASSERT_EQ(requests.size(), 4u) << "a request without a callback is not sent";
    // The harness appends its fixed fields first and the caller's after them, so uid appears twice
    // in the body, the caller's 9 last.
    EXPECT_THAT(requests[3].body, testing::EndsWith("&uid=1&version=1&unlock=1&uid=9"));
    EXPECT_THAT(requests[0].fields,
                UnorderedElementsAre(Pair("app_id", "1"), Pair("channel_id", "7000001"), Pair("uid", "1"),
                                     Pair("data", ItemManager::instance->GetItemDataString())));
    // The order of the fields is part of what is checked, not just their values: data comes third
    // and uid at the end.
    EXPECT_THAT(requests[0].body, testing::StartsWith("app_id=1&channel_id=7000001&data="));
    EXPECT_THAT(requests[0].body, testing::EndsWith("&uid=1"));
    EXPECT_EQ(requests[1].body, requests[0].body);
    EXPECT_THAT(requests[2].body,
                testing::StartsWith("channel_id=7000001&app_id=1&guid=1&uid=1&version=1&unlock=1&nickname="));
    // The decoded field equals the name as it was given, so encoding and decoding lose nothing.
    EXPECT_EQ(requests[2].fields.at("nickname"), "小 狐&");
    EXPECT_EQ(requests[2].fields.at("phone"), "123");
}

}  // namespace

}  // namespace lumenar
