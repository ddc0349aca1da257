/*
 * Plays a boss fight on a real road and checks it as simulated time passes: the lanes a throw
 * leaves open, the chase and its cooldowns, the change to the robot phase, thrown children,
 * pausing, death and the slowed tap window. The tests write fields of the boss and the robot
 * directly to shorten or hold off a part of the fight, then let frames run and read the same
 * objects back. StartFight stores the boss that ReleaseRobot works on, so it has to come first. A
 * Ref reads as false once its object is destroyed, and many checks on bombs, runts and the boss
 * itself rest on that.
 */
#include "core/blackboard/GameDataManager.h"
#include "game/bosses/phase/BossAttackPointCtrl.h"
#include "game/bosses/phase/BossBomb.h"
#include "game/bosses/phase/BossManager.h"
#include "game/bosses/robot/ChildRobotCtrl.h"
#include "game/bosses/robot/RobotBossCtrl.h"
#include "game/hero/control/Healthy.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/CharacterEvents.h"
#include "game/monsters/control/MonsterManager.h"
#include "game/run/flow/Master.h"
#include "support/RunTest.h"

namespace lumenar {
namespace {

class OverseerTest : public RunTest {
protected:
    // The boss goes 35 units ahead on the ground plane, with y forced to 0 whatever the hero's
    // height is at that moment.
    void StartFight() {
        StartRoad("1_1");
        boss = BossManager::instance->CreateBoss(1)->Get<BossCtrl>();
        boss->node->SetPosition(HeroPosition().WithY(0) + Vec3::Forward() * 35);
    }

    // Phase 1 ends when upTime reaches Phase1Duration, so a duration of 0 ends it at once. The
    // three seconds let the change to the robot play out before a test touches it.
    Ref<RobotBossCtrl> ReleaseRobot() {
        boss->Phase1Duration = 0;
        RunSeconds(3);
        return boss->robot->Get<RobotBossCtrl>();
    }

