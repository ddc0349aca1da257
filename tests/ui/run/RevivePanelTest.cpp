/*
 * Drives the revive panel from a death to its two ways out, reviving and giving up, and checks
 * what each costs, shows and pays. The tests start a run with StartRoad, set the counters that
 * decide whether a revive is free, bring the panel up through Show() and then call its button
 * handlers directly. Nearly all state sits in shared singletons (facade, item manager, VIP
 * manager, level goal), so a test sets each value it depends on before it shows the panel. The
 * later tests let the level end around the panel, in either order, and follow the result panel
 * frame by frame.
 */
#include "core/items/ItemManager.h"
#include "core/text/LanguageManager.h"
#include "engine/app/Platform.h"
#include "engine/ui/Label.h"
#include "core/blackboard/GameDataManager.h"
#include "game/run/goals/LevelModelManager.h"
#include "game/run/flow/Master.h"
#include "support/RunTest.h"
#include "systems/levels/LevelType.h"
#include "systems/spending/PriceItem.h"
#include "systems/vip/VipManager.h"
#include "ui/bridge/DataController.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/bridge/PanelNames.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/menu/challenges/ChallengeResultPanel.h"
#include "ui/menu/unlocks/AchievementManager.h"
#include "ui/run/CommonDefine.h"
#include "ui/run/panels/GameRessurectPanel.h"
#include "ui/run/panels/GameResultUI.h"

