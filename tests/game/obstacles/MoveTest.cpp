/*
 * Moves obstacle parts by hand, frame by frame, and checks where they stand, which way they face
 * and how often they report their end. Tests of the mover fill in the fixture's shared record,
 * call Start with a path type and speed, then Move for some seconds. Others build a path attribute
 * directly: points, speed and callbacks first, then Init, for splines and the circle also Reset,
 * and then UpdateMove in a loop. The throw and the waves depend on scene time passed by
 * RunSeconds. Walking over ground pieces and drawing a path by weight are checked without the
 * mover.
 */
#include "engine/math/Random.h"
#include "game/hero/movement/TrackInfo.h"
#include "game/obstacles/motion/BaseMovePathInfo.h"
#include "game/obstacles/motion/MonsterMovePathConfig.h"
#include "game/obstacles/motion/MoveToTarget.h"
#include "game/obstacles/motion/MovementBehaviour.h"
#include "game/obstacles/motion/ObstacleMoveComponent.h"
#include "game/obstacles/plans/PlanRecords.h"
#include "game/run/ground/Ground.h"
#include "support/SceneTest.h"

namespace lumenar {
namespace {

using engine::Near;
using enum ObstacleMoveType;

class MoveTest : public engine::SceneTest {
protected:
    // The members below are initialised before this body runs, so the part and mover already exist
    // here.
    MoveTest() {
        mover->movableTrans = part;
        record.AutoClose = false;
        RunFrames();
    }

    // Can be called repeatedly in one test. It overwrites the type and speed but leaves the
    // record's other fields as the test or an earlier pass set them. The part goes back to its
    // local origin before the mover reads the record, and Reset comes last so that it acts on the
    // new path.
    void Start(ObstacleMoveType type, float speed) {
        record.moveType = static_cast<int>(type);
        record.moveSpeed = speed;
        part->SetLocalPosition({});
        mover->NeedReInit();
        mover->Deserialize(record);
        mover->Reset(true);
    }
    // Rounds to whole frames. The 1 scales the speed: the chase further down passes 0.5 at speed 6
    // and covers 3 units in a second.
    void Move(float seconds) {
        for (int frame = 0; frame < engine::RoundToInt(seconds / kFrame); ++frame) mover->UpdateMove(1, false);
    }

