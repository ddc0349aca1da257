/*
 * Checks three kinds of curve against positions, headings and error texts worked out by hand.
 * Timed paths are filled in code, in the order Reset, AddPoint, an optional SetAutoCloseMode,
 * StartInterpolation, then queries by time. Node splines and rails are spawned from markup and
 * queried by distance, with the rail's curve object reached through its spline member. Many of the
 * expected numbers come from the weights of a cubic over four neighbouring control points, so
 * changing a position or a time means working them out again.
 */
#include "engine/app/Platform.h"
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
    // Fills the path with nodes 10 apart on x, one unit of time apart and all unrotated. Reset has
    // to come first, since it opens the path for new points and clears those of the previous run.
    const auto fill = [&] {
        path->Reset();
        for (const float time : {0.0f, 1.0f, 2.0f}) path->AddPoint({10 * time, 0, 0}, {}, time, {0, 1});
    };
    // A path that has never been Reset refuses points.
    EXPECT_THROW(path->AddPoint({}, {}, 0, {}), std::logic_error);
    fill();
    path->StartInterpolation(true, ObstacleWrapMode::ONCE, false);
    // Times outside the path give its end nodes: -1 gives x = 0 and 7 gives x = 20. At 0.5 the
    // four controls weigh -1, 9, 9 and -1 sixteenths, and the first node stands in for the one
    // missing before it: (-0 + 0 + 90 - 20) / 16 = 4.375.
    for (const auto [time, x] : {Vec2{-1, 0}, {0, 0}, {0.5f, 4.375f}, {1, 10}, {7, 20}}) {
        EXPECT_TRUE(Near(path->GetHermiteAtTime(time), {x, 0, 0}));
    }
    // The flag chooses the source of the rotation: true looks along the path, here +x, while false
    // blends the nodes' own rotations, which are all identity.
    EXPECT_TRUE(Near(path->GetQuaternionAtTime(0.5f, true) * Vec3::Forward(), Vec3::Right()));
    EXPECT_TRUE(Near(path->GetQuaternionAtTime(0.5f, false) * Vec3::Forward(), Vec3::Forward()));
    // A started path must be Reset before it can start again.
    EXPECT_THROW(path->StartInterpolation(true, ObstacleWrapMode::ONCE, false), std::logic_error);

    fill();
    // Closing adds a return to the first node at time 4, so the last span runs from x = 20 at time
    // 2 back to 0 at time 4.
    path->SetAutoCloseMode(4);
    path->StartInterpolation(false, ObstacleWrapMode::LOOP, false);
    EXPECT_TRUE(Near(path->GetHermiteAtTime(2), {20, 0, 0}));
    EXPECT_TRUE(Near(path->GetHermiteAtTime(4), {}));

    // A node's ease shapes only the span that leaves it; looking along the path can be asked for at the start.
    path->Reset();
    // Only the first node has an ease of 0.5. It holds the point at 0.5 below the 4.375 of the
    // path without ease, while the second span still gives (-0 + 90 + 180 - 20) / 16 = 15.625 at
    // 1.5.
    for (const float time : {0.0f, 1.0f, 2.0f}) path->AddPoint({10 * time, 0, 0}, {}, time, {time == 0 ? 0.5f : 0, 1});
    path->StartInterpolation(false, ObstacleWrapMode::ONCE, true);
    EXPECT_LT(path->GetHermiteAtTime(0.5f).x, 4);
    EXPECT_TRUE(Near(path->GetHermiteAtTime(1.5f), {15.625f, 0, 0}));
    // The last argument of StartInterpolation was true, so even a query with false looks along the
    // path.
    EXPECT_TRUE(Near(path->GetQuaternionAtTime(1.5f, false) * Vec3::Forward(), Vec3::Right()));
}

/// The text of the error that `call` raises, or none.
template <class Call>
std::string ErrorOf(const Call& call) {
    try {
        call();
    } catch (const std::logic_error& error) {
        // The text is copied into the returned string before the exception object goes away.
        // Exceptions not derived from std::logic_error pass through to the caller.
        return error.what();
    }
    return {};
}

