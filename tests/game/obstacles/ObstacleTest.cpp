/*
 * Drives obstacles from three sides: whole plans met by a running hero, single components set up
 * by hand, and stored records converted to live ones and back. The plan tests start a road, wait
 * until the hero is on the piece and work on the group and obstacles found there. The component
 * tests set the fields first, then call Reset and step the part themselves, so a threshold is met
 * at a known moment. The record tests compare what was stored with what comes back, in places down
 * to the serialized form, and pin down the fields that are lost on the way.
 */
#include <set>

#include "core/blackboard/GameDataManager.h"
#include "engine/physics/Collider.h"
#include "game/hero/camera/CameraEffects.h"
#include "game/hero/control/Healthy.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/rig/AnimatorControl.h"
#include "game/monsters/control/MonsterFieldInfo.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/SoundSource.h"
#include "game/obstacles/components/ObstacleComponent.h"
#include "game/obstacles/motion/ObjSplineRun.h"
#include "game/obstacles/motion/ObstacleMoveComponent.h"
#include "game/obstacles/motion/SplineObstacleAttribute.h"
#include "game/obstacles/parts/ObstacleAIComponent.h"
#include "game/obstacles/parts/ObstacleAnimComponent.h"
#include "game/obstacles/parts/ObstacleAudioComponent.h"
#include "game/obstacles/parts/ObstacleAwardComponent.h"
#include "game/obstacles/pickups/PickupSpawnGroup.h"
#include "game/obstacles/pickups/SpawnCreater.h"
#include "game/obstacles/plans/ObstacleContainer.h"
#include "game/obstacles/plans/ObstacleGroup.h"
#include "game/obstacles/plans/ObstacleGroupTransition.h"
#include "game/obstacles/plans/Obstacles.h"
#include "game/obstacles/plans/PlanRecords.h"
#include "game/obstacles/triggers/ObstacleTrigger.h"
#include "game/obstacles/triggers/ObstacleTriggerInfo.h"
#include "game/run/flow/Master.h"
#include "game/run/ground/Ground.h"
#include "game/run/pool/AssetManager.h"
#include "game/run/pool/SpawnManager.h"
#include "game/run/streaming/GroundManager.h"
#include "road/data/DataSerializer.h"
#include "road/data/records/ObstacleGroupData.h"
#include "support/RunTest.h"
#include "ui/framework/sound/MusicManager.h"

namespace lumenar {
namespace {

using engine::Near;

class ObstacleTest : public RunTest {
protected:
    /// Starts a run on a plan of the proving grounds, followed by plain road.
    void Enter(int piece, int plan) {
        // For piece 930 and plan 1 the road is 930_1 followed by four 1_1 pieces, so there is
        // plain road to run on behind the obstacle.
        StartRoad(fmt::format("{}_{} 1_1 1_1 1_1 1_1", piece, plan));
        // curGround is read next and has to be the plan's piece, so the hero must have come onto
        // it first.
        ASSERT_TRUE(RunUntil([] { return HeroPosition().z > 52; }));
        group = Road().curGround->Get<Obstacles>()->obstacleGroup;
        obstacle = group->obstacleComps.at(0);
        ASSERT_TRUE(obstacle);
    }
    void RunToWithin(float distance) {
        // The goal is fixed from where the obstacle stands now, even if it moves meanwhile. A
        // negative distance lies behind it: -1 ends the run 1 past the obstacle.
        const float z = obstacle->node->Position().z - distance;
        ASSERT_TRUE(RunUntil([z] { return HeroPosition().z > z; }));
    }
    /// The pool's number for the first template that is an obstacle.
    static int FirstObstacleID() {
        // Numbers start at 1, as the count goes up before the look. With no obstacle among the
        // templates the result would be the number of templates.
        int id = 0;
        for (const Ref<Template>& entry : SpawnManager::Instance()->prefabs) {
            ++id;
            if (entry->Get<ObstacleComponent>()) break;
        }
        return id;
    }
    /// A plan where the hero stands, facing as he does, on no road piece.
    static Ref<ObstacleGroup> LoosePlan() {
        // Tests fill its lists by hand and call ShowObstacles themselves. Taking the hero's place
        // and rotation makes a record's local z the distance ahead of him.
        const Ref<ObstacleGroup> plan = Node::Create("plan")->Add<ObstacleGroup>();
        plan->node->SetPosition(HeroPosition());
        plan->node->SetRotation(Hero().node->Rotation());
        return plan;
    }
    static int Health() { return Healthy::instance->HealthyValue(); }
    static int Coins() { return GameDataManager::getVali(PickUpType::金币); }

