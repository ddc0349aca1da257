/*
 * Follows monsters through their whole life on a running road: placing, waking, choosing a place,
 * attacking, being hurt, dying, dropping awards and returning to the pool. StartStanding or
 * StartPlan comes first, then Place or Take brings a monster in, and the tests drive it by direct
 * hits, events and frames. A monster's health lives in two places, its curHealth and the variable
 * 血量 of its behaviour graphs, and many checks are there to hold the two together. The registry's
 * counters, the stored game data and the count of blows on the hero show the effects outside the
 * monster. Clocks, the game mode and event listeners are shared, so tests that change them in
 * passing put them back.
 */
#include <set>

#include "core/blackboard/GameDataManager.h"
#include "core/items/ItemManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/clocks/Clock.h"
#include "engine/graph/BehaviourGraph.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Outline.h"
#include "engine/render/Renderer.h"
#include "game/bosses/drask/BossDraskStoneCtrl.h"
#include "game/hero/models/PlayerModelController.h"
#include "game/hero/skills/PlayerAttackCtrl.h"
#include "game/monsters/MonsterTest.h"
#include "game/monsters/actions/MonsterAttack.h"
#include "game/monsters/bullets/Bullet.h"
#include "game/monsters/control/MonsterObstacleControl.h"
#include "game/obstacles/components/ObstacleComponent.h"
#include "game/run/flow/GameControl.h"
#include "ui/run/KillMosterEvent.h"
#include "game/monsters/control/MonsterPosFixManager.h"
#include "game/monsters/drops/MonsterDrops.h"
#include "game/monsters/health/AttackPointCtrl.h"
#include "game/monsters/health/HPBarCtrl.h"
#include "game/monsters/waves/BaseMonsterGenerator.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/bridge/PanelNames.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/run/GameRunUI.h"

namespace lumenar {
namespace {

TEST_F(MonsterTest, HitsShowATrailingBarAndAKillCountsOnce) {
    StartStanding();
    const Ref<MonsterControl> beetle = Place("Beetle", {0, 0, 25});
    RunSeconds(1);
    EXPECT_FALSE(beetle->HPBar->node->IsActive());

    beetle->OnBulletHurt(40);
    // The hit of 40 leaves 0.6 of the bar, so the beetle began with 100. The first fill drops at
    // once, while the second trails behind and is still above 0.8 after three frames.
    RunFrames(3);
    const auto bar = beetle->HPBar->rendererHP->OwnMaterial();
    EXPECT_TRUE(beetle->HPBar->node->IsActive());
    EXPECT_NEAR(bar->GetFloat("_FillAmount1"), 0.6f, 1e-3f);
    EXPECT_GT(bar->GetFloat("_FillAmount2"), 0.8f);

    // Five more hits make 240 in all. Health stops at 0, and neither the hits after the fatal one
    // nor the explicit RecycleAsset may add a second kill.
    for (int shot = 0; shot < 5; ++shot) beetle->OnBulletHurt(40);
    RunSeconds(1);
    beetle->RecycleAsset();
    EXPECT_EQ(beetle->curHealth, 0);
    EXPECT_EQ(Registry().monsterKilledNum, 1);
    EXPECT_TRUE(Registry().monsters.empty());
    // The pool hands back the same object, which must be entered in the registry again, and only
    // once.
    EXPECT_EQ(Place("Beetle", {0, 0, 25}), beetle);
    EXPECT_EQ(Registry().monsters.size(), 1u);
}

TEST_F(MonsterTest, TheNearestMonsterIsAPlacedOneMoreThanFiveAheadAndLessThanAHundredAway) {
    StartStanding();
    const auto placed = [&](Vec3 offset) {
        const Ref<MonsterControl> monster = Place("Beetle", offset);
        Registry().AddMonsterInGround(monster->node);
        return monster;
    };
    Place("Beetle", {0, 0, 15});  // not placed by a plan
    // Each of these fails a single limit: 4.5 ahead is not more than five, 101 is too far, -20
    // lies behind. The last is the root of 60 * 60 + 80 * 80, exactly 100 away, and the limit
    // itself is excluded.
    for (const Vec3 offset : {Vec3(0, 0, 4.5f), Vec3(0, 0, 101), Vec3(0, 0, -20), Vec3(60, 0, 80)}) placed(offset);
    EXPECT_FALSE(Registry().GetNearestMonster());

    const Ref<MonsterControl> far = placed({3, 0, 40});
    EXPECT_EQ(Registry().GetNearestMonster(), far);
    const Ref<MonsterControl> near = placed({-3, 0, 20});
    EXPECT_EQ(Registry().GetNearestMonster(), near);
    // Once the nearest one is taken off the ground list, the one 40 ahead is found again.
    Registry().RemoveMonsterOutGround(near->node, 0);
    EXPECT_EQ(Registry().GetNearestMonster(), far);
}

// A plain function with a list outside the test, because the listener is removed by passing the
// same function again. The list outlives the test, so it is cleared before use.
std::vector<KillMosterEvent> kills;
void RecordKill(const KillMosterEvent& kill) { kills.push_back(kill); }

TEST_F(MonsterTest, ADeathCountsForTheRunButOnlyAMonsterCountsForTheLevelAndMayDropAnAward) {
    StartStanding();
    ASSERT_TRUE(GameControl::IsLevelRun());
    kills.clear();
    GameEventDispatcher::addListener(KillMosterEvent::Evt_Tag, RecordKill);
    const auto awardsInScene = [] { return FindAllInScene<MonsterDropSpawn>().size(); };
    const std::size_t awardsBefore = awardsInScene();
    // Both counters may hold earlier values, so the checks compare with what they were at the
    // start.
    const int shownKills = GameDataManager::getVali(G_DataType::Tmp_Data1);
    const int goalKills = GameDataManager::getVali(G_DataType::Kill_NPC);
    Registry().awards = {Templates::Require("Monsters/Parts/CoinAward")};
    Registry().awardRate = 2;  // every draw

    const Ref<ObstacleComponent> sentry = Spawn(R"(<Node position="3 0 60"><ObstacleComponent/></Node>)")->Get<ObstacleComponent>();
    // The death is only announced; the sentry itself stays unhurt. An obstacle's death is passed
    // on with isShoot false and the place of its node.
    GameEventDispatcher::dispatcherEvent(sentry, MonsterDieEvent(sentry));
    ASSERT_EQ(kills.size(), 1u);
    EXPECT_FALSE(kills[0].isShoot);
    EXPECT_EQ(kills[0].position, Vec3(3, 0, 60));
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Kill_NPC), goalKills) << "an obstacle is no kill for the level";
    EXPECT_EQ(awardsInScene(), awardsBefore);

    const Ref<MonsterControl> beetle = Place("Beetle", {0, 0, 25});
    // The same event from a monster raises the level's kill count and drops an award, and its
    // position is that of monsterTrans, not of the node.
    GameEventDispatcher::dispatcherEvent(beetle, MonsterDieEvent(beetle));
    ASSERT_EQ(kills.size(), 2u);
    EXPECT_TRUE(kills[1].isShoot);
    EXPECT_EQ(kills[1].position, beetle->monsterTrans->Position());
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Kill_NPC), goalKills + 1);
    EXPECT_EQ(awardsInScene(), awardsBefore + 1);

    Registry().awardRate = 0;
    GameControl::Instance()->isLevelMode = false;
    GameEventDispatcher::dispatcherEvent(beetle, MonsterDieEvent(beetle));
    // A death that names no monster: it raises no KillMosterEvent and drops nothing, but the run's
    // counters still go up.
    GameEventDispatcher::dispatcherEvent(EventSender{}, MonsterDieEvent(Ref<MonsterControl>()));
    GameControl::Instance()->isLevelMode = true;
    GameEventDispatcher::removeListener(KillMosterEvent::Evt_Tag, RecordKill);
    // Of the four deaths, the sentry, the beetle twice and the empty one, the first three raised
    // an event.
    EXPECT_EQ(kills.size(), 3u) << "a death of nothing raises no event";
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Kill_NPC), goalKills + 1) << "outside a level";
    EXPECT_EQ(awardsInScene(), awardsBefore + 1);
    EXPECT_EQ(Registry().monsterKilledNum, 4) << "yet every death counts";
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Tmp_Data1), shownKills + 4);
}

