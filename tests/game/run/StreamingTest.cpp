/*
 * Plays the streamed road frame by frame and checks the hero's place on it, the order and pace of
 * the pieces laid ahead, and what the run costs in nodes and memory. A test first starts a road
 * from a short list or from sequence markup, then runs on until a named piece or state is reached,
 * and reads the result from the road, the hero and the run's counters. Where pieces are added or
 * queried by hand, the game is usually paused first, so that the hero does not move the road on by
 * himself. The steady-run check is shared by many tests and looks at every frame, not just at the
 * end.
 */
#include <malloc.h>

#include "core/blackboard/DynamicData.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Immediate.h"
#include "game/hero/control/Character.h"
#include "game/hero/control/CharacterControl.h"
#include "game/hero/movement/TrackInfo.h"
#include "game/hero/control/PlayerControl.h"
#include "game/obstacles/pickups/RainbowManger.h"
#include "game/obstacles/triggers/ObstacleTrigger.h"
#include "game/run/buildings/RoadSplineTrigger.h"
#include "game/run/flow/Master.h"
#include "road/data/records/BuildGroupData.h"
#include "game/run/Numbered.h"
#include "game/run/ground/Ground.h"
#include "game/run/pool/AssetManager.h"
#include "game/run/streaming/MapRandom.h"
#include "game/run/streaming/GroundManager.h"
#include "support/RunTest.h"
#include "ui/bridge/NXUIInterface.h"

namespace lumenar {
namespace {

// The first number of an entry is the one that ends the piece's name, so 4_2_1 is laid as
// Road_1_4. The list holds 1 to 7 once each.
constexpr const char* kEveryShape = "1_2_1 2_2_2 4_2_1 6_2_2 7_2_1 5_2_2 3_2_1";

class StreamingTest : public RunTest {
protected:
    static bool IsOn(std::string_view piece) { return Road().curGround->node->Name() == piece; }
    static bool Reaches(std::string_view piece) {
        return RunUntil([&] { return IsOn(piece); });
    }

    /// Runs on, and fails when the hero leaves his lane or the floor, or does not get along.
    static void ExpectSteadyRun(float seconds) {
        // The counter is compared with its value at the start, so the check can be used at any
        // point of a run. A failed ASSERT below leaves only this function; the calling test goes
        // on.
        const float start = DynamicData::RunDistance();
        for (int frame = 0; frame < seconds * 60; ++frame) {
            const Vec3 before = HeroPosition();
            RunFrames();
            const Ground& piece = *Road().curGround;
            const int segment = piece.GetWaypointIndex(HeroPosition());
            // At speed 25 a frame covers about 0.42, so a step of 1.5 means that he was thrown to
            // another place.
            ASSERT_LT(Distance(before, HeroPosition()), 1.5f) << piece.node->Name() << " " << segment;
            // With no segment for his position there is nothing to measure lane and floor against;
            // such a frame is checked for its step only.
            if (segment < 0) continue;
            // In the segment's own space x is the distance sideways from the path, whichever way a
            // bend or slope turns it.
            const Vec3 offset = piece.trackNode[segment]->InverseTransformPoint(HeroPosition());
            // The ray starts one unit above him, so a floor right under his feet is hit at
            // distance 1. A miss is counted as 0, which lies outside the tolerance and fails.
            const auto floor =
                engine::Physics::Raycast({HeroPosition() + Vec3::Up(), Vec3::Down()}, 2, Road().groundLayer);
            ASSERT_NEAR(floor ? floor->distance : 0, 1, 0.4f) << piece.node->Name() << " " << segment;
            // Lanes lie 3 units apart. In the middle lane he may be up to 1.2 off the path, in a
            // side lane 1.8 to 4.2; the ranges do not meet, so standing in the wrong one of the
            // two is noticed.
            ASSERT_NEAR(std::abs(offset.x), 3.0f * std::abs(Hero().character->trackId), 1.2f)
                << piece.node->Name() << " " << segment;
        }
        EXPECT_GT(DynamicData::RunDistance() - start, seconds * 20);
    }

