/*
 * Plays whole runs through the RunTest harness and checks how a level loads, begins, pauses, ends
 * and pays out. Each test starts a road, takes the live managers through their Instance() calls,
 * sets or drives them, and lets frames pass before it reads the outcome. Master's game state is
 * the thread that joins them: loaders, prompts, skills, the reward box and the level goal are
 * judged by when they change it or wait for it. Managers are looked up after the road is started,
 * and settings that decide how a run begins are written before. Limits on frames or seconds make a
 * run that never gets there fail instead of hang.
 */
#include "core/blackboard/DynamicData.h"
#include "core/blackboard/GameDataManager.h"
#include "core/items/ItemManager.h"
#include "core/preferences/PlayerUtils.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Preferences.h"
#include "game/hero/control/Character.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/models/PlayerModelController.h"
#include "game/hero/rig/AnimatorControl.h"
#include "game/obstacles/skills/SkillManager.h"
#include "game/run/flow/Master.h"
#include "game/run/flow/StartCGCtrl.h"
#include "game/run/flow/TesselUIGameInterface.h"
#include "game/run/goals/ActivityManager.h"
#include "game/run/goals/LevelModelManager.h"
#include "game/run/goals/LevelRewardBoxControl.h"
#include "game/run/ground/Ground.h"
#include "game/run/npc/NPCControl.h"
#include "game/run/npc/NPCManager.h"
#include "game/run/npc/NPCRoadChecker.h"
#include "game/run/streaming/GroundManager.h"
#include "game/run/tutorial/TutorialManager.h"
#include "road/data/authoring/SegmentGeneratorEditorBehavior.h"
#include "support/RunTest.h"
#include "systems/levels/LevelType.h"
#include "systems/levels/ModelLevelCompleteManager.h"
#include "systems/levels/ModelLevelManager.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/bridge/PanelNames.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/menu/gifts/FragGifPanel.h"
#include "ui/run/TutorialUI.h"

namespace lumenar {
namespace {

// Holds the openings that several tests share. The helpers start the road themselves, so whatever
// must be in place at the start, such as preferences or showsDisplay, has to be set before they
// are called.
class RunFlowTest : public RunTest {
protected:
    /// A level whose goal is to run for so long.
    LevelModelManager& StartTimedLevel(float seconds) {
        // The road comes first, because the goal is fetched and overwritten only once the run
        // exists. With HoldTime the threshold is in seconds of running: 0 gives a goal that is
        // already met, 100 one that these tests never live to meet.
        StartRoad("900_1");
        LevelModelManager& goal = *LevelModelManager::Instance();
        goal.type = LevelType::HoldTime;
        goal.minStartNum = seconds;
        return goal;
    }

    // Lays out one special piece and then the pieces 900, 1 and 2. Which of them follows the start
    // tells whether the lesson is on: 900 comes first with it, 1 without it.
    void StartTutorialLevel(int level = 1) {
        StartSequence(R"(<Node><MapRandom><mapContentArrList><theme><mapContents>
            <e type="特殊" mapID="0" speed="1"/><e mapID="900" speed="25"/><e mapID="1" speed="25"/><e mapID="2" speed="25"/>
        </mapContents></theme></mapContentArrList></MapRandom></Node>)",
                      level);
    }

    // Reads the piece after FirstGround, not FirstGround itself, so it must be called once a road
    // has been laid.
    static std::string FirstPiece() { return Road().FirstGround->Get<Ground>()->nextGround->node->Name(); }

