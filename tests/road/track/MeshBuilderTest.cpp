/*
 * Feeds MeshBuilder rows of vertices and checks the index lists, channels and seam data that come
 * out. A Start call lays the opening row, each Add call joins a further row to the one before it,
 * and GetMesh hands over the filled mesh and empties the vertex buffers. CreateNewMesh or
 * ReuseMesh then resets the offsets and connectors for the next strip. Several tests set the
 * builder's public buffers directly to reach the merging steps without building a road.
 */
#include "engine/render/Mesh.h"
#include "road/track/mesh/MeshBuilder.h"
#include "support/SceneTest.h"

namespace lumenar {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using MeshBuilding = engine::SceneTest;

/// A row across the road at `z`, each vertex with its own texture coordinates.
template <std::size_t Width>
VertexRow<Width> Row(float z) {
    VertexRow<Width> row;
    for (std::size_t i = 0; i < Width; ++i) {
        const float x = static_cast<float>(i);
        // Vertex x equals its column, and the two texture coordinates are each other's mirror, so
        // swapped channels or columns show up as wrong numbers.
        row[i] = {{x, 0, z}, Color32{10, 20, 30, 255}, {x, z}, {z, x}};
    }
    return row;
}

TEST_F(MeshBuilding, AFloorRowJoinsEveryColumnToTheRowBefore) {
    MeshBuilder builder;
    builder.StartDefaultTrack(Row<4>(0));
    EXPECT_TRUE(builder.GetMesh(false)->Triangles().empty()) << "an opening row alone";

    builder.CreateNewMesh();
    builder.StartDefaultTrack(Row<4>(0));
    builder.AddDefaultTrack(Row<4>(1));
    // The connectors are the outer vertices of each row, columns 0 and 3, where the floor meets
    // the sidewalls.
    EXPECT_THAT(builder.sidewallConnectors, ElementsAre(0, 3, 4, 7));
    EXPECT_EQ(builder.trackEndOffset, 8);
    const auto mesh = builder.GetMesh(false);
    // Each column pair gives two triangles: with rows starting at 0 and 4, the first pair is 1, 0,
    // 4 and 4, 5, 1.
    EXPECT_THAT(mesh->Triangles(), ElementsAre(1, 0, 4, 4, 5, 1, 2, 1, 5, 5, 6, 2, 3, 2, 6, 6, 7, 3));
    ASSERT_EQ(mesh->Uv2s().size(), 8u);
    // Vertex 5 is column 1 of the row at z = 1.
    EXPECT_EQ(mesh->Uv2s()[5], Vec2::One());
    EXPECT_TRUE(builder.IsEmpty());
    EXPECT_TRUE(builder.uv2s.empty());

    const auto next = builder.GetMesh(false);
    // The mesh handed out is no longer the builder's: a second call gives a new, empty one and
    // leaves the first alone.
    EXPECT_NE(next, mesh);
    EXPECT_EQ(next->VertexCount(), 0);

    builder.CreateNewMesh();
    EXPECT_EQ(builder.vo, 0);
    EXPECT_EQ(builder.trackEndOffset, 0);
    EXPECT_TRUE(builder.sidewallConnectors.empty());
}

TEST_F(MeshBuilding, EachRowKindFillsItsOwnChannels) {
    MeshBuilder builder;
    builder.StartEmptyTrackCollider(Row<4>(0));
    builder.AddEmptyTrackCollider(Row<4>(1));
    auto mesh = builder.GetMesh(false);
    EXPECT_EQ(mesh->VertexCount(), 8);
    EXPECT_EQ(mesh->Triangles().size(), 18u);
    // A collider row keeps positions and triangles only.
    EXPECT_TRUE(mesh->Colors().empty() && mesh->Uvs().empty() && mesh->Uv2s().empty());

    // Walls and hills are two strips each: nothing joins vertex 1 to vertex 2.
    builder.CreateNewMesh();
    builder.StartSidewallWall(Row<4>(0));
    builder.AddSidewallWall(Row<4>(1));
    EXPECT_FALSE(builder.mergeSidewall);
    EXPECT_TRUE(builder.sidewallConnectors.empty());
    mesh = builder.GetMesh(false);
    // The strips use columns 0 and 1 and columns 2 and 3, so two rows make two quads, or 12
    // indices, instead of the floor's 18.
    EXPECT_THAT(mesh->Triangles(), ElementsAre(1, 0, 4, 4, 5, 1, 3, 2, 6, 6, 7, 3));
    EXPECT_EQ(mesh->Colors().size(), 8u);
    EXPECT_TRUE(mesh->Uv2s().empty());

    builder.CreateNewMesh();
    builder.StartSidewallHill(Row<4>(0));
    builder.AddSidewallHill(Row<4>(1));
    EXPECT_TRUE(builder.mergeSidewall);
    // Hills connect at their inner vertices, columns 1 and 2, where they meet the road, and unlike
    // walls they ask for their normals to be merged.
    EXPECT_THAT(builder.sidewallConnectors, ElementsAre(1, 2, 5, 6));
    EXPECT_EQ(builder.sidewallVertexOffset, 0);
    mesh = builder.GetMesh(true);
    // The argument drops the second coordinates from the mesh, yet the builder's buffer is still
    // emptied, so nothing leaks into the next strip.
    EXPECT_TRUE(mesh->Uv2s().empty()) << "left out on request";
    EXPECT_TRUE(builder.uv2s.empty());

    builder.CreateNewMesh();
    builder.StartSharedQuads4(Row<5>(0));
    builder.AddSharedQuads4(Row<5>(1));
    EXPECT_THAT(builder.sidewallConnectors, ElementsAre(0, 4, 5, 9));
    EXPECT_EQ(builder.GetMesh(false)->Triangles().size(), 4 * 6u);

    builder.CreateNewMesh();
    const auto one = Row<1>(0);
    builder.StartEndless(one);
    builder.AddEndless(one);
    EXPECT_EQ(builder.sidewallVertexOffset, 1);
    mesh = builder.GetMesh(false);
    EXPECT_EQ(mesh->VertexCount(), 2);
    // Rows one vertex wide have no neighbour to form a quad with, so they add vertices but no
    // triangles.
    EXPECT_TRUE(mesh->Triangles().empty());
}

TEST_F(MeshBuilding, AFreeQuadWindsAsAskedAndKeepsItsEdgesAsTangents) {
    MeshBuilder builder;
    const VertexRow<4> quad = {{{{0, 0, 0}}, {{2, 0, 0}}, {{2, 0, 3}}, {{0, 0, 3}}}};
    builder.StartSharedQuads1(Row<2>(0));
    builder.AddQuadNCT(quad, MeshBuilder::TriangleOrder::Clockwise);
    builder.AddQuadNCT(quad, MeshBuilder::TriangleOrder::Counterclockwise);
    // The opening row takes vertices 0 and 1, so the free quads start at 2 and 6. The second lists
    // its indices in reverse order, which turns its face the other way.
    EXPECT_THAT(builder.triangles, ElementsAre(2, 3, 4, 4, 5, 2, 8, 7, 6, 6, 9, 8));
    const engine::Vec4 right{1, 0, 0, 0}, ahead{0, 0, 1, 0}, left{-1, 0, 0, 0};
    // Each tangent is the unit direction of the edge leaving its vertex. The fourth vertex repeats
    // the third's instead of pointing back to the first.
    EXPECT_THAT(builder.tangents, ElementsAreArray({right, ahead, left, left, right, ahead, left, left}));
    EXPECT_EQ(builder.vo, 10);
    // Free quads add neither second coordinates nor connectors: both entries come from the opening
    // row.
    EXPECT_TRUE(builder.uv2s.size() == 2 && builder.sidewallConnectors.empty());
}

TEST_F(MeshBuilding, SeamsMergeTheFirstHalfOfTheConnectorsWithTheSecond) {
    MeshBuilder builder;
    const std::vector<Vec3> normals = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 0}};
    builder.mesh = std::make_shared<engine::Mesh>();
    builder.mesh->SetVertices(std::vector<Vec3>(4));
    builder.mesh->SetNormals(normals);

    builder.sidewallConnectors = {0, 1, 2};
    builder.mergeSidewall = true;
    builder.MergeSidewallNormals();
    // An odd number of connectors cannot be halved, so the merge logs the count and leaves the
    // normals as they were.
    EXPECT_TRUE(Logged("Missing sidewall vertices to merge: 3"));
    EXPECT_EQ(builder.mesh->Normals(), normals);

    builder.sidewallConnectors = {0, 1, 2, 3};
    builder.mergeSidewall = false;
    builder.MergeSidewallNormals();
    EXPECT_EQ(builder.mesh->Normals(), normals) << "only the row kinds with seams ask for a merge";

    builder.mergeSidewall = true;
    builder.MergeSidewallNormals();
    const float half = std::sqrt(0.5f);
    // Connectors 0, 1 | 2, 3 pair vertex 0 with 2 and 1 with 3. Each pair gets the normalised sum:
    // (1, 0, 0) + (0, 0, 1) becomes (0.707, 0, 0.707).
    const std::vector<Vec3> merged = {{half, 0, half}, {0, 1, 0}, {half, 0, half}, {0, 1, 0}};
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(engine::Near(builder.mesh->Normals()[i], merged[i])) << i;
}

