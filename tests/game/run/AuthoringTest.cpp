/*
 * Exercises the tools that prepare roads: the count of obstacles per template, the preloading
 * list, the merging of map sequences, building plans and hand-laid pieces with their editor
 * guides. Most tests build a MapRandom or a plan in code, run one tool on it and compare the
 * numbers, nodes or log lines it leaves. The preloading list makes a round trip through a file in
 * the save folder. Pool lists and road switches belong to shared objects, so a test that changes
 * one for a single step sets it back before going on.
 */
#include "engine/physics/Collider.h"
#include "engine/resources/Assets.h"
#include "engine/storage/Files.h"
#include "engine/storage/SaveFolder.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/triggers/HeroTriggers.h"
#include "game/run/authoring/CombineMapRandom.h"
#include "game/run/authoring/PreloadingResources.h"
#include "game/run/authoring/RoadAssetCensus.h"
#include "game/run/buildings/BuildGroup.h"
#include "game/run/ground/Ground.h"
#include "game/run/pool/PreloadingData.h"
#include "game/run/pool/SpawnManager.h"
#include "game/run/pool/XMLReader.h"
#include "game/run/streaming/GroundManager.h"
#include "road/data/DataSerializer.h"
#include "road/data/authoring/DataSerializableProxyBehavior.h"
#include "road/data/records/BuildGroupData.h"
#include "road/track/model/Segment.h"
#include "support/RunTest.h"

namespace lumenar {
namespace {

class Authoring : public RunTest {
protected:
    // Wraps the entries as the only scene of a new sequence. The component sits on a node of its
    // own, which tests use to hang it under a parent or to add a tool beside it.
    static Ref<MapRandom> Sequence(std::vector<MapContent> entries) {
        const Ref<MapRandom> sequence = Node::Create("Level1")->Add<MapRandom>();
        sequence->mapContentArrList = {{std::move(entries)}};
        return sequence;
    }
    // The plan lands in obstacleID, the number before it in mapID and the last one in pathID. A
    // fixed entry like this names its piece directly, so mapID is no index into the libraries.
    static MapContent Hurdles(int plan, float speed = 25) { return {MapType::指定, 889, plan, 0, speed, 1}; }

