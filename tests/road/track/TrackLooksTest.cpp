#include "engine/render/Display.h"
#include "engine/resources/BuildPaths.h"
#include "engine/scene/World.h"
#include "road/track/TrackTest.h"
#include "road/track/baking/RoadBakingTools.h"
#include "road/track/scene/TrackMaterialFactory.h"

namespace lumenar {
namespace {

using Look = TrackMaterialType;
using Side = SidewallMeshGeneratorType;
using TrackLooks = engine::SceneTest;

struct View {
    Look look;
    Side side = Side::None;
    bool hasBigCave = false;
};

constexpr View kViews[] = {
    {Look::Snow},
    {Look::Snow, Side::Cave},
    {Look::lubian, Side::Wall},
    {Look::fushijiao},
    {Look::kuang, Side::Cave},
    {Look::tianhuaban, Side::Wall, true},
    {Look::shui},
    {Look::shibancaodi, Side::Hill},
    {Look::suxing},
    {Look::Water},
    {Look::River, Side::Hill},
    {Look::tiegui, Side::Cave},
    {Look::QRN_diban_03_b, Side::Wall},
    {Look::taikong, Side::Cave},
    {Look::tkorvessa},
};

std::shared_ptr<SegmentSequence> RoadFor(const View& view) {
    const auto segment = WindingSegment(view.look);
    for (const auto& chunk : segment->chunks[0]) {
        chunk->sidewallMeshGenerator = SidewallMeshGeneratorFactory::GetGenerator(view.side);
        if (view.hasBigCave) chunk->extraSidewallMeshGenerator = std::make_shared<ExtraSidewallMeshGeneratorBigCave>();
        if (TrackMaterialFactory::Find(view.look).As<TrackMaterialWater>()) {
            chunk->trackMeshGenerator = std::make_shared<TrackMeshGeneratorWater>();
        }
    }
    return segment;
}

// The pictures are kept in shots/track, for whoever repaints the road.
TEST_F(TrackLooks, EveryLookCoversTheRoadAheadOfARunner) {
    engine::Display display({.width = 360, .height = 640, .offscreen = true});
    Spawn(R"(<Node extends="Game/TrackMaterials"/>)");
    Spawn(R"(<Node position="0 6 0" rotation="14 0 0"><Camera clear="Color" background="#a8d0f0"/></Node>)");
    const auto folder = std::filesystem::path(engine::kBuildFolder) / "shots/track";
    std::filesystem::create_directories(folder);

    for (const View& view : kViews) {
        const Ref<Node> road = Node::Create("Road");
        RoadBakingTools::CreateSegments(RoadFor(view), road);
        display.SyncSize();
        engine::World::Step(kFrame, true);
        const engine::Image picture = display.Screenshot();
        road->DestroyNow();

        const std::string name = engine::EnumName(view.look) + "-" + engine::EnumName(view.side);
        EXPECT_TRUE(picture.SavePng(folder / (name + ".png")));
        for (int y = picture.height * 3 / 8; y < picture.height; ++y) {
            ASSERT_NE(picture.At(picture.width / 2, y), (Color32{0xa8, 0xd0, 0xf0, 0xff})) << name << " at " << y;
        }
    }
}

}  // namespace
}  // namespace lumenar