TEST_F(MonsterTest, ClearingBehindTheCameraTakesThoseOffItsAxisByTheAngleGiven) {
    StartStanding();
    const Ref<MonsterControl> ahead = Place("Beetle", {0, 0, 30});
    const Ref<MonsterControl> behind = Place("Beetle", {0, 0, -80});
    const Ref<MonsterControl> alsoBehind = Place("Beetle", {4, 0, -80});
    // With an angle of 0 the two beetles 80 behind go and the one 30 ahead stays. They are
    // neighbours in the list, which would show a removal that steps over the next entry. With 90
    // the one ahead goes too.
    Registry().ClearMonsterBehindRole(0);
    RunFrames(1);
    EXPECT_FALSE(behind);
    EXPECT_FALSE(alsoBehind) << "the next one is not skipped";
    ASSERT_TRUE(ahead);
    EXPECT_EQ(Registry().monsters, std::vector{ahead});
    Registry().ClearMonsterBehindRole(90);
    RunFrames(1);
    EXPECT_FALSE(ahead);
    EXPECT_TRUE(Registry().monsters.empty());
}

TEST_F(MonsterTest, AShotCountsOnlyNearTheHeroAndWhileTheMonsterMayBeHurt) {
    StartStanding();
    // Keeps the beetle's own attacks from hurting the hero while it is being shot at.
    PlayerAttackCtrl::Instance()->UseSuperShield();
    const Ref<MonsterControl> beetle = Place("Beetle", {0, 0, 25}, 10);
    RunFrames(2);
    const float reach = Distance(HeroPosition(), beetle->monsterTrans->Position());
    struct Case {
        const char* what;
        float hurtDistance;
        bool isInvincible, isDoubled;
        float damage, left;
    };
    // Health carries over from case to case. A distance equal to the reach does not count, so 10
    // stays 10, and being invincible keeps it there. Doubled, 1.5 takes 3 and leaves 7; doubled
    // again, 10 would take 20, and health stops at 0.
    for (const Case& shot :
         {Case{"from as far as its reach", reach, false, false, 4, 10},
          Case{"while invincible", 1000, true, false, 4, 10}, Case{"doubled", 1000, false, true, 1.5f, 7},
          Case{"past its health", 1000, false, true, 10, 0}}) {
        SCOPED_TRACE(shot.what);
        beetle->hurtDistance = shot.hurtDistance;
        beetle->isInvincible = shot.isInvincible;
        Hero().character->isShootDoubleDamage = shot.isDoubled;
        beetle->OnBulletHurt(shot.damage);
        EXPECT_FLOAT_EQ(beetle->curHealth, shot.left);
        // The graph decides by its own copy of the health, which has to match after every shot. A
        // missing variable reads as -1 and fails the check.
        EXPECT_FLOAT_EQ(beetle->aiFSMs.front().aiFSM->GetFloat("血量").value_or(-1), shot.left);
    }
}

TEST_F(MonsterTest, AChaseStepFindsItsPlaceOnTheRoadAndRunsOncePerFrame) {
    StartPlan(kEmpty);
    // Past the opening, on the first piece of the road.
    const Ref<MonsterControl> tracker = Take("Tracker", {3, 0, 60});
    // Asking for the distance must not create the track info, since InitTrackInfo would then no
    // longer start from a clean state.
    EXPECT_NEAR(tracker->GetRoadDistanceWithPlayer(), 60, 0.5f);
    EXPECT_FALSE(tracker->enemyTrackInfo) << "a distance check leaves the chase to find its own start";
    tracker->InitTrackInfo();
    ASSERT_TRUE(tracker->enemyTrackInfo);
    EXPECT_TRUE(Near(tracker->GetEnemyTrackPosition(), tracker->monsterTrans->Position(), 0.01f));

    tracker->anim->Play("move");
    const Vec3 before = tracker->monsterTrans->Position();
    // The second call in the same frame does nothing, so the way covered below is one step and not
    // two.
    tracker->RunAfter(true);
    tracker->RunAfter(true);
    // The chaser's speed is the hero's plus its own towardSpeed, and the clip runs at that speed
    // divided by normalRunAfterSpeed, which keeps its steps in time with its way.
    const float speed = Hero().currentSpeed + tracker->towardSpeed;
    EXPECT_NEAR(Distance(before, tracker->monsterTrans->Position()), speed * Time::Delta(), 1e-3f);
    EXPECT_NEAR(tracker->monsterTrans->Position().x, before.x, 0.01f) << "it keeps its lane";
    EXPECT_NEAR(tracker->anim->State("move")->speed, speed / tracker->normalRunAfterSpeed, 1e-4f);

    Master::gameMode = GameMode::Defense;
    // A new frame is needed here: in the frame of the calls above, the limit of one step would
    // keep the tracker still whatever the mode.
    RunFrames(1);
    const Vec3 stands = tracker->monsterTrans->Position();
    // In the Defense mode neither kind of running moves the monster.
    tracker->RunAfter(false);
    tracker->RunForward(false);
    EXPECT_EQ(tracker->monsterTrans->Position(), stands);
}

TEST_F(MonsterTest, ABarShowsItsBandTrailsEachHitFacesTheCameraAndFadesUnlessItGuards) {
    StartStanding();
    const Ref<HPBarCtrl> bar =
        Instantiate(Templates::Require("Monsters/Parts/HealthBar"), HeroPosition() + Vec3(0, 2, 15), {})
            ->Get<HPBarCtrl>();
    // The time after which the bar has faded is cut to one second, so the looks below fall at half
    // the fade and just after it.
    bar->hideTime = 1;
    bar->Init();
    bar->SetHPLevels(1000);
    bar->SetInitValue(1, 1);
    // Init and the first values leave the bar hidden; it first shows at SetValue.
    EXPECT_FALSE(bar->node->IsActiveSelf());
    const auto material = bar->rendererHP->OwnMaterial();
    const auto colour = [&](int band) { return bar->hpbarLevels.at(band).levelColor; };

    bar->SetValue(1);
    EXPECT_TRUE(bar->node->IsActiveSelf());
    EXPECT_NEAR(material->GetFloat("_FillAmount1"), 0.997f, 1e-3f) << "full health fills the top band";
    EXPECT_EQ(material->GetColor("_Color1"), colour(2));
    bar->SetValue(0.7f);
    RunFrames(1);
    bar->SetValue(0.6f);
    // Health is split into three equal bands. 0.7 lies in the top one and 0.6 in the middle one,
    // from 1/3 to 2/3, of which it fills (0.6 - 0.333) / 0.333 = 0.8. The bar takes the middle
    // band's colour, and the third fill shows the full band below it.
    EXPECT_NEAR(material->GetFloat("_FillAmount1"), 0.8f, 1e-3f);
    EXPECT_EQ(material->GetFloat("_FillAmount2"), 1) << "the trail starts again from the band's top";
    EXPECT_EQ(material->GetColor("_Color1"), colour(1));
    EXPECT_EQ(material->GetFloat("_FillAmount3"), 1);
    EXPECT_EQ(material->GetColor("_Color3"), colour(0));
    // After half of the hide time the trail has caught up with the fill and the bar is half
    // transparent; after 1.1 seconds it is gone.
    RunSeconds(0.5f);
    EXPECT_NEAR(material->GetFloat("_FillAmount2"), 0.8f, 0.03f);
    EXPECT_NEAR(material->GetFloat("_Alpha"), 0.5f, 0.05f);
    RunSeconds(0.6f);
    EXPECT_FALSE(bar->node->IsActiveSelf());

    bar->SetHPLevels(-1);
    bar->SetValue(0.2f);
    RunFrames(1);
    EXPECT_EQ(material->GetColor("_Color1"), colour(0)) << "a health below every band keeps the bands it had";
    // 0.2 lies in the lowest band and fills 0.2 / 0.333 = 0.6 of it. There is no band below to
    // show, so the third fill moves with the trail.
    EXPECT_NEAR(material->GetFloat("_FillAmount1"), 0.6f, 1e-3f);
    EXPECT_GT(material->GetFloat("_FillAmount2"), 0.9f);
    EXPECT_EQ(material->GetFloat("_FillAmount3"), material->GetFloat("_FillAmount2"))
        << "the lowest band trails behind";

    // A bar that guards an object does not fade: three times the hide time later it is still there
    // at full alpha.
    bar->isProtectObjHPBar = true;
    bar->SetValue(0.3f);
    RunSeconds(3);
    EXPECT_TRUE(bar->node->IsActiveSelf());
    EXPECT_EQ(material->GetFloat("_Alpha"), 1);
    EXPECT_TRUE(engine::Near(bar->node->Forward(), -engine::Camera::Main()->node->Forward())) << "it faces the camera";
}

