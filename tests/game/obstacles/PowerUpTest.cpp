/*
 * Runs the hero's timed power-ups, skill cut scenes and road-clearing projectiles on a started
 * road and checks when each begins, how it sits out a pause and when it ends. Triggers go in
 * through the event dispatcher, SkillManager or SkillControl, and results are read from the
 * character's flags, the game state and the scene's nodes. Time moves on through the run helpers,
 * so the order of those calls is part of what is checked. The cool-down test at the end needs no
 * road.
 */
#include "core/events/GameEventDispatcher.h"
#include "engine/clocks/Clock.h"
#include "engine/physics/Collider.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/rig/ShipsControl.h"
#include "game/hero/skills/PlayerSkillCGCtrl.h"
#include "game/obstacles/skills/CleanObstacleItem.h"
#include "game/obstacles/skills/SkillControl.h"
#include "game/obstacles/skills/SkillManager.h"
#include "game/run/buildings/BuildInfo.h"
#include "game/run/flow/Master.h"
#include "game/run/ground/Ground.h"
#include "game/run/streaming/GroundManager.h"
#include "support/RunTest.h"

namespace lumenar {
namespace {

class PowerUpTest : public RunTest {
public:
    PowerUpTest() {
        StartRoad("940_1");
        RunUntil([] { return HeroPosition().z > 55; });
    }

