// The cost of a frame that is not drawn. Build it with optimisation.

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "engine/clocks/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Scenes.h"
#include "support/Floor.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

// Each of the 500 spinners heads a group of 5000 / 500 = 10 nodes, and the first 300 spinners
// carry a collider.
constexpr int kNodes = 5000, kSpinners = 500, kColliders = 300, kRays = 50, kFrames = 2000;
constexpr float kRoadLength = 600;

class Spinner : public Component {
    void Step() override { node->Rotate({0, 180 * Time::Delta(), 0}); }
};

/// Runs down the road again and again, and fires the frame's rays.
class Runner : public Component {
public:
    int hits = 0;

private:
    void Step() override {
        // Going back ten units before the end keeps floor under the runner. At 60 units a second a
        // lap takes just under ten seconds of game time.
        if (node->Position().z > kRoadLength - 10) node->SetPosition({});
        Get<CharacterController>()->Move(Vec3(0, -1, 60) * Time::Delta());
        for (int i = 0; i < kRays; ++i) {
            // The rays form ten columns and five rows. The row comes from the whole-number
            // division i / 10, so ray 23 is in column 3 and row 2 and points to (-0.045, -0.07,
            // 1).
            const Vec3 direction{(i % 10 - 4.5f) * 0.03f, -0.01f - 0.03f * (i / 10), 1};
            hits += Physics::Raycast({node->Position() + Vec3::Up() * 1.5f, direction}, 100).has_value();
        }
    }
};

/// Every collider but the floor's spins, which is the worst case, and every spinner has a mesh, so that culling runs
/// as in play.
void BuildScene() {
    const std::shared_ptr<Mesh> cube = MakePrimitive("Cube");
    SceneTest::Spawn(R"(<Node tag="MainCamera" position="0 3 -5"><Camera farClip="200"/></Node>)");
    // Thirteen pieces of 50 units start at -10, 40 and so on up to 590, so the floor reaches
    // beyond both ends of a lap.
    for (float start = -10; start < kRoadLength; start += 50) {
        std::vector<Vec3> points;
        for (float z = 0; z <= 50; z += 2) points.push_back({0, 0, z});
        LayFloor(points, {0, 0, start});
    }
    for (int i = 0; i < kSpinners; ++i) {
        const Ref<Node> spinner = Node::Create("Spinner");
        // Spinners stand in three lanes, two units apart along the road. From 300 on the places
        // repeat: spinner 300 shares the spot of spinner 0.
        spinner->SetPosition({3.0f * (i % 3 - 1), 1, kRoadLength * (i % kColliders) / kColliders});
        spinner->Add<Spinner>();
        spinner->Add<MeshRenderer>()->mesh = cube;
        // Starts at 1 because the spinner itself is one of the ten nodes, which leaves nine parts
        // to add.
        for (int part = 1; part < kNodes / kSpinners; ++part) Node::Create("Part", spinner);
        if (i >= kColliders) continue;
        // Every fifth collider is an obstacle, which makes 60 obstacles and 240 items.
        spinner->SetLayer(Layers::Index(i % 5 ? "Item" : "Obstacle"));
        spinner->Add<BoxCollider>()->SetTrigger(true);
    }
}

using EngineBenchmark = SceneTest;

TEST_F(EngineBenchmark, BusyFrame) {
    BuildScene();
    const auto runner = Spawn(R"(<Node layer="Player"><CharacterController center="0 1 0"/></Node>)")->Add<Runner>();
    // These frames let the scene settle before the clock is first read.
    RunFrames(10);

    std::vector<double> times;
    for (int frame = 0; frame < kFrames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        RunFrames();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // Sorting turns positions into ranks: of 2000 times, index 1000 is the median and 1980 the
    // 99th percentile.
    std::ranges::sort(times);
    fmt::print("{} nodes, {} stepping, {} colliders, {} rays ({} hits a frame): median {:.3f} ms, p99 {:.3f} ms\n",
               Scenes::NodeCount(), kSpinners, kColliders, kRays, runner->hits / kFrames, times[kFrames / 2],
               times[kFrames * 99 / 100]);
}

}  // namespace
}  // namespace engine
