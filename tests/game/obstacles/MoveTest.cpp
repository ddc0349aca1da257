#include "game/hero/movement/TrackInfo.h"
#include "game/obstacles/motion/BaseMovePathInfo.h"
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
    MoveTest() {
        mover->movableTrans = part;
        record.AutoClose = false;
        RunFrames();
    }

    void Start(ObstacleMoveType type, float speed) {
        record.moveType = static_cast<int>(type);
        record.moveSpeed = speed;
        part->SetLocalPosition({});
        mover->NeedReInit();
        mover->Deserialize(record);
        mover->Reset(true);
    }
    void Move(float seconds) {
        for (int frame = 0; frame < engine::RoundToInt(seconds / kFrame); ++frame) mover->UpdateMove(1, false);
    }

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
    Move(1);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(Near(part->Position(), {0, 0, 2}));
}

TEST_F(MoveTest, ALoopRestsAtItsChangePointBothWays) {
    record.PointB = {0, 0, 10};
    record.isLoop = true;
    record.changePoints = {0.5f};
    record.changePointExMotions = ChangePointExMotion::ToStored({{CPExMotionType::等待, 1}});
    Start(两点移动, 10);
    for (const auto& [seconds, z] : {std::pair{1.f, 5.f}, {1, 10}, {1, 5}, {1, 0}}) {
        Move(seconds);
        EXPECT_NEAR(part->Position().z, z, 0.6f);
    }
    EXPECT_FALSE(mover->isMoveEnd);
}

TEST_F(MoveTest, AJumpEndsOnItsTargetHoweverShortAndReuseAddsNothing) {
    record.useParaCurveMove = true;
    record.paraCurveMove_localPosition = {3, 2, 10};
    record.moveActiveType = static_cast<int>(ActiveType::主角碰撞);
    record.triggerTargetInfo.emplace();
    for (const float time : {2.f, 0.f, 0.5f}) {
        record.paraCurveMoveTime = time;
        Start(两点移动, 1);
        mover->EnableActive();
        Move(time + 2 * kFrame);
        EXPECT_TRUE(mover->isMoveEnd);
        EXPECT_TRUE(Near(part->Position(), {3, 2, 10}));
        EXPECT_EQ(root->ChildCount(), 3);
        EXPECT_EQ(root->FindChild("Trigger_Box")->ComponentList().size(), 2u);
    }
}

TEST_F(MoveTest, PathsAreFollowedToTheirEnds) {
    record.splineNodePos = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}};
    Start(折线移动, 5);
    Move(2);
    EXPECT_TRUE(Near(part->Position(), {0, 0, 10}, 0.2f));
    Move(2.1f);
    EXPECT_TRUE(mover->isMoveEnd);
    EXPECT_TRUE(Near(part->Position(), {10, 0, 10}, 0.3f));

    record.durations = {2, 3, 4};
    Start(曲线移动, 1);
    Move(5.1f);
    EXPECT_TRUE(Near(part->Position(), {10, 0, 10}));
    EXPECT_FALSE(mover->isMoveEnd) << "it rests on the last point";
    Move(4);
    EXPECT_TRUE(mover->isMoveEnd);
}

TEST_F(MoveTest, AnUnusablePathIsLoggedAndStandsStill) {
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
    EXPECT_EQ(root->ChildCount(), 3);
}

TEST_F(MoveTest, AThrowLandsOnItsTarget) {
    const auto thrown = part->Add<MoveToTarget>();
    thrown->MoveTo({10, 2, 0});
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
    MovementBehaviour::RefreshGroundNode(start);

    EnemyTrackInfo place = start;
    EXPECT_TRUE(Near(MovementBehaviour::MoveForward(place, 15), {9, 0, 6}));
    MovementBehaviour::MoveForward(place, 50);
    EXPECT_FALSE(place.curGround);
    EXPECT_TRUE(Near(place.GetCurrentPosition(), {20, 0, 10}));

    place = start;
    MovementBehaviour::MoveBack(place, 6);
    EXPECT_TRUE(Near(place.GetCurrentPosition(), {18, 0, 10}));
}

}  // namespace
}  // namespace lumenar
