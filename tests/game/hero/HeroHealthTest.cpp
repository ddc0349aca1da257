#include "core/blackboard/GameDataManager.h"
#include "engine/clocks/Clock.h"
#include "engine/physics/Collider.h"
#include "game/hero/control/Character.h"
#include "game/hero/control/Healthy.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/CharacterEventReceiver.h"
#include "game/monsters/control/MonsterControl.h"
#include "game/monsters/control/MonsterEvents.h"
#include "game/obstacles/components/ObstacleComponent.h"
#include "game/obstacles/skills/SkillControl.h"
#include "game/run/flow/Master.h"
#include "support/RunTest.h"
#include "ui/bridge/NXUIInterface.h"

namespace lumenar {
namespace {

class HeroHealth : public RunTest {
public:
    void CountKill() { ++kills; }

protected:
    static int Health() { return Hero().character->healthy->HealthyValue(); }
    static void Hurt(float damage) { GameEventDispatcher::dispatcherEvent(CharacterGetHurtEvent(damage, true)); }

    int kills = 0;
};

TEST_F(HeroHealth, DeathPausesAfterASecondAndAHalfAndARevivalClearsWhatIsNear) {
    StartRoad("910_2");
    const int full = Health();
    Ref<MonsterControl> monster;
    ASSERT_TRUE(RunUntil([&] {
        monster = FindInScene<MonsterControl>();
        return monster && Distance(monster->node->Position(), HeroPosition()) < 5;
    }));
    ASSERT_GT(monster->curHealth, 0);
    Hurt(1000);
    const Vec3 place = HeroPosition();
    RunSeconds(1.4f);
    EXPECT_EQ(Master::GameState(), GameState::Die);
    RunSeconds(0.2f);
    EXPECT_EQ(Master::GameState(), GameState::Pause);
    EXPECT_TRUE(engine::Clock::Named("Root").paused);
    EXPECT_TRUE(Logged("ShowResurrect"));
    EXPECT_EQ(HeroPosition(), place);

    NXUIInterface::instance->mInf->Resurrection();
    Hurt(1);
    EXPECT_EQ(Health(), full);
    RunFrames(5);
    EXPECT_TRUE(Master::IsGameRun());
    EXPECT_LE(monster->curHealth, 0);
}

TEST_F(HeroHealth, TheSixthHeroRevivesOnceByHimself) {
    beforeBoot = [] { GameDataManager::setVal(G_DataType::Role_Id, 105); };
    StartRoad("910_1");
    for (const GameState afterwards : {GameState::Running, GameState::Pause}) {
        Hurt(1000);
        ASSERT_EQ(Master::GameState(), GameState::Die);
        RunSeconds(5);
        EXPECT_EQ(Master::GameState(), afterwards);
    }
}

TEST_F(HeroHealth, AFallRevivesHimBeyondTheGap) {
    StartRoad("912_1_1", 15);
    ASSERT_TRUE(RunUntil([] { return Master::GameState() == GameState::Pause; }));
    Hero().Resurrection();
    RunSeconds(1);
    EXPECT_TRUE(Master::IsGameRun());
    EXPECT_NEAR(HeroPosition().y, 0, 0.1f);
    EXPECT_GT(HeroPosition().z, 48 + 100);
}

TEST_F(HeroHealth, OtherRunnersNeitherRepeatNorCauseHisHurts) {
    StartRoad("910_1");
    const auto runner = Spawn(R"(<Node position="0 0 -50"><Character playerCtrl="."/><CharacterControl/>
                                   <CharacterEventReceiver/></Node>)")
                            ->Get<CharacterControl>();
    const auto bomb = Spawn(R"(<Node tag="Bomb" position="0 90 0"><BoxCollider/></Node>)")->Get<engine::Collider>();
    RunFrames();
    const int full = Health();
    Hurt(1.9f);
    runner->HandleContact(bomb);
    EXPECT_EQ(Health(), full - 1);
    Hero().HandleContact(bomb);
    EXPECT_EQ(Health(), full - 2);
}

TEST_F(HeroHealth, AShieldSpendsItselfOnAHitButNotOnAnObstacleWhichHurtsOnlyWhileRunning) {
    StartRoad("910_1");
    RunFrames();
    Character& hero = *Hero().character;
    Healthy& health = *hero.healthy;
    const Ref<CharacterEventReceiver> receiver = Hero().Get<CharacterEventReceiver>();
    const int full = Health();
    hero.skillCtrl->EquipShield(30);
    receiver->OnCharacterGetObstacle();
    EXPECT_TRUE(hero.isShield) << "an obstacle leaves the shield";
    EXPECT_EQ(health.time, Character::InvicinbleTime);
    health.time = 0;
    Hurt(5);
    EXPECT_FALSE(hero.isShield) << "a hit spends it";
    EXPECT_EQ(health.time, 2);
    EXPECT_EQ(Health(), full);

    for (const GameState state : {GameState::Pause, GameState::LevelComplete}) {
        health.time = 0;
        Master::SetState(state);
        receiver->OnCharacterGetObstacle();
        EXPECT_EQ(Health(), full) << "no obstacle hurts outside a run";
    }
    Hurt(5);
    EXPECT_EQ(Health(), full - 5) << "a hurt record still counts";
    EXPECT_EQ(health.time, 0) << "and leaves the hero open to the next";
    Master::SetState(GameState::Running);
    receiver->OnCharacterGetObstacle();
    EXPECT_EQ(Health(), full - 8);
    EXPECT_EQ(health.time, Character::InvicinbleTime);
}

TEST_F(HeroHealth, AnObstacleCountedAsAMonsterIsOneKill) {
    StartRoad("910_1");
    const auto body = Spawn(R"(<Node tag="Obstacle" position="0 90 0"><BoxCollider/>
                                 <ObstacleComponent staticsticsType="1" triggerResult="2"/></Node>)");
    GameEventDispatcher::addListener(MonsterDieEvent::name, {this, &HeroHealth::CountKill});
    for (int touch = 0; touch < 2; ++touch) Hero().HandleContact(body->Get<engine::Collider>());
    GameEventDispatcher::removeListener(MonsterDieEvent::name, {this, &HeroHealth::CountKill});
    EXPECT_EQ(kills, 1);
}

}  // namespace
}  // namespace lumenar