    // Declaration order matters: the part is created under the root and the mover is added to it,
    // so the root must be initialised first.
    Ref<Node> root = Node::Create("Mover");
    Ref<Node> part = Node::Create("Part", root);
    Ref<ObstacleMoveComponent> mover = root->Add<ObstacleMoveComponent>();
    ObstacleComponentFieldInfo record;
};

TEST_F(MoveTest, AStepThatLandsExactlyOnTheEndArrives) {
    record.PointB = {0, 0, 2};
    Start(两点移动, 60);
    int finishes = 0;
    mover->SetFinishCallBack([&] { ++finishes; });
    Move(2 * kFrame);
    EXPECT_TRUE(mover->isMoveEnd);
    // A further second after arrival must neither call the finish callback again nor carry the
    // part past the end.
    Move(1);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(Near(part->Position(), {0, 0, 2}));
}

TEST_F(MoveTest, ALoopRestsAtItsChangePointBothWays) {
    record.PointB = {0, 0, 10};
    record.isLoop = true;
    // A change point is a fraction of the path, so 0.5 of 10 units is z = 5.
    record.changePoints = {0.5f};
    record.changePointExMotions = ChangePointExMotion::ToStored({{CPExMotionType::等待, 1}});
    Start(两点移动, 10);
    // At speed 10 the part reaches 5 after 0.5 s, waits until 1.5, reaches 10 at 2, is back at 5
    // at 2.5, waits until 3.5 and reaches 0 at 4. The samples at 1, 2, 3 and 4 s therefore read 5,
    // 10, 5 and 0.
    for (const auto& [seconds, z] : {std::pair{1.f, 5.f}, {1, 10}, {1, 5}, {1, 0}}) {
        Move(seconds);
        EXPECT_NEAR(part->Position().z, z, 0.6f);
    }
    EXPECT_FALSE(mover->isMoveEnd);
}

TEST_F(MoveTest, AChangePointAtTheStartHoldsNoPauseAndOnlyASmoothingRateTurnsThePart) {
    record.PointB = {10, 0, 0};
    record.isLoop = false;
    record.changePoints = {0.5f, 0};
    record.changePointExMotions = ChangePointExMotion::ToStored({{CPExMotionType::等待, 1}, {CPExMotionType::等待, 1}});
    for (const float smoothing : {0.f, 5.f}) {
        SCOPED_TRACE(smoothing);
        record.rotationSmooth = smoothing;
        // Start puts back the position but sets no rotation, so the turn is cleared here before
        // each pass.
        part->SetRotation(Quat::Identity());
        Start(两点移动, 10);
        // Ten units at speed 10 take 1 s. A single one-second wait would delay the arrival to 2 s,
        // so ending within 1.1 shows that neither was held.
        Move(1.1f);
        EXPECT_TRUE(mover->isMoveEnd) << "no pause on the way";
        EXPECT_EQ(Angle(part->Rotation(), Quat::Identity()) < 1, smoothing == 0);
    }
}

TEST_F(MoveTest, AJumpEndsOnItsTargetHoweverShortAndReuseAddsNothing) {
    record.useParaCurveMove = true;
    record.paraCurveMove_localPosition = {3, 2, 10};
    record.moveActiveType = static_cast<int>(ActiveType::主角碰撞);
    record.triggerTargetInfo.emplace();
    // The jump's time decides its pace, not the speed: the target is about 10.6 units away, far
    // out of reach at speed 1 in these times. Zero is included because a jump with no duration
    // must still arrive.
    for (const float time : {2.f, 0.f, 0.5f}) {
        record.paraCurveMoveTime = time;
        Start(两点移动, 1);
        mover->EnableActive();
        Move(time + 2 * kFrame);
        EXPECT_TRUE(mover->isMoveEnd);
        EXPECT_TRUE(Near(part->Position(), {3, 2, 10}));
        // The counts are the same after each pass, so starting the mover again must reuse the
        // trigger box and its components instead of adding more.
        EXPECT_EQ(root->ChildCount(), 3);
        EXPECT_EQ(root->FindChild("Trigger_Box")->ComponentList().size(), 2u);
    }
}

TEST_F(MoveTest, PathsAreFollowedToTheirEnds) {
    // Two legs of 10 units at speed 5 put the corner at 2 s and the end at 4 s, just inside the
    // 4.1 s run in total.
    record.splineNodePos = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}};
    Start(折线移动, 5);
    Move(2);
    EXPECT_TRUE(Near(part->Position(), {0, 0, 10}, 0.2f));
    Move(2.1f);
    EXPECT_TRUE(mover->isMoveEnd);
    EXPECT_TRUE(Near(part->Position(), {10, 0, 10}, 0.3f));

    // Durations replace the speed here, as 20 units at speed 1 would take far longer. The first
    // two add up to 5 s, when the part is on the last point. It is held there for the remaining 4,
    // so the move ends at 9 s, within the 9.1 s run.
    record.durations = {2, 3, 4};
    Start(曲线移动, 1);
    Move(5.1f);
    EXPECT_TRUE(Near(part->Position(), {10, 0, 10}));
    EXPECT_FALSE(mover->isMoveEnd) << "it rests on the last point";
    Move(4);
    EXPECT_TRUE(mover->isMoveEnd);
}

TEST_F(MoveTest, AnUnusablePathIsLoggedAndStandsStill) {
    // One point makes no path. It lies away from the origin so that a part wrongly placed on it
    // would be noticed.
    record.splineNodePos = {{0, 0, 5}};
    for (const ObstacleMoveType type : {曲线移动, 折线移动, 圆形移动}) {
        Start(type, 5);
        Move(1);
        EXPECT_TRUE(Near(part->Position(), {}));
    }
    EXPECT_TRUE(Logged("Invalid number of points"));
}