TEST_F(Curves, AClosedPathLeavesAndReentersItsFirstNodeAlongOneLine) {
    const auto path = Node::Create()->Add<SplineObstacleInterpolator>();
    path->Reset();
    const Vec3 corners[] = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    // The corners are one unit of time apart and the path closes at 4, so the span back to the
    // start lasts as long as the others.
    for (int i = 0; i < 4; ++i) path->AddPoint(corners[i], {}, static_cast<float>(i), {0, 1});
    path->SetAutoCloseMode(4);
    path->StartInterpolation(false, ObstacleWrapMode::LOOP, false);
    // The control node before the start lies back toward the last corner, the one after the end on toward the second.
    const std::pair<float, Vec3> cases[] = {{0, {}}, {0.5f, {5, 0, -1.25f}}, {2, {10, 0, 10}}, {3.5f, {-1.25f, 0, 5}},
                                            {4, {}}, {9, {}}};
    // Halfway along the first span the controls are the last corner and the first three, so z =
    // (-10 + 0 + 0 - 10) / 16 = -1.25. Time 9 is not wrapped by the query: 9 modulo 4 would be 1,
    // the second corner, but the expected answer is the closing node.
    for (const auto& [time, point] : cases) EXPECT_TRUE(Near(path->GetHermiteAtTime(time), point)) << time;
}

TEST_F(Curves, ATimedPathTurnsTheShortWayAndRefusesCallsOutOfOrder) {
    const auto path = Node::Create()->Add<SplineObstacleInterpolator>();
    const Quat turned = Quat::Euler(0, 40, 0);
    // Negating all four components gives the same rotation with the opposite sign.
    const Quat flipped{-turned.x, -turned.y, -turned.z, -turned.w};
    path->Reset();
    path->AddPoint({}, turned, 0, {0, 1});
    path->AddPoint({0, 0, 10}, flipped, 1, {0, 1});
    path->StartInterpolation(true, ObstacleWrapMode::ONCE, false);
    // The dot product is signed, so it stays near 1 only if the second node's rotation is brought
    // to the sign of the first. Blending the two as given would cancel out near the middle of the
    // span. At time 3 the path rests on its end node, still with the corrected sign.
    for (const float time : {0.0f, 0.5f, 1.0f, 3.0f}) EXPECT_GT(Dot(path->GetQuaternionAtTime(time, false), turned), 0.999f);

    EXPECT_EQ(ErrorOf([&] { path->StartInterpolation(false, ObstacleWrapMode::ONCE, false); }),
              "First reset, add points and then call here");
    EXPECT_EQ(ErrorOf([&] { path->AddPoint({}, {}, 2, {0, 1}); }), "Cannot add points after start");
    EXPECT_EQ(ErrorOf([&] { path->SetAutoCloseMode(2); }), "Cannot change mode after start");

    path->Reset();
    path->AddPoint({1, 2, 3}, {}, 0, {0, 1});
    // A start that fails for want of points still closes the path to new ones, as the next check
    // shows, so recovery has to go through Reset.
    EXPECT_EQ(ErrorOf([&] { path->StartInterpolation(false, ObstacleWrapMode::ONCE, false); }),
              "Invalid number of points");
    EXPECT_EQ(ErrorOf([&] { path->AddPoint({}, {}, 1, {0, 1}); }), "Cannot add points after start");

    // Closed on itself, one node is a path that rests on it.
    path->Reset();
    path->AddPoint({1, 2, 3}, {}, 0, {0, 1});
    // Closing is what lets a lone node past the count check that refused it before.
    path->SetAutoCloseMode(1);
    path->StartInterpolation(false, ObstacleWrapMode::LOOP, false);
    EXPECT_TRUE(Near(path->GetHermiteAtTime(0.5f), {1, 2, 3}));
}

