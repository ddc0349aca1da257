/*
 * Checks the road's looks in two ways: how a material is found by its type, and how a road built
 * with it looks on screen. The picture test walks a table of looks and side walls. For each row it
 * builds the same winding road, bakes it under a fresh node, steps one frame, saves a screenshot
 * and searches it for pixels of the background colour. The material factory has to be in the scene
 * before a road is built, because building looks materials up through it.
 */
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

// A row that leaves out its later fields gets no side wall and no big cave. Look and side together
// name the picture file, so two rows that differ in the cave alone would write to the same file.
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

// The points are children of the rail's node, so their positions add to its own: A lies at 3 1 14,
// B at 0 3 30 and C at -3 2 50.
constexpr std::string_view kRail = R"(<Node position="3 1 14">
    <SRSplineRail splineType="Hermit" Width="0.8" Height="0.6" points="A, B, C" mat="Materials/Road/FoundryBridge"/>
    <Node name="A"/><Node name="B" position="-3 2 16"/><Node name="C" position="-6 1 36"/></Node>)";

std::shared_ptr<SegmentSequence> RoadFor(const View& view) {
    const auto segment = WindingSegment(view.look);
    for (const auto& chunk : segment->chunks[0]) {
        chunk->sidewallMeshGenerator = SidewallMeshGeneratorFactory::GetGenerator(view.side);
        // The cast gives null for a side that is not a hill, and such walls keep the sizes they
        // came with.
        if (auto* hill = dynamic_cast<SidewallMeshGeneratorHill*>(chunk->sidewallMeshGenerator.get())) {
            hill->sidewallLength = 40;
            hill->sidewallAngle = 30;
        }
        if (view.hasBigCave) {
            const auto cavern = std::make_shared<ExtraSidewallMeshGeneratorBigCave>();
            cavern->width = 40;
            cavern->heightAboveFloor = cavern->heightBelowFloor = 30;
            chunk->extraSidewallMeshGenerator = cavern;
        }
        // Whether a look is water is decided by the class of its material in the scene, not by its
        // name. Water then replaces the default floor generator that Chunk has set.
        if (TrackMaterialFactory::Find(view.look).As<TrackMaterialWater>()) {
            chunk->trackMeshGenerator = std::make_shared<TrackMeshGeneratorWater>();
        }
    }
    return segment;
}

TEST_F(TrackLooks, TheFirstChildOfATypeServesItAndTheRestAreNamedInTheLog) {
    // This has to come before the spawn below, while the scene has no factory to find.
    EXPECT_FALSE(TrackMaterialFactory::Find(Look::kuang));
    EXPECT_TRUE(Logged("No TrackMaterialFactory found!!"));

    const Ref<Node> root = Spawn(R"(<Node><TrackMaterialFactory/>
        <Node name="first"><TrackMaterial type="kuang" WAYPOINT_INTERPOLATION_RESOLUTION="3"/></Node>
        <Node name="bare"/>
        <Node name="second"><TrackMaterial type="kuang"/></Node>
        <Node name="waves"><TrackMaterialWater type="Water"/></Node></Node>)");
    const auto factory = root->Get<TrackMaterialFactory>();
    // The second round checks that a repeated look-up still gives the first child.
    for (int call = 0; call < 2; ++call) {
        EXPECT_EQ(factory->GetMaterial(Look::kuang), root->FindChild("first")->Get<TrackMaterial>());
        EXPECT_TRUE(Logged("Duplicated track material type 'kuang' in child 'second'"));
        EXPECT_TRUE(Logged("The child 'bare' doesn't contain an 'TrackMaterial' component"));
    }
    EXPECT_TRUE(factory->GetMaterial(Look::Water).As<TrackMaterialWater>());
    EXPECT_FALSE(factory->GetMaterial(Look::River));
}

// The pictures are kept in shots/track, for whoever repaints the road.
TEST_F(TrackLooks, EveryLookCoversTheRoadAheadOfARunner) {
    // An offscreen display draws without a window, and its fixed size settles which pixels are
    // checked below.
    engine::Display display({.width = 360, .height = 640, .offscreen = true});
    Spawn(R"(<Node extends="Game/TrackMaterials"/>)");
    // The background has to stay the same colour as the one compared below, or a gap in the road
    // would go unnoticed.
    Spawn(R"(<Node position="0 6 0" rotation="14 0 0"><Camera clear="Color" background="#a8d0f0"/></Node>)");
    const auto folder = std::filesystem::path(engine::kBuildFolder) / "shots/track";
    std::filesystem::create_directories(folder);

    for (const View& view : kViews) {
        const Ref<Node> road = Node::Create("Road");
        RoadBakingTools::CreateSegments(RoadFor(view), road);
        if (view.look == Look::tiegui) Spawn(kRail)->SetParent(road);
        display.SyncSize();
        engine::World::Step(kFrame, true);
        const engine::Image picture = display.Screenshot();
        // The road goes at once, and a rail with it as its child, so that the next picture shows
        // one road.
        road->DestroyNow();

        const std::string name = engine::EnumName(view.look) + "-" + engine::EnumName(view.side);
        // The picture is saved before its pixels are checked, so a look that fails still leaves
        // its file. The first bad pixel ends the whole test.
        EXPECT_TRUE(picture.SavePng(folder / (name + ".png")));
        // At a height of 640 this covers rows 240 to 639 of the middle column, x = 180.
        for (int y = picture.height * 3 / 8; y < picture.height; ++y) {
            ASSERT_NE(picture.At(picture.width / 2, y), (Color32{0xa8, 0xd0, 0xf0, 0xff})) << name << " at " << y;
        }
    }
}

}  // namespace
}  // namespace lumenar
