/*
 * Checks the pieces of road that a run is made of: finding a runner on a piece, switching between
 * its paths, retiring it behind the hero, building it from segment data and pooling it for reuse.
 * The geometry tests use small hand-made pieces, while the building tests go through the
 * generator, the model configuration or the asset manager and instantiate the track materials
 * first. Paths are numbered from 1 but stored from 0, so path 1 is the first entry of trackNodes.
 * Tests that switch a global setting, such as the quality level or play mode, set it back before
 * they end.
 */
#include "engine/app/Platform.h"
#include "engine/resources/Assets.h"
#include "engine/storage/Files.h"
#include "engine/storage/SaveFolder.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/hero/control/CharacterControl.h"
#include "game/hero/movement/TrackInfo.h"
#include "game/hero/control/PlayerControl.h"
#include "game/run/flow/QualityManager.h"
#include "game/run/ground/Ground.h"
#include "game/run/ground/GroundUtil.h"
#include "game/run/ground/RoadModelConfig.h"
#include "game/run/ground/RoadModelGenerator.h"
#include "game/obstacles/plans/Obstacles.h"
#include "road/data/records/ObstacleGroupData.h"
#include "road/track/curves/Spline.h"
#include "game/run/pool/AssetManager.h"
#include "game/run/streaming/GroundManager.h"
#include "platform/sdk/SDKManager.h"
#include "road/data/authoring/SegmentGeneratorEditorBehavior.h"
#include "road/track/model/SegmentSequence.h"
#include "road/track/scene/GroundWave.h"
#include "support/SceneTest.h"

