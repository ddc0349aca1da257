/*
 * Drives a character over generated floors, steps, slopes and walls and checks its position,
 * ground contact and hits. PlaceAt sets the runner down and must come before a run, since it also
 * clears the fall speed left by the last one. Run then moves it frame by frame, and the result of
 * each move decides whether gravity builds up for the next.
 */
#include "engine/physics/CharacterController.h"

#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "support/Floor.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

class BumpLog : public Component {
public:
    std::set<std::string> names;

private:
    void OnControllerHit(const ControllerHit& hit) override { names.insert(hit.collider->node->Name()); }
};

class CharacterControllerTest : public SceneTest {
protected:
    void PlaceAt(Vec3 position) {
        runner->SetPosition(position);
        // Setting the position alone does not test for ground; this short move down settles the
        // runner and brings IsGrounded up to date.
        controller->Move(Vec3::Down() * 0.1f);
        fallSpeed = 0;
    }
    /// Gravity acts only off the ground, as it does for the game's runners.
    void Run(Vec3 velocity, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            controller->Move((velocity + Vec3::Down() * fallSpeed) * kFrame);
            // Read after the move, so the fall speed gained in one frame takes effect in the next,
            // and landing clears it.
            fallSpeed = controller->IsGrounded() ? 0 : fallSpeed + 40 * kFrame;
        }
    }

    Ref<Node> runner = Spawn(R"(<Node layer="Player"><CharacterController center="0 1 0"/></Node>)");
    Ref<CharacterController> controller = runner->Get<CharacterController>();
    float fallSpeed = 0;
};

TEST_F(CharacterControllerTest, RunsOverSeamsAndHillsWithoutLosingSpeedLaneOrGround) {
    RandomStream random(3);
    // The second start is far from the origin, where floats near 60000 are about 0.004 apart, so
    // rounding uses up part of the 0.01 tolerance below.
    for (const Vec3 start : {Vec3(0, 0, 0), Vec3(-30000, 900, 60000)}) {
        Vec3 end = start + Vec3::Back() * 2;
        for (int piece = 0; piece < 30; ++piece) {
            const float rise = piece % 3 ? random.Float(-2.5f, 2.5f) : 0;
            const float misfit = random.Float(-0.02f, 0.02f);
            LayFloor({{0, misfit, 0.02f}, {0, rise / 2, 4}, {0, rise, 10}, {0, rise, 40}}, end);
            end += Vec3(0, rise, 40);
        }
        // The 30 pieces are 1200 long. The fastest run covers 80 * 800 / 60, about 1067, and so
        // stays on them.
        for (const float speed : {30.0f, 55.0f, 80.0f}) {
            PlaceAt(start);
            int framesInAir = 0;
            for (int frame = 0; frame < 800; ++frame) {
                const Vec3 before = runner->Position();
                Run({0, 0, speed});
                const Vec3 after = runner->Position();
                // Height is left out: going up or down a hill must not change the forward speed.
                ASSERT_TRUE(Near((after - before).WithY(0), {0, 0, speed * kFrame}, 0.01f)) << speed << " " << frame;
                const auto floor =
                    Physics::Raycast({after + Vec3::Up() * 0.03f, Vec3::Down()}, 5, LayerMask::Of("Ground"));
                ASSERT_FALSE(floor && controller->IsGrounded() && floor->distance > 0.2f) << "it hovers";
                framesInAir += !controller->IsGrounded();
            }
            EXPECT_TRUE(Physics::Raycast({runner->Position() + Vec3::Up(), Vec3::Down()}, 5, LayerMask::Of("Ground")));
            EXPECT_LT(framesInAir, speed > 30 ? 160 : 1) << speed;
            EXPECT_NEAR(runner->Position().x, start.x, 0.01f);
        }
    }
}

