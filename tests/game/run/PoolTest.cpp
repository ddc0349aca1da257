/*
 * Checks the run's object pool and the scenery that draws on it or stands beside it: buildings
 * shown by plans, merged meshes and light maps, effects, sky, cut scenes and quality settings. The
 * tests build small scenes from markup or code, step the game's clock with RunFrames, RunSeconds
 * or RunUntil, and then read nodes, materials and logged lines. PoolTest supplies the
 * SpawnManager, whose copies go out by number or by template and come back to wait under a name.
 * QualityManager::isLow and Master::gameState are static and outlive a test's scene, so the tests
 * that change them put them back before they end.
 */
#include <numbers>
#include <set>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorChart.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/app/Platform.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/resources/Assets.h"
#include "engine/storage/Files.h"
#include "engine/storage/SaveFolder.h"
#include "engine/ui/Immediate.h"
#include "core/log/Log.h"
#include "core/log/VelkoLog.h"
#include "game/hero/control/PlayerControl.h"
#include "game/run/buildings/BuildComponent.h"
#include "game/run/buildings/BuildGroup.h"
#include "game/run/buildings/CombineBuildMaterial.h"
#include "game/run/debug/Scroll.h"
#include "game/run/effects/Facing.h"
#include "game/run/effects/MaterialEffects.h"
#include "game/run/effects/PropAnimation.h"
#include "game/run/effects/Sky.h"
#include "game/run/flow/GameControl.h"
#include "game/run/flow/LevelCGCtrl.h"
#include "game/run/flow/Master.h"
#include "game/run/flow/QualityManager.h"
#include "game/run/goals/LevelModelManager.h"
#include "game/run/pool/AssetManager.h"
#include "game/run/pool/PrefabLightData.h"
#include "game/run/pool/SpawnManager.h"
#include "game/run/streaming/GroundManager.h"
#include "support/SceneTest.h"

