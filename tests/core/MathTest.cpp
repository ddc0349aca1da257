/*
 * Checks the math helpers against values worked out by hand, then a render queue component, the
 * record of visited pages and the catalogue readers. The math tests call static functions or one
 * shared instance and need no scene. The later ones use a fixture, because they spawn nodes, run
 * frames, store preferences or build in resources. Many cases sit on an edge: a segment without
 * length, a time outside 0 to 1, an empty range.
 */
#include "core/CoreTest.h"
#include "core/math/GoldMathUtils.h"
#include "core/math/VelkoMathUtil.h"
#include "core/preferences/PlayerUtils.h"
#include "core/util/GameUtil.h"
#include "core/util/ParserUtil.h"
#include "core/util/RenderQ.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace lumenar {
namespace {

using engine::Near;

TEST(Math, DegenerateInputGivesNumbers) {
    // Starts at 1 so that the 0 expected below must have been written by the call.
    float t = 1;
    EXPECT_TRUE(Near(MathUtils::ProjectPointToLineSegment({1, 2, 3}, {1, 2, 3}, {}, t), {1, 2, 3}));
    EXPECT_EQ(t, 0);
    // Seen from above this vertical segment has no length, so dividing by it must be avoided just
    // as for two equal points.
    EXPECT_EQ(MathUtils::ProjectPointToLineSegmentIgnoringYAndReturnT({}, {0, 5, 0}, {1, 1, 1}), 0);
    EXPECT_EQ(VelkoMathUtil::Instance().PointToLine({}, {}, {1, 0, 0}), 0);
    // Opposite ends turn through the perpendicular quaternion and stay of unit length.
    EXPECT_EQ(GoldMathUtils::Slerp({0, 0, 0, 1}, {0, 0, 0, -1}, 0).w, 1);
    const Quat opposite = GoldMathUtils::Slerp({0, 0, 0, 1}, {0, 0, 0, -1}, 0.3f);
    // Three tenths of the quarter circle to the perpendicular quaternion is 27 degrees, hence z =
    // -sin 27°, about -0.454.
    EXPECT_NEAR(opposite.z, -std::sin(0.15f * engine::kPi), 1e-5f);
    EXPECT_NEAR(GoldMathUtils::GetQuatLength(opposite), 1, 1e-5f);
    // The ramp out begins at 1 and has no length here, yet the end of the curve must still be 1.
    EXPECT_EQ(GoldMathUtils::Ease(1, 0.3f, 1), 1);
}

TEST(Math, AShotMeetsAMovingTargetUnlessItIsOutrun) {
    Vec3 aim;
    // After 2 seconds the target stands at (6, 0, 8), 10 units away, which is just what a shot at
    // speed 5 covers in that time.
    EXPECT_TRUE(MathUtils::CalculateIntersection({}, {0, 0, 8}, {3, 0, 0}, 5, aim));
    EXPECT_TRUE(Near(aim, {6, 0, 8}));
    EXPECT_FALSE(MathUtils::CalculateIntersection({}, {0, 0, 8}, {0, 0, 9}, 5, aim));
    // A failed search sets the aim to zero; it doesn't leave the earlier (6, 0, 8) in place.
    EXPECT_TRUE(Near(aim, {}));
}

TEST(Math, CurvesPassThroughTheirKeys) {
    const Quat a = Quat::Euler(0, 10, 0), b = Quat::Euler(0, 40, 0), c = Quat::Euler(0, 70, 0);
    // The keys are evenly spaced at 10, 40 and 70 degrees, so the control rotation falls on the
    // middle key itself.
    EXPECT_LT(Angle(GoldMathUtils::GetSquadIntermediate(a, b, c), b), 0.1f);
    EXPECT_LT(Angle(GoldMathUtils::GetQuatSquad(0.5f, a, c, a, c), b), 0.1f);
    EXPECT_NEAR(GoldMathUtils::Ease(0.5f, 0.3f, 0.7f), 0.5f, 1e-5f);
    // A sine ramp in to 0.2, a steady run to 0.6 and a longer sine ramp out.
    for (const auto& [t, eased] : {std::pair{0.0f, 0.0f}, {0.1f, 0.047690f}, {0.4f, 0.418588f}, {0.8f, 0.904620f},
                                   {1.0f, 1.0f}}) {
        // A sine ramp counts for 2/π of its length, so the whole weighs 0.1273 + 0.4 + 0.2546 =
        // 0.7820. At t = 0.4 the ramp in and half of the steady run are done: (0.1273 + 0.2) /
        // 0.7820 = 0.4186.
        EXPECT_NEAR(GoldMathUtils::Ease(t, 0.2f, 0.6f), eased, 1e-5f) << t;
    }
    EXPECT_TRUE(Near(MathUtils::CubicInterpolation({9, 9, 9}, {}, {1, 2, 3}, {7, 0, 0}, 1), {1, 2, 3}));
    // The plane is y = 2: a point 3 above it lands 3 below, at y = -1.
    EXPECT_TRUE(Near(MathUtils::CalculateReflectionMatrix({0, 1, 0, -2}).TransformPoint({1, 5, 0}), {1, -1, 0}));
    // Half of 255 is 127.5, and the fraction is cut off.
    EXPECT_EQ(MathUtils::Lerp(Color32{}, Color32::White(), 0.5f).r, 127);
    EXPECT_NEAR(MathUtils::InvSqrt(4), 0.5f, 0.002f);
}

TEST(Math, RotationPathsTurnByAngleAndStartAtTheirKeys) {
    const Quat from = Quat::Euler(0, 10, 0), to = Quat::Euler(0, 90, 0);
    EXPECT_LT(Angle(GoldMathUtils::Slerp(from, to, 0.25f), Quat::Euler(0, 30, 0)), 0.01f);
    EXPECT_LT(Angle(GoldMathUtils::Slerp(from, to, 1.5f), Quat::Euler(0, 130, 0)), 0.01f) << "t is not clamped";
    // Equal ends have no angle between them, and the sine of that angle must not become a divisor.
    for (const float t : {0.0f, 0.4f, 1.0f}) EXPECT_TRUE(GoldMathUtils::Slerp(to, to, t) == to) << t;
    // The control rotations are the ends swapped, which shows that they have no pull at t = 0 and
    // t = 1.
    EXPECT_LT(Angle(GoldMathUtils::GetQuatSquad(0, from, to, to, from), from), 0.01f);
    EXPECT_LT(Angle(GoldMathUtils::GetQuatSquad(1, from, to, to, from), to), 0.01f);
    const Quat log = GoldMathUtils::GetQuatLog(to);
    // The logarithm holds the axis times half the angle in radians, so a turn of 90 degrees gives
    // 45.
    EXPECT_NEAR(log.y, 45 * engine::kDegToRad, 1e-5f);
    EXPECT_EQ(log.w, 0);
    EXPECT_LT(Angle(GoldMathUtils::GetQuatExp(log), to), 0.01f);
    EXPECT_TRUE(GoldMathUtils::GetQuatLog({0, 0, 0, 1}) == (Quat{0, 0, 0, 0}));
    EXPECT_EQ(GoldMathUtils::GetQuatExp({0, 0, 0, 0}).w, 1);
}

TEST(Math, ProjectionsSeenFromAboveIgnoreHeightAndClampToTheEnds) {
    const Vec3 a{0, 5, 0}, b{10, 0, 0};
    EXPECT_EQ(MathUtils::ProjectPointToLineSegmentIgnoringYAndReturnT(a, b, {5, 100, 0}), 0.5f);
    float t = 0;
    EXPECT_TRUE(Near(MathUtils::ProjectPointToLineSegmentIgnoringY(a, b, {15, 0, 3}, t), b));
    EXPECT_EQ(t, 1.5f) << "handed out unclamped";
    // Height follows the segment beyond its end: 5 - 1.5 * 5 = -2.5.
    EXPECT_TRUE(Near(MathUtils::ProjectPointToLineSegmentIgnoringYWithoutClamping(a, b, {15, 0, 3}), {15, -2.5f, 0}));
    EXPECT_TRUE(Near(MathUtils::ProjectPointToLineSegment(a, b, {-10, 0, 0}, t), a));
    // In three dimensions t is (-100 + 25) / 125 = -0.6, again handed out unclamped while the
    // point stops at the start.
    EXPECT_LT(t, 0);
    // The hero's place along a stretch of road, unclamped and measured in three dimensions.
    const VelkoMathUtil& line = VelkoMathUtil::Instance();
    EXPECT_EQ(line.PointToLine({}, {2, 0, 0}, {2, 0, 0}), 1);
    // Only the part along the line counts: (3, 4, 0) · (2, 0, 0) / 4 = 1.5, whatever the distance
    // to the side.
    EXPECT_EQ(line.PointToLine({}, {2, 0, 0}, {3, 4, 0}), 1.5f);
    EXPECT_EQ(line.PointToLine({0, 2, 0}, {0, 4, 0}, {9, 3, 9}), 0.5f);
    EXPECT_TRUE(Near(MathUtils::BezierDeCasteljau({}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}, 1.5f), {3, 0, 0}));
    // Unlike the curve above, this one runs on past its end: at t = 1.5 the weights are -1.5 for
    // the middle point and 2.25 for the last.
    EXPECT_TRUE(Near(MathUtils::BezierInterpolation({}, {1, 1, 0}, {2, 0, 0}, 1.5f), {3, -1.5f, 0}));
}