    /// A won level's reward box, flown in and waiting for a tap.
    Ref<LevelRewardBoxControl> WaitingRewardBox() {
        // Level 2 is asked for because on level 1 the box stays for the lesson and would never
        // reach the state waited for below.
        StartRoad("900_1", 25, 2);
        LevelModelManager& goal = *LevelModelManager::Instance();
        // A threshold of 0 makes the end a won one, and the RewardEnd has to stand in the scene
        // before OnLevelEnd, which then holds the level open for the box.
        goal.minStartNum = 0;
        Spawn(R"(<Node extends="Game/RewardEnd" position="0 0 200"/>)");
        goal.OnLevelEnd(false);
        const Ref<LevelRewardBoxControl> box = FindInScene<LevelRewardBoxControl>();
        // The null check comes first so that the condition never reads a missing box. An EXPECT
        // does not stop the caller, which is why callers assert the box and its state again.
        EXPECT_TRUE(box && RunUntil([&] { return box->state == LevelRewardBoxControl::State::等待点击; }, 3));
        return box;
    }
};

TEST_F(RunFlowTest, ARunLoadsInTurnBehindTheLoadingScreenAndWithoutAnOpeningStartsInTheFrameItsHeroIsReady) {
    const auto isLoadingShown = [] {
        const Ref<Node> panel = UIManager::instance->GetPanel(PanelNames::LoadGameScene());
        return panel && panel->IsActive();
    };
    // The hook is set before StartRoad so that it can step the loading frame by frame. An ASSERT
    // in it leaves only the lambda; the test body goes on with the checks after StartRoad.
    beforeBoot = [&] {
        // Without this component there is no opening clip, so the end of loading and the start of
        // the run fall in one frame.
        StartCGCtrl::Instance()->DestroyComponentNow();
        UIManager::instance->ShowPanel(PanelNames::LoadGameScene(), 0);
        Master::SetGameMode(GameMode::Defense);  // as a run before may have left them
        Master::canPause = false;
        int frames = 0;
        for (; !Master::IsGameRun() && frames < 600; ++frames) {
            RunFrames();
            // The frame that starts the run must skip the checks below, which hold only while
            // loading. The break also skips the increment, so frames counts just the frames spent
            // loading.
            if (Master::IsGameRun()) break;
            ASSERT_EQ(Master::GameState(), GameState::Start) << frames;
            ASSERT_EQ(Master::gameMode, GameMode::Defense) << "the mode is set only as the run begins";
            ASSERT_FALSE(NXUIInterface::instance->PauseGame()) << "no pause while loading";
            ASSERT_TRUE(isLoadingShown()) << frames;
        }
        EXPECT_GT(frames, 2) << "the loaders take frames of their own";
        EXPECT_FALSE(isLoadingShown()) << "the screen goes in the frame in which the run starts";
    };
    StartRoad("900_1");
    // The stale Defense mode and the false canPause planted in the hook must both have been
    // replaced by the start of the run.
    EXPECT_EQ(Master::gameMode, GameMode::NormalRun);
    EXPECT_TRUE(Master::canPause);
    for (const char* step : {"OnAssetLoaded", "SpawnManager LoadAsset Finish", "OnSpawnLoaded"}) {
        EXPECT_TRUE(Logged(step)) << step;
    }
}

TEST_F(RunFlowTest, TheEndTriggerFinishesALevelWhoseGoalIsMet) {
    // Two seconds is short enough to have passed by the time the hero reaches the trigger at z
    // 120, so touching it wins the level.
    LevelModelManager& goal = StartTimedLevel(2);
    Spawn(
        R"(<Node layer="Trigger" position="0 0 120"><BoxCollider size="12 12 1" isTrigger="true"/><LevelEndTrigger/></Node>)");
    ASSERT_TRUE(RunUntil([] { return Master::GameState() == GameState::LevelComplete; }));
    EXPECT_TRUE(goal.isComplete);
    // The goal's shown number is the run time itself; the tolerance leaves room for a frame
    // between the two readings.
    EXPECT_NEAR(goal.showNum, DynamicData::RunTime(), 0.05f);
    // LevelComplete is a passing state: a little over a second later the finish has moved on to
    // Pause.
    RunSeconds(1.1f);
    EXPECT_EQ(Master::GameState(), GameState::Pause);
}

TEST_F(RunFlowTest, ALevelEndsOnlyOnce) {
    LevelModelManager& goal = StartTimedLevel(100);
    // This first end is a lost one, as 100 seconds have not been run.
    goal.OnLevelEnd(false);
    // Lowering the threshold to 0 would turn both calls below into wins. That isComplete stays
    // false shows that they are turned away because the level has ended, not because the goal is
    // unmet.
    goal.minStartNum = 0;
    goal.OnLevelEnd(false);
    goal.DoLevelComplete();
    EXPECT_FALSE(goal.isComplete);
    EXPECT_EQ(Master::GameState(), GameState::Pause);
    EXPECT_TRUE(goal.HasEnded());
    goal.Initialize();
    EXPECT_FALSE(goal.HasEnded()) << "the next run may end again";
}

// Compares three ends: a won one with the argument true, which reports and pauses in the same
// call; a won one with false, which goes through LevelComplete; and a lost one, which pauses but
// keeps the panel.
TEST_F(RunFlowTest, AWonLevelHidesTheRunsPanelALostOneLeavesItAndAnEndWithoutItsSceneReportsAtOnce) {
    // Must be set before the first road is started, since the panel asked for below is expected as
    // soon as the run is up.
    showsDisplay = true;
    const auto isPanelShown = [] {
        const Ref<Node> panel = UIManager::instance->GetPanel(PanelNames::GameRun());
        return panel && panel->IsActive();
    };
    // A pointer, because every restart hands back its goal anew and a reference could not be moved
    // to it.
    LevelModelManager* goal = &StartTimedLevel(0);
    ASSERT_TRUE(isPanelShown());
    goal->OnLevelEnd(true);
    EXPECT_TRUE(goal->isComplete);
    EXPECT_EQ(Master::GameState(), GameState::Pause);
    // No frame has run since OnLevelEnd, so the line in the log can come only from that call.
    EXPECT_TRUE(Logged("GAMEFINISH")) << "reported without the finish's waits";
    EXPECT_TRUE(isPanelShown());

    goal = &StartTimedLevel(0);
    goal->OnLevelEnd(false);
    EXPECT_EQ(Master::GameState(), GameState::LevelComplete);
    EXPECT_FALSE(isPanelShown()) << "the finish hides it at once";

    goal = &StartTimedLevel(100);
    ASSERT_TRUE(isPanelShown());
    goal->OnLevelEnd(false);
    EXPECT_FALSE(goal->isComplete);
    EXPECT_EQ(Master::GameState(), GameState::Pause);
    // The second gives a delayed hiding time to show itself; the check right after the end would
    // miss it.
    RunSeconds(1);
    EXPECT_TRUE(isPanelShown()) << "a lost level leaves it";
}

/// A game sent to the background may be ended there without a word: what the focus loss wrote is what stands.
TEST_F(RunFlowTest, ALevelWhoseEndLosesTheFocusIsSettledInTheSaveThatItWrites) {
    using engine::Input, engine::InputEvent, engine::Preferences;
    const auto isResultUp = [] {
        const Ref<Node> result = UIManager::instance->GetPanel(PanelNames::GameResultPanel());
        return result && result->IsActive();
    };
    // Covers both ends with the same steps. Threshold 0 wins at once and 100 loses, and the two
    // differ in how long the finish may run before the focus goes.
    for (const bool isWon : {true, false}) {
        SCOPED_TRACE(isWon ? "while the hero cheers" : "while he mourns");
        LevelModelManager& goal = StartTimedLevel(isWon ? 0 : 100);
        GameDataManager::setVal(G_DataType::Coin_Collection, 40);
        // The pay, the coin count and the records are all read before the end, so the sum expected
        // below comes from the game's own reckoning and not from a fixed number.
        const int pay = NXUIInterface::instance->GetPlayerSingleRoundCurrencyWithAdd(ItemID::Coin);
        const int coins = ItemManager::instance->GetItem(ItemID::Coin).Count();
        const std::string records = PlayerUtils::GetString(ModelLevelCompleteManager::COMPLETE_MESSAGE);
        RunSeconds(1);
        goal.OnLevelEnd(false);
        // Stops in the middle of the finish: the level has ended but the result panel is not up
        // yet. The asserts below guard that window, so a change to the finish's timing shows here
        // first.
        RunSeconds(isWon ? 2 : 1);
        ASSERT_TRUE(goal.HasEnded());
        ASSERT_FALSE(isResultUp());

        Input::Push({InputEvent::Kind::FocusLost});
        RunFrames();
        // The order matters: the writes must be done before Forget drops what is held in memory,
        // so that the checks after it read what was really stored.
        Preferences::AwaitWrites();
        Preferences::Forget();
        // A separate Item is initialised from the stored values, so the count is not the one that
        // the manager already holds.
        Item coin = ItemManager::instance->GetItem(ItemID::Coin);
        coin.Init();
        EXPECT_EQ(coin.Count(), coins + pay) << "the run's coins";
        if (isWon) {
            EXPECT_NE(PlayerUtils::GetString(ModelLevelCompleteManager::COMPLETE_MESSAGE), records) << "the level's record";
        }

        // With the focus back the finish runs on to its result panel. The coin count must then
        // still be coins + pay: settling early may not lead to a second payment.
        Input::Push({InputEvent::Kind::FocusGained});
        RunSeconds(6);
        EXPECT_TRUE(isResultUp());
        EXPECT_EQ(ItemManager::instance->GetItem(ItemID::Coin).Count(), coins + pay) << "once";
        // Put away so that the next pass starts with no result showing; otherwise its check in
        // mid-finish would fail.
        UIManager::instance->HidePanel(PanelNames::GameResultPanel());
    }
}

TEST_F(RunFlowTest, BeforeTheFirstRunNothingRunsAndThePlayersPauseIsRefused) {
    EXPECT_EQ(Master::GameState(), GameState::None);
    EXPECT_EQ(Master::gameMode, GameMode::NormalRun);
    EXPECT_EQ(Master::preGameMode, GameMode::None);
    EXPECT_TRUE(Master::canPause);
    EXPECT_FALSE(Master::IsGameRun());
    // Before anything has been saved, the state to return to reads as Pause, and the reading
    // itself is logged.
    EXPECT_EQ(Master::PreGameState(), GameState::Pause);
    EXPECT_TRUE(Logged("get preGameState:Pause"));
    // The interface is built on the spot, since no run has made one yet. The refusal must leave
    // the state at None.
    EXPECT_FALSE(TesselUIGameInterface().PauseGame());
    EXPECT_EQ(Master::GameState(), GameState::None);

    StartRoad("900_1");
    EXPECT_TRUE(Master::IsGameRun());
    EXPECT_EQ(Master::gameMode, GameMode::NormalRun);
}

TEST_F(RunFlowTest, AHeroInTheAirIsPutOnTheRoadBelowWhenHisLevelEnds) {
    LevelModelManager& goal = StartTimedLevel(100);
    const Vec3 onRoad = HeroPosition();
    // Lifting the hero by 3 and setting isJump by hand makes a jump without waiting for one; the
    // end must bring him back to the road's height.
    Hero().node->SetPosition(onRoad + Vec3::Up() * 3);
    Hero().character->isJump = true;
    goal.OnLevelEnd(false);
    EXPECT_NEAR(HeroPosition().y, onRoad.y, 0.01f);

    // Starts afresh, so the goal is taken from Instance() again below rather than from the
    // reference to the first run's.
    StartTimedLevel(100);
    const Vec3 standing = HeroPosition() + Vec3::Up() * 3;
    Hero().node->SetPosition(standing);
    // The same height with isJump off: the hero stays 3 above the road, which shows that the flag
    // and not the height decides.
    Hero().character->isJump = false;
    LevelModelManager::Instance()->OnLevelEnd(false);
    EXPECT_NEAR(HeroPosition().y, standing.y, 0.01f) << "only a jump is ended";
}

TEST_F(RunFlowTest, ASavingPauseGivesBackTheStateItFoundAndOnlyThePlayersPauseAsksForLeave) {
    StartRoad("900_1");
    NXUIInterface& ui = *NXUIInterface::instance;
    // LevelComplete is used because it is neither Pause nor Running, so getting it back cannot be
    // mistaken for a default.
    Master::SetState(GameState::LevelComplete);
    ui.SaveGameStateAndPause();
    EXPECT_EQ(Master::GameState(), GameState::Pause);
    ui.ReverseGameState();
    EXPECT_EQ(Master::GameState(), GameState::LevelComplete);
    EXPECT_TRUE(Logged("get preGameState:LevelComplete"));
    ui.SaveGameStateAndPause();
    EXPECT_TRUE(Logged("set preGameState:LevelComplete")) << "the line names the value that it replaces";

    Master::SetState(GameState::Running);
    // canPause is asked only by PauseGame. SetState further down still reaches Pause while it is
    // false.
    Master::canPause = false;
    EXPECT_FALSE(ui.PauseGame());
    EXPECT_EQ(Master::GameState(), GameState::Running);
    Master::SetState(GameState::Pause);
    EXPECT_EQ(Master::GameState(), GameState::Pause) << "any other writer may pause";
    Master::canPause = true;
    // Even with canPause true, a state of Die refuses the player's pause; from Running the same
    // call is granted.
    Master::SetState(GameState::Die);
    EXPECT_FALSE(ui.PauseGame());
    Master::SetState(GameState::Running);
    EXPECT_TRUE(ui.PauseGame());
    EXPECT_EQ(Master::GameState(), GameState::Pause);
    ui.ResumeGame();
}

TEST_F(RunFlowTest, ARideWaitsForTheHeroToStopShootingAndToLandAndSkillsCountFromOne) {
    StartRoad("900_1");
    RunSeconds(1);
    UIInterface& game = *NXUIInterface::instance->mInf;
    PlayerControl& hero = *PlayerControl::Instance();
    // -1 is a value that no prop gives, so an unchanged duration proves that a refused call wrote
    // nothing.
    float duration = -1;
    // Each hindrance is set alone and cleared before the next, so either one must be enough to
    // refuse the ride.
    hero.isShootMode = true;
    EXPECT_FALSE(game.UseProp(PropType::StartRideShark, duration));
    hero.isShootMode = false;
    hero.character->isInArir = true;
    EXPECT_FALSE(game.UseProp(PropType::StartRideShark, duration));
    EXPECT_EQ(duration, -1) << "a refused prop leaves the duration as it was";
    hero.character->isInArir = false;
    EXPECT_TRUE(game.UseProp(PropType::StartRideShark, duration));
    EXPECT_EQ(duration, 30);

    const int skills = static_cast<int>(SkillManager::Instance()->skillList.size());
    ASSERT_GT(skills, 0);
    // Skill numbers run from 1 to the list's size. With three skills, 0 and 4 would be outside,
    // and there the look-ups answer -1 and 0 and the use is refused.
    EXPECT_NE(game.getSkillItemId(1), -1);
    for (const int outside : {0, skills + 1}) {
        EXPECT_EQ(game.getSkillItemId(outside), -1) << outside;
        EXPECT_EQ(game.GetSkillCDTime(outside, 1), 0) << outside;
        EXPECT_FALSE(game.UseSkill(outside, 1, duration)) << outside;
    }
}

TEST_F(RunFlowTest, EachHeroSkillWaitsForTheOtherTwoAndThePetsCanNeverBeAskedAhead) {
    StartRoad("900_1");
    RunSeconds(1);
    UIInterface& game = *NXUIInterface::instance->mInf;
    SkillManager& skills = *SkillManager::Instance();
    // Set by hand so that the refusals that follow come from a running skill and not from this
    // switch.
    skills.canUseSkill = true;
    ASSERT_TRUE(game.IsCanUseWeaponSkill());
    ASSERT_TRUE(game.IsCanUsePlayerSkill());
    EXPECT_FALSE(game.IsCanUsePetSkill(1, 1, 1)) << "the question never says yes";

    // One row for each running skill, with the answers expected while it runs. A running skill
    // does not block the question about itself: with isWeaponSkilling set, weapon is true and the
    // other two are false.
    struct Case {
        bool SkillManager::*running;
        bool weapon, player, pet;
    };
    for (const Case each : {Case{&SkillManager::isPetSkilling, false, false, true},
                            Case{&SkillManager::isPlayerSkilling, false, true, false},
                            Case{&SkillManager::isWeaponSkilling, true, false, false}}) {
        skills.*each.running = true;
        EXPECT_EQ(game.IsCanUseWeaponSkill(), each.weapon);
        EXPECT_EQ(game.IsCanUsePlayerSkill(), each.player);
        // The pet's question answers false even when nothing runs, so it cannot tell the cases
        // apart. The refusal is read from UsePetSkill instead, and only in the rows where a
        // refusal is expected.
        if (!each.pet) {
            EXPECT_FALSE(game.UsePetSkill(1, 1, 1));
        }
        skills.*each.running = false;
    }

    PlayerControl::Instance()->character->isInArir = true;
    // Joined by ||, the expression is false only if every one of the three is refused.
    EXPECT_FALSE(game.IsCanUseWeaponSkill() || game.IsCanUsePlayerSkill() || game.UsePetSkill(1, 1, 1));
    float cd = -1;
    EXPECT_TRUE(game.UseSkill(1, 1, cd)) << "a skill's cool-down may be read in the air";
    EXPECT_EQ(cd, game.GetSkillCDTime(1, 1));
    PlayerControl::Instance()->character->isInArir = false;
    // This switch goes further than being in the air: it also stops UseSkill, which was granted a
    // moment ago.
    skills.canUseSkill = false;
    EXPECT_FALSE(game.IsCanUseWeaponSkill() || game.UseSkill(1, 1, cd));
}

TEST_F(RunFlowTest, WhileTheLessonIsDueNoPropOrSkillIsTakenAndAPetBossLeavesOnlyThePetsSkill) {
    // Written before the level starts, because the start decides whether the lesson is due.
    engine::Preferences::SetInt("IsTutorial", 1);
    StartTutorialLevel();
    RunSeconds(1);
    UIInterface& game = *NXUIInterface::instance->mInf;
    SkillManager::Instance()->canUseSkill = true;
    ASSERT_TRUE(game.isTutorial());
    float duration = -1;
    // Both the question and the use must be refused, and the check of duration below shows that
    // neither wrote to it.
    EXPECT_FALSE(game.IsCanUseProp(PropType::Shield, duration) || game.UseProp(PropType::Shield, duration));
    EXPECT_FALSE(game.UseSkill(1, 1, duration));
    EXPECT_EQ(duration, -1);
    EXPECT_FALSE(game.IsCanUseWeaponSkill() || game.IsCanUsePlayerSkill() || game.UsePetSkill(1, 1, 1));
    EXPECT_NE(game.getSkillItemId(1), -1) << "the look-ups still answer";
    EXPECT_GT(game.GetSkillCDTime(1, 1), 0);

    // Ending the lesson lifts the refusals at once, with no frame in between; the same Shield that
    // was refused now gives 10.
    TutorialManager::Instance()->EndTutorial();
    ASSERT_FALSE(game.isTutorial());
    EXPECT_TRUE(game.UseProp(PropType::Shield, duration));
    EXPECT_EQ(duration, 10);
    EXPECT_TRUE(game.UseSkill(1, 1, duration));

    // From here on an active pet boss is in the scene. It blocks the weapon's and the hero's skill
    // while the pet's is still taken.
    const Ref<Node> boss = Instantiate(Templates::Load("Bosses/PetBoss/PetBoss"), HeroPosition() + Vec3{0, 0, 60}, {});
    EXPECT_FALSE(game.IsCanUseWeaponSkill() || game.IsCanUsePlayerSkill()) << "not while a pet boss fights";
    EXPECT_TRUE(game.UsePetSkill(1, 1, 1));
    // Switching the boss off is enough to give the weapon skill back; it need not be destroyed.
    boss->SetActive(false);
    EXPECT_TRUE(game.IsCanUseWeaponSkill());
}

TEST_F(RunFlowTest, AGoalCountsOnlyWhatItsLevelAsksFor) {
    StartRoad("900_1");
    const auto level = ModelLevelManager::instance()->getModelLevelMessage();
    // A copy of the level as authored, taken because setUp writes into the shared message and the
    // test puts it back at its end.
    const ModelLevelMessage authored = *level;
    LevelModelManager& goal = *LevelModelManager::Instance();
    // The steps depend on each other: the type and the targets are written, analyzeData reads
    // them, and Initialize sets the goal up from the result. The counters are cleared last so that
    // nothing carries over from the case before.
    const auto setUp = [&](LevelType type, const char* targets) {
        level->levelType = static_cast<int>(type);
        level->levelTargetID = targets;
        level->analyzeData();
        goal.Initialize();
        for (G_DataType cell : {G_DataType::Kill_NPC, G_DataType::Kill_NPC_Batter, G_DataType::Collect_Item}) {
            GameDataManager::setVal(cell, 0);
        }
    };
    // The shown number is brought up to date as frames pass, so a moment has to go by before it is
    // read.
    const auto shown = [&] {
        RunSeconds(0.1f);
        return goal.showNum;
    };

    setUp(LevelType::KillBoss, "-1");
    // Three kills in the Kill_NPC cell leave a boss level at 0; one in Kill_NPC_Batter takes it to
    // 1, not 4.
    GameDataManager::addVal(G_DataType::Kill_NPC, 3);
    EXPECT_EQ(shown(), 0) << "a boss level counts bosses only";
    GameDataManager::addVal(G_DataType::Kill_NPC_Batter, 1);
    EXPECT_EQ(shown(), 1);

    setUp(LevelType::GetPickup, "-1");
    // CompareTarget both answers and counts: a match adds its amount, so this 3 is what the shown
    // number becomes, while the rejected kind below adds nothing.
    EXPECT_TRUE(goal.CompareTarget(LevelType::GetPickup, 77, 3)) << "-1 stands for any pickup";
    EXPECT_FALSE(goal.CompareTarget(LevelType::KillSpecialEnemy, 77, 1));
    EXPECT_EQ(shown(), 3);

    setUp(LevelType::GetPickup, "1,2");
    // With the targets 1 and 2, id 2 matches and adds 1. Id 3 does not, so its 5 is left out and
    // the number stays 1 instead of 6.
    EXPECT_TRUE(goal.CompareTarget(LevelType::GetPickup, 2, 1));
    EXPECT_FALSE(goal.CompareTarget(LevelType::GetPickup, 3, 5));
    EXPECT_EQ(shown(), 1);

    setUp(LevelType::KillEnemy, "-1");
    EXPECT_FALSE(goal.CompareTarget(LevelType::GetPickup, 1, 4));
    // A rejected pickup does not touch its counter either, so a later reading of that cell would
    // not find it.
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Collect_Item), 0);
    GameDataManager::addVal(G_DataType::Kill_NPC, 2);
    EXPECT_EQ(shown(), 2);
    *level = authored;
}