TEST_F(MoveTest, AMonsterGathersNoPointsFromItsEarlierPaths) {
    BaseMovePathInfo path;
    path.MoveType = 曲线移动;
    path.splineNodePos = {{0, 0, 0}, {0, 0, 10}};
    mover->DeSerialize(path);
    mover->DeSerialize(path);
    // The part and two path points make three children. Points kept from the first call would make
    // it five.
    EXPECT_EQ(root->ChildCount(), 3);

    // Its own polyline and camera path are not the record's.
    const auto polyline = mover->lineMoveObstacleAttribute = std::make_shared<LineMoveObstacleAttribute>();
    const auto cameraPath = mover->splineCameraAttribute = std::make_shared<SplineCameraAttribute>();
    // Shared pointers compare by address, so these checks demand the very same objects, not equal
    // copies.
    for (const ObstacleMoveType type : {两点移动, 主相机曲线移动}) {
        path.MoveType = type;
        mover->DeSerialize(path);
        EXPECT_EQ(mover->lineMoveObstacleAttribute, polyline);
        EXPECT_EQ(mover->splineCameraAttribute, cameraPath);
    }
    EXPECT_FALSE(mover->splineObstacleAttribute);
}

TEST_F(MoveTest, AThrowLandsOnItsTarget) {
    const auto thrown = part->Add<MoveToTarget>();
    thrown->MoveTo({10, 2, 0});
    // The upward speed is set within MoveTo, so it can be read before any frame has run.
    EXPECT_NEAR(thrown->bounceSpeedY, 22, 1e-3f);
    RunSeconds(0.5f);
    EXPECT_TRUE(Near(part->Position(), {10, 2, 0}, 1));
}

TEST_F(MoveTest, AWalkCrossesOntoTheNextPieceInBothDirections) {
    const auto piece = [](Vec3 from, Vec3 to) {
        const auto ground = Node::Create("Piece")->Add<Ground>();
        auto& nodes = ground->trackNodes.emplace_back().nodes;
        for (const Vec3 point : {from, to}) nodes.emplace_back(Node::Create())->SetPosition(point);
        return ground;
    };
    EnemyTrackInfo start;
    start.curGround = piece({}, {0, 0, 10});
    start.curGround->nextGround = piece({0, 0, 10}, {20, 0, 10});
    start.curGroundNodes = start.curGround->trackNodes[0].nodes;
    start.trackPoint.deltaDistance = 4;
    // The ground, its nodes and the distance along it are filled in before this call.
    MovementBehaviour::RefreshGroundNode(start);

    // Walking changes the place it is given, so a copy keeps the start for the walk back.
    EnemyTrackInfo place = start;
    // The result is the displacement, not the new position. From 4 along the first piece, 15 units
    // use its last 6 and then 9 of the second, going from {0, 0, 4} to {9, 0, 10}.
    EXPECT_TRUE(Near(MovementBehaviour::MoveForward(place, 15), {9, 0, 6}));
    MovementBehaviour::MoveForward(place, 50);
    // Running out of pieces clears the ground, while the position stays at the end of the last
    // one.
    EXPECT_FALSE(place.curGround);
    EXPECT_TRUE(Near(place.GetCurrentPosition(), {20, 0, 10}));

    place = start;
    // Going back 4 units reaches the start of the first piece. The other 2 are counted from the
    // far end of the linked next piece, 20 - 2 = 18.
    MovementBehaviour::MoveBack(place, 6);
    EXPECT_TRUE(Near(place.GetCurrentPosition(), {18, 0, 10}));
}