TEST_F(Curves, ANodeSplineTurnsOneNodeAhead) {
    const auto spline = Spawn(R"(<Node><Spline nodes="A, B, C"/><Node name="A"/>
        <Node name="B" position="0 0 10" rotation="0 30 0"/><Node name="C" position="10 0 10" rotation="0 90 0"/></Node>)")
                            ->Get<Spline>();
    spline->Init();
    // The length is the sum of the straight spans, 10 + 10, with no rounding at B.
    EXPECT_EQ(spline->lengthTotal, 20);
    struct Case {
        float distance;
        Vec3 position;
        int wayPointIndex;
        float deltaDistance;
        float yaw;
    };
    // Within a span the rotation runs from the node at its end to the one after it, holding at the
    // last node: at 5, halfway along A to B, the yaw is halfway between B's 30 and C's 90, which
    // is 60. A distance exactly on a node belongs to the span that ends there, so 10 gives index 0
    // with 10 travelled. Distances beyond the ends are clamped.
    const Case cases[] = {{-3, {}, 0, 0, 30},         {0, {}, 0, 0, 30},           {5, {0, 0, 5}, 0, 5, 60},
                          {10, {0, 0, 10}, 0, 10, 90}, {15, {5, 0, 10}, 1, 5, 90}, {25, {10, 0, 10}, 1, 10, 90}};
    for (const Case& c : cases) {
        const SplineTrackInfo info = spline->GetPointAtDistance(c.distance);
        EXPECT_TRUE(Near(info.position, c.position)) << c.distance;
        EXPECT_EQ(info.wayPointIndex, c.wayPointIndex) << c.distance;
        EXPECT_FLOAT_EQ(info.deltaDistance, c.deltaDistance) << c.distance;
        if (c.distance >= 0) {
            EXPECT_NEAR(spline->GetQuaternionAtDistance(c.distance).EulerAngles().y, c.yaw, 0.01);
        }
    }
    // At distance 0 the forward is the zero vector, not the direction of the first span, so a
    // caller that needs a heading there has to handle it.
    EXPECT_EQ(spline->GetForward(0, 100), Vec3::Zero());
    EXPECT_TRUE(Near(spline->GetForward(5, 100), Vec3::Forward()));
    EXPECT_TRUE(Near(spline->GetForward(19, 20), Vec3::Right()));

    // The same points as a B-spline need four of them; its segments start at the third.
    spline->Reset({{0, 0, 0}, {0, 0, 6}, {6, 0, 6}, {6, 0, 12}});
    // A B-spline weighs its points 1, 4 and 1 sixths at the start of a segment: x = (0 + 0 + 6) /
    // 6 = 1 and z = (0 + 24 + 6) / 6 = 5. A segment index outside the valid ones gives the origin.
    EXPECT_TRUE(Near(spline->GetPoint(2, 0), {1, 0, 5}));
    EXPECT_TRUE(Near(spline->GetPoint(1, 0), {}));
    // Negative results are markers, not lengths: -1 for a segment before the first valid one, -2
    // for one after the last. With four points only segment 2 is valid.
    EXPECT_EQ(spline->CalculateLengthInSegment(1), -1);
    EXPECT_EQ(spline->CalculateLengthInSegment(3), -2);
    spline->Reset({{0, 0, 0}, {0, 0, 6}, {6, 0, 6}});
    EXPECT_TRUE(Near(spline->GetPoint(2, 0), {}));
}