TEST_F(MeshBuilding, TheFloorsEndRowsTakeTheGivenNormalsAndSeamTangentsMergeIn4D) {
    MeshBuilder builder;
    // The normals are given with lengths 2 and 3 and come out as unit vectors. They are set before
    // ReuseMesh and have to outlast it.
    builder.SetTrackNormalEndpoints({0, 2, 0}, {0, 0, -3});
    for (const float z : {0.0f, 1.0f, 2.0f}) {
        z == 0 ? builder.StartDefaultTrack(Row<4>(z)) : builder.AddDefaultTrack(Row<4>(z));
    }
    const auto mesh = std::make_shared<engine::Mesh>();
    builder.ReuseMesh(mesh);
    EXPECT_TRUE(builder.IsEmpty() && builder.trackEndOffset == 0);
    for (const float z : {0.0f, 1.0f, 2.0f}) {
        z == 0 ? builder.StartDefaultTrack(Row<4>(z)) : builder.AddDefaultTrack(Row<4>(z));
    }
    builder.mesh->SetNormals(std::vector<Vec3>(12, Vec3::Right()));
    builder.SmoothTrackEndpoints();
    for (int i = 0; i < 12; ++i) {
        // Of the three rows of four, only vertices 0 to 3 and 8 to 11 are overwritten. The middle
        // row keeps the normal set by hand.
        const Vec3 expected = i < 4 ? Vec3::Up() : i >= 8 ? Vec3::Back() : Vec3::Right();
        EXPECT_TRUE(engine::Near(mesh->Normals()[i], expected)) << i;
    }
    EXPECT_EQ(builder.GetMesh(false), mesh) << "the reused mesh is the one filled";

    // One tangent lies along x and the other along w, so the expected 0.707 in both holds only if
    // w takes part in the sum and in the length.
    builder.tangents = {{1, 0, 0, 0}, {0, 0, 0, 1}};
    builder.sidewallConnectors = {0, 1};
    builder.mergeSidewall = true;
    builder.SmoothSidewallTangents();
    const float half = std::sqrt(0.5f);
    for (const engine::Vec4& tangent : builder.tangents) {
        EXPECT_NEAR(tangent.x, half, 1e-6f);
        EXPECT_NEAR(tangent.w, half, 1e-6f);
    }
}

}  // namespace
}  // namespace lumenar