TEST_F(MoveTest, APolylineTurnsOnceAStepAndEndsClosesOrRepeatsItsFigure) {
    std::vector<Ref<Node>> points;
    for (const Vec3 place : {Vec3{0, 0, 0}, {0, 0, 10}, {10, 0, 10}}) {
        points.push_back(Node::Create("Point", root));
        points.back()->SetPosition(place);
    }
    struct Case {
        bool closed, loop;
        float seconds;
        Vec3 place;
        int finishes;
    };
    for (const auto& [closed, loop, seconds, place, finishes] : {
             // At speed 5 the open line of 20 units ends after 4 s. Closing it adds a side of
             // about 14.14, so it is home after about 6.8 s. The loop covers 25 units in 5 s: it
             // repeats the figure from where it ended, 5 units along z from {10, 0, 10}, and never
             // finishes.
             Case{false, false, 4.5f, {10, 0, 10}, 1},
             Case{true, false, 7.5f, {0, 0, 0}, 1},
             Case{false, true, 5, {10, 0, 15}, 0},
         }) {
        SCOPED_TRACE(fmt::format("closed {} loop {}", closed, loop));
        LineMoveObstacleAttribute line;
        line.mTransforms = points;
        line.AutoClose = closed;
        line.isLoop = loop;
        line.speed = 5;
        part->SetLocalPosition({});
        int finished = 0;
        line.SetMoveFinishCallBack([&] { ++finished; });
        line.Init(root, part);
        // Duration holds a length, not seconds: it does not change with the speed of 5.
        EXPECT_NEAR(line.Duration, closed ? 20 + std::sqrt(200.f) : 20, 1e-3f);
        for (int frame = 0; frame < engine::RoundToInt(seconds / kFrame); ++frame) line.UpdateMove(1, false);
        EXPECT_TRUE(Near(part->Position(), place, 0.25f));
        EXPECT_EQ(finished, finishes);
        EXPECT_EQ(line.isMoveEnd, finishes > 0);
    }

    // Stretches of 1, 1 and 10, and 3 units a step: the second step passes two points but turns only once.
    points[1]->SetPosition({0, 0, 1});
    points[2]->SetPosition({1, 0, 1});
    points.push_back(Node::Create("Point", root));
    points[3]->SetPosition({1, 0, 11});
    LineMoveObstacleAttribute line;
    line.mTransforms = points;
    // Dividing by the frame time makes a step exactly 3 units, whatever the frame length.
    line.speed = 3 / kFrame;
    part->SetLocalPosition({});
    line.Init(root, part);
    // A whole step keeps one direction: z, then x, then z twice. Four steps use up the 12 units of
    // length, so the part ends at {3, 0, 9} and not on the last point.
    for (const Vec3 place : {Vec3{0, 0, 3}, {3, 0, 3}, {3, 0, 6}, {3, 0, 9}}) {
        EXPECT_FALSE(line.isMoveEnd);
        line.UpdateMove(1, true);
        EXPECT_TRUE(Near(part->Position(), place));
    }
    EXPECT_TRUE(line.isMoveEnd);
}

TEST_F(MoveTest, AClosedSplineWrapsOnAndALocalOneIsScaledBackByItsParent) {
    SplineObstacleAttribute closed;
    for (const Vec3 place : {Vec3{0, 0, 0}, {0, 0, 10}, {10, 0, 10}}) {
        closed.mTransforms.emplace_back(Node::Create("Point", root))->SetPosition(place);
    }
    closed.isLoop = true;
    closed.Init(root, part);
    closed.Reset();
    const float length = closed.Duration;
    // The straight sides alone add up to about 34, and a curve through the points cannot be
    // shorter.
    ASSERT_GT(length, 30);
    // Two steps of 0.6 make 1.2 lengths, which wraps to 0.2. The direction flag stays true because
    // a closed loop runs on rather than turning back.
    closed.speed = 0.6f * length / kFrame;
    closed.UpdateMove(1, false);
    closed.UpdateMove(1, false);
    EXPECT_NEAR(closed.updateTime, 0.2f * length, 0.01f) << "it runs on past the join";
    EXPECT_TRUE(closed.A_B);

    // Scaled before the local points are made, so their local distance of 10 is 20 in the world
    // and takes 4 s at speed 5.
    root->SetLocalScale(Vec3::One() * 2);
    SplineObstacleAttribute local;
    for (const float z : {0.f, 10.f}) local.mTransforms.emplace_back(Node::Create("Point", root))->SetLocalPosition({0, 0, z});
    local.AutoClose = false;
    local.isLocal = true;
    local.localMoveType = LocalMoveType::相对父对象移动;
    local.speed = 5;
    local.Init(root, part);
    local.Reset();
    // Times go by the curve in the world, twice as long as its points stand apart.
    for (int frame = 0; frame < 300; ++frame) local.UpdateMove(1, false);
    EXPECT_TRUE(local.isMoveEnd);
    EXPECT_TRUE(Near(part->LocalPosition(), {0, 0, 5}, 0.05f)) << "the curve's last point, over the parent's scale";
}