TEST_F(CharacterControllerTest, ClimbsLowStepsAndGentleSlopesOnlyAtAnySpeed) {
    const struct {
        float height, depth;
        bool isClimbed;
    } cases[] = {{0.3f, 0, true}, {0.7f, 0, false}, {3, 0, false}, {3, 3.5f, true}, {3, 1.5f, false}};
    // A rise of 3 over 3.5 is about 41 degrees and is climbed, while 3 over 1.5 is about 63 and is
    // not. Passing z = 6 means the runner is beyond the longest slope, which ends at 5.5; even at
    // speed 3 the 180 frames would cover 9.
    for (const auto& [height, depth, isClimbed] : cases) {
        const auto floor = LayFloor({{0, 0, -5}, {0, 0, 2}, {0, height, 2 + depth}, {0, height, 300}});
        for (const float speed : {3.0f, 30.0f, 80.0f}) {
            SCOPED_TRACE(fmt::format("{} high, {} deep, at {}", height, depth, speed));
            PlaceAt({});
            Run({0, 0, speed}, 180);
            EXPECT_EQ(runner->Position().z > 6, isClimbed);
            EXPECT_NEAR(runner->Position().y, isClimbed ? height : 0, 0.05f);
            EXPECT_TRUE(controller->IsGrounded());
        }
        floor->node->DestroyNow();
    }
}

TEST_F(CharacterControllerTest, SlidesAlongWallsPassesTriggersAndTellsWhatItHit) {
    LayFloor({{0, 0, -5}, {0, 0, 100}});
    Spawn(R"(<Node name="Wall" layer="Ground" position="2.5 0 0"><BoxCollider size="1 9 200"/></Node>)");
    Spawn(R"(<Node name="Gate" layer="Obstacle" position="0 0 9"><BoxCollider size="9" isTrigger="true"/></Node>)");
    Spawn(R"(<Node name="Aim" layer="AirWall" position="0 0 20"><BoxCollider size="9"/></Node>)");
    Spawn(R"(<Node name="Post" position="1.49 1 50"><CapsuleCollider radius="1" height="6"/></Node>)");
    const auto bumps = runner->Add<BumpLog>();
    PlaceAt({});
    Run({20, 0, 40}, 60);
    // The wall's face is at x = 2 and the runner stops half a unit short of it, without losing any
    // of its 40 units forward. Gate, a trigger, and Aim, on the AirWall layer, do not hold it up.
    EXPECT_TRUE(Near(runner->Position(), {1.5f, 0, 40}, 0.03f));
    Run({1, 0, 40}, 30);
    // The post stops it at 50 - 1 - 0.5 = 48.5. Its centre is 0.01 to the left, so the runner
    // could slip round it only to the right, where the wall is.
    EXPECT_TRUE(Near(runner->Position(), {1.5f, 0, 48.5f}, 0.05f));
    EXPECT_THAT(bumps->names, testing::ElementsAre("Floor", "Post", "Wall"));
}

TEST_F(CharacterControllerTest, LeavesTheGroundByAJumpAndNeverFallsThroughIt) {
    LayFloor({{0, 0, -5}, {0, 0, 100}});
    PlaceAt({});
    Run({0, 5, 80});
    EXPECT_FALSE(controller->IsGrounded());
    // One huge step down must still end on the floor instead of passing through it.
    controller->Move({0, -500, 1});
    EXPECT_TRUE(controller->IsGrounded());
    controller->Move({});
    EXPECT_TRUE(controller->IsGrounded());

    for (const float depth : {0.1f, 0.5f, 1.2f}) {
        // Starts below the surface; the short move in PlaceAt has to lift the runner back to
        // height 0.
        PlaceAt({0, -depth, 47});
        EXPECT_TRUE(Near(runner->Position(), {0, 0, 47}, 0.02f)) << "placed " << depth << " deep";
    }
}

TEST_F(CharacterControllerTest, KeepsToASlopeWhenRunAlongItAndCanJumpOffIt) {
    for (const float rise : {-30.0f, 30.0f}) {
        const auto floor = LayFloor({{0, -rise, -100}, {0, rise, 100}});
        // The floor passes through the origin at about 17 degrees. Going downhill, the velocity
        // already follows the surface, so losing contact would mean that the controller itself let
        // go.
        const Vec3 along = Vec3(0, rise, 100).Normalized() * 80;
        PlaceAt({});
        for (int frame = 0; frame < 30; ++frame) {
            Run(along);
            ASSERT_TRUE(controller->IsGrounded()) << rise;
        }
        Run(along + Vec3::Up() * 10);
        EXPECT_FALSE(controller->IsGrounded()) << rise;
        floor->node->DestroyNow();
    }
}

}  // namespace
}  // namespace engine