TEST_F(RunFlowTest, AWonLevelWaitsForItsRewardBoxWhichATapOpensOnceAndWhichOtherwiseLapses) {
    // Ends a won level that has a reward box and returns without waiting, so a caller can also see
    // the case in which no box is offered and the level ends at once.
    const auto holdOut = [&] {
        StartRoad("900_1", 25, 2);  // on the first level a box stays, for the tutorial to explain
        LevelModelManager& goal = *LevelModelManager::Instance();
        goal.minStartNum = 0;
        Spawn(R"(<Node extends="Game/RewardEnd" position="0 0 200"/>)");
        goal.OnLevelEnd(false);
        return Ref(&goal);
    };
    Ref<LevelModelManager> goal = holdOut();
    const Ref<LevelRewardBoxControl> box = FindInScene<LevelRewardBoxControl>();
    ASSERT_TRUE(box && goal->isWaitBigRewardState);
    ASSERT_TRUE(RunUntil([&] { return box->state == LevelRewardBoxControl::State::等待点击; }, 3));
    EXPECT_FALSE(goal->isComplete);
    // Aims at the middle of the box's collider as the main camera sees it. Touch down and up are
    // queued together and make one tap.
    const Vec2 point = engine::Camera::Main()->WorldToScreen(box->Get<engine::Collider>()->WorldBounds().center).XY();
    engine::Input::Push(engine::InputEvent::TouchDown(point));
    engine::Input::Push(engine::InputEvent::TouchUp(point));
    const auto gift = [] { return UIManager::instance->GetPanel(PanelNames::FragGifPanel); };
    ASSERT_TRUE(RunUntil([&] { return gift() && gift()->IsActive(); }, 2));
    EXPECT_FALSE(box) << "an opened box is gone";
    EXPECT_FALSE(goal->isComplete) << "the gift is still to be taken";
    // Only this confirmation completes the level; opening the box and showing the gift do not.
    gift()->Get<FragGifPanel>()->OnConfirm();
    EXPECT_TRUE(goal->isComplete);

    goal = holdOut();
    EXPECT_TRUE(goal->HasEnded()) << "a gift that was taken is not offered again";

    // Clears the mark for this level that the gift was taken, so the next end offers a box again.
    PlayerUtils::Save(fmt::format("UIHasGetLevelFrag{}", ModelLevelManager::instance()->CurLevelID()), 0);
    goal = holdOut();
    ASSERT_FALSE(goal->HasEnded());
    const Ref<LevelRewardBoxControl> lapsing = FindInScene<LevelRewardBoxControl>();
    ASSERT_TRUE(RunUntil([&] { return lapsing->state == LevelRewardBoxControl::State::等待点击; }, 3));
    RunFrames(2);
    // The clip that shows the time left is fetched while it plays, so that its speed can be
    // watched and set by hand below.
    const auto countdown =
        lapsing->timeLeftAnim->State(LevelRewardBoxControl::GetCurrentPlayingAnimationClip(lapsing->timeLeftAnim));
    Master::SetState(GameState::Pause);
    const float left = lapsing->leftTime;
    RunSeconds(1);
    EXPECT_EQ(lapsing->leftTime, left) << "a pause holds the countdown";
    EXPECT_EQ(countdown->speed, 0);
    // Half speed is neither near full speed nor stopped. It must survive a paused frame, which
    // would freeze a full-speed clip, and a running frame, which would start a stopped one.
    countdown->speed = 0.5f;
    RunFrames(1);
    EXPECT_EQ(countdown->speed, 0.5f) << "only a clip running near full speed is frozen";
    Master::SetState(GameState::Running);
    RunFrames(1);
    EXPECT_EQ(countdown->speed, 0.5f) << "only a stopped clip is set going";
    countdown->speed = 0;
    RunFrames(1);
    EXPECT_EQ(countdown->speed, 1);
    EXPECT_LT(lapsing->leftTime, left);
    EXPECT_TRUE(RunUntil([&] { return goal->isComplete; }, 10)) << "an untouched box lapses, and the level is won";

    // The box before this one lapsed and its gift was never taken, so a new box is offered without
    // clearing the mark again.
    goal = holdOut();
    // Changed on the goal before the box has finished its arrival, and the box then ends up in the
    // lesson's state instead of waiting for a tap.
    goal->levelID = 1;
    const Ref<LevelRewardBoxControl> lesson = FindInScene<LevelRewardBoxControl>();
    ASSERT_TRUE(lesson);
    EXPECT_TRUE(RunUntil([&] { return lesson->state == LevelRewardBoxControl::State::新手引导; }, 3));
    // Longer than the 10 seconds in which the earlier box had to lapse, so a countdown still at
    // work would show.
    RunSeconds(15);
    EXPECT_TRUE(lesson && !goal->isComplete) << "on the first level the box stays and never ends the level";
}

