/*
 * Checks the road model from single waypoints up to whole segments: how curves between waypoints
 * are sampled, how a chunk's cross-section, placement, flipping and hit queries work, and how
 * segments find, draw and save their chunks. Sampling writes distances and start indexes back into
 * the waypoints it is given, and later queries read them. A chunk is therefore placed with
 * InitPosition, sampled with Init, and only then asked for lengths or hits. Configurations share
 * their waypoint lists, so changes must go to a list of the chunk's own.
 */
#include "engine/app/Platform.h"
#include "road/data/DataSerializer.h"
#include "road/track/TrackTest.h"
#include "road/track/interpolation/Triangle.h"
#include "road/track/interpolation/WaypointInterpolator.h"
#include "road/track/model/RandomGenerator.h"
#include "road/track/model/TrackPointGenerator.h"
#include "road/track/model/WaypointModifier.h"
#include "road/track/scene/SquareGridding.h"

namespace lumenar {
namespace {

using testing::FloatNear;
using testing::Pointwise;
using TrackModel = engine::SceneTest;

std::vector<TrackWaypoint> Generate(CurveKind kind, TrackChunk::Waypoints waypoints, int resolution) {
    // The waypoints arrive by value, so the distances and start indexes that generation writes
    // into its input stay in this copy. Tests that check those writes call the interpolator
    // directly.
    return WaypointInterpolatorFactory::GetInterpolator(kind).Generate(waypoints, resolution, false);
}

std::vector<float> Distances(const std::vector<TrackWaypoint>& points) {
    std::vector<float> distances;
    // Takes the distance along the sampled road in absolute units, not the 0 to 1 fraction.
    for (const TrackWaypoint& point : points) distances.push_back(point.trackDistanceAbsolute);
    return distances;
}

TEST(SegmentRandom, DrawsTheSeededSequence) {
    RandomGenerator random;
    random.Init(1);
    EXPECT_EQ(random.NextRandom(), 16807u);
    // Each draw is the last one times 16807 modulo 2147483647. The product here is 282475249,
    // below the modulus and within 32 bits.
    EXPECT_EQ(random.NextRandom(), 16807u * 16807u % 2147483647u);
    random.Reset();
    // Reset goes back to the seed given to Init, so the first draw comes again.
    EXPECT_EQ(random.valueInt(), 16807);
    random.Init(-1);
    EXPECT_EQ(random.NextRandom(), 2147466844u);
    // The draw after this seed is 2147483646, the largest there is.
    random.Init(739806647);
    // The integer range includes its upper bound: the largest draw gives 5, not 4.
    EXPECT_EQ(random.Range(2, 5), 5);
    random.Init(0);
    // A seed of 0 stays 0 under multiplication, so each draw is 0 and the float range gives its
    // lower bound.
    EXPECT_EQ(random.value(), 0);
    EXPECT_EQ(random.Range(3.5f, 9.0f), 3.5f);
}

TEST_F(TrackModel, StraightLegsMeetInAMitre) {
    // The same turn is taken to the right and to the left, with x and yaw mirrored.
    for (const float side : {1.0f, -1.0f}) {
        TrackChunk::Waypoints raw = {Waypoint({}, 0, 1), Waypoint({0, 0, 10}, 0, 1),
                                     Waypoint({10 * side, 0, 11}, 90 * side, 1)};
        // A stale start index, set so that the last check of the loop can tell whether it was
        // copied into the sampled end point.
        raw[2].interpolatedStartAt = 7;
        const auto points = WaypointInterpolatorFactory::GetInterpolator(CurveKind::直线).Generate(raw, 5, false);
        // The first leg of 10 takes two steps of 5. The corner point shares distance 10 with the
        // end of that leg, and the second leg starts again at 11. Its remaining 9 is cut into two
        // equal steps of 4.5, giving 15.5 and 20, not one step of 5 and a rest of 4.
        ASSERT_THAT(Distances(points), Pointwise(FloatNear(1e-3f), {0.f, 5.f, 10.f, 10.f, 11.f, 15.5f, 20.f}));
        EXPECT_TRUE(Near(points[3].position, {0, 0, 11}));
        // The corner's cross-section lies on the diagonal of a right-angled turn, so a half width
        // of 1 has to grow to the square root of 2 for the edges of both legs to meet.
        EXPECT_NEAR(points[3].halfWidth, std::sqrt(2.0f), 1e-3);
        EXPECT_NEAR(Angle(points[3].forward(), Vec3{side, 0, 1}), 0, 1e-2);
        EXPECT_TRUE(Near(points[4].position, {side, 0, 11}));
        // The fraction is taken over the whole road, not the leg: 15.5 / 20.
        EXPECT_NEAR(points[5].trackDistanceNormalized, 0.775f, 1e-5);
        EXPECT_EQ(points.back().trackDistanceNormalized, 1);
        EXPECT_EQ(raw[0].interpolatedStartAt, 0);
        // The second leg's waypoint points past the corner, to the first sample that belongs to
        // its own leg.
        EXPECT_EQ(raw[1].interpolatedStartAt, 4);
        EXPECT_EQ(raw[2].trackDistanceAbsolute, 20);
        // The end of a later leg takes only the cross-section of its waypoint.
        EXPECT_EQ(points.back().interpolatedStartAt, 0);
    }
    // A next leg square to the previous waypoint's right axis is no turn: it starts where the last one ended.
    const auto straight =
        Generate(CurveKind::直线, {Waypoint({}, 0, 1), Waypoint({0, 0, 10}, 0, 1), Waypoint({0, 0, 20}, 90, 1)}, 5);
    // The last waypoint is turned by 90 degrees, yet no corner is put in, and the waypoint shared
    // by the two legs is sampled once.
    ASSERT_THAT(Distances(straight), Pointwise(FloatNear(1e-3f), {0.f, 5.f, 10.f, 15.f, 20.f}));
    EXPECT_TRUE(straight[2].rotation == Quat::Identity());

    // Two waypoints on one spot: a single point, the end one, still at the end of the road.
    const auto still = Generate(CurveKind::直线, {Waypoint({}, 0, 1), Waypoint({}, 30, 3)}, 5);
    ASSERT_EQ(still.size(), 1u);
    EXPECT_EQ(still[0].halfWidth, 3);
    // With no length to divide by, the fraction is set to 1 rather than worked out as 0 / 0.
    EXPECT_EQ(still[0].trackDistanceNormalized, 1);
    EXPECT_EQ(still[0].trackDistanceAbsolute, 0);
}

TEST_F(TrackModel, CubicKindsSpaceTheirPoints) {
    const std::pair<CurveKind, std::vector<float>> cases[] = {
        {CurveKind::贝塞尔曲线, {0, 2.48f, 4.24f, 5.76f, 7.52f, 10}},
        {CurveKind::三次插值样条曲线, {0, 2, 4, 6, 8, 10}},
    };
    // Both kinds take five steps over the 10 units. The first steps evenly in its parameter, with
    // both inner controls at z = 5: at 0.2 that is 0.384 * 5 + 0.096 * 5 + 0.008 * 10 = 2.48. The
    // second comes out evenly spaced along the road.
    for (const auto& [kind, expected] : cases) {
        const auto points = Generate(kind, {Waypoint({}), Waypoint({0, 0, 10})}, 2);
        ASSERT_THAT(Distances(points), Pointwise(FloatNear(1e-3f), expected));
        for (std::size_t i = 0; i < points.size(); ++i) EXPECT_TRUE(Near(points[i].position, {0, 0, expected[i]}));
    }
}

TEST_F(TrackModel, HermitePointsStepByTheResolutionAndBankOnlyWhenAllowed) {
    // The number of steps is rounded up and never falls below one: 10 / 3 gives four steps and
    // five points, and a resolution longer than the road leaves just its two ends.
    for (const auto& [resolution, count] : {std::pair{3, 5u}, {20, 2u}}) {
        EXPECT_EQ(Generate(CurveKind::三次插值样条曲线, {Waypoint({}), Waypoint({0, 0, 10})}, resolution).size(),
                  count);
    }
    TrackChunk::Waypoints raw = {Waypoint({}), Waypoint({0, 0, 10})};
    // Both start indexes get a stale 9. Generation replaces the first, but the final waypoint
    // starts no span, so its index stays while its distance is still written.
    raw[0].interpolatedStartAt = raw[1].interpolatedStartAt = 9;
    const auto points =
        WaypointInterpolatorFactory::GetInterpolator(CurveKind::三次插值样条曲线).Generate(raw, 2, false);
    EXPECT_NEAR(points[1].trackDistanceNormalized, 0.2f, 1e-5);
    EXPECT_NEAR(points[4].trackDistanceNormalized, 0.8f, 1e-5);
    EXPECT_EQ(raw[0].interpolatedStartAt, 0);
    EXPECT_EQ(raw[1].interpolatedStartAt, 9);
    EXPECT_EQ(raw[1].trackDistanceAbsolute, 10);
    // The lookup takes the fraction along the road, where 0.5 means halfway, and clamps values
    // outside 0 to 1 to the ends.
    const std::pair<float, Vec3> alongTheTrack[] = {{0.5f, {0, 0, 5}}, {-1, {}}, {2, {0, 0, 10}}};
    for (const auto& [distance, expected] : alongTheTrack) {
        EXPECT_TRUE(Near(WaypointInterpolator::InterpolateFromTrackDistance(points, distance).position, expected));
    }
    // An unknown curve kind falls back to straight legs.
    EXPECT_EQ(WaypointInterpolatorFactory::GetInterpolator(CurveKind(7)).type, CurveKind::直线);

    TrackChunk::Waypoints banked = {Waypoint({}), Waypoint({0, 0, 10})};
    // A roll of 30 degrees lifts the right axis by sin 30 = 0.5, which is the y the checks look
    // for.
    for (TrackWaypoint& waypoint : banked) waypoint.rotation = Quat::Euler(0, 0, 30);
    for (const bool isForceY : {false, true}) {
        const auto upright =
            WaypointInterpolatorFactory::GetInterpolator(CurveKind::三次插值样条曲线).Generate(banked, 2, isForceY);
        ASSERT_EQ(upright.size(), 6u);
        // The forced upright applies to the samples between the ends. The end sample keeps the
        // roll of its waypoint in both cases.
        for (std::size_t i = 1; i + 1 < upright.size(); ++i) {
            EXPECT_NEAR(upright[i].tangent().y, isForceY ? 0 : 0.5f, 1e-3) << i;
        }
        EXPECT_NEAR(upright.back().tangent().y, 0.5f, 1e-3);
    }
}

TEST_F(TrackModel, AnArcNeedsThreePointsOffALine) {
    const auto points = Generate(CurveKind::圆弧曲线, {Waypoint({}), Waypoint({10, 0, 10}), Waypoint({20, 0, 0})}, 5);
    // The circle through the three points has its centre at (10, 0, 0) and a radius of 10. Its two
    // quarter arcs of about 15.7 take four steps each at a resolution of 5, giving 4 + 4 + 1
    // points.
    ASSERT_EQ(points.size(), 9u);
    for (const TrackWaypoint& point : points) EXPECT_NEAR(Distance(point.position, {10, 0, 0}), 10, 1e-3);
    // Points on one line, two points only, a repeated point and a fourth point all give an empty
    // list, not a substitute curve, so a caller must be ready for no samples.
    EXPECT_TRUE(Generate(CurveKind::圆弧曲线, {Waypoint({}), Waypoint({0, 0, 5}), Waypoint({0, 0, 9})}, 5).empty());
    EXPECT_TRUE(Generate(CurveKind::圆弧曲线, {Waypoint({}), Waypoint({0, 0, 5})}, 5).empty());
    EXPECT_TRUE(Generate(CurveKind::圆弧曲线, {Waypoint({}), Waypoint({10, 0, 10}), Waypoint({10, 0, 10})}, 5).empty());
    EXPECT_TRUE(
        Generate(CurveKind::圆弧曲线, {Waypoint({}), Waypoint({10, 0, 10}), Waypoint({20, 0, 0}), Waypoint({30, 0, 5})}, 5)
            .empty());
}

TEST_F(TrackModel, ThreePointsGiveTheCircleThroughThemAndAGridItsLines) {
    const float side = std::sqrt(3.0f) / 2;
    const std::tuple<Vec3, Vec3, Vec3, Vec3, float> triangles[] = {
        {{}, {2, 0, 0}, {0, 2, 0}, {1, 1, 0}, std::sqrt(2.0f)},
        {{}, {1, 0, 0}, {0.5f, 0, side}, {0.5f, 0, side / 3}, 1 / std::sqrt(3.0f)},
    };
    // In a right-angled triangle the centre is the middle of the longest side, here (1, 1, 0). In
    // the one with equal sides of 1 it lies a third of the way up its height.
    for (const auto& [p1, p2, p3, centre, radius] : triangles) {
        EXPECT_TRUE(Near(Triangle::Excenter(p1, p2, p3), centre));
        EXPECT_NEAR(Triangle::CircumcircleRaduis(p1, p2, p3), radius, 1e-5);
    }

    // Stands in for the editor's view and records the end points of red lines, ignoring other
    // colours and shapes. It drops the matrix, so the points compared are those passed to
    // DrawLine.
    struct Lines : EditorView {
        std::vector<std::pair<Vec3, Vec3>> drawn;
        void DrawLine(const engine::Mat4&, Vec3 from, Vec3 to, Color color) override {
            if (color == Color::Red()) drawn.emplace_back(from, to);
        }
        void DrawBox(const engine::Mat4&, Vec3, Vec3, Color) override {}
        void DrawSphere(const engine::Mat4&, Vec3, float, Color) override {}
        void DrawMesh(const engine::Mat4&, std::shared_ptr<engine::Mesh>, std::shared_ptr<engine::Material>) override {}
    } view;
    const auto grid = Node::Create()->Add<SquareGridding>();
    grid->node->SetPosition({0, 1, 0});
    grid->node->SetRotation(Quat::Euler(0, 90, 0));
    grid->row = 4;
    grid->column = 2;
    grid->size = 1;
    grid->DrawEditorGuides(view);
    // Nothing red is drawn until showGizmos is switched on.
    EXPECT_TRUE(view.drawn.empty());
    grid->showGizmos = true;
    grid->DrawEditorGuides(view);
    std::vector<std::pair<Vec3, Vec3>> expected;
    // Four cells need five lines and two cells need three. The lists are compared by index, so the
    // drawing order counts as well.
    for (float x : {-2, -1, 0, 1, 2}) expected.emplace_back(Vec3{x, 1, 0}, Vec3{x, 1, 2});
    for (float z : {0, 1, 2}) expected.emplace_back(Vec3{-2, 1, z}, Vec3{2, 1, z});
    ASSERT_EQ(view.drawn.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(Near(view.drawn[i].first, expected[i].first) && Near(view.drawn[i].second, expected[i].second))
            << i;
    }
}

TEST_F(TrackModel, APositionFindsItsSpanPastASteepOne) {
    // The middle span climbs straight up, so it has no length seen from above.
    const std::vector<TrackWaypoint> points = {Waypoint({}), Waypoint({0, 0, 5}), Waypoint({0, 3, 5}),
                                               Waypoint({0, 3, 10})};
    const std::tuple<Vec3, float, Vec3> cases[] = {{{0, 0, 8}, 0.6f, {0, 3, 8}},
                                                   {{0, 0, 2}, 0.4f, {0, 0, 2}},
                                                   {{0, 0, 14}, 1.8f, {0, 3, 10}},
                                                   {{0, 0, -5}, -1, {}}};
    // The parameter is the position within the span that was found and is not clamped, while the
    // point is: z = 14 gives (14 - 5) / 5 = 1.8 on the last span but the road's end as the point,
    // and z = -5 gives -1 with its start.
    for (const auto& [position, expectedT, expected] : cases) {
        float lastT = 0;
        const TrackWaypoint found = WaypointInterpolator::Interpolate(points, position, lastT, 0);
        EXPECT_NEAR(lastT, expectedT, 1e-4) << position.z;
        EXPECT_TRUE(Near(found.position, expected)) << position.z;
    }
    float lastT = 1;
    const std::span<const TrackWaypoint> endingSteeply(points.data(), 3);
    // When the road ends in the upright span, a position beyond it is answered with that span's
    // foot, and the parameter is set to 0 because there is no length to divide by.
    EXPECT_TRUE(Near(WaypointInterpolator::Interpolate(endingSteeply, {0, 0, 9}, lastT, 0).position, {0, 0, 5}));
    EXPECT_EQ(lastT, 0);
}

TEST_F(TrackModel, TheSurfaceFollowsTheCrossSection) {
    const TrackWaypoint trough = TrackChunk::GetStraightChunk(10, nullptr)->FirstWaypoint();
    // The floor lies at -2 between x = -5 and 5 and rises to 0 at 17, so x = 11 is halfway up at
    // -1. Past the edge the slope simply goes on: at 20 it is 0.5.
    for (const Vec2 point : {Vec2{0, -2}, {17, 0}, {11, -1}, {20, 0.5f}, {-11, -1}}) {
        EXPECT_TRUE(Near(trough.GetTrackPosition(point.x), Vec3(point)));
        EXPECT_GT(trough.GetTrackNormal(point.x).y, 0.9f);
    }

    // The frame of a turned waypoint: its surface's slope is its own, the rotation the whole.
    TrackWaypoint turned = trough;
    turned.rotation = Quat::Euler(0, 90, 0);
    // The tangent is given in the waypoint's own frame and ignores its turn, while the rotation
    // and the position include it. Mixing the two frames would turn a result twice or not at all.
    EXPECT_TRUE(Near(turned.GetTrackTangent(0), Vec3::Right()));
    EXPECT_TRUE(Near(turned.GetTrackRotation(0) * Vec3::Right(), {0, 0, -1}));
    EXPECT_TRUE(Near(turned.GetTrackPosition(17), {0, 0, -17}));

    // A kerb standing straight up at the edge: the point stays on its foot, the normal faces inward.
    TrackWaypoint kerb = Waypoint({});
    // The corner sits directly under the edge at x = 5, so this part of the cross-section has no
    // width and a slope worked out across it would divide by zero.
    kerb.rightSegment = {5, -2};
    EXPECT_TRUE(Near(kerb.GetTrackPosition(6), {5, -2, 0}));
    EXPECT_TRUE(Near(kerb.GetTrackNormal(6), {-1, 0, 0}));

    TrackWaypoint cornersTogether = Waypoint({1, 2, 3});
    // With both corners on one spot the floor has no width, and the surface falls back to straight
    // up and straight right.
    cornersTogether.leftSegment = cornersTogether.rightSegment = {};
    EXPECT_TRUE(Near(cornersTogether.positionMiddle(), {1, 2, 3}));
    EXPECT_TRUE(Near(cornersTogether.GetTrackNormal(0), Vec3::Up()));
    EXPECT_TRUE(Near(cornersTogether.GetTrackTangent(0), Vec3::Right()));
}

TEST_F(TrackModel, TrackPointsAreTheWaypointsEdgesAndCorners) {
    const TrackWaypoint trough = TrackChunk::GetStraightChunk(10, nullptr)->FirstWaypoint();
    TrackWaypoint turned = trough;
    turned.position = {0, 0, 10};
    turned.rotation = Quat::Euler(0, 90, 0);
    const std::vector<TrackWaypoint> waypoints = {trough, turned};

    const std::vector<TrackPoint> points = TrackPointGeneratorDefault::GeneratePointsDefault(waypoints);
    TrackPointGeneratorDefault::GeneratePointsDefault(std::span(waypoints).first(1));
    ASSERT_EQ(points.size(), 2u);
    EXPECT_TRUE(Near(points[0].left, {-17, 0, 0}) && Near(points[0].right, {17, 0, 0}));
    EXPECT_TRUE(Near(points[0].leftSegment, {-5, -2, 0}) && Near(points[0].rightSegment, {5, -2, 0}));
    EXPECT_EQ(points[0].width(), 34);
    EXPECT_TRUE(Near(points[0].position(), {}));
    // After a turn of 90 degrees the right hand is -z. The left edge, 17 away, lies at z = 10 + 17
    // = 27, and the right corner, 5 away, at z = 10 - 5 = 5.
    EXPECT_TRUE(Near(points[1].left, {0, 0, 27}) && Near(points[1].rightSegment, {0, -2, 5}));
    EXPECT_TRUE(Near(points[1].tangent, {0, 0, -1}) && Near(points[1].normal, Vec3::Up()));
    EXPECT_EQ(points[1].height, 17);
    EXPECT_TRUE(points[1].trackColor == Color32::White() && points[1].sidewallColor == Color32::White());
    EXPECT_TRUE(TrackPointGeneratorDefault::GeneratePointsDefault({}).empty());
    // The type for no generator still gives an object, one that makes no points, so it can be
    // called without a null check.
    EXPECT_TRUE(
        TrackPointGeneratorFactory::GetGenerator(TrackPointGeneratorType::None)->GeneratePoints(waypoints).empty());
}

TEST_F(TrackModel, APointIsInsideAlongTheRoadWhateverItsOffset) {
    // Along world +x from (100, 0, 0), 20 long, in pieces of 5; its right hand is world -z.
    const auto chunk = Straight(20);
    chunk->InitPosition({100, 0, 0}, Quat::Euler(0, 90, 0));
    chunk->Init(5, false);

    TrackChunkHitInfo hit;
    ASSERT_TRUE(chunk->IsPointInside({110, 2, -30}, hit));
    // The point lies 30 to the right and 2 above the road. The sideways distance is reported but
    // does not limit what counts as inside.
    EXPECT_NEAR(hit.pathTangetDistance, 30, 1e-4);
    EXPECT_NEAR(hit.hitDistance, 2, 1e-4);
    // The hit point is the position dropped onto the road's plane at the same sideways offset, not
    // onto the centre line.
    EXPECT_TRUE(Near(hit.hitPoint, {110, 0, -30}) && Near(hit.hitForward, {1, 0, 0}));
    EXPECT_EQ(hit.chunk, chunk.get());
    const std::pair<Vec3, bool> cases[] = {
        {{96, 0, 0}, true},    // before the start, but within one piece
        {{94, 0, 0}, false},   // more than a piece before
        {{121, 0, 0}, false},  // past the end
        {{119, 0, 40}, true},
    };
    for (const auto& [position, inside] : cases) {
        EXPECT_EQ(chunk->IsPointInside(position, hit), inside) << position.x;
        if (!inside) {
            // The same hit object is reused, so a miss has to clear the chunk left by an earlier
            // success.
            EXPECT_EQ(hit.chunk, nullptr);
        }
    }

    // The box's half sizes are taken as they are, not turned with the chunk.
    EXPECT_FALSE(chunk->IntersectsBounds({{110, 0, 3}, {1, 1, 6}}));
    EXPECT_TRUE(chunk->IntersectsBounds({{110, 0, 3}, {6, 1, 1}}));
    // Height is left out: the nearest point is the end at (120, 0, 0), and 5 * 5 + 3 * 3 = 34
    // takes no account of the 7 above it.
    EXPECT_NEAR(chunk->GetMinDistanceToPosition({125, 7, 3}), std::sqrt(34.0f), 1e-4);
    EXPECT_NEAR(chunk->GetLastWaypointDistanceToPosition({120, 0, 0}), 5, 1e-4);

    const auto segment = WindingSegment();
    const auto third = segment->GetTrackChunkByNumber(2, 0);
    int number = 0;
    const engine::Bounds onThird{third->CalculateHitInfo(40.0f).hitPoint, {1, 1, 1}};
    const auto met = segment->FindClosestTrackChunk(onThird, number, 0);
    ASSERT_TRUE(met);
    EXPECT_EQ(number, 2);
    EXPECT_TRUE(Near(met->position, third->position));
    EXPECT_FALSE(segment->FindClosestTrackChunk(engine::Bounds{{500, 0, 0}, {1, 1, 1}}, number, 0));
    // A miss returns null and sets the number to -1, so the index of an earlier hit is not left
    // behind.
    EXPECT_EQ(number, -1);
}

TEST_F(TrackModel, ChangingACopyLeavesItsConfigurationAlone) {
    const auto configuration = Chunk({Waypoint({}), Waypoint({8, 0, 30}, 20)});
    const auto copy = configuration->CloneConfiguration();
    copy->Flip();
    copy->MatchLastChunkLastWaypoint(TrackChunk::GetStraightChunk(10, nullptr).get());
    // The flip mirrors a yaw of 20 to -20, which reads back as 340.
    EXPECT_NEAR(copy->LastWaypoint().rotation.EulerAngles().y, 340, 1e-2);
    EXPECT_EQ(copy->FirstWaypoint().halfWidth, 17);
    // The clone starts from the configuration's waypoints, so both changes have to work on a list
    // of its own. Writing through a shared list would change each later chunk made from this
    // configuration.
    EXPECT_EQ(configuration->FirstWaypoint().halfWidth, 5);
    EXPECT_EQ(configuration->LastWaypoint().position.x, 8);
}

TEST_F(TrackModel, AChunksBoxHoldsItsCentreLineInItsOwnSpaceAndAMatchKeepsTheFirstPose) {
    auto turned = Waypoint({2, 1, 0}, 15);
    const auto chunk = Chunk({turned, Waypoint({-6, 5, 30}, 40)}, CurveKind::直线);
    chunk->InitPosition(Vec3{100, 0, 0}, Quat::Euler(0, 90, 0));
    chunk->Init(4, false);
    ASSERT_GT(chunk->interpolatedWaypoints.size(), 2u);
    // The box holds just the sampled centre line, without the road's width, and ignores the
    // chunk's offset and turn.
    EXPECT_TRUE(Near(chunk->bounds.Min(), {-6, 1, 0}));
    EXPECT_TRUE(Near(chunk->bounds.Max(), {2, 5, 30}));

    // Keeps hold of the list as it was before the match. The match must put a changed copy in the
    // chunk, since others may still use this one.
    const auto before = chunk->waypoints;
    chunk->MatchLastChunkLastWaypoint(TrackChunk::GetStraightChunk(10, nullptr).get());
    EXPECT_EQ(chunk->FirstWaypoint().position, turned.position);
    EXPECT_TRUE(chunk->FirstWaypoint().rotation == turned.rotation);
    EXPECT_EQ(chunk->FirstWaypoint().halfWidth, 17);
    EXPECT_EQ(before->front().halfWidth, turned.halfWidth) << "the shared list is left alone";
    const auto matched = chunk->waypoints;
    chunk->MatchLastChunkLastWaypoint(TrackChunk::GetStraightChunk(10, nullptr).get());
    // Compares the list pointers, not the contents: with nothing to change, no new list is made.
    EXPECT_EQ(chunk->waypoints, matched) << "a first waypoint that already matches keeps its list";
}

TEST_F(TrackModel, AStraightChunkTakesOnlyTheCrossSectionOfTheEndItLooksLike) {
    auto end = Waypoint({4, 0, 30}, 20);
    end.leftSegment = {-3, -1};
    end.rightSegment = {6, 2};
    // The camera flag, the model position and the sampled distance are given values other than the
    // defaults, so that copying the whole waypoint instead of its cross-section would show.
    end.dontTrackCamera = true;
    end.SetModelPosition({1, 2, 3});
    const auto look = Chunk({Waypoint({}), end}, CurveKind::贝塞尔曲线);
    look->Init(5, false);
    // Without a distance above zero here, the later check for 0 would prove nothing.
    ASSERT_GT(look->LastWaypoint().trackDistanceAbsolute, 0);

    const auto straight = TrackChunk::GetStraightChunk(12, look.get());
    EXPECT_EQ(straight->waypointInterpolatorType, CurveKind::贝塞尔曲线);
    for (const TrackWaypoint& waypoint : *straight->waypoints) {
        EXPECT_EQ(waypoint.halfWidth, look->LastWaypoint().halfWidth);
        EXPECT_EQ(waypoint.height, look->LastWaypoint().height);
        EXPECT_EQ(waypoint.leftSegment, end.leftSegment);
        EXPECT_EQ(waypoint.rightSegment, end.rightSegment);
        EXPECT_EQ(waypoint.trackColor, Color32::White());
        EXPECT_TRUE(waypoint.rotation == Quat::Identity());
        EXPECT_FALSE(waypoint.dontTrackCamera);
        EXPECT_EQ(waypoint.trackDistanceAbsolute, 0);
        EXPECT_EQ(waypoint.ModelPosition(), Vec3::Zero());
    }
    EXPECT_EQ(straight->LastWaypoint().position, (Vec3{0, 0, 12}));
}

TEST_F(TrackModel, AChunkGoesOnFromTheEndOfTheLastWithItsHeadingAndPitchButNoRoll) {
    auto rolledEnd = Waypoint({10, 5, 40}, 30);
    rolledEnd.rotation = Quat::Euler(-10, 30, 25);
    rolledEnd.leftSegment = {-1, -2};
    rolledEnd.rightSegment = {3, 1};
    const auto last = Chunk({Waypoint({}), rolledEnd}, CurveKind::直线);
    last->InitPosition(Vec3{0, 0, 100}, Quat::Euler(0, 90, 0));
    // Puts the chunk 7 units into the road, so that the next one has to add this start to the
    // length and not take the length alone.
    last->absoluteDistance = 7;
    last->Init(8, false);
    EXPECT_EQ(last->Length(), last->LastWaypoint().trackDistanceAbsolute);
    EXPECT_GT(last->Length(), 0);

    const auto next = Straight(20);
    // The last chunk must already be sampled: its length is the distance that Init writes into its
    // final waypoint.
    next->InitPosition(last.get());
    // Waypoints are stored in the chunk's space, so the end is brought into the world before it is
    // compared with the next chunk's position.
    const TrackWaypoint end = last->LastWaypoint().Transformed(last->position, last->rotation);
    EXPECT_TRUE(Near(next->position, end.position));
    EXPECT_TRUE(Near(next->rotation * Vec3::Forward(), end.forward()));
    EXPECT_NEAR((next->rotation * Vec3::Right()).y, 0, 1e-5) << "no roll";
    EXPECT_FLOAT_EQ(next->absoluteDistance, 7 + last->Length());
    EXPECT_TRUE(Near(next->TransformGlobalPositionToLocal(next->TransformLocalPositionToGlobal({1, 2, 3})), {1, 2, 3}));

    // Mirrored twice, a chunk is itself again.
    const auto flipped = last->CloneConfiguration();
    flipped->startPosition.position = {3, 0, 0};
    flipped->Flip();
    EXPECT_EQ(flipped->LastWaypoint().position.x, -10);
    // Mirroring swaps the two corners and negates their x: the right corner (3, 1) becomes the
    // left one at (-3, 1), and the left (-1, -2) becomes the right one at (1, -2).
    EXPECT_EQ(flipped->LastWaypoint().leftSegment, (Vec2{-3, 1}));
    EXPECT_EQ(flipped->LastWaypoint().rightSegment, (Vec2{1, -2}));
    flipped->Flip();
    EXPECT_EQ(flipped->startPosition.position.x, 3);
    EXPECT_EQ(flipped->LastWaypoint().position, rolledEnd.position);
    EXPECT_EQ(flipped->LastWaypoint().leftSegment, rolledEnd.leftSegment);
    EXPECT_EQ(flipped->LastWaypoint().rightSegment, rolledEnd.rightSegment);
    EXPECT_NEAR(Angle(flipped->LastWaypoint().rotation, rolledEnd.rotation), 0, 1e-3);
}

TEST_F(TrackModel, ASegmentFindsItsChunks) {
    const auto segment = WindingSegment();
    const auto third = segment->GetTrackChunkByNumber(2, 0);
    const TrackChunkHitInfo middle = third->CalculateHitInfo(40.0f);

    int number = 0;
    // Steps 3 along the surface's right axis and 2 along its normal from a known point in the
    // third chunk, so the search should give back these two offsets.
    const Vec3 beside = middle.hitPoint + middle.waypoint.tangent() * 3 + middle.hitNormal * 2;
    const auto found = segment->FindClosestTrackChunk(beside, number, 0);
    ASSERT_EQ(number, 2);
    const TrackChunkHitInfo hit = found->CalculateHitInfo(beside);
    EXPECT_NEAR(hit.pathTangetDistance, 3, 0.05);
    EXPECT_NEAR(hit.hitDistance, 2, 0.05);
    // The absolute distance counts from the start of the road, so the chunk's own start is added
    // to the 40 within it.
    EXPECT_NEAR(hit.pathDistanceAbsolute, third->absoluteDistance + 40, 0.3);

    EXPECT_FALSE(segment->FindClosestTrackChunk(Vec3{0, 0, -50}, number, 0));
    // The winding segment's chunks are numbered 0 to 3, and a number past the last gives null.
    EXPECT_FALSE(segment->GetTrackChunkByNumber(4, 0));
    EXPECT_EQ(segment->GetFirstTrackChunkNumber(*segment->chunks[0][3]), 3);
    // The number is found by identity. The chunk fetched by number is a placed copy, not the
    // configuration held by the segment, so it is not found.
    EXPECT_EQ(segment->GetFirstTrackChunkNumber(*third), -1);
}

TEST_F(TrackModel, OneCursorServesEveryTrackOfASegment) {
    const auto segment = SegmentSequence::GenerateStraightSegment(20, nullptr);
    segment->chunks.push_back({TrackChunk::GetStraightChunk(30, nullptr)});
    segment->Init(0);
    const auto first = segment->GetNextChunk(0);
    EXPECT_EQ(first->debugInfo.chunkNumber, 0);
    EXPECT_NE(first->waypoints, nullptr);
    // The chunk handed out shares its waypoint list with the configuration and does not copy it.
    EXPECT_EQ(first->waypoints, segment->chunks[0][0]->waypoints);
    // The second track still has its chunk, but the first track's call has moved the shared cursor
    // past it. Init puts the cursor back, so the tracks must be walked one after another with an
    // Init before each.
    EXPECT_FALSE(segment->HasNextChunk(1));
    segment->Init(0);
    EXPECT_TRUE(segment->HasNextChunk(1));

    const auto placed = segment->GetTrackChunkByNumber(0, 1);
    // A chunk fetched by number is placed from the start of its own track, so the first one lies
    // at the origin.
    EXPECT_TRUE(Near(placed->position, {}) && placed->rotation == Quat::Identity());
    EXPECT_EQ(placed->Length(), 30);

    for (const auto& [id, type] :
         {std::pair{0, SegmentType::None}, {1, SegmentType::Sequence}, {7, SegmentType::None}}) {
        const auto made = std::dynamic_pointer_cast<Segment>(SegmentFactory::Instance().GetInstance(id));
        EXPECT_EQ(made->type, type) << id;
        // An unknown id such as 7 gives an empty segment that is saved as 0, so the original
        // number is not kept.
        EXPECT_EQ(SegmentFactory::Instance().GetSerializableType(*made), static_cast<int>(type));
    }
}

TEST_F(TrackModel, AFlipIsDrawnOnlyOutsideTheStoppedEditorAndOnlyForAFlippableSegment) {
    SegmentSequence segment;
    segment.flippable = true;
    // The draw after this seed is the largest there is, so a flip is chosen.
    segment.Init(739806647);
    engine::Platform::SetKind(engine::PlatformKind::Editor);
    engine::Platform::SetPlaying(false);
    EXPECT_FALSE(segment.SelectFlip());
    engine::Platform::SetKind(engine::PlatformKind::Android);
    // Android here stands for any platform other than the editor. The single favourable draw must
    // still be waiting, so this would fail if the call in the stopped editor had used it up.
    EXPECT_TRUE(segment.SelectFlip()) << "the stopped editor drew nothing";
    engine::Platform::SetPlaying(true);

    // Seeds again so that the next draw would choose a flip. The refusal then comes from the
    // flippable flag alone.
    segment.Init(739806647);
    segment.flippable = false;
    EXPECT_FALSE(segment.SelectFlip());
}

TEST_F(TrackModel, CaveLightsLightTheFirstWaypointAndThenOnePastEachSpacing) {
    const WaypointModifierCaveLighting lighting;
    const Color32 grey{127, 127, 127, 255};
    TrackChunk chunk;
    std::vector<TrackWaypoint> points(20);
    // The distances begin at 100, so the lights have to be spaced from the first waypoint and not
    // from zero.
    for (std::size_t i = 0; i < points.size(); ++i) points[i].trackDistanceAbsolute = 100 + 3 * static_cast<float>(i);
    lighting.Modify(chunk, points);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // With points 3 apart, every seventh is lit: 18 past the last light is not yet enough and
        // 21 is. The points between are set to grey.
        const Color32 expected = i % 7 == 0 ? Color32::White() : grey;
        EXPECT_TRUE(points[i].trackColor == expected && points[i].sidewallColor == expected) << i;
    }
    std::vector<TrackWaypoint> alone(1);
    alone[0].trackColor = grey;
    lighting.Modify(chunk, alone);
    // A list of one waypoint is left as it was, without the white that the first of a longer list
    // gets.
    EXPECT_TRUE(alone[0].trackColor == grey);

