/*
 * Drives the side games' menu pages and their managers through a running UI: a lottery wheel, a
 * beast hunt that throws coins, a stove that assembles prizes, reward and gift panels, a boss's
 * walk and an arena. A typical test opens a page, presses its buttons by calling their handlers,
 * steps frames or seconds, and compares holdings, labels and node positions with values read
 * beforehand. Random outcomes are pinned by overwriting the drawn prize, the coin amounts or the
 * table weights after the code has set them. The tests on saving count file replacements or
 * compare the save file's bytes, because a spin or a coin in flight has to hold the save until its
 * pay is booked. Managers, clock, preferences and card table are reached through singletons or
 * statics, so the order of giving items, running frames and taking a baseline matters.
 */
#include <fstream>
#include <set>
#include <nlohmann/json.hpp>

#include "core/config/PathConfig.h"
#include "core/preferences/PlayerUtils.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/SaveFolder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "support/RunTest.h"
#include "systems/beasts/KillBeastManager.h"
#include "systems/common/Holdings.h"
#include "systems/eggs/OpenEggManager.h"
#include "systems/levels/ModelLevelManager.h"
#include "systems/spending/ConfigAnalyse.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/bridge/PanelNames.h"
#include "ui/bridge/TestUIInterface.h"
#include "ui/framework/effects/CharacterLabels.h"
#include "ui/framework/effects/SimpleTweenAni.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/menu/arena/ActivityTables.h"
#include "ui/menu/arena/UIActivityManager.h"
#include "ui/menu/beasts/BeastRewardPanel.h"
#include "ui/menu/beasts/BeastWidgets.h"
#include "ui/menu/beasts/KillBeastPanel.h"
#include "ui/menu/gifts/FragGifPanel.h"
#include "ui/menu/hosts/SystemHosts.h"
#include "ui/menu/lottery/LotteryPanel.h"
#include "ui/menu/lottery/LotteryUI.h"
#include "ui/menu/map/UIBossActionManager.h"
#include "ui/menu/stove/ElectricManager.h"
#include "ui/menu/stove/StovePanel.h"
#include "ui/menu/widgets/PanelSteps.h"

namespace lumenar {
namespace {

using engine::DateTime, engine::WallClock;

// Fixture with shorthands for holdings and pages. The count given may be negative, which takes
// items away: Give(pet, 1 - Count(pet)) leaves exactly one, whether none or three were held
// before.
class SideGamesTest : public RunTest {
protected:
    static int Count(int itemId) { return Holdings::Of(itemId).Count(); }
    static void Give(int itemId, int count) { ItemManager::instance->AddItem(itemId, count); }