TEST_F(RunFlowTest, ATapOnTheRewardBoxMustReachItAndWithoutAnOpeningClipGivesTheGiftAtOnce) {
    const Ref<LevelRewardBoxControl> box = WaitingRewardBox();
    ASSERT_TRUE(box && box->state == LevelRewardBoxControl::State::等待点击);
    const Vec3 boxAt = box->Get<engine::Collider>()->WorldBounds().center;
    const Vec3 eye = engine::Camera::Main()->node->Position();
    // A thin trigger on the Item layer, set halfway between the camera and the box and turned
    // along the line of sight, so a tap aimed at the box meets it first.
    const Ref<Node> screen = Spawn(R"(<Node layer="Item"><BoxCollider size="1 1 0.1" isTrigger="true"/></Node>)");
    screen->SetPosition((boxAt + eye) * 0.5f);
    screen->SetRotation(Quat::LookRotation(boxAt - eye, Vec3::Up()));
    const auto tap = [&] {
        const Vec2 point = engine::Camera::Main()->WorldToScreen(boxAt).XY();
        engine::Input::Push(engine::InputEvent::TouchDown(point));
        engine::Input::Push(engine::InputEvent::TouchUp(point));
        RunFrames(2);
    };
    tap();
    EXPECT_EQ(box->state, LevelRewardBoxControl::State::等待点击) << "a tap caught by another item does not open it";

    // Removed at once, so that the next tap has a clear way; the same tap that failed before must
    // now reach the box.
    screen->DestroyNow();
    // With no opening clip there is nothing to wait for: the box is gone within the tap's two
    // frames, and the gift panel follows.
    box->openAni = nullptr;
    tap();
    EXPECT_FALSE(box) << "a box without its opening is gone at the tap";
    const auto gift = [] { return UIManager::instance->GetPanel(PanelNames::FragGifPanel); };
    EXPECT_TRUE(RunUntil([&] { return gift() && gift()->IsActive(); }, 2));
}

