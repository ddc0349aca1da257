/*
 * Builds road chunks from small material descriptions and checks the meshes, colliders and
 * materials that come out, then what is done with such chunks: waves on rivers, baked road models,
 * gathered lightmaps and the streaming of pooled chunks. Many tests go through the fixture's
 * Build, which lays out a chunk's rows and hands it to one shared component along with the chunk
 * before it. That predecessor decides whether a texture runs on and which generators hear of a
 * change. As the component is reused, a later Build must also clear what an earlier one left.
 */
#include "core/text/StringUtil.h"
#include "engine/clocks/Time.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "road/track/TrackTest.h"
#include "road/data/authoring/DataSerializableArrayBehavior.h"
#include "road/data/DataSerializer.h"
#include "road/data/authoring/DataSerializableProxyBehavior.h"
#include "road/data/authoring/SegmentGeneratorEditorBehavior.h"
#include "road/data/records/BuildGroupData.h"
#include "road/track/baking/RoadBakingReceiver.h"
#include "road/track/baking/RoadBakingTools.h"
#include "road/track/scene/GroundWave.h"
#include "road/track/scene/TrackChunkBehavior.h"
#include "road/track/scene/TrackGenerator.h"
#include "road/track/scene/TrackMaterialFactory.h"

namespace lumenar {
namespace {

// Holds one chunk component and a node with the material factory. The factory finds its materials
// on the nodes below, so a test that needs another kind adds it there. Straight() without a kind
// uses Snow.
class ChunkBuilding : public engine::SceneTest {
protected:
    // Init lays out the rows, 8 apart, and comes first because the meshes are made from them. A
    // null last means that no chunk comes before this one.
    void Build(const std::shared_ptr<TrackChunk>& chunk, const TrackChunk* last = nullptr) {
        chunk->Init(8, false);
        behavior->Init(chunk, TrackPointGeneratorDefault(), last);
    }
    // The node at the path must exist, but its mesh may be null; that is how a test sees that a
    // strip or floor is not drawn.
    std::shared_ptr<engine::Mesh> Shown(std::string_view path) const {
        return behavior->node->FindChild(path)->Get<engine::MeshRenderer>()->mesh;
    }
    std::shared_ptr<engine::Mesh> Solid(std::string_view path) const {
        return behavior->node->FindChild(path)->Get<engine::MeshCollider>()->GetMesh();
    }