    Ref<ObstacleGroup> group;
    Ref<ObstacleComponent> obstacle;
};

TEST_F(ObstacleTest, OnlyTheRightMovePasses) {
    using enum SwipeDir;
    enum Plan { kHurdle = 1, kBar, kBlocker, kRiser = 10 };
    const std::tuple<Plan, SwipeDir, bool> cases[] = {
        {kHurdle, Up, true},    {kHurdle, Down, false}, {kBar, Down, true},  {kBar, Up, false},
        {kBlocker, Left, true}, {kBlocker, Up, false},  {kRiser, Up, false},
    };
    for (const auto& [plan, swipe, passes] : cases) {
        SCOPED_TRACE(fmt::format("plan {}, {}", int{plan}, engine::EnumName(swipe)));
        Enter(930, plan);
        const int health = Health();
        RunToWithin(8);
        Swipe(swipe);
        RunToWithin(-1);
        // A wrong move costs 3 health, hides the obstacle, shakes the camera and leaves Healthy's
        // time near 3; a right one does none of these.
        EXPECT_EQ(health - Health(), passes ? 0 : 3);
        EXPECT_EQ(obstacle->node->IsActive(), passes);
        EXPECT_NEAR(Healthy::instance->time, passes ? 0 : 3, 0.2f);
        EXPECT_EQ(CameraEffects::Instance->shakeLength > 0, !passes);
    }
}

TEST_F(ObstacleTest, PadsAndPrizesHelpWithoutHurting) {
    const std::pair<int, std::function<bool()>> cases[] = {
        {4, [] { return Hero().character->isAcc; }},
        {5, [] { return Hero().character->isBounce && HeroPosition().y > 6; }},
        {6, [] { return Hero().character->isAutoMove && HeroPosition().y > 5; }},
        {7, [] { return Coins() == 3; }},
        {8, [] { return Coins() == 10; }},
        {9, [] { return Hero().character->isAcc; }},
    };
    for (const auto& [plan, hasWorked] : cases) {
        SCOPED_TRACE(plan);
        Enter(930, plan);
        const int health = Health();
        // The check must be false 4 before the obstacle and turn true within the limit after that,
        // so an effect left from earlier cannot pass for this one.
        RunToWithin(4);
        EXPECT_FALSE(hasWorked());
        EXPECT_TRUE(RunUntil(hasWorked, 2));
        // 130 behind it the help has to be over: the hero is down at height 0, no longer carried,
        // and his run animation plays at the ground's speed divided by his start speed.
        RunToWithin(-130);
        EXPECT_EQ(Health(), health);
        EXPECT_NEAR(HeroPosition().y, 0, 0.3f);
        EXPECT_FALSE(Hero().character->isAutoMove || Hero().character->isBounce);
        EXPECT_NEAR(Hero().playerAnimCtrl->runAnimSpeed, Road().curGround->Speed() / Hero().startSpeed, 1e-3f);
    }
}

TEST_F(ObstacleTest, EveryKindOfMoveRunsFromItsRecord) {
    for (int plan = 1; plan <= 9; ++plan) {
        SCOPED_TRACE(plan);
        Enter(931, plan);
        const Vec3 start = obstacle->ObstacleTrans()->Position();
        EXPECT_TRUE(RunUntil([&] { return Distance(obstacle->ObstacleTrans()->Position(), start) > 0.2f; }, 1));
    }
}

TEST_F(ObstacleTest, AContainerThatWaitsForATouchIgnoresTheHerosDistance) {
    Enter(931, 10);
    const Vec3 start = obstacle->node->Position();
    const auto hasMoved = [&] { return Distance(obstacle->node->Position(), start) > 0.2f; };
    // 42 before the obstacle nothing may have moved. Movement must then show up with the hero less
    // than 41.5 away, so the start falls in a narrow stretch of road and not at some larger
    // distance.
    RunToWithin(42);
    EXPECT_FALSE(hasMoved());
    EXPECT_TRUE(RunUntil(hasMoved, 1));
    EXPECT_GT(HeroPosition().z, obstacle->node->Position().z - 41.5f) << "started by the plate, not before it";
}

TEST_F(ObstacleTest, ContainersStartWhenTheHeroIsNearOrPastAndAnUnknownKindNever) {
    StartRoad("1_1");
    struct Case {
        int type;
        float activeDistance;
        float ahead;
    };
    const auto place = [](const Case& kind) {
        ObstacleContainerFieldInfo record;
        record.type = kind.type;
        record.activeType = static_cast<int>(ActiveType::主角距离);
        record.activeDistance = kind.activeDistance;
        record.moveEnd = {0, 0, 5};
        record.moveSpeed = 1;
        record.localPosition = HeroPosition() + Vec3{3, 0, kind.ahead};
        record.localRotation = Quat::Identity();
        record.localScale = Vec3::One();
        const Ref<ObstacleContainer> container = Node::Create("container")->Add<ObstacleContainer>();
        container->Deserialize(record);
        return container;
    };
    // near waits for a lead under 20 and is placed 60 ahead. past has distance 0 and is placed 30
    // ahead, so its lead must drop below 0. unknown is only 10 ahead with a distance of 1000, so
    // its type 2 is what holds it back.
    const Ref<ObstacleContainer> near = place({0, 20, 60}), past = place({0, 0, 30}), unknown = place({2, 1000, 10});
    const auto lead = [](const Ref<ObstacleContainer>& container) { return container->node->Position().z - HeroPosition().z; };

    // The lead of each when it started.
    std::optional<float> nearStart, pastStart;
    // Both are looked at on each poll and a lead is kept only the first time, so it is the lead at
    // the start of the move and not at the end of the wait.
    ASSERT_TRUE(RunUntil([&] {
        if (!nearStart && near->enabled) nearStart = lead(near);
        if (!pastStart && past->enabled) pastStart = lead(past);
        return nearStart && pastStart;
    }, 3));
    EXPECT_LT(*nearStart, 20);
    EXPECT_GT(*nearStart, 18) << "not before the hero came within its distance";
    EXPECT_LT(*pastStart, 0);
    EXPECT_GT(*pastStart, -2) << "as soon as he is past it";
    EXPECT_FALSE(unknown->enabled);
}

TEST_F(ObstacleTest, AnObstacleComesAndGoesByDistance) {
    StartRoad("933_1");
    ASSERT_TRUE(RunUntil([] { return HeroPosition().z > 52; }));
    // The hero runs on without dodging, so a hit must not end the run.
    Healthy::instance->SetInvincible(100);
    group = Road().curGround->Get<Obstacles>()->obstacleGroup;
    ASSERT_TRUE(RunUntil([&] { return !group->obstacleObjs.front(); }));
    // The first object is gone with the hero near 48 + 50 + 200 = 298. The third record from the
    // end is spawned near 48 + 694 - 300 = 442, the plan's show distance of 300 before its place.
    EXPECT_NEAR(HeroPosition().z, 48 + 50 + 200, 1);
    ASSERT_TRUE(RunUntil([&] { return group->obstacleInfoList.at(group->obstacleInfoList.size() - 3).isSpawned; }));
    EXPECT_NEAR(HeroPosition().z, 48 + 694 - 300, 3);
}

TEST_F(ObstacleTest, APlanShowsByItsRecordsOwnDistanceAndOnAReversedRoadByWhereTheHeroFaces) {
    StartRoad("1_1");
    const int id = FirstObstacleID();
    // Both shown values are judged after start's frame, hiddenReversed after one more. The record
    // at 100 with its own distance of 50 stays away normally but comes on a reversed road; the one
    // at 350 comes there too and is hidden again; the one 50 behind comes on neither.
    struct Case {
        float z;
        float ownShowDistance;  ///< 0: the plan's 300
        bool shown, shownReversed, hiddenReversed;
    };
    // Along the hero's facing, from where he stands.
    const std::vector<Case> cases{
        {100, 0, true, true, false},      {100, 50, false, true, false}, {350, 0, false, true, true},
        {-30, 0, true, true, false},      {-50, 0, true, false, false},
    };
    const auto start = [&](bool isReverse) {
        const Ref<ObstacleGroup> plan = LoosePlan();
        for (const Case& test : cases) {
            ObstacleComponentFieldInfo& info = plan->obstacleInfoList.emplace_back();
            info.obstacleID = id;
            info.localPosition = {0, 0, test.z};
            info.localScale = {1, 1, 1};
            info.useOwnShowDistance = test.ownShowDistance > 0;
            info.showDistance = test.ownShowDistance;
        }
        Road().isReverse = isReverse;
        plan->ShowObstacles();
        RunFrames();
        return plan;
    };

    const Ref<ObstacleGroup> ahead = start(false);
    // The list is copied, since later frames may change it, and the first plan's check is stopped
    // before the road turns, so that it does not go on under the reversed direction.
    const std::vector<Ref<Node>> shown = ahead->obstacleObjs;
    ahead->StopCheckShow();
    const Ref<ObstacleGroup> reversed = start(true);
    const std::vector<Ref<Node>> firstShown = reversed->obstacleObjs;
    RunFrames();
    Road().isReverse = false;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(bool(shown[i]), cases[i].shown) << "at " << cases[i].z;
        EXPECT_EQ(bool(firstShown[i]), cases[i].shownReversed) << "reversed, at " << cases[i].z;
        EXPECT_EQ(reversed->obstacleInfoList[i].isHide, cases[i].hiddenReversed) << "reversed, at " << cases[i].z;
    }
    ahead->PutbackObstacles();
    reversed->PutbackObstacles();
    EXPECT_TRUE(std::ranges::none_of(ahead->obstacleInfoList, &ObstacleComponentFieldInfo::isSpawned));
}

TEST_F(ObstacleTest, EachRecordDrawsItsChanceOnceAndAPropMustBeatTheDraw) {
    StartRoad("1_1");
    const Ref<ObstacleGroup> plan = LoosePlan();
    constexpr int kEach = 100;
    // High above the lane, out of the hero's way.
    const Vec3 place{0, 40, 30};
    // Both lists end up with records 0 to 99 at rate 0 and 100 to 199 at rate 1, so count takes 0
    // or kEach as its start.
    for (const float rate : {0.0f, 1.0f}) {
        for (int i = 0; i < kEach; ++i) {
            ObstacleComponentFieldInfo& obstacle = plan->obstacleInfoList.emplace_back();
            obstacle.obstacleID = FirstObstacleID();
            obstacle.localPosition = place;
            obstacle.localScale = {1, 1, 1};
            obstacle.showRate = rate;
            PropSpawnInfo& prop = plan->propSpawnInfos.emplace_back();
            prop.spawnID = 1;
            prop.localPosition = place;
            prop.localRotation = {};
            prop.localScale = {1, 1, 1};
            prop.showRate = rate;
        }
    }
    plan->ShowObstacles();
    const auto count = [](const std::vector<Ref<Node>>& list, int first) {
        return std::count_if(list.begin() + first, list.begin() + first + kEach,
                             [](const Ref<Node>& n) { return bool(n); });
    };
    // A prop needs a rate in percent above its draw, an obstacle only one that reaches it. With
    // draws from 0 to 100, rate 1 loses a prop on a draw of 100, and rate 0 still lets an obstacle
    // through on 0. The 6 in a hundred allowed below leave room for several such draws.
    EXPECT_EQ(count(plan->props, 0), 0) << "a prop of rate 0 never comes";
    EXPECT_GE(count(plan->props, kEach), kEach - 6) << "one of rate 1 comes unless the draw is 100";
    RunFrames();
    const long rareOnes = count(plan->obstacleObjs, 0);
    EXPECT_LE(rareOnes, 6) << "an obstacle of rate 0 comes only on a draw of 0";
    EXPECT_EQ(count(plan->obstacleObjs, kEach), kEach) << "one of rate 1 always comes";
    // Losers drawn anew in each frame would push the count up here.
    RunFrames(5);
    EXPECT_EQ(count(plan->obstacleObjs, 0), rareOnes) << "each record is drawn once";
    for (int i = 0; i < kEach; ++i) {
        // isSpawned means the record has been dealt with, also when it lost its draw; isHide then
        // marks those that have no object.
        EXPECT_TRUE(plan->obstacleInfoList[i].isSpawned);
        EXPECT_EQ(plan->obstacleInfoList[i].isHide, !plan->obstacleObjs[i]);
    }
    plan->PutbackObstacles();
}

TEST_F(ObstacleTest, AReusedPieceIsAsGoodAsNew) {
    Enter(932, 1);
    const Ref<Obstacles> piece = group->GetInParents<Obstacles>();
    // The second plan of the same piece, which has to show itself in each use besides the one the
    // hero entered.
    const Ref<ObstacleGroup> extra = piece->obstacle[1]->Get<ObstacleGroup>();
    // Counts the piece's components, inactive ones included, and the children of both groups, so
    // anything left over or lost in a use changes the result.
    const auto census = [&] {
        return std::tuple{piece->node->GetAllInChildren<Component>(Inactive::Include).size(), group->node->ChildCount(),
                          extra->node->ChildCount()};
    };
    std::optional<decltype(census())> first;
    for (int use = 0; use < 3; ++use) {
        ASSERT_TRUE(RunUntil([&] { return extra->startShow && extra->obstacleObjs.at(0); }, 120));
        EXPECT_FALSE(group->obstacleContainers[0]) << "it has vanished";
        ASSERT_TRUE(RunUntil([&] { return piece->isInDisable; }));
        RunFrames();
        EXPECT_FALSE(piece->GetInChildren<ObstacleComponent>(Inactive::Include));
        EXPECT_FALSE(piece->GetInChildren<ObstacleTrigger>(Inactive::Include));
        EXPECT_TRUE(Near(group->obstacleContainers[1]->node->LocalPosition(), {3, 0, 110}, 0.1f));
        // The first use is compared with itself; later ones are compared with the use before, so a
        // steady growth shows up at the second use.
        EXPECT_EQ(census(), first.value_or(census()));
        first = census();
    }
}

TEST_F(ObstacleTest, APieceGivenNoPlanShowsNoneAndStillGoesBack) {
    StartRoad("930_0 1_1 1_1 1_1 1_1");
    ASSERT_TRUE(RunUntil([] { return HeroPosition().z > 52; }));
    const Ref<Obstacles> piece = Road().curGround->Get<Obstacles>();
    ASSERT_EQ(piece->obstacle.size(), 10);
    EXPECT_FALSE(piece->obstacleGroup);
    EXPECT_TRUE(std::ranges::none_of(piece->obstacle, [](const Ref<Node>& plan) { return plan->IsActive(); }));
    // With no plan the name is the piece's alone; with one, the plan's name follows it.
    EXPECT_EQ(piece->GetObstacleName(), piece->node->Name());
    ASSERT_TRUE(RunUntil([&] { return piece->isInDisable; }, 60));
    EXPECT_FALSE(piece->node->IsActive());
    EXPECT_EQ(piece->node->Position(), AssetManager::initLocation);
}

TEST_F(ObstacleTest, APlanSavedFromTheSceneIsTheSamePlan) {
    StartRoad("1_1");
    // Goes from stored data to live records, to scene objects, back to records and to data again.
    // DeserializeObstacles must make one component for each record, or the save would have fewer
    // to collect.
    const auto reload = [](const ObstacleGroupData& stored) {
        const auto plan = Node::Create("Plan")->Add<ObstacleGroup>();
        plan->CreateObstacleGroup(stored, false);
        plan->DeserializeObstacles();
        EXPECT_EQ(plan->node->GetAllInChildren<ObstacleComponent>().size(), stored.obstacleInfoList.size());
        plan->SerializeObstacles();
        ObstacleGroupData saved;
        plan->WriteTo(saved);
        return saved;
    };
    const ObstacleGroupData written = *AssetManager::LoadRoadSystemSegment("Road_1_932")->GetObstacles().at(0);
    // written and once may differ in form, so only the second trip has to match the first in full;
    // the fields that matter are compared with written below.
    ObstacleGroupData once = reload(written), twice = reload(once);
    EXPECT_EQ(DataSerializer::Serialize(once), DataSerializer::Serialize(twice));

    EXPECT_EQ(once.propSpawnInfos.size(), 1u);
    EXPECT_EQ(once.obstacleTriggerInfoList.size(), 1u);
    EXPECT_EQ(once.obstacleContainerList.size(), 2u);
    EXPECT_EQ(once.pickupGroups.at(1).position, written.pickupGroups.at(1).position);
    const auto essence = [](const ObstacleComponentFieldInfoData& o) {
        return std::tuple{o.obstacleID,   o.containerId,    o.localPosition, o.triggerResult,
                          o.moveType,     o.moveActiveType, o.PointB,        o.flySpeed,
                          o.bounceTarget, o.splineNodePos,  o.changePoints,  o.activeAnimClips.size()};
    };
    // Matched by content and not by index, as a save may put the records in another order. Exactly
    // one match also rules out doubles.
    for (const auto& original : written.obstacleInfoList) {
        EXPECT_EQ(std::ranges::count(once.obstacleInfoList, essence(original), essence), 1) << original.localPosition.z;
    }

    // DeserializeObstacles is left out, so the group has records but no objects. Saving then keeps
    // the obstacle records and empties the prop list.
    const auto bare = Node::Create("Bare")->Add<ObstacleGroup>();
    bare->CreateObstacleGroup(written, false);
    bare->SerializeObstacles();
    EXPECT_EQ(bare->obstacleInfoList.size(), written.obstacleInfoList.size()) << "a scene without obstacles keeps them";
    EXPECT_TRUE(bare->propSpawnInfos.empty()) << "a scene without props saves none";

    // Records out of road order stay as they are when the scene has nothing of theirs to save.
    ObstacleGroupData unsorted;
    for (const float z : {5.f, 1.f}) {
        unsorted.obstacleInfoList.emplace_back().localPosition = {0, 0, z};
        unsorted.obstacleTriggerInfoList.emplace_back().localPosition = {0, 0, z};
    }
    unsorted.propSpawnInfos.emplace_back();
    const auto kept = Node::Create("Kept")->Add<ObstacleGroup>();
    // The container is made before the records come, so its survival shows that a plan without a
    // container list does not clear the existing ones.
    kept->CreateObstacleContainer();
    kept->CreateObstacleGroup(unsorted, false);
    EXPECT_EQ(kept->obstacleContainers.size(), 1u) << "a record without a container list leaves the containers";
    kept->SerializeObstacles();
    const auto along = [](const auto& records) {
        std::vector<float> z;
        for (const auto& record : records) z.push_back(record.localPosition.z);
        return z;
    };
    EXPECT_EQ(along(kept->obstacleInfoList), std::vector<float>({5, 1}));
    EXPECT_EQ(along(kept->obstacleTriggerInfoList), std::vector<float>({5, 1}));
    // A copy of unsorted, which has one prop, so an absent list afterwards shows that WriteTo took
    // it away.
    ObstacleGroupData stored = unsorted;
    kept->WriteTo(stored);
    EXPECT_TRUE(stored.propSpawnInfos.IsAbsent()) << "and the stored plan has no prop list";
    EXPECT_EQ(stored.obstacleInfoList.size(), 2u);
}

TEST_F(ObstacleTest, PickupGroupsAndMonstersKeepTheirBoxAndIdlePathThroughAConversion) {
    StartRoad("1_1");
    PickupSpawnGroupData stored;
    stored.name = "Coins";
    stored.colliderCenter = {0, 1, 2};
    stored.colliderSize = {3, 4, 5};
    // Type 2 gives the group a box from the stored centre and size; type 0 gives none, and the
    // save then writes both as zero. The last type set, 0, stays in stored for the curve checks
    // further down.
    for (const int trigger : {2, 0}) {
        stored.spawnGroupTriggerType = trigger;
        for (const bool isPlaying : {true, false}) {
            const auto group = Node::Create()->Add<PickupSpawnGroup>();
            ObstacleGroupTransition::TransPickupGroup(*group, stored, isPlaying);
            EXPECT_EQ(group->node->Name(), "Coins");
            const auto box = group->Get<engine::BoxCollider>();
            ASSERT_EQ(bool(box), trigger == 2) << "only a group with its own trigger gets a box";
            if (box) {
                EXPECT_TRUE(box->IsTrigger());
            }
            PickupSpawnGroupData saved;
            ObstacleGroupTransition::TransPickupGroupData(saved, *group);
            EXPECT_EQ(saved.colliderCenter, trigger == 2 ? stored.colliderCenter : Vec3());
            EXPECT_EQ(saved.colliderSize, trigger == 2 ? stored.colliderSize : Vec3());
        }
    }

    // Three positions and three curve points. Outside play the tool gets the points back and a
    // goldNum of 3; in play no tool is added.
    stored.position = {{0, 0, 1}, {0, 0, 2}, {0, 0, 3}};
    stored.splinePointsPos = {{0, 0, 0}, {0, 0, 5}, {0, 0, 9}};
    for (const bool isPlaying : {true, false}) {
        const auto group = Node::Create()->Add<PickupSpawnGroup>();
        ObstacleGroupTransition::TransPickupGroup(*group, stored, isPlaying);
        const auto tool = group->Get<SpawnCreater>();
        ASSERT_EQ(bool(tool), !isPlaying) << "only the editor gets back the string's curve";
        if (tool) {
            EXPECT_EQ(tool->splinePointsPos, stored.splinePointsPos);
            EXPECT_EQ(tool->goldNum, 3);
        }
    }

    // durations and startSpeed are filled in so that their loss can be seen: both are dropped on
    // the way to the live record already. changePoints is present but empty and comes back absent.
    BaseMovePathInfoData path;
    path.Speed = 7;
    path.durations = {1, 2};
    path.startSpeed = 4;
    path.changePoints = StoredArray<float>::Empty();
    MonsterFieldInfoData monster;
    monster.health = 9;
    monster.idleMoveInfo = path;
    MonsterFieldInfo live;
    ObstacleGroupTransition::TransMonsterFieldInfo(live, monster);
    ASSERT_TRUE(live.idleMoveInfo);
    EXPECT_EQ(live.health, 9);
    EXPECT_EQ(live.idleMoveInfo->Speed, 7);
    EXPECT_TRUE(live.idleMoveInfo->durations.empty());
    EXPECT_EQ(live.idleMoveInfo->startSpeed, 0);
    MonsterFieldInfoData back;
    ObstacleGroupTransition::TransMonsterFieldInfoData(back, live);
    ASSERT_TRUE(back.idleMoveInfo);
    EXPECT_EQ(back.idleMoveInfo->Speed, 7);
    EXPECT_TRUE(back.idleMoveInfo->durations.IsAbsent()) << "durations and the start speed are not carried";
    EXPECT_EQ(back.idleMoveInfo->startSpeed, 0);
    EXPECT_TRUE(back.idleMoveInfo->changePoints.IsAbsent()) << "no change points are written as none";
}

TEST_F(ObstacleTest, AnAnimatedObstacleAppearsWithinItsDistanceAndRisesWithinItsReach) {
    StartRoad("940_1 940_1 940_1");
    ASSERT_TRUE(RunUntil([] { return HeroPosition().z > 52; }));
    Healthy::instance->SetInvincible(100);
    // Stands 90 ahead, beyond both distances set below, and 3 to the side. The distance is
    // measured straight, so near 60 and 20 that offset makes less than 0.3 of a difference.
    const Ref<Node> riser = Instantiate(Templates::Require("Obstacles/Kinds/Riser"), HeroPosition() + Vec3(3, 0, 90), {});
    ObstacleAnimComponent& anim = *riser->Get<ObstacleAnimComponent>();
    constexpr int kLoop = 2, kClampForever = 8;
    anim.showAnimClips = {{"Emerge", 1, kClampForever}};
    anim.idleAnimClips = {{"Quiver", 1, kLoop}};
    anim.activeAnimClips = {{"Rise", 1, kClampForever}};
    anim.activedAnimClips = {{"Quiver", 1, kLoop}};
    anim.showAnimDis = 60;
    anim.activeAnimDis = 20;
    anim.activeType = ActiveType::主角距离;
    // Reset comes after the fields are filled. With the hero still farther off than showAnimDis it
    // must leave the state at Hide and the animated node inactive.
    anim.Reset();
    ASSERT_TRUE(anim.anim);
    EXPECT_EQ(anim.animState, ObstacleAnimComponent::AnimState::Hide);
    EXPECT_FALSE(anim.anim->node->IsActive());

    const auto distance = [&] { return Distance(HeroPosition(), riser->Position()); };
    const auto until = [&](auto isDone) {
        // The comma steps the animation on each poll and then returns the condition, so the test
        // itself drives the states: Hide, Show near 60, Idle before 20 is reached, then Actived
        // near 20.
        return RunUntil([&] { return anim.UpdateAnimation(), isDone(); }, 10);
    };
    ASSERT_TRUE(until([&] { return anim.anim->node->IsActive(); }));
    EXPECT_NEAR(distance(), 60, 1.5f);
    EXPECT_EQ(anim.animState, ObstacleAnimComponent::AnimState::Show);
    ASSERT_TRUE(until([&] { return anim.animState == ObstacleAnimComponent::AnimState::Idle; }));
    EXPECT_GT(distance(), 20);
    ASSERT_TRUE(until([&] { return anim.animState == ObstacleAnimComponent::AnimState::Actived; }));
    EXPECT_NEAR(distance(), 20, 1.5f);
}

TEST_F(ObstacleTest, AnObstacleSoundsItsLoopOnceEachCycleOrAtATouch) {
    StartRoad("1_1");
    const auto part = [](ObstacleAudioType type) {
        const Ref<Node> node = Spawn(R"(<Node><ClipPlayer model="Models/Scenery/PileDriver"/>
            <ObstacleAudioComponent audioTrans="." audioClip="Sounds/Hum" audioAnimClip="Drive"/></Node>)");
        const Ref<ObstacleAudioComponent> audio = node->Get<ObstacleAudioComponent>();
        // The type must stand before Reset, after which the looping kind is already playing.
        audio->audioType = type;
        audio->Reset();
        return audio;
    };
    const auto sounds = [](Ref<ObstacleAudioComponent> audio) {
        const auto source = audio->node->Get<engine::SoundSource>();
        return source && source->IsPlaying();
    };

    // Without the game's sound manager every part plays on a source of its own.
    const struct Restore {
        // The exchange takes the manager away as the object is made, and the destructor puts it
        // back whichever way the test ends, a failed ASSERT included.
        Ref<MusicManager> manager = std::exchange(MusicManager::instance, nullptr);
        ~Restore() { MusicManager::instance = manager; }
    } restore;
    EXPECT_TRUE(sounds(part(ObstacleAudioType::无限循环)));

    const auto touched = part(ObstacleAudioType::碰撞触发);
    EXPECT_FALSE(sounds(touched));
    touched->GetTrigger();
    EXPECT_TRUE(sounds(touched));
    const auto distant = part(ObstacleAudioType::距离触发);
    distant->GetTrigger();
    EXPECT_FALSE(sounds(distant)) << "a distance sound stays silent";

    const auto timed = part(ObstacleAudioType::动画触发);
    const auto drive = timed->node->Get<engine::ClipPlayer>()->State("Drive");
    ASSERT_TRUE(drive);
    // The sound is due somewhere between 0.05 and 0.2 of the cycle: at the first it is silent, at
    // the second it plays.
    for (const auto& [cycle, expected] : std::vector<std::pair<float, bool>>{{0.05f, false}, {0.2f, true}}) {
        drive->SetNormalizedTime(cycle);
        timed->UpdateAudio();
        EXPECT_EQ(sounds(timed), expected) << cycle;
    }
    // Stopped by hand, so that a playing source later on means a new start.
    timed->node->Get<engine::SoundSource>()->Stop();
    drive->SetNormalizedTime(0.5f);
    timed->UpdateAudio();
    EXPECT_FALSE(sounds(timed)) << "once in a cycle";
    // 1.05 is 0.05 into the second cycle. UpdateAudio takes the whole cycle off the time and makes
    // the sound ready again, so 0.2 sets it off once more.
    drive->SetNormalizedTime(1.05f);
    timed->UpdateAudio();
    EXPECT_NEAR(drive->NormalizedTime(), 0.05f, 1e-3f) << "the next cycle begins";
    drive->SetNormalizedTime(0.2f);
    timed->UpdateAudio();
    EXPECT_TRUE(sounds(timed)) << "and sounds again";
    // Given back early, as the last check needs the manager. The destructor later sets the same
    // value again.
    MusicManager::instance = restore.manager;

    const Ref<MusicManager> manager = restore.manager;
    if (!manager) return;
    const bool wasOn = MusicManager::IsMusicOn();
    manager->TurnOff();
    EXPECT_FALSE(sounds(part(ObstacleAudioType::无限循环))) << "with the music off";
    if (wasOn) manager->TurnOn();
}

TEST_F(ObstacleTest, ARunnerDodgesOnlyTheWaysThatAreOpen) {
    StartRoad("1_1");
    ObstacleAIComponent& ai = *Node::Create("AI")->Add<ObstacleAIComponent>();
    EXPECT_EQ(ai.GetMoveDir(), 4) << "none open: the middle";
    ai.left = true;
    for (int draw = 0; draw < 5; ++draw) EXPECT_EQ(ai.GetMoveDir(), 2);
    ai.up = true;
    std::set<int> drawn;
    // Forty draws make it all but certain that both ways turn up, and the set shows that no third
    // one does.
    for (int draw = 0; draw < 40; ++draw) drawn.insert(ai.GetMoveDir());
    EXPECT_EQ(drawn, (std::set<int>{0, 2}));
}

TEST_F(ObstacleTest, AnAwardComesOnceAUseAtItsTimeOrAtItsPlaceAfterASkill) {
    StartRoad("1_1");
    const Ref<Node> crate = Node::Create("Crate");
    crate->SetPosition({0, 0, 100});
    const Ref<Node> spot = Node::Create("Spot", crate);
    spot->SetLocalPosition({2, 3, 4});
    ObstacleAwardComponent& awards = *crate->Add<ObstacleAwardComponent>();
    const Ref<Template> gem = Templates::Parse(R"(<Node tag="Gem"/>)", "Gem");
    // The first award is placed by hand at spot and due at 0.5; the second takes the obstacle's
    // own place and is due at 0.
    awards.awardClasses = {{gem, ObstacleAwardType::手动摆放, 0.5f, spot, false},
                           {gem, ObstacleAwardType::物体位置, 0, nullptr, true}};
    const auto gems = [] {
        std::vector<Vec3> at;
        for (const Ref<Node>& each : Node::FindAllWithTag("Gem")) at.push_back(each->Position());
        return at;
    };

    awards.Reset(crate);
    awards.UpdateAward(0.4f);
    ASSERT_EQ(gems().size(), 1u) << "only the one due at once";
    EXPECT_TRUE(Near(gems()[0], {0, 0, 100}));
    EXPECT_EQ(Node::FindAllWithTag("Gem")[0]->Parent(), crate);
    // 0.6 brings the first award, due at 0.5, and 0.7 adds nothing, as each comes once until the
    // next Reset.
    awards.UpdateAward(0.6f);
    awards.UpdateAward(0.7f);
    EXPECT_EQ(gems().size(), 2u) << "each once, both at the obstacle";

    for (const Ref<Node>& each : Node::FindAllWithTag("Gem")) each->DestroyNow();
    awards.Reset(crate);
    // A skill does not wait for the time and makes the placed award where spot is, (0, 0, 100) +
    // (2, 3, 4) = (2, 3, 104); the second call adds none.
    awards.CreateAwardAfterCleanWithSkill();
    awards.CreateAwardAfterCleanWithSkill();
    ASSERT_EQ(gems().size(), 1u) << "a skill makes only the placed one";
    EXPECT_TRUE(Near(gems()[0], {2, 3, 104}));

    ObstacleComponentFieldInfo stored;
    awards.Serialized(stored);
    // Both values are spoilt on purpose, so finding them again shows they came from the record.
    spot->SetLocalPosition({});
    awards.awardClasses[0].createTime = 0;
    awards.Deserialize(stored);
    EXPECT_TRUE(Near(spot->LocalPosition(), {2, 3, 4}));
    EXPECT_EQ(awards.awardClasses[0].createTime, 0.5f);
}

TEST_F(ObstacleTest, EachTemplateKnowsItsPlaceInThePool) {
    StartRoad("1_1");
    for (int id = 0; const Ref<Template>& entry : SpawnManager::Instance()->prefabs) {
        // Ids count from 1 in the pool's order. A template without the component is compared with
        // its own id and passes.
        ++id;
        const auto component = entry->Get<ObstacleComponent>();
        EXPECT_EQ(component ? component->obstacleID : id, id) << entry->Name();
    }
}

/// A mover placed by the hero, whom a pause holds still.
class WaitingMoveTest : public RunTest {
protected:
    WaitingMoveTest() {
        StartRoad("1_1");
        Master::SetState(GameState::Pause);
        root = Node::Create("Mover");
        part = Node::Create("Part", root);
        mover = root->Add<ObstacleMoveComponent>();
        mover->movableTrans = part;
        record.moveType = static_cast<int>(ObstacleMoveType::两点移动);
        record.PointB = {0, 0, 10};
    }
    void Place(float ahead) {
        // One mover serves many cases: it is placed first, then told to initialise anew, then
        // given the record, and Reset comes last, after which enabled tells whether it waits.
        root->SetPosition(HeroPosition() + Hero().node->Forward() * ahead);
        mover->NeedReInit();
        mover->Deserialize(record);
        mover->Reset(true);
    }