    const auto& factory = WaypointModifierFactory::Instance();
    EXPECT_TRUE(dynamic_cast<WaypointModifierCaveLighting*>(factory.GetInstance(1).get()));
    // An unknown id gives a modifier object of type None, not null.
    EXPECT_EQ(dynamic_cast<WaypointModifier&>(*factory.GetInstance(2)).type, WaypointModifierType::None);
    EXPECT_EQ(factory.GetSerializableType(lighting), 1);
}

TEST_F(TrackModel, EveryGeneratorSurvivesAFile) {
    const auto segment = WindingSegment(TrackMaterialType::kuang);
    const auto& track = segment->chunks[0];
    for (int i = 0; i < 4; ++i) {
        // Gives the four chunks the generator types 1 to 4, so each goes through the writer and
        // the reader once.
        track[i]->sidewallMeshGenerator = SidewallMeshGeneratorFactory::GetGenerator(SidewallMeshGeneratorType(i + 1));
    }
    track[0]->trackMeshGenerator = std::make_shared<TrackMeshGeneratorEmpty>();
    track[1]->extraSidewallMeshGenerator = std::make_shared<ExtraSidewallMeshGeneratorBigCave>();
    track[2]->waypointModifier = std::make_shared<WaypointModifierCaveLighting>();

    const std::string bytes = DataSerializer::Serialize(*segment, SegmentFactory::Instance());
    const RecordPointer read = DataSerializer::Deserialize(bytes, SegmentFactory::Instance());
    ASSERT_TRUE(read);
    // Writing the read segment again has to give the same bytes, which compares the nested chunks
    // and generators without listing their fields. The cast that follows throws if the reader made
    // another type, and the kind is then checked on the object itself.
    EXPECT_EQ(DataSerializer::Serialize(*read, SegmentFactory::Instance()), bytes);
    EXPECT_EQ(dynamic_cast<SegmentSequence&>(*read).chunks[0][3]->waypointInterpolatorType, CurveKind::圆弧曲线);
}

}  // namespace
}  // namespace lumenar