TEST_F(RunFlowTest, ASkillsCloseUpLeavesOutTheWaitingRewardBoxWhichATapStillOpensOnceTheShowIsOver) {
    const Ref<LevelRewardBoxControl> box = WaitingRewardBox();
    ASSERT_TRUE(box && box->state == LevelRewardBoxControl::State::等待点击);
    // A camera draws the box if at least one of its renderers is on a layer that the camera shows
    // and has bounds touching its view. Parts without bounds do not count.
    const auto draws = [&](const engine::Camera& camera) {
        const engine::Frustum view(camera);
        return std::ranges::any_of(box->node->GetAllInChildren<engine::Renderer>(),
                                   [&](const Ref<engine::Renderer>& part) {
                                       const std::optional<engine::Bounds> bounds = part->WorldBounds();
                                       return view.Shows(part->node->Layer()) && bounds && view.Touches(*bounds);
                                   });
    };
    const Ref<engine::Camera> main = engine::Camera::Main();
    // Checked first, so that the refusals of the other cameras below mean something: the box can
    // be seen at all.
    ASSERT_TRUE(draws(*main));

    SkillManager::Instance()->canUseSkill = true;
    ASSERT_TRUE(NXUIInterface::instance->mInf->UseWeaponSkill());
    // Long enough for the show to be under way; the assert on the close-up camera makes sure that
    // the loop below meets it.
    RunSeconds(0.5f);
    const Ref<engine::Camera> closeUp = Hero().playerModelCtrl->WeaponSkillCloseUpCamera;
    ASSERT_TRUE(closeUp && closeUp->IsEnabled());
    for (const Ref<engine::Camera>& camera : engine::Camera::All()) {
        if (camera == main) continue;
        EXPECT_FALSE(draws(*camera)) << "only the camera that it hangs on shows the box";
    }
    // Read during the show and compared once the run goes on again. The show may last seconds, but
    // the countdown may lose no more than 0.1.
    const float left = box->leftTime;

    ASSERT_TRUE(RunUntil([] { return Master::IsGameRun(); }, 5));
    EXPECT_NEAR(box->leftTime, left, 0.1f) << "the show holds the countdown";
    EXPECT_TRUE(draws(*main));
    const Vec2 point = main->WorldToScreen(box->Get<engine::Collider>()->WorldBounds().center).XY();
    engine::Input::Push(engine::InputEvent::TouchDown(point));
    engine::Input::Push(engine::InputEvent::TouchUp(point));
    const auto gift = [] { return UIManager::instance->GetPanel(PanelNames::FragGifPanel); };
    EXPECT_TRUE(RunUntil([&] { return gift() && gift()->IsActive(); }, 2));
}

