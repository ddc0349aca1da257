/*
 * Drives the menu from its launch and checks what the player would see, hear or find saved. Tests
 * on TitleTest start once the title is up, the one on Launch steps through the loading itself, and
 * the screenshot test needs no scene. The bodies call panels and managers directly, run frames
 * where an effect takes time, and then read labels, active nodes, saved keys or the log. Much of
 * the state sits in shared instances and static tables, so several tests put back the settings or
 * switches they change before they end.
 */
#include "core/blackboard/DynamicData.h"
#include "core/blackboard/GameDataManager.h"
#include "core/items/ItemManager.h"
#include "core/preferences/MD5Code.h"
#include "core/preferences/PlayerUtils.h"
#include "core/text/LanguageManager.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/resources/Assets.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFolder.h"
#include "engine/audio/SoundSource.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "platform/sdk/ServerData.h"
#include "platform/sdk/TarnvikSDK.h"
#include "support/SceneTest.h"
#include "platform/sdk/ServerData.h"
#include "systems/common/Holdings.h"
#include "systems/pets/PetManager.h"
#include "systems/spending/PayConfigManager.h"
#include "systems/spending/PriceItem.h"
#include "systems/vip/VipManager.h"
#include "ui/bridge/DataController.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/bridge/PanelNames.h"
#include "ui/bridge/TestUIInterface.h"
#include "ui/collection/heroes/RolesPanel.h"
#include "ui/framework/panels/IptvManager.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/menu/dialogs/NoticeUI.h"
#include "ui/menu/dialogs/SmallPanels.h"
#include "ui/menu/launch/UIListenerSDKMessage.h"
#include "ui/run/panels/LoadGameSceneUI.h"
#include "ui/menu/launch/LoadingGameUI.h"
#include "ui/menu/title/MainUI.h"
#include "ui/menu/widgets/MenuWidgets.h"

namespace lumenar {
namespace {

using testing::ElementsAre;

// Holds the finished launch that its tests build on, together with the answers given by the
// notices they open.
class TitleTest : public engine::SceneTest {
protected:
    // Waiting for both conditions keeps a test from starting while the launcher node is still in
    // the scene. A fatal ASSERT cannot be used in a constructor, so a launch that never finishes
    // is reported as a failure but the test body still runs.
    TitleTest() {
        engine::Scenes::Open("Scenes/Launch");
        EXPECT_TRUE(RunUntil([] { return MainUI::instance && !Node::Find("Launcher"); }));
    }

    // Without a price the notice is a plain question; with one it shows the price item and a
    // buying caption. The callback captures this fixture, so the answers land in the list of the
    // test that asked.
    void Ask(std::shared_ptr<const PayConfigItem> price = nullptr) {
        NoticeUI::Show("?", [this](bool isConfirmed) { answers.push_back(isConfirmed); }, price, false, 500);
    }