    // Strips are numbered through from the left side to the right, so for kuang RoadShoulder1 and
    // RoadShoulder2 are the left pair and RoadShoulder3 is the right one. Snow has one strip and
    // River none.
    Ref<Node> materials = Spawn(R"(<Node><TrackMaterialFactory/>
        <Node name="One"><TrackMaterial type="Snow">
          <leftRoadShoulder><item shoulderWidth="2"/></leftRoadShoulder></TrackMaterial></Node>
        <Node name="Three"><TrackMaterial type="kuang">
          <leftRoadShoulder><item shoulderWidth="2"/><item shoulderWidth="3" angle="90"/></leftRoadShoulder>
          <rightRoadShoulder><item shoulderWidth="1"/></rightRoadShoulder></TrackMaterial></Node>
        <Node name="River"><TrackMaterial type="River"/></Node></Node>)");
    Ref<TrackChunkBehavior> behavior = Node::Create("chunk")->Add<TrackChunkBehavior>();
};

TEST_F(ChunkBuilding, ARayFindsTheLaneAnywhereAlongTheRoad) {
    const auto segment = WindingSegment();
    // The empty track in front moves the winding one to index 1, whose node is named track2, so a
    // mix-up of track numbers would show.
    segment->chunks.insert(segment->chunks.begin(), SegmentSequence::Track{});
    RoadBakingTools::CreateSegments(segment, Node::Create("Road"));

    for (int number = 0; number < 4; ++number) {
        const auto chunk = segment->GetTrackChunkByNumber(number, 1);
        // Samples every unit of length and stays half a unit clear of the chunk's ends. The
        // tangent points across the road here, so lane shifts the point sideways.
        for (float distance = 0.5f; distance < chunk->Length() - 0.5f; distance += 1) {
            const TrackChunkHitInfo place = chunk->CalculateHitInfo(distance);
            for (const float lane : {-3.0f, 0.0f, 3.0f}) {
                const Vec3 point = place.hitPoint + place.waypoint.tangent() * lane;
                // The ray starts 1 above the expected surface and ends 1 below it, so a floor that
                // is missing or far out of place gives no hit.
                const auto hit =
                    engine::Physics::Raycast({point + Vec3::Up(), Vec3::Down()}, 2, LayerMask::Of("Ground"));
                ASSERT_TRUE(hit) << "chunk " << number << " at " << distance;
                EXPECT_EQ(hit->node->Parent()->Parent()->Name(), "track2");
                EXPECT_TRUE(Near(hit->point, point, 0.1f));
            }
        }
    }
}

TEST_F(ChunkBuilding, WallsStandAtTheShouldersEndEvenOfHiddenOnes) {
    const auto chunk = Straight(16, TrackMaterialType::kuang);
    // The semicolon parts the left side's list from the right's. On the left, x is no number and
    // is only logged, and 2 hides the second strip; on the right, 1 hides the first, which is
    // RoadShoulder3.
    dynamic_cast<RoadShoulderMeshGeneratorDefult&>(*chunk->roadShoulderMeshGenerator).hideIds = "x,2;1";
    chunk->sidewallMeshGenerator = std::make_shared<SidewallMeshGeneratorWall>();
    Build(chunk);

    EXPECT_TRUE(Logged("'x'"));
    EXPECT_TRUE(Shown("RoadShoulder/RoadShoulder1"));
    EXPECT_FALSE(Shown("RoadShoulder/RoadShoulder2"));
    EXPECT_FALSE(Solid("RoadShoulder/RoadShoulder3"));
    // Hidden strips still move the edge where the wall stands. On the left it goes from -5 out by
    // 2 and up by 3, to -7, 3; on the right from 5 out by 1, to 6.
    EXPECT_TRUE(Near(Shown("Sidewall")->Vertices()[1], {-7, 3, 0}));
    EXPECT_TRUE(Near(Shown("Sidewall")->Vertices()[3], {6, -200, 0}));
}

TEST_F(ChunkBuilding, EachShoulderStartsWhereTheOneBeforeItOnItsSideEnds) {
    // The road runs from x -5 to 5; the left side has a level strip 2 wide and a standing one 3 high, the right a
    // level one 1 wide. Each strip's first row goes from its first vertex to its second.
    Build(Straight(16, TrackMaterialType::kuang));
    // Rows run from left to right: a left strip goes from its outer edge inwards, a right one from
    // the road outwards. The standing strip on the left therefore begins at its top.
    const struct {
        std::string_view strip;
        Vec3 first, second;
    } cases[] = {
        {"RoadShoulder/RoadShoulder1", {-7, 0, 0}, {-5, 0, 0}},
        {"RoadShoulder/RoadShoulder2", {-7, 3, 0}, {-7, 0, 0}},
        {"RoadShoulder/RoadShoulder3", {5, 0, 0}, {6, 0, 0}},
    };
    for (const auto& row : cases) {
        const std::vector<Vec3>& vertices = Shown(row.strip)->Vertices();
        ASSERT_GE(vertices.size(), 2u) << row.strip;
        EXPECT_TRUE(Near(vertices[0], row.first)) << row.strip;
        EXPECT_TRUE(Near(vertices[1], row.second)) << row.strip;
    }
}

TEST_F(ChunkBuilding, ARoofStripIsDrawnWithTheRoofMaterialAndAHiddenOneWithTheMainOne) {
    Spawn(R"(<Node name="Roofed"><TrackMaterial type="tianhuaban">
        <leftRoadShoulder><item shoulderWidth="2"/><item shoulderWidth="3" isRoof="true"/></leftRoadShoulder>
        <rightRoadShoulder><item shoulderWidth="3" isRoof="true"/></rightRoadShoulder></TrackMaterial></Node>)")
        ->SetParent(materials);
    const Ref<TrackMaterial> look = TrackMaterialFactory::Find(TrackMaterialType::tianhuaban);
    // Two separate objects, because the checks below compare pointers and not what the materials
    // contain.
    look->material = std::make_shared<engine::Material>();
    look->roofMaterial = std::make_shared<engine::Material>();
    const auto chunk = Straight(16, TrackMaterialType::tianhuaban);
    dynamic_cast<RoadShoulderMeshGeneratorDefult&>(*chunk->roadShoulderMeshGenerator).hideIds = ";1";
    Build(chunk);

    const auto materialOf = [&](std::string_view path) {
        return behavior->node->FindChild(path)->Get<engine::MeshRenderer>()->SharedMaterial();
    };
    EXPECT_EQ(materialOf("RoadShoulder/RoadShoulder1"), look->material);
    EXPECT_EQ(materialOf("RoadShoulder/RoadShoulder2"), look->roofMaterial);
    EXPECT_TRUE(Shown("RoadShoulder/RoadShoulder2"));
    EXPECT_FALSE(Shown("RoadShoulder/RoadShoulder3"));
    EXPECT_EQ(materialOf("RoadShoulder/RoadShoulder3"), look->material);
}

TEST_F(ChunkBuilding, AReusedComponentFitsItsNewChunk) {
    Build(Straight(16, TrackMaterialType::River));
    // A river's collider does not share the mesh on show, which the wave tests below deform. The
    // plain floor of the next build uses one mesh for both.
    EXPECT_NE(Solid("Track"), Shown("Track"));
    const auto floor = Shown("Track");

    Build(Straight(16, TrackMaterialType::kuang));
    // The floor's mesh object is filled again and not replaced, so a pointer kept from an earlier
    // Build sees the newer floor.
    EXPECT_EQ(Shown("Track"), floor);
    EXPECT_EQ(Solid("Track"), floor);
    EXPECT_TRUE(Solid("RoadShoulder/RoadShoulder3"));

    // Snow has one strip where kuang had three. The extra nodes stay, but the third must lose both
    // its mesh and its collider, or the old strip would still be there.
    Build(Straight(16));
    EXPECT_TRUE(Solid("RoadShoulder/RoadShoulder1"));
    EXPECT_FALSE(Shown("RoadShoulder/RoadShoulder3") || Solid("RoadShoulder/RoadShoulder3"));

    Build(Straight(16, TrackMaterialType::taikong));
    EXPECT_TRUE(Logged("No track material of type 'taikong'"));
    EXPECT_FALSE(Shown("Track"));
}

TEST_F(ChunkBuilding, RowsThatTurnAwayFromTheChunksCourseAreRed) {
    // The last leg runs almost across the line from the chunk's start to its end.
    Build(Chunk({Waypoint({}), Waypoint({0, 0, 30}), Waypoint({6, 0, 30}, 90)}, CurveKind::直线));
    const std::vector<Color32>& colors = Shown("Track")->Colors();
    const Color32 red{255, 0, 0, 255};
    ASSERT_GT(colors.size(), 4 * 4u);
    // Four vertices make a row, so row * 4 is the row's first; the size check above makes sure
    // that row 4 exists.
    for (const std::size_t row : {0, 1, 4}) EXPECT_EQ(colors[row * 4], Color32::White()) << row;
    EXPECT_EQ(colors.back(), red);

    Build(Straight(16));
    EXPECT_EQ(std::ranges::count(Shown("Track")->Colors(), red), 0);
}

TEST_F(ChunkBuilding, FloorsMirrorTheirTextureAndShouldersRepeatIt) {
    Build(Straight(48));
    const std::vector<Vec2>& floor = Shown("Track")->Uvs();
    // The texture repeats every 32 and rows are 8 apart, so row 4 reaches the bottom of the
    // rectangle. The next copy is mirrored: row 5 is on its way back up and matches row 3.
    EXPECT_FLOAT_EQ(floor[4 * 4].y, 1 - 95 / 1024.0f);
    EXPECT_FLOAT_EQ(floor[5 * 4].y, floor[3 * 4].y);

    const auto shoulder = Shown("RoadShoulder/RoadShoulder1");
    // A length of 48 gives seven rows of two. The shoulder's texture starts over at 32, which
    // takes that row twice, once for the old end and once for the new start. That makes eight
    // rows, with vertices 8 and 10 in one place.
    ASSERT_EQ(shoulder->VertexCount(), 2 * 8);
    EXPECT_EQ(shoulder->Vertices()[8], shoulder->Vertices()[10]);
    EXPECT_EQ(shoulder->Uvs()[10], shoulder->Uvs()[0]);
}

TEST_F(ChunkBuilding, AFloorsTextureRunsOnFromAChunkOfItsKindAndItsSecondChannelSpansTheChunk) {
    // Two rows 8 apart with a copy of the texture every 32: each row moves a quarter down the rectangle.
    const float vTop = 1 - 32 / 1024.0f, vBottom = 1 - 95 / 1024.0f, uMax = 511 / 1024.0f;
    const float quarter = vTop + (vBottom - vTop) * 0.25f;
    const auto first = Straight(8);
    Build(first);
    std::vector<Vec2> uvs = Shown("Track")->Uvs(), uv2s = Shown("Track")->Uv2s();
    ASSERT_EQ(uvs.size(), 8u);
    // The bands beside the road's segment points take their share of the width.
    for (const auto& [vertex, u] : {std::pair{0, 0.0f}, {1, uMax * 0.25f}, {2, uMax * 0.75f}, {3, uMax}}) {
        EXPECT_FLOAT_EQ(uvs[vertex].x, u) << vertex;
        EXPECT_FLOAT_EQ(uvs[vertex].y, vTop) << vertex;
    }
    EXPECT_FLOAT_EQ(uvs[4].y, quarter);
    // The second channel runs from top to bottom over the chunk's own length, so 8 units already
    // cover what takes the first channel 32.
    EXPECT_FLOAT_EQ(uv2s[0].y, vTop);
    EXPECT_FLOAT_EQ(uv2s[4].y, vBottom);

    // The first chunk is 8 long and stopped a quarter of the way down, so the next floor picks up
    // there.
    Build(Straight(8), first.get());
    EXPECT_FLOAT_EQ(Shown("Track")->Uvs()[0].y, quarter) << "a floor of the same kind goes on";
    Build(Straight(8));
    EXPECT_FLOAT_EQ(Shown("Track")->Uvs()[0].y, vTop) << "without one before it, the run starts over";

    // An open road's rectangle gives the far corner of the texture instead of its size.
    TrackMaterialFactory::Find(TrackMaterialType::Snow)->isOpenRoadMaterial = true;
    Build(Straight(8));
    uvs = Shown("Track")->Uvs();
    // The far edges are now 512 and 64 of 1024, where the other reading gave 511 and 95. The
    // second row is still a quarter of the way down, since the spacing is the same.
    EXPECT_FLOAT_EQ(uvs[3].x, 0.5f);
    EXPECT_FLOAT_EQ(uvs[4].y, vTop + (1 - 64 / 1024.0f - vTop) * 0.25f);
}

TEST_F(ChunkBuilding, AnEmptyFloorShowsNothingAndIsStoodOnOnlyWhenItAsks) {
    for (const bool needCollider : {false, true}) {
        const auto chunk = Straight(16);
        const auto empty = std::make_shared<TrackMeshGeneratorEmpty>();
        empty->needCollider = needCollider;
        chunk->trackMeshGenerator = empty;
        // A new component for each round, so that no collider from the round before can be
        // mistaken for this one's.
        const Ref<TrackChunkBehavior> fresh = Node::Create("chunk")->Add<TrackChunkBehavior>();
        chunk->Init(8, false);
        fresh->Init(chunk, TrackPointGeneratorDefault(), nullptr);
        const Ref<Node> floor = fresh->node->FindChild("Track");
        EXPECT_FALSE(floor->Get<engine::MeshRenderer>()->mesh) << needCollider;
        const auto solid = floor->Get<engine::MeshCollider>()->GetMesh();
        // No mesh counts as zero vertices. With a collider, a chunk 16 long has rows at 0, 8 and
        // 16, which makes 3 rows of 4.
        EXPECT_EQ(solid ? solid->VertexCount() : 0, needCollider ? 3 * 4 : 0) << needCollider;
    }
    // Kinds without a class of their own, or unknown, draw no floor.
    for (const int code : {0, 2, 9}) {
        const auto made = TrackMeshGeneratorFactory::Instance().GetInstance(code);
        EXPECT_EQ(dynamic_cast<TrackMeshGenerator&>(*made).type, TrackMeshGeneratorType::None) << code;
        EXPECT_FALSE(dynamic_cast<TrackMeshGeneratorDefault*>(made.get())) << code;
    }
}

TEST_F(ChunkBuilding, AFloorThatNeedsNoColliderIsDrawnButNotStoodOn) {
    Build(Straight(16));
    ASSERT_TRUE(Shown("Track"));
    EXPECT_EQ(Solid("Track"), Shown("Track"));

    const auto chunk = Straight(16);
    dynamic_cast<TrackMeshGeneratorDefault&>(*chunk->trackMeshGenerator).dontNeedCollider = true;
    // The component still has the collider of the first build, so this also checks that it is
    // taken away.
    Build(chunk);
    EXPECT_TRUE(Shown("Track"));
    EXPECT_FALSE(Solid("Track"));
}

TEST_F(ChunkBuilding, AWallsCapLeavesTheCavesSecondChannelInPlace) {
    const auto walled = Straight(16);
    walled->sidewallMeshGenerator = std::make_shared<SidewallMeshGeneratorWall>();
    const auto cave = Straight(16);
    cave->sidewallMeshGenerator = std::make_shared<SidewallMeshGeneratorCave>();
    Build(walled);
    EXPECT_TRUE(Shown("Sidewall")->Uv2s().empty());
    // With the walled chunk as predecessor, the wall's closing cap goes into the cave's mesh,
    // ahead of the cave's own vertices.
    Build(cave, walled.get());

    constexpr int kCapVertices = 12;
    const auto mesh = Shown("Sidewall");
    // The cap's 12 vertices come first, then 3 rows of 5 for the cave, 27 in all. The cap has no
    // second channel, so its places are filled with zeros; without them the cave's values would
    // slip 12 vertices forward.
    ASSERT_EQ(mesh->Uv2s().size(), kCapVertices + 3 * 5u);
    EXPECT_EQ(mesh->Uv2s()[kCapVertices - 1], Vec2::Zero());
    EXPECT_EQ(mesh->Uv2s()[kCapVertices], mesh->Uvs()[kCapVertices]);
}

TEST_F(ChunkBuilding, GeneratorsHearOfAHandOverOnlyWhereTheirObjectChanges) {
    // Writes each call into one shared list, so that the order across several generators can be
    // checked. The list is held by reference and must outlive them.
    struct Listening : SidewallMeshGenerator {
        Listening(std::vector<std::string>& heard, std::string name) : heard(heard), name(std::move(name)) {}
        void OnStartGeneratorType(const SidewallMeshGenerator* last, const LayerBuild&) override {
            heard.push_back(name + " starts after " + (last ? dynamic_cast<const Listening&>(*last).name : "none"));
        }
        void OnEndGeneratorType(const SidewallMeshGenerator& next, const LayerBuild&) override {
            heard.push_back(name + " ends before " + dynamic_cast<const Listening&>(next).name);
        }
        void GenerateMesh(const LayerBuild&) override { heard.push_back(name + " builds"); }
        std::vector<std::string>& heard;
        std::string name;
    };
    std::vector<std::string> heard;
    const auto a = std::make_shared<Listening>(heard, "A");
    const auto b = std::make_shared<Listening>(heard, "B");
    const auto first = Straight(16);
    const auto second = Straight(16);
    const auto third = Straight(16);
    // The first two chunks share one generator and the third has another of the same class, so a
    // hand-over must be recognised by object and not by type.
    first->sidewallMeshGenerator = second->sidewallMeshGenerator = a;
    third->sidewallMeshGenerator = b;

    Build(first);
    Build(second, first.get());
    Build(third, second.get());
    // B is already the generator this component built with last, yet it starts after none: the
    // chunk passed as predecessor counts, not the component's own past.
    Build(third);
    EXPECT_EQ(heard, (std::vector<std::string>{"A starts after none", "A builds", "A builds", "A ends before B",
                                               "B starts after A", "B builds", "B starts after none", "B builds"}));
}

TEST_F(ChunkBuilding, AWideningRiverWavesInFrontOfTheCameraOnATurnedChunk) {
    Build(Chunk({Waypoint({}), Waypoint({0, 0, 32}, 0, 9)}, {}, TrackMaterialType::River));
    behavior->AddGroundWave({});
    EXPECT_TRUE(Logged("no WaveCurve"));
    // This wave has no curve to follow. It is taken off so that only the one added below moves the
    // floor.
    behavior->trackObj->Get<GroundWave>()->DestroyComponentNow();

    // Turned half round, the chunk lies along negative z in the scene, where the camera at z 10 is
    // looking. Its vertices stay in its own frame, with z from 0 to 32.
    behavior->node->SetEuler({0, 180, 0});
    Spawn(R"(<Node><WaveCurve Curve1="0 1, 1 1" Curve_H="0 0, 1 0"/></Node>)");
    const Ref<Node> camera = Spawn(R"(<Node position="0 6 10" rotation="0 180 0"><Camera/></Node>)");
    behavior->AddGroundWave(camera->Get<engine::Camera>());
    RunSeconds(0.2f);

    const std::vector<Vec3>& vertices = Shown("Track")->Vertices();
    ASSERT_EQ(vertices.size() % 5, 0u);
    // Curve1 is 1 throughout and Curve_H is 0, so a row that is moved rises by exactly 1. The rows
    // at both ends of the chunk stay down.
    for (const Vec3 vertex : vertices) EXPECT_EQ(vertex.y, vertex.z > 1 && vertex.z < 31 ? 1 : 0) << vertex.z;

    // Halfway down the chunk the rows behind the camera lie still again.
    camera->SetPosition({0, 6, -12});
    RunSeconds(0.2f);
    for (const Vec3 vertex : Shown("Track")->Vertices()) {
        EXPECT_NEAR(vertex.y, vertex.z > 12 && vertex.z < 31 ? 1 : 0, 1e-5f) << vertex.z;
    }
}

TEST_F(ChunkBuilding, ARiversWaveRunsAlongItsTextureAndRepeatsWithItsCurve) {
    // A ramp from 0 to 2 over two seconds, so the lift shows where the wave's argument wrapped; the second wave is flat.
    Spawn(R"(<Node><WaveCurve L="4" Height="0.5" Curve1="0 0, 2 2" Curve_H="0 0, 1 0"/></Node>)");
    const Ref<Node> camera = Spawn(R"(<Node position="0 6 -10"><Camera/></Node>)");
    Build(Chunk({Waypoint({}), Waypoint({0, 0, 32}, 0, 9)}, {}, TrackMaterialType::River));
    behavior->AddGroundWave(camera->Get<engine::Camera>());
    RunSeconds(0.5f);
    // Works the wave out once more by hand, so that the vertices belong to the time read on the
    // next line.
    behavior->trackObj->Get<GroundWave>()->UpdateCurve();

    const float now = engine::Time::Now();
    const auto mesh = Shown("Track");
    int lifted = 0;
    for (std::size_t i = 0; i < mesh->Vertices().size(); ++i) {
        const Vec3 vertex = mesh->Vertices()[i];
        const bool resting = vertex.z < 1 || vertex.z > 31;
        // Time and the texture's v together give the place on the curve, which repeats after 2. A
        // sum of 2.5 wraps to 0.5 and lifts the vertex by 0.5 * 0.5 = 0.25.
        const float expected = resting ? 0 : 0.5f * std::fmod(now * 1.5f + mesh->Uvs()[i].y * 4, 2.0f);
        EXPECT_NEAR(vertex.y, expected, 1e-4f) << i;
        // Counts vertices from the upper half of the ramp, so the test cannot pass on a surface
        // that should hardly move at all.
        lifted += expected > 0.5f;
    }
    EXPECT_GT(lifted, 0);
}

TEST_F(ChunkBuilding, ARiversRangeInViewRunsFromTheFirstRowInDepthToOneRowPastTheLast) {
    Spawn(R"(<Node><WaveCurve Curve1="0 0, 1 0" Curve_H="0 0, 1 0"/></Node>)");
    const Ref<Node> camera = Spawn(R"(<Node position="0 6 12"><Camera farClip="14"/></Node>)");
    Build(Chunk({Waypoint({}), Waypoint({0, 0, 64}, 0, 9)}, {}, TrackMaterialType::River));
    behavior->AddGroundWave(camera->Get<engine::Camera>());
    const Ref<GroundWave> wave = behavior->trackObj->Get<GroundWave>();

    const std::vector<Vec3>& vertices = Shown("Track")->Vertices();
    const int count = static_cast<int>(vertices.size());
    // The vertices in one row, as the chunk has one interpolated waypoint for each row.
    const int row = count / static_cast<int>(behavior->chunk->interpolatedWaypoints.size());
    ASSERT_EQ(count % row, 0);
    // Only the depth counts: rows from 0 to 14 ahead of the camera pass, whatever their place across the picture.
    const auto inDepth = [&](int i) { return vertices[i].z >= 12 && vertices[i].z <= 26; };
    int first = -1, last = -1;
    for (int i = 0; i < count; i += row) {
        if (inDepth(i) && first < 0) first = i;
        if (inDepth(i + row - 1)) last = i + row - 1;
    }
    // The expected range must stay clear of the limits at both ends, or the checks would meet
    // those limits instead of the camera's depth.
    ASSERT_GT(first, row);
    ASSERT_LT(last + row, count - 2 * row - 1);
    int start = 0, end = 0;
    wave->CalcVerticle(start, end);
    EXPECT_EQ(start, first);
    EXPECT_EQ(end, last + row);

    // With every row in view the rows at the ends are left out; with none the range has no end.
    camera->Get<engine::Camera>()->farClip = 1000;
    camera->SetPosition({0, 6, -10});
    wave->CalcVerticle(start, end);
    // With rows of 5 and 45 vertices, say, the range would be 5 to 45 - 10 - 1 = 34: the first row
    // and the last two are left out.
    EXPECT_EQ(start, row);
    EXPECT_EQ(end, count - 2 * row - 1);
    camera->SetEuler({0, 180, 0});
    wave->CalcVerticle(start, end);
    EXPECT_EQ(start, row);
    // An end of -1 lies before the start, so a loop from start to end does nothing.
    EXPECT_EQ(end, -1);
}

TEST_F(ChunkBuilding, WaterWavesDriftWithRealTimeEvenWhenTheGameIsPaused) {
    Spawn(R"(<Node name="Water"><TrackMaterialWater type="Water"/></Node>)")->SetParent(materials);
    const auto water = std::make_shared<engine::Material>();
    TrackMaterialFactory::Find(TrackMaterialType::Water)->material = water;
    Build(Straight(16, TrackMaterialType::Water));
    engine::Time::SetScale(0);

    // The offset goes back and forth between 0 and 1 on each axis.
    for (const auto& [seconds, x, y] : {std::tuple{5.0f, 0.5f, 0.25f}, std::tuple{10.0f, 0.5f, 0.75f}}) {
        RunSeconds(seconds);
        const engine::Vec4 offset = water->GetVector("_WaveOffset");
        EXPECT_NEAR(offset.x, x, 0.01f);
        EXPECT_NEAR(offset.y, y, 0.01f);
        EXPECT_EQ(offset.z, 0);
        EXPECT_EQ(offset.w, 0);
    }
}

TEST_F(ChunkBuilding, ABakedSegmentNamesItsTracksAndChunksAndChainsThem) {
    const auto segment = WindingSegment();
    // The three tracks share the same chunk objects, so the places checked in track3 must not
    // depend on the tracks built before it.
    segment->chunks.push_back(segment->chunks[0]);
    segment->chunks.push_back(segment->chunks[0]);
    const Ref<Node> model = Node::Create("model");
    RoadBakingTools::CreateSegments(segment, model);

    ASSERT_EQ(model->ChildCount(), 3);
    for (int track = 0; track < 3; ++track) {
        EXPECT_EQ(model->Child(track)->Name(), fmt::format("track{}", track + 1));
        EXPECT_EQ(model->Child(track)->ChildCount(), 4);
    }
    const Ref<Node> second = model->FindChild("track3/chunk2"), third = model->FindChild("track3/chunk3");
    ASSERT_TRUE(second && third && second->FindChild("Track"));
    EXPECT_TRUE(Near(second->LocalPosition(), {0, 0, 40}));
    EXPECT_TRUE(Near(third->LocalPosition(), {14, 2, 120}));
    EXPECT_TRUE(Near(third->LocalRotation() * Vec3::Forward(), Quat::Euler(0, 20, 0) * Vec3::Forward()));
    // The chunk takes over the turn of 20 degrees, but its right side stays level, so it does not
    // lean.
    EXPECT_NEAR((third->LocalRotation() * Vec3::Right()).y, 0, 1e-5);

    // A chunk that cannot be a road ends its track; what was built before it stays.
    const auto broken = WindingSegment();
    // With one waypoint the third chunk is refused. The two before it stay, and the fourth is not
    // built either.
    broken->chunks[0][2]->waypoints->resize(1);
    const Ref<Node> kept = Node::Create("model");
    RoadBakingTools::CreateSegments(broken, kept);
    EXPECT_TRUE(Logged("Chunk waypoints length < 2"));
    EXPECT_EQ(kept->FindChild("track1")->ChildCount(), 2);
}

TEST_F(ChunkBuilding, ARoadModelStandsInForTheEditableChunksUntilItIsSaved) {
    const auto segment = SegmentSequence::GenerateStraightSegment(25, nullptr);
    segment->builds = {std::make_shared<BuildGroupData>(), std::make_shared<BuildGroupData>()};
    const std::string bytes = DataSerializer::Serialize(*segment, SegmentFactory::Instance());
    const Ref<Node> piece = Spawn(fmt::format(
        R"(<Node name="Road_1"><SegmentGeneratorEditorBehavior encodedData='{}'/><RoadBakingTools buildId="1"/></Node>)",
        StringUtil::EncodeTo64(std::string_view(bytes))));
    const Ref<RoadBakingTools> tools = piece->Get<RoadBakingTools>();
    EXPECT_EQ(tools->GetBuildGroupCount(), 2);

    for (int round = 0; round < 2; ++round) tools->CreateRoadModel();
    const auto models = std::ranges::count_if(piece->Children(), [](Ref<Node> child) { return child->Name() == "model"; });
    EXPECT_EQ(models, 1) << "a second build replaces the first";
    EXPECT_TRUE(piece->FindChild("model/track1/chunk1/Track"));
    // Building the model only hides the editable chunks; saving it, below, removes them together
    // with the plans.
    EXPECT_FALSE(piece->FindChild("Chunks")->IsActiveSelf());
    EXPECT_TRUE(piece->FindChild("Builds"));

    tools->SaveRoadModel();
    EXPECT_FALSE(piece->FindChild("Chunks") || piece->FindChild("Builds"));
    // The count is still 2 after the Builds node is gone, so it cannot depend on the nodes alone.
    EXPECT_EQ(tools->GetBuildGroupCount(), 2);
}

TEST_F(ChunkBuilding, TheReceiverKeepsTheFirstBakeOfEachRoadAndPlan) {
    const Ref<Node> baking = Node::Create("Baking");
    const Ref<RoadBakingReceiver> receiver = baking->Add<RoadBakingReceiver>();
    // Makes a node with a renderer on the given lightmap; a negative number gives a node without a
    // renderer.
    const auto lit = [](Ref<Node> parent, std::string_view name, int lightmap) {
        const Ref<Node> lamp = Node::Create(name, parent);
        if (lightmap >= 0) lamp->Add<engine::MeshRenderer>()->lightmapIndex = lightmap;
        return lamp;
    };
    // Each piece has a road model and two building plans; its tools say which plan was baked with it.
    const auto piece = [&](std::string_view name, int buildId, int roadLightmap) {
        const Ref<Node> road = Node::Create(name, baking);
        road->Add<RoadBakingTools>()->buildId = buildId;
        lit(Node::Create("model", road), "chunk1", roadLightmap);
        const Ref<Node> builds = Node::Create("Builds", road);
        builds->Add<DataSerializableArrayBehavior>();
        // The plans are made out of order, so 1 is the first child and 0 the second. A plan must
        // be found by its number and not by its place among the children.
        for (const char* number : {"1", "0"}) Node::Create(number, builds)->Add<DataSerializableProxyBehavior>();
        const Ref<Node> plan = builds->FindChild("1");
        lit(plan, "tower", 4);
        lit(plan, "fence", -1);
        // The hall has no renderer, but the roof below it has one, so it still gets an entry. The
        // fence has none anywhere and is left out.
        lit(lit(plan, "hall", -1), "roof", 5);
    };
    // The second piece repeats road and plan and is dropped with a message, so lightmap 2 stands
    // and not 3. The third is the same road with another plan and is kept beside the first.
    piece("Road_1", 1, 2);
    piece("Road_1", 1, 3);
    piece("Road_1", 0, 6);
    receiver->SaveData();

    EXPECT_EQ(baking->ChildCount(), 0);
    EXPECT_TRUE(Logged("Road_1的第1个装饰已存在，忽略"));
    EXPECT_EQ(RoadBakingReceiver::Instance(), receiver);
    const RoadBakingData* first = receiver->GetRoadBakingData("Road_1", 1);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->roadBakingData.size(), 1u);
    EXPECT_EQ(first->roadBakingData[0].lightmapIndex, 2);
    // A building without renderers leaves no entry.
    ASSERT_EQ(first->buildBakingData.size(), 2u);
    EXPECT_EQ(first->buildBakingData[0].lightmapBakingData[0].lightmapIndex, 4);
    EXPECT_EQ(first->buildBakingData[1].lightmapBakingData[0].lightmapIndex, 5);
    ASSERT_TRUE(receiver->GetRoadBakingData("Road_1", 0));
    EXPECT_EQ(receiver->GetRoadBakingData("Road_1", 0)->roadBakingData[0].lightmapIndex, 6);
    EXPECT_FALSE(receiver->GetRoadBakingData("Road_1", 3));
    EXPECT_FALSE(receiver->GetRoadBakingData("Road_2", 1));
}

TEST_F(ChunkBuilding, AStreamerChainsPooledChunks) {
    struct Streamer : TrackGenerator {
        std::shared_ptr<Segment> SelectSegmentGenerator() override {
            return SegmentSequence::GenerateStraightSegment(10.7f, nullptr);
        }
    };
    const Ref<Streamer> streamer = Node::Create()->Add<Streamer>();
    const Ref<TrackChunkBehavior> first = streamer->GetNextChunk(nullptr, 0);
    const Ref<Node> coin = Node::Create("coin");
    first->AddAttachedObject(coin);
    EXPECT_EQ(coin->Parent(), first->node);
    // Giving the component back also destroys what was attached to it, which the coin shows a
    // frame later. The next request gets the same component, without the old objects.
    TrackChunkBehaviorPool::Instance()->ReturnInstance(first);
    RunFrames();
    EXPECT_FALSE(coin);
    const Ref<TrackChunkBehavior> second = streamer->GetNextChunk(first->chunk.get(), 0);

    EXPECT_EQ(second, first);
    EXPECT_TRUE(second->node->IsActive());
    EXPECT_TRUE(second->attachedObjects.empty());
    EXPECT_TRUE(Near(second->chunk->position, {0, 0, 10.7f}));
    // Each chunk of 10.7 counts as 10 whole units, which makes 20, while its position keeps the
    // fraction.
    EXPECT_EQ(streamer->DistanceCounter(), 20);

    // Each new segment is seeded by one draw, and Reset restarts the draws.
    streamer->randomSeed = 7;
    // Takes the generator by value, so resetting it and drawing from it leaves the segment's own
    // generator as it was.
    const auto firstDraw = [](RandomGenerator random) {
        random.Reset();
        return random.NextRandom();
    };
    const auto handOut = [&] {
        // Reset makes the ids start at 3 and clears the distance, so the 20 checked below comes
        // from the last two chunks alone.
        streamer->Reset(3);
        std::vector<std::pair<int, std::uint64_t>> handedOut;
        for (int i = 0; i < 2; ++i) {
            const Ref<TrackChunkBehavior> built = streamer->GetNextChunk(nullptr, 0);
            handedOut.emplace_back(built->chunk->id, firstDraw(built->chunk->segment->rnd));
        }
        return handedOut;
    };
    const auto once = handOut();
    RandomGenerator seededWithADraw;
    // With seed 7 the first draw is 7 * 16807 = 117649, and that number seeds the first segment.
    seededWithADraw.Init(7 * 16807);
    EXPECT_EQ(once[0], std::pair(3, firstDraw(seededWithADraw)));
    EXPECT_EQ(once[1].first, 4);
    EXPECT_NE(once[1].second, once[0].second);
    EXPECT_EQ(handOut(), once);
    EXPECT_EQ(streamer->DistanceCounter(), 20);

    // The plain generator has no segment to offer, so each request gives null and adds nothing to
    // the distance.
    const Ref<TrackGenerator> base = Node::Create()->Add<TrackGenerator>();
    EXPECT_FALSE(base->GetNextChunk(nullptr, 0));
    EXPECT_FALSE(base->GetNextChunk(nullptr, 0));
    EXPECT_EQ(base->DistanceCounter(), 0);
}

}  // namespace
}  // namespace lumenar