TEST(Math, SmoothDampArrivesWithoutPassingItsTarget) {
    // The velocity is carried from call to call, so it has to outlive the loop.
    float velocity = 0, value = 0;
    for (int frame = 0; frame < 200; ++frame) {
        value = MathUtils::SmoothDamp(value, 10, velocity, 0.3f, engine::kInfinity, 1 / 60.0f);
        ASSERT_LE(value, 10) << frame;
    }
    EXPECT_NEAR(value, 10, 1e-3f);
    velocity = 4;
    EXPECT_EQ(MathUtils::SmoothDamp(3, 10, velocity, 0.3f, 1, 0), 3);
    EXPECT_EQ(velocity, 4) << "no time, no change";
    // The assignment yields the variable itself, so it clears the 4 and can still be passed by
    // reference. With the gap of 10 cut to 1, the first step is a tenth of what it would be.
    EXPECT_NEAR(MathUtils::SmoothDamp(0, 10, velocity = 0, 1, 1, 0.01f), 0.00019f, 1e-5f) << "at most 1 per second";
}

TEST(Math, RootsComeInOrderAndShufflesKeepEveryNumber) {
    using Roots = std::optional<std::array<float, 2>>;
    // With a = 0 the equation is linear and its one root is given twice. An equation that any x
    // solves gives zeros, and one without a real root gives no value.
    const std::pair<std::array<float, 3>, Roots> quadratics[] = {
        {{0, 0, 0}, std::array{0.0f, 0.0f}}, {{0, 0, 1}, std::nullopt}, {{0, 2, -4}, std::array{2.0f, 2.0f}},
        {{1, 0, 1}, std::nullopt},           {{1, -3, 2}, std::array{1.0f, 2.0f}}};
    for (const auto& [abc, roots] : quadratics) EXPECT_EQ(MathUtils::SolveQuadratic(abc[0], abc[1], abc[2]), roots);
    // The normal decides the sign: turning it over turns -90 into 90.
    EXPECT_EQ(MathUtils::AngleSigned({1, 0, 0}, {0, 0, 1}, {0, 1, 0}), -90);
    EXPECT_EQ(MathUtils::AngleSigned({1, 0, 0}, {0, 0, 1}, {0, -1, 0}), 90);

    // The upper bound is left out, so equal bounds give an empty array and only reversed ones
    // throw.
    EXPECT_TRUE(MathUtils::RandomArrayInRange(3, 3).empty());
    EXPECT_EQ(MathUtils::RandomArrayInRange(0, 1), std::vector{0});
    EXPECT_THAT(MathUtils::RandomArrayInRange(5, 12), testing::UnorderedElementsAre(5, 6, 7, 8, 9, 10, 11));
    EXPECT_THROW(MathUtils::RandomArrayInRange(2, 1), std::invalid_argument);
}

