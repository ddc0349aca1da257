#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/run/buildings/BuildGroup.h"
#include "game/run/goals/LevelModelManager.h"
#include "game/run/pool/AssetManager.h"
#include "game/run/pool/SpawnManager.h"
#include "support/SceneTest.h"

namespace lumenar {
namespace {

using engine::MeshRenderer;

class PoolTest : public engine::SceneTest {
protected:
    const Ref<SpawnManager> pool = Spawn(R"(<Node>
        <SpawnManager prefabs="@Templates/Plain, -" pickups="@Templates/Plain" builds="@装饰物/Test/TestPost" CoinNum="20"/>
        <AssetManager/><LevelModelManager/>
    </Node>)")
                                       ->Get<SpawnManager>();
};

TEST_F(PoolTest, HandsOutTheLongestWaitingCopyOnceAndSkipsDestroyedOnes) {
    const auto take = [&] { return pool->GetSpawnObject(SpawnType::障碍物, 1); };
    const Ref<Node> doomed = take(), first = take(), second = Instantiate(pool->prefabs[0]);
    for (Ref<Node> copy : {doomed, first, second, first}) pool->PutbackSpawnObject(copy);
    doomed->DestroyNow();

    EXPECT_EQ(take(), first);
    EXPECT_FALSE(first->Parent() || first->IsActiveSelf());
    EXPECT_EQ(pool->GetObjectFromPool(1), second);
    EXPECT_EQ(second->Parent(), pool->node);
    EXPECT_EQ(pool->FreeCount("Plain"), 0);
    for (int id : {-1, 0, 2, 3}) EXPECT_FALSE(pool->GetSpawnObject(SpawnType::障碍物, id)) << id;
}

TEST_F(PoolTest, APreloadingListReplacesTheTablesAndItsBadEntriesAreSkipped) {
    LevelModelManager::Instance()->levelID = 77;
    bool isDone = false;
    pool->Initialize([&] { isDone = true; });
    ASSERT_TRUE(RunUntil([&] { return isDone; }));

    EXPECT_EQ(pool->FreeCount("Plain"), 20);
    EXPECT_EQ(pool->FreeCount("TestPost"), 3);
    EXPECT_FALSE(pool->GetObjectFromPool(1));
    EXPECT_FLOAT_EQ(AssetManager::Instance()->loadPercent, 0.925f);
    for (const char* line : {"Build: Absent", "Obstacle: 9", "Monster: 0"}) EXPECT_TRUE(Logged(line)) << line;
}

TEST_F(PoolTest, MergedBuildingsGetTheirMeshesBackBeforeTheyArePooled) {
    const Ref<BuildGroup> plan = Node::Create()->Add<BuildGroup>();
    plan->buildList.assign(2, {.buildName = "TestPost", .localScale = Vec3::One()});
    plan->Init({});
    plan->ShowBuild();
    EXPECT_EQ(plan->node->GetAllInChildren<MeshRenderer>().size(), 1u);

    plan->DestroyBuild();
    RunFrames();
    ASSERT_EQ(pool->FreeCount("TestPost"), 2);
    EXPECT_TRUE(pool->GetSpawnObjectByPrefab(pool->builds[0])->Get<MeshRenderer>()->mesh);
}

TEST_F(PoolTest, ATemplateMergesChildrenOfAnySize) {
    const Ref<Node> merged = Spawn(R"(<Node><CombineBuildMaterial combinePrefab="true"/>
        <Node name="Small"><MeshRenderer mesh="Quad"/></Node>
        <Node name="Large" position="10 0 0"><MeshRenderer mesh="Sphere"/></Node>
    </Node>)");
    const engine::Mesh& mesh = *merged->Get<MeshRenderer>()->mesh;
    EXPECT_TRUE(mesh.IsValid());
    EXPECT_NEAR(mesh.GetBounds().Max().x, 10.5f, 0.05f);
}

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
}

}  // namespace
}  // namespace lumenar
