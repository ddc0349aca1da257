/*
 * Checks what saved times, counters and flags do when the clock moves forward, moves back or
 * passes midnight. Typically a test sets state through a manager or straight in the preferences,
 * moves the clock with PassSeconds or PassDays, and reads the result back. A new start of the game
 * is played either by Restart, which rebuilds the services from the save, or by a fresh object
 * that reads the same preferences. Clock moves add up within a test, so each step counts from
 * where the one before left the clock.
 */
#include "SystemsTest.h"

#include "systems/beasts/KillBeastManager.h"
#include "systems/common/SavedTime.h"
#include "systems/levels/ModelLevelManager.h"
#include "systems/levels/Online_Reward_Mananger.h"
#include "systems/levels/PhysicalSystem.h"
#include "systems/vip/VipManager.h"

namespace lumenar {

namespace {

using engine::DateTime;
using PassingTime = SystemsTest;

TEST_F(PassingTime, StaminaComesBackAndIsCreditedOnce) {
    // The fourth countdown is longer than any that the game saves.
    const struct {
        // After the saved countdown, a point comes back every 300 seconds. With 120 saved and 700
        // passed, points arrive at 120 and 420 and the next is due at 720, so 20 remain. A
        // countdown of 1'000'000'000 is cut to 300: points at 300 and 600, the next at 900, so 200
        // remain. At the limit of 100 the countdown rests at 300.
        int seconds, points, remaining, countdown = 120;
    } cases[] = {{100, 50, 20}, {700, 52, 20}, {86'400, 100, 300}, {700, 52, 200, 1'000'000'000}, {-3600, 50, 120}};
    for (const auto& test : cases) {
        Own(ItemID::Physical, 50);
        PlayerUtils::Save(PhysicalSystem::Save_Remain, test.countdown);
        SavedTime::WriteTicks(PhysicalSystem::Save_LastChange, DateTime::Now());
        PassSeconds(test.seconds);
        // The second start follows an exit that saved nothing.
        for (PhysicalSystem stamina : {PhysicalSystem(), PhysicalSystem()}) {
            // Read has to store what it credits at once. If the old time stayed in the
            // preferences, the second object would count the same 700 seconds again and reach 54
            // points.
            stamina.Read();
            EXPECT_EQ(stamina.getPhysicalPoint(), test.points) << test.seconds;
            EXPECT_EQ(stamina.getPhysicalRecoverRemainTime(), test.remaining) << test.seconds;
        }
    }
    // A time that cannot be read must count as no time away. Taken as a very early date, it would
    // fill the 50 points left by the last case up to 100.
    PlayerUtils::Save(PhysicalSystem::Save_LastChange, "junk");
    EXPECT_EQ(ModelLevelManager::instance()->getPhysicalNumber(), 50);
}

TEST_F(PassingTime, StaminaIsBoughtUpToItsLimitAndNeverSpentOncePermanent) {
    PhysicalSystem stamina;
    stamina.Read();
    Own(ItemID::Physical, 90);
    EXPECT_TRUE(stamina.buyPhysicalByPoint(30));
    EXPECT_EQ(stamina.getPhysicalPoint(), 100);
    Own(ItemID::Physical, 4);
    // A cost above the stock is refused whole: the 4 points stay, and a cost of exactly 4 still
    // passes.
    EXPECT_FALSE(stamina.costPhysicalPoint(5));
    EXPECT_EQ(stamina.getPhysicalPoint(), 4);
    EXPECT_TRUE(stamina.costPhysicalPoint(4));
    EXPECT_EQ(stamina.getPhysicalPoint(), 0);

    EXPECT_TRUE(stamina.buyPermanent());
    EXPECT_FALSE(stamina.buyPermanent());
    // The stock stood at 0 before the permanent purchase, so this spending succeeds without being
    // paid from it, and the points read 100 afterwards.
    EXPECT_TRUE(stamina.costPhysicalPoint(30));
    EXPECT_FALSE(stamina.buyPhysicalByPoint(5));
    EXPECT_EQ(stamina.getPhysicalPoint(), 100);
    PhysicalSystem restarted;
    restarted.Read();
    EXPECT_TRUE(restarted.isPermanent());
}

TEST_F(PassingTime, OnlineRewardsFollowEachOtherAndStartOverEachDay) {
    const auto rewards = Spawn("<Node><Online_Reward_Mananger/></Node>")->Get<Online_Reward_Mananger>();
    EXPECT_EQ(rewards->getToday(), "202631");
    EXPECT_EQ(rewards->GetTimeShow(), "领取");
    rewards->SetRewardState();
    PassSeconds(1);
    EXPECT_EQ(rewards->GetTimeShow(), "04:59");
    // This puts the clock 3599 seconds before the collection, which must not open the next reward.
    // The step after it lands exactly 300 seconds past the collection, the first moment at which
    // the reward is due.
    PassSeconds(-3600);
    EXPECT_FALSE(rewards->GetCanGetReward());
    PassSeconds(3600 + 299);
    EXPECT_TRUE(rewards->GetCanGetReward());
    rewards->SetRewardState();
    PassDays(1);
    EXPECT_EQ(rewards->GetReward(0).at(0).Count(), 100);

    // The manager is spawned after the table is replaced, because the new rows count from the next
    // load.
    ReplaceTable("Online_Reward_Config", "<Rows/>");
    const auto none = Spawn("<Node><Online_Reward_Mananger/></Node>")->Get<Online_Reward_Mananger>();
    EXPECT_FALSE(none->GetCanGetReward());
    EXPECT_EQ(none->GetTimeShow(), "");
    EXPECT_TRUE(none->GetReward(0).empty());

    // Times are minutes and rewards are item_count pairs joined by '#'. The last row therefore
    // gives 3 of item 2 and 4 of item 1.
    ReplaceTable("Online_Reward_Config", R"(<Rows><Row time="0" rewards="2_1"/><Row time="5" rewards="2_2"/>
        <Row time="10" rewards="2_3#1_4"/></Rows>)");
    const auto steps = Spawn("<Node><Online_Reward_Mananger/></Node>")->Get<Online_Reward_Mananger>();
    // Once the rows run out, the last one repeats with its own wait of 600 seconds.
    for (const auto& [wait, count] : {std::pair{300, 2}, {600, 3}, {600, 3}, {600, 3}}) {
        steps->SetRewardState();
        PassSeconds(wait - 1);
        EXPECT_FALSE(steps->GetCanGetReward()) << wait;
        PassSeconds(1);
        EXPECT_TRUE(steps->GetCanGetReward()) << wait;
        EXPECT_EQ(steps->GetReward(0).at(0).Count(), count);
    }
    EXPECT_EQ(steps->GetReward(1).at(0).itemId, 1);
}

// The day's keys run the year, the month and the day together: 11 January and 1 November write the same ones.
TEST_F(PassingTime, OnlineRewardsOfADayWhoseKeysAnotherDaySharesStartFromTheFirst) {
    const auto rewards = Spawn("<Node><Online_Reward_Mananger/></Node>")->Get<Online_Reward_Mananger>();
    // Goes back from 1 March to 11 January. The 294 days further down lead on to 1 November, and
    // both dates give "2026111".
    PassDays(-49);
    const std::string january = rewards->getToday();
    for (int collection = 0; collection < 4; ++collection) {
        rewards->SetRewardState();
        PassSeconds(1800);
    }
    PassDays(294);
    ASSERT_EQ(rewards->getToday(), january);
    // The four collections of January are still stored under this key. They must not count here,
    // so the first reward is open at once and the second follows after 300 seconds.
    EXPECT_TRUE(rewards->GetCanGetReward());
    EXPECT_EQ(rewards->GetReward(0).at(0).Count(), 100);
    rewards->SetRewardState();
    PassSeconds(300);
    EXPECT_TRUE(rewards->GetCanGetReward());
    EXPECT_EQ(rewards->GetReward(0).at(0).Count(), 200);
}

TEST_F(PassingTime, VipLastsItsDaysAcrossRestarts) {
    VipManager::instance->levelUp();
    EXPECT_FALSE(VipManager::instance->getDailyReward().empty());
    EXPECT_FALSE(VipManager::instance->isTodayCanGetDailyReward());
    // The steps add up to 5 days before the purchase, then 29 and 30 days after it: VIP holds on
    // day 29 and has ended on day 30. The manager is fetched anew each time because Restart
    // destroys the old one.
    for (const auto& [days, level] : {std::pair{-5, 1}, {34, 1}, {1, 0}}) {
        PassDays(days);
        Restart();
        EXPECT_EQ(VipManager::instance->getVipLevel(), level) << days;
        EXPECT_TRUE(VipManager::instance->isTodayCanGetDailyReward());
    }
}

TEST_F(PassingTime, VipKeepsItsStateUnderItsOwnKeys) {
    VipManager& vip = *VipManager::instance;
    const std::string today = std::to_string(VipHelp::getToday().Ticks());
    EXPECT_EQ(vip.LastFreeResurrectTime(), DateTime());
    vip.levelUp();
    // The keys are spelled out here because a value is found again only under the key it was saved
    // with.
    EXPECT_EQ(PlayerUtils::GetString("Create_Vip_Time"), today);
    vip.getDailyReward();
    EXPECT_EQ(PlayerUtils::GetInt("VIP_Prefix" + today), 1);
    PlayerUtils::Save("UITodayFreeResurrectCount", 2);
    EXPECT_EQ(vip.TodayFreeResurrectCount(), 2);
    vip.SetLastFreeResurrectTime(DateTime(2026, 2, 1, 9));
    EXPECT_EQ(PlayerUtils::GetString("UILastFreeResurrectTime"), std::to_string(DateTime(2026, 2, 1, 9).Ticks()));
}

TEST_F(PassingTime, DailyLimitsAndTheBeastsWaitEndWithTheirTime) {
    VipManager::instance->levelUp();
    VipManager::instance->SetTodayFreeResurrectCount(3);
    VipManager::instance->SetLastFreeResurrectTime(DateTime::Now());
    ModelLevelManager::instance()->SetSpecialLvChCount(0);
    KillBeastManager::instance->SetLastEnterBeastGame(DateTime::Now());
    KillBeastManager::instance->SetLastRecoverTime(DateTime::Now());
    EXPECT_EQ(KillBeastManager::instance->GetRefreshCycleTime(), 0);
    KillBeastManager::instance->SetCycleTimeIndex(7);
    for (const bool isNewDay : {false, true}) {
        // From noon, 0.3 days lead to 19:12 on the same day, and the second step to 02:24 on 2
        // March.
        PassDays(0.3);
        Restart();
        EXPECT_EQ(VipManager::instance->CanVipResurrectToday(), isNewDay);
        EXPECT_EQ(ModelLevelManager::instance()->SpecialLvChCount(), isNewDay ? 1 : 0);
        EXPECT_EQ(KillBeastManager::instance->IsFirstEnterBeastToday(), isNewDay);
    }
    EXPECT_EQ(KillBeastManager::instance->LastRecoverTime(), DateTime(2026, 3, 1, 12));
    EXPECT_EQ(KillBeastManager::instance->GetRefreshCycleTime(), 4 * 3'600'000);

    // A clock set back to before the last use opens no new day.
    VipManager::instance->SetLastFreeResurrectTime(DateTime::Now());
    PassDays(-3);
    Restart();
    EXPECT_FALSE(VipManager::instance->CanVipResurrectToday());
    EXPECT_EQ(ModelLevelManager::instance()->SpecialLvChCount(), 1);
}

TEST_F(PassingTime, TheBeastsComeRoundAndTheirSeenFlagsStaySet) {
    KillBeastManager& beasts = *KillBeastManager::instance;
    constexpr int kBeasts = 5;
    EXPECT_EQ(beasts.CurBeastIndex(), 0);
    EXPECT_EQ(beasts.CurBeastHealth(), beasts.GetBeastConfig()->BeastHealth);
    EXPECT_EQ(beasts.GetNextBeastConfig()->BeastId, 2);
    beasts.SetCurBeastIndex(kBeasts - 1);
    EXPECT_EQ(beasts.CurBeastIndex(), kBeasts - 1);
    EXPECT_EQ(beasts.GetBeastConfig()->BeastId, kBeasts);
    EXPECT_EQ(beasts.GetNextBeastConfig()->BeastId, 1) << "after the last comes the first";
    // An index equal to the number of beasts wraps to 0 and does not stay on the last beast.
    beasts.SetCurBeastIndex(kBeasts);
    EXPECT_EQ(beasts.CurBeastIndex(), 0);

    EXPECT_TRUE(beasts.ShowEnterTips());
    EXPECT_FALSE(beasts.BeastTutorialEnd());
    beasts.SetShowEnterTips(false);
    // The call itself marks the tutorial as ended, whatever its argument: false is passed and the
    // flag still reads true.
    beasts.SetBeastTutorialEnd(false);
    EXPECT_FALSE(beasts.ShowEnterTips()) << "shown once, the tips stay off";
    EXPECT_TRUE(beasts.BeastTutorialEnd());
    beasts.SetShowEnterTips(true);
    EXPECT_FALSE(beasts.ShowEnterTips());
}

}  // namespace

}  // namespace lumenar
