#include "core/blackboard/GameDataManager.h"
#include "core/config/FileUtil.h"
#include "engine/app/Platform.h"
#include "engine/net/Network.h"
#include "engine/render/Image.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Label.h"
#include "platform/PlatformTest.h"
#include "platform/local/LocalCard.h"
#include "platform/sdk/JavaNames.h"
#include "platform/sdk/PaymentSDK.h"
#include "platform/sdk/SDKManager.h"
#include "platform/sdk/ServerData.h"
#include "platform/sdk/logs/LogSender.h"
#include "platform/sdk/logs/UILogCollect.h"
#include "platform/sdk/qvl/QVLSDK.h"
#include "platform/sdk/ranks/CompetitionManager.h"
#include "platform/sdk/ranks/RankManager.h"
#include "platform/sdk/text/LocalizeManager.h"
#include "platform/sdk/tools/UDataSupport.h"
#include "platform/sdk/tools/USDKUtils.h"
#include "support/LoopbackServer.h"
#include "support/Mutation.h"
#include "systems/spending/PayConfigManager.h"

namespace lumenar {
namespace {

using engine::Files, engine::JavaBridge;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Not, testing::Pair;
using testing::UnorderedElementsAre;

class SdkTest : public PlatformTest {
protected:
    static void UseChannel(Text id) {
        JavaBridge::Define(java::kSdkApi).Method("getChannelId", [id] { return id; });
    }

    void StartWithoutPackage() {
        JavaBridge::Define(java::kSdkApi).Method("getPacksListT", [](Text) {});
        Start();
        TarnvikSDK::OnGotPackageListData.Add([this] { ++packagesApplied; });
    }

    int packagesApplied = 0;
};

TEST_F(SdkTest, StartUpFetchesTheShippedPackageForBothFacades) {
    EXPECT_TRUE(TarnvikSDK::UseValidateUI());
    Start();
    EXPECT_TRUE(Sdk().isSDKInitialized);
    EXPECT_FALSE(TarnvikSDK::UseValidateUI());
    EXPECT_EQ(QVLSDK::GetServerParamS("ShowBtUI", "none"), "0");
    EXPECT_FALSE(TarnvikSDK::isOperators());
    EXPECT_EQ(GameDataManager::getValstr(G_DataType::Channel_ID).size(), 7u);
    EXPECT_THAT(PaymentSDK::getHelp(), HasSubstr("跳跃"));
    SDKManager::Instance()->sdkInstance->ExitGame();
    EXPECT_TRUE(engine::Platform::IsQuitRequested());
}

TEST_F(SdkTest, TheChannelPicksTheCarrierAndMayForceTheStandardLayout) {
    UseChannel("0002160");
    Start();
    EXPECT_EQ(GameDataManager::getCurrentChannel(), GameChannel::CX);
    UseChannel("0000699");
    EXPECT_TRUE(TarnvikSDK::UseValidateUI());
}

TEST_F(SdkTest, APackageSetsSwitchesAndTablesAndALaterOneStopsAtAKeyItRepeats) {
    StartWithoutPackage();
    FromJava("onGotPackageListData", R"({"status": "1", "probability": [60, 40], "cardMinDis": "300",
        "dropList": {"rate2": [[1, "2"], [3]], "items": ["2_50", "", "0_5"]},
        "param": {"flag": true, "level": 3, "adPages": "a__b", "pushType": "4", "closeGiftConfirm": 7}})");
    EXPECT_THAT(ServerData::lotteryProperties, ElementsAre(60, 40));
    EXPECT_EQ(ServerData::TresureBoxDropTable2, (ServerData::DropTable{{1, 2}, {3}}));
    ASSERT_EQ(ServerData::TresureBoxItemTable.size(), 3u);
    EXPECT_EQ(ServerData::TresureBoxItemTable[0]->Count(), 50);
    EXPECT_FALSE(ServerData::TresureBoxItemTable[1]);
    EXPECT_EQ(ServerData::TresureBoxItemTable[2]->Count(), 0);
    EXPECT_THAT(ServerData::initAddPages, ElementsAre("a", "", "b"));
    EXPECT_FALSE(ServerData::GetBoolParam("flag", false));
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Card_Min_Distance), 300);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::PUSH_TYPE), 4);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::CLOSE_GIFT_CONFIRM), 1);

    FromJava("onGotPackageListData", R"({"status": 1, "param": {"level": 5, "payShowCfg": "../data/items"}})");
    EXPECT_EQ(ServerData::GetIntParam("level", 0), 3);
    EXPECT_EQ(packagesApplied, 1);

    FromJava("onGotPackageListData", R"({"status": 1, "param": {"table": "../data/items", "payShowCfg": "../data/items"}})");
    EXPECT_EQ(PayConfigManager::Pay_Config_File_Name, "pay_config") << "a path picks no table";
    EXPECT_EQ(packagesApplied, 2);
}