    Ref<BossCtrl> boss;
};

TEST_F(OverseerTest, EveryThrowLeavesALane) {
    StartFight();
    // Empty until the first late throw, which has no earlier one to be compared with.
    std::optional<bool> middleCoin;
    for (int turn = 0; turn < 40; ++turn) {
        // No frames run in this loop, so upTime is exactly what is set here: turns 0 to 7 take the
        // early branch and 8 to 39 the late one.
        boss->upTime = static_cast<float>(turn);
        // Cycles the hero through lanes -1, 0 and 1.
        Hero().character->trackId = turn % 3 - 1;
        // The list would otherwise still hold the coins of the throw before, and the sum of three
        // below would fail.
        boss->coinList.clear();
        boss->ThrowBomb();
        const std::vector<Ref<BossBomb>> bombs = FindAllInScene<BossBomb>();
        // Each of the three lanes gets a bomb or a coin. At least one coin means that at least one
        // lane can be run through.
        ASSERT_EQ(bombs.size() + boss->coinList.size(), 3u);
        ASSERT_FALSE(boss->coinList.empty());
        if (boss->upTime <= 7) {
            // Early on the one bomb lies in the lane across from the hero's.
            ASSERT_EQ(bombs.size(), 1u);
            // Projecting onto the boss's right and dividing by the lane width gives a lane number,
            // whichever way the boss faces.
            const float lane =
                Dot(bombs[0]->node->Position() - boss->node->Position(), boss->node->Right()) / boss->roadWidth;
            // A hero in lane 1 gets the bomb in lane -1, and a hero in the middle gets it in his
            // own lane.
            EXPECT_NEAR(lane, static_cast<float>(-Hero().character->trackId), 0.01f) << turn;
        } else {
            // Late on a middle coin between two bombs and a middle bomb take turns.
            const bool coinInMiddle = std::ranges::any_of(boss->coinList, [&](const Ref<Node>& coin) {
                return std::abs(Dot(coin->Position() - boss->node->Position(), boss->node->Right())) < 0.01f;
            });
            // With a bomb in the middle the side lanes may hold two coins, or one coin and a
            // second bomb. The sum gives one bomb for two coins and two bombs for one coin, which
            // keeps the total at three.
            EXPECT_EQ(bombs.size(), coinInMiddle ? 2u : 1u + (boss->coinList.size() == 1)) << turn;
            if (middleCoin) {
                EXPECT_NE(coinInMiddle, *middleCoin) << turn;
            }
            middleCoin = coinInMiddle;
        }
        for (const Ref<BossBomb>& bomb : bombs) {
            for (const Ref<Node>& coin : boss->coinList)
                EXPECT_GT(std::abs(coin->Position().x - bomb->node->Position().x), 2);
            // Destroyed at once rather than at the end of a frame, so that the next turn's search
            // finds just its own bombs.
            bomb->node->DestroyNow();
        }
    }
}

TEST_F(OverseerTest, ItKeepsItsLeadThrowsFasterAndTransformsOnTime) {
    StartFight();
    // The hero isn't steered here, so a bomb could otherwise end the run before phase 1 is over.
    Healthy::instance->SetInvincible(100);
    ASSERT_TRUE(RunUntil([&] { return boss->state == BossCtrl::BossState::Active; }));
    float cooldown = boss->Phase1MaxCD;
    int throws = 0;
    // Runs the fight frame by frame. skillTime grows between throws and falls back at a throw, so
    // a value below the last frame's marks one.
    for (float lastTime = 0; boss->state == BossCtrl::BossState::Active; RunFrames()) {
        ASSERT_TRUE(Master::IsGameRun());
        // Stops the loop with a failure if the phase doesn't end on time.
        ASSERT_LT(boss->upTime, boss->Phase1Duration + 1);
        if (boss->skillTime < lastTime) {
            ++throws;
            // Repeats the boss's own rule: each throw takes RecoverSpeed off the cooldown until it
            // rests at Phase1MinCD.
            cooldown = std::clamp(cooldown - boss->RecoverSpeed, boss->Phase1MinCD, boss->Phase1MaxCD);
            EXPECT_NEAR(boss->skillCD, cooldown, 1e-4f) << throws;
        }
        lastTime = boss->skillTime;
    }
    EXPECT_GT(throws, 10);
    EXPECT_NEAR(boss->upTime, boss->Phase1Duration, 0.1f);
    EXPECT_NEAR(BossCtrl::AxesDistance(*Hero().node, *boss->node), boss->Phase1Disance, 1.5f);

    const Ref<RobotBossCtrl> robot = boss->robot->Get<RobotBossCtrl>();
    ASSERT_TRUE(RunUntil([&] { return boss->state == BossCtrl::BossState::Phase2; }));
    // upTime isn't reset at the transformation, so the second phase starts at the sum of both
    // durations.
    EXPECT_NEAR(boss->upTime, boss->Phase1Duration + boss->TransformDuration, 0.1f);
    EXPECT_TRUE(boss->deck->IsActiveSelf());
    EXPECT_EQ(robot->bossCtrl, boss);
    EXPECT_EQ(robot->Health, boss->Phase2health);
    RunSeconds(6);
    EXPECT_NEAR(BossCtrl::AxesDistance(*Hero().node, *boss->node), boss->Phase2Disance, 1.5f);
}

TEST_F(OverseerTest, AKillCountThatSkipsTheNumberStillSpawnsIt) {
    StartRoad("1_1");
    Instantiate(
        Templates::Parse(R"(<Node position="0 0 900"><BossSpawn ID="1" bornAfterMonsterKilledNum="3"/></Node>)"));
    // Two kills are below the spawner's three. The count then jumps to 4 without ever being 3, so
    // a test for equality would miss the spawn.
    MonsterManager::Instance()->monsterKilledNum = 2;
    RunSeconds(1.2f);
    EXPECT_FALSE(BossManager::instance->activeBoss);
    MonsterManager::Instance()->monsterKilledNum = 4;
    RunSeconds(1.2f);
    EXPECT_TRUE(BossManager::instance->activeBoss);
    // A second boss is refused while one is active.
    EXPECT_FALSE(BossManager::instance->CreateBoss(1));
}

TEST_F(OverseerTest, AKnockedBombHitsOnceAtAnySpeed) {
    StartFight();
    const Ref<RobotBossCtrl> robot = ReleaseRobot();
    // A cooldown this long keeps the robot from attacking during the test, so the bomb made below
    // is the one that can hurt it.
    robot->attackCD = 1000;
    // The speeds differ by a factor of more than 300. A fast bomb may pass its target within one
    // frame's step, and that must still cost exactly one point of health.
    for (float flySpeed : {1.6f, 50.0f, 500.0f}) {
        const int before = robot->Health;
        const auto bomb = Instantiate(robot->ChildBombPrefabs[0], robot->childPoses[1]->Position(), Quat::Identity())
                              ->Get<ChildRobotCtrl>();
        bomb->robotBossCtrl = robot;
        bomb->flySpeed = flySpeed;
        bomb->EnableMove(0, false);
        RunSeconds(2.5f);
        EXPECT_FALSE(bomb) << flySpeed;
        EXPECT_EQ(robot->Health, before - 1) << flySpeed;
    }
}

TEST_F(OverseerTest, ARuntHurtsTheHeroInHisLaneOnceAndOneHePassesGoesBehindHim) {
    // The listener is a plain function pointer, so its lambda can't capture and has to count in
    // static storage. The reset below keeps a repeated test from starting with old blows.
    static int blows;
    blows = 0;
    void (*count)(const CharacterGetHurtEvent&) = [](const CharacterGetHurtEvent&) { ++blows; };
    GameEventDispatcher::addListener(CharacterGetHurtEvent::Name, count);
    StartFight();
    const Ref<RobotBossCtrl> robot = ReleaseRobot();
    robot->attackCD = 1000;
    // Lanes -1, 0 and 1 are poses 0, 1 and 2.
    const auto throwRunt = [&](int lane) {
        const auto runt = Instantiate(robot->ChildPrefabs[0], robot->childPoses[lane + 1]->Position(),
                                      robot->childPoses[lane + 1]->Rotation())
                              ->Get<ChildRobotCtrl>();
        runt->robotBossCtrl = robot;
        runt->EnableMove(lane, false);
        return runt;
    };
    for (const int lane : {-1, 0, 1}) {
        SCOPED_TRACE(lane);
        blows = 0;
        const int heroLane = Hero().character->trackId;
        const Ref<ChildRobotCtrl> runt = throwRunt(lane);
        // The runt goes away whether it hits or passes, so waiting for its end covers both
        // outcomes.
        ASSERT_TRUE(RunUntil([&] { return !runt; }, 20));
        EXPECT_EQ(blows, lane == heroLane ? 1 : 0);
        // A blow must not push the hero into another lane.
        EXPECT_EQ(Hero().character->trackId, heroLane);
    }
    GameEventDispatcher::removeListener(CharacterGetHurtEvent::Name, count);
}

TEST_F(OverseerTest, TheRobotFillsItsSlotsBeforeEachAttackAndAttacksFasterDownToItsFloor) {
    StartFight();
    const Ref<RobotBossCtrl> robot = ReleaseRobot();
    Healthy::instance->SetInvincible(1000);
    // Neither side may fall before the sixteenth attack.
    robot->Health = 1000;
    float cooldown = robot->attackCD;
    // An attack may already have happened during the release, so counting starts from the robot's
    // own number.
    for (int attacks = robot->attackNum; attacks < 16;) {
        ASSERT_TRUE(RunUntil([&] { return robot->attackNum != attacks; })) << attacks;
        // Requires a step of exactly one, so two attacks between two checks would fail.
        ASSERT_EQ(robot->attackNum, ++attacks);
        cooldown = std::max(cooldown - robot->RecoverSpeed, robot->MinCD);
        EXPECT_NEAR(robot->attackCD, cooldown, 1e-4f) << attacks;
        for (const Ref<Node>& waiting : robot->childRobots) EXPECT_TRUE(waiting) << attacks;
    }
    EXPECT_FLOAT_EQ(robot->attackCD, robot->MinCD);
}

TEST_F(OverseerTest, ItStandsStillInAPauseAndLeavesAfterTheRobotsFall) {
    StartFight();
    const Ref<RobotBossCtrl> robot = ReleaseRobot();
    const Vec3 place = boss->node->Position();
    Master::SetState(GameState::Pause);
    RunSeconds(3);
    EXPECT_EQ(boss->node->Position(), place);
    EXPECT_EQ(robot->attackNum, 0);

    Master::SetState(GameState::Running);
    while (robot->Health > 0) robot->GetHurt();
    // The manager lets go of the boss and the kill is counted first; the boss object itself is
    // gone by the end of the next wait.
    RunSeconds(2.7f);
    EXPECT_FALSE(BossManager::instance->activeBoss);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Kill_NPC), 1);
    RunSeconds(3);
    EXPECT_FALSE(boss);
}

