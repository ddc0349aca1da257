/*
 * Drives the pet, wings, gift and login screens through their own click handlers and checks both
 * what they show and what they leave in holdings, preferences and daily counters. Panels and
 * managers are reached through static instances, so a test opens a panel before it reads that
 * panel's instance. Where a screen works over time, frames or seconds are run between the click
 * and the check. Pet downloads are answered by a loopback server that the fixture owns. The last
 * test repeats a cancelled download inside a paused run instead of the menu.
 */
#include "engine/app/Platform.h"
#include "engine/net/BundleArchive.h"
#include "engine/net/Network.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/Atlases.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/run/flow/Master.h"
#include "support/LoopbackServer.h"
#include "support/RunTest.h"
#include "systems/common/Holdings.h"
#include "systems/pets/PetManager.h"
#include "systems/pets/PetModelManager.h"
#include "ui/collection/heroes/RolesPanel.h"
#include "ui/collection/pets/DownloadPetPanel.h"
#include "ui/collection/pets/PetChooseUI.h"
#include "ui/collection/pets/PetWidgets.h"
#include "ui/collection/wings/WingsGiftUI.h"
#include "ui/collection/wings/WingsPanel.h"
#include "ui/menu/dialogs/NoticeUI.h"
#include "ui/menu/hosts/AdditionManager.h"
#include "ui/menu/login/DailyLoginPanel.h"
#include "ui/menu/login/LoginManager.h"
#include "ui/menu/offers/RobotGiftPanel.h"
#include "ui/run/CommonDefine.h"
#include "ui/run/GameRunUI.h"

namespace lumenar {
namespace {

using engine::DateTime, engine::WallClock;

class CompanionsTest : public RunTest {
protected:
    CompanionsTest() {
        engine::Scenes::Open("Scenes/Menu");
        RunSeconds(2);
        RolesPanel::Show(ItemID::Role1, false);
    }

    // Pet ids start at 31, so 32 is the second pet and 33 the third. The reference points at the
    // static instance and is good only while that page exists.
    static PetChooseUI& OpenPets(int petId) {
        PetChooseUI::Show(petId, OpenUIFrom::UISelectRole, 0, {});
        return *PetChooseUI::instance;
    }

    /// The second pet's page, in a game whose pets come from the server.
    PetChooseUI& OpenMissingPet() {
        // Reachability and the server address are both set before Initialize, so the manager finds
        // them in place when it starts.
        engine::Network::OverrideReachable(true);
        engine::Settings::Set("pet-server", server.Url("/"));
        Spawn("<Node><PetModelManager/></Node>")->Get<PetModelManager>()->Initialize();
        RunFrames(10);
        return OpenPets(32);
    }

    // Asks whether the panel is active, not whether it exists: closing hides it and leaves the
    // instance in place, unlike the gift dialogs below, whose instance becomes empty.
    static bool IsDownloadShown() { return DownloadPetPanel::instance->IsActiveAndEnabled(); }