    // Writes Level1.xml into the save folder and returns the tool, so that a caller can read
    // either the file or the tool's MonsterCount.
    static Ref<PreloadingResources> Calculate(Ref<MapRandom> sequence) {
        const Ref<PreloadingResources> tool = Node::Create()->Add<PreloadingResources>();
        tool->folder = engine::SaveFolder::Path().string();
        tool->Calculate(sequence, "Level1", true);
        return tool;
    }
    // Reads the list back from the file instead of from the tool, so writing and reading are both
    // covered. Each call writes the same file name, and the result has to be read before the next
    // call.
    static PreloadingData Preload(std::vector<MapContent> entries) {
        const Ref<PreloadingResources> tool = Calculate(Sequence(std::move(entries)));
        return XMLReader<PreloadingData>(tool->folder, "Level1.xml").ImportXMLDataInEditorMode().value();
    }
};

TEST_F(Authoring, TheCensusKeepsTheMostOfOnePieceAndNotTheSum) {
    StartRoad("1_1");
    Segment plain;
    const auto folder = engine::SaveFolder::Path() / "built-in";
    // An empty segment makes 7778 a piece that exists but holds no obstacle plans, while 7777 has
    // no file at all. Both have to be passed over in the same way.
    ASSERT_TRUE(engine::Files::Write(folder / "Segments/Road_1_7778.bytes",
                                     DataSerializer::Serialize(plain, SegmentFactory::Instance())));
    engine::Assets::Mount(folder);
    std::vector<int> numbers;
    const Ref<MapRandom> census = Sequence({Hurdles(1), Hurdles(2), Hurdles(9), {MapType::随机, 1, 1, 1, 25, 1},
                                            {MapType::指定, 7777, 1, 0, 25, 1}, {MapType::指定, 7778, 1, 0, 25, 1}});
    Road().GetMapAssetInfo(*census, numbers);
    // Every entry is named but a fixed one whose piece is missing or holds no obstacle plans, which is passed over
    // in silence.
    EXPECT_TRUE(Logged("Road_1_889 障碍方案：9"));
    EXPECT_TRUE(Logged("Road_1_1 障碍方案：1"));
    EXPECT_FALSE(Logged("Road_1_7777"));
    EXPECT_FALSE(Logged("Road_1_7778"));
    // Template ids count from 1, so the id is the index plus one. It must be worked out before the
    // zeros are erased, since erasing shifts the positions.
    const int hurdle =
        static_cast<int>(std::ranges::find_if(numbers, [](int n) { return n != 0; }) - numbers.begin()) + 1;
    std::erase(numbers, 0);
    EXPECT_THAT(numbers, testing::ElementsAre(3));

    // A template id beyond the pool's list is named unknown and left out of the table.
    SpawnManager::TemplateList& prefabs = SpawnManager::Instance()->prefabs;
    const SpawnManager::TemplateList kept = prefabs;
    // Cuts the list just short of the hurdle's template: with an id of 5, four entries would stay,
    // for ids 1 to 4. The full list is put back below because the last check of this test compares
    // against its size.
    prefabs.resize(hurdle - 1);
    Road().GetMapAssetInfo(*census, numbers);
    // The table still held the single 3 from before. The call has to replace it with one zero for
    // each template left in the list.
    EXPECT_EQ(std::ssize(numbers), hurdle - 1);
    EXPECT_EQ(std::ranges::count(numbers, 0), hurdle - 1);
    EXPECT_TRUE(Logged(fmt::format("Obstacle ID : {} 名称：未知 Num : 3", hurdle)));
    prefabs = kept;

    const Ref<LevelConfigManager> levels = Node::Create()->Add<LevelConfigManager>();
    Sequence({Hurdles(1)})->node->SetParent(levels->node);
    levels->AddLevelConfig();
    ASSERT_EQ(levels->levelConfigs.size(), 1u);
    EXPECT_EQ(levels->levelConfigs[0].startSceneID, 1);
    EXPECT_TRUE(levels->InitLevelConfig(1));
    EXPECT_FALSE(levels->InitLevelConfig(2));
    EXPECT_TRUE(Logged("关卡数据丢失！：2"));

    // Counting twice must not pile up components on the level's node, and the manager's list has
    // to point at the one that is there.
    for (int pass = 0; pass < 2; ++pass) levels->InitRoadAssetInfo();
    const Ref<Node> level = levels->node->Child(0);
    ASSERT_EQ(level->GetAll<RoadAssetInfo>().size(), 1u) << "a count replaces the one before";
    ASSERT_EQ(levels->roadAssetInfos.size(), 1u);
    EXPECT_EQ(levels->roadAssetInfos[0], level->Get<RoadAssetInfo>());
    EXPECT_EQ(levels->roadAssetInfos[0]->spawnObstacleNum.size(), SpawnManager::Instance()->prefabs.size());
}

TEST_F(Authoring, ThePreloadingListCountsWhatIsOnShowAtOneTime) {
    StartRoad("1_1");
    // Entry 0 comes out as 1 for plan 2 and, below, as 3 for plan 1. Both sequences end on plan 0,
    // and the special entry between them does not hide what plan 1 needs.
    EXPECT_EQ(Preload({Hurdles(2), Hurdles(0)}).obstacleDataList.at(0).count, 1);
    const PreloadingData both = Preload({Hurdles(1), {MapType::特殊, 0, 0, 0, 1, 1}, Hurdles(0)});
    EXPECT_EQ(both.obstacleDataList.at(0).count, 3);
    EXPECT_EQ(both.monsterDataList.size(), 1u);

    // A speed of 0 leaves the entry out of the list and names it in the log as piece, plan and
    // path type.
    EXPECT_TRUE(Preload({Hurdles(1, 0)}).obstacleDataList.empty());
    EXPECT_TRUE(Logged("889_1_0速度不大于0"));
    // Group 1 is the one a new sequence carries by default. Nothing was put into it, so the list
    // stays empty.
    EXPECT_TRUE(Preload({{MapType::打组, 1, 1, 1, 25, 1}}).obstacleDataList.empty());
}

TEST_F(Authoring, APlansTriggersAreListedBeforeThePlansTheyShow) {
    StartRoad("1_1");
    const std::vector<std::string>& names = SpawnManager::Instance()->prefabNames;
    std::vector<std::string> listed;
    // The loop reads a member of the returned value directly, which keeps the whole value alive
    // until the loop ends.
    for (const PreloadingObstacleData& entry : Preload({{MapType::指定, 887, 1, 0, 25, 1}}).obstacleDataList) {
        listed.push_back(names.at(entry.obstacleID - 1));
    }
    EXPECT_THAT(listed, testing::ElementsAre("Trigger", "WideView", "Hurdle1"));
}

TEST_F(Authoring, TheWalkClosesOnThePairAsItsRunsLeftIt) {
    StartRoad("1_1");
    // A piece alone follows itself once: its plan is registered twice, as the current and as the next piece.
    const float perPlan = Calculate(Sequence({Hurdles(1)}))->MonsterCount / 2;
    // Without this, a count of 0 would let the comparison with 5 * perPlan pass as 0 == 0.
    ASSERT_GT(perPlan, 0);
    // Then a library of that piece: (A, B) and its closing repeat, then after the wrap (B, A) and its repeat.
    const Ref<MapRandom> sequence = Sequence({Hurdles(1), {MapType::随机, 1, 0, 0, 25, 1}});
    // The library holds a single piece, so the random entry has one possible outcome and the count
    // is the same on each run.
    sequence->mapLib = {MapLib{.maps = "889_1"}};
    EXPECT_EQ(Calculate(sequence)->MonsterCount, 5 * perPlan);
}

TEST_F(Authoring, MergedSequencesKeepPointingAtTheirOwnLibrariesAndGroups) {
    const Ref<MapRandom> first = Sequence({Hurdles(2)});
    // Uneven sizes, 4 libraries and 3 groups, make the two shifts differ, so a mix-up between them
    // would show in the ids.
    first->mapLib.resize(4);
    first->mapPackage.resize(3);
    MapContent fork{MapType::分叉路, 3, 0, 0, 9, 2};
    fork.info = "0,1";
    fork.speeds = {8, 10};
    fork.dontDestroy = true;
    const Ref<MapRandom> second =
        Sequence({{MapType::随机, 1, 0, 0, 9, 2}, {MapType::打组, 1, 0, 0, 9, 2}, Hurdles(1), fork});
    second->mapContentArrList.at(0).SceneID = 3;
    second->mapLib[0].info = "Rocks";
    const Ref<CombineMapRandom> tool = first->node->Add<CombineMapRandom>();
    // The tool sits on the first sequence's node and lists that sequence as a source too, so the
    // merge reads from the object it writes to.
    tool->mapRandoms = {first, second};
    tool->Combine();

    // The target is the first source: its own scene and libraries come first, and the second's follow renumbered.
    ASSERT_EQ(first->mapContentArrList.size(), 2u);
    EXPECT_EQ(first->mapContentArrList[0].mapContents.at(0).obstacleID, 2);
    EXPECT_EQ(first->mapContentArrList[1].SceneID, 3);
    std::vector<int> ids;
    for (const MapContent& entry : first->mapContentArrList[1].mapContents) ids.push_back(entry.mapID);
    // The library entry moves from 1 to 1 + 4 = 5 and the group entry from 1 to 1 + 3 = 4. The
    // fixed piece 889 and the fork's 3 are not indexes into those lists and stay as they are.
    EXPECT_THAT(ids, testing::ElementsAre(5, 4, 889, 3));
    ASSERT_EQ(first->mapLib.size(), 5u);
    EXPECT_EQ(first->mapLib[4].info, "Rocks");
    EXPECT_EQ(first->mapPackage.size(), 4u);
    // The offsets end at the merged totals: 2 scenes, 4 + 1 libraries and 3 + 1 groups.
    EXPECT_EQ(std::tuple(tool->mapContentArrOffset, tool->randomOffset, tool->packageOffset), std::tuple(2, 5, 4));

    // A fork keeps its branches, and every entry its speeds by difficulty, scenery and path.
    const MapContent& merged = first->mapContentArrList[1].mapContents.at(3);
    EXPECT_EQ(merged.info, "0,1");
    EXPECT_THAT(merged.speeds, testing::ElementsAre(8, 10));
    EXPECT_TRUE(merged.dontDestroy);
    EXPECT_EQ(merged.pathID, 2);

    tool->mapRandoms.clear();
    // With no sources, the tool logs and returns without emptying the target.
    tool->Combine();
    EXPECT_TRUE(Logged("待合并的地图配置为空！"));
    EXPECT_EQ(first->mapContentArrList.size(), 2u);
}

TEST_F(Authoring, ABuildingComesWithinItsDistanceAndGoesWhenFarBehindTheHero) {
    StartRoad("1_1");
    Road().isBuildStatic = false;
    // Plans refer to buildings by name, so the template has to be in the pool's list before Init.
    SpawnManager::Instance()->builds.push_back(Templates::Require("装饰物/Test/TestPost"));
    const Vec3 hero = HeroPosition(), ahead = Hero().node->Forward(), side = Hero().node->Right();
    const Ref<BuildGroup> plan = Node::Create()->Add<BuildGroup>();
    // In order: 250 behind, 150 behind, 250 to the side and 310 ahead. The first and third are
    // equally far, yet only the one behind goes, so direction counts as well as distance.
    for (const Vec3 place : {hero - ahead * 250, hero - ahead * 150, hero + side * 250, hero + ahead * 310}) {
        plan->buildList.push_back({.buildName = "TestPost", .localPosition = place, .localScale = Vec3::One()});
    }
    plan->Init(BuildLoadType::允许动态加载);
    ASSERT_FALSE(plan->IsBuildLoadStatic());
    RunFrames(2);

    EXPECT_FALSE(plan->builds[0]);
    // isSpawned stays set on a building that was hidden again, which tells it apart from the
    // fourth, which has not come yet.
    EXPECT_TRUE(plan->buildList[0].isSpawned && plan->buildList[0].isHide);
    EXPECT_TRUE(plan->builds[1] && plan->builds[2]);
    EXPECT_FALSE(plan->builds[3] || plan->buildList[3].isSpawned);

    plan->DestroyBuild();
    EXPECT_FALSE(plan->buildList[1].isSpawned);
    // Three of the four were built, the hidden one and the two standing, and all three are back in
    // the pool.
    EXPECT_EQ(SpawnManager::Instance()->FreeCount("TestPost"), 3);
}

TEST_F(Authoring, ALoadedPlanGivesEachColliderItsLayerAndTheDeadZoneARevivePointAtItsStoredPlace) {
    BuildGroupData data;
    data.ShowDistance = 120;
    data.buildList = {{}, {}};
    data.buildList[0].buildName = "Pine";
    data.buildList[1].buildName = "Mill";
    // Only the second building gets motion data. It is optional in the record, and the first one
    // shows what a plan makes of its absence.
    data.buildList[1].buildCompInfo.emplace().speed = 4;
    data.deadZone = {{}};
    data.deadZone[0].name = "Pit";
    data.deadZone[0].colliderSize = {3, 2, 1};
    data.deadZone[0].resurrectPosition = {0, 0, 12};
    data.boxCollider = {{}};
    data.boxCollider[0].name = "Wall";
    data.roadChange = {{}};
    // The record stores the direction as a plain number; the last check expects it back as the
    // enum value.
    data.roadChange[0].swipeDir = static_cast<int>(SwipeDir::Left);
    const Ref<BuildGroup> plan = Node::Create("Plan")->Add<BuildGroup>();
    plan->CreateBuildGroup(data);

    ASSERT_EQ(plan->buildList.size(), 2u);
    EXPECT_EQ(plan->buildList[0].buildName, "Pine");
    EXPECT_FALSE(plan->buildList[0].buildCompInfo.animClip) << "no motion, no clip";
    EXPECT_EQ(plan->buildList[1].buildCompInfo.speed, 4);
    EXPECT_TRUE(plan->buildList[1].buildCompInfo.animClip) << "a motion always brings a clip entry";
    EXPECT_EQ(plan->ShowDistance, 120);

    const auto boxOf = [](const Node& object) { return object.Get<engine::BoxCollider>(); };
    ASSERT_EQ(plan->deadZone.size(), 1u);
    const Node& pit = *plan->deadZone[0]->node;
    EXPECT_EQ(pit.Name(), "Pit");
    EXPECT_EQ(pit.Parent(), plan->node);
    EXPECT_EQ(pit.Layer(), Layers::Index("Obstacle"));
    ASSERT_TRUE(boxOf(pit));
    EXPECT_TRUE(boxOf(pit)->IsTrigger());
    EXPECT_EQ(boxOf(pit)->Size(), Vec3(3, 2, 1));
    ASSERT_TRUE(plan->deadZone[0]->rescurrectPoint);
    EXPECT_EQ(plan->deadZone[0]->rescurrectPoint->Name(), "复活点");
    // Relative to its parent, so the stored place must not be turned into a world position on
    // loading.
    EXPECT_EQ(plan->deadZone[0]->rescurrectPoint->LocalPosition(), Vec3(0, 0, 12));

    ASSERT_EQ(plan->boxCollider.size(), 1u);
    EXPECT_EQ(plan->boxCollider[0]->Name(), "Wall");
    EXPECT_EQ(plan->boxCollider[0]->Layer(), Layers::Index("Ground"));
    ASSERT_TRUE(boxOf(*plan->boxCollider[0]));
    EXPECT_FALSE(boxOf(*plan->boxCollider[0])->IsTrigger()) << "a blocking box stops the hero";

    ASSERT_EQ(plan->roadChange.size(), 1u);
    const Node& turn = *plan->roadChange[0]->node;
    EXPECT_EQ(turn.Name(), "变道触发器");
    EXPECT_EQ(turn.Layer(), Layers::Index("Obstacle"));
    EXPECT_TRUE(boxOf(turn) && boxOf(turn)->IsTrigger());
    EXPECT_EQ(plan->roadChange[0]->swipeDir, SwipeDir::Left);
}

TEST_F(Authoring, PackingAPlanStoresItsBuildingsAndLeavesItsColliders) {
    // The plan and the test share this record, so what SerializeBuilds writes can be read here
    // directly.
    const auto data = std::make_shared<BuildGroupData>();
    const BuildGroupFactory factory;
    const auto plan =
        DataSerializableProxyBehavior::CreateDataSerializableProxy({}, data, &factory, 0)->Get<BuildGroup>();
    // A number in brackets after the name is cut off when stored. "(odd)" has nothing in front of
    // its bracket and is kept whole, as cutting would leave an empty name.
    for (const char* name : {"Pine (2)", "(odd)"}) Node::Create(name, plan->node);
    plan->CreateDeadZone();
    plan->CreateCollision();
    plan->CreateRoadChangeTrigger();
    // The first pass takes the two building nodes away and leaves the three collider nodes. The
    // second finds no building nodes and must neither empty the stored list nor add the colliders
    // twice.
    for (int pass = 0; pass < 2; ++pass) {
        plan->SerializeBuilds();
        ASSERT_EQ(data->buildList.size(), 2u);
        EXPECT_EQ(std::string(data->buildList[0].buildName), "Pine");
        EXPECT_EQ(std::string(data->buildList[1].buildName), "(odd)");
        EXPECT_EQ(data->deadZone.size() + data->boxCollider.size() + data->roadChange.size(), 3u);
        EXPECT_EQ(plan->node->ChildCount(), 3);
    }
}

TEST_F(Authoring, AHandLaidPieceTakesItsPathsFromItsLinesAndCanBeReversed) {
    // Point2 stands before Point1 on purpose. The distances would be 0 and 7 in either order, so
    // it is the start point after the reversal that shows the points were sorted by name.
    const Ref<Node> piece = Spawn(R"(<Node><RoadGenerator/><Node name="Lines"><Node name="Spare"/><Node name="Line2">
        <Node name="Point2" position="0 0 7"/><Node name="Point1"/></Node></Node></Node>)");
    piece->Get<RoadGenerator>()->InitRoad();
    const Ref<Ground> ground = piece->Get<Ground>();
    EXPECT_THAT(ground->GetWayPointDistances(), testing::ElementsAre(0, 7));
    ground->ReverseTrackNode();
    EXPECT_EQ(ground->StartPoint()->Name(), "Point2");
    // Directions have to be turned along with the order: the path now runs from z = 7 to z = 0.
    EXPECT_TRUE(engine::Near(ground->StartPoint()->Forward(), Vec3::Back()));
}

TEST_F(Authoring, ThePathGuidesAreDrawnOnlyWhenAskedForAndAShortPathIsNamedInstead) {
    // Records lines only and ignores the other shapes. Both lists grow together, so ends[i]
    // belongs to colors[i].
    struct Lines : EditorView {
        std::vector<Color> colors;
        std::vector<Vec3> ends;  ///< in the world
        void DrawLine(const engine::Mat4& space, Vec3, Vec3 to, Color color) override {
            colors.push_back(color);
            ends.push_back(space.TransformPoint(to));
        }
        void DrawBox(const engine::Mat4&, Vec3, Vec3, Color) override {}
        void DrawSphere(const engine::Mat4&, Vec3, float, Color) override {}
        void DrawMesh(const engine::Mat4&, std::shared_ptr<engine::Mesh>, std::shared_ptr<engine::Material>) override {}
    };
    StartRoad("1_1");
    const Ref<Ground> bare = Spawn("<Node><Ground/></Node>")->Get<Ground>();
    // The one entry is there to be kept: with no Lines node, InitRoadLine logs and must not clear
    // the paths.
    bare->trackNodes.resize(1);
    bare->InitRoadLine();
    EXPECT_TRUE(Logged("请将路线点发于 ”Lines“ 下！！"));
    EXPECT_EQ(bare->trackNodes.size(), 1u) << "a piece without its lines keeps its paths";

    const Ref<Node> piece = Spawn(R"(<Node name="Crag"><Ground/><Node name="Lines"><Node name="Line1"><Node name="Point1"/>
        </Node><Node name="Line2"><Node name="Point1"/><Node name="Point2" position="0 0 7"/></Node></Node></Node>)");
    const Ref<Ground> ground = piece->Get<Ground>();
    ground->InitRoadLine();
    Lines view;
    ground->DrawEditorGuides(view);
    // With ShowTrackNodes off, neither a line nor the complaint about the one-point path may
    // appear.
    EXPECT_TRUE(view.colors.empty());
    EXPECT_FALSE(Logged("路径点未设置"));

    Road().ShowTrackNodes = true;
    ground->DrawEditorGuides(view);
    EXPECT_TRUE(Logged("Crag路径1 路径点未设置！"));
    const auto drawn = [&](Color color) { return std::ranges::count(view.colors, color); };
    EXPECT_EQ(drawn({1, 0.5f, 0.5f}), 1) << "the last path's segment in its own colour";
    EXPECT_EQ(drawn({1, 1, 0}), 1);
    EXPECT_EQ(drawn({0, 1, 1}), 4);
    EXPECT_EQ(drawn(EditorView::kMagenta), 8);
    // The preview below is called directly and draws even with this switch off.
    Road().ShowTrackNodes = false;

    // The curve's preview: the line to each of its samples and a cross line there, drawn where the piece stands.
    piece->SetPosition({100, 0, 0});
    view.colors.clear();
    view.ends.clear();
    // Four steps give five samples, 0 to 4, with two lines each: 10 in all. Entries 8 and 9 are
    // the last sample's own line and its cross line.
    ground->SplineStep = 4;
    ground->DrawSpline(view, ground->trackNodes[1].nodes);
    EXPECT_EQ(drawn(Color::Red()), 10);
    ASSERT_EQ(view.ends.size(), 10u);
    EXPECT_NEAR(view.ends[8].x, 100, 1e-3f) << "a sample is drawn where the piece stands";
    EXPECT_TRUE(engine::Near(view.ends[9] - view.ends[8], Vec3::Right() * Ground::RoadWidth)) << "its cross line";
}

}  // namespace
}  // namespace lumenar