TEST_F(MonsterTest, ASleeperWakesWithinItsRadiusAndStaysAwakeInItsNextLife) {
    StartStanding();
    const Ref<MonsterControl> sleeper = Take("Sleeper", {0, 0, 30});
    sleeper->isNeedAwake = true;
    // The sleeper is 30 away, so with 29 the waking event does not reach it and with 31 it does.
    sleeper->AwakeDistance = 29;
    sleeper->Init();
    GameEventDispatcher::dispatcherEvent(Hero().node, MonsterAwakeEvent());
    RunSeconds(0.5f);
    EXPECT_EQ(StateOf(sleeper), "Sleep");

    sleeper->AwakeDistance = 31;
    GameEventDispatcher::dispatcherEvent(Hero().node, MonsterAwakeEvent());
    RunFrames(2);
    EXPECT_EQ(StateOf(sleeper), "Wake");
    sleeper->Retire();

    // The pool returns the same object. Init runs again but keeps isAwaked, so the monster does
    // not go back to Sleep even though isNeedAwake is still set.
    ASSERT_EQ(Take("Sleeper", {0, 0, 30}), sleeper);
    sleeper->Init();
    RunSeconds(0.5f);
    EXPECT_TRUE(sleeper->isAwaked);
    EXPECT_NE(StateOf(sleeper), "Sleep");
}

TEST_F(MonsterTest, InitFeedsEachGraphWhatItDeclaresAndAStayPlaceOnlyWhenTheHeroHasIt) {
    StartStanding();
    const Ref<Node> node = Spawn(R"(<Node><MonsterControl monsterTrans="Model" health="3" attackDis="12" flyPosId="2"/>
        <BehaviourGraph/><BehaviourGraph/><Node name="Model"/></Node>)");
    const Ref<MonsterControl> monster = node->Get<MonsterControl>();
    const auto graphs = node->GetAll<engine::BehaviourGraph>();
    // The two graphs declare different variables: the first has health but no attack values, the
    // second has the attack values but no current health. Init must fill what is there and pass
    // over the rest.
    graphs[0]->chart = engine::GraphChart::Parse(
        R"(<Graph floats="血量, 最大血量" nodes="目标, 飞行停留位置"><State name="Idle"/></Graph>)");
    graphs[1]->chart = engine::GraphChart::Parse(
        R"(<Graph floats="最大血量, 攻击力, 攻击距离" nodes="飞行停留位置"><State name="Idle"/></Graph>)");
    const auto nodeOf = [](Ref<engine::BehaviourGraph> graph, std::string_view name) {
        return graph->FindVariable(name)->value.To<Ref<Node>>().value_or(nullptr);
    };

    BaseMonsterGenerator generator;
    generator.health = 10;
    generator.attackforce = 4;
    generator.speed = 6;
    // The generator's values win over the component's own: health 3 becomes 10. The attack
    // distance has no counterpart in the generator here and stays 12.
    monster->Init(&generator);
    EXPECT_EQ(graphs[0]->GetFloat("血量"), 10);
    EXPECT_EQ(graphs[1]->GetFloat("血量"), std::nullopt);
    for (const auto& graph : graphs) EXPECT_EQ(graph->GetFloat("最大血量"), 10);
    EXPECT_EQ(graphs[1]->GetFloat("攻击力"), 4);
    EXPECT_EQ(graphs[1]->GetFloat("攻击距离"), 12);
    EXPECT_EQ(std::tuple(monster->health, monster->curHealth, monster->movespeed), std::tuple(10.0f, 10.0f, 6.0f));
    EXPECT_EQ(nodeOf(graphs[0], "目标"), Hero().node);
    // flyPosId counts from one, so 2 picks the entry at index 1.
    for (const auto& graph : graphs) EXPECT_EQ(nodeOf(graph, "飞行停留位置"), Hero().FlyMonsterStayPoses.at(1));

    const Ref<Node> left = Spawn("<Node/>");
    // 0 and 99 name no stay place of the hero, so Init must leave the variable as it was set and
    // not clear it. Without a generator the health stays at the 10 taken over before.
    for (const int place : {0, 99}) {
        SCOPED_TRACE(place);
        graphs[1]->SetNode("飞行停留位置", left);
        monster->flyPosId = place;
        monster->Init();
        EXPECT_EQ(nodeOf(graphs[1], "飞行停留位置"), left);
        EXPECT_EQ(graphs[0]->GetFloat("血量"), 10);
    }
}

TEST_F(MonsterTest, BitesAndShotsHurtUnlessTheShieldIsUp) {
    StartStanding();
    for (const char* kind : {"Beetle", "Turret", "Moth"}) {
        SCOPED_TRACE(kind);
        const Ref<MonsterControl> monster = Place(kind, {0, 0, 15});
        // With a hit rate of 1 no shot goes wide, so the lack of blows in the next seconds is due
        // to the shield alone.
        monster->SetFsmFloat("hitRate", 1);
        blows = 0;
        PlayerAttackCtrl::Instance()->UseSuperShield();
        RunSeconds(7);
        EXPECT_EQ(blows, 0);
        // The shield is dropped in the middle of the fight, and the monster, which has been
        // attacking all along, must now land a blow.
        PlayerAttackCtrl::Instance()->isShield = false;
        EXPECT_TRUE(RunUntil([&] { return blows > 0; }, 6));
        monster->Retire();
        // Sets the run going again, so that the next kind meets a running game whatever the blow
        // did to it.
        Master::SetState(GameState::Running);
    }
}

