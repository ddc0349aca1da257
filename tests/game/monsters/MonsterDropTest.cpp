/*
 * Checks what a monster leaves behind: its flight to the hero, and what is paid and shown when it
 * is picked up. The flight test records the drop's position after every frame until the drop goes
 * inactive and then works out speed, arrival and height from that list. The pickup test adds a
 * listening component to the run's panel, calls AddPickupData directly and compares what the panel
 * was told with the changes in the stored totals.
 */
#include "core/blackboard/DynamicData.h"
#include "core/blackboard/GameDataManager.h"
#include "game/monsters/MonsterTest.h"
#include "game/monsters/drops/MonsterDrops.h"
#include "ui/bridge/PanelNames.h"
#include "ui/framework/panels/UIManager.h"

namespace lumenar {
namespace {

/// Writes down what the run's panel is asked to play.
class PanelEar : public Component {
public:
    // Makes the three methods callable by name, since the panel is told what to play by messages
    // and not through a known type. The names must match those messages exactly.
    static void Describe(Type<PanelEar>& type) {
        type.Method("PlayBingGanAni", &PanelEar::PlayBingGanAni)
            .Method("PlayBoxAni", &PanelEar::PlayBoxAni)
            .Method("ShowGold50", &PanelEar::ShowGold50);
    }
    void PlayBingGanAni(std::string text) { heard.push_back("PlayBingGanAni " + text); }
    void PlayBoxAni() { heard.emplace_back("PlayBoxAni"); }
    void ShowGold50(Ref<Node> drop) { heard.push_back("ShowGold50 " + drop->Name()); }
    std::vector<std::string> heard;
};
// Registers the type when the program loads, before a test adds the component.
const Register<PanelEar> kRegistered;

using MonsterDropTest = MonsterTest;

TEST_F(MonsterDropTest, ADropSpeedsUpAndClimbsToTheHeroOverAnArch) {
    StartStanding();
    // The drop starts 20 below the hero and 30 ahead, so its flight has both a climb and a way
    // along the road.
    const Vec3 target = HeroPosition(), start = target + Vec3{0, -20, 30};
    const Ref<Node> drop = Spawn(
        fmt::format(R"(<Node position="{} {} {}"><MonsterDropSpawn maxSpeed="10"/></Node>)", start.x, start.y, start.z));
    // The straight way is the root of 20 * 20 + 30 * 30, about 36.06, so the road's share of it
    // below is about 0.83.
    const float startDistance = Distance(start, target);
    std::vector<Vec3> way{start};
    // The limit of ten seconds' frames keeps a drop that never arrives from hanging the test; the
    // assertion after the loop then reports it.
    while (drop->IsActive() && way.size() < 10 * 60) {
        RunFrames();
        way.push_back(drop->Position());
    }
    ASSERT_FALSE(drop->IsActive()) << "it arrived";
    // Along the road it closes in at its speed times the road's share of the straight way.
    const float roadShare = 30 / startDistance;
    // Only the z axis is used, because the arch adds height that would distort a speed taken from
    // the whole path. A step of 0.139 along the road in a sixtieth of a second is 8.3 per second,
    // and divided by 0.83 gives a speed of 10.
    const auto speedAt = [&](std::size_t frame) { return (way[frame].z - way[frame + 1].z) / kFrame / roadShare; };
    EXPECT_LT(speedAt(1), 1);
    EXPECT_NEAR(speedAt(4 * 60), 10, 0.2f);
    const auto left = [&](Vec3 at) { return (at.z - target.z) / roadShare; };
    EXPECT_LT(left(way.back()), 1) << "it goes within 1 of the hero";
    EXPECT_GT(left(way[way.size() - 2]), 1) << "and no sooner";

    // At the first frame past half the road the height should be 20 * sin(45°) + 10, about 24.1
    // above the start and so some 4 above the hero: the drop overshoots his height before it comes
    // down to him.
    const auto half = std::ranges::find_if(way, [&](Vec3 at) { return at.z <= target.z + 15; });
    ASSERT_NE(half, way.end());
    EXPECT_NEAR(half->y, start.y + 20 * std::sin(engine::kPi / 4) + 10, 0.15f);
}

TEST_F(MonsterDropTest, TheRunsPanelHearsOfABiscuitOrABoxAndEveryEntryIsPaid) {
    // The panel exists only with the display on, so this is set before the run starts.
    showsDisplay = true;
    StartStanding();
    const Ref<Node> panel = UIManager::instance->GetPanel(PanelNames::GameRun());
    ASSERT_TRUE(panel);
    const Ref<PanelEar> ear = panel->Add<PanelEar>();
    const struct {
        int spawnID;
        std::vector<std::string> heard;
    } cases[] = {
        {4, {"PlayBingGanAni 1_36_50", "ShowGold50 Drop"}},
        {2, {"PlayBingGanAni 2_36_50", "ShowGold50 Drop"}},
        {3, {"PlayBingGanAni 3_36_50", "ShowGold50 Drop"}},
        {5, {"PlayBoxAni"}},
        {1, {}},
    };
    for (const auto& [spawnID, heard] : cases) {
        SCOPED_TRACE(spawnID);
        const Ref<MonsterDropSpawn> drop = Spawn(R"(<Node name="Drop"><MonsterDropSpawn>
            <pickupDatas><worth type="36" num="50"/><worth type="39" num="5"/></pickupDatas></MonsterDropSpawn></Node>)")
                                               ->Get<MonsterDropSpawn>();
        drop->spawnID = spawnID;
        ear->heard.clear();
        // The totals carry over from case to case, so each is compared with its value just before
        // the pickup: 50 more score from the first entry, 5 more coins from the second.
        const int score = GameDataManager::getVali(G_DataType::Score_Game), coins = GameDataManager::getVali(G_DataType::Coin_Collection);
        const float runScore = DynamicData::RunScore();
        drop->AddPickupData();
        EXPECT_EQ(ear->heard, heard);
        EXPECT_EQ(GameDataManager::getVali(G_DataType::Coin_Collection) - coins, 5);
        EXPECT_EQ(GameDataManager::getVali(G_DataType::Score_Game) - score, 50);
        EXPECT_NEAR(DynamicData::RunScore() - runScore, 50, 1e-3f);
        drop->node->DestroyNow();
    }
}

}  // namespace
}  // namespace lumenar
