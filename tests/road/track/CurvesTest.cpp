#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "road/track/TrackTest.h"
#include "road/track/curves/SRSplineRail.h"
#include "road/track/curves/Spline.h"
#include "road/track/curves/SplineObstacleInterpolator.h"

namespace lumenar {
namespace {

using Curves = engine::SceneTest;

TEST_F(Curves, ATimedPathPassesItsNodesAndRestsAtItsEnds) {
    const auto path = Node::Create()->Add<SplineObstacleInterpolator>();
    const auto fill = [&] {
        path->Reset();
        for (const float time : {0.0f, 1.0f, 2.0f}) path->AddPoint({10 * time, 0, 0}, {}, time, {0, 1});
    };
    EXPECT_THROW(path->AddPoint({}, {}, 0, {}), std::logic_error);
    fill();
    path->StartInterpolation(true, ObstacleWrapMode::ONCE, false);
    for (const auto [time, x] : {Vec2{-1, 0}, {0, 0}, {0.5f, 4.375f}, {1, 10}, {7, 20}}) {
        EXPECT_TRUE(Near(path->GetHermiteAtTime(time), {x, 0, 0}));
    }
    EXPECT_TRUE(Near(path->GetQuaternionAtTime(0.5f, true) * Vec3::Forward(), Vec3::Right()));
    EXPECT_TRUE(Near(path->GetQuaternionAtTime(0.5f, false) * Vec3::Forward(), Vec3::Forward()));
    EXPECT_THROW(path->StartInterpolation(true, ObstacleWrapMode::ONCE, false), std::logic_error);

    fill();
    path->SetAutoCloseMode(4);
    path->StartInterpolation(false, ObstacleWrapMode::LOOP, false);
    EXPECT_TRUE(Near(path->GetHermiteAtTime(2), {20, 0, 0}));
    EXPECT_TRUE(Near(path->GetHermiteAtTime(4), {}));
}

TEST_F(Curves, ANodeSplineTurnsOneNodeAhead) {
    const auto spline = Spawn(R"(<Node><Spline nodes="A, B, C"/><Node name="A"/>
        <Node name="B" position="0 0 10" rotation="0 30 0"/><Node name="C" position="10 0 10" rotation="0 90 0"/></Node>)")
                            ->Get<Spline>();
    spline->Init();
    const std::tuple<float, Vec3, float> cases[] = {
        {0, {}, 30}, {5, {0, 0, 5}, 60}, {15, {5, 0, 10}, 90}, {25, {10, 0, 10}, 90}};
    for (const auto& [distance, position, yaw] : cases) {
        EXPECT_TRUE(Near(spline->GetPointAtDistance(distance).position, position));
        EXPECT_NEAR(spline->GetQuaternionAtDistance(distance).EulerAngles().y, yaw, 0.01);
    }
    EXPECT_EQ(spline->GetForward(0, 100), Vec3::Zero());
    EXPECT_TRUE(Near(spline->GetForward(19, 20), Vec3::Right()));
}

TEST_F(Curves, NodesOnTopOfEachOtherGiveNumbers) {
    const auto finite = [](Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
    const auto spline = Spawn(R"(<Node><Spline nodes="A, B, C"/><Node name="A"/><Node name="B"/>
        <Node name="C" position="0 0 10"/></Node>)")->Get<Spline>();
    spline->Init();
    for (const float distance : {0.0f, 5.0f, 10.0f}) {
        EXPECT_TRUE(Near(spline->GetPointAtDistance(distance).position, {0, 0, distance}));
        EXPECT_TRUE(std::isfinite(spline->GetQuaternionAtDistance(distance).w));
    }
    for (const char* kind : {"Hermit", "BSpline"}) {
        const Ref<Node> node = Spawn(fmt::format(R"(<Node><SRSplineRail splineType="{}" points="A, B, C, D"/>
            <Node name="A"/><Node name="B"/><Node name="C"/><Node name="D" position="0 0 10"/></Node>)", kind));
        for (const float distance : {0.0f, 2.0f, 20.0f}) {
            Vec3 position;
            Quat rotation;
            node->Get<SRSplineRail>()->GetPositionAtDistance(distance, position, rotation);
            EXPECT_TRUE(finite(position) && std::isfinite(rotation.w)) << kind << " at " << distance;
        }
    }
}

TEST_F(Curves, ARailIsBuiltOnceInItsOwnSpace) {
    for (const auto& [kind, middle] : {std::pair{"Hermit", 5.0f}, {"BSpline", 15.0f}}) {
        const Ref<Node> node = Spawn(fmt::format(R"(<Node position="100 0 0" rotation="0 90 0">
            <SRSplineRail splineType="{}" points="A, B, C, D"/><Node name="A"/><Node name="B" position="0 0 10"/>
            <Node name="C" position="0 0 20"/><Node name="D" position="0 0 30"/></Node>)", kind));
        node->SetActive(false);
        node->SetActive(true);

        Vec3 position;
        Quat rotation;
        node->Get<SRSplineRail>()->GetPositionAtDistance(5, position, rotation);
        EXPECT_TRUE(Near(position, {0, 0, middle}));
        ASSERT_EQ(node->GetAll<engine::MeshRenderer>().size(), 1u);
        ASSERT_EQ(node->GetAll<engine::MeshCollider>().size(), 1u);
        EXPECT_EQ(node->Get<engine::MeshRenderer>()->mesh->Triangles().size(), 164 * 3u);
        EXPECT_EQ(node->Get<engine::MeshCollider>()->GetMesh()->VertexCount(), 11 * 4);
    }
}

}  // namespace
}  // namespace lumenar
