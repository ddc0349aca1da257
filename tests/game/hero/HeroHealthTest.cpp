/*
 * Checks how hurts, death and revival of the hero work in a running road. A hurt enters as a
 * dispatched CharacterGetHurtEvent, as a collider handed to HandleContact, or as a direct call on
 * Healthy or the event receiver; the tests then read health points, flags, game state and counted
 * events. Healthy::time links these paths, because a hit can be refused while it is above zero, so
 * several tests reset it by hand before the next hit. Listeners are added and removed inside each
 * test that counts events.
 */
#include "core/blackboard/GameDataManager.h"
#include "engine/clocks/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/render/SkinnedMeshRenderer.h"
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
#include "systems/roles/RoleManager.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/menu/unlocks/AchievementManager.h"

namespace lumenar {
namespace {

class HeroHealth : public RunTest {
public:
    // Public because the tests are derived classes and form &HeroHealth::CountKill; C++ does not
    // let a derived class name a protected base member that way.
    void CountKill() { ++kills; }

protected:
    static int Health() { return Hero().character->healthy->HealthyValue(); }
    // Sends the hurt without a sender, so it is a broadcast. The damage may have a fraction, which
    // is cut off: 1.9 costs one point.
    static void Hurt(float damage) { GameEventDispatcher::dispatcherEvent(CharacterGetHurtEvent(damage, true)); }