    static void Press(std::string_view caption) {
        const auto buttons = engine::Immediate::ShownButtons();
        // The button must be on show at the moment of the call. If none has the caption, the
        // assertion ends Press before a touch is pushed.
        const auto button = std::ranges::find(buttons, caption, &engine::Immediate::ShownButton::caption);
        ASSERT_NE(button, buttons.end());
        engine::Input::Push(engine::InputEvent::TouchDown(button->center));
        engine::Input::Push(engine::InputEvent::TouchUp(button->center));
        RunFrames(3);
    }

    void RunToFork() {
        const auto sequence = [](std::string_view entries) {
            return fmt::format(
                "<MapRandom><mapContentArrList><theme><mapContents>{}</mapContents></theme></mapContentArrList></"
                "MapRandom>",
                entries);
        };
        // Two pieces of the given map and then map 1, so the first piece after a choice tells
        // which list it came from.
        const auto plain = [](int id) {
            return fmt::format("<e mapID='{0}' speed='25'/><e mapID='{0}' speed='25'/><e mapID='1' speed='25'/>", id);
        };
        // The main sequence goes on with map 1 after the fork, Left begins with map 3 and Right
        // with map 2. The two branches stand in child nodes of their own, named in mapRandomList.
        StartSequence("<Node>" + sequence("<e type='分叉路' info='0,1'/><e mapID='8' speed='25'/>" + plain(1)) +
                      "<MapRandomManager mapRandomList='Left, Right'/><Node name='Left'>" + sequence(plain(3)) +
                      "</Node><Node name='Right'>" + sequence(plain(2)) + "</Node></Node>");
        // The hero is at the fork once the mode changes; the two frames after it come before a
        // test looks for the buttons.
        ASSERT_TRUE(RunUntil([] { return Master::gameMode == GameMode::PassCGing; }));
        RunFrames(2);
    }
};

TEST_F(StreamingTest, TheHeroHoldsHisLaneThroughBendsSlopesAndSplinesInEveryRun) {
    for (SwipeDir lane : {SwipeDir::None, SwipeDir::Left}) {
        StartRoad(kEveryShape);
        // On the second pass the run before has counted more than 60 * 20 = 1200, so a small value
        // shows that the start set the counter back.
        EXPECT_LT(DynamicData::RunDistance(), 60);
        Swipe(lane);
        // A second for the change of lane, since the steady-run check measures his sideways offset
        // from its first frame.
        RunSeconds(1);
        ExpectSteadyRun(60);
    }
}

TEST_F(StreamingTest, TheHeroCrossingIntoTheNextPieceTakesItsPaceAtOnceWhileARivalThereOrARunnerOffTheRoadMovesNothing) {
    StartSequence(R"(<Node><MapRandom><mapContentArrList><theme><mapContents>
        <e mapID="1" speed="25"/><e mapID="2" speed="20"/><e mapID="3" speed="25"/>
    </mapContents></theme></mapContentArrList></MapRandom></Node>)");
    ASSERT_TRUE(Reaches("Road_1_1"));
    const Ref<Ground> first = Road().curGround, second = first->nextGround;
    ASSERT_TRUE(second && second->node->Name() == "Road_1_2");
    ASSERT_EQ(second->moveSpeed, 20);

    Master::SetState(GameState::Pause);
    const Ref<Node> body = Node::Create("Rival");
    const Ref<CharacterControl> rival = body->Add<CharacterControl>();
    rival->character = body->Add<Character>();
    const std::vector<Ref<Node>>& path = Numbered(second->trackNodes, second->roadID)->nodes;
    // The point lies halfway between two neighbouring nodes and 3 units to the side, in a lane.
    // Being far from both nodes, it leaves no doubt that the segment found must be the middle one.
    const int middle = static_cast<int>(path.size() / 2);
    const Vec3 there = Lerp(path[middle]->Position(), path[middle + 1]->Position(), 0.5f) + path[middle]->Right() * 3;
    const int lane = Hero().character->trackId;
    const TrackInfo found = Road().GetMoveDirection(there, false, rival);
    EXPECT_EQ(Road().curGround, first) << "a rival on the next piece leaves the hero's piece";
    EXPECT_EQ(Hero().character->trackId, lane) << "and his lane";
    EXPECT_FALSE(first->isOld);
    EXPECT_FALSE(Logged("进入新路段：Road_1_2"));
    EXPECT_EQ(found.id, middle) << "the answer is from the next piece";

    // Read just before the failing query, because the query for the rival may have changed it.
    const TrackInfo last = Road().GetLastTrackInfo();
    const TrackInfo lost = Road().GetMoveDirection(Vec3(4000, -500, 4000), false, rival);
    EXPECT_EQ(lost.start, last.start) << "off the road, the last answer stands";
    EXPECT_EQ(lost.id, last.id);
    EXPECT_EQ(lost.percent, last.percent);
    body->DestroyNow();

    Master::SetState(GameState::Running);
    ASSERT_TRUE(RunUntil([&] { return Road().curGround != first; }));
    EXPECT_EQ(Road().curGround, second);
    EXPECT_TRUE(first->isOld);
    // The first piece runs at 25, so a pace that eased over would still lie between 25 and 20
    // here.
    EXPECT_EQ(Hero().currentSpeed, 20) << "in the frame of the crossing";
    EXPECT_TRUE(Logged("进入新路段：Road_1_2"));
}

TEST_F(StreamingTest, TheLoaderBuildsEachPieceAsOftenAsItRepeatsInOneStepAndPassesOverAMissingOneWithoutWaiting) {
    StartRoad("900_1");
    Master::SetState(GameState::Pause);
    // Four entries but only two different maps: three copies of map 1, and one map that does not
    // exist.
    Road().mapRandom = Spawn(R"(<Node><MapRandom><mapContentArrList><theme><mapContents>
        <e mapID="1" speed="25"/><e mapID="1" speed="25"/><e mapID="1" speed="25"/><e mapID="777" speed="25"/>
    </mapContents></theme></mapContentArrList></MapRandom></Node>)")->Get<MapRandom>();
    AssetManager& loader = *AssetManager::Instance();
    // Counts the copies that lie switched off on the shelf. The shelf may not exist yet, which
    // counts as 0, and may already hold copies, so the test compares with the count before
    // loading.
    const auto parked = [&] {
        const Ref<Node> shelf = loader.node->FindChild("Map1");
        return shelf ? std::ranges::count_if(shelf->Children(), [](const Ref<Node>& piece) {
            return piece->Name() == "Road_1_1" && !piece->IsActiveSelf();
        }) : 0;
    };
    const auto before = parked();
    bool isDone = false;
    loader.LoadAsset([&] { isDone = true; });
    // No frame has run yet, so the first step is done inside the call itself. The 0.6 is shared
    // among the different maps, not among the four entries.
    EXPECT_FLOAT_EQ(loader.loadPercent, 0.3f) << "one step of 0.6 / 2 for the three copies";
    EXPECT_EQ(parked(), before + 3);
    RunFrames();
    EXPECT_TRUE(isDone) << "the missing piece took no frame";
    EXPECT_FLOAT_EQ(loader.loadPercent, 0.6f);
    EXPECT_TRUE(Logged("Scene1/Road_1_777 不存在！"));
    EXPECT_TRUE(Logged("LoadSceneAsset End! Total Loaded Num : 3"));
}

TEST_F(StreamingTest, AFrameAtSpeed25Adds041) {
    StartRoad("900_1");
    RunSeconds(8);
    const float distance = DynamicData::RunDistance(), score = DynamicData::RunScore();
    RunFrames();
    // 25 / 60 would be 0.4167, which the tolerance of 0.001 shuts out; the counters go up by 0.41.
    EXPECT_NEAR(DynamicData::RunDistance() - distance, 0.41f, 1e-3f);
    EXPECT_NEAR(DynamicData::RunScore() - score, 0.41f, 1e-3f);
}

TEST_F(StreamingTest, TenMinutesOnALoopingRoadLeaveNodesAndMemoryFlat) {
    StartRoad(kEveryShape);
    // Measures after the stretch has been run. uordblks is the number of bytes that malloc has
    // handed out and not got back.
    const auto runMinutes = [](int minutes) {
        RunSeconds(60.0f * static_cast<float>(minutes));
        return std::pair<double, double>(engine::Scenes::NodeCount(), mallinfo2().uordblks);
    };
    // The first three minutes are the baseline, so what is built once early in the run is not
    // taken for growth.
    const auto [nodes, bytes] = runMinutes(3);
    const auto [laterNodes, laterBytes] = runMinutes(7);
    // A road that stood still would stay flat too. At 0.41 a frame, ten minutes make 36000 frames
    // and 14760, so 14000 leaves room only for a short delay.
    EXPECT_GT(DynamicData::RunDistance(), 14000);
    EXPECT_LT(laterNodes, nodes * 1.03);
    EXPECT_LE(laterBytes, bytes * 1.03);
}

TEST_F(StreamingTest, ThePieceAfterTheNewestComesOnlyWhenTheHeroIsNearerThanTheLimitToItsEnd) {
    StartRoad("1_1");
    Master::SetState(GameState::Pause);
    // Puts the hero straight above the end of the newest piece, so his distance to it is exactly
    // the given number. Backwards, the start point is the end that the road grows from. The newest
    // piece is read afresh in each call, as an earlier call may have added one.
    const auto addsAt = [](float distance) {
        const Ref<Ground> newest = Road().newMapGround;
        const Ref<Node> end = Road().isReverse ? newest->StartPoint() : newest->EndPoint();
        Hero().node->SetPosition(end->Position() + Vec3(0, distance, 0));
        RunFrames();
        return Road().newMapGround != newest;
    };
    // The limit itself does not count as near: 350 adds nothing, 349.9 does.
    EXPECT_FALSE(addsAt(350));
    EXPECT_TRUE(addsAt(349.9f));

    // Backwards the limit is its own, whatever the forward one is.
    Road().RoadAddDistance = 1000;
    Road().ReverseMoveDirection(true);
    EXPECT_FALSE(addsAt(70.72f));
    EXPECT_TRUE(addsAt(70.7f));
}

TEST_F(StreamingTest, AForkLeadsOnWhicheverWayIsChosen) {
    for (const auto& [caption, piece] : {std::pair{"<--", "Road_1_3"}, {"-->", "Road_1_2"}, {"^", "Road_1_1"}}) {
        SCOPED_TRACE(caption);
        RunToFork();
        Press(caption);
        ASSERT_TRUE(Reaches(piece));
        EXPECT_EQ(Master::gameMode, GameMode::NormalRun);
        RunSeconds(1);
        ExpectSteadyRun(12);
    }
}

TEST_F(StreamingTest, TheWalkOntoABranchEndsAtLongFrames) {
    // Each of these steps overshoots the point where the walk turns, by a different amount.
    for (const float frameTime : {0.085f, 0.09f, 0.095f, 0.1f}) {
        SCOPED_TRACE(frameTime);
        RunToFork();
        Press("<--");
        // A hundred steps make 8.5 to 10 seconds, by which time the walk must have ended.
        // World::Step is called directly because the frame time differs here.
        for (int frame = 0; frame < 100; ++frame) engine::World::Step(frameTime);
        EXPECT_NE(Master::gameMode, GameMode::PassCGing);
    }
}

TEST_F(StreamingTest, AReversedStretchIsLaidBehindAndHandsTheRunBack) {
    StartRoad("1_1_1");
    RunSeconds(16);
    const float turnedAt = HeroPosition().z;
    // The road and the hero are turned by separate calls, the road first, and the same order is
    // kept for turning back.
    Road().ReverseMoveDirection(true);
    Hero().StartRunBack(true);
    RunSeconds(12);
    EXPECT_LT(HeroPosition().z, turnedAt - 200);
    // He is still at floor height, so there was road under him all the way back.
    EXPECT_NEAR(HeroPosition().y, 0, 0.5f);

    Road().ReverseMoveDirection(false);
    Hero().StartRunBack(false);
    // Time to turn round before every frame is checked.
    RunSeconds(2);
    ExpectSteadyRun(20);
    // The 22 seconds forward have to win back the 12 seconds run backwards.
    EXPECT_GT(HeroPosition().z, turnedAt);
}

TEST_F(StreamingTest, AShortRetreatFromABendTurnsForwardOntoTheRoadLaidAnew) {
    StartRoad("1_1_1 2_1_1 3_1_1 4_1 5_1");
    ASSERT_TRUE(Reaches("Road_1_2"));
    RunSeconds(1);
    Road().ReverseMoveDirection(true);
    Hero().StartRunBack(true);
    RunSeconds(3);
    Road().ReverseMoveDirection(false);
    Hero().StartRunBack(false);
    // No time to settle is given here, so the first frames after the turn are checked as well.
    ExpectSteadyRun(12);
}

TEST_F(StreamingTest, AGuideCarriesTheHeroOverAGapButNotDuringAPause) {
    StartRoad("901_1_1");
    ASSERT_TRUE(RunUntil([] { return Hero().isRoadSpline; }));
    // Half a second in, the pause falls in the middle of the ride.
    RunSeconds(0.5f);
    ASSERT_TRUE(NXUIInterface::instance->PauseGame());
    const Vec3 pausedAt = HeroPosition();
    RunSeconds(1);
    EXPECT_TRUE(Near(HeroPosition(), pausedAt));

    NXUIInterface::instance->ResumeGame();
    ASSERT_TRUE(RunUntil([] { return !Hero().isRoadSpline; }, 2));
    // The guide sets him down in lane 1, and the steady run then checks that he stays there.
    EXPECT_EQ(Hero().character->trackId, 1);
    RunSeconds(0.5f);
    ExpectSteadyRun(2);
}

TEST_F(StreamingTest, AGuideBuiltFromARecordKeepsItsRecordRidesForItsPathTimeOverItsSpeedAndCarriesAJump) {
    StartRoad("900_1 900_1");
    RunSeconds(0.5f);
    RoadSplineData record;
    record.localPosition = HeroPosition() + Vec3{0, 0, 3};
    record.localRotation = Quat();
    record.localScale = {1, 1, 1};
    record.colliderSize = {6, 4, 2};
    // Twelve nodes, 2 units apart, put the last one at z = 2 * 11 = 22, the value expected from
    // Serialize. All lie at height 0, so any height he gains later comes from the jump.
    for (int i = 0; i < 12; ++i) {
        record.splineNodesPos.push_back({0, 0, 2.0f * i});
        record.splineNodesRot.push_back(Quat());
    }
    record.speed = 2;
    record.trackId = -1;
    const Ref<RoadSplineTrigger> guide = Node::Create("道路引导")->Add<RoadSplineTrigger>();
    guide->Deserialize(record, nullptr);
    std::vector<std::string> names;
    for (const Ref<Node>& point : guide->node->Children()) names.emplace_back(point->Name());
    // The points are numbered from 1 with two digits. Other children are allowed beside them.
    EXPECT_THAT(names, testing::IsSupersetOf({"pivot01", "pivot10", "pivot12"}));
    EXPECT_EQ(guide->Serialize().splineNodesPos.back(), Vec3(0, 0, 22));

    guide->node->SetActive(false);
    guide->node->SetActive(true);
    ASSERT_TRUE(RunUntil([] { return Hero().isRoadSpline; }, 2));
    const float start = Time::Now();
    PlayerControl& hero = Hero();
    Character& runner = *hero.character;
    // The jump is set by hand so that its curve is known: height = 10t - 20t²/2. That gives 5 -
    // 2.5 = 2.5 at half a second and 0 again after one second.
    hero.verticalSpeed = 10;
    hero.gravity = 20;
    runner.isJump = true;
    runner.jumpTime = 0;
    ASSERT_TRUE(RunUntil([&] { return runner.jumpTime >= 0.5f; }, 1));
    EXPECT_NEAR(HeroPosition().y - record.localPosition.y, 10 * runner.jumpTime - 10 * runner.jumpTime * runner.jumpTime, 0.01f);
    EXPECT_NEAR(HeroPosition().y - record.localPosition.y, 2.5f, 0.02f) << "at the top of the jump";
    ASSERT_TRUE(RunUntil([&] { return !runner.isJump; }, 1));
    EXPECT_NEAR(runner.jumpTime, 1, 0.02f) << "he lands back on the path";
    EXPECT_TRUE(Hero().isRoadSpline);
    ASSERT_TRUE(RunUntil([] { return !Hero().isRoadSpline; }, 8));
    // The ride takes 10 seconds divided by the record's speed of 2, so 5 seconds for the 22 units
    // of path, and the jump on the way does not lengthen it.
    EXPECT_NEAR(Time::Now() - start, 10 / 2.0f, 0.1f);
    EXPECT_EQ(Hero().character->trackId, -1);
}

TEST_F(StreamingTest, TheRainbowRoadAndTheRoadAfterItLieUnderTheHero) {
    StartRoad("1_1_1");
    // A list with a single piece makes the road he is taken to predictable.
    RainbowManger::instance->GoldLevels = {"900_1"};
    RunSeconds(3);
    // The leaving pass relies on the entering pass before it, so the order of the two matters.
    for (const auto& [isEnter, piece] : {std::pair{true, "Road_1_900"}, {false, "Road_1_1"}}) {
        Road().EnterRainbowRoad(isEnter);
        RunSeconds(0.5f);
        EXPECT_TRUE(IsOn(piece));
        ExpectSteadyRun(8);
    }
}

TEST_F(StreamingTest, ASwitchToAShorterPathStillFindsTheHeroAndMovesTheRoadAhead) {
    StartRoad("902_1 900_1");
    ASSERT_TRUE(Reaches("Road_1_902"));
    Ground& piece = *Road().curGround;
    // Puts the search for the hero 20 nodes along, as if he had come far on the longer path. Kept
    // after the switch, this index would start the search too late on the shorter one.
    piece.startNodeId = 20;
    // The box is 10 wide and set on the hero, so the contact comes without his having to run into
    // it.
    Spawn(R"(<Node layer="Trigger"><BoxCollider size="10" isTrigger="true"/><ChangeTrackNode roadID="2"/></Node>)")
        ->SetPosition(HeroPosition());
    RunFrames(2);
    EXPECT_LT(piece.startNodeId, 2);
    // The second path ends elsewhere, so the next piece has to be moved to its last node, or the
    // hero would come to a gap.
    EXPECT_TRUE(Near(piece.nextGround->StartPoint()->Position(), piece.trackNodes[1].nodes.back()->Position()));
}

TEST_F(StreamingTest, ALevelStepThatTakesTheOtherWayOfAPartingRoadLeadsOnToTheNextPiece) {
    StartRoad("903_1 900_1 1_1");
    ASSERT_TRUE(Reaches("Road_1_903"));
    RunSeconds(0.5f);
    const Ref<ObstacleTrigger> script = Instantiate(Templates::Require("Game/Trigger"))->Get<ObstacleTrigger>();
    ExecuteConfig step;
    step.executeType = ExecuteType::修改路径ID;
    step.ID = 2;
    // The step is executed directly, without a contact, while he is on the parting road; it puts
    // him on path 2.
    script->Execute(step);
    ExpectSteadyRun(14);
    EXPECT_TRUE(IsOn("Road_1_1")) << "past the siding's end";
}

TEST_F(StreamingTest, ASceneChangeFiresAtTheFirstContactOfAnythingAndAgainOnlyOnceReEnabled) {
    StartSequence(R"(<Node><MapRandom><mapContentArrList>
        <theme><mapContents><e mapID="900" speed="25"/><e mapID="900" speed="25"/></mapContents></theme>
        <theme><mapContents><e mapID="1" speed="25"/><e mapID="2" speed="25"/><e mapID="3" speed="25"/></mapContents></theme>
    </mapContentArrList></MapRandom></Node>)");
    ASSERT_TRUE(Reaches("Road_1_900"));
    // Far enough ahead that he cannot reach the gate in the two frames that follow; only the plain
    // box touches it.
    const Vec3 ahead = HeroPosition() + Vec3(0, 0, 200);
    const Ref<Node> gate = Spawn(R"(<Node layer="Trigger"><BoxCollider size="4" isTrigger="true"/>
        <ChangeSceneAndMap sceneId="2" mapId="1"/></Node>)");
    gate->SetPosition(ahead);
    Spawn(R"(<Node layer="Default"><BoxCollider size="1"/></Node>)")->SetPosition(ahead);
    RunFrames(2);
    ASSERT_TRUE(IsOn("Road_1_1")) << "a contact that is not the hero's fires it too";

    const Ref<Ground> jumpedTo = Road().curGround;
    gate->SetPosition(HeroPosition());
    RunFrames(2);
    // Pieces are compared by reference, since a second jump would lay a Road_1_1 again and the
    // name could not tell them apart.
    EXPECT_EQ(Road().curGround, jumpedTo) << "the hero's contact comes after it has fired";
    gate->SetActive(false);
    gate->SetActive(true);
    RunFrames(2);
    EXPECT_NE(Road().curGround, jumpedTo) << "enabled again, it fires again";
    EXPECT_TRUE(IsOn("Road_1_1"));
}

TEST_F(StreamingTest, AJumpInTheSequenceReplacesThePieceUnderTheHeroOrLaysTheEntryAfterIt) {
    constexpr std::string_view kTwoThemes = R"(<Node><MapRandom><mapContentArrList>
        <theme><mapContents><e mapID="900" speed="25"/><e mapID="900" speed="25"/></mapContents></theme>
        <theme><mapContents><e mapID="1" speed="25"/><e mapID="2" speed="25"/><e mapID="3" speed="25"/></mapContents></theme>
    </mapContentArrList></MapRandom></Node>)";
    StartSequence(kTwoThemes);
    ASSERT_TRUE(Reaches("Road_1_900"));
    Road().ChangeCurGroundByConfig(2, 1, true);
    // Checked without running a frame: the piece is replaced within the call.
    EXPECT_TRUE(IsOn("Road_1_1"));
    ExpectSteadyRun(10);
    EXPECT_TRUE(IsOn("Road_1_2"));