namespace lumenar {
namespace {

using engine::Camera, engine::MeshRenderer;

// GoogleTest constructs the fixture anew for each test, so a test may fill the pool or add to its
// tables without the next one seeing it.
class PoolTest : public engine::SceneTest {
protected:
    // Prefabs are asked for by a number that counts from 1: Plain is number 1, and the dash leaves
    // number 2 in the list without a template. Plain is the pickup as well, so preloaded coins
    // show up in FreeCount("Plain").
    const Ref<SpawnManager> pool = Spawn(R"(<Node>
        <SpawnManager prefabs="@Templates/Plain, -" pickups="@Templates/Plain" builds="@装饰物/Test/TestPost" CoinNum="20"/>
        <AssetManager/><LevelModelManager/>
    </Node>)")
                                       ->Get<SpawnManager>();
};

// The waiting copies form a queue: the oldest leaves first, a copy put back twice holds one place,
// and an entry whose node has died is passed over.
TEST_F(PoolTest, HandsOutTheLongestWaitingCopyOnceAndSkipsDestroyedOnes) {
    const auto take = [&] { return pool->GetSpawnObject(SpawnType::障碍物, 1); };
    // Nothing waits yet, so both takes make new copies. The third copy is made from the template
    // directly, which shows that the pool also accepts nodes it did not hand out.
    const Ref<Node> doomed = take(), first = take(), second = Instantiate(pool->prefabs[0]);
    // The copy named first goes in twice. If the repeat were queued too, the take after next would
    // return it again while it is already in use.
    for (Ref<Node> copy : {doomed, first, second, first}) pool->PutbackSpawnObject(copy);
    // The destroyed node was put back first, so it is the head of the queue and the next take has
    // to step over it to reach a live copy.
    doomed->DestroyNow();

    EXPECT_EQ(take(), first);
    // GetSpawnObject hands out a copy that is detached and switched off, so the caller has to
    // place it and activate it.
    EXPECT_FALSE(first->Parent() || first->IsActiveSelf());
    EXPECT_EQ(pool->GetObjectFromPool(1), second);
    // Unlike GetSpawnObject, this way of taking a copy leaves it beneath the pool's own node.
    EXPECT_EQ(second->Parent(), pool->node);
    EXPECT_EQ(pool->FreeCount("Plain"), 0);
    // Only 1 has a template: -1 and 0 lie before the first number, 2 is the dash and 3 is past the
    // end. The answer is an empty reference and a logged line.
    for (int id : {-1, 0, 2, 3}) EXPECT_FALSE(pool->GetSpawnObject(SpawnType::障碍物, id)) << id;
    EXPECT_TRUE(Logged("GetSpawnObject 障碍物: no template numbered 0"));
    EXPECT_FALSE(pool->GetObjectFromPool(2));
    EXPECT_TRUE(Logged("ID: 2 的障碍物不存在！"));
    EXPECT_FALSE(pool->GetBossObject(1));
    EXPECT_TRUE(Logged("GetBossObject: no boss numbered 1"));
}

// PutbackSpawnObject files a copy under the name of its template even after a rename, while
// AddObjectToPool goes by the name the node bears at that moment. The same template can therefore
// have copies waiting under two names.
TEST_F(PoolTest, AGivenBackCopyWaitsUnderItsTemplatesNameOrUnderItsOwn) {
    const Ref<Node> made = pool->GetSpawnObject(SpawnType::障碍物, 1);
    EXPECT_EQ(made->Name(), "Plain");
    // A new copy comes into being 1000 units up, so a caller that wants it in view has to move it.
    EXPECT_TRUE(Near(made->Position(), {0, 1000, 0}));

    const Ref<Node> suffixed = Instantiate(pool->prefabs[0]), kept = Instantiate(pool->prefabs[0]);
    suffixed->SetName("Plain(Clone)");
    kept->SetName("Plain(Clone)");
    pool->PutbackSpawnObject(suffixed);
    pool->AddObjectToPool(kept);
    // The second call finds the node already waiting, logs that and leaves the count at 1.
    pool->AddObjectToPool(kept);
    EXPECT_EQ(pool->FreeCount("Plain"), 1);
    EXPECT_EQ(pool->FreeCount("Plain(Clone)"), 1);
    EXPECT_TRUE(Logged("Plain(Clone) already exist"));

    // Clean empties the lists under both names. The frames that follow give deferred destruction
    // time to finish before the pool is asked again.
    pool->Clean();
    RunFrames(3);
    EXPECT_EQ(pool->FreeCount("Plain") + pool->FreeCount("Plain(Clone)"), 0);
    EXPECT_NE(pool->GetSpawnObject(SpawnType::障碍物, 1), suffixed);
}

// Initialize works through its list over several frames and reports through the callback, so the
// test looks at the progress twice on the way and at the pool only after the end.
TEST_F(PoolTest, APreloadingListReplacesTheTablesAndItsBadEntriesAreSkipped) {
    LevelModelManager::Instance()->levelID = 77;
    // The coins add their tenth to whatever the scene's assets left, and give the frame back after every tenth coin.
    AssetManager::Instance()->loadPercent = 0.5f;
    bool isDone = false;
    pool->Initialize([&] { isDone = true; });
    // Read after Initialize has begun, because that call can change CoinNum. With 20 coins, one
    // share is 0.1 / 20 = 0.005.
    const float perCoin = 0.1f / static_cast<float>(pool->CoinNum);
    // The first coin is made inside the call itself, so the progress already stands at 0.505
    // before a frame has run.
    EXPECT_NEAR(AssetManager::Instance()->loadPercent, 0.5f + perCoin, 1e-5f);
    // With 11 coins or fewer, the next frame would finish the coins and go on to later steps, and
    // the sum below would no longer hold.
    ASSERT_GT(pool->CoinNum, 11);
    RunFrames(1);
    // One frame makes ten more coins: 0.5 + 11 * 0.005 = 0.555.
    EXPECT_NEAR(AssetManager::Instance()->loadPercent, 0.5f + 11 * perCoin, 1e-5f);
    ASSERT_TRUE(RunUntil([&] { return isDone; }));

    EXPECT_EQ(pool->FreeCount("Plain"), 20);
    EXPECT_EQ(pool->FreeCount("TestPost"), 3);
    // Number 1 was Plain in the fixture's table. It finds nothing now, although 20 nodes named
    // Plain are waiting, because the list has put other tables in place.
    EXPECT_FALSE(pool->GetObjectFromPool(1));
    // The 0.5 from the start and the coins' 0.1 make 0.6, so the steps after the coins brought the
    // other 0.325. The bar need not be full when the callback comes.
    EXPECT_FLOAT_EQ(AssetManager::Instance()->loadPercent, 0.925f);
    for (const char* line : {"Build: Absent", "Obstacle: 9", "Monster: 0"}) EXPECT_TRUE(Logged(line)) << line;
}

// Low quality changes two counts: the coins are halved, and the copies asked for by one list entry
// are cut to at most five.
TEST_F(PoolTest, LowQualityHalvesTheCoinsAndCapsACopyCountAtFiveAndSixEntriesFillTheBar) {
    LevelModelManager::Instance()->levelID = 78;
    QualityManager::isLow = true;
    bool isDone = false;
    pool->Initialize([&] { isDone = true; });
    // EXPECT rather than ASSERT, because a failed ASSERT would leave the function here and the
    // static flag would stay on for the tests that follow.
    EXPECT_TRUE(RunUntil([&] { return isDone; }));
    QualityManager::isLow = false;

    // CoinNum itself holds the reduced number, and it equals the count of copies actually made.
    EXPECT_EQ(pool->CoinNum, 100);
    EXPECT_EQ(pool->FreeCount("Plain"), 100);
    EXPECT_EQ(pool->FreeCount("TestPost"), 5);
    EXPECT_FLOAT_EQ(AssetManager::Instance()->loadPercent, 1.0f);
}

// Showing a plan merges its posts into one mesh and takes the renderers off the single posts. A
// copy that went back to the pool like that would be invisible at its next use, so DestroyBuild
// has to restore mesh, material and light map values first.
TEST_F(PoolTest, MergedBuildingsGetTheirMeshesBackBeforeTheyArePooled) {
    const Ref<MeshRenderer> original = pool->builds[0]->Get<MeshRenderer>();
    // Values that differ from a renderer's defaults are set on the template, so a restored copy
    // cannot match them by chance.
    original->lightmapIndex = 7;
    original->lightmapScaleOffset = {0.5f, 0.5f, 0.25f, 0};
    const Ref<BuildGroup> plan = Node::Create()->Add<BuildGroup>();
    plan->buildList.assign(2, {.buildName = "TestPost", .localScale = Vec3::One()});
    plan->Init({});
    plan->ShowBuild();
    // Two posts were listed, yet a single renderer is left under the plan: the merged one.
    EXPECT_EQ(plan->node->GetAllInChildren<MeshRenderer>().size(), 1u);

    plan->DestroyBuild();
    RunFrames();
    ASSERT_EQ(pool->FreeCount("TestPost"), 2);
    // Asking by template takes one of the two waiting posts, so this is a copy that went through
    // the merge and back.
    const Ref<MeshRenderer> restored = pool->GetSpawnObjectByPrefab(pool->builds[0])->Get<MeshRenderer>();
    EXPECT_EQ(restored->mesh, original->mesh);
    EXPECT_EQ(restored->SharedMaterial(), original->SharedMaterial());
    EXPECT_EQ(restored->lightmapIndex, 7);
    EXPECT_EQ(restored->lightmapScaleOffset, engine::Vec4(0.5f, 0.5f, 0.25f, 0));
    // The test wrote to the template itself. Without these two lines, copies made from it later
    // would still carry light map 7.
    original->lightmapIndex = -1;
    original->lightmapScaleOffset = {1, 1, 0, 0};
}

// A static show puts up the whole plan in one call. Buildings whose template carries the merge
// component are gathered under one node for each name, the others stand directly on the plan, and
// the floor takes its light maps from the record or has them cleared.
TEST_F(PoolTest, AStaticShowGathersTaggedBuildingsByNameAndLightsTheFloorFromItsBakedRecordOrNotAtAll) {
    const auto folder = engine::SaveFolder::Path() / "built-in";
    ASSERT_TRUE(engine::Files::Write(folder / "装饰物/Test/Pillar.xml", R"(<Node><MeshRenderer mesh="Cube"/></Node>)"));
    // The folder has to be mounted before the next line, or Templates::Require could not find the
    // Pillar just written there.
    engine::Assets::Mount(folder);
    pool->builds.push_back(Templates::Require("装饰物/Test/Pillar"));
    Node::Create("Road")->Add<GroundManager>();  // outside level mode, whatever the plan's own load type
    const Ref<Node> piece = Spawn(R"(<Node name="Road_1_5"><Node name="model">
        <Node name="Floor"><MeshRenderer mesh="Quad"/></Node><Node name="Shoulder"><MeshRenderer mesh="Quad"/></Node>
    </Node></Node>)");
    const Ref<BuildGroup> plan = Node::Create("装饰方案1", piece)->Add<BuildGroup>();
    // The order matters for the checks below: builds keeps one slot for each list entry, so the
    // unknown name leaves slot 1 empty and Pillar stays at slot 2.
    for (const char* name : {"TestPost", "Nothing", "Pillar", "TestPost"}) {
        plan->buildList.push_back({.buildName = name, .localPosition = {0, 0, 10}, .localScale = Vec3::One()});
    }
    // The renderers come in the order of the nodes, Floor and then Shoulder, and the baked records
    // are matched to them by that position.
    const auto floor = piece->FindChild("model")->GetAllInChildren<MeshRenderer>();
    RoadBakingData baked;
    baked.roadBakingData = {{}, {}};
    baked.roadBakingData[0].lightmapIndex = 2;
    baked.roadBakingData[0].lightmapTilingOffset = {0.5f, 0.5f, 0, 0.5f};
    baked.roadBakingData[1].lightmapIndex = 4;

    // The load type passed here would permit dynamic loading, but without a level run the plan is
    // static all the same.
    plan->Init(BuildLoadType::允许动态加载);
    ASSERT_TRUE(plan->IsBuildLoadStatic());
    // The record has to be handed over before ShowBuild, which is the call that lights the floor
    // from it.
    plan->SetRoadBakingData(&baked);
    plan->ShowBuild();
    EXPECT_TRUE(Logged("建筑对象\"Nothing\"不存在!"));
    EXPECT_FALSE(plan->builds[1]);
    // Two posts share one gathering node. Pillar and the missing name make none.
    ASSERT_EQ(plan->combines.size(), 1u);
    const Ref<Node> merged = plan->combines[0];
    EXPECT_EQ(merged->Name(), "TestPost");
    EXPECT_EQ(merged->Parent(), plan->node);
    EXPECT_EQ(plan->builds[0]->Parent(), merged);
    EXPECT_EQ(plan->builds[3]->Parent(), merged);
    EXPECT_EQ(plan->builds[2]->Parent(), plan->node) << "an untagged building stands on the plan itself";
    EXPECT_EQ(plan->builds[2]->Name(), "Pillar");
    EXPECT_TRUE(merged->Get<MeshRenderer>() && !plan->builds[0]->Get<MeshRenderer>()) << "the two posts are one mesh";
    EXPECT_EQ(floor[0]->lightmapIndex, 2);
    EXPECT_EQ(floor[0]->lightmapScaleOffset, engine::Vec4(0.5f, 0.5f, 0, 0.5f));
    EXPECT_EQ(floor[1]->lightmapIndex, 4);

    plan->DestroyBuild();
    RunFrames(1);
    // A reference to a destroyed node reads as false, so this tells that the gathering node is
    // gone, while the buildings below were pooled and not destroyed with it.
    EXPECT_FALSE(merged);
    EXPECT_EQ(pool->FreeCount("TestPost"), 2);
    EXPECT_EQ(pool->FreeCount("Pillar"), 1);

    // The plan's node is switched on again before each new use, as a reused road piece needs it.
    plan->node->SetActive(true);
    plan->Init(BuildLoadType::允许动态加载);
    plan->SetRoadBakingData(nullptr);
    plan->ShowBuild();
    EXPECT_EQ(plan->builds[2]->Parent(), plan->node) << "the next use shows the plan again";
    // The floor belongs to the piece and not to the pool, so it still has light maps 2 and 4 from
    // the first use. Showing without a record must reset them to -1, or the old lighting would
    // remain.
    for (const Ref<MeshRenderer>& renderer : floor) EXPECT_EQ(renderer->lightmapIndex, -1);
}

// With combinePrefab set, the merge runs as the node is spawned, with no call from outside. The
// children differ in size and in mesh.
TEST_F(PoolTest, ATemplateMergesChildrenOfAnySize) {
    const Ref<Node> merged = Spawn(R"(<Node><CombineBuildMaterial combinePrefab="true"/>
        <Node name="Small"><MeshRenderer mesh="Quad"/></Node>
        <Node name="Large" position="10 0 0"><MeshRenderer mesh="Sphere"/></Node>
    </Node>)");
    const engine::Mesh& mesh = *merged->Get<MeshRenderer>()->mesh;
    EXPECT_TRUE(mesh.IsValid());
    // The sphere's centre is at 10 and its radius is 0.5, so the merged bounds end at 10.5. The
    // tolerance allows for a sphere made of flat faces.
    EXPECT_NEAR(mesh.GetBounds().Max().x, 10.5f, 0.05f);
}

// Three copies of one triangle are merged, so vertices 0 to 2, 3 to 5 and 6 to 8 belong to the
// first, second and third child.
TEST_F(PoolTest, AMergeMapsEachLightMapRectangleKeepsTheLastLightMapAndTurnsMirroredTrianglesOnly) {
    const auto triangle = std::make_shared<engine::Mesh>();
    triangle->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    triangle->SetTriangles({0, 1, 2});
    // The first vertex sits at (1, 1), so scale and offset both show in its mapped coordinate. At
    // (0, 0) the scale would make no difference.
    triangle->SetUv2s({{1, 1}, {0, 0}, {1, 0}});
    const Ref<Node> merged = Node::Create("Merged");
    struct Child {
        int lightmapIndex;
        engine::Vec4 scaleOffset;
        Vec3 scale;
    };
    // The middle child has no light map and is mirrored along one axis. The last is mirrored along
    // two, which amounts to a half turn.
    for (const Child& child : {Child{3, {0.5f, 0.5f, 0, 0}, {1, 1, 1}}, Child{-1, {0.5f, 0.5f, 0.5f, 0}, {-1, 1, 1}},
                               Child{5, {1, 1, 0, 0}, {-1, -1, 1}}}) {
        const Ref<MeshRenderer> renderer = Node::Create("Post", merged)->Add<MeshRenderer>();
        renderer->mesh = triangle;
        renderer->lightmapIndex = child.lightmapIndex;
        renderer->lightmapScaleOffset = child.scaleOffset;
        renderer->node->SetLocalScale(child.scale);
    }
    merged->Add<CombineBuildMaterial>()->CombineWithLightMap();

    const Ref<MeshRenderer> renderer = merged->Get<MeshRenderer>();
    // A merged renderer can name only one light map. Of 3, -1 and 5 the last one stays.
    EXPECT_EQ(renderer->lightmapIndex, 5);
    EXPECT_EQ(merged->GetAllInChildren<MeshRenderer>().size(), 1u);
    const engine::Mesh& mesh = *renderer->mesh;
    ASSERT_EQ(mesh.Uv2s().size(), 9u);
    // Scale 0.5 and offset 0 take (1, 1) to (0.5, 0.5). For the second child the offset of 0.5 in
    // x makes it 1 * 0.5 + 0.5 = 1, with y still 0.5.
    EXPECT_EQ(mesh.Uv2s()[0], Vec2(0.5f, 0.5f));
    EXPECT_EQ(mesh.Uv2s()[3], Vec2(1, 0.5f));
    // One negative axis turns a triangle's winding round, so the second child's indices are
    // written backwards as 5, 4, 3 to keep its front side in front. Two negative axes cancel out,
    // and 6, 7, 8 stays as it was.
    EXPECT_EQ(mesh.Triangles(), (std::vector<int>{0, 1, 2, 5, 4, 3, 6, 7, 8}));
    // Vertex 4 is the second child's (1, 0, 0) with its scale of -1 along x applied, so positions
    // are baked in the space of the merged node.
    EXPECT_EQ(mesh.Vertices()[4], Vec3(-1, 0, 0));
}

// A record is found by the template's name and laid over the renderers in order. It applies as a
// whole or not at all.
TEST_F(PoolTest, ACopyTakesTheLightDataOfItsTemplateWhenItsRenderersMatch) {
    const auto folder = engine::SaveFolder::Path() / "built-in";
    ASSERT_TRUE(
        engine::Files::Write(folder / "VXE Tools/AssetDataUtils/PrefabLightConfig.xml", R"(<ArrayOfPrefabLightData>
        <PrefabLightData><prefabName>Lamp</prefabName><lightmapIndex><int>3</int><int>4</int></lightmapIndex>
        <lightmapScaleOffset><Vector4><x>0.5</x><y>0.5</y><z>0.25</z><w>0</w></Vector4><Vector4/></lightmapScaleOffset>
        </PrefabLightData></ArrayOfPrefabLightData>)"));
    // Import reads the table through the mounted folder, so the file has to be written and mounted
    // before it.
    engine::Assets::Mount(folder);
    const LightTable table = LightTable::Import();
    // Builds a node with the given number of renderers, the first on the node itself and the rest
    // on hidden children, and returns them in the order in which the records are applied.
    const auto lamp = [](std::string_view name, int renderers) {
        const Ref<Node> node = Spawn(fmt::format("<Node name=\"{}\"><MeshRenderer/></Node>", name));
        for (int i = 1; i < renderers; ++i) {
            const Ref<Node> part = Node::Create("Part", node);
            part->Add<MeshRenderer>();
            part->SetActive(false);  // hidden parts count too
        }
        return node->GetAllInChildren<MeshRenderer>(Inactive::Include);
    };

    // The record is called Lamp, so the (Clone) suffix must be left out of the comparison for this
    // to match.
    const auto matching = lamp("Lamp(Clone)", 2);
    table.ApplyTo(*matching[0]->node, engine::LogLevel::Error);
    EXPECT_EQ(matching[0]->lightmapIndex, 3);
    EXPECT_EQ(matching[1]->lightmapIndex, 4);
    EXPECT_EQ(matching[0]->lightmapScaleOffset, engine::Vec4(0.5f, 0.5f, 0.25f, 0));

    // Three renderers face two records. Filling in the first two would light the copy partly
    // wrong, so the mismatch is logged and every index stays at -1.
    const auto extra = lamp("Lamp", 3);
    table.ApplyTo(*extra[0]->node, engine::LogLevel::Error);
    EXPECT_TRUE(Logged("Lamp灯光数据错误"));
    for (const auto& renderer : extra) EXPECT_EQ(renderer->lightmapIndex, -1);
}

// In a level, a plan puts up and takes down its buildings frame by frame according to the hero's
// place. The flags on the list entry make sure that a building appears once for each use of the
// plan.
TEST_F(PoolTest, ALevelShowsABuildingInsideItsDistanceAndPoolsItOnceFarBehindUntilThePlanIsPutAway) {
    const Ref<GameControl> level = Node::Create("Level")->Add<GameControl>();
    level->isLevelMode = true;
    level->SetEnabled(false);  // only asked which run this is
    Node::Create("Road")->Add<GroundManager>();
    const Ref<Node> hero = Spawn("<Node><PlayerControl/></Node>");
    const Ref<BuildGroup> plan = Node::Create("Plan")->Add<BuildGroup>();
    // The post stands at z = 100 and the hero starts at 0, so the distance equals ShowDistance
    // exactly at first.
    plan->buildList.assign(1, {.buildName = "TestPost", .localPosition = {0, 0, 100}, .localScale = Vec3::One()});
    plan->ShowDistance = 100;
    plan->Init(BuildLoadType::允许动态加载);
    ASSERT_FALSE(plan->IsBuildLoadStatic());
    const auto shown = [&] { return plan->node->ChildCount() == 1; };

    RunFrames(1);
    EXPECT_FALSE(shown()) << "exactly the show distance away is still too far";
    // One step forward makes the distance 99, which is below the limit.
    hero->SetPosition({0, 0, 1});
    RunFrames(1);
    ASSERT_TRUE(shown());
    EXPECT_EQ(plan->node->Child(0)->Name(), "TestPost");

    // Behind the hero it stays up to the hide distance, and beside him beyond it.
    for (const Vec3 at : {Vec3{0, 0, 250}, Vec3{250, 0, 100}}) {
        hero->SetPosition(at);
        RunFrames(1);
        EXPECT_TRUE(shown()) << at.x << " " << at.z;
    }
    // Now it is 250 behind, and the building goes to the pool instead of being destroyed.
    hero->SetPosition({0, 0, 350});
    RunFrames(1);
    EXPECT_FALSE(shown());
    EXPECT_EQ(pool->FreeCount("TestPost"), 1);
    // isSpawned stays set after the building has gone. That is what keeps it from being put up a
    // second time.
    EXPECT_TRUE(plan->buildList[0].isSpawned && plan->buildList[0].isHide);
    // The hero is back at a distance of 99, where the building appeared before.
    hero->SetPosition({0, 0, 1});
    RunFrames(1);
    EXPECT_FALSE(shown()) << "a pooled building does not come back while the piece is in use";

    // Putting the plan away clears isSpawned, and the Init and frame that follow show the building
    // anew with isHide cleared.
    plan->DestroyBuild();
    EXPECT_FALSE(plan->buildList[0].isSpawned);
    plan->node->SetActive(true);
    plan->Init(BuildLoadType::允许动态加载);
    RunFrames(1);
    EXPECT_TRUE(shown()) << "the next use of the piece shows it again";
    EXPECT_FALSE(plan->buildList[0].isHide);
}

// The component waits until the hero is within activeDis, then moves or turns by its record. Being
// switched off and on, as happens in the pool, starts the waiting over.
TEST_F(PoolTest, ABuildingMovesOrTurnsOnceTheHeroIsNearAndAgainAfterThePool) {
    const Ref<Node> hero = Spawn("<Node><PlayerControl/></Node>");
    const Ref<Node> slider = Spawn(R"(<Node position="0 0 60"><BuildComponent/></Node>)");
    const Ref<Node> turner = Spawn(R"(<Node position="0 0 60"><BuildComponent/></Node>)");
    // The target is an offset from where the building stands: from z = 60 with an offset of 30 the
    // move ends at 90, which takes 3 seconds at speed 10.
    slider->Get<BuildComponent>()->Deserialize({.target = {0, 0, 30}, .speed = 10, .activeDis = 50});
    turner->Get<BuildComponent>()->Deserialize({.moveType = 1, .rotateType = 1, .speed = engine::kPi, .activeDis = 50});

    RunSeconds(0.5f);
    EXPECT_EQ(slider->Position(), Vec3(0, 0, 60)) << "60 ahead of the hero is not yet near";
    // The buildings are now exactly 50 away, and a distance equal to activeDis already counts as
    // near.
    hero->SetPosition({0, 0, 10});
    RunSeconds(1);
    // One second at speed 10 leads from 60 to 70.
    EXPECT_NEAR(slider->Position().z, 70, 0.5f);
    EXPECT_TRUE(engine::Near(turner->Forward(), Vec3(0, 0, -1), 0.1f)) << "half a turn a second, within a frame";
    // Together with the second before, this makes 3.5 seconds for a move of 3. The extra half
    // second must not carry the building past 90.
    RunSeconds(2.5f);
    EXPECT_EQ(slider->Position(), Vec3(0, 0, 90)) << "a move ends exactly at its end point";

    // Back from the pool it waits for the hero again, and then moves on from where it stands.
    slider->SetActive(false);
    slider->SetActive(true);
    hero->SetPosition({0, 0, -100});
    RunSeconds(0.5f);
    EXPECT_EQ(slider->Position(), Vec3(0, 0, 90));
    // From 90 this is again exactly 50. The offset now counts from 90, so one second later the
    // building is at 100 and not back on its first path.
    hero->SetPosition({0, 0, 40});
    RunSeconds(1);
    EXPECT_NEAR(slider->Position().z, 100, 0.5f);
}

// The clip is started at once but held at time 0, so the building shows its opening pose and not
// its unanimated shape while it waits.
TEST_F(PoolTest, ABuildingsClipWaitsOnItsFirstFrameUntilTheHeroIsNearAndPlaysOnceForEachUse) {
    const Ref<Node> hero = Spawn("<Node position=\"0 0 -100\"><PlayerControl/></Node>");
    // playOnEnable is off, so the clip player does not start by itself and BuildComponent alone
    // decides when the clip runs.
    const Ref<Node> build =
        Spawn(R"(<Node position="0 0 60"><ClipPlayer playOnEnable="false"/><BuildComponent animType="1"/></Node>)");
    const Ref<engine::ClipPlayer> anim = build->Get<engine::ClipPlayer>();
    anim->AddClip(engine::Clip::Parse(R"(<Clip length="10"/>)", "Rise"));
    build->Get<BuildComponent>()->anim = anim;
    build->Get<BuildComponent>()->Deserialize({.moveType = 2, .activeDis = 50, .animClip = ObstacleAnimClip{"Rise", 2}});
    const std::shared_ptr<engine::ClipState> rise = anim->State("Rise");

    RunSeconds(0.5f);
    EXPECT_TRUE(anim->IsPlaying("Rise"));
    EXPECT_EQ(rise->time, 0) << "held at its first frame";
    hero->SetPosition({0, 0, 20});
    RunSeconds(1);
    // The record's speed of 2 turns one second of game time into two seconds of the clip.
    EXPECT_NEAR(rise->time, 2, 0.1f) << "then played at the record's speed";
    EXPECT_EQ(rise->wrapMode, engine::WrapMode::Once);

    // Back from the pool it is held again until the hero comes near once more.
    build->SetActive(false);
    // The hero has to leave before the building is switched on again. At 40 away the clip would be
    // released at once and the hold could not be seen.
    hero->SetPosition({0, 0, -100});
    build->SetActive(true);
    RunSeconds(0.5f);
    EXPECT_EQ(rise->time, 0);
    hero->SetPosition({0, 0, 20});
    RunSeconds(1);
    EXPECT_GT(rise->time, 1);
}

// Each frame adds v * t + a * t * t / 2 to the position and then a * t to the speed, so the steps
// add up to the exact curve whatever the frame length.
TEST_F(PoolTest, AnAcceleratingBuildingGainsHalfItsAccelerationTimesTheFrameSquared) {
    Spawn("<Node><PlayerControl/></Node>");
    const Ref<Node> build = Spawn(R"(<Node position="0 0 10"><BuildComponent/></Node>)");
    build->Get<BuildComponent>()->Deserialize({.target = {0, 0, 30}, .speed = 0, .acceration = 2, .activeDis = 50});
    RunFrames(2);  // the first frame starts it, the second moves it
    EXPECT_NEAR(build->Position().z - 10, 0.5f * 2 * kFrame * kFrame, 1e-5f);
    RunFrames(1);
    // With a = 2 the first move covers t * t and leaves a speed of 2t. The second adds 2t * t + t
    // * t, and the sum of 4 * t * t is the half of 2 times (2t) squared.
    EXPECT_NEAR(build->Position().z - 10, 0.5f * 2 * (2 * kFrame) * (2 * kFrame), 1e-5f) << "and its speed rose by 2t";
}

// DeserializeBulids puts up a plan directly from its list, without Init or ShowBuild. An unknown
// name is logged and skipped, and the rest of the list is still shown.
TEST_F(PoolTest, APreviewShowsAPackedPlanOnceAndNamesWhatIsMissing) {
    const Ref<Node> piece = Spawn(R"(<Node><Node name="Plans"><Node name="1-build"><BuildGroup/></Node></Node></Node>)");
    const Ref<BuildGroup> plan = piece->FindDescendant("1-build")->Get<BuildGroup>();
    plan->buildList = {BuildInfo{"TestPost", {1, 0, 2}, {}, Vec3::One()}, BuildInfo{"Nothing", {}, {}, Vec3::One()}};
    plan->DeserializeBulids();
    EXPECT_TRUE(Logged("error: 未找到build(Nothing)!"));
    ASSERT_EQ(plan->node->ChildCount(), 1);
    EXPECT_EQ(plan->node->Child(0)->Name(), "TestPost");
    EXPECT_EQ(plan->node->Child(0)->LocalPosition(), Vec3(1, 0, 2));
    // The group already has a child, so the second call adds nothing. Without that check a
    // repeated preview would stack a second post on the first.
    plan->DeserializeBulids();
    EXPECT_EQ(plan->node->ChildCount(), 1) << "a group that already holds a build is left alone";
}

TEST_F(PoolTest, TheCurvedViewBendsItsMaterialsAFrameBehindAndFogsThemOnlyWithFog) {
    for (const bool showFog : {true, false}) {
        const auto material = std::make_shared<engine::Material>();
        const Ref<Node> node = Node::Create();
        // The node is switched off before the component is added, so its fields are complete by
        // the time it is first enabled and picks the shader.
        node->SetActive(false);
        const Ref<CurveViewManager> view = node->Add<CurveViewManager>();
        view->materials = {material};
        view->offset = {0, -3, 0};
        view->distance = 50;
        view->showFog = showFog;
        node->SetActive(true);
        EXPECT_EQ(material->shader->Name(), showFog ? "Custom/Curve" : "Unlit/Texture");

        RunFrames(1);
        EXPECT_EQ(material->GetVector("_QOffset").y, 0) << "the first frame writes the offset of the frame before";
        RunFrames(1);
        EXPECT_EQ(material->GetVector("_QOffset").y, -3);
        EXPECT_EQ(material->GetFloat("_Dist"), 50);
        // The fog distance reaches the material only when fog is on. Otherwise it reads 0.
        EXPECT_EQ(material->GetFloat("_FogFar"), showFog ? 100 : 0);
    }

    // A quarter turn of the sway a second: after two seconds the bend leans its full range along x.
    for (const float range : {2.f, -2.f}) {
        const auto material = std::make_shared<engine::Material>();
        const Ref<CurveViewManager> view = Node::Create()->Add<CurveViewManager>();
        view->materials = {material};
        view->range = range;
        view->damp = std::numbers::pi_v<float> / 4;
        view->showFog = true;
        // Here the component was added to an active node before its fields were set. Switching it
        // off and on lets it start with them.
        view->node->SetActive(false);
        view->node->SetActive(true);
        RunSeconds(2);
        EXPECT_NEAR(view->curOffset.x, range > 0 ? 2 : 0, 0.01f) << range;
        EXPECT_NEAR(material->GetVector("_QOffset").x, range > 0 ? 2 : 0, 0.01f) << "a negative range does not sway";
    }
}

// The end is recognised by the state's tag: the callback is due when a state tagged End has played
// once, and the component then disables itself.
TEST_F(PoolTest, ACutSceneSwitchesItsObjectsOnAndCallsBackOnceItsEndStateHasPlayedThrough) {
    constexpr auto kToEnd = R"(<Animator clips="Models/Figure"><State name="Intro" clip="Walk" loop="false"
        next="Finale"/><State name="Finale" clip="Walk" tag="End"/></Animator>)";
    // The three cases are an end with a callback, an end without one, which must still switch the
    // component off, and a chart that has no state tagged End.
    const struct {
        const char* chart;
        bool withCallback;
        bool ends;
    } cases[] = {{kToEnd, true, true}, {kToEnd, false, true}, {R"(<Animator clips="Models/Figure"><State
        name="Loop" clip="Walk" tag="Loop"/></Animator>)", true, false}};
    for (const auto& scene : cases) {
        // The dash leaves an empty entry in the list of objects, which Play has to pass over when
        // it switches them on.
        const Ref<Node> node = Spawn(R"(<Node><Animator/><LevelCGCtrl mainAnim="." objects="Flash, -"/>
            <Node name="Flash" active="false"/></Node>)");
        node->Get<engine::Animator>()->chart = engine::AnimatorChart::Parse(scene.chart);
        const Ref<LevelCGCtrl> cutScene = node->Get<LevelCGCtrl>();
        int calls = 0;
        cutScene->Play(scene.withCallback ? LevelCGCtrl::OnLevelCGEnd([&] { ++calls; }) : nullptr);
        EXPECT_TRUE(node->Child(0)->IsActiveSelf());

        // Intro and Finale play the same clip one after the other, and the two together end
        // between 1.9 and 2.1 seconds.
        RunSeconds(1.9f);
        EXPECT_EQ(calls, 0) << "the end state has begun but not played through";
        RunSeconds(0.2f);
        EXPECT_EQ(calls, scene.withCallback && scene.ends ? 1 : 0);
        // Disabling itself is what ends the watching. A chart without an end state leaves the
        // component enabled and waiting.
        EXPECT_EQ(cutScene->IsEnabled(), !scene.ends);
        RunSeconds(3);
        EXPECT_EQ(calls, scene.withCallback && scene.ends ? 1 : 0) << "a looping end state calls back once";
    }
}

TEST_F(PoolTest, TheQualityFlagsFollowTheDebugSwitchTheEditorAndTheGraphicsMemory) {
    using engine::Platform, engine::PlatformKind;
    // The graphics memory depends on the machine that runs the test, so the expected flag is
    // worked out here and not written into the cases.
    const bool littleMemory = Platform::GraphicsMemoryMegabytes() < 512;
    const struct {
        bool isDebug;
        PlatformKind kind;
        bool isLow, lowGraphics;
        int quality;
    } cases[] = {{true, PlatformKind::Editor, true, false, 1},
                 {false, PlatformKind::Editor, false, littleMemory, 3},
                 {false, PlatformKind::Android, true, littleMemory, 1}};
    for (const auto& start : cases) {
        QualityManager::isLow = true;
        QualityManager::lowGraphicsLevel = false;
        Platform::SetKind(start.kind);
        Platform::SetQualityLevel(1);
        Spawn(fmt::format(R"(<Node><QualityManager isDebug="{}" frameRate="30"/></Node>)", start.isDebug));
        RunFrames(1);
        EXPECT_EQ(QualityManager::isLow, start.isLow) << start.isDebug;
        EXPECT_EQ(QualityManager::lowGraphicsLevel, start.lowGraphics) << start.isDebug;
        EXPECT_EQ(Platform::QualityLevel(), start.quality) << start.isDebug;
        // The frame rate is applied in all three cases, also when isDebug leaves the other
        // settings alone.
        EXPECT_EQ(Platform::TargetFrameRate(), 30);
        EXPECT_EQ(Logged("graphicsMemorySize:"), !start.isDebug);
    }
    // Both flags are static and would otherwise carry the last case's values into later tests.
    QualityManager::isLow = QualityManager::lowGraphicsLevel = false;

    // The list is read by quality level. The last case left level 1, whose entry is false, so the
    // node goes off as soon as it is spawned.
    const Ref<Node> shown = Spawn(R"(<Node><EnableByQualityLevel enableLevels="true, false"/></Node>)");
    EXPECT_FALSE(shown->IsActiveSelf()) << "level 1 is off";
    Platform::SetQualityLevel(0);
    shown->SetActive(true);
    EXPECT_TRUE(shown->IsActiveSelf());

    const Ref<Node> logs = Spawn(R"(<Node><DebugLogClose showLog="false" ShowSDKLog="false"/></Node>)");
    VelkoLog::Log("closed game log");
    Log::e("closed service log");
    logs->SetActive(false);
    // The switches are read when the component is enabled, so changing the fields takes effect
    // only after the node has been off and on.
    logs->Get<DebugLogClose>()->showLog = logs->Get<DebugLogClose>()->ShowSDKLog = true;
    logs->SetActive(true);
    VelkoLog::Log("open game log");
    Log::d("open service log");
    EXPECT_FALSE(Logged("closed"));
    EXPECT_TRUE(Logged("open game log") && Logged("open service log"));
    Log::SetPrintLogTypes(PrintLogLevel::NONE);
}

// A drag moves the list one to one. After the release it coasts on only if the last movement was
// larger than 20 pixels, and a movement of exactly 20 counts as too small.
TEST_F(PoolTest, ATestListCoastsAQuarterSecondAfterAFlickOfMoreThanTwentyPixelsAndStopsDeadAfterLess) {
    using engine::Input, engine::InputEvent;
    for (const auto& [flick, coast] : {std::pair{20.f, 0.f}, {30.f, 167.f}}) {
        const Ref<UIScrollViewTest> list = Spawn("<Node><UIScrollViewTest/></Node>")->Get<UIScrollViewTest>();
        for (const InputEvent& event :
             {InputEvent::TouchDown({300, 200}), InputEvent::TouchMove({300, 200 + flick}),
              InputEvent::TouchUp({300, 200 + flick})}) {
            Input::Push(event);
            // A frame for each event keeps press, move and release apart, so the release has a
            // time step of its own, which the log line below repeats.
            RunFrames(1);
        }
        EXPECT_EQ(list->scrollPosition.y, flick);
        // The samples at 0.2 and 0.3 seconds lie on either side of the 0.25 second limit: a
        // coasting list still moves between them, and after the second it must stand still.
        RunSeconds(0.2f);
        const float early = list->scrollPosition.y;
        RunSeconds(0.1f);
        const float late = list->scrollPosition.y;
        RunSeconds(1);
        EXPECT_EQ(list->scrollPosition.y, late) << flick << ": coasting ends 0.25 s after the release";
        EXPECT_NEAR(late - flick, coast, 8) << flick;
        EXPECT_EQ(early < late, coast > 0) << flick;
        // The list goes before the next one is spawned, so a single list answers the touches and
        // draws the buttons.
        list->node->Destroy();
    }
    EXPECT_TRUE(Logged("End:30|0.01666667")) << "the release's time step, as the engine writes a number";

    const Ref<UIScrollViewTest> list = Spawn("<Node><UIScrollViewTest/></Node>")->Get<UIScrollViewTest>();
    const auto shown = [](std::string_view caption) {
        const auto buttons = engine::Immediate::ShownButtons();
        return std::ranges::any_of(buttons, [&](const auto& button) { return button.caption == caption; });
    };
    RunFrames(1);
    EXPECT_TRUE(shown("Button0"));
    EXPECT_FALSE(shown("Button31"));
    list->scrollPosition.y = 5000;
    RunFrames(2);
    // The largest position is the content's height less the view's, so 1600 and 1200 mean a view
    // 400 high.
    EXPECT_EQ(list->scrollPosition.y, 1200) << "the view keeps the list within its 1600 high content";
    EXPECT_TRUE(shown("Button31"));
    EXPECT_FALSE(shown("Button0"));
}

// The node switches itself off for the waiting time and back on afterwards, and being enabled from
// outside starts a full wait again.
TEST_F(PoolTest, ADelayedEffectWaitsAgainAtEachUse) {
    const Ref<Node> effect = Spawn(R"(<Node><Delay delayTime="1"/></Node>)");
    for (int use = 0; use < 2; ++use) {
        RunSeconds(0.9f);
        EXPECT_FALSE(effect->IsActive());
        RunSeconds(0.2f);
        EXPECT_TRUE(effect->IsActive());
        effect->SetActive(false);
        effect->SetActive(true);
    }
    // This time the effect is interrupted in the middle of its wait. If the half second already
    // waited still counted, it would appear 0.5 seconds after the restart, but it is still hidden
    // at 0.9.
    RunSeconds(0.5f);
    effect->SetActive(false);
    effect->SetActive(true);
    RunSeconds(0.9f);
    EXPECT_FALSE(effect->IsActive());
    RunSeconds(0.2f);
    EXPECT_TRUE(effect->IsActive());
}

// The draw is compared with the running sum of the weights, and a draw equal to the sum still
// belongs to the earlier clip. With 50 and 50 the first clip gets the draws 0 to 50, which is 51
// of 100.
TEST_F(PoolTest, AWeightedDrawGivesTheFirstClipOnADrawOfZeroOrOnABoundary) {
    const struct {
        const char* weights;
        int lastDrawOfFirst;  ///< draws 0..this give index 0, the rest index 1
    } cases[] = {{"50, 50", 50}, {"0, 100", 0}};
    // A clip of weight 0 is still chosen on a draw of 0, because 0 is not above its sum of 0.
    for (const auto& weighted : cases) {
        const Ref<RandomAnimation> props =
            Spawn(std::string(R"(<Node><RandomAnimation p=")") + weighted.weights + R"("/></Node>)")
                ->Get<RandomAnimation>();
        std::set<int> seen;
        for (std::uint64_t seed = 0; seed < 3000; ++seed) {
            // Seeding twice with the same value lets the test see the very draw that GetNextAnimId
            // is about to make.
            Random::Seed(seed);
            const int draw = Random::Int(0, 100);
            Random::Seed(seed);
            EXPECT_EQ(props->GetNextAnimId(), draw <= weighted.lastDrawOfFirst ? 0 : 1) << weighted.weights << draw;
            seen.insert(draw);
        }
        // The comparison proves something only if the edge draws really came up. 100 must be
        // absent, since the upper bound of Random::Int is excluded.
        EXPECT_TRUE(seen.contains(0) && seen.contains(50) && seen.contains(99) && !seen.contains(100));
    }
}

TEST_F(PoolTest, AMarkerGrowsWithItsDepthUntilTheLimitAndAFlatViewLeavesIt) {
    const Ref<Camera> eye = Spawn(R"(<Node tag="MainCamera"><Camera/></Node>)")->Get<Camera>();
    const Ref<Node> marker =
        Spawn(R"(<Node position="0 0 49" scale="2 3 4"><FixScaleByCameraDistance maxScaleDis="50"/></Node>)");
    RunFrames(1);
    // Below the limit, one size computed from the depth is used for all three axes, in place of
    // the 2, 3, 4 the marker was made with.
    EXPECT_TRUE(Near(marker->LocalScale(), Vec3::One() * 2.49f));
    marker->SetPosition({0, 0, 50});
    RunFrames(1);
    // At a depth of exactly maxScaleDis the marker has its original scale again, uneven axes
    // included.
    EXPECT_TRUE(Near(marker->LocalScale(), {2, 3, 4}));
    eye->orthographic = true;
    marker->SetPosition({0, 0, 10});
    RunFrames(1);
    // At depth 10 a perspective view would change the size. With an orthographic camera the scale
    // stays as it was.
    EXPECT_TRUE(Near(marker->LocalScale(), {2, 3, 4}));
}

TEST_F(PoolTest, FacersTurnToTheMainCameraAndAMoonKeepsItsOffsetAndLooksAtItsEarth) {
    Spawn(R"(<Node tag="MainCamera" position="0 0 -10"><Camera/></Node>)");
    // Both nodes stand at the same place to the camera's right, so the difference in their
    // directions comes from LookType alone: one turns to the camera's position, the other against
    // its viewing direction.
    const Ref<Node> towards = Spawn(R"(<Node position="10 0 -10"><LookAtMainCamera/></Node>)");
    const Ref<Node> parallel = Spawn(R"(<Node position="10 0 -10"><LookAtMainCamera LookType="1"/></Node>)");
    // The marker is placed at once, on the camera's side of its centre at the distance it was made at.
    const Ref<Node> marked = Spawn(R"(<Node><Node name="Centre"/><Node name="Marker" position="0 0 3">
        <BiaoJiRotToCamera rotCenter="../Centre"/></Node></Node>)");
    const Ref<Node> marker = marked->FindChild("Marker");
    // Read before a frame has run. The marker was made 3 from its centre, and the camera is at z =
    // -10, so it moves from 3 to -3.
    EXPECT_TRUE(Near(marker->Position(), {0, 0, -3}));
    const Ref<Node> sky = Spawn(R"(<Node><Node name="Earth"/><Node name="Moon" position="0 5 5">
        <EarthKeepUpAxis target="../Earth"/></Node></Node>)");
    // Moved after spawning, so the moon has already taken its offset of (0, 5, 5) and must follow
    // to (10, 5, 5).
    sky->FindChild("Earth")->SetPosition({10, 0, 0});
    RunFrames(1);

    EXPECT_TRUE(Near(towards->Forward(), Vec3::Left()));
    EXPECT_TRUE(Near(parallel->Forward(), Vec3::Back()));
    const Ref<Node> moon = sky->FindChild("Moon");
    EXPECT_TRUE(Near(moon->Position(), {10, 5, 5}));
    EXPECT_TRUE(Near(moon->Forward(), Vec3{0, -1, -1}.Normalized()));
    // Switching the marker off puts it back where it was made, so the placing by the camera does
    // not pile up over several uses.
    marker->SetActive(false);
    EXPECT_TRUE(Near(marker->LocalPosition(), {0, 0, 3}));
}

TEST_F(PoolTest, AnEffectTintsAndScrollsItsOwnMaterialAndRenderOrdersFollowTheirSettings) {
    const Ref<Node> effect = Spawn(R"(<Node><MeshRenderer mesh="Quad"/>
        <PallexMaterial UVTile="2 2" UVSpeed="1 0"/></Node>)");
    // Alpha that grows with the game's clock shows that the curve is read at the game's time.
    effect->Get<PallexMaterial>()->alphaCurve = Curve::Linear(0, 0, 1000, 1000);
    const Ref<Node> parent = Spawn(R"(<Node><MeshRenderer mesh="Quad"/><RenderQueueSetter renderQueue="3200"/>
        <Node name="Glow"><MeshRenderer mesh="Quad"/><RenderBeyondParent/></Node></Node>)");
    const auto queueOf = [](Ref<Node> node) { return node->Get<MeshRenderer>()->OwnMaterial()->renderQueue; };
    EXPECT_EQ(queueOf(parent), 3200);
    RunSeconds(1);

    const std::shared_ptr<engine::Material> own = effect->Get<MeshRenderer>()->OwnMaterial();
    const Color tint = own->GetColor("_TintColor");
    // The alpha is set to 0 on both sides so that the colour is compared alone. The alpha follows
    // the clock and is checked by itself.
    EXPECT_EQ(tint.WithAlpha(0), Color(0.5f, 0.5f, 0.5f, 0));
    // The curve's value equals the time in seconds, and it multiplies the material's own alpha of
    // 0.5.
    EXPECT_NEAR(tint.a, 0.5f * Time::Now(), 0.01f);
    EXPECT_EQ(own->textureScale, Vec2(2, 2));
    EXPECT_NEAR(own->textureOffset.x, 1, 0.05f);
    // The glow stands 100 above its parent's 3200, so it is drawn after it.
    EXPECT_EQ(queueOf(parent->FindChild("Glow")), 3300);
    parent->Get<RenderQueueSetter>()->renderQueue = 3000;
    // The setter passes its value on again while running, so a change to the field reaches the
    // material within a frame.
    RunFrames(1);
    EXPECT_EQ(queueOf(parent), 3000);
}

// The emitter's values are multiplied by the root's scale once that changes: at scale 2 the size
// goes from 1.5 to 3 and the lifetime from 3 to 6, unless DontFixstartTime keeps the lifetime.
TEST_F(PoolTest, ParticlesFollowTheScaleOfTheRootAboveThemOnceItChanges) {
    for (const bool dontFixstartTime : {false, true}) {
        const Ref<Node> root = Spawn(dontFixstartTime ? R"(<Node><Node name="Sparks">
            <ParticleFixScale DontFixstartTime="true"/><ParticleEmitter startSize="1.5" startLifetime="3"/></Node></Node>)"
                                                      : R"(<Node><Node name="Sparks">
            <ParticleFixScale/><ParticleEmitter startSize="1.5" startLifetime="3"/></Node></Node>)");
        const Ref<engine::ParticleEmitter> sparks = root->Child(0)->Get<engine::ParticleEmitter>();
        RunFrames(2);
        EXPECT_EQ(sparks->startSize, 1.5f);
        root->SetLocalScale(Vec3::One() * 2);
        RunFrames(2);
        EXPECT_EQ(sparks->startSize, 3);
        EXPECT_EQ(sparks->startLifetime, dontFixstartTime ? 3 : 6);
    }
}

TEST_F(PoolTest, ScrolledContentGlidesBackToTheNearerEndAfterADragPastIt) {
    // The scroller has no reference to its content in the markup. It moves the node of this name,
    // which is therefore spawned first.
    const Ref<Node> content = Spawn(R"(<Node name="SymbolPosition"/>)");
    const Ref<ScrollObject> scroll =
        Spawn(R"(<Node><ScrollObject maxHight="-10" dragSpeed="2" moveSpeed="5"/></Node>)")->Get<ScrollObject>();
    RunFrames(1);
    EXPECT_EQ(ScrollObject::instance, scroll);
    // The content may rest between 0 and the maxHeight of -10. One drag goes past the upper end,
    // the other past the lower.
    for (const auto& [drag, end] : {std::pair{2.f, 0.f}, std::pair{-20.f, -10.f}}) {
        scroll->OnDrag({0, drag});
        RunSeconds(0.1f);
        // The product is positive while the content is beyond the end on the side it was dragged
        // to. The return is thus a glide and not a jump.
        EXPECT_GT((content->LocalPosition().y - end) * drag, 0) << drag;
        RunSeconds(3);
        EXPECT_NEAR(content->LocalPosition().y, end, 0.01f) << drag;
    }
    EXPECT_TRUE(Logged("I AM DRAG  "));
}

// The time counts only while the node is on, and what is left carries over: 0.6 of 1 second is
// used up, the 2 seconds switched off do not count, and the next show lasts 0.4.
TEST_F(PoolTest, AHideCutShortLeavesOnlyTheRestOfTheTimeForTheNextShow) {
    const Ref<Node> note = Spawn(R"(<Node><AutoHideTool autoHideDelayTime="1"/></Node>)");
    RunSeconds(0.6f);
    note->SetActive(false);
    RunSeconds(2);
    note->SetActive(true);
    RunSeconds(0.3f);
    EXPECT_TRUE(note->IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(note->IsActive());
}

TEST_F(PoolTest, TheSkyTakesATintByItsNumberFromOneAndIgnoresOthers) {
    const Ref<SkyboxCtrl> sky = Spawn("<Node><SkyboxCtrl/></Node>")->Get<SkyboxCtrl>();
    EXPECT_EQ(SkyboxCtrl::Instance(), sky);
    sky->mat = std::make_shared<engine::Material>();
    // The colours are given in bytes and reach the material divided by 255, so the second one's
    // alpha of 51 becomes 0.2.
    sky->matColors = {{255, 0, 0, 255}, {0, 0, 255, 51}};
    const Color unset = sky->mat->GetColor("_TintColor");
    // Two colours are listed, so 1 and 2 are valid. 0 and -1 lie below the range and 3 above it,
    // and the material keeps its colour.
    for (const int id : {0, -1, 3}) {
        sky->SetSkyBoxMaterial(id);
        EXPECT_EQ(sky->mat->GetColor("_TintColor"), unset) << id;
    }
    sky->SetSkyBoxMaterial(2);
    EXPECT_EQ(sky->mat->GetColor("_TintColor"), Color(0, 0, 1, 0.2f));
    sky->SetSkyBoxMaterial(1);
    EXPECT_EQ(sky->mat->GetColor("_TintColor"), Color(1, 0, 0, 1));
}

TEST_F(PoolTest, TheSkyShowsTheTextureOfTheRoadsThemeCountedFromOne) {
    const Ref<SkyBoxSet> sky = Spawn("<Node><SkyBoxSet/></Node>")->Get<SkyBoxSet>();
    sky->mat = std::make_shared<engine::Material>();
    sky->groundsManager = Spawn("<Node><GroundManager/></Node>")->Get<GroundManager>();
    ASSERT_EQ(sky->skyBoxs.size(), 4u);
    // Each slot gets a texture object of its own, because the check below compares which object
    // the material holds.
    for (int n = 0; auto& texture : sky->skyBoxs) texture = std::make_shared<engine::Texture>(fmt::format("Sky{}", n++));
    // Theme n shows slot n - 1. The first and the last slot are both tried, and the step back to 2
    // shows that the sky follows changes in either direction.
    for (const int theme : {1, 4, 2}) {
        sky->groundsManager->SceneID = theme;
        RunFrames(1);
        EXPECT_EQ(sky->mat->mainTexture, sky->skyBoxs[theme - 1]) << theme;
    }
}

// The angle is computed from the clock as 90 degrees times the time, and not added up from the
// moment of creation. Counted from creation, the later node would lag by 45 degrees.
TEST_F(PoolTest, RotationsTurnByTheGamesClockSoThoseMadeLaterTurnInStep) {
    const auto spin = [&](std::string_view attributes) {
        return Spawn(fmt::format(R"(<Node><SimpleRotation velocity="90" rotationVector="0 1 0" {}/></Node>)", attributes));
    };
    const Ref<Node> early = spin("");
    RunSeconds(0.5f);
    const Ref<Node> late = spin(""), tilted = spin(R"(mantainOriginalRotation="true")");
    // The tilt is set after spawning but before the first frame, and the component still takes it
    // as the original rotation to which the turning is added.
    tilted->SetLocalRotation(Quat::Euler(30, 0, 0));
    RunFrames(2);
    EXPECT_LT(engine::Angle(early->LocalRotation(), late->LocalRotation()), 0.01f) << "not by the time since it came";
    EXPECT_NEAR(engine::Angle(early->LocalRotation(), Quat()), std::fmod(90 * Time::Now(), 360.f), 0.1f);
    EXPECT_LT(engine::Angle(tilted->LocalRotation(), Quat::Euler(30, 0, 0) * early->LocalRotation()), 0.01f);
}

TEST_F(PoolTest, AGameTimedRemovalDoesNotCountWhileTheRunIsPaused) {
    // Set before the effect exists, so that no part of its waiting time runs outside the pause.
    Master::gameState = GameState::Pause;
    const Ref<Node> effect = Spawn(R"(<Node><DestroyObject DisableTime="1" isGame="true"/></Node>)");
    RunSeconds(2);
    EXPECT_TRUE(effect);
    Master::gameState = GameState::Running;
    // The 2 paused seconds did not count: after 0.9 seconds of running the effect is still there,
    // and it goes within the next 0.2.
    RunSeconds(0.9f);
    EXPECT_TRUE(effect);
    RunSeconds(0.2f);
    EXPECT_FALSE(effect);
    // The game state is static, so it is put back for the tests that follow.
    Master::gameState = GameState::None;
}

// The wait is drawn from the range of 2 to 3 seconds, so the checks stand just before its earliest
// end, at 1.9, and just after its latest, at 3.1.
TEST_F(PoolTest, ARainbowComesAfterItsWaitAndStaysUntilItsAnimatorPlaysTheDisappearance) {
    const Ref<Node> rainbow = Spawn(R"(<Node><Node name="Rainbow"><Animator/></Node>
        <CaiHongController caiHongObj="Rainbow" randomTime="2 3"/></Node>)")->Child(0);
    // The controller hides the rainbow as soon as it is spawned, although the markup has it
    // switched on.
    EXPECT_FALSE(rainbow->IsActiveSelf());
    RunSeconds(1.9f);
    EXPECT_FALSE(rainbow->IsActiveSelf());
    RunSeconds(1.2f);
    EXPECT_TRUE(rainbow->IsActiveSelf());
    // The animator has no states here, so a disappearance is not played and time alone must not
    // hide the rainbow.
    RunSeconds(10);
    EXPECT_TRUE(rainbow->IsActiveSelf());
}

}  // namespace
}  // namespace lumenar