TEST(Math, ADrawFallsIntoItsBand) {
    const int rates[] = {10, 20, 30};
    // The rates are widths laid end to end, with limits at 10, 30 and 60. A draw of 60 lies past
    // the last band and falls back to the first.
    const std::pair<int, int> cases[] = {{-1, 0}, {9, 0}, {10, 1}, {29, 1}, {30, 2}, {60, 0}};
    for (const auto& [draw, band] : cases) EXPECT_EQ(GameUtil::GetIDByRateArray(rates, draw), band) << draw;
}

class Helpers : public CoreTest {};

TEST_F(Helpers, ARenderQueueIsPinnedAtOnceAndAgainOnlyWhenItChanges) {
    const Ref<Node> node = Spawn("<Node><MeshRenderer/><RenderQ renderQueue='3200'/></Node>");
    const auto material = node->Get<engine::Renderer>()->OwnMaterial();
    // Read before any frame has run, so the queue must already be set while the node is spawned.
    EXPECT_EQ(material->renderQueue, 3200);

    material->renderQueue = 2000;
    RunFrames();
    // The component's own value is still 3200, so it doesn't overwrite a queue set by hand.
    EXPECT_EQ(material->renderQueue, 2000);
    node->Get<RenderQ>()->renderQueue = 3300;
    RunFrames();
    EXPECT_EQ(material->renderQueue, 3300);
    material->renderQueue = 2000;
    RunFrames();
    EXPECT_EQ(material->renderQueue, 2000);
}

