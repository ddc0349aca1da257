/*
 * Builds small made-up roads and checks the vertices, texture coordinates and end caps that the
 * sidewall, road and shoulder mesh generators produce for them. A test wraps a generator in a
 * chunk, has it fill a mesh builder from the road's points and a material, and compares the result
 * with numbers worked out beforehand. Some tests also pass the preceding chunk, because a
 * generator may carry on from its texture position or length, or close off its height. Order
 * matters there: a wall or hill that is to be continued has to be built first. The last test
 * leaves geometry aside and checks the factories' type codes and the key names written on saving.
 */
#include "road/data/DataSerializer.h"
#include "road/track/TrackTest.h"
#include "road/track/scene/TrackMaterial.h"

namespace lumenar {
namespace {

/// A level road along z, one point per unit, with its lane edges halfway between the middle and each edge.
std::vector<TrackPoint> Road(int count, float halfWidth = 5) {
    // Points lie 1 apart in z, yet the expected texture runs use up 8 units of texture length per
    // point: a length of 64 lasts eight points and one of 32 lasts four.
    std::vector<TrackPoint> points(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float z = static_cast<float>(i);
        points[static_cast<std::size_t>(i)] = {.left = {-halfWidth, 0, z},
                                               .right = {halfWidth, 0, z},
                                               .normal = Vec3::Up(),
                                               .tangent = {1, 0, 0},
                                               .leftSegment = {-halfWidth / 2, 0, z},
                                               .rightSegment = {halfWidth / 2, 0, z},
                                               .height = 3,
                                               .trackColor = Color32::White()};
    }
    return points;
}

class SideGeometry : public engine::SceneTest {
protected:
    // The generator's base class picks the chunk field at compile time, so a test can pass a
    // concrete generator and still keep its own typed pointer to it. Shoulder generators have no
    // branch here; their test fills the field itself.
    template <class Generator>
    static std::shared_ptr<TrackChunk> ChunkWith(std::shared_ptr<Generator> generator) {
        auto chunk = std::make_shared<TrackChunk>();
        if constexpr (std::is_base_of_v<SidewallMeshGenerator, Generator>) chunk->sidewallMeshGenerator = generator;
        if constexpr (std::is_base_of_v<ExtraSidewallMeshGenerator, Generator>) {
            chunk->extraSidewallMeshGenerator = generator;
        }
        if constexpr (std::is_base_of_v<TrackMeshGenerator, Generator>) chunk->trackMeshGenerator = generator;
        return chunk;
    }

    /// Builds one layer of `chunk` into a cleared builder, as the chunk that follows `last`.
    template <class Family>
    void Build(const std::shared_ptr<Family>& generator, const TrackChunk& chunk, std::span<const TrackPoint> points,
               const TrackChunk* last = nullptr, const TrackMaterial* material = nullptr) {
        // Because of this clearing the builder holds just the latest build. A test that needs a
        // value from an earlier mesh copies it before building again, as `secondEnd` and `end` do.
        builder.CreateNewMesh();
        generator->GenerateMesh({builder, points, material ? *material : *look, chunk}, last);
    }
    void BuildSidewall(const TrackChunk& chunk, std::span<const TrackPoint> points, const TrackChunk* last = nullptr) {
        Build(chunk.sidewallMeshGenerator, chunk, points, last);
    }
    /// The places of `row`'s vertices, `width` to a row.
    std::vector<Vec3> Row(std::size_t row, std::size_t width, std::size_t skip = 0) const {
        return Row(row, width, skip, builder);
    }
    static std::vector<Vec3> Row(std::size_t row, std::size_t width, std::size_t skip, const MeshBuilder& builder) {
        // The range is not checked, so the caller must know that the rows exist. With a width of
        // 4, row 2 covers vertices 8 to 11, which is also how the quads of a cap are read.
        const auto first = builder.vertices.begin() + static_cast<std::ptrdiff_t>(skip + row * width);
        return {first, first + static_cast<std::ptrdiff_t>(width)};
    }
    static void ExpectNear(const std::vector<Vec3>& actual, const std::vector<Vec3>& expected, float within = 1e-3f) {
        // A failed size check leaves this helper before the loop can index past the shorter list,
        // but the calling test still runs on.
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            EXPECT_TRUE(Near(actual[i], expected[i], within)) << i << ": " << testing::PrintToString(actual[i]) << " for " << testing::PrintToString(expected[i]);
        }
    }