    static SkillControl& Skills() { return *SkillControl::instance; }
    // Sets Running outright afterwards, not the state found on entry, so call it only while the
    // game runs.
    static void PauseFor(float seconds) {
        Master::SetState(GameState::Pause);
        RunSeconds(seconds);
        Master::SetState(GameState::Running);
    }
};

TEST_F(PowerUpTest, EachStartsShowsHoldsInAPauseAndEndsOnItsClock) {
    // Each row pairs a skill with the flag it raises and a visible sign of it. MAGNET and SPEEDUP
    // read the same effect object, so one row's sign must be gone before a later row starts.
    const struct {
        SkillType type;
        bool Character::*flag;
        bool (*shows)();
    } cases[] = {
        {SkillType::MAGNET, &Character::isMagnet, [] { return Skills().magnetEffectObj != nullptr; }},
        {SkillType::SHIELD, &Character::isShield, [] { return Skills().shieldParticle != nullptr; }},
        {SkillType::SPEEDUP, &Character::isSpeedUp, [] { return Skills().magnetEffectObj != nullptr; }},
        {SkillType::RIDE_DRIVER, &Character::isRide, [] { return ShipsControl::Instance()->isDriver; }},
        {SkillType::FLY_BY_PET, &Character::isFly, [] { return HeroPosition().y > 5; }},
        {SkillType::GrowUp, &Character::isGrowUp,
         [] { return ShipsControl::Instance()->PlayerContainer->LocalScale().y > 1.5f; }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(engine::EnumName(each.type));
        const auto isOn = [&] { return (*Hero().character).*each.flag; };
        GameEventDispatcher::dispatcherEvent(UsePetSkillEvent(each.type, 3));
        Skills().onSkillStartAniOver();
        ASSERT_TRUE(RunUntil(isOn, 2));

        // The skill was asked for with 3 seconds. 1.5 + 1.3 = 2.8 of running time leaves it on,
        // although 6.8 have passed with the pause; 0.4 more makes 3.2 and the flag must be down.
        RunSeconds(1.5f);
        PauseFor(4);
        RunSeconds(1.3f);
        EXPECT_TRUE(isOn());
        EXPECT_TRUE(each.shows());
        RunSeconds(0.4f);
        EXPECT_FALSE(isOn());
        RunSeconds(2);
        EXPECT_FALSE(each.shows());
        EXPECT_FALSE(Hero().character->isInvicinble);
    }
}

TEST_F(PowerUpTest, RidePropReportsMoreTimeThanItLasts) {
    // With 3 passed in, the ride prop returns 30 while rideDuration is 10. Prop 4 hands back the 7
    // it was given.
    EXPECT_EQ(SkillManager::Instance()->UseProp(21, 3), 30);
    EXPECT_EQ(Skills().rideDuration, 10);
    EXPECT_EQ(SkillManager::Instance()->UseProp(4, 7), 7);
}

TEST_F(PowerUpTest, EverySkillOfTheTableHasACoolDownAtEveryLevel) {
    ASSERT_FALSE(SkillManager::Instance()->skillList.empty());
    for (const Skill& skill : SkillManager::Instance()->skillList) {
        EXPECT_GT(skill.Duration(), 0);
        for (int level = 1; level <= 5; ++level) EXPECT_GT(skill.GetCDTime(level), 0);
    }
}

TEST_F(PowerUpTest, SkillCutScenesHoldTheRunAndGiveItBack) {
    for (const auto use : {&SkillManager::UseWeaponSkill, &SkillManager::UsePlayerNewSkill,
                           &SkillManager::UsePlayerSkill, &SkillManager::CreateSkillCG}) {
        SkillManager& manager = *SkillManager::Instance();
        (manager.*use)();
        EXPECT_EQ(Master::GameState(), GameState::Pause);
        // ASSERT, because the next skill has to begin from a running game or its own Pause check
        // would prove nothing.
        ASSERT_TRUE(RunUntil(Master::IsGameRun, 10));
        EXPECT_FALSE(manager.isWeaponSkilling || manager.isPlayerSkilling);
        EXPECT_FALSE(engine::Clock::Named("Root").paused);
        RunSeconds(3);
        EXPECT_FALSE(Hero().character->isInvicinble);
    }
}

TEST_F(PowerUpTest, AWeaponSkillClearsWhatCanBeKnockedAwayCloseToTheHero) {
    const auto place = [](Vec3 offset, bool cannotBeHitFly) {
        const Ref<Node> obstacle = Spawn(fmt::format(R"(<Node tag="Obstacle" layer="Obstacle">
            <BoxCollider size="1" isTrigger="true"/><ObstacleComponent obstacleTrans="." cannotBeHitFly="{}"/></Node>)",
                                                     cannotBeHitFly));
        obstacle->SetPosition(HeroPosition() + offset);
        return obstacle;
    };
    // With the height of 1 the distances are about 8.1 for near and sturdy and 14.0 for far.
    const Ref<Node> near = place({0, 1, 8}, false);
    const Ref<Node> sturdy = place({0, 1, -8}, true);
    const Ref<Node> far = place({0, 1, 14}, false);

    SkillManager::Instance()->UseWeaponSkill();
    // No frame has run since the call, so the clearing has to happen inside UseWeaponSkill itself,
    // not during the show.
    EXPECT_FALSE(near->IsActive());
    EXPECT_TRUE(sturdy->IsActive()) << "what cannot be knocked away stays";
    EXPECT_TRUE(far->IsActive()) << "beyond the reach of 10";
    ASSERT_TRUE(RunUntil(Master::IsGameRun, 10));
}

TEST_F(PowerUpTest, ASkillWithoutAProjectileStillEndsItsShow) {
    // Taking the template out leaves OnSkillOver nothing to launch; it goes back right after the
    // call.
    const Ref<Template> cleaner = std::exchange(Skills().CleanObstaclePrefab, nullptr);
    Skills().magnetEffectObj = Node::Create("Effect");
    Master::SetState(GameState::Pause);
    Skills().OnSkillOver();
    Skills().CleanObstaclePrefab = cleaner;
    EXPECT_EQ(Master::GameState(), GameState::Running);
    EXPECT_FALSE(Skills().magnetEffectObj);
    EXPECT_FALSE(FindInScene<CleanObstacleItem>());
}

TEST_F(PowerUpTest, ACutSceneFiresOneCueAFrameAndLeavesAtItsEndTime) {
    const Ref<Node> scene = Spawn(R"(<Node extends="Skills/CutScenes/SkillScene1"/>)");
    const auto cutScene = scene->Get<PlayerSkillCGCtrl>();
    const Ref<Node> hero = scene->FindChild("Hero");
    const Ref<Template> blast = Templates::Require("Effects/Arms/Blast");
    // Both cues fall due at 0.1 and differ in the last value: the first blast becomes a child of
    // the hero, the second a root of the scene. Adding both places gives the total without
    // counting a blast twice.
    cutScene->LMRParticleConfigs = {{blast, hero, 0.1f, true}, {blast, hero, 0.1f, false}};
    bool ended = false;
    cutScene->Play([&] { ended = true; });

    const auto isBlast = [](Ref<Node> node) { return node->Name() == "Blast(Clone)"; };
    const auto following = [&] { return std::ranges::count_if(hero->Children(), isBlast); };
    const auto fired = [&] { return following() + std::ranges::count_if(engine::Scenes::Roots(), isBlast); };
    ASSERT_TRUE(RunUntil([&] { return fired() > 0; }, 5));
    EXPECT_EQ(fired(), 1) << "cues due together still fire one a frame";
    EXPECT_EQ(following(), 1);
    RunFrames();
    EXPECT_EQ(fired(), 2);
    EXPECT_EQ(following(), 1);
    ASSERT_TRUE(RunUntil([&] { return ended; }, 10));
    RunFrames();
    EXPECT_FALSE(scene);
}

TEST_F(PowerUpTest, ProjectileRunsAlongTheRoadClearsItAndEndsOnItsClock) {
    const Ref<Node> obstacle = Spawn(R"(<Node tag="Obstacle" layer="Obstacle">
        <BoxCollider size="2" isTrigger="true"/><ObstacleComponent obstacleID="2" obstacleTrans="."/></Node>)");
    obstacle->SetPosition(HeroPosition() + Vec3(3, 1, 60));
    Skills().OnSkillOver();
    const Ref<CleanObstacleItem> projectile = FindInScene<CleanObstacleItem>();
    EXPECT_FALSE(projectile->isDirect);

    // Running time adds up to 0.5 + 1.9 = 2.4 with the projectile still there and 2.6 with it
    // gone; the 3 paused seconds do not count.
    RunSeconds(0.5f);
    const Vec3 pausedAt = projectile->node->Position();
    PauseFor(3);
    EXPECT_EQ(projectile->node->Position(), pausedAt);
    RunSeconds(1.9f);
    EXPECT_FALSE(obstacle->IsActive());
    EXPECT_GT(projectile->node->Position().z, HeroPosition().z + 60);
    RunSeconds(0.2f);
    EXPECT_FALSE(projectile);
}

TEST_F(PowerUpTest, ProjectileOverABuildingTakesTheCurrentRoadForZeroAndNoneForABadId) {
    const Ref<Node> slab = Spawn(R"(<Node layer="Ground"><BoxCollider size="4 0.2 4"/><BuildPathSelect/></Node>)");
    slab->SetPosition(HeroPosition() + Vec3(0, 0.2f, 20));
    slab->SetParent(Road().curGround->node);
    // The id must be set before the projectile is created, as no frame runs before isDirect is
    // read. Id 0 gives false, while 2 and -1 both give true.
    for (int pathId : {0, 2, -1}) {
        slab->Get<BuildPathSelect>()->pathId = pathId;
        const auto projectile =
            Instantiate(Templates::Require("Skills/Cleaner"), slab->Position(), {})->Get<CleanObstacleItem>();
        projectile->Init(0, 1);
        EXPECT_EQ(projectile->isDirect, pathId != 0);
    }
}

TEST(SkillTest, CoolDownFollowsTheLevelsEntry) {
    Skill skill;
    skill.cdTimeLvlAdd = "-2,50%,%5,x";
    // Levels count from 1. The first two entries fit a base of 10: "-2" gives 10 - 2 = 8 and "50%"
    // gives 10 + 5 = 15. A leading percent sign or a word gives 0, and so do levels 0 and 5, which
    // lie outside the four entries.
    const float expected[] = {0, 8, 15, 0, 0, 0};
    for (int level = 0; level < 6; ++level) EXPECT_FLOAT_EQ(skill.GetCDTime(level), expected[level]) << level;
}

}  // namespace
}  // namespace lumenar