TEST_F(MonsterTest, AShotAimsAtTheHerosChestOrLevelAtAnythingElseAndAMissGoesWideByUpToHalfAgainItsOffset) {
    StartStanding();
    PlayerAttackCtrl::Instance()->UseSuperShield();
    const Ref<Node> post = Spawn(R"(<Node/>)");
    // The post stands 3 aside and 6 up, well away from the hero and from the muzzle's height, so
    // an aim at the wrong target or height shows in the range and the direction.
    post->SetPosition(HeroPosition() + Vec3{3, 6, 0});
    const struct {
        const char* hitRate;
        bool atHero;
    } cases[] = {{"1", true}, {"0", true}, {"1", false}};
    for (const auto& [hitRate, atHero] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", hitRate, atHero));
        const Ref<Node> attacker = Spawn(R"(<Node><ClipPlayer model="Models/Monsters/Turret" defaultClip="idle"/>
                                              <Node name="Muzzle" position="0 1.5 0"/></Node>)");
        attacker->SetPosition(HeroPosition() + Vec3{0, 0, 15});
        const Ref<engine::BehaviourGraph> graph = attacker->Add<engine::BehaviourGraph>();
        graph->chart = engine::GraphChart::Parse(fmt::format(R"(<Graph nodes="target">
            <State name="Shoot"><AttackLogic targetObject="$target" attackAnimName="attack" attackType="远程"
                dontRot="true" bulletPrefab="@Bullets/Enemy/Bolt" firePos="#Muzzle" hitRate="{}" bulletOffset="2"
                bulletSpeed="30" damage="7" bulletCanBeAttacked="true" bulletHP="3"/></State></Graph>)",
                                                             hitRate));
        // With the variable left empty the attack aims at the hero; only the third case names a
        // target.
        if (!atHero) graph->SetNode("target", post);
        Ref<Bullet> shot;
        ASSERT_TRUE(RunUntil([&] { return bool(shot = FindInScene<Bullet>()); }, 5));
        EXPECT_EQ(shot->owner, BulletOwner::怪物);
        EXPECT_EQ(shot->speed, 30);
        EXPECT_EQ(shot->damage, 7);
        EXPECT_EQ(shot->hp, 3);
        EXPECT_TRUE(shot->boxCollider->IsEnabled());

        const Vec3 muzzle = attacker->FindChild("Muzzle")->Position();
        // At the hero the shot aims 2 above his node. At anything else it flies level: the post's
        // height is replaced by the muzzle's.
        const Vec3 aim = atHero ? Hero().node->Position() + Hero().node->Up() * 2 : post->Position().WithY(muzzle.y);
        EXPECT_NEAR(shot->range, Distance(muzzle, aim), 0.01f);
        const Vec3 wide = shot->secondMoveDir * shot->secondDirDistance;
        // The string_view makes this a comparison of text; two char pointers would be compared by
        // address.
        if (hitRate == std::string_view("1")) {
            EXPECT_EQ(wide, Vec3::Zero());
        } else {
            // A miss is moved along the hero's right or left, so the product is 1 or -1. With an
            // offset of 2 its width lies between 2 and 2 * 1.5 = 3.
            EXPECT_NEAR(std::abs(Dot(shot->secondMoveDir, Hero().node->Right())), 1, 0.001f);
            EXPECT_GE(shot->secondDirDistance, 2);
            EXPECT_LE(shot->secondDirDistance, 3);
        }
        // The shot flies along the line from the muzzle to its aim, moved aside by its miss.
        const Vec3 way = aim + wide - shot->node->Position();
        // Taking away the part of the way that lies along the flight leaves the sideways error,
        // which must be nearly zero.
        EXPECT_NEAR((way - shot->node->Forward() * Dot(way, shot->node->Forward())).Length(), 0, 0.05f);
        shot->node->DestroyNow();
        attacker->DestroyNow();
    }
}

TEST_F(MonsterTest, AttackersFromOnePointSpreadOut) {
    StartStanding();
    PlayerAttackCtrl::Instance()->UseSuperShield();
    for (const char* kind : {"Turret", "Turret", "Turret", "Moth", "Moth"})
        Place(kind, {0, kind[0] == 'M' ? 4.0f : 0, 20});
    RunSeconds(6);
    for (Ref<MonsterControl> one : Registry().monsters) {
        for (Ref<MonsterControl> other : Registry().monsters) {
            if (one == other) continue;
            // Two monsters must stand apart by the sum of their model sizes, with 5 percent
            // allowed for the movement still going on.
            EXPECT_GT(Distance(one->monsterCenterTrans->Position(), other->monsterCenterTrans->Position()),
                      0.95f * (one->modelSize + other->modelSize));
        }
    }
}

TEST_F(MonsterTest, AnAttackerWithNoRoomStepsOutAPassAtATimeAndStartsOverPastItsAllowance) {
    StartStanding();
    MonsterPosFixManager& fixer = *MonsterPosFixManager::instance;
    const Node& hero = *Hero().playerModelCtrl->node;
    struct Attacker {
        Ref<MonsterControl> monster;
        Vec3 place;
    } first{Take("Raider", {0, 0, 20})}, second{Take("Raider", {0, 0, 20})};
    for (Attacker* attacker : {&first, &second}) {
        attacker->monster->targetTrans = Hero().node;
        attacker->monster->attackDis = 10;
        attacker->monster->modelSize = 1;
        // The place chosen in a pass comes back through the callback, which notes it for its own
        // attacker.
        fixer.AddMonsterPosFixInfo(attacker->monster, [attacker](Vec3 place) { attacker->place = place; });
    }
    // So wide that it overlaps the first wherever it stands.
    second.monster->modelSize = 1000;
    const auto away = [&](const Attacker& attacker) { return Distance(hero.Position(), attacker.place); };

    std::vector<float> steps;
    for (int pass = 0; pass < 10; ++pass) {
        // The passes are run by hand with no frames between, so each entry in the list is the
        // result of exactly one pass.
        fixer.DoPosFix();
        EXPECT_NEAR(away(first), 10, 0.01f) << "the first to choose keeps its ideal place";
        steps.push_back(std::round(away(second)));
    }
    // Two units a pass, up to 15 beyond its attack distance, then back to it.
    EXPECT_THAT(steps, testing::ElementsAre(10, 12, 14, 16, 18, 20, 22, 24, 10, 12));

    // This pass moves the second out again, from 12 to 14, so the return to 10 after the removal
    // is a real change.
    fixer.DoPosFix();
    fixer.RemoveMonsterPosFixInfo(first.monster);
    fixer.DoPosFix();
    EXPECT_NEAR(away(second), 10, 0.01f) << "the others close ranks at their attack distance";
}

TEST_F(MonsterTest, OfEquallyNearAttackersThoseOnTheGroundChooseFirstAndPassesComeEveryIntervalPlusOneFrames) {
    StartStanding();
    MonsterPosFixManager& fixer = *MonsterPosFixManager::instance;
    const Ref<Node> body = Hero().playerModelCtrl->node;
    struct Attacker {
        Ref<MonsterControl> monster;
        Vec3 place;
        int calls = 0;
    } flier{Take("Raider", {0, 0, 10})}, walker{Take("Raider", {0, 0, 10})};
    flier.monster->isFly = true;
    for (Attacker* attacker : {&flier, &walker}) {
        // Since each attack distance equals the distance it already has, the ideal place is where
        // both stand. They are equally near and want the same spot, and only the order of choice
        // can part them.
        attacker->monster->targetTrans = body;
        // Each stands at its attack distance already.
        attacker->monster->attackDis = Distance(attacker->monster->monsterTrans->Position(), body->Position());
        attacker->monster->modelSize = 1;
        fixer.AddMonsterPosFixInfo(attacker->monster, [attacker](Vec3 place) {
            attacker->place = place;
            ++attacker->calls;
        });
    }
    fixer.DoPosFix();
    const Vec3 ideal = walker.monster->monsterTrans->Position();
    EXPECT_TRUE(Near(walker.place, ideal, 0.01f)) << "the one on the ground keeps its ideal place, though it came later";
    // With a model size of 1 each the two need about 2 between them, so the flier, though entered
    // first, has to give way.
    EXPECT_GT(Distance(flier.place, ideal), 1.9f);

    // A monster standing on its place is placed again at every pass.
    fixer.RemoveMonsterPosFixInfo(flier.monster);
    // An interval of 2 leaves two frames free between passes. A pass comes every third frame,
    // which makes three in nine frames, and two neighbouring frames can never both have one.
    fixer.interval = 2;
    std::vector<int> passes;
    for (int frame = 0; frame < 9; ++frame) {
        const int before = walker.calls;
        RunFrames(1);
        passes.push_back(walker.calls - before);
    }
    EXPECT_EQ(std::ranges::count(passes, 1), 3) << testing::PrintToString(passes);
    for (std::size_t frame = 1; frame < passes.size(); ++frame) EXPECT_FALSE(passes[frame] && passes[frame - 1]);
}

