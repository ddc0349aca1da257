/*
 * Times how long a stored piece of road takes to become a usable one, and fails when the median
 * reaches 5 ms. The piece is serialized once, and then each round reads the bytes, builds the
 * segment and casts one ray before the clock stops.
 */
#include <chrono>

#include "engine/physics/Physics.h"
#include "road/data/DataSerializer.h"
#include "road/track/TrackTest.h"
#include "road/track/baking/RoadBakingTools.h"

namespace lumenar {
namespace {

using TrackBenchmark = engine::SceneTest;

TEST_F(TrackBenchmark, ReadingAndBuildingA300UnitPieceTakesUnder5Ms) {
    constexpr int kRounds = 101;
    Spawn(R"(<Node extends="Game/TrackMaterials"/>)");
    const auto authored = WindingSegment();
    // The cave generators must be set before the piece is serialized, so that the bytes contain
    // them and every round builds their walls.
    for (const auto& chunk : authored->chunks[0]) {
        chunk->sidewallMeshGenerator = std::make_shared<SidewallMeshGeneratorCave>();
        chunk->extraSidewallMeshGenerator = std::make_shared<ExtraSidewallMeshGeneratorBigCave>();
    }
    const std::string bytes = DataSerializer::Serialize(*authored, SegmentFactory::Instance());

    std::vector<double> milliseconds;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        const Ref<Node> piece = Node::Create("Piece");
        const RecordPointer read = DataSerializer::Deserialize(bytes, SegmentFactory::Instance());
        RoadBakingTools::CreateSegments(std::dynamic_pointer_cast<Segment>(read), piece);
        // Colliders put off their work until the first question.
        ASSERT_TRUE(engine::Physics::Raycast({{0, 1, 5}, Vec3::Down()}));
        milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        // Removed after the clock has stopped, so clearing up is not timed and the next round's
        // ray cannot hit this round's floor.
        piece->DestroyNow();
        RunFrames();
    }
    std::ranges::sort(milliseconds);
    fmt::print("read and build 300 units: median {:.3f} ms, worst {:.3f} ms\n", milliseconds[kRounds / 2], milliseconds.back());
    // With 101 rounds, index 50 is the exact middle: fifty times lie on either side.
    EXPECT_LT(milliseconds[kRounds / 2], 5);
}

}  // namespace
}  // namespace lumenar