TEST_F(SdkTest, ABadPackageLeavesTheDefaultsAndLogsALine) {
    StartWithoutPackage();
    int warnings = 0;
    const int listener =
        engine::Log::AddListener([&](auto level, auto) { warnings += level == engine::LogLevel::Warning; });
    const std::string packages[] = {
        R"({"status": 1, "param": {"ShowBtUI": 0)",
        R"({"status": 1, "note": null, "param": {"ShowBtUI": 0}})",
        R"([1, 2])",
        R"({"status": 0, "param": {"ShowBtUI": 0}})",
        R"({"status": 1, "param": "ShowBtUI"})",
        R"({"status": 1, "probability": [1, 0.5], "param": {"ShowBtUI": 0}})",
        R"({"status": 1, "dropList": {"rate1": [[1], 2]}})",
        R"({"status": 1, "x": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
        "{\"status\": 1, \"x\": \"\xff\xfe\"}",
    };
    for (const std::string& package : packages) {
        FromJava("onGotPackageListData", package);
        EXPECT_EQ(std::exchange(warnings, 0), 1) << package.substr(0, 60);
    }
    engine::Log::RemoveListener(listener);
    FromJava("onGotPackageListData", "");
    EXPECT_TRUE(TarnvikSDK::UseValidateUI());
    EXPECT_THAT(ServerData::lotteryProperties, IsEmpty());
    EXPECT_THAT(ServerData::TresureBoxDropTable1, IsEmpty());
    EXPECT_EQ(packagesApplied, 0);
}

TEST_F(SdkTest, NoMessageFromJavaCanBreakTheGame) {
    Start();
    CompetitionManager::Instance()->getCompetitionData([](const auto&) {});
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
        for (const auto& component : Node::Find(receiver)->GetAll<Component>()) {
            for (const engine::MethodInfo& method : component->GetType().methods) {
                if (method.name == "SetEnabled") continue;
                for (const char* text : texts) JavaBridge::Answer(receiver, std::string(method.name), text);
            }
        }
    }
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
    engine::RandomStream random(1);
    for (const auto& [method, sound] : messages) {
        for (int round = 0; round < 1000; ++round) FromJava(method, engine::Mutated(sound, random));
    }
    EXPECT_THAT(engine::Faults::Texts(), IsEmpty());
}

TEST_F(SdkTest, RewardsAndSpendsChangeItemsButANegativeSpendDoesNot) {
    Files::Write(PathConfig::getFilePath(ConfigType::XML, "items", true),
                 R"(<ArrayOfItem><Item itemId="2"/><Item itemId="1150"/></ArrayOfItem>)");
    Start();
    const int coins = Owned(ItemID::Coin);
    FromJava("AddItem", R"({"status": 1, "data": "1_2_100,3_1_7,9_1_1"})");
    EXPECT_EQ(Owned(ItemID::GameLevel), 7);
    for (const char* spend : {"2_30", "2_-500", "2_0", "2_999999"}) FromJava("reduceUserItems", spend);
    FromJava("AddItem", R"({"status": "0", "data": ["1_2_100"]})");
    EXPECT_EQ(Owned(ItemID::Coin), coins + 70);
    EXPECT_THAT(tips, ElementsAre(HasSubstr("x 100\n恭喜你解锁了"), HasSubstr("x 30"), "无效的操作"));
}

TEST_F(SdkTest, AnSdkPageIsACardThatHoldsTheGameUntilItCloses) {
    Start();
    std::vector<int> openDialogs;
    TarnvikManager::OnSDKDialogShowEvent2.Add([&](bool, int count) { openDialogs.push_back(count); });
    UserJumpAPI::jumpUserprivacyPage();
    RunSeconds(5);
    const auto card = FindInScene<local::LocalCard>();
    EXPECT_THAT(card->text->PlainText(), HasSubstr("存档"));
    EXPECT_EQ(Time::Scale(), 0);
    card->Close();
    RunFrames(2);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(openDialogs, ElementsAre(1, 0));
}

TEST_F(SdkTest, APageJumpStaysAmongThePanels) {
    Start();
    for (const char* name : {"../Game/Player", "/etc/x", R"(a\\b)", "IPTV/HelpPanel"}) {
        FromJava("JumpIntoGameType", fmt::format(R"({{"pageName": "{}"}})", name));
    }
    FromJava("JumpIntoGameType", R"({"pageName": "HelpPanel", "vector": "x"})");
    EXPECT_THAT(panels, ElementsAre("IPTV/HelpPanel"));
}

