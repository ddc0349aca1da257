#include <nlohmann/json.hpp>

#include "core/items/ItemManager.h"
#include "engine/ui/Label.h"
#include "platform/local/LocalPlatform.h"
#include "support/RunTest.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/run/ItemDropMgr.h"
#include "ui/run/panels/GameResultUI.h"
#include "ui/run/panels/LoadGameSceneUI.h"

namespace lumenar {
namespace {

class RunPanelsTest : public RunTest {
protected:
    static int Count(int itemId) { return ItemManager::instance->GetItem(itemId).Count(); }
};

TEST_F(RunPanelsTest, DropTablesAreTakenOnlyAsAConsistentSet) {
    ItemDropMgr& drops = *ItemDropMgr::instance;
    const ItemDropMgr::Tables builtIn = drops.tables;
    const Json sound = Json::parse(R"({"rate1": {"0": [0, 100], "1": [50, 50]}, "rate2": {"0": [100], "1": [100]},
                                       "rate3": {"0": [100], "1": [100]}, "level": [5, 99], "items": ["0", "2_7"]})");
    for (const char* damage : {R"({"rate2": {"1": null}})", R"({"rate3": {"0": [10, 10, 80]}})", R"({"rate2": null})"}) {
        Json damaged = sound;
        damaged.merge_patch(Json::parse(damage));
        drops.InitDropListTable(damaged);
        EXPECT_EQ(drops.tables.dropTables, builtIn.dropTables) << damage;
        EXPECT_EQ(drops.tables.TresureBoxItemTable, builtIn.TresureBoxItemTable) << damage;
    }
    EXPECT_TRUE(Logged("do not fit together"));

    // What comes before a missing key counts.
    Json partial = sound;
    partial.erase("items");
    drops.InitDropListTable(partial);
    EXPECT_THAT(drops.tables.TresureBoxNumTable, testing::ElementsAre(5, 99));
    EXPECT_EQ(drops.tables.TresureBoxItemTable, builtIn.TresureBoxItemTable);
}

TEST_F(RunPanelsTest, TheShippedPackageSendsADropTableSetThatIsTakenWhole) {
    ItemDropMgr& drops = *ItemDropMgr::instance;
    drops.tables.TresureBoxNumTable.clear();
    drops.InitDropListTable(Json::parse(local::ReadContent("Package")));
    EXPECT_FALSE(Logged("the drop tables end early"));
    EXPECT_FALSE(Logged("do not fit together"));
    EXPECT_THAT(drops.tables.TresureBoxNumTable, testing::ElementsAre(5, 10, 15, 20, 25, 9999));
}

TEST_F(RunPanelsTest, AResultPaysOnceHoweverOftenItIsLaidOut) {
    StartRoad("970_1_1", 25, 2);
    const int before = Count(ItemID::Coin);
    GameResultUI::Show(1000);
    EXPECT_EQ(GameResultUI::instance->overMessage.starNumber, 3);
    const int paid = Count(ItemID::Coin);
    EXPECT_GT(paid, before);
    GameResultUI::instance->RefreshPage();
    EXPECT_EQ(Count(ItemID::Coin), paid);
}

TEST_F(RunPanelsTest, AnEmptyListOfRewardIconsShowsNothing) {
    Spawn("<Node><ShowRewardItem/></Node>")->Get<ShowRewardItem>()->ShowIconAni();
}

TEST_F(RunPanelsTest, TheDoorsOpenOnceTheBarReachesItsThreshold) {
    engine::Scenes::Open("Scenes/Menu");
    RunFrames(2);
    NXUIInterface::instance->GoToLevelModelScene();
    ASSERT_TRUE(LoadGameSceneUI::instance);
    // A bar that starts on the threshold is already there.
    LoadGameSceneUI::instance->OpenPercent = 0;
    EXPECT_TRUE(RunUntil([] { return engine::Scenes::CurrentName() != "Menu"; }, 3));
}

TEST_F(RunPanelsTest, TheBarShowsWholePercentsAndNoThresholdAboveNinetyPercent) {
    engine::Scenes::Open("Scenes/Menu");
    RunFrames(2);
    NXUIInterface::instance->GoToLevelModelScene();
    LoadGameSceneUI& loading = *LoadGameSceneUI::instance;
    loading.SetProgress(0.999f);
    EXPECT_EQ(loading.text->text, "99%");
    loading.OpenPercent = 0.95f;
    loading.initPage();
    EXPECT_FLOAT_EQ(loading.OpenPercent, 0.9f);
}

}  // namespace
}  // namespace lumenar