    // One entry per call of the callback, in order, so comparing the whole list also catches a
    // notice that answers twice.
    std::vector<bool> answers;
};

TEST_F(TitleTest, TheLaunchLeavesOnlyTheTitleShownAndTheHeavyPanelsPooled) {
    // ElementsAre demands exactly this list, so a panel left open by the launch fails here. It
    // also proves that the panels looked up next exist without being shown.
    EXPECT_THAT(UIManager::instance->ShownPanels(), ElementsAre(MainUI::instance->node));
    for (const std::string& pooled : {PanelNames::DemoRolesPanel(), PanelNames::DemoWeaponPanel(), PanelNames::GameLevelsPanel(), PanelNames::GamePausePanel()})
        EXPECT_TRUE(UIManager::instance->GetPanel(pooled)) << pooled;
    // The flag is true while the loader is still waiting, as the Launch test checks, and has to be
    // down again once the title stands.
    EXPECT_FALSE(LoadingGameUI::Is_Preload);
}

TEST_F(TitleTest, PagesFirstOpenedLateInPlayAreReadWithTheMenu) {
    // A page read only at its first showing would now be read from these files, and make none.
    const std::vector<std::string> pages{"ArmorUpgradePanel", "StovePanel"};
    // The folder is mounted only now, after the fixture's launch. What the launch read came from
    // the real files, so the broken ones can affect only a page that is read from here on.
    const auto folder = engine::SaveFolder::Path() / "changed";
    for (const std::string& page : pages) ASSERT_TRUE(engine::Files::Write(folder / "UI" / (page + ".xml"), "<Broken/>"));
    engine::Assets::Mount(folder);
    for (const std::string& page : pages) {
        UIManager::instance->ShowPanel(page, 0);
        EXPECT_TRUE(UIManager::instance->GetPanel(page)) << page;
    }
}

using Launch = engine::SceneTest;

// Uses the plain scene fixture because TitleTest would already have waited the loader away before
// the body began.
TEST_F(Launch, TheLoaderWaitsItsDelayThenLoadsTheMenuAndItsMusicAndShowsWholePercents) {
    engine::Scenes::Open("Scenes/Launch");
    // Stops inside the loader's delay: the text still stands at 0%, the preload flag is up and no
    // title exists yet.
    RunSeconds(0.9f);
    const Ref<LoadingGameUI> loader = FindInScene<LoadingGameUI>();
    ASSERT_TRUE(loader);
    EXPECT_EQ(loader->text->text, "loading... 0%");
    EXPECT_TRUE(LoadingGameUI::Is_Preload);
    EXPECT_FALSE(MainUI::instance);
    // Percents are cut off, not rounded: 0.456 shows 45 and 0.999 shows 99, so 100 appears only
    // when the progress is really 1. The slider keeps the exact fraction.
    for (const auto& [progress, shown] : {std::pair{0.456f, "loading... 45%"}, {0.999f, "loading... 99%"}, {1.0f, "loading... 100%"}}) {
        loader->SetProgress(progress);
        EXPECT_EQ(loader->text->text, shown);
        EXPECT_FLOAT_EQ(loader->slider->GetValue(), progress);
    }
    // The loader goes on by itself after the hand-set progress above; those calls changed only
    // what it displays, not whether the menu loads.
    EXPECT_TRUE(RunUntil([] { return MainUI::instance && !Node::Find("Launcher"); }));
    const auto music = MusicManager::instance->Get<engine::SoundSource>();
    ASSERT_TRUE(music->clip);
    EXPECT_EQ(music->clip, MusicManager::getAudioClip("主界面背景音乐", 0));
    EXPECT_TRUE(music->loop && music->IsPlaying());
}

TEST_F(TitleTest, TheFirstStartGivesDiamondsAndTheFirstHeroAndTheFacadeSavesItsFlagsUnderTheirKeys) {
    NXUIInterface& facade = *NXUIInterface::instance;
    EXPECT_EQ(PlayerUtils::GetInt("enter_times"), 1);
    // A lower bound, so that diamonds from another source at the first start do not break the
    // test.
    EXPECT_GE(ItemManager::instance->GetItem(ItemID::Diamond).Count(), 10);
    EXPECT_EQ(facade.GetRoleLevel(0), 1);
    EXPECT_EQ(facade.GetRoleLevel(3), 1);

    EXPECT_EQ(facade.UIGameDifficulty(), 2);
    // These answers are taken before any mark is set and are the defaults of a new player:
    // first-time questions say yes, records of something done say no.
    EXPECT_TRUE(facade.UINewPlayerGifFirst() && facade.IsTowerTutorial() && facade.IsCallArmorTutorial());
    EXPECT_FALSE(facade.HasChooseDifficult() || facade.HasQihuLogin() || facade.IsMute());
    // Pairs each mark with the key it has to write. The keys cannot be derived from the method
    // names: MarkHasChooseDifficult writes its name without a UI prefix, while MarkHasQihuLogin
    // writes one. Changing a key would make existing saves forget the flag.
    const std::pair<void (NXUIInterface::*)(), std::string_view> marks[] = {
        {&NXUIInterface::MarkIsFirstPlayerGif, "UIIsFirstPlayerGif"},
        {&NXUIInterface::MarkUINewPlayerGifFirst, "UINewPlayerGifFirst"},
        {&NXUIInterface::MarkIsTowerTutorial, "UIIsTowerTutorial"},
        {&NXUIInterface::MarkIsTowerSkillTutorial, "UIIsTowerSkillTutorial"},
        {&NXUIInterface::MarkIsCallArmorTutorial, "UIIsCallArmorTutorial"},
        {&NXUIInterface::MarkHasChooseDifficult, "HasChooseDifficult"},
        {&NXUIInterface::MarkUIIsTaskFirst, "UIIsTaskFirst"},
        {&NXUIInterface::MarkHasQihuLogin, "UIHasQihuLogin"},
    };
    for (const auto& [mark, key] : marks) {
        (facade.*mark)();
        EXPECT_EQ(PlayerUtils::GetInt(key), 1) << key;
    }
    // For these three a stored 1 means that the first time is over, so the same questions that
    // said yes above now say no.
    EXPECT_FALSE(facade.UINewPlayerGifFirst() || facade.IsTowerTutorial() || facade.IsCallArmorTutorial());
    // Numbers are stored as given and the mute switch as 1. The values differ from one another, so
    // a setter that wrote to another's key would show.
    facade.SetIsFirstResurrect(2);
    facade.SetIsMute(true);
    facade.SetUIGameDifficulty(3);
    facade.SetTowerPropBuyCount(4);
    EXPECT_EQ(PlayerUtils::GetInt("UIIsFirstResurrect"), 2);
    EXPECT_EQ(PlayerUtils::GetInt("IsMute"), 1);
    EXPECT_EQ(PlayerUtils::GetInt("UIGameDifficulty"), 3);
    EXPECT_EQ(PlayerUtils::GetInt("UITowerPropBuyCount"), 4);

    // 3725.5 seconds are 1 hour, 2 minutes and 5 seconds, with the fraction dropped. Likewise 59.9
    // stays at 59 seconds and does not roll over into a full minute.
    DynamicData::SetRunTime(3725.5f);
    EXPECT_EQ(facade.GetPlayerRunTime(), "01:02:05");
    DynamicData::SetRunTime(59.9f);
    EXPECT_EQ(facade.GetPlayerRunTime(), "00:00:59");
    // Commas part the rules and underscores their fields: page, count, percentage, type. The
    // second rule has only two fields; it keeps its place in the result, but its page and count
    // read 0, not 5 and 1.
    const std::vector<PushShowPage> rules = NXUIInterface::AnalysePageData("4_2_50_7,5_1");
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(std::tie(rules[0].pageId, rules[0].showCount, rules[0].showPercentage, rules[0].pageType),
              std::make_tuple(4, 2, 50, 7));
    EXPECT_EQ(std::tie(rules[1].pageId, rules[1].showCount), std::make_tuple(0, 0));

    // Until the game installs its own, the menu is answered by the stand-in.
    TestUIInterface standIn;
    // Filled by the calls below as an output: using a prop writes 10 and using a skill writes 20,
    // which is why it is checked after each.
    float duration = 0;
    EXPECT_FLOAT_EQ(standIn.getLoadAssetPercent(), 0.6f);
    EXPECT_TRUE(standIn.IsGameRunState() && standIn.PauseGame() && standIn.UseProp(PropType::Magnet, duration));
    EXPECT_EQ(duration, 10);
    EXPECT_TRUE(standIn.UseSkill(1, 1, duration));
    EXPECT_EQ(duration, 20);
    EXPECT_FALSE(standIn.IsCanUseProp(PropType::Magnet, duration) || standIn.IsCanUsePetSkill(1, 1, 1));
    EXPECT_EQ(standIn.GetDefenseObjCurPlayerIndex(), -1);
    EXPECT_EQ(standIn.getSkillItemId(1), 11);
    EXPECT_THROW(standIn.CallWeapon(), std::logic_error);
}

TEST_F(TitleTest, TheHeroHubGreetsWithTheCurrentHeroUnlessTheServerLeavesItToChance) {
    // The fourth hero is made current so that the answer can be told from the first hero, on which
    // the random choice falls below.
    GameDataManager::setVal(G_DataType::Role_Id, ItemID::Role1 + 3);
    // Gives -1 when no hero panel exists, so a hub that fails to open cannot pass for a greeting.
    const auto greeted = [] {
        NXUIInterface::instance->ShowRandomRolePanel(true);
        return RolesPanel::instance() ? RolesPanel::instance()->roleId : -1;
    };
    // Repeated because a random choice could hit the current hero once by luck, but hardly twenty
    // times in a row.
    for (int i = 0; i < 20; ++i) ASSERT_EQ(greeted(), ItemID::Role1 + 3) << "no server setting keeps the current hero";
    ServerData::Dynamicparams["randomRole"] = "2";
    // Before the first level is won, the chance falls on the first hero.
    for (int i = 0; i < 20; ++i) ASSERT_EQ(greeted(), ItemID::Role1);
    // The server settings are a static table, so the entry is taken out again.
    ServerData::Dynamicparams.erase("randomRole");
}

TEST_F(TitleTest, TheStartTakesOneFingerAtATimeAndDropsTheRemoteNavigatorOutsideTheTvEdition) {
    EXPECT_FALSE(IptvManager::Instance);
    EXPECT_TRUE(PetManager::SharedPetManager()->mPetInf);
    // Both touches are queued before a frame runs, so they reach the game together, the second
    // under finger index 1. Only one of them may count.
    engine::Input::Push(engine::InputEvent::TouchDown({10, 10}));
    engine::Input::Push(engine::InputEvent::TouchDown({50, 50}, 1));
    RunFrames();
    EXPECT_EQ(engine::Input::TouchCount(), 1);
}

TEST_F(TitleTest, AnUpgradedItemMovesToTheEndOfItsListAndTheListGivesTheNewestBelowTheTopLevelFirst) {
    DataController& controller = *DataController::instance;
    constexpr std::string_view kQuick = "QUICKUPGRADE_ROLES";
    // Each row is the saved list, the id upgraded and the list afterwards. In "5,7" an upgrade of
    // 5 takes it from the front and appends it, giving "7,5". Entries that are no ids survive, and
    // so does an empty place in the middle, but leading commas go: ",7" with 5 becomes "7,5".
    const std::tuple<std::string_view, int, std::string_view> moves[] = {
        {"", 7, "7"}, {"5,7", 7, "5,7"}, {"5,7", 5, "7,5"}, {"5", 5, "5"}, {",7", 5, "7,5"}, {",", 5, "5"}, {"5,x,,7", 5, "x,,7,5"},
    };
    // The list is written anew for each row, so no row depends on the one before; the last one
    // leaves "x,,7,5", which the checks below expect to find untouched.
    for (const auto& [saved, id, after] : moves) {
        PlayerUtils::Save(kQuick, std::string(saved));
        controller.SaveUpgradeItemId(DealReason::QuickUpgrade, id);
        EXPECT_EQ(PlayerUtils::GetString(kQuick), after) << saved << " + " << id;
    }
    controller.SaveUpgradeItemId(DealReason::OnKeyEvolution, 9);
    EXPECT_EQ(PlayerUtils::GetString("OnKeyEvolution"), "9");
    EXPECT_EQ(PlayerUtils::GetString(kQuick), "x,,7,5") << "each reason keeps its own list";
    // The switch is on for this one call only, because the rest of the test needs lists to be kept
    // and read.
    TestIOS::instance->isTestIOS = true;
    controller.SaveUpgradeItemId(DealReason::QuickUpgrade, 8);
    TestIOS::instance->isTestIOS = false;
    EXPECT_EQ(PlayerUtils::GetString(kQuick), "x,,7,5") << "the iOS paths keep no list";

    // The newest id is at the end, so reading runs backwards and skips what is not a number: two
    // ids from this list are 1102 and then 1101.
    PlayerUtils::Save(kQuick, std::string("101,x,1101,1102"));
    EXPECT_THAT(controller.GetUpgradeItemId(kQuick, 2), ElementsAre(1102, 1101));
    // At its top level 1102 drops out of the answer. Five are asked for and two come back, so the
    // number is a limit and not a promise.
    ItemManager::instance->UpgradeItemTo(1102, NXUIInterface::GetRoleMaxLevel());
    EXPECT_THAT(controller.GetUpgradeItemId(kQuick, 5), ElementsAre(1101, 101));
    PlayerUtils::Save(kQuick, std::string(","));
    EXPECT_TRUE(controller.GetUpgradeItemId(kQuick, 2).empty());
    // This silence has to be checked before the missing key is asked for, since that request logs
    // the very same message.
    EXPECT_FALSE(Logged("为空则表示出错")) << "a list without ids is not a missing one";
    EXPECT_TRUE(controller.GetUpgradeItemId("nothing saved", 2).empty());
    EXPECT_TRUE(Logged("为空则表示出错"));
}

TEST_F(TitleTest, TheButtonLayoutFollowsTheServerUnlessTheGiftTestSwitchFixesIt) {
    DataController& controller = *DataController::instance;
    // Kept for the last line, because the test erases and overwrites this setting in the shared
    // table.
    const std::string packagePush = ServerData::Dynamicparams["IsPushInResult"];
    ServerData::Dynamicparams.erase("SmallBtUI");
    ServerData::Dynamicparams.erase("IsPushInResult");
    EXPECT_TRUE(controller.IsSmallBtnUI()) << "no setting means small buttons";
    EXPECT_FALSE(controller.IsShowPushInResult());
    // The same value goes into both settings, which read it differently: "1" gives large buttons
    // and a push, "2" large buttons and no push, "0" small buttons and no push. The missing
    // settings above act like "0".
    const std::tuple<const char*, bool, bool> settings[] = {{"1", false, true}, {"2", false, false}, {"0", true, false}};
    for (const auto& [value, isSmall, pushes] : settings) {
        ServerData::Dynamicparams["SmallBtUI"] = value;
        ServerData::Dynamicparams["IsPushInResult"] = value;
        EXPECT_EQ(controller.IsSmallBtnUI(), isSmall) << value;
        EXPECT_EQ(controller.IsShowPushInResult(), pushes) << value;
    }
    // On its own this value means large buttons, so small ones in the first round below prove that
    // the gift test switch overrules the server.
    ServerData::Dynamicparams["SmallBtUI"] = "1";
    controller.Is_TestGift = true;
    // While the switch is on, the layout, the validation page and both wordings depend on
    // Is_Standard alone. In the other edition the added word is left out altogether.
    for (const bool isStandard : {true, false}) {
        controller.Is_Standard = isStandard;
        EXPECT_EQ(controller.IsSmallBtnUI(), isStandard);
        EXPECT_EQ(controller.UseValidateUI(true), isStandard);
        EXPECT_EQ(controller.GetButtonWord(true), LanguageManager::GetString(isStandard ? "购 买" : "获 取"));
        EXPECT_EQ(controller.AddButtonWord(true), isStandard ? LanguageManager::GetString("购买") : "");
    }
    // The controller is a shared instance, so both fields are put back along with the server
    // settings.
    controller.Is_TestGift = false;
    controller.Is_Standard = true;
    ServerData::Dynamicparams.erase("SmallBtUI");
    ServerData::Dynamicparams["IsPushInResult"] = packagePush;
}

TEST_F(TitleTest, TheHeroesThatVideosUnlockAreOfferedInTheirOrderUntilAllAreOwned) {
    const DataController& controller = *DataController::instance;
    // Neither hero may be owned at the start, or the order of the offers below could not be seen.
    ASSERT_EQ(ItemManager::instance->GetItem(101).Count() + ItemManager::instance->GetItem(106).Count(), 0);
    // The current hero is the first in the list not yet owned, and the count is what belongs to
    // that hero. Both become -1 when nobody is left to offer.
    EXPECT_EQ(controller.GetIOSVideoCurrentRoleID(), 101);
    EXPECT_EQ(controller.GetIOSVideoCurrentRoleCount(), 9);
    EXPECT_TRUE(controller.IsIOSVideoGetRole());
    EXPECT_EQ(controller.IOSNexunlockRole(), -1);
    ItemManager::instance->AddItem(101, 1);
    EXPECT_EQ(controller.GetIOSVideoCurrentRoleID(), 106);
    EXPECT_EQ(controller.IOSNexunlockRole(), -1) << "the first of the list is never the next";
    ItemManager::instance->AddItem(106, 1);
    EXPECT_EQ(controller.GetIOSVideoCurrentRoleID(), -1);
    EXPECT_EQ(controller.GetIOSVideoCurrentRoleCount(), -1);
    EXPECT_FALSE(controller.IsIOSVideoGetRole());
    // This answer goes its own way: it stays -1 while a hero is missing, and names 106 when both
    // are owned and the current hero is already -1.
    EXPECT_EQ(controller.IOSNexunlockRole(), 106);
}

TEST_F(TitleTest, ALevelLoadsEvenWithoutDoorsToClose) {
    // The panel has to be shown first, since its instance holds the door lists that are emptied
    // next.
    UIManager::instance->ShowPanel(PanelNames::LoadGameScenePanel(), 0);
    LoadGameSceneUI::instance->ForeDoorMoveAnis.clear();
    LoadGameSceneUI::instance->BackDoorMoveAnis.clear();
    NXUIInterface& facade = *NXUIInterface::instance;
    // The stand-in game reports 0.6 of its assets: the bar shows that during a level start, and the scene's own
    // progress before it.
    std::unique_ptr<UIInterface> game = std::exchange(facade.mInf, std::make_unique<TestUIInterface>());
    EXPECT_NE(facade.GetLevelLoadProgress(), 0.6f);
    facade.GoToLevelModelScene();
    EXPECT_FLOAT_EQ(facade.GetLevelLoadProgress(), 0.6f);
    facade.mInf = std::move(game);
    EXPECT_TRUE(RunUntil([] { return engine::Scenes::CurrentIndex() == 2; }));
}

TEST_F(TitleTest, TheLoginDayIsDueUnlessTodaysWasShownAndSurvivesDamage) {
    // Only the day of the month is stored and compared, as the first of three parts joined by
    // underscores.
    const std::string today = engine::ToText(engine::DateTime::Now().Day());
    EXPECT_TRUE(LoadingGameUI::ShowLoginDay());
    // The day counts as shown only if the third part is 1. A 0, a missing part, a part that is no
    // number and an empty text all leave it due, so damage costs at most a second showing.
    for (const auto& [stored, isDue] : std::vector<std::pair<std::string, bool>>{{today + "_1_1", false}, {today + "_1_0", true}, {today, true}, {today + "_1_x", true}, {"", true}}) {
        engine::Preferences::SetString("loginDay", MD5Code::Encode(stored));
        EXPECT_EQ(LoadingGameUI::ShowLoginDay(), isDue) << stored;
    }
}

TEST_F(TitleTest, TheSoundButtonSwitchesTheMusicAndTheSavedSettingTogether) {
    // The game starts with sound, so the first click mutes and the second restores. Checking both
    // sides each time catches a button that changes the setting without the music or the reverse.
    for (const bool isMuted : {true, false}) {
        MainUI::instance->OnSoundButtonClick();
        EXPECT_EQ(NXUIInterface::instance->IsMute(), isMuted);
        EXPECT_NE(MusicManager::IsMusicOn(), isMuted);
    }
}

TEST_F(TitleTest, AChannelsLoginButtonShowsUntilTheLoginSucceeds) {
    // The channel decides which login button may appear; the button of another channel has to stay
    // hidden.
    GameDataManager::setVal(G_DataType::GAME_CHANNEL, static_cast<int>(GameChannel::QIHOO));
    // The flag is static, so it is cleared first; a login that already counts as successful would
    // hide the button.
    DataController::s_Is_LoginSuccess = false;
    MainUI::instance->CheckLoginBtn();
    EXPECT_TRUE(MainUI::instance->objQihooLoginBtn->IsActive());
    EXPECT_FALSE(MainUI::instance->objAnZhiLoginBtn->IsActive());
    // The listener's success hides the button by itself, without a second CheckLoginBtn from the
    // test.
    TarnvikSDK::OnChannelLoginListener(true);
    EXPECT_FALSE(MainUI::instance->objQihooLoginBtn->IsActive());
}

TEST_F(TitleTest, AVipGetsTheDailyItemsOnce) {
    VipManager::instance->levelUp();
    MainUI::instance->ShowVipContents();
    ASSERT_FALSE(MainUI::instance->DailyRewards.empty());
    // Held by reference, so the later Count reads the live amount and not a copy from this moment.
    const Item& reward = ItemManager::instance->GetItem(MainUI::instance->DailyRewards.front().itemId);
    // Taken after the first showing, so neither the three seconds that pass nor the second showing
    // may add anything to it.
    const int count = reward.Count();
    RunSeconds(3);
    MainUI::instance->ShowVipContents();
    EXPECT_EQ(reward.Count(), count);
}

TEST_F(TitleTest, AVipStartPageSettlesTheLevelOfAnExpiredVip) {
    // Sets up an expired membership: the level is still 1 while nothing is held any more, which
    // the next line makes sure of.
    ItemManager::instance->UpgradeItemTo(ItemID::VIP, 1);
    ASSERT_EQ(Holdings::Of(ItemID::VIP).Count(), 0);
    // Naming this page among the start pages makes Check deal with the membership. The list is
    // static and is emptied right afterwards.
    ServerData::initAddPages = {"会员礼包"};
    MainUI::instance->Check();
    ServerData::initAddPages.clear();
    EXPECT_EQ(Holdings::LevelOf(ItemID::VIP), 0);
}

TEST_F(TitleTest, ANoticeAnswersOnceHoweverItEnds) {
    // What each ending answers at once, and whether the dialog is already gone then.
    struct Case {
        void (NoticeUI::*end)();
        std::vector<bool> atOnce;
        bool goneAtOnce;
    };
    // Confirming answers true and hides the notice at once. Close answers false at once but leaves
    // the notice visible while it shrinks. OnClose says nothing at first, and its false comes only
    // with the end of the shrinking.
    for (const Case& c : {Case{&NoticeUI::OnConfirm, {true}, true}, Case{&NoticeUI::Close, {false}, false},
                          Case{&NoticeUI::OnClose, {}, false}}) {
        answers.clear();
        Ask();
        EXPECT_FALSE(NoticeUI::instance->priceItem->node->IsActive());
        EXPECT_EQ(NoticeUI::instance->btnText->text, "确定");
        // Both are needed for the checks that follow: without the opening animation or with a very
        // short delay, a notice still leaving could not be told from one already gone.
        ASSERT_TRUE(NoticeUI::instance->OpenWithAni);
        ASSERT_GT(NoticeUI::instance->DelayTime, 0.1f);
        (*NoticeUI::instance.*c.end)();
        EXPECT_EQ(answers, c.atOnce);
        EXPECT_EQ(NoticeUI::instance->node->IsActive(), !c.goneAtOnce);
        // Past the shrinking with which a closed notice leaves: hidden, and answered once, false when unanswered.
        RunSeconds(NoticeUI::instance->DelayTime + 0.05f);
        EXPECT_FALSE(NoticeUI::instance->node->IsActive());
        EXPECT_EQ(answers, c.atOnce.empty() ? std::vector<bool>{false} : c.atOnce);
    }
}

TEST_F(TitleTest, ANoticeOpenedByTheAnswerToAnotherStaysOpen) {
    // The answer opens the second notice from inside the first one's callback, on the same shared
    // dialog, just while the first is closing.
    NoticeUI::Show("?", [this](bool) { Ask(PayConfigManager::getPayConfig(68)); }, nullptr, false, 500);
    NoticeUI::instance->Close();
    RunFrames(3);
    // Only the second notice has a price, so the price item and the buying caption prove which of
    // the two is showing. The empty list proves that closing the first did not answer the second.
    EXPECT_TRUE(NoticeUI::instance->priceItem->node->IsActive());
    EXPECT_EQ(NoticeUI::instance->btnText->text, "购买");
    EXPECT_TRUE(answers.empty());
}

TEST_F(TitleTest, ThePurseFollowsCoinsAndDiamonds) {
    // The attributes name the child nodes whose labels the purse writes to, so both children have
    // to be in the same spawned text.
    const auto purse = Spawn(R"(<Node><PlayerAssetUI textCoin="A" textDiamond="B"/>
                                  <Node name="A"><Label/></Node><Node name="B"><Label/></Node></Node>)")->Get<PlayerAssetUI>();
    for (const auto& [item, label] : {std::pair{ItemID::Coin, purse->textCoin}, {ItemID::Diamond, purse->textDiamond}}) {
        ItemManager::instance->AddItem(item, 7);
        // Compared with the whole amount owned and not with 7, since coins or diamonds may be
        // there already.
        EXPECT_EQ(label->text, engine::ToText(ItemManager::instance->GetItem(item).Count()));
    }
}

TEST_F(TitleTest, TheLastLoginMessageAndTheAcceptedTermsAreSaved) {
    const auto login = Spawn("<Node><UIListenerSDKMessage/></Node>")->Get<UIListenerSDKMessage>();
    login->LoginQHSuccess();
    EXPECT_TRUE(UIListenerSDKMessage::isLoginSuccess());
    login->LoginQHFail();
    EXPECT_FALSE(UIListenerSDKMessage::isLoginSuccess());
    // The default of -1 tells a saved failure, which is 0, from a key that was never written.
    EXPECT_EQ(PlayerUtils::GetInt("HasLogin", -1), 0);

    UIManager::instance->ShowPanel(PanelNames::UserAgreement(), 0);
    const Ref<Node> terms = UIManager::instance->GetPanel(PanelNames::UserAgreement());
    terms->Get<UserAgreementPanel>()->OnSure();
    EXPECT_EQ(engine::Preferences::GetInt("isUserPrivacyRead"), 1);
    EXPECT_FALSE(terms->IsActive());
}

TEST_F(TitleTest, TheCarriersNoticeIsMadeAnewAboveTheTopPanelEachTime) {
    // The second round shows that the notice can be made again after it was destroyed, and that
    // its height is measured from the top panel each time and does not pile up.
    for (int shown = 0; shown < 2; ++shown) {
        const int top = UIManager::instance->GetTopPanelZ();
        CUUserPanel::Show();
        const Ref<Node> notice = UIManager::instance->GetPanel(PanelNames::CUUserPanel());
        ASSERT_TRUE(notice);
        EXPECT_EQ(UIManager::instance->GetTopPanelZ(), top + 500);
        notice->Get<CUUserPanel>()->OnClickConfirm();
        // The destruction takes effect with the next frame. The reference then turns empty, which
        // a panel that was only hidden would not cause.
        RunFrames();
        EXPECT_FALSE(notice);
        EXPECT_EQ(UIManager::instance->GetTopPanelZ(), top);
    }
}

// The picture is filled with one half-transparent colour. Looking at the last pixel, column 2 of
// row 1, covers the full size; the green of 20 has to survive unchanged while the alpha of 40
// becomes 255.
TEST(BugReport, ItsScreenshotIsAnOpaquePng) {
    const auto decoded = engine::Image::Decode(engine::Image(3, 2, {10, 20, 30, 40}).EncodeOpaquePng());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->At(2, 1).g, 20);
    EXPECT_EQ(decoded->At(2, 1).a, 255);
}

}  // namespace
}  // namespace lumenar
