/*
 * Plays the defence battle in a simulated run and checks what becomes of its ward, tower, missile,
 * level table and scenes. Tests of the whole battle go through Arrive or StartBattle, which put
 * the level in the hero's way and let time pass; tests of one component build it on a bare node
 * instead. Master, MonsterManager, NXUIInterface and the like are singletons, so a road is started
 * before their state is read. Many waits are tuned to a scene's length or a shield's, and changing
 * those lengths moves the moment at which a check looks.
 */
#include "core/blackboard/GameDataManager.h"
#include "core/items/ItemManager.h"
#include "engine/input/Input.h"
#include "engine/scene/Hooks.h"
#include "engine/storage/Preferences.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/bosses/defense/DefenseBattle.h"
#include "game/bosses/defense/DefenseLevelConfigManager.h"
#include "game/bosses/defense/DefenseMissile.h"
#include "game/bosses/defense/DefenseProtectObj.h"
#include "game/bosses/defense/DefenseTowerCtrl.h"
#include "game/bosses/defense/NPCCGController.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/skills/PlayerAttackCtrl.h"
#include "game/monsters/control/MonsterControl.h"
#include "game/monsters/control/MonsterManager.h"
#include "game/monsters/health/HPBarCtrl.h"
#include "game/monsters/waves/MonsterGeneratorManager.h"
#include "game/obstacles/skills/SkillManager.h"
#include "game/run/flow/Master.h"
#include "support/RunTest.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/bridge/PanelNames.h"
#include "ui/framework/panels/UIManager.h"

namespace lumenar {
namespace {

class DefenseTest : public RunTest {
protected:
    /// Returns during the call for help.
    void Arrive() {
        StartRoad("1_1");
        // The level stands on the ground ten units ahead of wherever the hero is, whatever his
        // height at that moment.
        battle = Instantiate(Templates::Require("Scenes/Level_1"), HeroPosition().WithY(0) + Vec3::Forward() * 10,
                             Quat::Identity())
                     ->Get<DefenseBattle>();
        ward = battle->ward;
        RunSeconds(1);
    }

    void StartBattle() {
        Arrive();
        // With the second from Arrive this makes 5.5 s, by which the call for help has to be over.
        // A longer scene would leave the run still held when the tests begin.
        RunSeconds(4.5f);
    }