    Ref<Node> root, part;
    Ref<ObstacleMoveComponent> mover;
    ObstacleComponentFieldInfo record;
};

TEST_F(WaitingMoveTest, AMoveWaitsForTheHerosDistanceOnEitherRoad) {
    record.moveActiveType = static_cast<int>(ActiveType::主角距离);
    // On a normal road a move starts once ahead is below distance: 19 and -5 do for 20, 30 does
    // not. Reversed, it starts above it, so 25 does and 15 does not. With realDistance a positive
    // distance also needs the mover not to lie behind, so -9 fails for 10, while a distance of -10
    // takes -11 and refuses -9.
    const struct {
        float ahead, distance;
        bool realDistance, reversed, starts;
    } cases[] = {
        {30, 20, false, false, false}, {19, 20, false, false, true}, {-5, 20, false, false, true},
        {25, 20, false, true, true},   {15, 20, false, true, false},
        // Measured straight, a positive distance waits until he is that near, another until he is that far past.
        {11, 10, true, false, false},  {9, 10, true, false, true},   {-9, 10, true, false, false},
        {-9, -10, true, false, false}, {-11, -10, true, false, true}, {11, -10, true, false, false},
        {11, 10, true, true, true},    {9, 10, true, true, false},   {-9, -10, true, true, true},
        {-11, -10, true, true, false},
    };
    for (const auto& [ahead, distance, realDistance, reversed, starts] : cases) {
        SCOPED_TRACE(fmt::format("{} ahead, distance {}{}{}", ahead, distance, realDistance ? ", straight" : "",
                                 reversed ? ", reversed" : ""));
        record.activeDistance = distance;
        record.useRealDistance = realDistance;
        Road().isReverse = reversed;
        Place(ahead);
        ASSERT_FALSE(mover->enabled);
        mover->UpdateMove(1, false);
        EXPECT_EQ(mover->enabled, starts);
    }
    Road().isReverse = false;
}

TEST_F(WaitingMoveTest, OnlyPathMovesWaitAndAHeroRelativeMoveJoinsHimAtItsFirstStep) {
    record.moveActiveType = static_cast<int>(ActiveType::主角距离);
    record.activeDistance = 5;
    // Neither type waits: 100 ahead with a distance of 5, both are enabled by Place alone, before
    // any step.
    for (const ObstacleMoveType type : {ObstacleMoveType::原地漂浮, ObstacleMoveType::向目标移动}) {
        mover->waveObstacleAttribute = std::make_shared<WaveObstacleAttribute>();
        mover->move2TargetAttribute = std::make_shared<MoveToTargetAttribute>();
        record.moveType = static_cast<int>(type);
        Place(100);
        EXPECT_TRUE(mover->enabled) << static_cast<int>(type);
    }

    const Ref<Node> hero = Hero().node;
    // A static move has nowhere to go, so it counts as ended at its Reset, and isLocal hangs it on
    // the hero there and then.
    record.moveType = static_cast<int>(ObstacleMoveType::静态障碍);
    record.isLocal = true;
    Place(100);
    EXPECT_TRUE(mover->isMoveEnd);
    EXPECT_EQ(root->Parent(), hero) << "a static move rides with the hero";

    // Taken off the hero first, or the check after Place could not tell a new joining from the old
    // one.
    root->SetParent(nullptr);
    record.moveType = static_cast<int>(ObstacleMoveType::两点移动);
    record.moveActiveType = static_cast<int>(ActiveType::无);
    record.localMoveType = static_cast<int>(LocalMoveType::相对主角移动);
    Place(100);
    const Vec3 placed = root->Position();
    EXPECT_NE(root->Parent(), hero) << "not at its reset";
    mover->UpdateMove(1, false);
    EXPECT_EQ(root->Parent(), hero);
    EXPECT_TRUE(Near(root->Position(), placed));
}

TEST_F(WaitingMoveTest, ATouchStartsOnlyAMoveThatWaitsForItsKindAndAnEndForGoodTakesTheObject) {
    root->Add<engine::BoxCollider>()->SetTrigger(true);
    // The layer stays the same in all cases and only the tag changes, so the tag alone decides
    // which kind of touch this is.
    const Ref<Node> toucher = Spawn(R"(<Node layer="Obstacle"><BoxCollider size="1 1 1"/></Node>)");
    const struct {
        ActiveType waitsFor;
        const char* tag;
        bool starts;
    } cases[] = {
        {ActiveType::主角碰撞, "Player", true},
        {ActiveType::主角碰撞, "Obstacle", false},
        {ActiveType::障碍碰撞, "Obstacle", true},
        {ActiveType::障碍碰撞, "Player", false},
    };
    for (const auto& [waitsFor, tag, starts] : cases) {
        SCOPED_TRACE(fmt::format("{} touched by {}", engine::EnumName(waitsFor), tag));
        record.moveActiveType = static_cast<int>(waitsFor);
        Place(100);
        toucher->SetTag(tag);
        // Put 30 away for a frame first, so each case begins without a contact and the move back
        // is a new one.
        toucher->SetPosition(root->Position() + Vec3{0, 0, 30});
        RunFrames();
        ASSERT_FALSE(mover->enabled);
        toucher->SetPosition(root->Position());
        RunFrames(2);
        EXPECT_EQ(mover->enabled, starts);
    }

    // With no condition the mover need not be started. A speed of 100 is ample for the 10 to
    // PointB, and the limit of 10 steps keeps a move that does not end from hanging the test.
    record.moveActiveType = static_cast<int>(ActiveType::无);
    record.needDestroyWhenMoveEnd = true;
    record.moveSpeed = 100;
    Place(100);
    for (int step = 0; step < 10 && !mover->isMoveEnd; ++step) mover->UpdateMove(1, false);
    ASSERT_TRUE(mover->isMoveEnd);
    RunFrames();
    EXPECT_FALSE(root) << "a move without a monster takes its object with it";
}

TEST_F(WaitingMoveTest, ASplineRunnerFallsOntoItsPieceAndRunsOnToTheNextAtTheHerosSpeed) {
    const auto piece = [](Vec3 from, Vec3 to) {
        const Ref<Ground> ground = Node::Create("Piece")->Add<Ground>();
        const Ref<Spline> spline = ground->node->Add<Spline>();
        for (const Vec3 point : {from, to}) {
            spline->nodes.emplace_back(Node::Create("Node", ground->node))->SetPosition(point);
        }
        return ground;
    };
    // The first piece runs 10 along z at x = 100, and the second turns off along x from its end.
    // Getting past that x takes a runner that changes pieces.
    const Ref<Ground> first = piece({100, 0, 0}, {100, 0, 10});
    first->nextGround = piece({100, 0, 10}, {110, 0, 10});
    const Ref<Node> ball = Node::Create("Ball", first->node);
    ball->SetPosition({100, 2, 0});
    const Ref<ObjSplineRun> runner = ball->Add<ObjSplineRun>();
    Hero().currentSpeed = 10;
    Hero().gravity = 20;

    const auto runFor = [&](float seconds) {
        for (int frame = 0; frame < engine::RoundToInt(seconds / kFrame); ++frame) {
            RunFrames();
            runner->MoveForward();
        }
    };
    runner->Init();
    EXPECT_FALSE(ball->Parent()) << "it leaves its piece";
    runFor(0.1f);
    EXPECT_NEAR(ball->Position().y, 0, 0.05f) << "it has fallen onto the spline";
    EXPECT_NEAR(ball->Position().z, 1, 0.4f);
    // 1.1 seconds at speed 10 make 11 in all, 1 more than the first piece is long, so the ball
    // should be near x = 101.
    runFor(1);
    EXPECT_EQ(runner->curGround, first->nextGround);
    EXPECT_GT(ball->Position().x, 100.5f) << "it runs along the next piece";
}

class PlanRecordTest : public engine::SceneTest {};

TEST_F(PlanRecordTest, AStoredObstacleComesBackFromTheRunAsItWasSaveItsStartSpeed) {
    ObstacleComponentFieldInfoData stored;
    stored.obstacleID = 12;
    stored.moveType = 3;
    stored.startSpeed = 4;
    stored.splineNodePos = {{0, 0, 1}, {0, 0, 9}};
    stored.changePoints = {0.5f};
    stored.triggerTargetInfo.emplace().size = {1, 2, 3};
    stored.showAnimClips = {ObstacleAnimClipData{}};
    ObstacleComponentFieldInfo live;
    ObstacleGroupTransition::TransObstacleComponentFiledInfo(live, stored);
    EXPECT_EQ(live.startSpeed, 4);
    ObstacleComponentFieldInfoData back;
    ObstacleGroupTransition::TransObstacleComponentFiledInfoData(back, live);
    EXPECT_EQ(back.startSpeed, 0) << "the start speed is not written back";
    // Cleared in the original, as it is the one difference expected; the serialized forms then
    // compare the remaining fields at once.
    stored.startSpeed = 0;
    EXPECT_EQ(DataSerializer::Serialize(back), DataSerializer::Serialize(stored));

    ObstacleContainerFieldInfoData box;
    box.containerId = 3;
    box.type = 1;
    box.AutoClose = true;
    box.splineNodePos = {{1, 0, 0}, {2, 0, 0}};
    ObstacleContainerFieldInfo container;
    ObstacleGroupTransition::TransObstacleContainerFieldInfo(container, box);
    ObstacleContainerFieldInfoData boxBack;
    ObstacleGroupTransition::TransObstacleContainerFieldInfoData(boxBack, container);
    EXPECT_EQ(DataSerializer::Serialize(boxBack), DataSerializer::Serialize(box));
}

TEST_F(PlanRecordTest, PlansAreNumberedInTheirOrderAndNamedAfterTheirPiece) {
    const Ref<Node> root = Spawn(R"(<Node name="Piece"><Obstacles/><Node name="Obstacles">
        <Node name="3-cliff"/><Node name="1-gate"/><Node name="7-arch-low"/></Node></Node>)");
    const auto piece = root->Get<Obstacles>();
    const auto names = [&] {
        std::vector<std::string> all;
        for (const Ref<Node>& plan : piece->obstacle) all.push_back(plan->Name());
        return all;
    };
    // Order goes by the old numbers 1, 3 and 7, which become 1, 2 and 3 without gaps. What follows
    // the first hyphen is kept whole, so arch-low stays.
    piece->InitObstacleGroups();
    EXPECT_EQ(names(), (std::vector<std::string>{"1-gate", "2-cliff", "3-arch-low"}));

    piece->obstacle[1]->SetName("bridge");
    // A name without a number is taken whole and gets the number of its place.
    piece->RenameObstacle();
    EXPECT_EQ(names(), (std::vector<std::string>{"1-gate", "2-bridge", "3-arch-low"}));

    // Ids count from 1, so 3 picks obstacle[2].
    piece->SetObstacleID(3, 0, {});
    EXPECT_EQ(piece->GetObstacleName(), "Piece3-arch-low");
    RunFrames(2);
    EXPECT_TRUE(piece->obstacle[2]->IsActiveSelf());
    EXPECT_FALSE(piece->obstacle[0]->IsActiveSelf());
}

TEST_F(PlanRecordTest, AContactRecordsOnlyWhatItsResultUses) {
    const auto obstacle = Node::Create("Obstacle")->Add<ObstacleComponent>();
    // Set to 2 so that it would be seen if it were copied; none of the results tried here uses it,
    // and the record keeps 0.
    obstacle->triggerData.delyTime = 2;
    const ObstacleComponentFieldInfo fresh;
    for (const TriggerResult result : {TriggerResult::点击击飞, TriggerResult::主角跟随, TriggerResult::生成收集物组,
                                       TriggerResult::加速攻击, TriggerResult::碰撞击飞}) {
        SCOPED_TRACE(static_cast<int>(result));
        obstacle->triggerResult = result;
        ObstacleComponentFieldInfo record;
        record.SetTriggerResultData(*obstacle);
        EXPECT_EQ(record.triggerResult, static_cast<int>(result));
        const bool isKnockAway = result == TriggerResult::碰撞击飞;
        // The obstacle was given neither value by the test, so 10 and 2 are what a new one holds.
        // The other results leave the record at its own defaults.
        EXPECT_EQ(record.shiftAngle, isKnockAway ? 10 : fresh.shiftAngle);
        EXPECT_EQ(record.flyTime, isKnockAway ? 2 : fresh.flyTime);
        EXPECT_EQ(record.delyTime, 0);
    }
}

TEST_F(PlanRecordTest, ASplineWithoutPointsIsSavedWithoutThemAndSaysWhose) {
    // Has a start condition and a distance but no points. The point list must then be absent, not
    // merely empty, and the log names the owner by its id.
    SplineObstacleAttribute spline;
    spline.activeType = ActiveType::主角碰撞;
    spline.ActiveDistance = 12;
    ObstacleComponentFieldInfo obstacle;
    obstacle.obstacleID = 7;
    obstacle.SetSplineObstacleInfo(spline);
    EXPECT_TRUE(obstacle.splineNodePos.IsAbsent());
    EXPECT_TRUE(Logged("移动障碍没有设置引导点，obstacleID = 7"));

    ObstacleContainerFieldInfo container;
    container.containerId = 3;
    container.SetSplineObstacleInfo(spline);
    EXPECT_TRUE(container.splineNodePos.IsAbsent());
    EXPECT_TRUE(Logged("移动障碍容器没有设置引导点，containerID = 3"));
    EXPECT_EQ(container.activeType, static_cast<int>(ActiveType::主角碰撞)) << "its start is still taken";
    EXPECT_EQ(container.activeDistance, 12);
}

}  // namespace
}  // namespace lumenar