TEST_F(RunFlowTest, ATutorialPromptSlowsTheGameUntilItsOwnSwipeAndIsSkippedOnceLearned) {
    engine::Preferences::SetInt("IsTutorial", 1);
    StartTutorialLevel();
    EXPECT_EQ(FirstPiece(), "Road_1_900");
    // Made before any prompt is up, so it must not count as the answer to the one shown next.
    Swipe(SwipeDir::Left);
    TutorialManager::Instance()->ShowTutorial(Gesture::Left, nullptr);
    Swipe(SwipeDir::Right);
    // A second after the wrong swipe the scale is still low, so the prompt goes on waiting for
    // Left.
    RunSeconds(1);
    EXPECT_EQ(Hero().character->trackId, 0);
    EXPECT_LT(Time::Scale(), 0.6f);

    Swipe(SwipeDir::Left);
    EXPECT_EQ(Time::Scale(), 1);
    RunSeconds(0.5f);
    EXPECT_EQ(Hero().character->trackId, -1);
    // Puts something into the counter, and the assert below makes sure that time has passed, so
    // the zeros after EndTutorial come from its reset.
    GameDataManager::setVal(G_DataType::Collect_Item, 3);
    ASSERT_GT(DynamicData::RunTime(), 0);
    TutorialManager::Instance()->EndTutorial();
    EXPECT_EQ(engine::Preferences::GetInt("IsTutorial", 1), 0);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Tutorial), 0);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Collect_Item), 0) << "the level counts from the lesson's end";
    EXPECT_EQ(DynamicData::RunTime(), 0);

    // EndTutorial has cleared the preference, so the same level now begins with piece 1 instead of
    // 900.
    StartTutorialLevel();
    EXPECT_EQ(FirstPiece(), "Road_1_1");
    // Makes the lesson due again, so that on level 2 the level number alone can be what keeps it
    // away.
    engine::Preferences::SetInt("IsTutorial", 1);
    StartTutorialLevel(2);
    EXPECT_FALSE(TutorialManager::Instance()->IsTutorial) << "the lesson is the first level's only";
    EXPECT_EQ(FirstPiece(), "Road_1_1");
}