    // Lives as long as the fixture, so the address stored under pet-server stays valid for the
    // whole test body.
    engine::LoopbackServer server;
};

TEST_F(CompanionsTest, ASecondCopyOfTheRidingPetKeepsItAndItsSkillsGrowInTurn) {
    PetChooseUI& page = OpenPets(31);
    // The first copy selects the pet; the second must leave that selection alone instead of
    // toggling or clearing it.
    for (int copy = 0; copy < 2; ++copy) {
        ItemManager::instance->AddItem(31, 1);
        EXPECT_EQ(PetManager::SharedPetManager()->GetSelectedPetId(), 31);
    }
    // Levels go round the four skills: level 2 raises skill 0, level 3 skill 1, and so on, so
    // skill 3 still reads level 1 at pet level 4 and reaches level 2 at pet level 5. The rows
    // never go down in level, so one pet serves them in turn.
    const struct {
        int level, skill;
        const char* shown;
    } cases[] = {{1, 0, "等级1"}, {2, 0, "等级2"}, {2, 1, "等级1"}, {4, 3, "等级1"}, {5, 3, "等级2"}};
    for (const auto& [level, skill, shown] : cases) {
        ItemManager::instance->UpgradeItemTo(31, level);
        page.setCurSkillIndex(skill);
        EXPECT_EQ(page.SkillLevel->text, shown) << level << " " << skill;
    }
}

TEST_F(CompanionsTest, PagingJoinsTheEndsAndASharedSkillShowsItsWholePercent) {
    PetChooseUI& page = OpenPets(31);
    // Ids are consecutive from 31, which makes 30 plus the count the last one; four pets would end
    // at 34.
    const int last = 30 + PetManager::SharedPetManager()->GetPetCount();
    page.OnPreClick();
    EXPECT_EQ(page.petId, last);
    page.OnNextClick();
    EXPECT_EQ(page.petId, 31);

    // Paging has come back to 31, so the pet added and upgraded here is the one on the page.
    ItemManager::instance->AddItem(31, 1);
    ItemManager::instance->UpgradeItemTo(31, 3);
    // The treasure skill grows 0.1 by 0.07 a level: 12.1 % at level 3. The first skill shows its plain value.
    const struct {
        // 0.1 × (1 + 3 × 0.07) is 0.121, shown as 12%. The colour tag stands directly before the
        // figure in the searched text, so a longer number such as 112% would not match.
        int skill;
        const char* shown;
    } cases[] = {{1, " <color=#FFFF00>12%</color> "}, {0, " <color=#FFFF00>130</color> "}};
    for (const auto& [skill, shown] : cases) {
        page.setCurSkillIndex(skill);
        EXPECT_NE(page.SkillDes->text.find(shown), std::string::npos) << page.SkillDes->text;
    }
}

TEST_F(CompanionsTest, TheSkillThatALevelGrowsIsSelectedAndFlashesOnceItsStarLands) {
    PetChooseUI& page = OpenPets(31);
    ItemManager::instance->AddItem(31, 1);
    ItemManager::instance->AddItem(ItemID::Coin, 1000);
    RunFrames(2);
    // Level 2 grows the first skill, level 3 the second.
    for (const int grown : {0, 1}) {
        // Neither upgrade grows skill 3, so picking it first means that a change of index can only
        // come from the upgrade.
        page.setCurSkillIndex(3);
        page.OnUpgradeClick();
        ASSERT_TRUE(page.isStarAni) << grown;
        EXPECT_EQ(page.selectSkillIndex, 3) << "the page waits for the star";
        ASSERT_TRUE(RunUntil([&] { return !page.isStarAni; }, 3));
        EXPECT_EQ(page.selectSkillIndex, grown);
        EXPECT_TRUE(page.SkillItems[grown]->isShow) << grown;
    }
    EXPECT_EQ(Holdings::LevelOf(31), 3);
}

TEST_F(CompanionsTest, ThePetThatRidesAlongAddsItsScoreBuffUntilItIsLetGo) {
    // Taken before the pet is obtained, because other sources may add to the score as well; the
    // checks below compare against this value, not against zero.
    const float without = AdditionManager::GetScorePercentAddition();
    PetChooseUI& page = OpenPets(32);
    ItemManager::instance->AddItem(32, 1);
    ASSERT_EQ(PetManager::SharedPetManager()->GetSelectedPetId(), 32) << "a pet obtained on its page rides along";
    EXPECT_EQ(PetManager::SharedPetManager()->m_OnBoatPetId(), 32);
    EXPECT_NEAR(AdditionManager::GetScorePercentAddition() - without, 0.1f, 1e-5f) << "its buff: scores +10 %";
    // The pet is riding, so this click lets it go; -1 stands for no pet on board.
    page.OnBoatClick();
    EXPECT_EQ(PetManager::SharedPetManager()->m_OnBoatPetId(), -1);
    EXPECT_FLOAT_EQ(AdditionManager::GetScorePercentAddition(), without);
}

TEST_F(CompanionsTest, APetsBadgeShowsItsOwnQualityWhileTheThumbnailsShowItsGrade) {
    PetChooseUI& page = OpenPets(33);
    page.OnPreClick();
    page.OnPreClick();
    ItemManager::instance->AddItem(31, 1);
    RunFrames(2);
    EXPECT_EQ(page.PetQualityIcon->sprite, engine::Atlases::Find("jl_B"));
    EXPECT_EQ(page.CurQuality->sprite, engine::Atlases::Find("jl_B"));
    // Evolving changes the grade but not the pet's own quality: CurQuality goes from B to S while
    // PetQualityIcon stays at B.
    PetManager::SharedPetManager()->PetEvolveToMax(31);
    ItemManager::instance->AddItem(31, 1);
    RunFrames(2);
    EXPECT_EQ(page.PetQualityIcon->sprite, engine::Atlases::Find("jl_B"));
    EXPECT_EQ(page.CurQuality->sprite, engine::Atlases::Find("jl_S"));
    // Two pages on is pet 33, whose own quality is A, which shows that the badge follows the pet
    // and is not fixed at B.
    page.OnNextClick();
    page.OnNextClick();
    EXPECT_EQ(page.PetQualityIcon->sprite, engine::Atlases::Find("jl_A"));
}

TEST_F(CompanionsTest, TheGradeRowComparesTheNextGradeUntilTheTopAndCrownsItFromTheTopGradeOn) {
    PetChooseUI& page = OpenPets(31);
    ItemManager::instance->AddItem(31, 1);
    // At the top grade the comparison stays, with S beside S, until the stars are full; the crown stands in for the
    // one-key button from the top grade on. The top's own comparison shows only on the press that reaches it.
    const struct {
        // Grades 1, 2 and 3 show as B, A and S, and the later icon is one grade up, held at S.
        // Level 6 at grade 2 therefore compares A with S. Levels 14 and 15 share grade 3, so the
        // end of the comparison there depends on the level alone.
        int level, grade;
        bool compared, crowned, oneKey;
        const char *now, *later;
    } cases[] = {{1, 1, true, false, true, "jl_B", "jl_A"},  {5, 1, true, false, true, "jl_B", "jl_A"},
                 {6, 2, true, false, true, "jl_A", "jl_S"},  {11, 3, true, true, false, "jl_S", "jl_S"},
                 {14, 3, true, true, false, "jl_S", "jl_S"}, {15, 3, false, true, false, "jl_S", "jl_S"}};
    for (const auto& [level, grade, compared, crowned, oneKey, now, later] : cases) {
        ItemManager::instance->UpgradeItemTo(31, level);
        // The grade is set by hand beside the level so that each row has exactly the pair it
        // names, and RefreshPage then redraws the page from both.
        PetManager::SharedPetManager()->GetPetAttribute(31)->m_EvoLevel = grade;
        page.RefreshPage();
        EXPECT_EQ(page.ModelShow->IsActive(), compared) << level;
        EXPECT_EQ(page.MaxIcon->IsActive(), crowned) << level;
        EXPECT_EQ(page.BtnBottom->IsActive(), oneKey) << level;
        EXPECT_FALSE(page.MaxAttribute->IsActive()) << level;
        EXPECT_EQ(page.CurQuality->sprite, engine::Atlases::Find(now)) << level;
        EXPECT_EQ(page.NextQuality->sprite, engine::Atlases::Find(later)) << level;
    }
}

TEST_F(CompanionsTest, ADownloadCanFailOrBeCancelledAndThePageShowsTheModelOnceItIsInstalled) {
    PetChooseUI& page = OpenMissingPet();
    page.OnDownloadPet();
    // Nothing is served at the bundle's path yet, so this download ends in failure: the dialog
    // goes, but the page keeps offering the download.
    ASSERT_TRUE(engine::RunUntilAnswered([] { return !IsDownloadShown(); }));
    EXPECT_TRUE(page.DownloadPart->IsActive());

    // The bundle of pet 32 carries the number 2, its place after 30. Empty nodes are enough, since
    // the test checks only that the models get installed.
    server.Serve("/V1/pet2.bundle", engine::BundleArchive::Pack(
                                        {{"Fetched/Pet_UI_2.xml", "<Node/>"}, {"Fetched/Pet_Game_2.xml", "<Node/>"}}));
    page.OnDownloadPet();
    // Closing during a download asks first, and the confirmation is what cancels it. The second
    // that follows gives a late answer time to arrive; even then the model must not be loaded.
    DownloadPetPanel::instance->OnClose();
    NoticeUI::instance->OnConfirm();
    RunSeconds(1);
    EXPECT_FALSE(IsDownloadShown());
    EXPECT_FALSE(PetModelManager::SharedPetModelManager()->IsLoadPetModel(32));

    page.OnDownloadPet();
    ASSERT_TRUE(engine::RunUntilAnswered([] { return !IsDownloadShown(); }));
    EXPECT_FALSE(page.DownloadPart->IsActive());
}

TEST_F(CompanionsTest, TheLoadingDialogShowsAFigureOnlyForAPetThatHasOne) {
    PetDowlandUI::Show();
    // The third pet sways; every other one bobs.
    for (const auto& [petId, idle] : {std::pair{33, "daiji2"}, {32, "daiji"}}) {
        PetDowlandUI::instance->petId = petId;
        const Ref<Node> figure = PetDowlandUI::instance->CreateSpine();
        ASSERT_TRUE(figure);
        std::vector<std::string> running;
        for (const Ref<engine::TweenPlayer>& loop : figure->GetAllInChildren<engine::TweenPlayer>()) {
            // Only enabled players are gathered, so equality with a one-name list proves that the
            // expected idle loop runs and no other does.
            if (loop->IsEnabled()) running.push_back(loop->node->Name());
        }
        EXPECT_EQ(running, std::vector<std::string>{idle}) << petId;
        // The frame lets the removal of the previous figure take effect; on the second turn the
        // count would be 2 if it stayed.
        RunFrames(1);
        EXPECT_EQ(PetDowlandUI::instance->petPos->ChildCount(), 1) << "the figure before goes";
    }
    PetDowlandUI::instance->petId = 99;
    EXPECT_FALSE(PetDowlandUI::instance->CreateSpine());
}

TEST_F(CompanionsTest, EarnedWingsAreFreeAndCostNothingAtTheTop) {
    AchievementManager::AddKillCount(31);
    AchievementManager::AddRollCount(5);
    ItemManager::instance->AddItem(ItemID::Diamond, 1000);
    const int diamonds = Holdings::Of(ItemID::Diamond).Count();
    WingsPanel::Show(ItemID::Role1, 0, 0);
    WingsPanel::instance->OnBuyClick();
    EXPECT_TRUE(Holdings::Owns(500));
    // The purchase takes 30 of the 31 kills and leaves 1.
    EXPECT_EQ(AchievementManager::GetKillCount(), 1);
    WingsPanel::instance->OneKeyMax();
    WingsPanel::instance->OneKeyMax();
    // The 80 diamonds are the total for the purchase and both OneKeyMax calls; the second call
    // finds the wings at the top and adds nothing.
    EXPECT_EQ(Holdings::Of(ItemID::Diamond).Count(), diamonds - 80);
}

TEST_F(CompanionsTest, OnIosTheTimedGiftsRunOutOrPayForAVideo) {
    // Set before the panel opens, because on iOS the panel brings up the wings gift by itself.
    engine::Platform::SetKind(engine::PlatformKind::Ios);
    WingsPanel::Show(ItemID::Role1, 0, 0);
    RunSeconds(1);
    ASSERT_TRUE(WingsGiftUI::instance);
    // One second in, four remain, so the four seconds run next are enough for the gift to close
    // unaided.
    EXPECT_EQ(WingsGiftUI::instance->countDownText->text, "00:04");
    RunSeconds(4);
    EXPECT_FALSE(WingsGiftUI::instance);
    WingsPanel::instance->ShowWingsGift();
    WingsGiftUI::instance->OnFreeVideoButtonClick();
    RunSeconds(6);
    EXPECT_EQ(Holdings::Of(WingsGiftUI::kWings).Count(), 1);

    WallClock::Advance(engine::TimeSpan::FromMinutes(5));
    // The callback fails the test if it is called: getting the mech through the video must not
    // answer the opener.
    RobotGiftPanel::Show([](bool) { ADD_FAILURE(); }, 0);
    EXPECT_FALSE(RobotGiftPanel::instance->ComfirmBtn->IsActive());
    RobotGiftPanel::instance->OnPlayVedioGetRobot();
    RunSeconds(6);
    EXPECT_FALSE(RobotGiftPanel::instance);
    EXPECT_EQ(CommonDefine::FirstUseGetRobotGift.Get(), 1);
}

TEST_F(CompanionsTest, TheWingsGiftIsOfferedOnTheFirstThreeCallsOfADayOnIosOnly) {
    WingsPanel::Show(ItemID::Role1, 0, 0);
    WingsPanel& page = *WingsPanel::instance;
    page.ShowWingsGift();
    RunFrames(1);
    EXPECT_FALSE(WingsGiftUI::instance);
    EXPECT_EQ(CommonDefine::CurrentOpenWingGiftUICount.Get(), 0) << "outside the iOS edition nothing is counted";

    engine::Platform::SetKind(engine::PlatformKind::Ios);
    // The fourth call is counted too, although it offers nothing: the counter follows calls, not
    // offers.
    for (int call = 1; call <= 4; ++call) {
        page.ShowWingsGift();
        EXPECT_EQ(static_cast<bool>(WingsGiftUI::instance), call <= 3) << call;
        EXPECT_EQ(CommonDefine::CurrentOpenWingGiftUICount.Get(), call);
        if (WingsGiftUI::instance) WingsGiftUI::instance->OnCloseClick();
        // The frame lets the closed gift's instance go, so an old dialog cannot pass for a new one
        // on the next call.
        RunFrames(1);
    }
    // With the count back at 0 the daily limit cannot be the reason, so ownership alone withholds
    // the offer. The call still counts.
    CommonDefine::CurrentOpenWingGiftUICount.Set(0);
    ItemManager::instance->AddItem(WingsGiftUI::kWings, 1);
    page.ShowWingsGift();
    RunFrames(1);
    EXPECT_FALSE(WingsGiftUI::instance) << "owned wings are not offered";
    EXPECT_EQ(CommonDefine::CurrentOpenWingGiftUICount.Get(), 1);
    engine::Platform::SetKind(engine::PlatformKind::Android);
}

TEST_F(CompanionsTest, TheWingsPageWrapsAtBothEndsWaitsBetweenPagesAndMarksTheShownHero) {
    WingsPanel::Show(ItemID::Role1, 0, 0);
    WingsPanel& page = *WingsPanel::instance;
    // Waits out the 0.8 s pause between pages, so the first click is not ignored.
    RunSeconds(0.9f);
    page.OnPreClick();
    EXPECT_EQ(page.wingsId, 506);
    page.OnNextClick();
    EXPECT_EQ(page.wingsId, 506) << "a second page within 0.8 s is ignored";
    RunSeconds(0.9f);
    page.OnNextClick();
    EXPECT_EQ(page.wingsId, 500);
    // Wings ids run from 500 to 506 and a node's index is the id minus 500. The shown page gets
    // circle 3; the others get 2 when owned and 1 when not, which is why the check for 506 depends
    // on ownership.
    EXPECT_EQ(page.nodes[0]->sprite, engine::Atlases::Find("xuanren_yuanquan3"));
    EXPECT_EQ(page.nodes[6]->sprite,
              engine::Atlases::Find(Holdings::Owns(506) ? "xuanren_yuanquan2" : "xuanren_yuanquan1"));
}

TEST_F(CompanionsTest, TheMechGiftAnswersItsOpenerOnceAndOffersNoVideoOffTheIosPaths) {
    // Collects the answers of both openings, so a second answer from either one would show up as
    // an extra entry.
    std::vector<bool> answers;
    const auto open = [&] { RobotGiftPanel::Show([&](bool isBought) { answers.push_back(isBought); }, 0); };
    open();
    EXPECT_FALSE(RobotGiftPanel::instance->iosCountDownGift->IsActive()) << "Android shows the buy button only";
    EXPECT_TRUE(RobotGiftPanel::instance->ComfirmBtn->IsActive());
    RobotGiftPanel::instance->OnClose();
    EXPECT_EQ(answers, std::vector{false});

    // Ample funds of both kinds mean that the refused first press below cannot be put down to the
    // price.
    ItemManager::instance->AddItem(ItemID::Coin, 1000000);
    ItemManager::instance->AddItem(ItemID::Diamond, 1000000);
    open();
    RobotGiftPanel::instance->OnBuy();
    EXPECT_FALSE(Holdings::Owns(ItemID::RideShard)) << "nothing is sold while the dialog grows in";
    ASSERT_TRUE(RunUntil([] { return !RobotGiftPanel::instance->IsOpening(); }, 1));
    RobotGiftPanel::instance->OnBuy();
    RunFrames(2);
    EXPECT_EQ(answers, (std::vector{false, true})) << "a purchase answers once, and its close not again";
    EXPECT_FALSE(RobotGiftPanel::instance);
    EXPECT_TRUE(Holdings::Owns(ItemID::RideShard));
}

TEST_F(CompanionsTest, OnlyALaterDateIsANewDayWhileAClaimWaitsForALaterDayOfTheYearOrALaterYear) {
    const struct {
        DateTime now;
        bool canClaim, isNew;
    } cases[] = {{{2030, 12, 30, 23}, false, false},
                 {{2030, 12, 31}, true, true},
                 {{2031, 1, 1}, true, true},
                 {{2030, 6, 1}, false, false},
                 // A clock set back a year, to a later day of that year: the claim compares the day of the year first.
                 {{2029, 12, 31}, true, false}};
    const DateTime last(2030, 12, 30, 8);
    PlayerUtils::Save("UILastDailyRewardTime", fmt::format("{}", last.Ticks()));
    engine::Preferences::SetString("LOGIN_DAY", "2030_12_30_0");
    for (const auto& [now, canClaim, isNew] : cases) {
        WallClock::Set(now);
        EXPECT_EQ(DailyLoginPanel::CanGetRewardToday(), canClaim) << now.ToString();
        // The last part of LOGIN_DAY counts the day's starts from 0. A date that is not later
        // gives the stored 0 plus 1, and a later one starts again at 0.
        EXPECT_EQ(LoginManager::instance()->GetLogInDay(), isNew ? 0 : 1) << now.ToString();
    }
    // A record that cannot be read as a date and a count is treated like a new day.
    engine::Preferences::SetString("LOGIN_DAY", "2030_x");
    EXPECT_EQ(LoginManager::instance()->GetLogInDay(), 0);
}

TEST_F(CompanionsTest, TheFirstStartOfADayResetsTheDailyCountsAndTheVeryFirstGivesOneTicket) {
    WallClock::Set({2030, 3, 9, 10});
    engine::Preferences::DeleteKey("LOGIN_DAY");
    engine::Preferences::DeleteKey("GIVE_LOTTERYTICKET");
    // Moves both counts off their fresh values, 0 and 3, so that a reset can be told from a count
    // left alone.
    const auto spend = [] {
        CommonDefine::CurrentResurrectionGiftCount.Set(2);
        LoginManager::SetSHOW_IOS_FREEVIDEO_DAILY(1);
    };
    spend();
    const int tickets = Holdings::Of(1801).Count();
    LoginManager& login = *LoginManager::instance();
    login.Initialize();
    EXPECT_TRUE(login.isNewDay);
    EXPECT_EQ(engine::Preferences::GetString("LOGIN_DAY"), "2030_3_9_0");
    EXPECT_EQ(CommonDefine::CurrentResurrectionGiftCount.Get(), 0);
    EXPECT_EQ(LoginManager::SHOW_IOS_FREEVIDEO_DAILY(), 3);
    EXPECT_EQ(Holdings::Of(1801).Count(), tickets + 1);
    EXPECT_EQ(engine::Preferences::GetInt("GIVE_LOTTERYTICKET"), 1);

    spend();
    // Cleared by hand, since the first start left it true; a true value below could then only come
    // from the second Initialize.
    login.isNewDay = false;
    login.Initialize();
    EXPECT_FALSE(login.isNewDay);
    EXPECT_EQ(engine::Preferences::GetString("LOGIN_DAY"), "2030_3_9_1");
    EXPECT_EQ(CommonDefine::CurrentResurrectionGiftCount.Get(), 2);
    EXPECT_EQ(LoginManager::SHOW_IOS_FREEVIDEO_DAILY(), 1);
    EXPECT_EQ(Holdings::Of(1801).Count(), tickets + 1);
}

class PetDetourTest : public RunTest {
protected:
    // The test works through GameRunUI, so the display is switched on before its body starts the
    // run.
    PetDetourTest() { showsDisplay = true; }