namespace lumenar {
namespace {

/// While it lasts, the game runs on an iPhone.
struct OnIos {
    // The destructor sets Android rather than the kind it found, so these scopes must not be
    // nested, and the code around them has to expect Android.
    OnIos() { engine::Platform::SetKind(engine::PlatformKind::Ios); }
    ~OnIos() { engine::Platform::SetKind(engine::PlatformKind::Android); }
};

/// The revive panel over a run, as a death brings it up.
class RevivePanelTest : public RunTest {
protected:
    // Hides a panel left from an earlier call first, so that each call is a new showing which
    // decides afresh between free and paid. The frame run afterwards comes before any caller reads
    // the panel.
    static GameRessurectPanel& Show() {
        UIManager::instance->HidePanel(PanelNames::GameResurrectPanel());
        NXUIInterface::instance->ShowResurrect();
        RunFrames();
        return *GameRessurectPanel::instance;
    }
    // Judges by the button's caption and checks the currency node on the way. Where
    // TakesIosPaths() is false the node must be hidden for both answers; where it is true, a
    // charged revive must show it and a free one must not.
    static bool IsFree(const GameRessurectPanel& panel) {
        const bool free = panel.btnText->text == LanguageManager::GetString("免费复活");
        EXPECT_EQ(!free && DataController::TakesIosPaths(), panel.currency->node->IsActiveSelf())
            << "a price is shown exactly when the revive is charged, which only the iOS paths do";
        return free;
    }
    static Vec3 Local(Ref<Node> node) { return node->LocalPosition(); }
    static VipManager& Vip() { return *VipManager::instance; }
};

TEST_F(RevivePanelTest, ItIsFreeOnTheFirstLevelTheFirstTimeAndForAVipsDailyRevivesWhichComeBackTheNextDay) {
    NXUIInterface& facade = *NXUIInterface::instance;
    StartRoad("970_1_1", 25, 1);
    // Any value but 0 means the first revive is used. With 4 here, the free offer can come from
    // the level alone.
    facade.SetIsFirstResurrect(4);
    EXPECT_TRUE(IsFree(Show())) << "the first level";

    StartRoad("970_1_1", 25, 2);
    // On level 2 the first-level rule no longer applies, so the answer turns on this flag: 0 gives
    // a free revive, 1 a charged one.
    facade.SetIsFirstResurrect(0);
    EXPECT_TRUE(IsFree(Show())) << "the first revive";
    facade.SetIsFirstResurrect(1);
    EXPECT_FALSE(IsFree(Show()));
    {
        // The answer is the same as on Android, but the check inside IsFree() now demands a
        // visible price.
        const OnIos ios;
        EXPECT_FALSE(IsFree(Show()));
    }

    ItemManager::instance->AddItem(ItemID::VIP, 1);
    const int daily = Vip().GetVipRessurectCount();
    // With a daily count of 0, the next line would store -1 and "one left" would mean nothing.
    ASSERT_GT(daily, 0);
    Vip().SetTodayFreeResurrectCount(daily - 1);
    // The counter holds for the day of this time. Stamped now, daily - 1 leaves one revive and
    // daily leaves none.
    Vip().SetLastFreeResurrectTime(engine::DateTime::Now());
    EXPECT_TRUE(IsFree(Show())) << "one left today";
    Vip().SetTodayFreeResurrectCount(daily);
    EXPECT_FALSE(IsFree(Show())) << "none left today";
    for (const double daysAgo : {1.0, 364.0}) {
        // Filled again on each pass, because showing the panel on a later day has set the counter
        // back to 0.
        Vip().SetTodayFreeResurrectCount(daily);
        Vip().SetLastFreeResurrectTime(engine::DateTime::Now().AddDays(-daysAgo));
        EXPECT_TRUE(IsFree(Show())) << daysAgo << " days after the last";
        EXPECT_EQ(Vip().TodayFreeResurrectCount(), 0);
    }
}

TEST_F(RevivePanelTest, AVipsFreeReviveIsSpentOnlyOnceTheFirstReviveIsUsed) {
    NXUIInterface& facade = *NXUIInterface::instance;
    StartRoad("970_1_1", 25, 2);
    ItemManager::instance->AddItem(ItemID::VIP, 1);
    Vip().SetTodayFreeResurrectCount(0);
    facade.SetIsFirstResurrect(0);

    // Both free revives are open here: the flag is 0 and the VIP has used none. The flag goes to 1
    // and the VIP's counter stays at 0, so the first revive is taken before the daily one.
    Show().OnResurrection();
    EXPECT_TRUE(Master::IsGameRun());
    EXPECT_EQ(facade.IsFirstResurrect(), 1) << "the facade granted it";
    EXPECT_EQ(Vip().TodayFreeResurrectCount(), 0);

    Show().OnResurrection();
    EXPECT_TRUE(Master::IsGameRun());
    EXPECT_EQ(facade.IsFirstResurrect(), 1);
    EXPECT_EQ(Vip().TodayFreeResurrectCount(), 1) << "the VIP's own";
    // The difference is taken without its sign, so a stamp counts as fresh within five seconds
    // either way.
    EXPECT_LT(std::abs((engine::DateTime::Now() - Vip().LastFreeResurrectTime()).TotalSeconds()), 5);
}

TEST_F(RevivePanelTest, ABeginnerIsPointedToTheUpgradeAndAfterItToTheReviveButton) {
    const OnIos ios;  // where a paid revive shows its price
    NXUIInterface& facade = *NXUIInterface::instance;
    // The hint depends on the hero being at level 1; it is gone further down, once he is raised to
    // 2.
    ASSERT_EQ(ItemManager::instance->GetItem(ItemID::Role1).Level(), 1);
    // Both levels lie past the first, where every revive is free, and on either side of the limit
    // of 3 that decides about the finger below.
    for (const int level : {2, 4}) {
        SCOPED_TRACE(level);
        StartRoad("970_1_1", 25, level);
        facade.SetIsFirstResurrect(1);
        GameRessurectPanel& panel = Show();
        ASSERT_TRUE(panel.BlackMask->IsActiveSelf());
        EXPECT_EQ(panel.BlackMask->Parent(), panel.UpLevelBtn->Parent());
        EXPECT_TRUE(engine::Near(Local(panel.BlackMask), {0, 0, -400}));
        EXPECT_TRUE(panel.fingerObj->IsActiveSelf());
        EXPECT_TRUE(engine::Near(Local(panel.fingerObj), Local(panel.UpLevelBtn) + Vec3{94, -36, 0}));

        panel.ResetMaskAndFinger();
        EXPECT_FALSE(panel.BlackMask->IsActiveSelf());
        // Local positions can be compared only under one parent, so the shared parent is checked
        // before the offset from the button.
        EXPECT_EQ(panel.fingerObj->Parent(), panel.FuHuoBtn->Parent());
        EXPECT_TRUE(engine::Near(Local(panel.fingerObj), Local(panel.FuHuoBtn) + Vec3{110, -36, 0}));
        EXPECT_EQ(panel.fingerObj->IsActiveSelf(), level > 3) << "beside a price, only past the third level";
    }

    facade.SetIsFirstResurrect(0);
    EXPECT_TRUE(Show().fingerObj->IsActiveSelf()) << "a free revive leaves it where it points";
    ItemManager::instance->UpgradeItemTo(ItemID::Role1, 2);
    facade.SetIsFirstResurrect(1);
    GameRessurectPanel& panel = Show();
    EXPECT_FALSE(panel.BlackMask->IsActiveSelf() || panel.fingerObj->IsActiveSelf()) << "no hint once upgraded";
    EXPECT_TRUE(panel.player && panel.player->Parent() == panel.rolePos && panel.playerAni);
    // The panel has been shown several times by now. One child means that the hero of the showing
    // before was removed, not covered by the new one.
    EXPECT_EQ(panel.rolePos->Children().size(), 1u) << "each showing stands the hero anew";
}

TEST_F(RevivePanelTest, GivingUpOffersTheIosGiftAWhileAndThenLeadsToTheResultOrTheChallengesResult) {
    NXUIInterface& facade = *NXUIInterface::instance;
    StartRoad("970_1_1", 25, 2);
    ASSERT_EQ(engine::Platform::Kind(), engine::PlatformKind::Android);
    {
        const OnIos ios;
        ASSERT_TRUE(AchievementManager::GetVideoPos(-1));
        // Sets both gift counters, gives up and reports whether the gift panel came up. An offered
        // gift is hidden again, so the next call cannot mistake it for its own.
        const auto offersGift = [&](int ever, int inThisGame) {
            CommonDefine::CurrentResurrectionGiftCount.Set(ever);
            CommonDefine::FreeResurrectionGiftInaGameCount.Set(inThisGame);
            Show().OnClose();
            RunFrames();
            const Ref<Node> gift = UIManager::instance->GetPanel("RessurectGiftPanel");
            const bool isOffered = gift && gift->IsActive();
            if (isOffered) UIManager::instance->HidePanel("RessurectGiftPanel", true);
            return isOffered;
        };
        // Five gifts ever and one in this game still allow another. Six ever, or two in this game,
        // refuse it even with the other counter at 0.
        EXPECT_TRUE(offersGift(5, 1));
        EXPECT_FALSE(offersGift(6, 0));
        EXPECT_FALSE(offersGift(0, 2));
    }
    // The refused gifts led on to the ordinary result. Left up, it would fail the last check,
    // which wants the challenge's result alone.
    UIManager::instance->HidePanel(PanelNames::GameResultPanel());

    StartRoad("970_1_1", 25, 2);  // a run ends once
    facade.curLvType = LevelType::ChallengLv;
    Show().OnClose();
    RunFrames();
    EXPECT_TRUE(ChallengeResultPanel::instance && ChallengeResultPanel::instance->node->IsActive());
    EXPECT_FALSE(GameResultUI::instance && GameResultUI::instance->node->IsActive());
}

TEST_F(RevivePanelTest, ABossThatFallsWhileThePanelIsUpEndsTheLevelWithOneResultAndOnePay) {
    // The boss's end goes on while the hero lies dead: it may come before the player gives up, or after.
    struct Case {
        bool endsFirst;
        bool showsFinish;
    };
    for (const Case c : {Case{true, false}, Case{true, true}, Case{false, false}, Case{false, true}}) {
        SCOPED_TRACE(fmt::format("ends first {}, finish {}", c.endsFirst, c.showsFinish));
        StartRoad("970_1_1", 25, 2);
        LevelModelManager& goal = *LevelModelManager::Instance();
        goal.type = LevelType::HoldTime;
        goal.minStartNum = 0;
        GameDataManager::setVal(G_DataType::Coin_Collection, 40);
        // The pay is worked out before the level ends, along with the coins held, so the sum below
        // is independent of what the end does to either.
        const int pay = NXUIInterface::instance->GetPlayerSingleRoundCurrencyWithAdd(ItemID::Coin);
        const int coins = ItemManager::instance->GetItem(ItemID::Coin).Count();
        int shown = 0;
        Ref<Node> result;
        // Counts each time the result comes up, not the frames it stays. It holds the node as well
        // as the fact, so a result replaced by another between two calls counts twice once the old
        // node is gone or inactive.
        const auto countShowings = [&] {
            const Ref<Node> now = UIManager::instance->GetPanel(PanelNames::GameResultPanel());
            const bool isUp = now && now->IsActive();
            if (isUp && !(result && result->IsActive())) ++shown;
            result = isUp ? now : nullptr;
        };

        GameRessurectPanel& panel = Show();
        if (c.endsFirst) goal.OnLevelEnd(!c.showsFinish);
        for (int frame = 0; frame < 30; ++frame, RunFrames()) countShowings();
        panel.OnClose();
        // Counted straight after closing, so a result opened at once is seen before OnLevelEnd()
        // can act on it.
        countShowings();
        if (!c.endsFirst) goal.OnLevelEnd(!c.showsFinish);
        for (int frame = 0; frame < 60 * 7; ++frame, RunFrames()) countShowings();

        EXPECT_EQ(ItemManager::instance->GetItem(ItemID::Coin).Count(), coins + pay) << "the run's coins, once";
        EXPECT_EQ(shown, 1);
        ASSERT_TRUE(GameResultUI::instance && GameResultUI::instance->node->IsActive());
        // A finalPoint of -1 marks the result of a death. If the level ended first, its own count
        // must stand even though the player gave up afterwards.
        EXPECT_EQ(GameResultUI::instance->finalPoint != -1, c.endsFirst) << "the level's own count, or the death's";
        UIManager::instance->HidePanel(PanelNames::GameResultPanel());
    }
}

TEST_F(RevivePanelTest, ALevelThatEndsWhileThePanelIsUpTakesItsReviveAwayUnspent) {
    // A VIP's daily revive, which a tap on the panel spends at once.
    for (const bool showsFinish : {false, true}) {
        SCOPED_TRACE(fmt::format("finish {}", showsFinish));
        StartRoad("970_1_1", 25, 2);
        LevelModelManager& goal = *LevelModelManager::Instance();
        goal.type = LevelType::HoldTime;
        goal.minStartNum = 0;
        ItemManager::instance->AddItem(ItemID::VIP, 1);
        Vip().SetTodayFreeResurrectCount(0);
        // With the first revive used, a tap would draw on the VIP's counter, which is the one
        // checked below.
        NXUIInterface::instance->SetIsFirstResurrect(1);

        GameRessurectPanel& panel = Show();
        goal.OnLevelEnd(!showsFinish);
        RunFrames();
        const bool isOffered = panel.node->IsActive();
        EXPECT_FALSE(isOffered) << "the level's end leaves nothing to revive for";
        // Taps only if the panel is wrongly still up, so that the counter below also tells whether
        // the stale offer could be spent.
        if (isOffered) panel.OnResurrection();
        EXPECT_EQ(Vip().TodayFreeResurrectCount(), 0) << "no revive spent";
        EXPECT_FALSE(Master::IsGameRun()) << "the hero stays down behind the level's end";
        ASSERT_TRUE(RunUntil([] { return GameResultUI::instance && GameResultUI::instance->node->IsActive(); }, 7));
        EXPECT_NE(GameResultUI::instance->finalPoint, -1) << "the level's own result";
        UIManager::instance->HidePanel(PanelNames::GameResultPanel());
    }
}

TEST_F(RevivePanelTest, GivingUpWhileTheLevelsBoxWaitsLeadsToTheWonResult) {
    StartRoad("970_1_1", 25, 2);
    LevelModelManager& goal = *LevelModelManager::Instance();
    goal.type = LevelType::HoldTime;
    goal.minStartNum = 0;
    // With this node in the scene, OnLevelEnd() enters the waiting state instead of going on to
    // the result; the assertion below makes sure of it.
    Spawn(R"(<Node extends="Game/RewardEnd" position="0 0 200"/>)");
    goal.OnLevelEnd(false);
    ASSERT_TRUE(goal.isWaitBigRewardState);
    GameDataManager::setVal(G_DataType::Coin_Collection, 40);
    const int pay = NXUIInterface::instance->GetPlayerSingleRoundCurrencyWithAdd(ItemID::Coin);
    const int coins = ItemManager::instance->GetItem(ItemID::Coin).Count();
    int shown = 0;
    bool wasUp = false;

    Show().OnClose();
    for (int frame = 0; frame < 60 * 7; ++frame, RunFrames()) {
        const bool isUp = GameResultUI::instance && GameResultUI::instance->node->IsActive();
        // Adds 1 only on a frame where the result is up and was not up on the frame before.
        shown += isUp && !wasUp;
        wasUp = isUp;
    }
    ASSERT_TRUE(GameResultUI::instance && GameResultUI::instance->node->IsActive());
    EXPECT_EQ(shown, 1);
    EXPECT_NE(GameResultUI::instance->finalPoint, -1) << "the boss has fallen: the level is won without its box";
    EXPECT_EQ(ItemManager::instance->GetItem(ItemID::Coin).Count(), coins + pay) << "the run's coins, once";
    EXPECT_FALSE(goal.isWaitBigRewardState);
    UIManager::instance->HidePanel(PanelNames::GameResultPanel());
}

}  // namespace
}  // namespace lumenar