TEST_F(RunFlowTest, InAnEndlessRunTheSpeedNeverDrops) {
    StartEndless();
    RunSeconds(3);
    // Each pass compares the speed with the one a second earlier. The last reading is taken about
    // 62 seconds in, after the first 3 and 59 more, and by then the speed must have reached 28.
    float speed = 0;
    for (int second = 0; second < 60; ++second) {
        ASSERT_GE(Hero().currentSpeed, speed);
        speed = Hero().currentSpeed;
        RunSeconds(1);
    }
    EXPECT_EQ(speed, 28);
    EXPECT_TRUE(Master::IsGameRun());
}

TEST_F(RunFlowTest, AnActivityIsWonWhenTheScorePassesTheRivals) {
    GameDataManager::setVal(G_DataType::挑战分数, 150);
    // A challenge score is set, yet in this mode the activity stays off: the mode decides, not the
    // score.
    GameDataManager::SetGameMode(static_cast<int>(GameModel::NormalType));
    StartEndless();
    EXPECT_FALSE(ActivityManager::Instance()->IsEnabled()) << "an endless run has no rival to catch";

    GameDataManager::SetGameMode(static_cast<int>(GameModel::活动));
    StartEndless();
    EXPECT_TRUE(ActivityManager::Instance()->IsEnabled());
    ASSERT_TRUE(RunUntil([] { return !Master::IsGameRun(); }));
    // The run stops soon after the rival's 150 is passed; the upper bound of 200 catches an end
    // that comes late.
    EXPECT_GT(DynamicData::RunScore(), 150);
    EXPECT_LT(DynamicData::RunScore(), 200);
    RunSeconds(3.1f);
    EXPECT_EQ(Master::GameState(), GameState::Pause);

    // Without a challenge score the rival keeps his own.
    const Ref<NPCManager> rivals = NPCManager::Instance();
    GameDataManager::setVal(G_DataType::挑战分数, 0);
    rivals->npcScore = 42;
    // Init takes over the challenge score only when there is one. At 0 the 42 set by hand has to
    // stay.
    rivals->Init();
    EXPECT_EQ(rivals->npcScore, 42);
}

TEST_F(RunFlowTest, ARivalRunsTheRoadWithoutSteeringTheHeroAndIsCaughtByOvertaking) {
    StartEndless();
    const Ref<NPCManager> rivals = NPCManager::Instance();
    rivals->Init();
    rivals->CreateNPC();
    const Ref<NPCControl> rival = rivals->npcControl;
    RunFrames(2);
    // The turn is given to the rival alone. The hero's own animator must keep TurnID 0, so that
    // the two do not share a model's controls.
    rival->HandleControl(SwipeDir::Right);
    EXPECT_EQ(Hero().playerAnimCtrl->animator->GetInt("TurnID"), 0) << "the hero's model does not play a rival's turn";

    const float start = rival->node->Position().z;
    ASSERT_TRUE(RunUntil([&] { return rival->IsCatch(); }));
    // He must have run at least 100 units himself, so a rival who merely stood and waited would
    // fail.
    EXPECT_GT(rival->node->Position().z, start + 100);
    // A catch is made at a short distance, between 2 and 4 units, and not by touching him.
    EXPECT_NEAR(Distance(rival->node->Position(), HeroPosition()), 3, 1);
    EXPECT_EQ(Hero().character->trackId, 0);
    // Catching the rival also counts as one kill.
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Kill_NPC), 1);
}

TEST_F(RunFlowTest, TheLevelsRivalJumpsWhatHisLaneAsksForAndMakesForAPropInTheNextLane) {
    StartRoad("1_1");
    Swipe(SwipeDir::Right);  // the hero keeps out of the rival's lane
    // The rival starts in the middle lane, 80 units ahead of the hero and slightly above the road.
    const Vec3 start = HeroPosition().WithX(0) + Vec3(0, 0.2f, 80);
    const Ref<NPCControl> rival = Spawn(fmt::format(R"(<Node extends="Game/Rival" position="{} {} {}"/>)", start.x,
                                                    start.y, start.z))->Get<NPCControl>();
    // Distances are counted from the rival's start and lanes are 3 units wide, so ahead 110 in
    // lane -1 stands at x -3.
    const auto place = [&](float ahead, int lane, const char* kind) {
        Spawn(fmt::format(R"(<Node tag="Obstacle" layer="Obstacle" position="{} 0 {}">
            <BoxCollider center="0 0.55 0" size="2.4 1.1 0.4" isTrigger="true"/>
            <ObstacleComponent aiComponent="."/><ObstacleAIComponent {}/></Node>)",
                          lane * 3, start.z + ahead, kind));
    };
    place(30, 0, R"(aiType="普通" up="true")");
    place(80, 1, R"(aiType="普通" up="true")");  // in another lane: not his to jump
    place(110, -1, R"(aiType="道具")");
    RunFrames(2);

    bool jumped = false, jumpedLate = false;
    ASSERT_TRUE(RunUntil([&] {
        const float z = rival->node->Position().z;
        // Sorts jumps by place: one before 40 units belongs to the hurdle at 30, any later one to
        // the hurdle at 80 or the prop at 110, and those must cause none.
        if (rival->character->isJump) (z < start.z + 40 ? jumped : jumpedLate) = true;
        // Runs on to 120 units, past the prop at 110, so that the step across to it is behind him
        // when his track is read.
        return z > start.z + 120;
    }));
    EXPECT_TRUE(jumped) << "a jump for the hurdle in his lane";
    EXPECT_FALSE(jumpedLate) << "none for the one in the next lane, nor for the prop";
    EXPECT_EQ(rival->character->trackId, -1) << "he stepped across to the prop";
    EXPECT_FALSE(rival->IsCatch());
}