    StartSequence(kTwoThemes);
    ASSERT_TRUE(Reaches("Road_1_900"));
    const Ref<Ground> under = Road().curGround;
    Road().ChangeCurGroundByConfig(2, 1, false);
    EXPECT_EQ(Road().curGround, under);
    ASSERT_TRUE(Road().curGround->nextGround);
    // The jump names entry 1 of the second theme. As the hero keeps his piece, that entry counts
    // as passed and the one after it, map 2, is laid next.
    EXPECT_EQ(Road().curGround->nextGround->node->Name(), "Road_1_2") << "the entry jumped to is never laid";
}

TEST_F(StreamingTest, ATutorialMarkerLaysTheLessonOnlyWhileItIsPendingAndInALevelAPieceKeepsItsOwnPace) {
    // The speed of a marker is not a pace but the number of entries it covers. The first covers
    // maps 1 to 3, which are laid only while the lesson is pending. The second covers map 5, which
    // is left out in both runs.
    for (const auto& [pending, pieces] : {std::pair{false, "4:25 6:20 7:25"}, {true, "1:25 2:25 3:25 4:25 6:20 7:25"}}) {
        // Set before the sequence starts, because the first pieces are already laid by then.
        engine::Preferences::SetInt("IsTutorial", pending ? 1 : 0);
        StartSequence(R"(<Node><MapRandom><mapContentArrList><theme><mapContents>
            <e type="特殊" mapID="0" speed="3"/><e mapID="1" speed="25"/><e mapID="2" speed="25"/><e mapID="3" speed="25"/>
            <e mapID="4" speed="25"/><e type="特殊" mapID="0" speed="1"/><e mapID="5" speed="25"/><e mapID="6" speed="20"/>
            <e mapID="7" speed="25"/>
        </mapContents></theme></mapContentArrList></MapRandom></Node>)");
        Master::SetState(GameState::Pause);
        std::vector<std::string> laid;
        // Cuts off the seven characters of "Road_1_", so map 6 at pace 20 is noted as 6:20.
        const auto note = [&](const Ground& piece) {
            laid.push_back(fmt::format("{}:{}", piece.node->Name().substr(7), piece.moveSpeed));
        };
        // Notes the pieces that the start has already laid, leaving out the first ground itself.
        // This has to come before more are added, or those would be noted twice.
        for (Ref<Ground> piece = Road().FirstGround->Get<Ground>()->nextGround; piece; piece = piece->nextGround) {
            note(*piece);
        }
        // Adds pieces until a call leaves the newest one unchanged, which means that the sequence
        // is used up. The empty reference at the start guarantees a first round.
        for (Ref<Ground> newest; newest != Road().newMapGround;) {
            newest = Road().newMapGround;
            Road().AddNextRoad();
            if (Road().newMapGround != newest) note(*Road().newMapGround);
        }
        EXPECT_EQ(engine::Join(laid, " "), pieces) << (pending ? "pending" : "learned");
    }
}

}  // namespace
}  // namespace lumenar