TEST_F(MoveTest, ASplineThatKeepsItsRotationOnlyMovesThePart) {
    for (const RotType rotType : {RotType::沿引导线朝向, RotType::沿节点朝向, RotType::不改变}) {
        SCOPED_TRACE(static_cast<int>(rotType));
        SplineObstacleAttribute spline;
        for (const float x : {0.f, 10.f}) spline.mTransforms.emplace_back(Node::Create("Point", root))->SetPosition({x, 0, 0});
        spline.AutoClose = false;
        spline.rotType = rotType;
        spline.speed = 5;
        part->SetRotation(Quat::Identity());
        spline.Init(root, part);
        spline.Reset();
        for (int frame = 0; frame < engine::RoundToInt(1 / kFrame); ++frame) spline.UpdateMove(1, false);
        EXPECT_GT(part->Position().x, 3);
        // The curve runs along x while the part starts facing z, so following the curve shows as a
        // changed forward direction.
        EXPECT_EQ(Near(part->Forward(), {0, 0, 1}), rotType == RotType::不改变) << "the others turn along the curve";
    }
}

TEST_F(MoveTest, ALoopingSplineRunsBackThroughItsChangePointsAndItsTimeLimitEndsItOnce) {
    SplineObstacleAttribute spline;
    for (const float z : {0.f, 10.f}) spline.mTransforms.emplace_back(Node::Create("Point", root))->SetPosition({0, 0, z});
    spline.AutoClose = false;
    spline.isLoop = true;
    spline.loopTime = 3;
    spline.speed = 5;
    spline.changePoints = {0.7f, 0.3f};
    std::vector<float> passed;
    int ends = 0, finishes = 0;
    spline.SetMoveChangeCallBack([&] { passed.push_back(part->Position().z); });
    spline.SetMoveEndCallBack([&] { ++ends; });
    // If the finish came before the end, this would compare 0 with 1.
    spline.SetMoveFinishCallBack([&] { EXPECT_EQ(ends, ++finishes) << "the end comes first"; });
    spline.Init(root, part);
    spline.Reset();
    ASSERT_NEAR(spline.Duration, 10, 0.01f);

    const auto run = [&](float seconds) {
        for (int frame = 0; frame < engine::RoundToInt(seconds / kFrame); ++frame) spline.UpdateMove(1, false);
    };
    // In 2.5 s the part covers 12.5 units: 10 out and 2.5 back, which is 0.75 of the curve.
    // Turning round does not count as an end.
    run(2.5f);
    EXPECT_FALSE(spline.A_B) << "an open loop turns back at its end";
    const auto at = [&](float percent) { return spline.getPoint(percent).z; };
    EXPECT_NEAR(part->Position().z, at(0.75f), 0.2f);
    EXPECT_EQ(ends, 0);
    // This brings the run to 3.1 s, just past the loop time of 3.
    run(0.6f);
    EXPECT_TRUE(spline.isMoveEnd);
    EXPECT_EQ(ends, 1);
    run(2);
    EXPECT_EQ(ends, 1) << "the time limit ends the loop once";
    EXPECT_TRUE(spline.A_B) << "and it goes on running";
    // After 5.1 s the part has gone out, back and out again to about 0.55, so the second 0.7
    // outward is not yet reached. The points are listed out of order but are passed in the order
    // of travel.
    EXPECT_THAT(passed, testing::Pointwise(testing::FloatNear(0.2f), std::vector{at(0.3f), at(0.7f), at(0.7f), at(0.3f), at(0.3f)}));
}