TEST_F(RunFlowTest, ARivalsChoiceIsOneDrawOfAHundredThatMayNotExceedItsPercentage) {
    StartRoad("900_1");
    NPCRoadChecker& eyes = *Spawn("<Node><NPCRoadChecker/></Node>")->Get<NPCRoadChecker>();
    // The bounds follow from a draw of 0 to 99 that passes when it is not above the percentage. So
    // -1 never passes, 0 passes about 10 times in 1000, 80 about 810 times, and 99 every time.
    for (const auto& [percent, least, most] : {std::tuple{-1, 0, 0}, {0, 0, 40}, {80, 740, 880}, {99, 1000, 1000}}) {
        eyes.AIHideObsProbably = percent;
        eyes.AIFindPropProbably = percent;
        int dodged = 0, sought = 0;
        for (int draw = 0; draw < 1000; ++draw) {
            // Each yes adds 1. The two questions draw separately, so each is held to the bounds on
            // its own.
            dodged += eyes.isPassThisObs();
            sought += eyes.isFindThisProp();
        }
        EXPECT_GE(dodged, least) << percent;
        EXPECT_LE(dodged, most) << percent;
        EXPECT_GE(sought, least) << percent;
        EXPECT_LE(sought, most) << percent;
    }
}

TEST_F(RunFlowTest, TheOpeningLiftsTheLoadingScreenAFrameIntoItsClipAndStartsTheRunOnlyWhenTheClipHasPlayed) {
    const auto isLoadingShown = [] {
        const Ref<Node> panel = UIManager::instance->GetPanel(PanelNames::LoadGameScene());
        return panel && panel->IsActive();
    };
    beforeBoot = [&] {
        UIManager::instance->ShowPanel(PanelNames::LoadGameScene(), 0);
        // The main camera serves as the sign of the clip: it is enabled before, and the first
        // frame that finds it off is taken as the clip's start.
        const Ref<engine::Camera> main = engine::Camera::Main();
        ASSERT_TRUE(main && main->IsEnabled());
        const float length = StartCGCtrl::Instance()->CGAnim->length;
        ASSERT_GT(length, 0.5f);
        // -1 means not seen yet, so each frame number is written once, at the first change.
        int clipFrame = -1, liftFrame = -1;
        double liftedAt = 0;
        for (int frame = 0; !Master::IsGameRun() && frame < 2000; ++frame) {
            RunFrames(1);
            if (clipFrame < 0 && !main->IsEnabled()) {
                clipFrame = frame;
                EXPECT_TRUE(isLoadingShown()) << "the clip begins behind the loading screen";
            }
            if (liftFrame < 0 && !isLoadingShown()) {
                liftFrame = frame;
                liftedAt = Time::PreciseNow();
            }
            if (!Master::IsGameRun()) {
                ASSERT_EQ(Master::GameState(), GameState::Start) << frame;
            }
        }
        ASSERT_TRUE(Master::IsGameRun());
        EXPECT_GE(clipFrame, 0);
        // Exactly one frame apart: lifting the screen together with the clip or later than this
        // fails.
        EXPECT_EQ(liftFrame, clipFrame + 1);
        // Timed from the lifting to the start of the run; the thousandth of a second allows for
        // rounding.
        EXPECT_GE(Time::PreciseNow() - liftedAt, length - 0.001) << "the whole clip plays before the run";
        EXPECT_FALSE(main->IsEnabled()) << "the start camera glides first";
    };
    StartRoad("900_1");
}

TEST_F(RunFlowTest, TheOpeningHandsItsCameraOverAndShowsOneStartRoadAndOneScenery) {
    StartRoad("900_1");
    StartCGCtrl& opening = *StartCGCtrl::Instance();
    RunSeconds(5.1f);
    EXPECT_FALSE(opening.startCamera) << "the glide is over within five seconds";
    EXPECT_TRUE(engine::Camera::Main() && engine::Camera::Main()->IsEnabled());
    EXPECT_TRUE(SkillManager::Instance()->canUseSkill);

    // Reads each node's own switch and not its parents', so the answer shows what the call itself
    // turned on or off.
    const auto shown = [](const auto& list) {
        std::vector<bool> active;
        for (const auto& each : list) active.push_back(each->node->IsActiveSelf());
        return active;
    };
    ASSERT_EQ(opening.startRoads.size(), 4u);
    // Start roads are numbered from 1. 0 shows none, and 2 further down turns on the second entry,
    // index 1, and leaves the rest off.
    opening.CreateStartRoadModel(0);
    EXPECT_EQ(shown(opening.startRoads), std::vector<bool>(4, false));
    opening.CreateStartRoadModel(5);
    EXPECT_EQ(shown(opening.startRoads), std::vector<bool>(4, false)) << "beyond the list nothing changes";
    opening.CreateStartRoadModel(2);
    EXPECT_EQ(shown(opening.startRoads), (std::vector<bool>{false, true, false, false}));
    EXPECT_TRUE(opening.startRoads[1]->node->FindChild("model"));

    // A copy of the list, so the same nodes are watched in the same order through all the calls.
    std::vector<Ref<Node>> scenery = opening.startScene;
    const auto lit = [&] {
        std::vector<bool> active;
        for (const Ref<Node>& each : scenery) active.push_back(each->IsActiveSelf());
        return active;
    };
    const std::vector<bool> asBuilt = lit();
    // For the scenery 0, 1 and 5 change nothing, unlike the start roads, where 0 turns all of them
    // off.
    for (const int below : {0, 1, 5}) {
        opening.SetStartScene(below);
        EXPECT_EQ(lit(), asBuilt) << below;
    }
    // 3 lights the third of the four sceneries and puts out the others.
    opening.SetStartScene(3);
    EXPECT_EQ(lit(), (std::vector<bool>{false, false, true, false}));
}

}  // namespace
}  // namespace lumenar
