/*
 * Checks the data behind the pet boss's attacks without running a fight: how an entry's text
 * becomes ids, and how the holder looks up templates and attack sets.
 */
#include "game/bosses/petboss/PetBossObstacleManager.h"

#include "support/SceneTest.h"

namespace lumenar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct PetBossPlanTest : engine::SceneTest {};

TEST_F(PetBossPlanTest, AnEntryListsItsIdsAndTheHolderNumbersFromOne) {
    EXPECT_THAT((PetObstacleConfig{1, BossAttackType::制造障碍, "2, 2,7"}.GetObstacleIds()), ElementsAre(2, 2, 7));
    // One unreadable or missing piece empties the whole list, so "1,x" doesn't even give 1.
    for (const char* broken : {"", "1,x", "3,"}) {
        SCOPED_TRACE(broken);
        EXPECT_THAT((PetObstacleConfig{1, BossAttackType::释放技能, broken}.GetObstacleIds()), IsEmpty());
    }

    const Ref<PetBossObstacleManager> plan = Spawn("<Node><PetBossObstacleManager/></Node>")->Get<PetBossObstacleManager>();
    EXPECT_EQ(PetBossObstacleManager::Instance(), plan);
    plan->Obstacle = {Templates::Require("Bullets/Flare"), Templates::Require("Bullets/Rocket"),
                      Templates::Require("Bullets/Laser")};
    EXPECT_EQ(plan->GetObstacle(1), plan->Obstacle[0]);
    // Numbers start at 1, and 4 with three templates still gives the third.
    EXPECT_EQ(plan->GetObstacle(4), plan->Obstacle[2]);
    EXPECT_FALSE(plan->GetObstacle(0));
    EXPECT_FALSE(plan->GetSkillPrefab(1));

    // Two sets share id 5, and the lookup returns the first, with an idle time of 3.
    plan->arrayConfig = {{1, 2, {}}, {5, 3, {}}, {5, 4, {}}};
    ASSERT_TRUE(plan->GetArrayConfig(5));
    EXPECT_EQ(plan->GetArrayConfig(5)->idleTime, 3);
    EXPECT_FALSE(plan->GetArrayConfig(2));
}

}  // namespace
}  // namespace lumenar