TEST_F(MonsterTest, TheClockFreezesMonstersAndTheirGraphs) {
    StartStanding();
    const Ref<MonsterControl> beetle = Place("Beetle", {0, 0, 30});
    RunSeconds(1.5f);
    const auto graphsPaused = [&] {
        return std::ranges::all_of(beetle->aiFSMs, [](const auto& config) { return config.aiFSM->paused; });
    };
    // The game state alone does not hold them.
    Master::SetState(GameState::Pause);
    RunFrames(2);
    EXPECT_FALSE(std::ranges::any_of(beetle->aiFSMs, [](const auto& config) { return config.aiFSM->paused; }));
    // It is the Root clock that holds the monsters. While it is paused their graphs stay paused,
    // even after the game state goes back to Running.
    engine::Clock::Named("Root").paused = true;
    RunFrames(1);
    EXPECT_TRUE(graphsPaused());
    Master::SetState(GameState::Running);
    RunFrames(1);
    EXPECT_TRUE(graphsPaused());
    const Ref<Node> leg = beetle->node->FindDescendant("Leg1_R");
    // A point next to the leg bone in world space moves with the walk, with the clip and with any
    // turn, so one comparison covers them all.
    const Vec3 position = leg->TransformPoint(Vec3::One());
    RunSeconds(5);
    EXPECT_EQ(leg->TransformPoint(Vec3::One()), position);
    // The clock is reached by name and shared, so it is set going again; the blow that follows
    // shows that the monster took up its attack.
    engine::Clock::Named("Root").paused = false;
    EXPECT_TRUE(RunUntil([&] { return blows > 0; }, 8));
}

TEST_F(MonsterTest, TheBossFlashesAndBrokenWeakPointsInterruptIt) {
    StartStanding();
    PlayerAttackCtrl::Instance()->UseSuperShield();
    const Ref<MonsterControl> boss = Place("Colossus", {0, 0, 30}, 1000);
    RunFrames(2);
    // While the boss arrives its outline flashes and hits take nothing. The flash goes off once
    // the weak points are shown.
    boss->OnBulletHurt(100);
    EXPECT_EQ(boss->curHealth, 1000) << "it is immune while it arrives";
    const Ref<engine::OutlineFlash> flash = boss->GetInChildren<engine::OutlineFlash>();
    EXPECT_TRUE(flash->isOn);
    ASSERT_TRUE(RunUntil([&] { return boss->isShowWeakPoint; }));
    EXPECT_FALSE(flash->isOn);

    const std::vector<Ref<Node>> points = boss->weakPointObjs;
    ASSERT_EQ(points.size(), 2u);
    // Three shots of 20 break the first point, and one broken point is not enough to stop the
    // charge. Only when the second goes as well does the boss stagger.
    for (int shot = 0; shot < 3; ++shot) points[0]->Send("OnBulletHurt", 20);
    EXPECT_EQ(StateOf(boss), "Charge");
    boss->DestroyAllWeakPoint();
    EXPECT_EQ(StateOf(boss), "Stagger");
    // The two points cost 60 each, so 1000 falls to 880.
    EXPECT_FLOAT_EQ(boss->curHealth, 880);

    // An interruption in the middle of the slam's slow motion must not leave it slow.
    engine::Clock& clock = boss->GetInChildren<engine::LocalClock>()->GetClock();
    ASSERT_TRUE(RunUntil([&] { return clock.localScale < 0.6f; }));
    boss->OnSkillHit();
    // The skill takes the boss down to the floor of its present band, 660, instead of taking a
    // fixed amount.
    EXPECT_FLOAT_EQ(boss->curHealth, 660);
    EXPECT_EQ(clock.localScale, 1);

    // Only the band that ends at 660 is left, and the hit then takes the health to 500, under its
    // floor. Setting it to that floor would heal the boss by 160.
    boss->weakPointCfg.resize(1);
    boss->OnBulletHurt(160);
    // Ends the protection left by the last skill, without which the next one would be ignored and
    // the check would show nothing.
    boss->skillHurtProtectedTime = 0;
    boss->OnSkillHit();
    EXPECT_FLOAT_EQ(boss->curHealth, 500) << "below every band a skill must not heal it";
}

TEST_F(MonsterTest, ABossPutsTheGoalsProgressAwayForItsFightWithOrWithoutTheHealthDisplay) {
    showsDisplay = true;
    StartStanding();
    const Ref<Node> progress = GameRunUI::instance->TargetProgress;
    for (const bool hasDisplay : {true, false}) {
        SCOPED_TRACE(hasDisplay);
        // In the second pass the display's singleton is taken away and kept here, so that the boss
        // arrives and dies with no facade to call. It is put back at the end of the pass.
        const Ref<NXUIInterface> facade = hasDisplay ? nullptr : std::exchange(NXUIInterface::instance, nullptr);
        progress->SetActive(true);
        const Ref<MonsterControl> boss = Place("Queen", {0, 0, 30});
        EXPECT_FALSE(progress->IsActiveSelf());
        // Recycling ends the fight and the goal's progress comes back, in both passes.
        boss->RecycleAsset();
        EXPECT_TRUE(progress->IsActiveSelf()) << "back at its death";
        if (facade) NXUIInterface::instance = facade;
    }
}

TEST_F(MonsterTest, ASkillTakesABossToTheFloorOfItsBandOnceInFiveSecondsAndWeakPointsFitTheirBand) {
    StartStanding();
    PlayerAttackCtrl::Instance()->UseSuperShield();
    const Ref<MonsterControl> boss = Place("Colossus", {0, 0, 30}, 200);
    RunFrames(2);
    const std::vector<Ref<Node>> places = boss->weakPointCfg.front().weakPoints;
    ASSERT_EQ(places.size(), 3u);
    // Each band has its places and the share of health at which it ends; the first also gives its
    // points 0.05 of the health each, which is 200 * 0.05 = 10.
    boss->weakPointCfg = {{places, 0.7f, 0.05f, 0}, {places, 0.4f}, {places, 0}};

    // Five points are asked for but the band has three places. Breaking all three costs 3 * 10, so
    // 200 becomes 170.
    boss->ShowRandomWeakPoints(5, 1);
    ASSERT_EQ(boss->weakPointObjs.size(), 3u) << "no more than the band has places";
    for (const Ref<Node>& point : boss->weakPointObjs) EXPECT_FLOAT_EQ(point->Get<AttackPointCtrl>()->Health, 10);
    boss->DestroyAllWeakPoint();
    EXPECT_FLOAT_EQ(boss->curHealth, 170) << "breaking them all costs their health together";
    EXPECT_FALSE(boss->isShowWeakPoint);

    // With a full health of 100 the bounds are plain numbers: 70, 40 and 0.
    boss->health = 100;
    // Sets the monster's health and the graph's copy together and ends the skill protection, so
    // that the cases do not depend on one another.
    const auto setHealth = [&](float health) {
        boss->curHealth = health;
        boss->SetFsmFloat("血量", health);
        boss->skillHurtProtectedTime = 0;
    };
    struct Case {
        float before, after;
    };
    // A bound is left only once the health is above it; below the last one the first band counts.
    for (const Case& skill : {Case{100, 70}, Case{55, 40}, Case{40, 0}}) {
        SCOPED_TRACE(skill.before);
        setHealth(skill.before);
        boss->OnSkillHit();
        EXPECT_FLOAT_EQ(boss->curHealth, skill.after);
        EXPECT_FLOAT_EQ(boss->aiFSMs.front().aiFSM->GetFloat("血量").value_or(-1), skill.after);
        // The skill that brought 55 to 40 starts the five seconds. One at once and one after 4
        // seconds do nothing; after the fifth second the next goes through, and from 40 it ends at
        // 0.
        if (skill.before == 55) {
            boss->OnSkillHit();
            RunSeconds(4);
            boss->OnSkillHit();
            EXPECT_FLOAT_EQ(boss->curHealth, 40) << "within five seconds of the last a skill does nothing";
            RunSeconds(1);
            boss->OnSkillHit();
            EXPECT_FLOAT_EQ(boss->curHealth, 0);
        }
    }
}

// The listener is a plain function and can capture nothing, so the graph it watches and the value
// it notes are kept outside the test.
Ref<engine::BehaviourGraph> watchedGraph;
std::optional<float> healthAtDeath;

