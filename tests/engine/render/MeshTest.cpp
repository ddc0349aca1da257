/*
 * Checks mesh geometry and who owns what: triangle winding, the joining of meshes, skinning by a
 * copy's own bones, and materials that belong to one renderer. Most checks compare stored vertices
 * with values worked out by hand or through a node's transform.
 */
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Templates.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

using MeshTest = SceneTest;

void ExpectWindingAgreesWithNormals(const Mesh& mesh) {
    ASSERT_FALSE(mesh.Triangles().empty());
    for (std::size_t i = 0; i < mesh.Triangles().size(); i += 3) {
        const auto corner = [&](int k) { return mesh.VertexAt(mesh.Triangles()[i + k]); };
        // The cross product of two edges points to the side from which the corners run clockwise,
        // as z points forward here. The small tolerance also lets triangles without area pass,
        // whose product is zero.
        const Vec3 face = Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        ASSERT_GE(Dot(face, corner(0).normal), -1e-6f) << mesh.name << ", triangle " << i / 3;
    }
}

TEST_F(MeshTest, ShapesModelsAndTheirMirrorImagesAreWoundClockwise) {
    for (const char* path : {"Quad", "Plane", "Cube", "Sphere", "Disc", "Ring", "Cylinder", "Models/Figure"}) {
        const std::shared_ptr<Mesh> mesh = Resources::Require<Mesh>(path);
        ExpectWindingAgreesWithNormals(*mesh);
        Mesh mirrored;
        // The scale of -1 mirrors the mesh, so appending has to turn each triangle round to keep
        // it facing outwards.
        mirrored.Append(*mesh, Mat4::Compose({}, Quat::Euler(0, 30, 0), {-1, 3, 1}));
        ExpectWindingAgreesWithNormals(mirrored);
    }
}

TEST_F(MeshTest, AppendingPadsChannelsThatOnlyOneSideHas) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
    mesh.SetTriangles({0, 1, 2});
    mesh.RecalculateNormals();
    EXPECT_EQ(mesh.Normals()[0], Vec3::Up());

    mesh.Append(*Resources::Require<Mesh>("Quad"), Mat4::Compose({0, 0, 5}, {}, Vec3::One()));
    // The triangle has no uvs and the quad has four, so three are padded in front. Colours stay
    // empty as neither side has them, and the quad's first index moves from 0 to 3.
    EXPECT_EQ(mesh.Uvs().size(), 7u);
    EXPECT_TRUE(mesh.Colors().empty());
    EXPECT_EQ(mesh.Triangles()[3], 3);
    EXPECT_EQ(mesh.GetBounds().Max(), Vec3(1, 0.5f, 5));
}

TEST_F(MeshTest, AModelKeepsItsRightOnTheRightAndACopyFollowsItsOwnBones) {
    const Ref<Node> figure = Instantiate(Templates::Require("Models/Figure"));
    const Ref<SkinnedMeshRenderer> skin = figure->GetInChildren<SkinnedMeshRenderer>();
    const auto right = std::ranges::find_if(skin->bones, [](Ref<Node> bone) { return bone->Name().ends_with("_R"); });
    ASSERT_NE(right, skin->bones.end());
    EXPECT_GT((*right)->Position().x, 0);

    figure->SetPosition({5, 0, 0});
    figure->SetEuler({0, 90, 0});
    std::vector<Vertex> posed;
    skin->Pose(posed);
    for (int i = 0; i < skin->mesh->VertexCount(); ++i) {
        // With no bone moved by itself, skinning must match moving the whole figure; bones shared
        // with the template would leave the vertices behind.
        ASSERT_TRUE(Near(posed[i].position, figure->TransformPoint(skin->mesh->Vertices()[i])));
    }
}

TEST_F(MeshTest, AnOwnMaterialLeavesTheSharedOneAlone) {
    const auto renderer = Spawn(R"(<Node><MeshRenderer material="Materials/NightSky"/></Node>)")->Get<Renderer>();
    renderer->OwnMaterial()->SetFloat("_Stars", 0.25f);
    EXPECT_EQ(renderer->OwnMaterial()->GetFloat("_Stars"), 0.25f);
    // The own copy must take over the queue as well, not only the shader's values.
    EXPECT_EQ(renderer->OwnMaterial()->renderQueue, Material::kSkyQueue);
    EXPECT_EQ(Resources::Require<Material>("Materials/NightSky")->GetFloat("_Stars"), 1);
}

}  // namespace
}  // namespace engine