    int kills = 0;
};

TEST_F(HeroHealth, DeathPausesAfterASecondAndAHalfAndARevivalClearsWhatIsNear) {
    StartRoad("910_2");
    const int full = Health();
    Ref<MonsterControl> monster;
    ASSERT_TRUE(RunUntil([&] {
        // Waits for a monster within 5 units, so that the clearing done by the revival has
        // something in reach.
        monster = FindInScene<MonsterControl>();
        return monster && Distance(monster->node->Position(), HeroPosition()) < 5;
    }));
    ASSERT_GT(monster->curHealth, 0);
    Hurt(1000);
    const Vec3 place = HeroPosition();
    // The pause is due 1.5 seconds after the death: at 1.4 the state is still Die, and at 1.4 +
    // 0.2 = 1.6 it has become Pause.
    RunSeconds(1.4f);
    EXPECT_EQ(Master::GameState(), GameState::Die);
    RunSeconds(0.2f);
    EXPECT_EQ(Master::GameState(), GameState::Pause);
    EXPECT_TRUE(engine::Clock::Named("Root").paused);
    EXPECT_TRUE(Logged("ShowResurrect"));
    EXPECT_EQ(HeroPosition(), place);

    NXUIInterface::instance->mInf->Resurrection();
    // A hurt right after the revival must cost nothing, so full health below shows both the refill
    // and the protection that follows it.
    Hurt(1);
    EXPECT_EQ(Health(), full);
    RunFrames(5);
    EXPECT_TRUE(Master::IsGameRun());
    EXPECT_LE(monster->curHealth, 0);
}

TEST_F(HeroHealth, TheSixthHeroRevivesOnceByHimself) {
    beforeBoot = [] { GameDataManager::setVal(G_DataType::Role_Id, 105); };
    StartRoad("910_1");
    // The first death ends in Running without any call from the test; the second stays in Pause,
    // because the one revival is used up. Five seconds are well past the 1.5 second wait before a
    // pause.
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
    // This runner has a CharacterEventReceiver of its own and hears the same broadcast. Were it to
    // pass the hurt on to the hero, the single Hurt below would cost him more than one point.
    const auto runner = Spawn(R"(<Node position="0 0 -50"><Character playerCtrl="."/><CharacterControl/>
                                   <CharacterEventReceiver/></Node>)")
                            ->Get<CharacterControl>();
    const auto bomb = Spawn(R"(<Node tag="Bomb" position="0 90 0"><BoxCollider/></Node>)")->Get<engine::Collider>();
    RunFrames();
    const int full = Health();
    Hurt(1.9f);
    runner->HandleContact(bomb);
    EXPECT_EQ(Health(), full - 1);
    // The same bomb does cost the hero a point when he touches it himself, so the runner's contact
    // was harmless because of who touched it and not because of the bomb.
    Hero().HandleContact(bomb);
    EXPECT_EQ(Health(), full - 2);
}

TEST_F(HeroHealth, AnAccelerationMovesTheRunnerItNamesAndADeathNeedsItsOwnSender) {
    StartRoad("910_1");
    const auto runner = Spawn(R"(<Node position="0 0 -50"><Character playerCtrl="."/><CharacterControl/>
                                   <Running/><CharacterEventReceiver/></Node>)")
                            ->Get<CharacterControl>();
    runner->Init();
    GameEventDispatcher::dispatcherEvent(CharacterAccEvent(true, runner, 2, nullptr, true));
    EXPECT_TRUE(runner->character->isAcc);
    EXPECT_FALSE(Hero().character->isAcc) << "the hero's receiver heard it too, and left him alone";

    Master::SetState(GameState::LevelComplete);
    GameEventDispatcher::dispatcherEvent(CharacterAccEvent(true, &Hero(), 2, nullptr, true));
    EXPECT_FALSE(Hero().character->isAcc) << "nothing speeds up after the goal";
    Master::SetState(GameState::Running);

    // Neither a death without a sender nor one sent under a string may kill him; isDead is set
    // once the sender is his own control.
    GameEventDispatcher::dispatcherEvent(CharacterDieEvent());
    GameEventDispatcher::dispatcherEvent(std::string("Boss"), CharacterDieEvent());
    EXPECT_FALSE(Hero().character->isDead);
    GameEventDispatcher::dispatcherEvent(&Hero(), CharacterDieEvent());
    EXPECT_TRUE(Hero().character->isDead);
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
    // The obstacle has just opened a window of invincibility. It is closed by hand, so that the
    // next hurt meets the shield and not the window.
    health.time = 0;
    Hurt(5);
    EXPECT_FALSE(hero.isShield) << "a hit spends it";
    EXPECT_EQ(health.time, 2);
    EXPECT_EQ(Health(), full);

    for (const GameState state : {GameState::Pause, GameState::LevelComplete}) {
        // Reset for each state, so that unchanged health comes from the state and not from a
        // window still open.
        health.time = 0;
        Master::SetState(state);
        receiver->OnCharacterGetObstacle();
        EXPECT_EQ(Health(), full) << "no obstacle hurts outside a run";
    }
    // The state is still LevelComplete from the last pass of the loop, so the check of the state
    // belongs to obstacles and not to hurt events.
    Hurt(5);
    EXPECT_EQ(Health(), full - 5) << "a hurt record still counts";
    EXPECT_EQ(health.time, 0) << "and leaves the hero open to the next";
    Master::SetState(GameState::Running);
    receiver->OnCharacterGetObstacle();
    // Five points went to the event above and three go to this obstacle, which makes 8.
    EXPECT_EQ(Health(), full - 8);
    EXPECT_EQ(health.time, Character::InvicinbleTime);
}

TEST_F(HeroHealth, AnObstacleCountedAsAMonsterIsOneKill) {
    StartRoad("910_1");
    // Placed 90 units up, out of the hero's way, so that the contacts handed over below are the
    // ones that count.
    const auto body = Spawn(R"(<Node tag="Obstacle" position="0 90 0"><BoxCollider/>
                                 <ObstacleComponent staticsticsType="1" triggerResult="2"/></Node>)");
    GameEventDispatcher::addListener(MonsterDieEvent::name, {this, &HeroHealth::CountKill});
    for (int touch = 0; touch < 2; ++touch) Hero().HandleContact(body->Get<engine::Collider>());
    // The pair must match the one that was added. Left in place, it would point at a fixture that
    // is destroyed when the test ends.
    GameEventDispatcher::removeListener(MonsterDieEvent::name, {this, &HeroHealth::CountKill});
    EXPECT_EQ(kills, 1);
}

TEST_F(HeroHealth, HisHealthIsWholeHeartsOfHisRoleTimesThePointsOfEach) {
    StartRoad("910_1");
    RunFrames();
    Healthy& health = *Hero().character->healthy;
    ASSERT_TRUE(health.currlAttr);
    const float hearts = health.currlAttr->blood;
    health.hpScale = 3;
    health.currlAttr->blood = 10.8f;
    health.ResetHealth();
    // Puts the role's own value back once ResetHealth has used the changed one.
    health.currlAttr->blood = hearts;
    // 10.8 is cut to 10 hearts before the product, 10 * 3 = 30; cutting after it would give 32.
    EXPECT_EQ(Health(), 30) << "a part of a heart counts for nothing";
}

TEST_F(HeroHealth, AHitBlinksHimThroughAWindowThatNoOtherHitGetsInto) {
    StartRoad("910_1");
    RunFrames();
    Healthy& health = *Hero().character->healthy;
    // all_of is true for an empty list, so without this check allShown would pass with nothing to
    // show.
    ASSERT_FALSE(health.renders.empty());
    const auto allShown = [&] {
        return std::ranges::all_of(health.renders, [](const auto& renderer) { return renderer->IsEnabled(); });
    };
    const int full = Health();
    EXPECT_TRUE(health.OnHurt(2.9f, 1, &Hero()));
    EXPECT_EQ(Health(), full - 2) << "damage is cut to whole points";
    EXPECT_FALSE(health.OnHurt(5, 1, &Hero()));
    EXPECT_EQ(Health(), full - 2);

    int shownFrames = 0, hiddenFrames = 0;
    EXPECT_TRUE(RunUntil(
        [&] {
            // The condition is evaluated as frames pass, so it doubles as the counter. Demanding
            // more than 15 of both kinds tells blinking from one long disappearance.
            ++(health.renders.front()->IsEnabled() ? shownFrames : hiddenFrames);
            return health.time == 0;
        },
        2));
    EXPECT_GT(shownFrames, 15);
    EXPECT_GT(hiddenFrames, 15);
    EXPECT_TRUE(allShown()) << "the window ends with him in sight";

    // The listener is a plain function pointer and its lambda can capture nothing, hence a static
    // counter. It is zeroed separately because a static keeps its value when the test is repeated
    // in one process.
    static int deaths;
    deaths = 0;
    void (*const count)(const CharacterDieEvent&) = [](const CharacterDieEvent&) { ++deaths; };
    GameEventDispatcher::addListener(CharacterDieEvent::Name, count);
    health.SetHealthyValue(3);
    // A window of 0 leaves him open, so the refusal on the next line is due to his death and not
    // to invincibility.
    EXPECT_TRUE(health.OnHurt(3, 0, nullptr));
    EXPECT_FALSE(health.OnHurt(1, 0, nullptr)) << "nothing hurts the dead";
    GameEventDispatcher::removeListener(CharacterDieEvent::Name, count);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(health.isDie);
    health.SetInvincible(1);
    RunSeconds(0.5f);
    EXPECT_TRUE(allShown()) << "the dead do not blink";
}

TEST_F(HeroHealth, WhatHeRunsIntoHurtsByItsForceAndDiesOfItUnlessItIsABoss) {
    StartRoad("910_2");
    RunFrames();
    // A hundred points outlast the contacts: 7 + 1 + 1 from the table, and then the monster's own
    // force.
    Hero().character->healthy->SetHealthyValue(100);
    static float hurt;
    void (*const count)(const CharacterGetHurtEvent&) = [](const CharacterGetHurtEvent& event) {
        hurt += event.damage;
    };
    // A monster costs its attackforce, a boss nothing, and a body on the Monster layer without
    // MonsterControl 1. The tag outranks the force: with 7 set in both, Bomb costs 1 and Prop 0.
    const std::pair<const char*, float> cases[] = {
        {R"(<Node layer="Monster"><BoxCollider/><MonsterControl monsterTrans="." attackforce="7"/></Node>)", 7},
        {R"(<Node layer="Monster"><BoxCollider/><MonsterControl monsterTrans="." attackforce="7" isBoss="true"/></Node>)",
         0},
        {R"(<Node layer="Monster"><BoxCollider/></Node>)", 1},
        {R"(<Node tag="Bomb" layer="Monster"><BoxCollider/><MonsterControl monsterTrans="." attackforce="7"/></Node>)",
         1},
        {R"(<Node tag="Prop" layer="Monster"><BoxCollider/><MonsterControl monsterTrans="." attackforce="7"/></Node>)",
         0},
    };
    GameEventDispatcher::addListener(CharacterGetHurtEvent::Name, count);
    for (const auto& [xml, damage] : cases) {
        hurt = 0;
        const Ref<Node> body = Spawn(xml);
        body->SetPosition({0, 90, 0});
        Hero().HandleContact(body->Get<engine::Collider>());
        EXPECT_EQ(hurt, damage) << xml;
        body->Destroy();
    }
    // Gives the destroyed bodies a frame to leave, so that the search below finds a monster of the
    // road.
    RunFrames();

    Ref<MonsterControl> monster;
    ASSERT_TRUE(RunUntil([&] {
        monster = FindInScene<MonsterControl>();
        return monster && Distance(monster->node->Position(), HeroPosition()) < 15;
    }));
    ASSERT_GT(monster->curHealth, 0);
    hurt = 0;
    Ref<engine::Collider> body;
    for (const auto& collider : monster->node->GetAllInChildren<engine::Collider>()) {
        // A monster may carry several colliders; the last one on the Monster layer is taken.
        if (collider->node->Layer() == Layers::Index("Monster")) body = collider;
    }
    ASSERT_TRUE(body);
    Hero().HandleContact(body);
    GameEventDispatcher::removeListener(CharacterGetHurtEvent::Name, count);
    EXPECT_EQ(hurt, static_cast<float>(monster->attackforce));
    RunFrames();
    EXPECT_LE(monster->curHealth, 0) << "and the monster dies of it";
}

TEST_F(HeroHealth, AnObstacleActsUnlessItsMoveDodgesItOrARideKnocksItAway) {
    StartRoad("910_1");
    RunFrames();
    Character& hero = *Hero().character;
    // Each row raises one flag against one triggerType. A jump dodges types 1 and 3 but not 0 or
    // 2, and a roll or a roll loop dodges 2 but not 1. During a ride the obstacle does not act and
    // CheckHitFly answers true.
    const struct {
        int triggerType;
        bool Character::*doing;
        bool acts, knockedAway;
    } cases[] = {
        {0, &Character::isJump, true, false},      {1, &Character::isJump, false, false},
        {1, &Character::isRoll, true, false},      {2, &Character::isRoll, false, false},
        {2, &Character::isRollLoop, false, false}, {2, &Character::isJump, true, false},
        {3, &Character::isJump, false, false},     {0, &Character::isRide, false, true},
        {2, &Character::isRide, false, true},
    };
    GameEventDispatcher::addListener(MonsterDieEvent::name, {this, &HeroHealth::CountKill});
    for (const auto& [triggerType, doing, acts, knockedAway] : cases) {
        SCOPED_TRACE(triggerType);
        // Every row gets a new obstacle, because one that has acted does not count a second time.
        const auto obstacle = Spawn(fmt::format(R"(<Node tag="Obstacle" position="0 90 0"><BoxCollider/>
            <ObstacleComponent triggerType="{}" staticsticsType="1" triggerResult="2"/></Node>)",
                                                triggerType))
                                  ->Get<ObstacleComponent>();
        kills = 0;
        const int rolls = AchievementManager::GetRollCount();
        hero.*doing = true;
        Hero().HandleContact(obstacle->Get<engine::Collider>());
        hero.*doing = false;
        EXPECT_EQ(kills, acts ? 1 : 0);
        EXPECT_EQ(obstacle->CheckHitFly(), knockedAway);
        // A type 2 obstacle adds a roll even in the row where he jumps and it acts on him; a ride
        // that knocks it away adds none.
        EXPECT_EQ(AchievementManager::GetRollCount() - rolls, triggerType == 2 && !knockedAway ? 1 : 0);
    }
    GameEventDispatcher::removeListener(MonsterDieEvent::name, {this, &HeroHealth::CountKill});
}

}  // namespace
}  // namespace lumenar