TEST_F(Helpers, APageIsNewUntilItsVisitIsSaved) {
    EXPECT_TRUE(GameUtil::isFirstEnterPage("pets"));
    GameUtil::SaveEnterPage("pets");
    EXPECT_FALSE(GameUtil::isFirstEnterPage("pets"));
    EXPECT_TRUE(GameUtil::isFirstEnterPage("roles"));
    EXPECT_EQ(PlayerUtils::GetInt("enter_pets"), 1);
}

TEST_F(Helpers, TheCataloguesReadEveryRowOrNothing) {
    using catalogue::ParserUtil;
    EXPECT_THROW(ParserUtil::parserRoles(), engine::ContentError) << "no catalogue";
    BuildIn("data/roles.xml", R"(<itemslist><items>
        <role id="7" name="Rook" price="90" skill="dash" description="fast" attr1="1" attr2="2" attr3="3" attr4="4"
              attr5="5"/>
        <role id="3" name="Wren" price="0" skill="" description="" attr1="" attr2="" attr3="" attr4="" attr5="x"/>
        </items></itemslist>)");
    const auto roles = ParserUtil::parserRoles();
    ASSERT_EQ(roles.size(), 2u);
    // Rows keep the order of the text, not that of their ids.
    EXPECT_EQ(std::tie(roles[0].ID, roles[0].name, roles[0].skill, roles[0].attr5), std::tuple(7, "Rook", "dash", "5"));
    EXPECT_EQ(std::tie(roles[1].ID, roles[1].attr5), std::tuple(3, "x"));

    BuildIn("data/store.xml", R"(<itemslist><items>
        <item id="1" bigspriteName="big" smallspriteName="small" price="5" title="t" description="d"
              buttonspriteName="b"/>
        <item id="two" bigspriteName="" smallspriteName="" price="" title="" description="" buttonspriteName=""/>
        </items></itemslist>)");
    // Returns "read" when nothing was thrown. Neither expected message contains that word, so a
    // load that wrongly succeeds fails the check.
    const auto error = [] {
        try {
            ParserUtil::parserStoreItems();
        } catch (const engine::ContentError& caught) {
            return std::string(caught.what());
        }
        return std::string("read");
    };
    // The first row is well formed, yet the bad id in the second makes the whole load throw.
    EXPECT_THAT(error(), testing::HasSubstr("whole number as id"));
    BuildIn("data/store.xml", R"(<itemslist><items><item id="1" bigspriteName="big"/></items></itemslist>)");
    EXPECT_THAT(error(), testing::HasSubstr("smallspriteName"));
}

}  // namespace
}  // namespace lumenar