TEST_F(OverseerTest, TheTapWindowGivesTheTimeBackAlsoWhenTheRunIsLeft) {
    StartFight();
    const Ref<RobotBossCtrl> robot = ReleaseRobot();
    // Puts the robot straight into the state that leads to the window. upTime is taken from the
    // real clock, which keeps its pace while game time runs at a hundredth.
    const auto openWindow = [&] {
        robot->state = RobotBossState::MoveToPlayer;
        robot->upTime = Time::RealNow();
        robot->enemyNum = 1;
        RunSeconds(2);
        EXPECT_FLOAT_EQ(Time::Scale(), 0.01f);
    };
    openWindow();
    RunSeconds(3);
    EXPECT_EQ(Time::Scale(), 1);
    openWindow();
    // Starting a road with the window still open must restore the time scale too, or the new run
    // would crawl.
    StartRoad("1_1");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(BossManager::instance->activeBoss);
}

TEST_F(OverseerTest, AnAttackStaysOnItsLastRowOfPoints) {
    const auto table = Node::Create()->Add<BossAttackPointCtrl>();
    // The ids are filled in while the component is off, so that they are there when it is enabled.
    table->SetEnabled(false);
    table->AttackPointIDs = {"2,3"};
    table->SetEnabled(true);
    // The entry "2,3" gives row 2 on the first call and row 3 on the second, and then stays at 3.
    for (int row : {2, 3, 3}) EXPECT_EQ(table->GetTransIDByAttackID(1), row);
    for (int attack : {0, 1, 2, 11}) EXPECT_EQ(table->GetAttackPointDataByAttackID(attack), nullptr);
}

}  // namespace
}  // namespace lumenar