    // Both are empty until Arrive. A Ref turns false once its object is destroyed, and the
    // tutorial rescue is checked by just that.
    Ref<DefenseBattle> battle;
    Ref<DefenseProtectObj> ward;
};

TEST_F(DefenseTest, BlowsWearTheWardAndTheTowerAndAReviveClearsTheBiters) {
    StartBattle();
    EXPECT_NE(ward->curPlayerIndex, GameDataManager::getCurrentRoleIndex());
    // A fifth of a point still costs one whole point, so weak blows are not lost to rounding.
    ward->node->SendUp("OnHurt", 0.2f);
    EXPECT_EQ(ward->curHp, ward->Health - 1);
    // From here the monsters do the work. Stepping by a second ends the loop soon after he falls,
    // and 40 s is the most they are given.
    for (int second = 0; second < 40 && !ward->isDead; ++second) RunSeconds(1);
    ASSERT_TRUE(ward->isDead);
    EXPECT_FALSE(battle->tower->IsActive());

    Hero().Resurrection();
    // The wait stays inside the two seconds for which a revival shields the ward. Any longer, and
    // a new blow could lower the health that is compared next.
    RunSeconds(1.9f);
    EXPECT_EQ(ward->curHp, ward->Health);
    EXPECT_GT(MonsterManager::Instance()->monsterKilledNum, 0);
}

TEST_F(DefenseTest, TheBattleStartsWithItsTriggersTowerAndVehicle) {
    StartBattle();
    EXPECT_EQ(Master::gameMode, GameMode::Defense);
    EXPECT_FALSE(Hero().EnableInput);
    EXPECT_EQ(Hero().character->trackId, 0);
    EXPECT_EQ(Hero().attackCtrl->driverId, 2);
    // The pointer has to be the battle's own tower, not merely some tower, since the hero's
    // attacks work through it.
    ASSERT_EQ(Hero().attackCtrl->defenseTowerCtrl, battle->tower);
    EXPECT_EQ(battle->tower->Health, 12);
    EXPECT_TRUE(battle->tower->IsActive());
    EXPECT_TRUE(Hero().attackCtrl->isEnableWeapon);
    EXPECT_EQ(Hero().currentSpeed, 0);
    EXPECT_TRUE(SkillManager::Instance()->canUseSkill);
}

TEST_F(DefenseTest, AMissileKillsOrdinaryMonsters) {
    StartBattle();
    // The first wave takes a while to arrive, and at(0) needs a monster in the list.
    ASSERT_TRUE(RunUntil([] { return !MonsterManager::Instance()->monsters.empty(); }));
    RunSeconds(0.5f);
    const Ref<MonsterControl> monster = MonsterManager::Instance()->monsters.at(0);
    // The missile gets a point, not the monster. The 1.2 s that follow must cover its flight, the
    // kill and its own removal, as the last check finds no missile left.
    Hero().attackCtrl->UseMissileWithWorldPos(monster->monsterTrans->Position());
    RunSeconds(1.2f);
    EXPECT_GT(MonsterManager::Instance()->monsterKilledNum, 0);
    EXPECT_FALSE(FindInScene<DefenseMissile>());
}

TEST_F(DefenseTest, ALevelTakesItsRowFromOneAndAnIdWithoutARowKeepsTheLast) {
    const Ref<DefenseLevelConfigManager> levels = Node::Create()->Add<DefenseLevelConfigManager>();
    // The ids differ from the places on purpose: level 2 takes the second row, whose id is 7, so a
    // lookup by id would fail here.
    levels->levelConfigs = {{.id = 4}, {.id = 7}};
    levels->InitLevelConfig(2);
    EXPECT_EQ(levels->levelConfig.id, 7);
    // 0 and 3 lie just outside the two rows. The kept row is the second, so falling back to the
    // first would show as 4.
    for (const int id : {0, 3, -1}) {
        levels->InitLevelConfig(id);
        EXPECT_EQ(levels->levelConfig.id, 7) << id;
    }
    levels->InitLevelConfig(1);
    EXPECT_EQ(levels->levelConfig.id, 4);
}

TEST_F(DefenseTest, TheTowersGaugeEasesToItsHealthAndEmptiesWithIt) {
    StartRoad("1_1");
    DefenseTowerCtrl& tower = *Spawn(R"(<Node><DefenseTowerCtrl render="Gauge"/>
        <Node name="Gauge"><MeshRenderer mesh="Quad" material="Materials/Bar"/></Node></Node>)")
                                   ->Get<DefenseTowerCtrl>();
    tower.Init();
    const auto gauge = [&] { return tower.render->OwnMaterial()->GetFloat("_FillAmount"); };
    EXPECT_EQ(gauge(), 1);
    EXPECT_TRUE(tower.IsActive());
    // The tower starts with 5, so a blow of 2 leaves 3 and the gauge settles at 3/5 = 0.6. It
    // eases there, hence the four seconds before it is read.
    tower.OnHurt(2);
    RunSeconds(4);
    EXPECT_NEAR(gauge(), 0.6f, 0.01f);
    // 3 less 5 is -2: health goes below nothing while the gauge stops at 0. The next blow would
    // make it -3 if it still counted.
    tower.OnHurt(5);
    RunSeconds(4);
    EXPECT_NEAR(gauge(), 0, 0.01f);
    EXPECT_FALSE(tower.IsActive());
    tower.OnHurt(1);
    EXPECT_EQ(tower.health, -2) << "an empty tower takes no more blows";
}

TEST_F(DefenseTest, APauseFreezesTheWardAtItsOwnPaceOnly) {
    StartBattle();
    const Ref<engine::Animator> stake = ward->muzhuangAnimator;
    ASSERT_TRUE(stake);
    const auto pauseFor = [](float seconds) {
        ASSERT_TRUE(NXUIInterface::instance->PauseGame());
        RunSeconds(seconds);
    };
    pauseFor(0.2f);
    EXPECT_LT(stake->speed, 0.001f);
    NXUIInterface::instance->ResumeGame();
    // Resuming need not set the run going at once, so the test waits for Master to say so before
    // it reads the pace.
    ASSERT_TRUE(RunUntil(Master::IsGameRun));
    RunSeconds(0.1f);
    EXPECT_EQ(stake->speed, 1);

    // A pace that something else has set is no pace of its own, and a pause leaves it.
    stake->speed = 0.5f;
    pauseFor(0.2f);
    EXPECT_EQ(stake->speed, 0.5f);
    NXUIInterface::instance->ResumeGame();
}

TEST_F(DefenseTest, TheHerosOwnModelServesWhenThereIsNoOther) {
    StartRoad("1_1");
    const auto lonely = Node::Create()->Add<DefenseProtectObj>();
    // The one model is the hero's own, so a search for a different one finds nothing. Init must
    // settle for index 0 and leave that model alive.
    lonely->PlayerObjs = {Node::Create("Hero1", lonely->node)};
    lonely->Init();
    EXPECT_EQ(lonely->curPlayerIndex, 0);
    EXPECT_TRUE(lonely->PlayerObjs[0]);
}

TEST_F(DefenseTest, TheWardFallsAtNoHealthAndARevivalShieldsHimForTwoSeconds) {
    StartRoad("1_1");
    const auto ward = Node::Create()->Add<DefenseProtectObj>();
    ward->Health = ward->curHp = 3;
    // Two models give Init one that is not the hero's. They must be in the list before Init, which
    // does the choosing.
    for (const char* name : {"Hero1", "Hero2"}) {
        const Ref<Node> model = Node::Create(name, ward->node);
        model->Add<engine::Animator>();
        ward->PlayerObjs.push_back(model);
    }
    ward->Init();
    ward->OnHurt(2);
    EXPECT_FALSE(ward->isDead) << "one left";
    ward->OnHurt(1);
    EXPECT_TRUE(ward->isDead);
    EXPECT_EQ(ward->curHp, 0);

    Hero().Resurrection();
    ASSERT_TRUE(RunUntil(Master::IsGameRun));
    const Ref<Node> model = ward->PlayerObjs[ward->curPlayerIndex];
    int hiddenFrames = 0;
    // The condition is used as a hook: it strikes him and counts hidden frames at every poll, and
    // by returning false it makes the wait last its full 1.8 s, still within the shield.
    RunUntil([&] {
        ward->OnHurt(1);
        hiddenFrames += model->IsActiveSelf() ? 0 : 1;
        return false;
    }, 1.8f);
    EXPECT_EQ(ward->curHp, 3) << "shielded";
    EXPECT_GT(hiddenFrames, 10) << "he blinks";
    // This carries the time to 2.1 s, past the shield. The blinking must end with him visible, and
    // the next blow counts again: 3 - 1 = 2.
    RunSeconds(0.3f);
    EXPECT_TRUE(model->IsActiveSelf());
    ward->OnHurt(1);
    EXPECT_EQ(ward->curHp, 2);
}

TEST_F(DefenseTest, TheCallForHelpHoldsTheRunWithoutHisBarAndGivesBothBack) {
    Arrive();
    ASSERT_TRUE(ward->HPBar);
    // The hidden bar marks the start of the scene, so the pause is checked at that moment and not
    // after a fixed time.
    ASSERT_TRUE(RunUntil([&] { return !ward->HPBar->node->IsActiveSelf(); }, 2));
    EXPECT_TRUE(ward->isShowCG);
    EXPECT_EQ(Master::gameState, GameState::Pause);
    ASSERT_TRUE(RunUntil([&] { return !ward->isShowCG; }, 5));
    EXPECT_TRUE(Master::IsGameRun());
    EXPECT_TRUE(ward->HPBar->node->IsActiveSelf());
}

TEST_F(DefenseTest, TheWardCriesOutOnceInHisWaitAndNotBeforeTheRunHasGoneOn) {
    StartRoad("1_1");
    const auto ward = Node::Create()->Add<DefenseProtectObj>();
    ward->PlayerObjs = {Node::Create("Hero1", ward->node), Node::Create("Hero2", ward->node)};
    ward->Init();
    EXPECT_FALSE(ward->CanShowHurtText()) << "no running time yet";
    RunSeconds(0.1f);
    // A true answer starts his wait. Counted from here, the next question comes 0.5 s before
    // helpTime is over and the last one 0.5 s after it; the refusal between them does not start
    // the wait again.
    EXPECT_TRUE(ward->CanShowHurtText());
    RunSeconds(ward->helpTime - 0.5f);
    EXPECT_FALSE(ward->CanShowHurtText()) << "within his wait";
    RunSeconds(1);
    EXPECT_TRUE(ward->CanShowHurtText());
}

TEST_F(DefenseTest, TheTutorialRescueRemovesTheWardAndResumes) {
    StartBattle();
    ward->PlayTutorialSaveKorubaCG();
    RunSeconds(6.8f);
    EXPECT_FALSE(ward);
    EXPECT_FALSE(NPCCGController::instance);
    EXPECT_TRUE(Master::IsGameRun() && Master::canPause);
}

TEST_F(DefenseTest, ARunLeftDuringASceneLeavesTheNextOneSound) {
    for (bool isRescue : {false, true}) {
        isRescue ? StartBattle() : Arrive();
        if (isRescue) ward->PlaySaveKorubaCG(1);
        RunSeconds(2.5f);
        // Guards the timing: unless the scene is still playing, the new road would have nothing to
        // interrupt.
        ASSERT_TRUE(ward->isShowCG);

        StartRoad("1_1");
        const float start = HeroPosition().z;
        RunSeconds(1);
        // A hold left over from the old scene would keep him from covering ten units in a second.
        EXPECT_GT(HeroPosition().z, start + 10);
        EXPECT_TRUE(Master::canPause && Hero().EnableInput);
        EXPECT_FALSE(DefenseProtectObj::instance);
    }
}

TEST_F(DefenseTest, TheRescueSettlesTheLevelWonWhenTheGameIsLeftOrLosesTheFocusDuringItAndPaysOnce) {
    using engine::Input, engine::InputEvent, engine::Preferences;
    const auto isResultUp = [] {
        // The panel may not exist yet, which counts as not being up.
        const Ref<Node> result = UIManager::instance->GetPanel(PanelNames::GameResultPanel());
        return result && result->IsActive();
    };
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"leaving the game", [] { engine::Hooks::ApplicationQuit(); }},
        {"a loss of the focus",
         [] {
             Input::Push({InputEvent::Kind::FocusLost});
             // The loss gets a frame of its own before the focus comes back, so the two cannot
             // cancel out.
             RunFrames();
             Input::Push({InputEvent::Kind::FocusGained});
         }},
    };
    for (const auto& [what, interrupt] : interruptions) {
        SCOPED_TRACE(what);
        StartBattle();
        GameDataManager::setVal(G_DataType::Coin_Collection, 40);
        // Pay and coins are read before the rescue settles anything. The level's rewards come on
        // top, so the sum is a lower bound.
        const int pay = NXUIInterface::instance->GetPlayerSingleRoundCurrencyWithAdd(ItemID::Coin);
        const int coins = ItemManager::instance->GetItem(ItemID::Coin).Count();
        // Without further waves the battle is won, and the rescue starts within the next 2.5 s.
        battle->waves->isEnable = false;
        RunSeconds(2.5f);
        ASSERT_TRUE(ward->isShowCG) << "the rescue plays";
        ASSERT_FALSE(isResultUp());
        interrupt();
        RunFrames();
        EXPECT_TRUE(isResultUp()) << "settled at once";
        const int settled = ItemManager::instance->GetItem(ItemID::Coin).Count();
        EXPECT_GE(settled, coins + pay) << "the run's coins, and the level's rewards";
        // The rescue now runs to its normal end, where the level would be settled a second time if
        // nothing remembered the first.
        RunSeconds(8);
        EXPECT_FALSE(ward->isShowCG);
        EXPECT_EQ(ItemManager::instance->GetItem(ItemID::Coin).Count(), settled) << "once";
        // The next round expects no result panel while its rescue plays.
        UIManager::instance->HidePanel(PanelNames::GameResultPanel());
    }
}

}  // namespace
}  // namespace lumenar