void NoteHealthAtDeath(const MonsterDieEvent&) { healthAtDeath = watchedGraph->GetFloat("血量"); }

TEST_F(MonsterTest, EveryGraphHasLostItsHealthBeforeAnyHearsOfTheInterruption) {
    StartStanding();
    const Ref<Node> node = Spawn(R"(<Node><MonsterControl monsterTrans="Model" health="100"/>
        <BehaviourGraph/><BehaviourGraph/><Node name="Model"/></Node>)");
    const Ref<MonsterControl> monster = node->Get<MonsterControl>();
    const auto graphs = node->GetAll<engine::BehaviourGraph>();
    graphs[0]->chart = engine::GraphChart::Parse(R"(<Graph floats="血量">
        <State name="Idle"><On event="攻击被打断" to="Fall"/></State>
        <State name="Fall"><Call method="RecycleAsset"/></State></Graph>)");
    graphs[1]->chart = engine::GraphChart::Parse(R"(<Graph floats="血量"><State name="Idle"/></Graph>)");
    monster->Init();
    // One band ending at 0.4 of 100: the skill takes the health to 40, and this is the value the
    // second graph must hold.
    monster->weakPointCfg = {{{}, 0.4f}};
    watchedGraph = graphs[1];
    healthAtDeath.reset();
    GameEventDispatcher::addListener(MonsterDieEvent::name, &NoteHealthAtDeath);

    // The first graph ends the monster as soon as it is interrupted; the second must have been struck by then.
    monster->OnSkillHit();
    // Removed before the checks, so that no later death calls a listener that looks at this test's
    // graph.
    GameEventDispatcher::removeListener(MonsterDieEvent::name, &NoteHealthAtDeath);
    // Comparing the optional with 40 also shows that a death was heard at all, since an empty one
    // is not equal.
    EXPECT_EQ(healthAtDeath, 40);
    EXPECT_FALSE(node->IsActiveSelf());
}

int deathsHeard = 0;

void CountDeath(const MonsterDieEvent&) { ++deathsHeard; }

TEST_F(MonsterTest, ABomberLeavingItsWaveOnlyStopsItsGraphsWhileAnyOtherDiesAndIsPooled) {
    StartStanding();
    GameEventDispatcher::addListener(MonsterDieEvent::name, &CountDeath);
    // The two passes differ only in bombRange. Above zero the monster is a bomber: its graph is
    // disabled, but no death is announced and its node stays active. At zero it dies and goes back
    // to the pool.
    for (const float bombRange : {2.0f, 0.0f}) {
        SCOPED_TRACE(bombRange);
        const Ref<Node> node = Spawn(R"(<Node><MonsterControl monsterTrans="Model" health="100"/>
            <BehaviourGraph/><Node name="Model"/></Node>)");
        const Ref<MonsterControl> monster = node->Get<MonsterControl>();
        const Ref<engine::BehaviourGraph> graph = node->Get<engine::BehaviourGraph>();
        graph->chart = engine::GraphChart::Parse(R"(<Graph floats="血量"><State name="Idle"/></Graph>)");
        monster->Init();
        monster->bombRange = bombRange;
        deathsHeard = 0;

        monster->RacycleAssetOutWave();
        EXPECT_FALSE(graph->IsEnabled());
        EXPECT_EQ(deathsHeard, bombRange > 0 ? 0 : 1);
        EXPECT_EQ(node->IsActiveSelf(), bombRange > 0) << "only a bomber stays out of the pool";
    }
    GameEventDispatcher::removeListener(MonsterDieEvent::name, &CountDeath);
}

TEST_F(MonsterTest, AChaserKeepsItsLaneAndItsLead) {
    StartPlan(kChaser);
    // Waits for the plan to bring the chaser in and for its graph to reach the state in which it
    // runs along with the hero.
    ASSERT_TRUE(RunUntil([] { return !Registry().monsters.empty() && StateOf(Registry().monsters[0]) == "Pace"; }));
    const Ref<MonsterControl> hopper = Registry().monsters[0];
    RunSeconds(2.5f);
    EXPECT_NEAR(hopper->GetLeadOnHero(), 24, 4);
    EXPECT_NEAR(hopper->monsterTrans->Position().x, 3, 0.3f);
    // The chaser leaves by itself in the end, and a monster that goes without being shot is no
    // kill.
    EXPECT_TRUE(RunUntil([&] { return !hopper->node->IsActive(); }, 6));
    EXPECT_EQ(Registry().monsterKilledNum, 0);
}

TEST_F(MonsterTest, AnObstacleMonsterDiesOnceAndGivesTheTimeBack) {
    StartPlan(kChaser);
    ASSERT_TRUE(RunUntil([] { return bool(FindInScene<MonsterObstacleControl>()); }));
    const Ref<MonsterObstacleControl> sentry = FindInScene<MonsterObstacleControl>();
    // The slow motion is set for ten seconds, far longer than the test runs, so the time scale can
    // be back at 1 only because the sentry's removal restored it.
    sentry->DieTimeScale = 0.5f;
    sentry->DieTimeScaleTime = 10;
    sentry->OnBulletHurt(30);
    // 30 takes half of the bar, so the sentry had 60. The 50 that follow are more than it has
    // left, and CheckDie then finds it dead already and must not count it again.
    EXPECT_NEAR(sentry->HPBar->rendererHP->OwnMaterial()->GetFloat("_FillAmount1"), 0.5f, 1e-3f);
    sentry->OnBulletHurt(50);
    sentry->CheckDie();
    EXPECT_EQ(Time::Scale(), 0.5f);
    RunSeconds(1.5f);
    EXPECT_FALSE(sentry);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Registry().monsterKilledNum, 1);
}

TEST_F(MonsterTest, ASentryShotDownAndRammedByARideOrClearedByASkillIsOneKill) {
    StartStanding();
    enum Blow { kShot, kRam, kSkill };
    // The second blow comes while the first one's fall or flight still lasts.
    const struct {
        Blow first;
        float wait;
        // The waits differ because the blows last differently: a rammed sentry still flies after
        // 1.8 seconds, while a shot one is struck again after 0.2.
        Blow second;
    } cases[] = {{kRam, 1.8f, kShot}, {kShot, 0.2f, kRam}, {kShot, 0.2f, kSkill}};
    for (const auto& [first, wait, second] : cases) {
        constexpr const char* kNames[] = {"shot", "rammed", "cleared by a skill"};
        SCOPED_TRACE(fmt::format("{}, then {}", kNames[first], kNames[second]));
        const int killsBefore = Registry().monsterKilledNum;
        const int shownBefore = GameDataManager::getVali(G_DataType::Tmp_Data1);
        const Ref<Node> node = Instantiate(Templates::Require("Monsters/Warden"), HeroPosition() + Vec3(0, 0, 30), {});
        const Ref<ObstacleComponent> obstacle = node->Get<ObstacleComponent>();
        const Ref<MonsterObstacleControl> sentry = node->Get<MonsterObstacleControl>();
        const auto strike = [&](Blow blow) {
            // A shot of the sentry's full health kills at once. The ram needs the hero on a ride,
            // which is set only for the one contact so that the running hero is not affected.
            if (blow == kShot) return sentry->OnBulletHurt(sentry->health);
            if (blow == kSkill) return obstacle->OnHitBySkill();
            Hero().character->isRide = true;
            Hero().HandleContact(obstacle->thecollider);
            Hero().character->isRide = false;
        };
        strike(first);
        RunSeconds(wait);
        strike(second);
        RunSeconds(3);
        // Whatever the pair of blows, both the registry and the number shown in the run go up by
        // one.
        EXPECT_EQ(Registry().monsterKilledNum - killsBefore, 1);
        EXPECT_EQ(GameDataManager::getVali(G_DataType::Tmp_Data1) - shownBefore, 1) << "the kills the run shows";
        if (node) node->DestroyNow();
    }
}

