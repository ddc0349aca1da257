#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Occlusion.h"
#include "road/track/TrackTest.h"
#include "road/track/scene/TrackChunkBehavior.h"

namespace lumenar {
namespace {

/// A road 10 wide with parapets 0.9 high whose outer faces go down to 1.7 under the floor, as the paved roads have,
/// and a pier's box under it: 11.6 across, 3.4 along, its top 1 under the floor.
class UnderDeckView : public engine::SceneTest {
protected:
    void Build(const std::shared_ptr<TrackChunk>& chunk, Vec3 at = {}) {
        chunk->Init(8, false);
        const Ref<TrackChunkBehavior> behavior = Node::Create("chunk")->Add<TrackChunkBehavior>();
        behavior->node->SetPosition(at);
        behavior->Init(chunk, TrackPointGeneratorDefault(), nullptr);
    }
    Ref<engine::MeshRenderer> Pier(Vec3 at, float yaw = 0) const {
        const Ref<Node> pier = Spawn(R"(<Node><UnderDeck/>
            <Node name="Pier" scale="11.6 26 3.4" position="0 -13 0"><MeshRenderer mesh="Cube" material="Materials/Lit"/>
            </Node></Node>)");
        pier->SetPosition(at);
        pier->SetRotation(Quat::Euler(0, yaw, 0));
        return pier->FindChild("Pier")->Get<engine::MeshRenderer>();
    }
    bool IsHidden(const Ref<engine::MeshRenderer>& pier, Vec3 eye, Vec3 lookAt) const {
        camera->node->SetPosition(eye);
        camera->node->LookAt(lookAt);
        return std::ranges::count(engine::Occlusion::HiddenFrom(*camera), pier.Pointer()) > 0;
    }

    Ref<Node> materials = Spawn(R"(<Node><TrackMaterialFactory/>
        <Node name="Paved"><TrackMaterial type="kuang" material="Materials/Lit">
          <leftRoadShoulder><item shoulderWidth="0.91" angle="80"/><item shoulderWidth="0.8"/>
            <item shoulderWidth="2.6" angle="-90"/></leftRoadShoulder>
          <rightRoadShoulder><item shoulderWidth="0.91" angle="80"/><item shoulderWidth="0.8"/>
            <item shoulderWidth="2.6" angle="-90"/></rightRoadShoulder></TrackMaterial></Node>
        <Node name="Glass"><TrackMaterial type="tiegui" material="Materials/Transparent"/></Node></Node>)");
    Ref<engine::Camera> camera = Node::Create("eye")->Add<engine::Camera>();
};

TEST_F(UnderDeckView, AStraightRoadHidesThePiersUnderIt) {
    Build(Straight(120, TrackMaterialType::kuang));
    const auto pier = Pier({0, -1, 60});
    EXPECT_TRUE(IsHidden(pier, {0, 4, 10}, {0, 0, 60}));
    EXPECT_TRUE(IsHidden(pier, {-3, 2, 20}, {0, -10, 60}));
    // Beside the road, low over its edge, or below it, the eye sees under the deck.
    EXPECT_FALSE(IsHidden(pier, {9, 4, 10}, {0, 0, 60}));
    EXPECT_FALSE(IsHidden(pier, {0, -4, 10}, {0, -4, 60}));
    EXPECT_FALSE(IsHidden(pier, {0, 0.3f, 10}, {0, 0, 60}));
    // Past the road's end, or poking out beside it.
    EXPECT_FALSE(IsHidden(Pier({0, -1, 119}), {0, 4, 10}, {0, 0, 60}));
    EXPECT_FALSE(IsHidden(Pier({1, -1, 60}), {0, 4, 10}, {0, 0, 60}));
    EXPECT_FALSE(IsHidden(Pier({0, 0.5f, 60}), {0, 4, 10}, {0, 0, 60}));
}

TEST_F(UnderDeckView, ABendHidesWhatTheLinesOfSightCrossItsFloorTo) {
    const auto chunk = Chunk({Waypoint({}), Waypoint({-3.04f, 0, 34.73f}, -10), Waypoint({-18.74f, 0, 84.52f}, -25)},
                             CurveKind::圆弧曲线, TrackMaterialType::kuang);
    Build(chunk);
    const auto on = [&](float distance) { return chunk->CalculateHitInfo(distance).waypoint; };
    const Vec3 eye = on(5).position + Vec3{0, 4, 0};
    const auto pier = [&](float distance) {
        const Ref<engine::MeshRenderer> renderer = Pier(on(distance).position + Vec3{0, -1, 0});
        renderer->node->Parent()->SetRotation(on(distance).rotation);
        return renderer;
    };
    EXPECT_TRUE(IsHidden(pier(20), eye, on(20).position));
    // Further round the bend, a line from the eye to the pier's corners leaves the road on its inner side.
    EXPECT_FALSE(IsHidden(pier(40), eye, on(40).position));
}

TEST_F(UnderDeckView, OnlyAnOpaqueFloorOnTheSameRowsHides) {
    Build(Straight(40, TrackMaterialType::kuang));
    Build(Straight(40, TrackMaterialType::tiegui), {0, 0, 40});
    EXPECT_TRUE(IsHidden(Pier({0, -1, 30}), {0, 4, 5}, {0, 0, 30}));
    EXPECT_FALSE(IsHidden(Pier({0, -1, 60}), {0, 4, 5}, {0, 0, 60}));
    EXPECT_FALSE(IsHidden(Pier({0, -1, 38}), {0, 4, 5}, {0, 0, 38}));
}

}  // namespace
}  // namespace lumenar