    engine::LoopbackServer server;
};

TEST_F(PetDetourTest, AStoppedDownloadLeavesTheRunPausedUnderThePetPanel) {
    engine::Network::OverrideReachable(true);
    engine::Settings::Set("pet-server", server.Url("/"));
    StartRoad("910_1");
    Spawn("<Node><PetModelManager/></Node>")->Get<PetModelManager>()->Initialize();
    GameRunUI& display = *GameRunUI::instance;
    ASSERT_TRUE(RunUntil([&] { return display.WeaponSkillBtn->IsActive(); }));
    display.ShowPetUI();
    ASSERT_TRUE(PetChooseUI::instance && PetChooseUI::instance->IsActiveAndEnabled());
    PetChooseUI& page = *PetChooseUI::instance;
    // The page may open on another pet. The limit of six turns makes a missing pet 32 fail the
    // assertion below instead of looping forever.
    for (int turn = 0; turn < 6 && page.petId != 32; ++turn) {
        page.OnNextClick();
        RunSeconds(1);
    }
    ASSERT_EQ(page.petId, 32);

    page.OnDownloadPet();
    DownloadPetPanel::instance->OnClose();
    NoticeUI::instance->OnConfirm();
    RunSeconds(1);
    EXPECT_FALSE(DownloadPetPanel::instance->IsActiveAndEnabled());
    EXPECT_TRUE(page.IsActiveAndEnabled());
    // Cancelling closes just the download dialog. The pet page is still open over the run, so the
    // run stays paused until that page is closed.
    EXPECT_EQ(Master::GameState(), GameState::Pause);

    page.OnClose();
    EXPECT_TRUE(RunUntil([] { return Master::IsGameRun(); }, 6));
}

}  // namespace
}  // namespace lumenar
