#include "engine/app/Platform.h"
#include "game/hero/movement/TrackInfo.h"
#include "game/run/ground/Ground.h"
#include "game/run/ground/GroundUtil.h"
#include "game/run/ground/RoadModelGenerator.h"
#include "game/run/pool/AssetManager.h"
#include "road/data/authoring/SegmentGeneratorEditorBehavior.h"
#include "road/track/model/SegmentSequence.h"
#include "support/SceneTest.h"

namespace lumenar {
namespace {

using GroundTest = engine::SceneTest;

TEST_F(GroundTest, ASegmentsAreaHoldsItsEdgesAtAnyHeight) {
    const auto holds = [](Vec3 point) {
        return GroundUtil::IsPointInQuad(point, {0, 0, 0}, {0, 0, 10}, {0, 0, 20}, 5.0f);
    };
    EXPECT_TRUE(holds({0, 100, 5}));
    EXPECT_TRUE(holds({5.05f, 0, 5}));
    EXPECT_FALSE(holds({5.25f, 0, 5}));
    // Rounding makes some of these flat triangles' radicands negative.
    for (float z = 0; z <= 10; z += 0.013f) ASSERT_TRUE(holds({5, 0, z})) << z;
}

TEST_F(GroundTest, ALaneBeginsHalfASpacingFromTheMiddle) {
    const TrackInfo eastward{.start = {10, 0, 0}, .direct = {8, 2, 0}};
    for (const auto& [z, lane] : {std::pair{0.0f, 0}, {1.49f, 0}, {1.51f, -1}, {-1.51f, 1}, {-9.0f, 1}}) {
        EXPECT_EQ(Ground::LaneAt({14, 3, z}, eastward, 3), lane) << z;
    }
}

// A section is left on the last segment that the runner runs of it; were it started there again, he would be put back
// at its far end each time he reached its near one, for good.
TEST_F(GroundTest, ACurvedSectionStartsOnItsFirstSegmentEitherWayAndNeverOnItsLast) {
    Ground& ground = *Node::Create()->Add<Ground>();
    ground.splineSegmentInfo[1] = {{3, 8}};
    // Running forward, an index is the node that he runs from; running back, the node that he runs from towards the one
    // before it.
    for (const auto& [index, isRunBack, starts] : {std::tuple{2, false, false}, {3, false, true}, {6, false, true},
                                                   {7, false, false}, {8, true, true}, {5, true, true}, {4, true, false},
                                                   {3, true, false}, {9, true, false}}) {
        EXPECT_EQ(ground.GetSplineNodesInfo(index, isRunBack).has_value(), starts) << index << " " << isRunBack;
    }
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
    EXPECT_TRUE(Near(ground.EndPoint()->Position(), {20, 0, 80}, 3));
    EXPECT_EQ(ground.GetWaypointIndex({0, 0, 200}), -1);
    ground.SetTrackNode(3);
    EXPECT_EQ(ground.GetWaypointIndex({0, 0, 4}), -1);
    ground.SetTrackNode(1);
    EXPECT_EQ(ground.GetWaypointIndex({0, 0, 20}), 2);
    EXPECT_EQ(ground.KeptRoadID(7), 7);

    piece->SetName("Road_1_902(Clone)");
    loader->addObject(piece);
    loader->addObject(piece);
    EXPECT_TRUE(Logged("Road_1_902already exist"));
    EXPECT_EQ(piece->Parent(), loader->node->FindChild("Map1"));
    EXPECT_FALSE(piece->IsActiveSelf());
    EXPECT_TRUE(Near(piece->Position(), {0, 10000, 0}));
    EXPECT_EQ(loader->GetRoad(1, 902), piece);
    EXPECT_FALSE(piece->Parent());
    EXPECT_NE(loader->GetRoad(1, 902), piece);
    EXPECT_FALSE(loader->GetRoad(1, 999));
    EXPECT_TRUE(Logged("Scene1/Road_1_999 不存在!"));

    const Ref<Node> lesson = Node::Create("Tutorial_1"), loose = Node::Create("Loose");
    loader->addObject(lesson);
    loader->addObject(loose);
    RunFrames(1);
    EXPECT_FALSE(lesson);
    EXPECT_TRUE(loose->IsActiveSelf() && !loose->Parent());
}

TEST_F(GroundTest, ATemplatesSegmentBecomesItsModelOnceAndIsUndoneOnlyOutsidePlay) {
    Instantiate(Templates::Require("Game/TrackMaterials"));
    engine::Platform::SetPlaying(false);
    const Ref<Node> root = Node::Create("Road_9_1"), editor = Node::Create("Segment", root);
    editor->SetLocalPosition({0, 5, 0});
    editor->Add<SegmentGeneratorEditorBehavior>()->segmentGenerator =
        SegmentSequence::GenerateStraightSegment(25, nullptr);
    const Ref<RoadModelGenerator> generator = root->Add<RoadModelGenerator>();
    generator->CreateRoadModel();
    const Ref<Node> model = root->FindChild("model");
    ASSERT_TRUE(model && root->Get<Ground>());
    EXPECT_TRUE(Near(model->LocalPosition(), {0, 5, 0}));
    EXPECT_FALSE(editor->IsActiveSelf());
    generator->CreateRoadModel();
    EXPECT_EQ(root->FindChild("model"), model);

    generator->DeleteRoadMode();
    EXPECT_FALSE(root->Get<Ground>());
    for (const char* made : {"model", "Point_A", "Point_B", "start"}) EXPECT_FALSE(root->FindChild(made)) << made;
    EXPECT_TRUE(editor->IsActiveSelf());

    engine::Platform::SetPlaying(true);
    generator->CreateRoadModel();
    EXPECT_FALSE(editor);
    generator->DeleteRoadMode();
    EXPECT_TRUE(root->Get<Ground>() && root->FindChild("model"));
}

}  // namespace
}  // namespace lumenar