TEST_F(SdkTest, ABrokenIconIsDeletedOnlyIfItIsTheGamesOwnDownload) {
    Start();
    std::vector<bool> results;
    Sdk().RegisterActLogo(nullptr, false, [&](bool isLoaded) { results.push_back(isLoaded); });
    const std::string name = engine::SaveFolder::Path().filename().string() + "-foreign.txt";
    const auto foreign = InSave("../" + name);
    for (const auto& file : {foreign, InSave("IMG/broken.png")}) Files::Write(file, "no picture");
    std::filesystem::create_symlink(foreign, InSave("IMG/link.png"));
    ASSERT_TRUE(engine::Image(2, 2).SavePng(InSave("IMG/good.png")));

    for (Text file : {"../" + name, std::string("IMG/link.png"), std::string("save.dat")}) {
        FromJava("activityIconPath", InSave(file));
        EXPECT_TRUE(Files::Exists(InSave(file))) << file;
    }
    for (const char* file : {"IMG/missing.png", "IMG/broken.png", "IMG/good.png"})
        FromJava("activityIconPath", InSave(file));
    EXPECT_FALSE(Files::Exists(InSave("IMG/broken.png")));
    EXPECT_THAT(results, ElementsAre(false, false, false, false, false, true));
    Files::Remove(foreign);
}

TEST_F(SdkTest, AScoreComesBackInTheRankListAndTheArena) {
    Start();
    std::vector<bool> renames;
    Sdk().UpdateNickName("小狐", "", [&](bool isOk) { renames.push_back(isOk); });
    RunFrames();
    FromJava("IsNameOK", R"({"status": 2})");
    EXPECT_THAT(renames, ElementsAre(true, false));

    RankManager& ranks = *RankManager::instance;
    ranks.HandlePlayerScoreOnGameOver(1000);
    ranks.HandlePlayerScoreOnGameOver(400);
    int answers = 0;
    ranks.GetGameRank([&] { ++answers; });
    RunFrames();
    ASSERT_EQ(ranks.rankUsersInfo.size(), 1u);
    EXPECT_EQ(ranks.rankUsersInfo[0].nickName, "小狐");
    EXPECT_EQ(ranks.mUserInfo.score, "1000");
    FromJava("onGotRankInfo", "");
    EXPECT_EQ(answers, 1) << "an empty answer is no answer";

    GameDataManager::setVal(G_DataType::Score_Game, 1000);
    CompetitionManager::Instance()->addCompetitionData(nullptr, 0.5f, 0.2f, 0);
    std::optional<CompetitionData> arena;
    CompetitionManager::Instance()->getCompetitionData([&](const auto& answer) { arena = answer; });
    RunFrames();
    ASSERT_TRUE(arena && arena->mRankInfo);
    EXPECT_EQ(arena->mRankInfo->score, "1700");
    EXPECT_EQ(arena->otherRankInfos.at(0).userId, TarnvikSDK::getUid());
}

TEST_F(SdkTest, TheDaysBestEarnsABeatTextAndResetsOnANewDay) {
    Start();
    RankManager& ranks = *RankManager::instance;
    GameDataManager::setVal(G_DataType::Score_Game, 500);
    ranks.HandlePlayerScoreOnDie(nullptr);
    RunFrames();
    EXPECT_THAT(ranks.detail, HasSubstr("成为第一名"));
    EXPECT_EQ(RankManager::getBeatInfo(0), 100);
    ranks.onGotBeatOver("50%_20000");
    EXPECT_EQ(RankManager::getBeatInfo(8000), 20);

    ranks.Read();
    EXPECT_EQ(ranks.highestScore, 500);
    engine::WallClock::Advance(engine::TimeSpan::FromDays(1));
    ranks.Read();
    EXPECT_EQ(ranks.highestScore, 0);
}