TEST_F(MoveTest, ACircleCarriesItsPartRoundAndAWaveIsOutOfStepWithItsNeighbour) {
    CircleAttribute circle;
    circle.cMoveType = CircleMoveType::逆时针;
    circle.Init(root, part);
    part->SetLocalPosition({5, 0, 5});
    circle.Reset();
    EXPECT_TRUE(Near(part->Position(), {})) << "it starts on the root";
    // The <= runs one update more than 2.5 s holds. The quarter turn is about 3.14 units of arc,
    // so a single step is large enough to show against the tolerance of 0.01.
    for (int frame = 0; frame <= engine::RoundToInt(2.5f / kFrame); ++frame) circle.UpdateMove(1);
    EXPECT_TRUE(Near(part->Position(), {-2, 0, 2}, 0.01f)) << "a quarter turn round the centre 2 ahead";
    EXPECT_TRUE(Near(part->Forward(), {0, 0, 1}, 0.02f)) << "facing its way";

    MoveToTargetAttribute chase;
    chase.target = Node::Create("Target");
    chase.target->SetPosition({8, 0, 0});
    chase.speed = 6;
    chase.Init(root, part);
    part->SetPosition({});
    for (int frame = 0; frame < engine::RoundToInt(1 / kFrame); ++frame) chase.UpdateMove(0.5f);
    EXPECT_TRUE(Near(part->Position(), {3, 0, 0}, 0.01f));
    EXPECT_TRUE(Near(part->Forward(), {1, 0, 0}));

    const Ref<Node> left = Node::Create("Left"), right = Node::Create("Right");
    right->SetPosition({1, 0, 0});
    WaveObstacleAttribute leftWave, rightWave;
    for (const auto& [wave, holder] : {std::pair{&leftWave, left}, {&rightWave, right}}) {
        wave->WaterClip = WaveObstacleAttribute::GetCurve();
        wave->Init(holder, nullptr);
    }
    // Each wave is updated just once, so its height comes from scene time, not from the number of
    // updates. The right one, 1 unit along x, is a second ahead: its height at 0.3 s is the left
    // one's at 1.3 s.
    RunSeconds(0.3f);
    rightWave.UpdateMove();
    const float ahead = right->Position().y;
    // Without this, two waves that never moved would also agree.
    EXPECT_NE(ahead, 0);
    RunSeconds(1);
    leftWave.UpdateMove();
    EXPECT_NEAR(left->Position().y, ahead, 1e-3f);
}

TEST_F(MoveTest, APathIsDrawnByWeight) {
    // The controllers name their paths relative to their own node, and those paths are declared
    // after them.
    const Ref<Node> holder = Spawn(R"(<Node>
        <Node name="Pick"><MonsterMovePathController><PathConfigList>
          <item mPathCfg="../One" weight="1"/><item mPathCfg="../Three" weight="3"/>
        </PathConfigList></MonsterMovePathController></Node>
        <Node name="Never"><MonsterMovePathController><PathConfigList>
          <item mPathCfg="../One" weight="0"/><item mPathCfg="../Three" weight="2"/>
        </PathConfigList></MonsterMovePathController></Node>
        <Node name="Empty"><MonsterMovePathController/></Node>
        <Node name="One"><MonsterMovePathConfig/></Node>
        <Node name="Three"><MonsterMovePathConfig/></Node>
      </Node>)");
    const auto pick = [&](std::string_view name) { return holder->FindChild(name)->Get<MonsterMovePathController>()->GetMovePath(); };
    const Ref<MonsterMovePathConfig> one = holder->FindChild("One")->Get<MonsterMovePathConfig>();
    // A fixed seed makes the draws repeatable.
    engine::Random::Seed(7);
    int ones = 0, nevers = 0;
    for (int draw = 0; draw < 4000; ++draw) {
        ones += pick("Pick") == one;
        nevers += pick("Never") == one;
    }
    // Weight 1 out of 4 gives 1000 of 4000 draws. The standard deviation is about 27, so 120
    // leaves more than four of them.
    EXPECT_NEAR(ones, 1000, 120);
    EXPECT_EQ(nevers, 0);
    EXPECT_FALSE(pick("Empty"));
}

}  // namespace
}  // namespace lumenar