TEST_F(Curves, NodesOnTopOfEachOtherGiveNumbers) {
    const auto finite = [](Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
    const auto spline = Spawn(R"(<Node><Spline nodes="A, B, C"/><Node name="A"/><Node name="B"/>
        <Node name="C" position="0 0 10"/></Node>)")->Get<Spline>();
    spline->Init();
    // A and B share a spot, so their span has no length and a fraction along it would be 0 / 0.
    // The whole 10 units lie between B and C, which is why z equals the distance.
    for (const float distance : {0.0f, 5.0f, 10.0f}) {
        EXPECT_TRUE(Near(spline->GetPointAtDistance(distance).position, {0, 0, distance}));
        EXPECT_TRUE(std::isfinite(spline->GetQuaternionAtDistance(distance).w));
    }
    for (const char* kind : {"Hermit", "BSpline"}) {
        const Ref<Node> node = Spawn(fmt::format(R"(<Node><SRSplineRail splineType="{}" points="A, B, C, D"/>
            <Node name="A"/><Node name="B"/><Node name="C"/><Node name="D" position="0 0 10"/></Node>)", kind));
        // With three points on one spot the B-spline ends at z = (0 + 4 * 0 + 10) / 6, about 1.67,
        // so distance 2 is already past its end, and 20 is past the end of both kinds.
        for (const float distance : {0.0f, 2.0f, 20.0f}) {
            Vec3 position;
            Quat rotation;
            node->Get<SRSplineRail>()->GetPositionAtDistance(distance, position, rotation);
            EXPECT_TRUE(finite(position) && std::isfinite(rotation.w)) << kind << " at " << distance;
        }
    }
}

TEST_F(Curves, ARailAnswersWithItsEndsBeyondThem) {
    // Off a line, so that the B-spline's ends are not its points.
    const Ref<Node> bent = Spawn(R"(<Node><SRSplineRail points="A, B, C, D"/><Node name="A"/>
        <Node name="B" position="0 0 10"/><Node name="C" position="6 0 20" rotation="0 30 0"/>
        <Node name="D" position="6 0 30" rotation="0 60 0"/></Node>)");
    const Ref<Node> straight = Spawn(R"(<Node><SRSplineRail splineType="Hermit" points="A, B"/><Node name="A"/>
        <Node name="B" position="0 0 10"/></Node>)");
    const auto& bSpline = bent->Get<SRSplineRail>()->spline;
    // The bent rail names no splineType, so this also fixes the B-spline as the default kind.
    ASSERT_TRUE(std::dynamic_pointer_cast<SRCubicBSpline>(bSpline));
    ASSERT_NEAR(straight->Get<SRSplineRail>()->spline->TotalLength(), 10, 1e-3);
    const float bentLength = bSpline->TotalLength();

    struct Case {
        Ref<Node> rail;
        float distance;
        Vec3 position;
        float yaw;
    };
    // The bent curve starts at (A + 4B + C) / 6 = (1, 0, 10) and ends at (B + 4C + D) / 6 = (5, 0,
    // 20). Its yaw starts at C's 30 and ends at D's 60, one node ahead of the segment.
    const Case cases[] = {{bent, -1, {1, 0, 10}, 30},      {bent, 0, {1, 0, 10}, 30},    {bent, bentLength, {5, 0, 20}, 60},
                          {bent, 1000, {5, 0, 20}, 60},     {straight, -1, {}, 0},         {straight, 5, {0, 0, 5}, 0},
                          {straight, 1000, {0, 0, 10}, 0}};
    for (const Case& c : cases) {
        Vec3 position;
        Quat rotation;
        c.rail->Get<SRSplineRail>()->GetPositionAtDistance(c.distance, position, rotation);
        EXPECT_TRUE(Near(position, c.position)) << c.rail->Name() << " at " << c.distance;
        EXPECT_NEAR(rotation.EulerAngles().y, c.yaw, 0.01) << c.rail->Name() << " at " << c.distance;
    }
    // A kind outside the enum falls back to a B-spline.
    EXPECT_TRUE(std::dynamic_pointer_cast<SRCubicBSpline>(
        SRSplineFactory::Instance().GetInstance(static_cast<SRSplineType>(7))));

    // A point that has gone leaves the curve as it was.
    std::vector<Ref<Node>> points = bent->Get<SRSplineRail>()->points;
    // D is moved as well, so an update that merely skipped the missing B would show in the length
    // and the end point. The list is a copy, and emptying B's entry leaves the rail's own list
    // intact.
    points[3]->SetLocalPosition({50, 0, 50});
    points[1] = {};
    bSpline->UpdatePoints(points);
    // Exact equality holds because a refused update recomputes nothing.
    EXPECT_EQ(bSpline->TotalLength(), bentLength);
    Vec3 end;
    Quat endRotation;
    bSpline->GetPointAtDistance(bentLength, end, endRotation);
    EXPECT_TRUE(Near(end, {5, 0, 20}));

    // While a level is edited, a rail whose kind changes gets a new curve of that kind.
    engine::Platform::SetPlaying(false);
    straight->Get<SRSplineRail>()->splineType = SRSplineType::BSpline;
    RunFrames();
    // The playing flag is shared by the whole platform, so it is put back once the frames that
    // rebuild the curve have run.
    engine::Platform::SetPlaying(true);
    EXPECT_TRUE(std::dynamic_pointer_cast<SRCubicBSpline>(straight->Get<SRSplineRail>()->spline));
}

TEST_F(Curves, ARailIsBuiltOnceInItsOwnSpace) {
    for (const auto& [kind, middle] : {std::pair{"Hermit", 5.0f}, {"BSpline", 15.0f}}) {
        const Ref<Node> node = Spawn(fmt::format(R"(<Node position="100 0 0" rotation="0 90 0">
            <SRSplineRail splineType="{}" points="A, B, C, D"/><Node name="A"/><Node name="B" position="0 0 10"/>
            <Node name="C" position="0 0 20"/><Node name="D" position="0 0 30"/></Node>)", kind));
        // Switching the node off and on gives the rail a second chance to build. A rail that built
        // again would leave a second renderer and collider.
        node->SetActive(false);
        node->SetActive(true);

        Vec3 position;
        Quat rotation;
        node->Get<SRSplineRail>()->GetPositionAtDistance(5, position, rotation);
        // The answer is in the rail's own space, without the node's offset of 100 or its turn. The
        // B-spline begins at z = (0 + 40 + 20) / 6 = 10, so 5 along it is 15, while the other kind
        // begins at A.
        EXPECT_TRUE(Near(position, {0, 0, middle}));
        ASSERT_EQ(node->GetAll<engine::MeshRenderer>().size(), 1u);
        ASSERT_EQ(node->GetAll<engine::MeshCollider>().size(), 1u);
        EXPECT_EQ(node->Get<engine::MeshRenderer>()->mesh->Triangles().size(), 164 * 3u);
        EXPECT_EQ(node->Get<engine::MeshCollider>()->GetMesh()->VertexCount(), 11 * 4);
    }
}

}  // namespace
}  // namespace lumenar