TEST_F(MonsterTest, ADozingObstacleMonsterWakesOnceToGunfireWithinItsReach) {
    using State = MonsterObstacleControl::MonsterObstacleState;
    StartStanding();
    const Ref<MonsterObstacleControl> sentry =
        Instantiate(Templates::Require("Monsters/Sentry"), HeroPosition() + Vec3(0, 0, 40), {})
            ->Get<MonsterObstacleControl>();
    const Ref<engine::BehaviourGraph> graph = sentry->node->Get<engine::BehaviourGraph>();
    EXPECT_EQ(sentry->mostate, State::发呆);
    EXPECT_TRUE(sentry->dazeIdle) << "without a move component it dozes standing";
    const float reach = Distance(Hero().node->Position(), sentry->monsterTrans->Position());

    // The limit is included: with a reach just 0.01 short the sentry sleeps on, and with exactly
    // its distance from the hero it wakes.
    sentry->AwakeDistance = reach - 0.01f;
    GameEventDispatcher::dispatcherEvent(Hero().node, MonsterAwakeEvent());
    EXPECT_FALSE(sentry->isAwaked);
    sentry->AwakeDistance = reach;
    GameEventDispatcher::dispatcherEvent(Hero().node, MonsterAwakeEvent());
    EXPECT_TRUE(sentry->isAwaked);
    // The graph hears of the waking at once, although the state changes only after a delay.
    EXPECT_EQ(graph->GetBool("被惊醒"), true);
    RunSeconds(0.45f);
    EXPECT_EQ(sentry->mostate, State::发呆) << "it wakes half a second later at the soonest";
    // The surprise comes between half a second and about one and a half seconds after the shot,
    // and the move towards the hero follows it.
    ASSERT_TRUE(RunUntil([&] { return sentry->mostate == State::惊讶; }, 1.1f));
    ASSERT_TRUE(RunUntil([&] { return sentry->mostate == State::向玩家移动; }, 3));
    EXPECT_EQ(sentry->AttackDis, 4);

    GameEventDispatcher::dispatcherEvent(Hero().node, MonsterAwakeEvent());
    RunSeconds(2);
    EXPECT_EQ(sentry->mostate, State::向玩家移动) << "awake, it hears no more";
}