    /// Once it is up: a page sells nothing before.
    template <class Panel>
    static Ref<Panel> Open(const std::string& name) {
        UIManager::instance->ShowPanel(name, 0);
        const Ref<Panel> panel = UIManager::instance->GetPanel(name)->Get<Panel>();
        // Waits only for pages that derive from IptvPanel. The constexpr test discards the branch
        // for other panel types, so they need no IsOpening to compile. The wait ends as soon as
        // the page is up.
        if constexpr (std::is_base_of_v<IptvPanel, Panel>) RunUntil([&] { return !panel->IsOpening(); }, 1);
        return panel;
    }
};

// Counts how many of the 100 whole rolls lead to each of the twelve prizes. The expected counts
// add up to 100, so each one is also that prize's chance in percent.
TEST_F(SideGamesTest, WholeRollsGiveTheOddsThatTheWheelsPageShows) {
    const auto wheel = Open<LotteryUI>("LotteryUI_IOS");
    std::array<int, 12> wins{};
    // Awards are numbered from 1 and the array from 0. The checked at() makes an award outside 1
    // to 12 throw instead of writing beyond the array.
    for (int roll = 0; roll < 100; ++roll) ++wins.at(wheel->AwardForRoll(roll) - 1);
    EXPECT_EQ(wins, (std::array{5, 20, 10, 5, 1, 10, 5, 6, 6, 6, 6, 20}));
}

// Two tickets are given and the button is pressed twice, yet only one ticket may go: the second
// press falls into a running spin and must be ignored.
TEST_F(SideGamesTest, TheNeedleStopsOnThePrizeThatOneTicketBuys) {
    const auto wheel = Open<LotteryUI>("LotteryUI_IOS");
    for (const int prize : {1, 7, 12}) {
        Give(LotteryUI::kTicket, 2);
        const int tickets = Count(LotteryUI::kTicket);
        wheel->OnClickStartBtn();
        wheel->OnClickStartBtn();
        // Has to follow the press, since it replaces the prize chosen for this spin. Set earlier,
        // it could be overwritten by the press itself.
        wheel->targetAward = prize;
        ASSERT_TRUE(RunUntil([&] { return !wheel->isRotating; }, 10));
        // Prizes lie 30 degrees apart and the angle falls as the number rises: prize 1 rests at
        // 345, prize 7 at 165 and prize 12 at 15. The needle may stop about one degree off.
        EXPECT_NEAR(wheel->objNeedle->LocalEuler().z, 375 - 30 * prize, 1.01f);
        EXPECT_EQ(Count(LotteryUI::kTicket), tickets - 1);
    }
    // These are lower bounds on the whole holding after the three spins, not on the gain, so
    // whatever the player held at the start counts towards them.
    EXPECT_GE(Count(ItemID::Coin), 5000);
    EXPECT_GE(Count(ItemID::Diamond), 1100);
}

/// A kill between a purchase and its pay must cost neither: nothing is written in between, and then both at once.
TEST_F(SideGamesTest, ATicketIsSavedWithItsPrizeAndAHitWithItsCoins) {
    int writes = 0;
    using engine::Files;
    // Adds one for each write that reached the Replaced step and nothing for other steps, so one
    // completed save counts once however many steps it reports.
    Files::ObserveWrites([&](Files::WriteStep step) { writes += step == Files::WriteStep::Replaced; });
    const auto wheel = Open<LotteryUI>("LotteryUI_IOS");
    Give(LotteryUI::kTicket, 1);
    // Lets the save of the ticket just given go out before the counter is cleared. Otherwise that
    // write could be taken for one made during the spin.
    RunFrames();
    writes = 0;
    wheel->OnClickStartBtn();
    wheel->targetAward = 2;
    RunSeconds(1);
    EXPECT_EQ(writes, 0);
    ASSERT_TRUE(RunUntil([&] { return !wheel->isRotating; }, 10));
    RunFrames();
    // Exactly one write: the spent ticket and its prize reach the disk together. Two would mean
    // that a state with only one of them had been saved in between.
    EXPECT_EQ(writes, 1);

    KillBeastPanel::Show(0);
    const Ref<Node> beast = UIManager::instance->GetPanel(PanelNames::KillBeastPanel());
    RunFrames();
    // The same reasoning for the beast: the counter starts from zero once the page has settled,
    // the hit must cause no write for a second, and a write must follow when the coins have been
    // counted.
    writes = 0;
    const int coins = Count(ItemID::Coin);
    beast->Send("OnRedBtnClick");
    RunSeconds(1);
    EXPECT_EQ(writes, 0);
    ASSERT_TRUE(RunUntil([&] { return Count(ItemID::Coin) > coins; }, 10));
    ASSERT_TRUE(RunUntil([&] { return writes > 0; }, 10));
    // The observer holds a reference to the local counter, so an empty function takes its place
    // before the counter goes out of scope.
    Files::ObserveWrites({});
}

/// Nothing that the player can do while the wheel turns or settles takes its page away: it comes to rest, the ticket
/// pays its prize once, and the save, held until then, is written with both.
TEST_F(SideGamesTest, TheWheelsPageOutlastsItsSpinAndLetsTheSaveGoAtRest) {
    using engine::Input, engine::InputEvent, engine::Key, engine::Preferences;
    // The save's own file, once what was handed to the saving thread has landed; a focus loss also writes the ad
    // counters, in a file of their own, which must not count.
    const auto saved = [] {
        Preferences::AwaitWrites();
        std::ifstream file(engine::SaveFolder::Path() / engine::SaveFile::kCurrentName, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    // The frames between down and up let the page see the key as pressed. The release is only
    // queued here and is taken up by the frames that the caller runs next.
    const auto press = [](Key key) {
        Input::Push(InputEvent::KeyDown(key));
        RunFrames();
        Input::Push(InputEvent::KeyUp(key));
    };
    const std::pair<const char*, std::function<void(LotteryUI&)>> interruptions[] = {
        {"its close button", [](LotteryUI& wheel) { wheel.OnClose(); }},
        {"the back key", [&](LotteryUI&) { press(Key::Escape); }},
        {"a loss of the focus",
         [](LotteryUI&) {
             Input::Push({InputEvent::Kind::FocusLost});
             RunFrames();
             Input::Push({InputEvent::Kind::FocusGained});
         }},
        {"the ticket's page over it, closed by the back key",
         [&](LotteryUI& wheel) {
             wheel.OnClickBuyLotteryTicket();
             press(Key::Escape);
         }},
    };
    // One page serves all eight rounds, four interruptions each tried while turning and while
    // settling. A round that closed the page would therefore also spoil those after it.
    const auto wheel = Open<LotteryUI>("LotteryUI_IOS");
    for (const auto& [what, interrupt] : interruptions) {
        for (const bool isSettling : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", what, isSettling ? "settling" : "turning"));
            Give(LotteryUI::kTicket, 1);
            RunFrames();
            const int tickets = Count(LotteryUI::kTicket), diamonds = Count(ItemID::Diamond);
            const std::string before = saved();
            wheel->OnClickStartBtn();
            wheel->targetAward = 2;
            // Picks the moment to interrupt: isAdjust marks the settling phase, while a rotTime
            // above 1 means that the wheel is well into its turn.
            ASSERT_TRUE(RunUntil([&] { return isSettling ? wheel->isAdjust : wheel->rotTime > 1; }, 10));
            // Half a turn more to settle, so that it is still under way when the interruption is over.
            if (isSettling) wheel->objNeedle->Rotate(Vec3::Forward(), 180);
            interrupt(*wheel);
            RunFrames();
            // Shows that the spin outlived the interruption. Without this the next comparison
            // would prove nothing, as a wheel already at rest is allowed to save.
            ASSERT_TRUE(wheel->isRotating);
            EXPECT_EQ(saved(), before) << "nothing is saved while the wheel turns";
            EXPECT_TRUE(wheel->node->IsActive());
            // Matters most after the ticket's page was laid over the wheel: the back key must have
            // closed that page alone and left the wheel on top again.
            EXPECT_TRUE(UIManager::instance->GetTopPanel() == wheel->node);
            ASSERT_TRUE(RunUntil([&] { return !wheel->isRotating; }, 10));
            RunFrames();
            EXPECT_EQ(Count(LotteryUI::kTicket), tickets - 1);
            EXPECT_EQ(Count(ItemID::Diamond), diamonds + 20);
            EXPECT_TRUE(RunUntil([&] { return saved() != before; }, 5)) << "the ticket and its prize are saved at rest";
        }
    }
}

/// Coins still in the air when the beast's page is hidden, other than by its close, hold nothing back: the save goes on
/// being written, and the coins pay once the page is open again, each once however often the page is hidden on it, in
/// flight or on the floor. A page destroyed with coins in the air holds nothing back either.
TEST_F(SideGamesTest, ClosingTheBeastWithCoinsInTheAirDoesNotHoldTheSaveBack) {
    int writes = 0;
    using engine::Files;
    Files::ObserveWrites([&](Files::WriteStep step) { writes += step == Files::WriteStep::Replaced; });
    // Probes whether the save is held: after clearing the counter it gives one diamond, so that
    // there is something to save, and expects a write within five seconds. Coins must not be used
    // for this, as the test counts them.
    const auto expectWritesGoOn = [&] {
        RunFrames();
        writes = 0;
        Give(ItemID::Diamond, 1);
        EXPECT_TRUE(RunUntil([&] { return writes > 0; }, 5));
    };
    KillBeastPanel::Show(0);
    const Ref<Node> beast = UIManager::instance->GetPanel(PanelNames::KillBeastPanel());
    const Ref<Node> container = KillBeastPanel::instance->BeastRewardsContainer;
    RunFrames();
    const int coins = Count(ItemID::Coin);
    beast->Send("OnRedBtnClick");
    RunFrames(2);
    const auto drops = container->GetAllInChildren<ThrowItem>();
    ASSERT_EQ(drops.size(), 2u);
    // Replaces the possible amounts with a single one, so the two coins of this hit must pay 2 x 7
    // = 14 whatever is drawn.
    for (const Ref<ThrowItem>& drop : drops) drop->CoinNums = {7};
    // Closed at once, in flight, and again once they lie on the floor.
    for (const float after : {0.f, 2.5f}) {
        RunSeconds(after);
        KillBeastPanel::Hide();
        expectWritesGoOn();
        // The probe above has let time pass with the page hidden, and still no coin has paid:
        // hidden coins wait rather than being collected.
        EXPECT_EQ(Count(ItemID::Coin), coins);
        KillBeastPanel::Show(0);
        // Only the first round finds the coins in flight after reopening. They hold the save
        // again, so the diamond given here must stay unwritten for a second.
        if (after == 0) {
            RunFrames();
            writes = 0;
            Give(ItemID::Diamond, 1);
            RunSeconds(1);
            EXPECT_EQ(writes, 0) << "shown again, the coins in the air hold the save again";
        }
    }
    // Nobody touches the coins here; they collect themselves after their stay, and the container
    // is empty once both have gone.
    EXPECT_TRUE(RunUntil([&] { return container->GetAllInChildren<ThrowItem>().empty(); }, 10));
    EXPECT_EQ(Count(ItemID::Coin), coins + 14);

    RunSeconds(1);
    beast->Send("OnRedBtnClick");
    RunFrames(2);
    ASSERT_EQ(container->GetAllInChildren<ThrowItem>().size(), 2u);
    // The second argument has the page destroyed, not just hidden. Its two coins are lost unpaid,
    // which is why the count below stays at 14 above the start, and their hold on the save must
    // end with them.
    UIManager::instance->HidePanel(PanelNames::KillBeastPanel(), true);
    expectWritesGoOn();
    EXPECT_EQ(Count(ItemID::Coin), coins + 14);
    Files::ObserveWrites({});
}

/// Closing the beast's page collects the coins that its hits threw, in the air or on the floor: they are counted and
/// saved with the hits at once, and a page that is then destroyed, as on leaving the game, takes none of them along.
TEST_F(SideGamesTest, ClosingTheBeastCollectsItsCoinsAndSavesThemWithTheHits) {
    KillBeastPanel::Show(0);
    const Ref<Node> beast = UIManager::instance->GetPanel(PanelNames::KillBeastPanel());
    const Ref<Node> container = KillBeastPanel::instance->BeastRewardsContainer;
    RunFrames();
    const int coins = Count(ItemID::Coin), health = KillBeastManager::instance->CurBeastHealth();
    for (const float after : {0.f, 2.5f}) {
        SCOPED_TRACE(after == 0 ? "in the air" : "on the floor");
        beast->Send("OnRedBtnClick");
        RunFrames(2);
        const auto drops = container->GetAllInChildren<ThrowItem>();
        ASSERT_EQ(drops.size(), 2u);
        for (const Ref<ThrowItem>& drop : drops) drop->CoinNums = {7};
        RunSeconds(after);
        // Taken after the wait and right before closing, so the 14 coins can only come from the
        // close itself, not from a coin that paid earlier.
        const int before = Count(ItemID::Coin);
        KillBeastPanel::instance->OnClose();
        EXPECT_EQ(Count(ItemID::Coin), before + 14);
        RunFrames();
        EXPECT_FALSE(engine::Preferences::IsHeld());
        KillBeastPanel::Show(0);
        // Long enough for a coin left behind in the container to end its stay and pay a second
        // time, which would push the count beyond 14.
        RunSeconds(5);
        EXPECT_EQ(Count(ItemID::Coin), before + 14) << "a collected coin pays once";
        RunSeconds(1);
    }
    // Each of the two hits takes one point of health, and collecting the coins must not undo or
    // repeat that.
    EXPECT_EQ(KillBeastManager::instance->CurBeastHealth(), health - 2);
    beast->Send("OnRedBtnClick");
    RunFrames(2);
    for (const Ref<ThrowItem>& drop : container->GetAllInChildren<ThrowItem>()) drop->CoinNums = {7};
    KillBeastPanel::instance->OnClose();
    // Destroys the page with no frame in between, so the coins must already have been booked
    // inside OnClose. With the two rounds above, that makes three hits of two coins at 7 each, or
    // 42.
    UIManager::instance->HidePanel(PanelNames::KillBeastPanel(), true);
    RunFrames();
    EXPECT_EQ(Count(ItemID::Coin), coins + 42);
}

/// A newer table with fewer beasts than the save's index counted sends the hunt round to the first beast, which keeps
/// the wounds (and a chest that waits), no more than its own health, instead of leaving the hunt closed for good.
TEST_F(SideGamesTest, ABeastThatANewerTableLacksGivesWayToTheFirst) {
    // Puts a table of two beasts where the manager reads its configuration; initialize then has to
    // load it again, because the singleton was set up before.
    engine::Files::Write(PathConfig::getFilePath(ConfigType::XML, "KillBeastConfig", true),
                         R"(<ArrayOfKillBeastConfig><KillBeastConfig BeastId="1" BeastHealth="20" KillReward="2_400"/>
                            <KillBeastConfig BeastId="2" BeastHealth="30" KillReward="2_600"/></ArrayOfKillBeastConfig>)");
    KillBeastManager& beasts = *KillBeastManager::instance;
    beasts.initialize();
    const struct {
        int index, health, kept;
    } cases[] = {{4, 45, 20}, {4, 7, 7}, {4, 0, 0}, {-1, 12, 12}};
    // Index 4 lies beyond the two beasts and -1 before the first; both must become 0. Health 45 is
    // cut to the first beast's 20, 7 is kept, and 0 stays 0, the state of a killed beast whose
    // chest still waits.
    for (const auto& [index, health, kept] : cases) {
        SCOPED_TRACE(fmt::format("beast {} at {}", index + 1, health));
        // Writes the stored index directly under its key, as an earlier save would have left it,
        // instead of going through the manager.
        PlayerUtils::Save("CurBeastIndex", index);
        beasts.SetCurBeastHealth(health);
        KillBeastPanel::Show(0);
        RunFrames();
        EXPECT_TRUE(UIManager::instance->GetPanel(PanelNames::KillBeastPanel())->IsActive());
        EXPECT_EQ(beasts.CurBeastIndex(), 0);
        EXPECT_EQ(beasts.CurBeastHealth(), kept);
        KillBeastPanel::instance->OnClose();
        RunFrames();
    }
}

/// The counter rolls 39 at a time while more than 20 are left, then 9; the second hit of a combo counts one, every
/// tenth follow-up praises; a kill resets the chest to where its tweens start.
TEST_F(SideGamesTest, TheBeastRollsItsCoinsInStepsAndCountsCombos) {
    KillBeastPanel::Show(0);
    const auto beast = KillBeastPanel::instance;
    RunFrames();
    // Reads the number that the digits are heading for, not the one they show in mid-roll.
    // RotateAnis starts with the lowest digit, so the loop runs from the back: targets 9, 3, 1
    // give 139.
    const auto shown = [&] {
        int number = 0;
        for (std::size_t i = beast->RotateAnis.size(); i-- > 0;) number = number * 10 + beast->RotateAnis[i]->targetNum;
        return number;
    };
    const int coins = Count(ItemID::Coin);
    ASSERT_LT(coins + 100, 999'999);
    // One step is taken per frame. From 100 the counter goes to 39, then 78; 22 are left, still
    // more than 20, but a further 39 would overshoot and stops at 100. From 15 it goes to 9, then
    // 15.
    for (const auto& [gain, steps] : {std::pair{100, std::vector{39, 78, 100}}, std::pair{15, std::vector{9, 15}}}) {
        const int before = Count(ItemID::Coin);
        Give(ItemID::Coin, gain);
        for (const int step : steps) {
            RunFrames();
            EXPECT_EQ(shown(), before + step) << gain;
        }
    }

    beast->isTest = false;
    // Hits come 0.15 seconds apart, close enough to form one combo. The label shows the
    // follow-ups, one less than the hits: "1" at the second hit and "10" at the eleventh, where
    // the first praise is due.
    for (int hit = 1; hit <= 11; ++hit) {
        beast->OnRedBtnClick();
        RunSeconds(0.15f);
        if (hit == 2) {
            EXPECT_EQ(beast->ComboCountLab->text, "1");
        }
        EXPECT_EQ(beast->ComboTips->IsActive(), hit >= 2) << hit;
    }
    EXPECT_EQ(beast->ComboCountLab->text, "10");
    EXPECT_TRUE(beast->GreatTips->IsActive());
    EXPECT_FALSE(beast->PerfectTips->IsActive());
    // A pause of a little over three seconds without a hit ends the combo and hides its label.
    RunSeconds(3.2f);
    EXPECT_FALSE(beast->ComboTips->IsActive());

    const auto chest = beast->ChestObj->node->GetAll<SimpleTweenAni>();
    ASSERT_GE(chest.size(), 2u);
    // Hits on until the beast is dead and its chest taken, with a limit of 40 so that a beast that
    // never dies cannot hang the test. The reward page is closed whenever it appears, since
    // closing it also grants the reward.
    for (int hit = 0; hit < 40 && !KillBeastManager::instance->HasGotCurReward(); ++hit) {
        beast->OnRedBtnClick();
        RunSeconds(0.15f);
        if (BeastRewardPanel::instance && BeastRewardPanel::instance->node->IsActive()) BeastRewardPanel::instance->OnClose();
    }
    // The reward page may come up only after the last hit, so closing goes on while frames run
    // until the manager reports the reward as taken.
    ASSERT_TRUE(RunUntil([&] {
        if (BeastRewardPanel::instance && BeastRewardPanel::instance->node->IsActive()) BeastRewardPanel::instance->OnClose();
        return KillBeastManager::instance->HasGotCurReward();
    }, 10));
    // The second tween holds the scale that the chest starts from; the size check above guards
    // this index.
    EXPECT_LT(engine::Distance(beast->ChestObj->node->LocalScale(), chest[1]->from), 1e-3f);
}

/// The countdown after a chest starts again from the whole cycle when the clock goes back; a page opened again
/// counts on from the opening of the chest, and once the cycle has passed it brings the next beast at once.
TEST_F(SideGamesTest, TheBeastsCountdownSurvivesAClockSetBackAndCatchesUpAtTheNextOpening) {
    // A clock set by hand moves only through Advance, which makes the countdown texts below exact
    // to the second.
    WallClock::Set({2030, 6, 1});
    const Ref<KillBeastManager> beasts = KillBeastManager::instance;
    // One point of health left, so a single hit kills the beast and starts the countdown.
    beasts->SetCurBeastHealth(1);
    KillBeastPanel::Show(0);
    const auto beast = KillBeastPanel::instance;
    RunFrames();
    beast->OnRedBtnClick();
    ASSERT_TRUE(RunUntil([&] {
        if (BeastRewardPanel::instance && BeastRewardPanel::instance->node->IsActive()) BeastRewardPanel::instance->OnClose();
        return beasts->HasGotCurReward();
    }, 10));
    RunFrames();
    ASSERT_EQ(beast->MidTimeLab->text, "01:00:00") << "the clock stands still";

    WallClock::Advance(engine::TimeSpan::FromMinutes(20));
    RunFrames();
    EXPECT_EQ(beast->MidTimeLab->text, "00:40:00");
    // Ten minutes before the chest was opened: 20 forward, 30 back. The elapsed time would be
    // negative, and the display must show the full hour instead of 01:10:00.
    WallClock::Advance(engine::TimeSpan::FromMinutes(-30));
    RunFrames(2);
    EXPECT_EQ(beast->MidTimeLab->text, "01:00:00") << "set back, it counts the whole cycle again";

    beast->OnClose();
    // Now five minutes after the chest, which leaves 55. Had the step back moved the start of the
    // cycle, 15 minutes would have passed since then and the label would read 00:45:00.
    WallClock::Advance(engine::TimeSpan::FromMinutes(15));
    KillBeastPanel::Show(0);
    RunFrames();
    EXPECT_EQ(beast->MidTimeLab->text, "00:55:00") << "counted from the chest, not from the display";
    EXPECT_TRUE(beasts->HasGotCurReward());

    beast->OnClose();
    // More than the one-hour cycle passes while the page is closed, so opening it must move to the
    // next beast, restore full health from its configuration, and swap the countdown for the
    // playing view.
    WallClock::Advance(engine::TimeSpan::FromHours(2));
    const int index = beasts->CurBeastIndex();
    KillBeastPanel::Show(0);
    RunFrames();
    EXPECT_EQ(beasts->CurBeastIndex(), index + 1);
    EXPECT_FALSE(beasts->HasGotCurReward());
    EXPECT_EQ(beasts->CurBeastHealth(), beasts->GetBeastConfig()->BeastHealth);
    EXPECT_FALSE(beast->MidText->IsActive());
    EXPECT_TRUE(beast->RightPart->IsActive());
    WallClock::Reset();
}

// Covers draws with fewer items than the ten that the page has room for: such a page must finish
// its animation and show just the items there are.
TEST_F(SideGamesTest, AShortTenDrawShowsWhatItHas) {
    LotteryResultPanel::Show(LotteryType::十连抽, OpenEggFrom::NONE, {1, -1, 1, false, {}});
    const auto panel = LotteryResultPanel::instance;
    for (int row = 0; row < 4; ++row) {
        // Shortens the draw object that the manager hands out, so later pages see the change too.
        // The draw on the open page is left whole by comparing pointers, which is why that page
        // still shows ten cells and the next one three.
        if (const auto draw = OpenEggManager::Instance().GetOpenEggItem(0, 1); draw != panel->openInfos) draw->items.resize(3);
    }
    ASSERT_TRUE(RunUntil([&] { return !panel->isAni; }, 5));
    EXPECT_EQ(panel->rewardContainer->ChildCount(), 10);
    panel->OnClose();

    LotteryResultPanel::Show(LotteryType::十连抽, OpenEggFrom::NONE, {1, -1, 1, false, {}});
    ASSERT_TRUE(RunUntil([&] { return !LotteryResultPanel::instance->isAni; }, 5));
    EXPECT_EQ(LotteryResultPanel::instance->rewardContainer->ChildCount(), 3);
}

TEST_F(SideGamesTest, AnOwnedPrizeTurnsIntoCoinsAndDiamondsAndATurningWheelStaysOpen) {
    // Leaves exactly one of each of the six pets, so that whichever pet the prize brings is
    // already owned and has to be converted.
    for (int pet = ItemID::Pet1; pet < ItemID::Pet1 + 6; ++pet) Give(pet, 1 - Count(pet));
    const auto wheel = Open<LotteryUI>("LotteryUI_IOS");
    const int coins = Count(ItemID::Coin), diamonds = Count(ItemID::Diamond);
    wheel->IOSGetAward(2);
    EXPECT_EQ(Count(ItemID::Coin), coins + 1000);
    EXPECT_EQ(Count(ItemID::Diamond), diamonds + 20);
    // Tips appear with time, so they are read after half a second, hidden ones included. Their
    // order counts: first that the item is already owned, then what it was turned into, then the
    // diamonds won.
    RunSeconds(0.5f);
    std::vector<std::string> tips;
    for (const auto& label : UIManager::instance->AlertTipPanel->GetAllInChildren<engine::Label>(engine::Inactive::Include))
        tips.push_back(label->text);
    EXPECT_EQ(tips, (std::vector<std::string>{"您已拥有该物品", "自动转为:" + Holdings::Of(ItemID::Coin).name + "x1000",
                                              "恭喜获得:" + Holdings::Of(ItemID::Diamond).name + "x20"}));

    Give(LotteryUI::kTicket, 1);
    wheel->OnClickStartBtn();
    RunSeconds(1);
    // The close is ignored while the wheel turns and the page stays registered. The same call at
    // rest removes it, so GetPanel then finds nothing.
    wheel->OnClose();
    EXPECT_TRUE(UIManager::instance->GetPanel("LotteryUI_IOS"));
    ASSERT_TRUE(RunUntil([&] { return !wheel->isRotating; }, 10));
    wheel->OnClose();
    EXPECT_FALSE(UIManager::instance->GetPanel("LotteryUI_IOS"));
}

TEST_F(SideGamesTest, TenPrizesLandInTwoRowsOfFive) {
    LotteryResultPanel::Show(LotteryType::十连抽, OpenEggFrom::NONE, {1, -1, 1, false, {}});
    const auto panel = LotteryResultPanel::instance;
    ASSERT_TRUE(RunUntil([&] { return !panel->isAni; }, 5));
    // The cells are given one more animation length, with a little to spare, before their places
    // are measured.
    RunSeconds(panel->aniDuration + 0.1f);
    ASSERT_EQ(panel->rewardContainer->ChildCount(), 10);
    for (int i = 0; i < 10; ++i) {
        const Vec3 place = panel->rewardContainer->Child(i)->LocalPosition();
        // The column is i % 5 and the row i / 5, counted downwards: cell 7 belongs in column 2 of
        // row 1, two rewardXDis to the right of tenPos and one rewardYDis below it.
        EXPECT_NEAR(place.x, panel->tenPos.x + panel->rewardXDis * static_cast<float>(i % 5), 0.01f) << i;
        EXPECT_NEAR(place.y, panel->tenPos.y - panel->rewardYDis * static_cast<float>(i / 5), 0.01f) << i;
    }
}

// With an empty prize list the draw cannot succeed. The 20 chips are enough to start an assembly,
// so the press is accepted, and they must still be there when it ends.
TEST_F(SideGamesTest, AFailedDrawCostsNothing) {
    Give(ElectricManager::kChip, 20);
    ElectricManager::instance->lotteryItems.clear();
    const auto stove = Open<StovePanel>(StovePanel::Name);
    stove->OnGetRewardClick();
    ASSERT_TRUE(stove->isMakeEle);
    ASSERT_TRUE(RunUntil([&] { return !stove->isMakeEle; }, 5));
    EXPECT_EQ(Count(ElectricManager::kChip), 20);
}

TEST_F(SideGamesTest, ChipsStandInForMissingComponentsAndEachPrizeTopsTheOwnList) {
    // Empties the components and the chips first, so that the lack computed below depends only on
    // what the test gives.
    for (int itemId = ElectricManager::kFirstComponent; itemId <= ElectricManager::kChip; ++itemId) {
        ItemManager::instance->UseItem(itemId, Count(itemId));
    }
    Give(1401, 1);
    Give(1403, 1);
    Give(ElectricManager::kChip, 7);
    // The lack is counted in chips. Components 1400 and 1402 are absent and need five chips each,
    // ten together; with 7 in hand 3 are lacking, and the next 3 bring it to 0.
    EXPECT_EQ(ElectricManager::ElectricRewardLackCount(), 3);
    Give(ElectricManager::kChip, 3);
    EXPECT_EQ(ElectricManager::ElectricRewardLackCount(), 0);

    const auto stove = Open<StovePanel>(StovePanel::Name);
    stove->OnGetRewardClick();
    stove->OnGetRewardClick();
    ASSERT_TRUE(RunUntil([&] { return !stove->isMakeEle; }, 5));
    for (const int itemId : {1400, 1401, 1402, 1403, ElectricManager::kChip}) EXPECT_EQ(Count(itemId), 0) << itemId;
    ASSERT_EQ(stove->myRewardInfos.size(), 1u) << "two presses make one assembly";

    stove->AddMyRewardInfo(ItemID::Coin);
    stove->AddMyRewardInfo(ItemID::Diamond);
    std::vector<float> heights;
    for (const Ref<Node>& line : stove->myRewardInfos) heights.push_back(line->LocalPosition().y);
    // The lines stand 20 apart, from 90 for the list's first entry to 130 for its third.
    EXPECT_EQ(heights, (std::vector<float>{90, 110, 130}));
    // A copy, because OnClose empties the page's own list. The copied references then show that
    // the nodes themselves are destroyed shortly afterwards, as a reference to a destroyed node
    // tests false.
    const std::vector<Ref<Node>> lines = stove->myRewardInfos;
    stove->OnClose();
    EXPECT_TRUE(stove->myRewardInfos.empty());
    RunSeconds(0.1f);
    for (const Ref<Node>& line : lines) EXPECT_FALSE(line);
}

TEST_F(SideGamesTest, DropsFollowTheirWeightsAndReturnOnlyOnALaterDay) {
    ElectricManager& stove = *ElectricManager::instance;
    WallClock::Set({2030, 6, 1});
    // The rows are shared with the manager, so changing a weight here changes its table. With no
    // weight anywhere, only a roll of 0 can still drop something, and that is the first row.
    for (const auto& row : stove.dropItems) row->prablity = 0;
    int drops = 0;
    for (int i = 0; i < 20000; ++i) {
        const int drop = stove.GetDropElectricItemId();
        ASSERT_TRUE(drop == 0 || drop == stove.dropItems.front()->itemId) << drop;
        drops += drop != 0;
    }
    EXPECT_GT(drops, 0) << "a roll of 0 drops the first row even at no weight";
    // Fewer than 60 in 20000 rolls keeps this rare case below 0.3 percent.
    EXPECT_LT(drops, 60);

    const auto last = stove.dropItems.back();
    // A weight of 1000 covers the whole range of rolls, so this row, now the only one, must drop
    // every time.
    last->prablity = 1000;
    stove.dropItems = {last};
    for (int i = 0; i < 3000; ++i) ASSERT_EQ(stove.GetDropElectricItemId(), last->itemId);
    // Fills the row's daily count. From here on a draw returns 0 until a new day clears the
    // counts.
    stove.AddTodayGetCount(last->itemId, last->dailyCount);
    const int other = last->itemId == ElectricManager::kChip ? ElectricManager::kFirstComponent : ElectricManager::kChip;
    stove.AddTodayGetCount(other, 1);
    // A day is new when its day of the year or its year is past the last reset's; each drop caps the row again.
    const std::pair<DateTime, int> days[] = {
        {{2030, 6, 1, 23}, 0}, {{2030, 5, 20}, 0}, {{2029, 12, 1}, last->itemId}, {{2030, 1, 1}, last->itemId}};
    for (const auto& [day, drop] : days) {
        WallClock::Set(day);
        EXPECT_EQ(stove.GetDropElectricItemId(), drop) << day.ToString();
        if (drop != 0) stove.AddTodayGetCount(last->itemId, last->dailyCount);
    }
    EXPECT_EQ(stove.GetTodayElectricCount(other), 0) << "a new day clears the counts of the items that did not drop";
}

TEST_F(SideGamesTest, ADigitRollsUpwardsFasterTheFurtherItHasToGoAndComesToRestOnItsSlots) {
    const auto digit = Spawn("<Node extends=\"UI/Games/Roller\"/>")->Get<RotateNumAniV2>();
    ASSERT_TRUE(digit);
    digit->speed = 1;
    // The digit that a label shows: the last character of its newest cell's sprite.
    const auto shows = [](const Ref<UI_SpriteLabel>& label) {
        const auto& cells = label->node->Children();
        // A label without cells gives '?', which makes the comparison fail readably instead of
        // reading from an empty list.
        return cells.empty() ? '?' : cells.back()->Get<engine::Picture>()->sprite->name.back();
    };
    const auto labels = [&] {
        return std::string{shows(digit->topSprite), shows(digit->midSprite), shows(digit->btoSprite)};
    };
    std::vector<int> passed;
    digit->MoveToNum(9);
    EXPECT_EQ(labels(), "901") << "the previous, shown and next digit";
    int last = digit->curNum, frames = 0;
    // Notes how many frames went by before each change of the digit; the exchange hands over the
    // frame count and starts it again from zero. The nine entries thus show how the pace changes
    // along the way.
    ASSERT_TRUE(RunUntil([&] {
        ++frames;
        if (digit->curNum != last) passed.push_back(std::exchange(frames, 0)), last = digit->curNum;
        return digit->curNum == 9;
    }, 10));
    ASSERT_EQ(passed.size(), 9u) << "0 to 9 passes every digit";
    EXPECT_LT(passed.front() * 3, passed.back()) << "the first steps are the fastest";
    RunFrames(2);
    EXPECT_EQ(digit->topSprite->node->LocalPosition(), digit->topPos);
    EXPECT_EQ(digit->midSprite->node->LocalPosition(), digit->midPos);
    EXPECT_EQ(digit->btoSprite->node->LocalPosition(), digit->btoPos);

    // The neighbours wrap around: above a resting 9 stands 8 and below it 0. A new target must not
    // relabel the slots before the digit has moved.
    EXPECT_EQ(labels(), "890");
    digit->MoveToNum(0);
    EXPECT_EQ(labels(), "890");
    int steps = 0;
    last = digit->curNum;
    ASSERT_TRUE(RunUntil([&] {
        if (digit->curNum != last) ++steps, last = digit->curNum;
        return digit->curNum == 0;
    }, 10));
    EXPECT_EQ(steps, 1) << "9 to 0 is one step up";
}

/// A coin thrown with the panel's own weights comes to rest on the floor line, ignores a touch in flight, waits
/// there until touched, pays one of its amounts once with its tip kept on the screen, and then goes.
TEST_F(SideGamesTest, ACoinDropRestsOnTheFloorUntilCollectedAndPaysOnce) {
    KillBeastPanel::Show(0);
    const auto beast = KillBeastPanel::instance;
    RunFrames();
    const Ref<BeastDropItem> drop = AddCell<BeastDropItem>(beast->BeastRewardsContainer, beast->dropPrefab);
    ThrowItem& coin = *drop->throwItem;
    // A stay of 1000 seconds rules out that the coin collects itself during the test, so only a
    // touch can pay.
    coin.StayTime = 1000;
    coin.Angle = coin.AngleOffset = 0;
    // Both possible starting points are made the same, at x = 450, so it does not matter from
    // which side the coin is thrown.
    coin.FromPosL = coin.FromPosR = coin.FromPosR.WithX(450);
    const int coins = Count(ItemID::Coin);
    drop->Show();
    RunFrames();
    // This touch comes while the coin flies and must do nothing; the unchanged count after four
    // seconds confirms it.
    coin.OnClickItem();
    RunSeconds(4);
    EXPECT_EQ(Count(ItemID::Coin), coins);
    EXPECT_FLOAT_EQ(drop->node->LocalPosition().y, coin.FloorPos.y);

    coin.OnClickItem();
    RunFrames(3);
    const int paid = Count(ItemID::Coin) - coins;
    EXPECT_NE(std::ranges::find(coin.CoinNums, paid), coin.CoinNums.end()) << paid;
    ASSERT_FALSE(beast->CoinTipsContainer->Children().empty());
    // The coin was thrown from x = 450, but its tip starts at 300, held back so that the text
    // stays on the screen.
    EXPECT_EQ(beast->CoinTipsContainer->Children().back()->Get<BeastCoinTips>()->FromPos.x, 300);
    RunSeconds(1);
    // Once collected, the drop is destroyed, and the count must not have risen again by then.
    EXPECT_FALSE(drop);
    EXPECT_EQ(Count(ItemID::Coin) - coins, paid);
}

/// A tip rises while it fades in, stays, rises as far again while it fades out, and only then may be taken again.
TEST_F(SideGamesTest, ACoinTipRisesTwiceAroundItsStayAndIsFreeOnlyAtTheEnd) {
    KillBeastPanel::Show(0);
    const auto beast = KillBeastPanel::instance;
    RunFrames();
    const Ref<BeastCoinTips> tip = AddCell<BeastCoinTips>(beast->CoinTipsContainer, beast->coinTipPrefab);
    tip->FromPos = {40, 10, 0};
    tip->movePos = {0, 50, 0};
    tip->StayTime = 1;
    tip->moveTime = 0.5f;
    tip->Show(12);
    EXPECT_EQ(tip->NumLabel->text, "+12");
    EXPECT_EQ(tip->NumLabel->color.a, 0);
    // Checks one moment of the tip: how many times movePos it has risen, its opacity and whether
    // it may be reused. From y = 10 one rise leads to 60 and two lead to 110.
    const auto at = [&](float rises, float alpha, bool free, const char* when) {
        EXPECT_LT(Distance(tip->node->LocalPosition(), tip->FromPos + tip->movePos * rises), 0.01f) << when;
        EXPECT_NEAR(tip->NumLabel->color.a, alpha, 0.01f) << when;
        EXPECT_EQ(tip->Available, free) << when;
    };
    at(0, 0, false, "shown");
    // The phases end at 0.5, 1.5 and 2 seconds. The checks fall at 0.6, 1.4 and 2.2, a little
    // inside or after each phase, so that frame lengths do not matter.
    RunSeconds(0.6f);
    at(1, 1, false, "risen");
    RunSeconds(0.8f);
    at(1, 1, false, "staying");
    RunSeconds(0.8f);
    at(2, 0, true, "gone");
}

/// A coin lands as often as its bounces allow and rests on the last landing; one whose bounce would leave too slowly
/// rests on its first. Either way it pays once it has lain still for its stay.
TEST_F(SideGamesTest, ACoinStopsBouncingAfterItsCountOrAWeakBounceAndThenWaitsItsStay) {
    KillBeastPanel::Show(0);
    const auto beast = KillBeastPanel::instance;
    RunFrames();
    // With a damping of 0.2 the bounces stay strong enough to use up the count of 3. A damping of
    // 1 leaves no bounce, so the first landing is the last.
    for (const auto& [damping, landings] : {std::pair{0.2f, 3}, std::pair{1.f, 1}}) {
        const Ref<BeastDropItem> drop = AddCell<BeastDropItem>(beast->BeastRewardsContainer, beast->dropPrefab);
        ThrowItem& coin = *drop->throwItem;
        coin.BounceCount = 3;
        coin.Damping = damping;
        coin.StayTime = 1;
        const int coins = Count(ItemID::Coin);
        drop->Show();
        int landed = 0;
        float lastY = drop->node->LocalPosition().y, still = 0;
        ASSERT_TRUE(RunUntil([&] {
            // Looks for the payment first, so the frame that pays adds nothing to the time at
            // rest. That time grows only while the height stays the same and starts again with
            // each movement.
            if (Count(ItemID::Coin) > coins) return true;
            const float y = drop->node->LocalPosition().y;
            // A landing puts the coin on the floor line exactly.
            if (y == coin.FloorPos.y && lastY != y) ++landed;
            still = y == lastY ? still + Time::Delta() : 0;
            lastY = y;
            return false;
        }, 10)) << damping;
        EXPECT_EQ(landed, landings) << damping;
        EXPECT_NEAR(still, coin.StayTime, 0.1f) << damping;
        RunSeconds(1);
    }
}

TEST_F(SideGamesTest, EverySpareFragmentIsExchangedAndEnoughOthersBecomeThePet) {
    Give(31, 1);
    Give(32, 1);
    const int coins = Count(ItemID::Coin);
    // Rewards are written as id_count, parted by commas. Pets 31 and 32 are owned, so the four
    // fragments 1040 and 1041 bring 8000 coins together. Of the sixteen 1042 fragments fifteen
    // become pet 33 and one is left.
    BeastRewardPanel::Show(ConfigAnalyse::ChangeStringToItems("1040_3,1041_1,1042_16"), true, "", "", 5, nullptr, 0);
    BeastRewardPanel::instance->OnClose();
    EXPECT_EQ(Count(ItemID::Coin) - coins, 8000);
    EXPECT_EQ(Count(1040), 0);
    EXPECT_EQ(Count(33), 1);
    EXPECT_EQ(Count(1042), 1);
}

/// Confirming grants each reward with one tip line each; a shorter list later reuses the cells and hides the rest,
/// and closing grants all the same but answers false.
TEST_F(SideGamesTest, RewardsAreGrantedEitherWayAndOnlyAConfirmShowsTheirLines) {
    std::vector<bool> answers;
    const auto answer = [&](bool confirmed) { answers.push_back(confirmed); };
    const std::vector<Item> items = ConfigAnalyse::ChangeStringToItems("1_60,2_500,20_2");
    const int diamonds = Count(ItemID::Diamond), coins = Count(ItemID::Coin), twenties = Count(20);
    BeastRewardPanel::Show(items, true, "", "", 5, answer, 0);
    const auto panel = BeastRewardPanel::instance;
    // Counts cells by their own active flag, so the result does not depend on whether the panel
    // around them is visible.
    const auto shownCells = [&] {
        return std::ranges::count_if(panel->Container->Children(), [](const Ref<Node>& cell) { return cell->IsActiveSelf(); });
    };
    EXPECT_EQ(shownCells(), 3);
    // Removes older tips, so that the label searched for below can only come from this
    // confirmation.
    UI_TransformExtension::DeleteAllChild(UIManager::instance->AlertTipPanel);
    panel->OnConfirm();
    EXPECT_EQ(Count(ItemID::Diamond) - diamonds, 60);
    EXPECT_EQ(Count(ItemID::Coin) - coins, 500);
    EXPECT_EQ(Count(20) - twenties, 2);
    std::string lines;
    // Builds the expected text: one line for each reward, with its name and count, all joined in a
    // single label.
    for (const auto& item : items) lines += fmt::format("获得{}×{}\n", item.name, item.Count());
    const auto labels = UIManager::instance->AlertTipPanel->GetAllInChildren<engine::Label>();
    EXPECT_TRUE(std::ranges::any_of(labels, [&](const auto& label) { return label->text == lines; })) << lines;

    BeastRewardPanel::Show(ConfigAnalyse::ChangeStringToItems("2_7"), true, "", "", 5, answer, 0);
    EXPECT_EQ(shownCells(), 1);
    // The three cells of the first list still exist; two are merely hidden and stay ready for a
    // longer list.
    EXPECT_EQ(panel->Container->Children().size(), 3u);
    UI_TransformExtension::DeleteAllChild(UIManager::instance->AlertTipPanel);
    // Lets the deletion of the old tips take effect, so that any label found after closing would
    // be a new one.
    RunFrames();
    panel->OnClose();
    EXPECT_EQ(Count(ItemID::Coin) - coins, 507);
    EXPECT_TRUE(UIManager::instance->AlertTipPanel->GetAllInChildren<engine::Label>().empty());
    EXPECT_EQ(answers, (std::vector{true, false}));
}

TEST_F(SideGamesTest, ALevelsFragmentsAreGrantedOnlyWhenConfirmed) {
    NXUIInterface::instance->SetUIInterface(std::make_unique<TestUIInterface>());
    ModelLevelManager::instance()->SetCurLevelID(5);
    // Closing declines the gift and the level stays unclaimed, which is what allows the page to be
    // opened and confirmed afterwards.
    Open<FragGifPanel>("FragGifPanel")->OnClose();
    EXPECT_FALSE(NXUIInterface::instance->HasGetLevelFrag());

    const auto gift = Open<FragGifPanel>("FragGifPanel");
    gift->OnConfirm();
    EXPECT_TRUE(NXUIInterface::instance->HasGetLevelFrag());
    ASSERT_FALSE(gift->rewards.empty());
    // Compares the whole holding with the reward, so fragments granted by the earlier close would
    // show up here as well.
    EXPECT_EQ(Count(gift->rewards[0].itemId), gift->rewards[0].Count());
    // The cells stand xDis apart, the middle one (or the one right of the middle) at zero.
    const std::vector<Ref<Node>> cells = gift->rewardPos->Children();
    const int count = static_cast<int>(gift->rewards.size());
    ASSERT_GE(std::ssize(cells), count);
    for (int i = 0; i < count; ++i) {
        // Counts from the end of the children, as older cells may still stand in front. Three
        // rewards lie at -1, 0 and 1 times xDis, four at -2, -1, 0 and 1.
        EXPECT_FLOAT_EQ(cells[cells.size() - count + i]->LocalPosition().x, gift->xDis * static_cast<float>(i - count / 2));
    }
}

/// Names a skill by its own number as item id.
class SkillsAsItems : public TestUIInterface {
    int getSkillItemId(int skillId) override { return skillId; }
};

TEST_F(SideGamesTest, TheHostsStandPrizeModelsAndNameSkills) {
    NXUIInterface::instance->SetUIInterface(std::make_unique<SkillsAsItems>());
    PetInfImpl pets;
    EXPECT_EQ(pets.GetSkillName(0), "");
    EXPECT_EQ(pets.GetSkillName(ItemID::Coin), Holdings::Of(ItemID::Coin).name);

    OpenEggInfImpl eggs;
    const Ref<Node> box = Spawn("<Node rotation=\"0 90 0\"/>");
    // Prize 851 is shown with the model of 856, so that model is fetched separately and the two
    // names are compared.
    const Ref<Node> disguised = EquipManagerV2::instance->GetEquipModel(856);
    const Ref<Node> weapon = eggs.GetShowModel(OpenEggFrom::装备, 851, box);
    ASSERT_TRUE(weapon && disguised);
    EXPECT_EQ(weapon->Name(), disguised->Name());
    EXPECT_EQ(weapon->Parent(), box);
    EXPECT_TRUE(Near(weapon->LocalScale(), Vec3::One() * 0.5f, 1e-4f));
    EXPECT_TRUE(Near(weapon->LocalPosition(), Vec3{}, 1e-4f));
    // A mech that cannot be made is reported without ending the test, so the checks on the kinds
    // without a model still run.
    if (const Ref<Node> mech = eggs.GetShowModel(OpenEggFrom::炮台, 1100, box)) {
        EXPECT_TRUE(Near(mech->LocalScale(), Vec3::One() * 35, 1e-3f));
        EXPECT_TRUE(Near(mech->LocalPosition(), Vec3{200, -200, 0}, 1e-3f));
    } else {
        ADD_FAILURE() << "no mech prize";
    }
    EXPECT_FALSE(eggs.GetShowModel(OpenEggFrom::宠物, 31, box));
    EXPECT_FALSE(eggs.GetShowModel(OpenEggFrom::NONE, 850, box));
}

TEST_F(SideGamesTest, ABossWalksAndLeavesOnce) {
    using enum UIBossActionType;
    UIBossAction boss;
    boss.actions = {{1, 3, 3, 9, stayIn, 0, ""}, {2, 8, 9, 9, stayIn, 0, ""}};
    // The boss remembers what it has done, so the order of the visits matters. Level 8 asked twice
    // gives first the walk from place 3, then the stay at 9; level 9 gives the removal once and
    // nothing afterwards.
    const std::tuple<int, int, UIBossActionType> visits[] = {{2, 0, outEye}, {3, 3, stayIn}, {7, 3, stayIn}, {8, 3, move}, {8, 9, stayIn}, {9, 9, destroy}, {9, 0, outEye}, {10, 0, outEye}};
    for (const auto& [level, place, action] : visits) {
        const auto step = boss.GetLvelConfig(level);
        // No step means that the boss is not to be seen, which the table writes as place 0 with
        // outEye.
        EXPECT_EQ(step ? step->positionId : 0, place) << level;
        EXPECT_EQ(step ? step->acType : outEye, action) << level;
        // A walk ends on the node of the step it walks to.
        if (action == move) {
            EXPECT_EQ(step->targetId, 9);
        }
    }
}

TEST_F(SideGamesTest, TheArenaAnswersAnEmptyOrAReadTextAndOffersThreeOpponents) {
    UIActivityManager arena;
    std::vector<bool> answers;
    arena.GetActivityRankData([&](bool isRead) { answers.push_back(isRead); });
    // The callback stays registered over several texts. The empty text answers false, while the
    // cut-off one and the one without data give no answer, so the next entry in the list comes
    // from the full text below.
    for (const char* text : {"", "{", R"({"status":1,"data":{}})"}) arena.ParseData(text);
    EXPECT_EQ(arena.GetRandomData(), nullptr);
    EXPECT_GE(arena.FindPerfectRank(3, {}).score, 500);

    // Doubled braces are literal ones for fmt. Player id has rank id and a score of 900 - 100 *
    // id: player 1 has 800, player 3 has 600 and player 7 has 200.
    const auto entry = [](int id) { return fmt::format(R"({{"uid":"{0}","fight":{1},"score":{1},"rank":{0},"nickname":"n"}})", id, 900 - 100 * id); };
    arena.ParseData(fmt::format(R"({{"status":1,"data":{{"id":2,"endTime":5,"myRank":{},"fightRank":{{"a":{},"b":{},"c":{},"d":{}}}}}}})", entry(2), entry(1), entry(3), entry(5), entry(7)));
    EXPECT_EQ(answers, (std::vector{false, true})) << "a text that cannot be read gets no answer";
    EXPECT_TRUE(arena.GetRankData(2)->isMine);
    std::set<int> opponents;
    const auto offered = arena.GetChanllenges(nullptr);
    for (const auto& opponent : offered.value()) opponents.insert(opponent->userId);
    // The player's own entry, 2, is never offered, and of the other four the one furthest down, 7,
    // is left out.
    EXPECT_EQ(opponents, (std::set{1, 3, 5}));
    // Nobody holds rank 6. Its neighbours are rank 5 with 400 and rank 7 with 200, and the
    // tolerance accepts scores from 200 to 440.
    EXPECT_NEAR(arena.FindPerfectRank(6, arena.GetActivityRankData()).score, 320, 120);
}

TEST_F(SideGamesTest, ArenaPlayersKeepTheirFacesAndCardsFallByTheirRates) {
    ASSERT_EQ(UIAvatarManager::GetAllAvatars().size(), 7u);
    // The face follows from the user id and wraps around the seven avatars: 0 gives 2, 5 gives 7
    // and 6 starts again at 1. A negative id wraps too, so -3 gives 6 rather than a number below
    // 1.
    for (const auto& [user, face] : {std::pair{0, 2}, {1, 3}, {5, 7}, {6, 1}, {-3, 6}}) {
        const Json entry = {{"uid", user}, {"fight", 1}, {"score", 2}, {"rank", 3}, {"nickname", "n"}};
        EXPECT_EQ(UIActivityManager::ParseRankItem(entry).avatarId, face) << user;
    }

    // The card table is static and shared, so it is kept here and put back at the end.
    const Rows<CardItem> kept = CardManager::items;
    CardManager::items.clear();
    for (const float rate : {20.f, 30.f, 50.f}) {
        CardManager::items.push_back(
            std::make_shared<CardItem>(CardItem{.id = static_cast<int>(CardManager::items.size()) + 1, .rate = rate}));
    }
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        // A second stream with the same seed foretells the roll that the manager is about to make.
        // The rates add up to limits of 20, 50 and 100, so a roll of 35 means card 2.
        const float roll = engine::RandomStream(seed).Float(0, 100);
        engine::Random::Seed(seed);
        const auto card = CardManager::GetRandomCard();
        ASSERT_TRUE(card);
        EXPECT_EQ(card->id, roll <= 20 ? 1 : roll <= 50 ? 2 : 3) << roll;
    }
    const std::array excluded{2};
    // Asks for three cards with one of the three excluded. The result must be shorter rather than
    // contain a card twice or the excluded one.
    const auto cards = CardManager::GetRandomCard(3, excluded);
    ASSERT_EQ(cards.size(), 2u) << "an excluded card leaves only two to give";
    EXPECT_NE(cards[0]->id, cards[1]->id);
    EXPECT_TRUE(std::ranges::none_of(cards, [](const auto& card) { return card->id == 2; }));
    CardManager::items = kept;
}

}  // namespace
}  // namespace lumenar