namespace lumenar {
namespace {

using GroundTest = engine::SceneTest;

/// A straight path of `count` nodes 10 apart up the z axis, 3 to either side.
Ground& StraightPiece(int count) {
    const Ref<Node> root = Node::Create("Piece");
    GroundTrackNode path;
    for (int i = 0; i < count; ++i) {
        // Nodes and waypoints are parallel lists: the waypoint at an index holds the width at the
        // node of the same index, so both grow together.
        path.nodes.push_back(Node::Create(fmt::format("Point{}", i), root));
        path.nodes.back()->SetPosition({0, 0, 10.0f * static_cast<float>(i)});
        path.waypoints.emplace_back().halfWidth = 3;
    }
    Ground& ground = *root->Add<Ground>();
    ground.trackNodes = {path};
    // Selects path 1, which is possible only once trackNodes has been filled.
    ground.Reset(1);
    return ground;
}

TEST_F(GroundTest, ARunnerIsFoundFromWhereTheHeroWasLastFoundAndOnlyTheHeroMovesThatOn) {
    // Four nodes at z 0, 10, 20 and 30 make three segments, numbered 0 to 2 by the node that each
    // starts from.
    Ground& ground = StraightPiece(4);
    const auto runner = [](bool isHero) {
        const Ref<Node> body = Node::Create();
        const Ref<CharacterControl> control = body->Add<CharacterControl>();
        control->character = body->Add<Character>();
        // This flag is the only difference between the two runners, so it alone decides whether a
        // hit moves the start of the search.
        control->changeCurGround = isHero;
        return control;
    };
    const Ref<CharacterControl> hero = runner(true), rival = runner(false);
    TrackInfo info;

    ASSERT_TRUE(ground.MoveDirection({1, 0, 20}, info, rival));
    EXPECT_EQ(info.id, 1) << "on the edge that two segments share, the first in the search takes it";
    EXPECT_EQ(ground.startNodeId, 0) << "a rival leaves the search where it was";
    // z 25 lies on the segment from 20 to 30, so the share covered is (25 - 20) / 10 = 0.5, and
    // the hero's hit moves the start of the search to 2.
    ASSERT_TRUE(ground.MoveDirection({1, 0, 25}, info, hero));
    EXPECT_EQ(info.id, 2);
    EXPECT_EQ(info.start, Vec3(0, 0, 20));
    EXPECT_EQ(info.end, Vec3(0, 0, 30));
    EXPECT_NEAR(info.percent, 0.5f, 1e-5f);
    EXPECT_EQ(ground.startNodeId, 2);

    // No segment has this id, so a miss that wrote to the record would show.
    info.id = -7;
    EXPECT_FALSE(ground.MoveDirection({0, 0, 5}, info, rival)) << "behind the search's start";
    EXPECT_EQ(info.id, -7) << "a miss leaves the record as it was";
    ground.ResetStartNodeId();
    ASSERT_TRUE(ground.MoveDirection({0, 0, 5}, info, hero));
    EXPECT_EQ(info.id, 0);
    EXPECT_EQ(ground.GetWaypointIndex({0, 0, 15}), 1) << "the index is searched from the first segment";
    // Nine to the side is beyond the half width of 3, and a point on no segment gives -1.
    EXPECT_EQ(ground.GetWaypointIndex({9, 0, 15}), -1);
}

// The turn is measured between the direction into the corner and the one out of it. Coming up the
// z axis, leaving along (10, 0, 0) is a turn of 90 degrees and (9.976, 0, 0.698) one of 86, so
// both break, while (9.848, 0, 1.736) is 80 and does not. A climb of 1 into or out of the corner
// prevents the break; a climb of 0.9 or a drop of 5 does not. A first side without length never
// breaks.
TEST_F(GroundTest, ACornerBreaksBeyond85DegreesUnlessTheRoadClimbsAStepOnEitherSide) {
    // The corner is at the origin, reached from `a` and left towards `c`.
    for (const auto& [a, c, breaks] : {std::tuple{Vec3(0, 0, -10), Vec3(10, 0, 0), true},
                                       {Vec3(0, 0, -10), Vec3(9.976f, 0, 0.698f), true},
                                       {Vec3(0, 0, -10), Vec3(9.848f, 0, 1.736f), false},
                                       {Vec3(0, -1, -10), Vec3(10, 0, 0), false},
                                       {Vec3(0, -0.9f, -10), Vec3(10, 0, 0), true},
                                       {Vec3(0, 0, -10), Vec3(10, 1, 0), false},
                                       {Vec3(0, 5, -10), Vec3(10, 0, 0), true},
                                       {Vec3(0, 0, 0), Vec3(10, 0, 0), false}}) {
        EXPECT_EQ(Ground::IsBreakPoint(a, {0, 0, 0}, c), breaks)
            << a.x << " " << a.y << " " << a.z << " / " << c.x << " " << c.y << " " << c.z;
    }
}

TEST_F(GroundTest, APathThatABadIdReplacedCanBeSelectedAgain) {
    Ground& ground = StraightPiece(3);
    Node::Create("Point_A", ground.node);
    // The piece has a single path, so id 2 is invalid: the error is logged and the current path
    // becomes a pair of end markers, the first of them the child Point_A.
    ground.SetTrackNode(2);
    EXPECT_TRUE(Logged("路径点配置错误或路径ID无效！ RoadID:2"));
    ASSERT_EQ(ground.trackNode.size(), 2u);
    EXPECT_EQ(ground.trackNode[0], ground.node->FindChild("Point_A"));
    ground.SetTrackNode(1);
    EXPECT_EQ(ground.trackNode, ground.trackNodes[0].nodes);
}

TEST_F(GroundTest, APathChangeCarriesOnAlongThePiecesThatKeepTheirPath) {
    // Each piece has two paths; the first two keep theirs, the first turning path 1 into 2 for the next.
    std::vector<Ground*> chain;
    for (int i = 0; i < 3; ++i) {
        Ground& piece = StraightPiece(3);
        // The second path is a copy of the first with the same nodes; this test looks only at path
        // ids, not at positions.
        piece.trackNodes.push_back(piece.trackNodes[0]);
        piece.keepRoadID = i < 2;
        if (!chain.empty()) chain.back()->nextGround = Ref(&piece);
        chain.push_back(&piece);
    }
    // The entry at index id - 1 is the path for the next piece, so here path 1 leads on to 2.
    chain[0]->keepRoadIDs = {2, 0};
    chain[1]->keepRoadIDs = {0, 0};
    // Traced: the first piece takes 1 and its first entry hands on 2; the second takes 2, and its
    // second entry, 0, hands 2 on unchanged; the third takes 2 and stops there because it does not
    // keep its path.
    chain[0]->Reset(1);
    EXPECT_EQ(chain[0]->roadID, 1);
    EXPECT_EQ(chain[1]->roadID, 2);
    EXPECT_EQ(chain[2]->roadID, 2) << "a kept id below 1 leaves the path as it was";
    EXPECT_EQ(chain[2]->curRoadID, 2);
    chain[2]->nextGround = Ref(chain[0]);  // the last does not keep its path, so this goes no further
    chain[2]->Reset(1);
    EXPECT_EQ(chain[0]->roadID, 1);
}

TEST_F(GroundTest, AnOldPieceLeavesOnceTheHeroIsFarFromItsEndUnlessItMustStay) {
    const Ref<GroundManager> road = Node::Create("Road")->Add<GroundManager>();
    const Ref<Node> hero = Spawn("<Node><PlayerControl/></Node>");
    Ground& first = StraightPiece(3);
    Ground& kept = StraightPiece(3);
    // Held separately because `first` refers to a component that goes away with its node, whereas
    // this reference can still be tested afterwards.
    const Ref<Node> firstNode = first.node;
    road->FirstGround = firstNode;
    kept.dontDestroy = true;
    // Both pieces are marked old, so dontDestroy is what separates their fates.
    first.SetOldFlag(true);
    kept.SetOldFlag(true);
    // Three nodes 10 apart end the piece at z 20, and the distance counts from there: at 282 the
    // piece still stands, at 284 it goes, so the limit lies between the two.
    hero->SetPosition({0, 0, 20 + 282});
    RunSeconds(1.5f);
    ASSERT_TRUE(firstNode) << "within the distance of the end";
    hero->SetPosition({0, 0, 20 + 284});
    RunSeconds(1.1f);
    EXPECT_FALSE(firstNode) << "the scene's first piece is destroyed";
    EXPECT_TRUE(kept.node && kept.isOld && kept.isInScene) << "a piece that must stay stays, old";
}

// Difficulty levels count from 1 and pick that step of a piece's speeds; a piece without one runs at its own pace.
TEST_F(GroundTest, ADifficultyLevelTakesThatStepOfEachPieceAndSetsTheHerosPaceAtOnce) {
    const Ref<GroundManager> road = Node::Create("Road")->Add<GroundManager>();
    const Ref<PlayerControl> hero = Spawn("<Node><PlayerControl/></Node>")->Get<PlayerControl>();
    Ground& stepped = StraightPiece(2);
    stepped.speeds = {20, 30};
    stepped.moveSpeed = 10;
    Ground& plain = StraightPiece(2);
    plain.moveSpeed = 15;
    // The hero's pace comes from the piece set here; the plain piece is only asked for its own
    // speed.
    road->curGround = Ref(&stepped);
    // Levels 1 and 2 pick 20 and 30 from the speeds. Level 3 has no step there, so the piece falls
    // back to its moveSpeed of 10.
    for (const auto& [level, pace] : {std::pair{1, 20.0f}, {2, 30.0f}, {3, 10.0f}}) {
        road->SetDifficultyLevel(level);
        EXPECT_EQ(road->speedID, level - 1);
        EXPECT_EQ(hero->currentSpeed, pace) << level;
        EXPECT_EQ(plain.Speed(), 15) << level;
    }
}

TEST_F(GroundTest, ASegmentsAreaHoldsItsEdgesAtAnyHeight) {
    const auto holds = [](Vec3 point) {
        // The arguments after the point are the segment's start, its end, the point that the road
        // goes on to, and the half width.
        return GroundUtil::IsPointInQuad(point, {0, 0, 0}, {0, 0, 10}, {0, 0, 20}, 5.0f);
    };
    EXPECT_TRUE(holds({0, 100, 5}));
    // The edge has a small tolerance: with a half width of 5, a point at 5.05 is still inside and
    // one at 5.25 is not.
    EXPECT_TRUE(holds({5.05f, 0, 5}));
    EXPECT_FALSE(holds({5.25f, 0, 5}));
    // Rounding makes some of these flat triangles' radicands negative.
    for (float z = 0; z <= 10; z += 0.013f) ASSERT_TRUE(holds({5, 0, z})) << z;
}

TEST_F(GroundTest, AnEndGivenByANodeSpansItsRightDirectionAndOnlyTheMixedTestWithTwoWidthsTurnsItRound) {
    const Ref<Node> ahead = Node::Create("Ahead"), behind = Node::Create("Behind");
    ahead->SetPosition({0, 0, 10});
    behind->SetPosition({0, 0, 10});
    // Half a turn makes the node's right direction point to the left, so the two corners at this
    // end change sides.
    behind->SetLocalEuler({0, 180, 0});
    const Vec3 middle{0, 0, 5}, start{};
    EXPECT_TRUE(GroundUtil::IsPointInQuad(middle, start, ahead, 5.0f, 5.0f));
    EXPECT_TRUE(GroundUtil::IsPointInQuad(middle, start, behind, 5.0f, 5.0f));
    EXPECT_TRUE(GroundUtil::IsPointInQuad(middle, start, ahead, 5.0f));
    EXPECT_FALSE(GroundUtil::IsPointInQuad(middle, start, behind, 5.0f)) << "its figure crosses itself";
    // Here the node is the start and the plain position the end; the point lies on the starting
    // edge, 4 of the permitted 5 to the side.
    EXPECT_TRUE(GroundUtil::IsPointInQuad({4, 0, 10}, ahead, Vec3{0, 0, 20}, 5.0f));

    // Widths of zero, and three points on one spot of the ground.
    EXPECT_FALSE(GroundUtil::IsPointInQuad(middle, start, {0, 0, 10}, {0, 0, 20}, 0.0f, 0.0f));
    // A figure without width has no area. For the same point on its middle line, the test with two
    // widths says no and the test with one width says yes.
    EXPECT_TRUE(GroundUtil::IsPointInQuad(middle, start, {0, 0, 10}, {0, 0, 20}, 0.0f));
    // The three corner points differ only in height, so seen from above they are one spot. That
    // spot is held at height 0 and at height 7 alike.
    for (const Vec3 spot : {Vec3{1, 0, 1}, Vec3{1, 7, 1}}) {
        EXPECT_TRUE(GroundUtil::IsPointInQuad(spot, {1, 3, 1}, {1, 0, 1}, {1, -2, 1}, 5.0f, 5.0f));
        EXPECT_TRUE(GroundUtil::IsPointInQuad(spot, {1, 3, 1}, {1, 0, 1}, {1, -2, 1}, 5.0f));
    }
    // Without a direction the width of 5 has nothing to extend across, so a point only half a unit
    // away is already outside.
    EXPECT_FALSE(GroundUtil::IsPointInQuad({1.5f, 0, 1}, {1, 3, 1}, {1, 0, 1}, {1, -2, 1}, 5.0f));

    // The line runs parallel to the plane at height 2 and never meets it, for which the answer is
    // the zero vector.
    EXPECT_EQ(GroundUtil::CalPlaneLineIntersectPoint({0, 1, 0}, {0, 2, 0}, {1, 0, 0}, {0, 5, 0}), Vec3());
    // From (0, 5, 0) the line drops 1 for each 1 along x, so it reaches height 2 after 3 units, at
    // (3, 2, 0).
    EXPECT_EQ(GroundUtil::CalPlaneLineIntersectPoint({0, 1, 0}, {0, 2, 0}, {1, -1, 0}, {0, 5, 0}), Vec3(3, 2, 0));
}

TEST_F(GroundTest, ALaneBeginsHalfASpacingFromTheMiddle) {
    // Running towards positive x, the positive z side is on the left, which is why positive
    // offsets give lane -1. The direction also climbs, which must not affect the lane.
    const TrackInfo eastward{.start = {10, 0, 0}, .direct = {8, 2, 0}};
    // With a spacing of 3 the lanes change at 1.5. At -9 the runner is three spacings out, yet the
    // lane stays at 1, the outermost.
    for (const auto& [z, lane] : {std::pair{0.0f, 0}, {1.49f, 0}, {1.51f, -1}, {-1.51f, 1}, {-9.0f, 1}}) {
        EXPECT_EQ(Ground::LaneAt({14, 3, z}, eastward, 3), lane) << z;
    }
}

// A section is left on the last segment that the runner runs of it; were it started there again, he would be put back
// at its far end each time he reached its near one, for good.
TEST_F(GroundTest, ACurvedSectionStartsOnItsFirstSegmentEitherWayAndNeverOnItsLast) {
    Ground& ground = *Node::Create()->Add<Ground>();
    // On path 1 a curve runs from node 3 to node 8. Forward it may start from nodes 3 to 6, but
    // not from 7, whose segment 7-8 is the last. Backward it may start from 8 down to 5, but not
    // from 4, whose segment 4-3 is then the last.
    ground.splineSegmentInfo[1] = {{3, 8}};
    // Running forward, an index is the node that he runs from; running back, the node that he runs from towards the one
    // before it.
    for (const auto& [index, isRunBack, starts] : {std::tuple{2, false, false}, {3, false, true}, {6, false, true},
                                                   {7, false, false}, {8, true, true}, {5, true, true}, {4, true, false},
                                                   {3, true, false}, {9, true, false}}) {
        EXPECT_EQ(ground.GetSplineNodesInfo(index, isRunBack).has_value(), starts) << index << " " << isRunBack;
    }
    // Sections are stored by path id, so path 2 has none, even for an index that starts one on
    // path 1.
    ground.roadID = 2;
    EXPECT_FALSE(ground.GetSplineNodesInfo(5, true));
}

TEST_F(GroundTest, ASegmentBecomesAPieceWithOnePathForEachTrack) {
    Instantiate(Templates::Require("Game/TrackMaterials"));
    const Ref<AssetManager> loader = Node::Create()->Add<AssetManager>();
    const Ref<Node> piece = loader->GetRoad(1, 902);
    Ground& ground = *piece->Get<Ground>();
    EXPECT_TRUE(piece->FindChild("model/track2/model1/Track"));

    ground.Reset(2);
    // Path 2 ends about 20 to the side and 80 ahead, so a point 200 ahead is past the end of the
    // piece and has no index.
    EXPECT_TRUE(Near(ground.EndPoint()->Position(), {20, 0, 80}, 3));
    EXPECT_EQ(ground.GetWaypointIndex({0, 0, 200}), -1);
    ground.SetTrackNode(3);
    EXPECT_EQ(ground.GetWaypointIndex({0, 0, 4}), -1);
    ground.SetTrackNode(1);
    EXPECT_EQ(ground.GetWaypointIndex({0, 0, 20}), 2);
    // The piece has no other path noted for id 7, so the id comes back as it was.
    EXPECT_EQ(ground.KeptRoadID(7), 7);

    // The pool's key is the name without "(Clone)", as the logged message shows, and the theme
    // number within it picks the parent, Map1.
    piece->SetName("Road_1_902(Clone)");
    loader->addObject(piece);
    // The second return of the same piece is logged and not stored; otherwise the pool would hand
    // out one node twice, which the later GetRoad calls rule out.
    loader->addObject(piece);
    EXPECT_TRUE(Logged("Road_1_902already exist"));
    EXPECT_EQ(piece->Parent(), loader->node->FindChild("Map1"));
    EXPECT_FALSE(piece->IsActiveSelf());
    // A parked piece is switched off and also moved 10000 up, far away from the road.
    EXPECT_TRUE(Near(piece->Position(), {0, 10000, 0}));
    EXPECT_EQ(loader->GetRoad(1, 902), piece);
    EXPECT_FALSE(piece->Parent());
    // The parked copy has just been taken out, so the pool is empty and this call builds a new
    // piece.
    EXPECT_NE(loader->GetRoad(1, 902), piece);
    EXPECT_FALSE(loader->GetRoad(1, 999));
    EXPECT_TRUE(Logged("Scene1/Road_1_999 不存在!"));

    // Neither name is that of a road piece: the tutorial is destroyed instead of being pooled, and
    // any other node is left active where it is.
    const Ref<Node> lesson = Node::Create("Tutorial_1"), loose = Node::Create("Loose");
    loader->addObject(lesson);
    loader->addObject(loose);
    RunFrames(1);
    EXPECT_FALSE(lesson);
    EXPECT_TRUE(loose->IsActiveSelf() && !loose->Parent());
}

TEST_F(GroundTest, APieceWithoutItsSegmentIsCopiedFromItsThemesTemplateUnderItsOwnName) {
    const auto folder = engine::SaveFolder::Path() / "built-in";
    // Puts a template for piece 997 of theme 2 into a folder of its own, which is then mounted so
    // that GetRoad can find it among the assets.
    ASSERT_TRUE(engine::Files::Write(folder / "Scene2/Road_2_997.xml", R"(<Node><Node name="Floor"/></Node>)"));
    engine::Assets::Mount(folder);
    const Ref<AssetManager> loader = Node::Create()->Add<AssetManager>();
    const Ref<Node> piece = loader->GetRoad(2, 997);
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->Name(), "Road_2_997");
    EXPECT_TRUE(piece->FindChild("Floor"));
    EXPECT_TRUE(Logged("GetRoad:2 997"));
    EXPECT_TRUE(Logged("*********map: Road_2_997(Clone) error********"));