    // googletest creates a new fixture for each test, so a texture length or shoulder list changed
    // on this material does not reach the next test.
    Ref<TrackMaterial> look = Spawn(R"(<Node><TrackMaterial type="kuang"/></Node>)")->Get<TrackMaterial>();
    MeshBuilder builder;
};

TEST_F(SideGeometry, WallsOfOneHeightGoOnAndAChangeOfHeightOrKindIsCapped) {
    look->WallTextureLen = 64;  // eight rows to a copy of the texture
    const AtlasRegion region = look->Region(look->WallTextureRect);
    // The v axis counts up from the bottom, so the top edge has the larger value: 1 - 257/1024 is
    // about 0.749, against 0.5 at the bottom.
    EXPECT_FLOAT_EQ(region.uMax, 253 / 1024.0f);
    EXPECT_FLOAT_EQ(region.vTop, 1 - 257 / 1024.0f);
    EXPECT_FLOAT_EQ(region.vBottom, 0.5f);
    const auto points = Road(20);
    const auto wall = [](float height) {
        auto generator = std::make_shared<SidewallMeshGeneratorWall>();
        generator->sideWallHeight = height;
        return ChunkWith(generator);
    };

    // The first wall has nothing to close: rows of bottom left, top left, top right, bottom right.
    const auto first = wall(200);
    BuildSidewall(*first, points);
    ASSERT_EQ(builder.vertices.size(), 20 * 4u);
    ExpectNear(Row(0, 4), {{-5, -200, 0}, {-5, 0, 0}, {5, 0, 0}, {5, -200, 0}});
    EXPECT_EQ(builder.uvs[0], Vec2(0, region.vBottom));
    EXPECT_EQ(builder.uvs[1], Vec2(0, region.vTop));
    // Forward over the texture and back: it turns at the eighth row and again at the sixteenth.
    const float run[] = {0, .125f, .25f, .375f, .5f, .625f, .75f, .875f, 1, .875f, .75f, .625f, .5f, .375f, .25f,
                         .125f, 0, .125f, .25f, .375f};
    for (std::size_t row = 0; row < 20; ++row) {
        EXPECT_FLOAT_EQ(builder.uvs[row * 4].x, region.U(run[row])) << row;
        EXPECT_EQ(builder.uvs[row * 4 + 3].x, builder.uvs[row * 4].x) << row;
    }

    const auto second = wall(200);
    BuildSidewall(*second, points, first.get());
    ASSERT_EQ(builder.vertices.size(), 20 * 4u);
    // The new chunk's first row repeats the position where the first wall stopped, .375 at row 19,
    // so the texture meets at the seam. Equal heights also mean no caps, hence the unchanged
    // vertex count.
    EXPECT_FLOAT_EQ(builder.uvs[0].x, region.U(.375f));
    const float secondEnd = builder.uvs.back().x;

    // The old wall closes its end, counter-clockwise and 200 deep; the new one its start, clockwise and 100 deep.
    const auto low = wall(100);
    BuildSidewall(*low, points, second.get());
    // A cap is three quads, split at the lane edges, with 4 vertices each: 12 for the old wall's
    // end, 12 for the new wall's start, then the 20 wall rows. Both caps lie at z 0, the first
    // point of the new chunk, although the old wall ran on to z 19.
    ASSERT_EQ(builder.vertices.size(), 2 * 12 + 20 * 4u);
    ExpectNear(Row(0, 4), {{-5, 0, 0}, {-2.5f, 0, 0}, {-2.5f, -200, 0}, {-5, -200, 0}});
    ExpectNear(Row(2, 4), {{-2.5f, 0, 0}, {2.5f, 0, 0}, {2.5f, -200, 0}, {-2.5f, -200, 0}});
    ExpectNear(Row(4, 4), {{2.5f, 0, 0}, {5, 0, 0}, {5, -100, 0}, {2.5f, -100, 0}});
    // The two caps face opposite ways, so their windings differ. One cap has 3 quads of 6 indices,
    // so the second cap's indices begin at 18 and its vertices at 12.
    EXPECT_EQ(std::vector(builder.triangles.begin(), builder.triangles.begin() + 3), (std::vector{2, 1, 0}));
    EXPECT_EQ(std::vector(builder.triangles.begin() + 18, builder.triangles.begin() + 21), (std::vector{12, 13, 14}));
    // Both caps and the first row of the new wall, which starts at vertex 24, take the texture
    // position where the old wall ended.
    for (const std::size_t corner : {0u, 12u, 24u}) EXPECT_EQ(builder.uvs[corner].x, secondEnd) << corner;
    // A low wall shows the top half of its texture.
    EXPECT_FLOAT_EQ(builder.uvs[24].y, region.V(0.5f));

    // A cave after a wall: the wall's end cap, then the cave from the start of its own texture.
    const auto cave = ChunkWith(std::make_shared<SidewallMeshGeneratorCave>());
    BuildSidewall(*cave, points, low.get());
    // A single cap precedes the cave, 12 vertices and not 24, and it is 100 deep like the wall it
    // closes. The cave's own rows have 5 vertices.
    ASSERT_EQ(builder.vertices.size(), 12 + 20 * 5u);
    EXPECT_TRUE(Near(builder.vertices[3], {-5, -100, 0}));
    EXPECT_FLOAT_EQ(builder.uvs[12].y, look->Region(look->CaveTextureRect).vTop);
}

TEST_F(SideGeometry, ACaveRisesFromTheMovedEdgesToARidge) {
    // The road is 10 wide and its points are 3 high.
    const struct {
        // Scales the eaves towards the middle of the road: at 0.5 they move from 5 to 2.5, at 0
        // they meet at 0, while the floor corners stay at 5.
        float roofWidthPercent;
        // Decides where the ridge goes when the sides are uneven. With the left edge moved out by
        // 2 to -7, the ridge is at (5 - 7) / 2 = -1 when this is false and stays at 0 when it is
        // true.
        bool isTopCenter;
        // The x of an offset moves that edge outwards and the y raises it. Raising both edges by 1
        // lifts the eaves from 3 to 4 but leaves the ridge at 8.
        Vec2 left, right;
        std::vector<Vec3> row;
    } cases[] = {
        {1, false, {}, {}, {{5, 0, 0}, {5, 3, 0}, {0, 8, 0}, {-5, 3, 0}, {-5, 0, 0}}},
        {0.5f, false, {}, {}, {{5, 0, 0}, {2.5f, 3, 0}, {0, 8, 0}, {-2.5f, 3, 0}, {-5, 0, 0}}},
        {0, false, {}, {}, {{5, 0, 0}, {0, 3, 0}, {0, 8, 0}, {0, 3, 0}, {-5, 0, 0}}},
        {1, false, {2, 0}, {}, {{5, 0, 0}, {5, 3, 0}, {-1, 8, 0}, {-7, 3, 0}, {-7, 0, 0}}},
        {1, true, {2, 0}, {}, {{5, 0, 0}, {5, 3, 0}, {0, 8, 0}, {-7, 3, 0}, {-7, 0, 0}}},
        {1, false, {0, 1}, {0, 1}, {{5, 1, 0}, {5, 4, 0}, {0, 8, 0}, {-5, 4, 0}, {-5, 1, 0}}},
    };
    const auto points = Road(2);
    for (const auto& each : cases) {
        auto generator = std::make_shared<SidewallMeshGeneratorCave>();
        generator->roofWidthPercent = each.roofWidthPercent;
        generator->isTopCenter = each.isTopCenter;
        generator->Offset(each.left, each.right);
        BuildSidewall(*ChunkWith(generator), points);
        ExpectNear(Row(0, 5), each.row);
    }

    const AtlasRegion region = look->Region(look->CaveTextureRect);
    // The texture is shared out by vertex, a quarter per step from the right floor corner to the
    // left one, and not by distance: in the last case a wall is 3 high while a roof slope is about
    // 6.4 long.
    const float across[] = {1, 0.75f, 0.5f, 0.25f, 0};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(builder.uvs[i].x, region.U(across[i])) << i;
}

TEST_F(SideGeometry, AHillsSlopeGrowsOrShrinksFromTheHillBeforeIt) {
    const auto points = Road(9);
    const AtlasRegion region = look->Region(look->HillTextureRect);
    const auto hill = [](float length) {
        auto generator = std::make_shared<SidewallMeshGeneratorHill>();
        generator->sidewallLength = length;
        return ChunkWith(generator);
    };

    // 200 long at 15 degrees; nothing lies between the road's edges.
    const auto first = hill(200);
    BuildSidewall(*first, points);
    // The slope starts at the road edge: 5 + 200 * cos 15° = 198.185 outwards and 200 * sin 15° =
    // 51.764 up.
    ExpectNear(Row(8, 4), {{-198.185f, 51.764f, 8}, {-5, 0, 8}, {5, 0, 8}, {198.185f, 51.764f, 8}});
    // Nine rows leave eight gaps, each with one quad of 6 indices on either side. A quad across
    // the road would make it three per gap.
    EXPECT_EQ(builder.triangles.size(), 8 * 2 * 6u);
    EXPECT_EQ(builder.uvs[0].x, region.uMax);
    EXPECT_EQ(builder.uvs[1].x, region.uMin);
    EXPECT_EQ(builder.uv2s[0].x, region.uMax * 0.5f);
    EXPECT_EQ(builder.uv2s[2].x, region.uMax * 0.5f);
    const Vec2 end = builder.uvs.back();

    // The next hill starts at 200 and ends at its own 100, going on with the texture.
    auto second = hill(100);
    // At 90 degrees the slope stands straight up over the road edge, so a vertex's height is the
    // length itself. The chunk holds the generator by its base type, hence the cast, which throws
    // if the kind is wrong.
    dynamic_cast<SidewallMeshGeneratorHill&>(*second->sidewallMeshGenerator).sidewallAngle = 90;
    BuildSidewall(*second, points, first.get());
    // The length runs evenly from 200 to 100 over eight gaps, so row 4 has 150. The angle is not
    // blended: with the first hill's 15 degrees this vertex would lie far out to the left.
    EXPECT_TRUE(Near(builder.vertices[0], {-5, 200, 0}, 1e-3f));
    EXPECT_TRUE(Near(builder.vertices[4 * 4], {-5, 150, 4}, 1e-3f));
    EXPECT_TRUE(Near(builder.vertices[8 * 4 + 3], {5, 100, 8}, 1e-3f));
    EXPECT_EQ(builder.uvs[0], end);

    // After another kind it keeps its own length throughout.
    BuildSidewall(*second, points, ChunkWith(std::make_shared<SidewallMeshGeneratorEmpty>()).get());
    EXPECT_TRUE(Near(builder.vertices[0], {-5, 100, 0}, 1e-3f));
    EXPECT_FLOAT_EQ(builder.uvs[0].y, region.vTop);
}

TEST_F(SideGeometry, ABigCaveStandsUprightOverEveryFourthPoint) {
    const struct {
        int points;
        std::vector<float> rows;
    } cases[] = {{9, {0, 4, 8}}, {10, {0, 4, 8, 9}}, {3, {0, 2}}};
    // One generator serves all the cases, so a build must not depend on the number of points in
    // the one before.
    const auto generator = std::make_shared<ExtraSidewallMeshGeneratorBigCave>();
    const auto chunk = ChunkWith(generator);
    for (const auto& each : cases) {
        // The last point gets a row even when it is not a multiple of four, so the cave reaches
        // the end of the chunk: 10 points give rows at 0, 4, 8 and 9, and 3 points give 0 and 2.
        auto points = Road(each.points);
        // The road climbs and banks at its first point; the cave stays upright and level.
        points[0].tangent = Vec3(0.8f, 0.6f, 0);
        Build(chunk->extraSidewallMeshGenerator, *chunk, points);
        ASSERT_EQ(builder.vertices.size(), each.rows.size() * 5) << each.points;
        for (std::size_t row = 0; row < each.rows.size(); ++row) {
            const float z = each.rows[row];
            ExpectNear(Row(row, 5), {{200, -370, z}, {200, 30, z}, {0, 130, z}, {-200, 30, z}, {-200, -370, z}});
        }
    }

    // The second channel steps once a row by one point's share of the chunk.
    const AtlasRegion region = look->Region(look->BigCaveTextureRect);
    Build(chunk->extraSidewallMeshGenerator, *chunk, Road(17));
    ASSERT_EQ(builder.uv2s.size(), 5 * 5u);
    EXPECT_EQ(builder.uv2s[0], builder.uvs[0]);
    // Seventeen points give five rows and a share of 1/16 per row, so the last row reaches 4/16 =
    // 0.25 and not the end of the region.
    EXPECT_FLOAT_EQ(builder.uv2s[4 * 5].y, region.V(0.25f));
}

TEST_F(SideGeometry, ARiversRowsAreCutIntoCellsAndEvenedOut) {
    // Bands 3, 4 and 3 wide, then 3, 6 and 3: the second row needs one more cell in its middle.
    auto points = Road(2);
    points[0].left.x = -5, points[0].leftSegment.x = -2, points[0].rightSegment.x = 2, points[0].right.x = 5;
    points[1].left.x = -6, points[1].leftSegment.x = -3, points[1].rightSegment.x = 3, points[1].right.x = 6;
    const Ref<TrackMaterial> river = Spawn(R"(<Node><TrackMaterial type="River"/></Node>)")->Get<TrackMaterial>();
    const auto generator = std::make_shared<TrackMeshGeneratorDefault>();
    MeshBuilder collider;
    // The same build fills this second mesh, which is not cut into cells: it keeps four vertices a
    // row where the visible one has eight.
    generator->SetColliderMeshCollider(&collider);
    const auto chunk = ChunkWith(generator);
    Build(chunk->trackMeshGenerator, *chunk, points, nullptr, &*river);

    // From the left edge to the right, the first row's middle cell doubled at the start of its band.
    ASSERT_EQ(builder.vertices.size(), 2 * 8u);
    // Cells are 2 wide and a band's remainder comes first, so a band of 3 splits into 1 and 2. The
    // middle band needs two cells in the first row and three in the second; the repeated 0 gives
    // both rows eight vertices, so they can be joined one to one.
    const float rows[2][8] = {{-5, -4, -2, 0, 0, 2, 3, 5}, {-6, -5, -3, -1, 1, 3, 4, 6}};
    for (std::size_t i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(builder.vertices[i].x, rows[i / 8][i % 8]) << i;
    // The texture follows the place across the row's own width, (5 - x) / 10 here: -4 gives 0.9
    // and 3 gives 0.2. The doubled vertex therefore repeats its 0.5.
    const float across[] = {1, 0.9f, 0.7f, 0.5f, 0.5f, 0.3f, 0.2f, 0};
    for (std::size_t i = 0; i < 8; ++i) EXPECT_NEAR(builder.uvs[i].x, across[i], 1e-5f) << i;
    EXPECT_EQ(collider.vertices.size(), 2 * 4u);
}

TEST_F(SideGeometry, WaterIsOneRowAPointUnlessItIsWideAndOfOneColour) {
    const Ref<TrackMaterial> water =
        Spawn(R"(<Node><TrackMaterialWater type="Water" WaterTextureLen="64" WaterTextureWidth="20"/></Node>)")
            ->Get<TrackMaterial>();
    const auto chunk = ChunkWith(std::make_shared<TrackMeshGeneratorWater>());

    Build(chunk->trackMeshGenerator, *chunk, Road(11), nullptr, &*water);
    ASSERT_EQ(builder.vertices.size(), 11 * 2u);
    // The road is 10 wide and the texture 20, so one row spans half of it.
    EXPECT_EQ(builder.uvs[1], Vec2(0.5f, 0));
    const float run[] = {0, .125f, .25f, .375f, .5f, .625f, .75f, .875f, 1, .875f, .75f};
    for (std::size_t row = 0; row < 11; ++row) EXPECT_FLOAT_EQ(builder.uvs[row * 2].y, run[row]) << row;

    auto wide = Road(11, 500);
    Build(chunk->trackMeshGenerator, *chunk, wide, nullptr, &*water);
    // At 1000 wide, with straight edges and one colour, the first and last points are enough: two
    // rows of two vertices.
    EXPECT_EQ(builder.vertices.size(), 2 * 2u);
    EXPECT_TRUE(Near(builder.vertices[3], {500, 0, 10}));
    // One edge out of line by 1 brings back a row for every point, since two rows could not follow
    // it.
    wide[3].left.x = -499;
    Build(chunk->trackMeshGenerator, *chunk, wide, nullptr, &*water);
    EXPECT_EQ(builder.vertices.size(), 11 * 2u);

    // A material of another type is refused with a logged error. Build has already cleared the
    // previous water mesh, so an empty builder shows that nothing was added.
    Build(chunk->trackMeshGenerator, *chunk, Road(11), nullptr, &*look);
    EXPECT_TRUE(Logged("错误: 道路类型应设为Water类型!"));
    EXPECT_TRUE(builder.vertices.empty());
}

TEST_F(SideGeometry, AShoulderStartsEachCopyOfItsTextureAfreshAndFlipsItAsAsked) {
    // A copy every four points; the right strip is the left one mirrored both ways.
    RoadShoulderTextureAttribute strip{.textureRect = {64, 128, 33, 65}, .textureLen = 32, .shoulderWidth = 2};
    look->leftRoadShoulder = {strip};
    // The left list already has its strip, so these flips affect the right one alone.
    strip.isFlipX = strip.isFlipY = true;
    look->rightRoadShoulder = {strip};
    const AtlasRegion region = look->Region(strip.textureRect);
    const auto generator = std::make_shared<RoadShoulderMeshGeneratorDefult>();
    const auto chunk = std::make_shared<TrackChunk>();
    chunk->roadShoulderMeshGenerator = generator;
    std::array<MeshBuilder, 2> strips;
    // Index 0 is the left strip and 1 the right. Asking for a builder also clears it, which the
    // hidden strip check below relies on.
    const auto builderOf = [&](int index, const RoadShoulderTextureAttribute&) -> MeshBuilder& {
        strips.at(static_cast<std::size_t>(index)).CreateNewMesh();
        return strips.at(static_cast<std::size_t>(index));
    };
    const ShoulderOffsets reach = generator->GenerateStrips(builderOf, Road(7), *look, *chunk, nullptr);
    EXPECT_EQ(reach.left, Vec2(2, 0));
    EXPECT_EQ(reach.right, Vec2(2, 0));

    // Point 4 ends the first copy and starts the next; the second channel spans the chunk once, by points.
    const float z[] = {0, 1, 2, 3, 4, 4, 5, 6};
    const float run[] = {0, .25f, .5f, .75f, 1, 0, .25f, .5f};
    const float chunkShare[] = {0, 1 / 6.0f, 2 / 6.0f, 3 / 6.0f, 4 / 6.0f, 4 / 6.0f, 5 / 6.0f, 1};
    const MeshBuilder& left = strips[0];
    const MeshBuilder& right = strips[1];
    ASSERT_EQ(left.vertices.size(), 8 * 2u);
    ASSERT_EQ(right.vertices.size(), 8 * 2u);
    for (std::size_t row = 0; row < 8; ++row) {
        ExpectNear(Row(row, 2, 0, left), {{-7, 0, z[row]}, {-5, 0, z[row]}});
        ExpectNear(Row(row, 2, 0, right), {{5, 0, z[row]}, {7, 0, z[row]}});
        // The left strip's first vertex is its outer edge and the right strip's is its inner one,
        // so the flip in x puts uMin at the outer edge on both sides. The flip in y runs the
        // texture from bottom to top.
        EXPECT_EQ(left.uvs[row * 2], Vec2(region.uMin, region.V(run[row]))) << row;
        EXPECT_EQ(left.uvs[row * 2 + 1].x, region.uMax) << row;
        EXPECT_EQ(right.uvs[row * 2], Vec2(region.uMax, Lerp(region.vBottom, region.vTop, run[row]))) << row;
        EXPECT_EQ(right.uvs[row * 2 + 1].x, region.uMin) << row;
        EXPECT_NEAR(left.uv2s[row * 2].y, region.V(chunkShare[row]), 1e-5f) << row;
    }

    // A hidden strip draws nothing.
    generator->hideIds = "1;";
    generator->GenerateStrips(builderOf, Road(7), *look, *chunk, nullptr);
    EXPECT_TRUE(left.vertices.empty());
    EXPECT_EQ(right.vertices.size(), 8 * 2u);
}

TEST_F(SideGeometry, FactoriesMakeEachKindAndFilesKeepItsSettings) {
    const auto& sidewalls = SidewallMeshGeneratorFactory::Instance();
    // Code 7 belongs to no kind: the factory still returns an object, and that object reports type
    // 0.
    for (const int code : {0, 1, 2, 3, 4, 7}) {
        const RecordPointer made = sidewalls.GetInstance(code);
        EXPECT_EQ(sidewalls.GetSerializableType(*made), code == 7 ? 0 : code) << code;
    }
    EXPECT_EQ(sidewalls.GetTypes(),
              (std::map<int, std::string>{{0, "无"}, {1, "墙壁"}, {2, "洞穴"}, {3, "空"}, {4, "山坡"}}));
    const auto& extras = ExtraSidewallMeshGeneratorFactory::Instance();
    EXPECT_TRUE(dynamic_cast<ExtraSidewallMeshGeneratorBigCave*>(extras.GetInstance(1).get()));
    EXPECT_EQ(extras.GetSerializableType(*extras.GetInstance(2)), 0);

    const struct {
        std::shared_ptr<IDataSerializable> record;
        const IDataSerializableFactory& factory;
        // These are the names as saved, which can differ from the members: the hill's
        // `sidewallLength` is written as `sideWallLength`.
        std::vector<std::string_view> keys;
    } cases[] = {
        {std::make_shared<SidewallMeshGeneratorWall>(), sidewalls, {"sideWallHeight"}},
        {std::make_shared<SidewallMeshGeneratorCave>(), sidewalls, {"roofWidthPercent", "roofHeight", "isTopCenter"}},
        {std::make_shared<SidewallMeshGeneratorHill>(), sidewalls, {"sideWallLength", "sideWallAngle"}},
        {std::make_shared<ExtraSidewallMeshGeneratorBigCave>(), extras,
         {"width", "heightAboveFloor", "heightAboveFloorMiddle", "heightBelowFloor"}},
    };
    for (const auto& each : cases) {
        const std::string bytes = DataSerializer::Serialize(*each.record, each.factory);
        std::size_t after = 0;
        for (const std::string_view key : each.keys) {
            // Each search starts after the key found before it, so the order of the keys is
            // checked as well as their presence. A missing key leaves the start where it was, and
            // the remaining keys are still looked for.
            const std::size_t at = bytes.find(key, after);
            EXPECT_NE(at, std::string::npos) << key;
            after = at == std::string::npos ? after : at + key.size();
        }
    }
}

}  // namespace
}  // namespace lumenar