TEST_F(MonsterTest, AnObstacleMonsterDozesStandingOnlyOnAStillMoveAndAHitPastItsHealthEmptiesIt) {
    StartStanding();
    // The move types fall into two groups: the first two keep the monster in its place, so it
    // dozes standing, while the last two carry it along a way.
    for (const auto& [type, stands] :
         {std::pair{"静态障碍", true}, {"原地漂浮", true}, {"两点移动", false}, {"折线移动", false}}) {
        SCOPED_TRACE(type);
        const Ref<Node> node = Spawn(fmt::format(R"(<Node><ObstacleMoveComponent type="{}"/>
            <MonsterObstacleControl monsterTrans="Model" useDazeState="true"/><BehaviourGraph/><Node name="Model"/>
            </Node>)", type));
        EXPECT_EQ(node->Get<MonsterObstacleControl>()->dazeIdle, stands);
    }

    const Ref<Node> node = Spawn(R"(<Node><MonsterObstacleControl monsterTrans="Model" health="10"/><BehaviourGraph/>
        <Node name="Model"/></Node>)");
    const Ref<MonsterObstacleControl> monster = node->Get<MonsterObstacleControl>();
    const Ref<engine::BehaviourGraph> graph = node->Get<engine::BehaviourGraph>();
    graph->chart = engine::GraphChart::Parse(
        R"(<Graph floats="血量"><State name="Idle"><On event="受伤" to="Hurt"/></State><State name="Hurt"/></Graph>)");
    monster->Init();
    // The hit is 15 more than its health. The monster, the graph's copy and the bar must all end
    // at zero and not below, and the graph still gets its event for being hurt.
    monster->OnBulletHurt(25);
    RunFrames(1);
    EXPECT_EQ(graph->GetFloat("血量"), 0);
    EXPECT_EQ(monster->curHealth, 0);
    EXPECT_EQ(graph->StateName(), "Hurt");
    EXPECT_NEAR(monster->HPBar->rendererHP->OwnMaterial()->GetFloat("_FillAmount1"), 0, 1e-3f);
}

TEST_F(MonsterTest, TheAttackComponentsMissesDoNotHurt) {
    StartStanding();
    const Ref<MonsterControl> turret = Take("Turret", {0, 0, 15});
    const Ref<MonsterAttack> attack = turret->node->Add<MonsterAttack>();
    attack->monsterAnim = turret->anim;
    attack->firePoint = turret->node->FindDescendant("Muzzle");
    attack->bulletPrefab = Templates::Require("Bullets/Enemy/Bolt");
    // The miss goes first: the count must still be 0 after it, so the single blow at the end comes
    // from the aimed shot.
    for (int isAimed : {0, 1}) {
        attack->hitRate = static_cast<float>(isAimed);
        attack->CreateBullet();
        RunSeconds(1.5f);
        EXPECT_EQ(blows, isAimed);
    }
}

TEST_F(MonsterTest, AnAttackPartThatRecyclesItsMonsterCountsItOnceAndPoolsIt) {
    StartStanding();
    const Ref<MonsterControl> raider = Place("Raider", {0, 0, 20});
    // Marks the monster as one of a wave, so that its going also counts as removed.
    raider->SetWaveBorn();
    const int kills = Registry().monsterKilledNum, removed = Registry().monsterRemovedNum;
    // The attack part has its own way to end the monster. It must pass through the same count and
    // the same pool, with one kill and one removal.
    raider->Get<MonsterAttack>()->RecycleMonster();
    EXPECT_EQ(Registry().monsterKilledNum, kills + 1);
    EXPECT_EQ(Registry().monsterRemovedNum, removed + 1) << "its wave counts it once";
    EXPECT_FALSE(raider->node->IsActiveSelf());
}

TEST_F(MonsterTest, AWeaponPartsClipStandsWhileTheGameDoesNotRunAndOneThatStoodStaysStill) {
    StartStanding();
    const Ref<Node> gun = Spawn(R"(<Node><ClipPlayer model="Models/Monsters/Beetle" defaultClip="idle"/>
        <MonsterWeaponPart weaponAnim="." moveAni="move"/></Node>)");
    gun->Get<MonsterWeaponPart>()->PlayMoveAni();
    RunFrames(1);
    const auto move = gun->Get<engine::ClipPlayer>()->State("move");
    ASSERT_TRUE(move);
    EXPECT_EQ(move->speed, 1);

    Master::SetState(GameState::Pause);
    RunFrames(2);
    EXPECT_EQ(move->speed, 0);
    // The speed alone could be zero while something else moved the clip, so its time is compared
    // as well.
    const float time = move->time;
    RunFrames(5);
    EXPECT_EQ(move->time, time);
    Master::SetState(GameState::Running);
    RunFrames(1);
    EXPECT_EQ(move->speed, 1) << "its speed comes back";

    // The clip is stopped before the pause. When the game runs again the part must give back the
    // speed it found, here 0, and not a fixed 1.
    move->speed = 0;
    Master::SetState(GameState::Pause);
    RunFrames(2);
    Master::SetState(GameState::Running);
    RunFrames(2);
    EXPECT_EQ(move->speed, 0) << "a clip that stood before the pause is not set going";
}

TEST_F(MonsterTest, TheAttackPartShootsOnceInEachAttackAfterItsCoolDown) {
    StartStanding();
    PlayerAttackCtrl::Instance()->UseSuperShield();
    const Ref<MonsterControl> turret = Take("Turret", {0, 0, 15});
    const Ref<MonsterAttack> attack = turret->node->Add<MonsterAttack>();
    attack->monsterAnim = turret->anim;
    attack->attackAnim = "attack";
    attack->idleAnim = "idle";
    attack->attackType = MonsterAttakType::远程;
    attack->firePoint = turret->node->FindDescendant("Muzzle");
    attack->bulletPrefab = Templates::Require("Bullets/Enemy/Bolt");
    attack->hitRate = 1;
    // The clip's length in frames, so that the expected times of the shots can be given in frames
    // too.
    const float clipFrames = turret->anim->State("attack")->Length() / kFrame;

    std::vector<int> shots;
    for (int frame = 1; frame <= 6 * 60; ++frame) {
        const std::size_t before = FindAllInScene<Bullet>().size();
        // Called by hand once per frame, before the frame runs, and a new bullet is noted under
        // that frame's number.
        attack->UpdateAttack();
        if (FindAllInScene<Bullet>().size() > before) shots.push_back(frame);
        RunFrames(1);
    }
    ASSERT_GE(shots.size(), 2u);
    // The cool-down takes 61 frames, one second and the frame that notices it, and the shot leaves
    // at 0.3 of the clip.
    EXPECT_NEAR(shots[0], 61 + 0.3f * clipFrames, 2);
    // The attack is over at 0.9 of the clip, 0.6 after its shot. The 61 frames of cool-down and
    // the 0.3 up to the next shot make 61 + 0.9 clips.
    EXPECT_NEAR(shots[1] - shots[0], 61 + 0.9f * clipFrames, 3) << "one shot an attack, and the cool-down between";
}

TEST_F(MonsterTest, ADropFliesToTheHeroAndPaysEveryEntry) {
    StartStanding();
    const int coins = GameDataManager::getVali(PickUpType::金币);
    const Ref<Node> drop =
        Instantiate(Templates::Require("Monsters/Parts/CoinAward"), HeroPosition() + Vec3(0, 0, 20), {});
    // The id is one that asks for a biscuit on the panel; the coins must be paid here, where no
    // display was asked for.
    drop->Get<MonsterDropSpawn>()->spawnID = 3;
    EXPECT_TRUE(RunUntil([&] { return !drop->IsActive(); }, 3));
    EXPECT_EQ(GameDataManager::getVali(PickUpType::金币), coins + 5);
}

TEST_F(MonsterTest, AGemGoesToTheTouchOnTheFirstItemUnderTheFingerAndFadesUntouched) {
    using engine::Input, engine::InputEvent;
    StartStanding();
    const Ref<engine::Camera> camera = engine::Camera::Main();
    const Ref<Template> gem = Templates::Require("Monsters/Parts/GemAward");
    const Vec3 near = HeroPosition() + Vec3(0, 1, 15);
    // Lies on the same line from the camera at twice the distance, so both gems are under one
    // point of the screen and only their order in depth tells them apart.
    const Vec3 far = camera->node->Position() + (near - camera->node->Position()) * 2;
    const Ref<MonsterDropItem> front = Instantiate(gem, near, {})->Get<MonsterDropItem>();
    const Ref<MonsterDropItem> behind = Instantiate(gem, far, {})->Get<MonsterDropItem>();
    const auto diamonds = [] { return ItemManager::instance->GetItem(ItemID::Diamond).Count(); };
    const auto before = diamonds();
    const auto touch = [&](Vec3 at) {
        const Vec2 finger = camera->WorldToScreen(at).XY();
        // Held for one frame: a finger kept down takes what lies behind a taken item in the next.
        Input::Push(InputEvent::TouchDown(finger));
        RunFrames(1);
        Input::Push(InputEvent::TouchUp(finger));
        RunFrames(2);
    };

    // A touch 6 to the side meets neither gem and must pick nothing.
    touch(near + Vec3(6, 0, 0));
    EXPECT_FALSE(front->isPicked || behind->isPicked);
    touch(near);
    EXPECT_FALSE(front);
    ASSERT_TRUE(behind);
    EXPECT_FALSE(behind->isPicked);
    EXPECT_EQ(diamonds(), before + 1);
    // The first is gone, and the same touch now reaches the one behind it.
    touch(near);
    EXPECT_FALSE(behind);
    EXPECT_EQ(diamonds(), before + 2);

    const Ref<Node> left = Instantiate(gem, near, {});
    // An untouched gem is still there after 7.5 seconds and gone by 8.5.
    RunSeconds(7.5f);
    EXPECT_TRUE(left->IsActive());
    RunSeconds(1);
    EXPECT_FALSE(left);
}

TEST_F(MonsterTest, ThePauseButtonFreezesMonstersGraphsAndBullets) {
    showsDisplay = true;
    StartRoad("950_1", 25, 2);
    RunSeconds(4.1f);
    Master::gameMode = GameMode::Defense;
    RunFrames(2);
    const Ref<MonsterControl> turret = Place("Turret", {0, 0, 15});
    // Every shot is aimed, so once the game goes on a blow is sure to come.
    turret->SetFsmFloat("hitRate", 1);
    ASSERT_TRUE(RunUntil([] { return bool(FindInScene<Bullet>()); }, 8));
    const Ref<MonsterControl> beetle = Place("Beetle", {3, 0, 40});
    RunSeconds(0.5f);
    const Ref<Bullet> bullet = FindInScene<Bullet>();
    // Takes one value for each thing that must stand still: the bullet's flight, the beetle's clip
    // and walk, and the states of both graphs.
    const auto snapshot = [&] {
        return std::tuple(bullet->node->Position(), beetle->node->FindDescendant("Leg1_R")->TransformPoint(Vec3::One()),
                          StateOf(turret), StateOf(beetle));
    };

    // Sends the run's panel the message by which it pauses the game, so the pause goes through the
    // interface and not straight to the state or the clock.
    GameRunUI::instance->node->Send("OnClose");
    RunFrames(1);
    const auto paused = snapshot();
    RunSeconds(5);
    ASSERT_TRUE(bullet);
    EXPECT_EQ(snapshot(), paused);
    // The bullet was in flight towards the hero when the pause began, and five seconds would have
    // been enough for it to arrive.
    EXPECT_EQ(blows, 0);

    UIManager::instance->GetPanel(PanelNames::GamePausePanel())->Send("ContinueGame");
    EXPECT_TRUE(RunUntil([&] { return blows > 0; }, 6));
}

TEST_F(MonsterTest, ShootersShowEveryFlightAndHurtOnlyAfterLockingOn) {
    using enum BulletType;
    const std::pair<std::string, std::set<BulletType>> cases[] = {
        {"Turret", {直线, 抛物线}}, {"Moth", {水平曲线, 曲线}}, {"Colossus", {直线, 曲折移动, 分裂, 升高再直线}}};
    for (const auto& [kind, expected] : cases) {
        SCOPED_TRACE(kind);
        StartStanding();
        const Ref<MonsterControl> monster = Place(kind, {0, 0, 15});
        const Ref<Node> ray = monster->node->FindDescendant("Ray");
        // The monster with a ray is meant to hurt the hero, so it gets no shield. The others only
        // have to show their kinds of bullets, and a blow would disturb the run.
        if (!ray) PlayerAttackCtrl::Instance()->UseSuperShield();
        std::set<BulletType> seen;
        bool hasLocked = false;
        bool hasHurled = false;
        blows = 0;
        RunUntil(
            [&] {
                if (const auto bullet = FindInScene<Bullet>()) seen.insert(bullet->type);
                // The Colossus's boulder is no bullet, and no shield holds it: it must be shot down.
                if (const auto boulder = FindInScene<BossDraskStoneCtrl>()) {
                    hasHurled = true;
                    boulder->OnBulletHurt(1000);
                }
                // Raised again in every frame, because the shield must not run out during a wait
                // of up to 40 seconds.
                if (!ray) PlayerAttackCtrl::Instance()->isShield = true;
                // Notes that the ray was shown at some time before the blow that ends the wait, so
                // the monster has locked on before it hurts.
                hasLocked |= ray && ray->IsActive();
                // With a ray the wait ends at the first blow, otherwise as soon as every expected
                // kind of flight has been seen.
                return ray ? blows > 0 : seen == expected;
            },
            40);
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(hasLocked, bool(ray));
        EXPECT_EQ(blows, ray ? 1 : 0);
        EXPECT_EQ(hasHurled, kind == "Colossus");
    }
}

}  // namespace
}  // namespace lumenar