    loader->addObject(piece);
    EXPECT_EQ(piece->Parent(), loader->node->FindChild("Map2")) << "parked with its theme";
    // The copy went into the pool under its clean name, so asking for the same piece returns that
    // very node instead of copying the template again.
    EXPECT_EQ(loader->GetRoad(2, 997), piece);
}

TEST_F(GroundTest, LaterChunksJoinTheirTrackOnThePreviousChunksLastWaypoint) {
    Instantiate(Templates::Require("Game/TrackMaterials"));
    auto segment = SegmentSequence::GenerateStraightSegment(20, nullptr);
    const std::shared_ptr<TrackChunk> straight = segment->chunks.front().front();
    const std::shared_ptr<TrackChunk> curved = straight->CloneConfiguration();
    curved->useSpline = true;
    // Differs from the 2 of the first chunk on the same track. The list checked below is {2, 1},
    // so each track takes its kept id from its first chunk.
    curved->keepRoadID = 3;
    straight->keepRoadID = 2;
    segment->chunks.front().push_back(curved);
    segment->chunks.push_back({straight->CloneConfiguration()});
    segment->chunks.back().front()->keepRoadID = 1;
    // The groups are empty, yet each becomes an obstacle plan of its own, which is why two plans
    // are expected.
    segment->obstacles.push_back(std::make_shared<ObstacleGroupData>());
    segment->obstacles.push_back(std::make_shared<ObstacleGroupData>());

    const Ref<Node> root = Node::Create("Road_9_2"), model = Node::Create("model", root);
    RoadModelConfig::CreateChunkFromSegmentGenerators(segment, root, model);
    const Ref<Ground> ground = root->Get<Ground>();
    ASSERT_TRUE(ground);

    // Both chunks of track 1 are alike, so the second begins on the middle waypoint of the combined list.
    ASSERT_EQ(ground->trackChunks.size(), 2u);
    // The chunks share the waypoint where they meet. If one chunk had 5 waypoints, the joint would
    // be index 4, the combined list would have 9 and end at index 8 = 2 * 4, and the single chunk
    // of track 2 would have 4 + 1.
    const int joint = ground->trackChunks[0][1].id;
    const int last = static_cast<int>(ground->trackNodes[0].waypoints.size()) - 1;
    EXPECT_EQ(ground->trackChunks[0][0].id, 0);
    EXPECT_GT(joint, 0);
    EXPECT_EQ(last, 2 * joint);
    EXPECT_EQ(ground->trackNodes[1].waypoints.size(), static_cast<std::size_t>(joint + 1));
    ASSERT_EQ(ground->splineSegmentInfo.size(), 1u);
    ASSERT_EQ(ground->splineSegmentInfo[1].size(), 1u);
    // Only the second chunk uses a spline, so the one curved section of path 1 runs from the joint
    // to the last waypoint.
    EXPECT_EQ(ground->splineSegmentInfo[1][0][0], joint);
    EXPECT_EQ(ground->splineSegmentInfo[1][0][1], last);
    EXPECT_TRUE(root->Get<Spline>());
    EXPECT_EQ(ground->keepRoadIDs, (std::vector<int>{2, 1}));

    const Ref<Node> second = root->FindChild("model/track1/model2");
    ASSERT_TRUE(second);
    EXPECT_TRUE(Near(second->LocalPosition(), straight->LastWaypoint().position));
    EXPECT_TRUE(Near(ground->trackNodes[0].nodes[joint]->Position(), second->Position()));

    // Track 1 ends on the root's markers; every other track keeps all its points.
    EXPECT_EQ(ground->trackNodes[0].nodes.front(), root->FindChild("Point_A"));
    EXPECT_EQ(ground->trackNodes[0].nodes.back(), root->FindChild("Point_B"));
    // No path has been selected by Reset yet, so the current path is still the pair of end markers
    // and index 1 is its end.
    EXPECT_EQ(ground->trackNode[1], root->FindChild("Point_B"));
    EXPECT_FALSE(root->FindChild("model/WayPoints/WayPoints1/point_0"));
    // Points keep the number of their waypoint, so with the first and last replaced by the
    // markers, the numbers run from 1 to last - 1.
    EXPECT_TRUE(root->FindChild(fmt::format("model/WayPoints/WayPoints1/point_{}", last - 1)));
    EXPECT_FALSE(root->FindChild(fmt::format("model/WayPoints/WayPoints1/point_{}", last)));
    EXPECT_TRUE(root->FindChild("model/WayPoints/WayPoints2/point_0"));
    EXPECT_TRUE(root->FindChild(fmt::format("model/WayPoints/WayPoints2/point_{}", joint)));
    EXPECT_TRUE(root->FindChild("model/track2/model1/Track"));

    const Ref<Obstacles> plans = root->Get<Obstacles>();
    ASSERT_TRUE(plans);
    ASSERT_EQ(plans->obstacle.size(), 2u);
    EXPECT_TRUE(plans->build.empty());
    EXPECT_EQ(plans->obstacle[1], root->FindChild("障碍方案2"));
    // Plans are built switched off, so no obstacle group shows before one is chosen.
    for (const Ref<Node>& plan : plans->obstacle) EXPECT_FALSE(plan->IsActiveSelf());
}

TEST_F(GroundTest, OnlyARiverChunkWavesAndItWatchesTheFollowCamera) {
    Instantiate(Templates::Require("Game/TrackMaterials"));
    const Ref<Node> view = Spawn(R"(<Node position="0 5 -10"><Node name="Eye"><Camera/></Node><CameraFollow/></Node>)");
    ASSERT_TRUE(CameraFollow::Instance && CameraFollow::Instance->cam);
    auto segment = SegmentSequence::GenerateStraightSegment(20, nullptr);
    const std::shared_ptr<TrackChunk> river = segment->chunks.front().front();
    // The copy is made before the type is changed, so the second chunk keeps the ordinary material
    // and stays dry. Swapping this with the next line would make both chunks rivers.
    segment->chunks.front().push_back(river->CloneConfiguration());
    river->trackType = TrackMaterialType::River;

    const Ref<Node> root = Node::Create("Road_9_3");
    RoadModelConfig::CreateChunkFromSegmentGenerators(segment, root, Node::Create("model", root));
    const Ref<Node> wet = root->FindChild("model/track1/model1/Track"), dry = root->FindChild("model/track1/model2/Track");
    ASSERT_TRUE(wet && dry);
    EXPECT_FALSE(dry->Get<GroundWave>());
    const Ref<GroundWave> wave = wet->Get<GroundWave>();
    ASSERT_TRUE(wave);
    // The camera rig stands at z -10, so a point at z 10 is ahead of it and one at z -30 lies
    // behind its back.
    EXPECT_TRUE(wave->CheckPointInCamera({0, 0, 10}));
    EXPECT_FALSE(wave->CheckPointInCamera({0, 0, -30})) << "behind the follow camera";
    view->DestroyNow();
}

TEST_F(GroundTest, ALowDeviceAtLowQualityKeepsOneFreeCopyOfAPieceAndOtherwiseKeepsThemAll) {
    Instantiate(Templates::Require("Game/TrackMaterials"));
    const Ref<AssetManager> loader = Node::Create()->Add<AssetManager>();
    const Ref<SDKManager> device = Node::Create("SDKManager")->Add<SDKManager>();
    SDKManager::instance = device;
    // The device stays low throughout and only the quality changes, which shows that a low device
    // alone does not limit the pool.
    device->lowDevice = true;
    for (const bool isLow : {true, false}) {
        QualityManager::isLow = isLow;
        const Ref<Node> first = loader->GetRoad(1, 902), second = loader->GetRoad(1, 902);
        loader->addObject(first);
        loader->addObject(second);
        // Lets a frame pass so that the surplus copy is really gone before its reference is
        // tested.
        RunFrames(1);
        EXPECT_TRUE(first) << isLow;
        EXPECT_EQ(static_cast<bool>(second), !isLow);
        // Copies come out in the order in which they were returned, the first one first. Taking
        // them out here also leaves the pool empty for the next round.
        EXPECT_EQ(loader->GetRoad(1, 902), first) << isLow;
        if (!isLow) {
            EXPECT_EQ(loader->GetRoad(1, 902), second);
        }
    }
    QualityManager::isLow = false;
    SDKManager::instance = {};
}

TEST_F(GroundTest, ATemplatesSegmentBecomesItsModelOnceAndIsUndoneOnlyOutsidePlay) {
    Instantiate(Templates::Require("Game/TrackMaterials"));
    // Outside play the template must remain editable, so building only hides the segment node and
    // can be undone.
    engine::Platform::SetPlaying(false);
    const Ref<Node> root = Node::Create("Road_9_1"), editor = Node::Create("Segment", root);
    // The height is there to be recognised again: the model has to take over the segment's place.
    editor->SetLocalPosition({0, 5, 0});
    editor->Add<SegmentGeneratorEditorBehavior>()->segmentGenerator =
        SegmentSequence::GenerateStraightSegment(25, nullptr);
    const Ref<RoadModelGenerator> generator = root->Add<RoadModelGenerator>();
    generator->CreateRoadModel();
    const Ref<Node> model = root->FindChild("model");
    ASSERT_TRUE(model && root->Get<Ground>());
    EXPECT_TRUE(Near(model->LocalPosition(), {0, 5, 0}));
    EXPECT_FALSE(editor->IsActiveSelf());
    // A second call finds the model already made and keeps it, instead of building another beside
    // it.
    generator->CreateRoadModel();
    EXPECT_EQ(root->FindChild("model"), model);

    generator->DeleteRoadMode();
    EXPECT_FALSE(root->Get<Ground>());
    for (const char* made : {"model", "Point_A", "Point_B", "start"}) EXPECT_FALSE(root->FindChild(made)) << made;
    EXPECT_TRUE(editor->IsActiveSelf());

    // In play the segment node is destroyed rather than hidden. Nothing is left to go back to, so
    // the deletion that follows leaves the built road alone.
    engine::Platform::SetPlaying(true);
    generator->CreateRoadModel();
    EXPECT_FALSE(editor);
    generator->DeleteRoadMode();
    EXPECT_TRUE(root->Get<Ground>() && root->FindChild("model"));
}

}  // namespace
}  // namespace lumenar