TEST_F(SdkTest, RecordsReachAFileThatIsCappedInSize) {
    const std::string file = "platform/analytics.jsonl";
    Start();
    ItemManager::instance->AddItem(ItemID::Diamond, 50);
    LogSender::SaveIntentPayInfo(PayReason::Upgrade_Role, 101, 2, 0, PayPos::选人界面);
    ItemManager::instance->UseItem(ItemID::Diamond, 50);
    LogSender::sendPlayLog(true);
    EXPECT_THAT(Saved(file),
                HasSubstr(R"("ConsumeItemId":101,"ConsumeDistance":-9999,"ConsumeDiamondNum":50,"ConsumePath":2)"));
    EXPECT_THAT(Saved(file), HasSubstr(R"("DeathItemCosts":"[)"));

    engine::Network::OverrideReachable(false);
    LogSender::SendStartGameLog();
    EXPECT_THAT(Saved(file), Not(HasSubstr(R"("DeathResult":-100)")));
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
    const auto sent = [&calls] { return std::exchange(calls, {}); };
    LogSender::sendPlayLog(false);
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
    JavaBridge::Observe({});
}

TEST_F(SdkTest, TheErrorLogRotatesOnceAndSurvivesAnUnwritableFile) {
    UseChannel("9999999");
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
    EXPECT_THAT(fatal, ElementsAre("an OutOfMemoryException=>"));

    Files::Remove(InSave("vxeLog/1/log.txt"));
    Files::MakeFolder(InSave("vxeLog/1/log.txt"));
    engine::Log::Error("dropped");
}

TEST_F(SdkTest, TextsFallBackToTheDefaultChannelWhichTheBlankTableNames) {
    EXPECT_EQ(FileUtil::loadTable<Localize>("localize").at(0).items.at(0).key, "GameName");
    LocalizeManager::CreateDefault();
    auto table = FileUtil::loadTable<Localize>("localize");
    ASSERT_EQ(table.size(), 2u);
    table[0].items = {{"own", "mine"}, {"own", "later"}, {"blank", ""}};
    table[1].items = {{"own", "common"}, {"blank", "common"}};
    FileUtil::writeConfigToFile("localize", table);
    GameDataManager::setVal(G_DataType::Channel_ID, "0002160");
    EXPECT_EQ(LocalizeManager::GetString("own", "-"), "mine");
    EXPECT_EQ(LocalizeManager::GetString("blank", "-"), "common");
    EXPECT_EQ(LocalizeManager::GetString("absent", "-"), "-");
}

TEST_F(SdkTest, TheToolLibraryAnswersDefaultsUntilItsLinkerExists) {
    QVLSDK::SendStartGameLog();
    USDKUtils::ULogSender::SendPageLog(true, "early", "page");
    EXPECT_EQ(USDKUtils::UUser::UID(), "");
    EXPECT_FALSE(UInnerDataManager::ChangeItemCount(1, 5));
    EXPECT_TRUE(USDKUtils::UServerData::GetServerParamB("ShowBtUI", true));
    EXPECT_EQ(Saved("platform/analytics.jsonl"), "");

    Spawn("<Node><USDKLinker/></Node>");
    RunFrames(2);
    USDKUtils::ULogSender::SendPageLog(false, "late", "page");
    EXPECT_FALSE(USDKUtils::UServerData::GetServerParamB("ShowBtUI", true));
    EXPECT_THAT(Saved("platform/analytics.jsonl"), HasSubstr(R"("PageType":2,"PageFrom":"late")"));
}

TEST_F(SdkTest, TheEditorPostsItsFormsToTheServersOfTheSettings) {
    engine::LoopbackServer server;
    server.Serve("/ranmoth/getPacksList/", R"({"status": 1, "probability": [7]})");
    server.Serve("/ranmoth/getAddRank/",
                 R"({"status": 1, "data": {"time": 90061, "myrank": {"score": 9, "rank": 4}}})");
    server.Serve("/user/updateUser", R"({"status": 1})");
    for (const char* setting : {"user-server", "api-server"}) engine::Settings::Set(setting, server.Url());
    engine::Platform::SetKind(engine::PlatformKind::Editor);
    JavaBridge::Observe([](auto, std::string_view method, auto) { ADD_FAILURE() << "the editor called " << method; });
    Start();
    Spawn("<Node><UServerTest/></Node>");

    ASSERT_TRUE(engine::RunUntilAnswered([] { return Sdk().isSDKInitialized; }));
    RankManager::instance->GetGameRank(nullptr);
    ASSERT_TRUE(engine::RunUntilAnswered([] { return RankManager::instance->overTime == "1天1时1分"; }));
    bool isRenamed = false;
    Sdk().UpdateNickName("小 狐&", "123", [&](bool isOk) { isRenamed = isOk; });
    ASSERT_TRUE(engine::RunUntilAnswered([&] { return isRenamed; }));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_THAT(requests[0].fields,
                UnorderedElementsAre(Pair("app_id", "1"), Pair("channel_id", "7000001"), Pair("uid", "1"),
                                     Pair("data", ItemManager::instance->GetItemDataString())));
    EXPECT_EQ(requests[1].body, requests[0].body);
    EXPECT_THAT(requests[2].body,
                testing::StartsWith("channel_id=7000001&app_id=1&guid=1&uid=1&version=1&unlock=1&nickname="));
    EXPECT_EQ(requests[2].fields.at("nickname"), "小 狐&");
    EXPECT_EQ(requests[2].fields.at("phone"), "123");
}

}  // namespace

}  // namespace lumenar
