/*
 * Compiles short road scripts and checks the records that come out, or the message of the mistake
 * that stops them. CompileAll turns text into serialized segments by name; Build and Plan wrap a
 * script body in a segment and read the bytes back through DataSerializer, so the checks see
 * loaded data and not the compiler's own state. MistakeIn gives the error text for scripts that
 * must fail. Prefab names resolve against kPool, whose order fixes the ids expected throughout,
 * and lanes lie 3 units apart.
 */
#include "road/compiler/Compiler.h"

#include <unistd.h>

#include "engine/resources/Assets.h"
#include "engine/resources/BuildPaths.h"
#include "road/compiler/Dump.h"
#include "road/compiler/Files.h"
#include "road/data/DataSerializer.h"
#include "road/data/records/BuildGroupData.h"
#include "road/data/records/ObstacleGroupData.h"
#include "road/track/model/SegmentSequence.h"
#include "road/track/model/TrackChunk.h"
#include "support/SceneTest.h"

namespace lumenar::roads {
namespace {

using engine::Near;
using testing::ElementsAre;
using testing::HasSubstr;

// An id is a prefab's place in its list, counted from 1. The "-" holds place 2 open, so Blocker is
// 3, Cart 4 and Trigger 5; inserting or removing an entry shifts the ids that the tests expect.
constexpr std::string_view kPool = R"(<Node><SpawnManager
    prefabs="@Obstacles/Hurdle, -, @Obstacles/Blocker, @Obstacles/Cart, @Trigger" pickups="@Coin, @Gem" props="@Magnet"
    monsterPrefabs="@Monsters/Beetle, @Monsters/Moth" bulletPrefabs="@Bolt">
  <builds><item>@Scenery/Pine</item><item>@Scenery/Rock</item></builds>
</SpawnManager></Node>)";

SegmentFiles CompileAll(std::string_view text, const std::filesystem::path& file = "Test.road") {
    SegmentFiles files;
    Compile(text, file, Pool(engine::XmlElement::Parse(kPool, "Pool.xml")), files);
    return files;
}

// The doubled braces are fmt's escape for single ones. Braces inside the body need no escape,
// since the body is passed as an argument.
std::shared_ptr<SegmentSequence> Build(std::string_view body) {
    const std::string bytes = CompileAll(fmt::format("segment A {{ {} }}", body)).at("A");
    return std::dynamic_pointer_cast<SegmentSequence>(DataSerializer::Deserialize(bytes, SegmentFactory::Instance()));
}

// Returns a copy, because the segment that Build makes is gone once the statement ends. The road
// is 200 long, which bounds every position a plan may use.
ObstacleGroupData Plan(std::string_view body) {
    return *Build(fmt::format("straight 200; plan {{ {} }}", body))->obstacles[0];
}

// Only a ContentError counts as a mistake in the script; another exception leaves the function and
// fails the test. The text for a clean compile matches none of the expected problems, so such a
// check fails visibly.
std::string MistakeIn(std::string_view text) {
    try {
        CompileAll(text);
    } catch (const engine::ContentError& error) {
        return error.what();
    }
    return "no mistake";
}

// The field may be a member pointer or a callable, as std::invoke takes both. Decaying the result
// type makes the vector hold copies, not references into the records.
template <class Records, class Field>
auto Each(const Records& records, Field field) {
    std::vector<std::decay_t<std::invoke_result_t<Field, typename Records::value_type>>> values;
    for (const auto& record : records) values.push_back(std::invoke(field, record));
    return values;
}

TEST(RoadCompilerTest, PlacesThingsOnTheRoadThatTheGameBuilds) {
    // The bend's radius is 157.08 / pi = 50, so it ends at (100, 0, 50) facing back. The slope
    // then runs 100 along the ground and rises 10, which puts "top" at (100, 10, -50).
    const auto segment = Build(R"(
        straight 50; bend 180 157.08; mark back; slope 10 100 halfWidth=8; mark top; shift 6 80
        plan { obstacle Blocker at=back lane=1; obstacle Hurdle at=top lift=2; obstacle Hurdle at=end }
        scenery { building Pine at=(back+top)/2 side=-20 })");

    std::shared_ptr<TrackChunk> last;
    // Chunks are laid end to end, each positioned from the one before. The shared pointer in last
    // keeps that chunk alive for the next round and for the check of the road's end.
    for (segment->Init(0); segment->HasNextChunk(0);) {
        const auto chunk = segment->GetNextChunk(0);
        chunk->InitPosition(last.get());
        // Each chunk has its own local space, so position and rotation are left out. The remaining
        // values, such as the width that the slope changes, must not jump at the joint.
        EXPECT_TRUE(!last || chunk->FirstWaypoint().EqualsIgnoringPositionAndRotation(last->LastWaypoint()));
        last = chunk;
    }
    const auto& obstacles = segment->obstacles[0]->obstacleInfoList;
    EXPECT_EQ(obstacles[0].obstacleID, 3);
    // Facing back, the right side is towards negative x, so lane 1 lies at 100 - 3 = 97.
    EXPECT_TRUE(Near(obstacles[0].localPosition, {97, 0, 50}, 0.1f));
    EXPECT_TRUE(Near(obstacles[0].localRotation * Vec3::Forward(), Vec3::Back(), 0.1f));
    EXPECT_EQ(obstacles[0].localScale, Vec3::One());
    EXPECT_TRUE(Near(obstacles[1].localPosition, {100, 12, -50}, 0.1f));
    EXPECT_TRUE(Near(obstacles[2].localPosition, last->TransformLocalPositionToGlobal(last->LastWaypoint().position)));

    const BuildInfoData& pine = segment->builds[0]->buildList[0];
    // Halfway between the marks the road is at (100, 5, 0), and 20 to the left of a road facing
    // back is x = 120. The building stays upright although the road climbs there.
    EXPECT_TRUE(Near(pine.localPosition, {120, 5, 0}, 0.2f));
    EXPECT_TRUE(Near(pine.localRotation, {0, 180, 0}, 0.1f));
}

TEST(RoadCompilerTest, ABendOfStraightLegsTurnsAtMitredCorners) {
    const auto segment = Build("bend 36 100 curve=line");
    segment->Init(0);
    const auto chunk = segment->GetNextChunk(0);
    chunk->Init(8, false);
    // Four legs of 25, each waypoint facing the way its leg came; the road leaves along the bend's end.
    const auto& corners = *chunk->waypoints;
    ASSERT_EQ(corners.size(), 5u);
    EXPECT_TRUE(Near(corners[1].position, {0, 0, 25}, 1e-3f));
    EXPECT_TRUE(Near(corners[4].rotation * Vec3::Forward(), Quat::Euler(0, 36, 0) * Vec3::Forward(), 1e-3f));
    // Each of the three corners adds the end of a leg and the mitre to the legs' own rows.
    const auto isMitre = [&](const TrackWaypoint& row) { return row.halfWidth > corners[0].halfWidth + 1e-3f; };
    // A mitre crosses the road at a slant, so its row is wider than the road itself. That is how
    // the three corners are told from the rows of the legs.
    EXPECT_EQ(std::ranges::count_if(chunk->interpolatedWaypoints, isMitre), 3);
    EXPECT_THAT(MistakeIn("segment A { bend 36 100 curve=line bank=5 }"), HasSubstr("cannot bank"));
}

TEST(RoadCompilerTest, PatternsNestRepeatAndMirror) {
    const ObstacleGroupData plan = Plan(R"(
        let gap=10*2
        pattern Pair open what=Hurdle { each l=-1,0,1 { if l!=open { obstacle what lane=l } else { coins 1 lane=l } } }
        repeat 2 at=gap every=gap alternate { Pair 1 pick(i,Hurdle,Cart) }
        group at=100 lane=1 mirror { Pair open=1 mirror })");
    // Open lane 1 leaves obstacles in lanes -1 and 0. The second repetition is mirrored by
    // "alternate", giving x = 3 and 0. In the group the two mirrors cancel out and its lane adds
    // 3, so -3 and 0 become 0 and 3.
    EXPECT_THAT(
        Each(plan.obstacleInfoList, &ObstacleComponentFieldInfoData::localPosition),
        ElementsAre(Vec3(-3, 0, 20), Vec3(0, 0, 20), Vec3(3, 0, 40), Vec3(0, 0, 40), Vec3(0, 0, 100), Vec3(3, 0, 100)));
    // The first obstacle of the second repetition: i counts from 0, so pick takes Hurdle first and
    // then Cart.
    EXPECT_EQ(plan.obstacleInfoList[2].obstacleID, 4);
    EXPECT_TRUE(Near(plan.pickupGroups[1].localPosition, {-3, 1, 40}));
}

TEST(RoadCompilerTest, CoinsFormArcsAndZigzags) {
    const ObstacleGroupData plan = Plan("coins 3 at=10 arc=2 gap=4 kind=Gem; coins 5 lane=-1 toLane=1 zigzag=2");
    EXPECT_EQ(plan.pickupGroups[0].spawnID, 2);
    EXPECT_THAT(plan.pickupGroups[0].position, ElementsAre(Vec3(), Vec3(0, 2, 4), Vec3(0, 0, 8)));
    // Positions are relative to the group's first coin. From lane -1 to lane 1 is 6 units, crossed
    // in two steps and then back again.
    EXPECT_THAT(Each(plan.pickupGroups[1].position, &Vec3::x), ElementsAre(0, 3, 6, 3, 0));
}

TEST(RoadCompilerTest, MotionsAreStoredInTheSpaceOfWhatMoves) {
    const ObstacleGroupData plan = Plan(R"(
        monster Moth at=50 scale=2 drop=Gem { move path=(4,0,-10),(0,2,-20) speed=7 start=60 }
        monster Beetle at=60
        container at=80 lane=1 { move to=-6,0,0 loop; obstacle Cart at=5 lane=-1 chance=0.5 contact=boost {
            idleAnimClips name=Spin wrapMode=loop; set triggerTargetInfo.size=1,2,3 } })");

    const BaseMovePathInfoData& path = *plan.monsterInfoList[0].idleMoveInfo;
    // A monster faces against the road, so x and z change sign, and its scale of 2 divides the
    // offset: (4, 0, -10) becomes (-2, 0, 5). Node 0 is the start, so two path points make three
    // nodes.
    EXPECT_TRUE(Near(path.splineNodePos[1], {-2, 0, 5}));
    EXPECT_EQ(path.splineNodeRot.size(), 3u);
    EXPECT_EQ(path.LineMove_speed, 7);
    // A monster without a move still carries a move record.
    EXPECT_TRUE(plan.monsterInfoList[1].idleMoveInfo);

    const ObstacleComponentFieldInfoData& cart = plan.obstacleInfoList[0];
    EXPECT_EQ(cart.containerId, plan.obstacleContainerList[0].containerId);
    // Inside a container, places are relative to it: the container's own 80 and lane 1 do not show
    // up here.
    EXPECT_TRUE(Near(cart.localPosition, {-3, 0, 5}));
    EXPECT_TRUE(Near(plan.obstacleContainerList[0].PointB, {-6, 0, 0}));
    EXPECT_EQ(cart.showRate, 0.5f);
    EXPECT_EQ(cart.triggerResult, 4);
    EXPECT_EQ(cart.idleAnimClips[0].wrapMode, 2);
    // Setting one field of a nested record creates the record, and its other fields keep their
    // defaults.
    EXPECT_EQ(cart.triggerTargetInfo->localScale, Vec3::One());
}

TEST(RoadCompilerTest, ATriggerStartsWhatItCarries) {
    const ObstacleGroupData plan = Plan(R"(
        trigger at=150 { cameraPath Sweep (0,0,0),(3,2,1) seconds=3; cameraShow Sweep; killTargets 2 Beetle,Moth; fadeOut
                         fork left=-10,0,0; shooting bullet=Bolt bulletDamage=5 shootRate=2 }
        trigger at=100 {
            camera Close distance=6; useCamera Close; wait 1
            wave { spawn Moth at=30 lane=1 count=3 { move to=0,0,-20 speed=6 }; then { wait 2; shake } }
            wait 1; bossWarning
            afterwards { restoreCamera }
        })");
    // Triggers are stored in order of their place on the road, so the one at 100 comes first
    // although it is written second.
    const ObstacleTriggerInfoData& battle = plan.obstacleTriggerInfoList[0];
    EXPECT_EQ(battle.ObstacleID, 5);
    EXPECT_THAT(Each(battle.ecfgs, &ExecuteConfigInfoData::executeType), ElementsAre(2, 5, 46));
    // Each wait moves the start of the steps after it and adds no entry of its own. The wait of 2
    // inside the wave does not delay bossWarning, which starts at 1 + 1 = 2.
    EXPECT_THAT(Each(battle.ecfgs, &ExecuteConfigInfoData::startTime), ElementsAre(0, 1, 2));
    EXPECT_EQ(battle.afterWaveDefenseEcfgs[0].WaveID, 1);
    EXPECT_GT(battle.changeCameraData[0].aniSpeed, 0);
    const MonsterGeneratorInfoData& generator = battle.mgCfgs[0].generators[0];
    // The generator finds its path by this shared name, so both records must carry the same one.
    EXPECT_EQ(generator.createPointName, battle.movePathInfoDatas[0].createPointName);
    EXPECT_EQ(generator.speed, 6);
    EXPECT_TRUE(Near(battle.movePathInfoDatas[0].localCreatePos, {3, 0, 30}));
    EXPECT_TRUE(Near(battle.movePathInfoDatas[0].PointB, {0, 0, 20}));

    const ObstacleTriggerInfoData& show = plan.obstacleTriggerInfoList[1];
    EXPECT_THAT(Each(show.ecfgs, &ExecuteConfigInfoData::executeType), ElementsAre(11, 9, 40, 3, 6));
    // Path ids count from 1, hence the subtraction. Defining a camera path adds no step; showing
    // it does.
    EXPECT_EQ(show.camPathNames[show.ecfgs[0].pathID - 1], "Sweep");
    EXPECT_STREQ(show.ecfgs[1].TargetIDs.c_str(), "1,2");
    // The fork's offset is taken from the road's end and stored relative to the trigger: 200 - 150
    // = 50.
    EXPECT_TRUE(Near(show.RC_LeftLocalPos, {-10, 0, 50}));
}

TEST(RoadCompilerTest, SceneryLinesBothSidesTheSameWayEachTime) {
    const std::string text = R"(straight 100; scenery {
        row Pine,Rock side=10,20 gap=10 { spin y 90 }
        deadZone 10 at=40; swipe left at=5 mirror; guide (0,4,10),(3,0,20) at=60; solid at=90 })";
    const BuildGroupData scenery = *Build(text)->builds[0];
    const auto positions = Each(scenery.buildList, &BuildInfoData::localPosition);
    EXPECT_EQ(std::ranges::count_if(positions, [](Vec3 p) { return p.x <= -10 && p.x >= -20; }), 10);
    EXPECT_EQ(std::ranges::count_if(positions, [](Vec3 p) { return p.x >= 10 && p.x <= 20; }), 10);
    // Compiling the same text twice must give the same scatter, or unchanged scripts would produce
    // different segments.
    EXPECT_EQ(positions, Each(Build(text)->builds[0]->buildList, &BuildInfoData::localPosition));
    EXPECT_GT(scenery.ShowDistance, 0);
    // The resurrect position is stored relative to the zone, so the sum gives its place on the
    // road.
    EXPECT_TRUE(Near(scenery.deadZone[0].localPosition + scenery.deadZone[0].resurrectPosition, {0, 0, 56}));
    EXPECT_EQ(scenery.roadChange[0].swipeDir, 3);
    EXPECT_EQ(scenery.roadSpline[0].trackId, 1);
}

TEST(RoadCompilerTest, RejectsWhatTheGameCannotRun) {
    // Each pair holds a segment body and a part of the message it must cause. "obstacle 2" fails
    // because place 2 of the pool is the empty one, and a chance of 50 because chances are
    // fractions.
    const std::pair<const char*, const char*> cases[] = {
        {"bend 90 0.9", "closer than 0.5"},
        {"shift 60 10", "more than its length"},
        {"chunk { point 40,0,60 turn=180 }", "fold back"},
        {"straight 10 curve=arc", "three points"},
        {"chunk { point 0,5,20 pitch=-10 }", "without pitch"},
        {"straight 10 material=Lava", "'Lava' is no value"},
        {"straight 10 walls=brick", "none of: wall, cave"},
        {"plan { }", "needs a step"},
        {"straight 10/0", "not a finite number"},
        {"straight 10 { straight 5 }", "takes no block"},
        {"pattern Loop { Loop }; Loop", "calls itself"},
        {"straight 10; plan { obstacle Sofa }", "not among the pool's prefabs"},
        {"straight 10; plan { obstacle 2 }", "not among the pool's prefabs"},
        {"straight 10; plan { obstacle Cart at=20 }", "off the road"},
        {"straight 10; plan { obstacle Cart lnae=1 }", "'lnae' means nothing here"},
        {"straight 10; plan { obstacle Cart track=2 }", "no track 2"},
        {"straight 10; plan { obstacle Cart chance=50 }", "between 0 and 1"},
        {"straight 10; plan { obstacle Cart moveType=spline }", "two points or more"},
        {"straight 10; plan { obstacle Cart { bounce 0,0,9 speed=5 } }", "speed above 5"},
        {"straight 10; plan { trigger { useCamera Far } }", "'camera Far'"},
        {"straight 10; plan { trigger { spawn Moth from=Sky } }", "no path 'Sky'"},
        {"straight 10; plan { trigger { wave { spawn Moth }; stop 1 } }", "during waves"},
        {"straight 10; plan { trigger { showPlan 2 } }", "plan 2"},
        {"straight 10; scenery { building Castle }", "not among the pool's builds"},
        {"straight (10", "not closed"},
    };
    for (const auto& [body, problem] : cases) {
        EXPECT_THAT(MistakeIn(fmt::format("\nsegment A {{ {} }}", body)),
                    testing::AllOf(HasSubstr("Test.road:2: "), HasSubstr(problem)));
    }
    // A mistake inside a pattern is reported where it is written, followed by the place of the
    // call.
    EXPECT_EQ(MistakeIn("pattern P {\n straight x\n}\nsegment A { P }"),
              "Test.road:2: expected a number, not 'x'\n  in P, called at Test.road:4");
    // The repeat would define segment A twice, and names must be unique because the results are
    // kept by name.
    EXPECT_THAT(MistakeIn("repeat 2 { segment A { straight 9 } }"), HasSubstr("'A' already"));
    EXPECT_THAT(MistakeIn("segment \"../A\" { straight 9 }"), HasSubstr("cannot name a file"));
}

TEST(RoadCompilerTest, TheExamplesOfTheManualCompile) {
    // Split takes a single character, so each fence first becomes a form feed. Odd parts are then
    // the text between fences: part 1 is the manual's first example and part 3 its second. Adding
    // or moving a fenced block before them changes what is compiled here.
    const std::vector<std::string> parts = engine::Split(
        engine::ReplaceAll(ReadFile(std::string(engine::kSourceFolder) + "/docs/roads.md"), "```", "\f"), '\f');
    // The process id keeps test runs at the same time out of each other's folder.
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / fmt::format("roads-{}", getpid());
    std::filesystem::create_directories(folder);
    // The file includes itself on purpose, which must neither loop nor define the pattern twice.
    WriteFileIfChanged(folder / "Patterns.road", "include \"Patterns.road\"\npattern Battle {" + parts.at(3) + "}");
    const std::string more = "each n=2,3 { segment \"Road_1_{n}\" { straight 300; plan { Battle } } }";
    // Level.road is only a path, as its text is passed in directly. The loop over n adds two
    // segments to the one from the manual's example.
    EXPECT_EQ(CompileAll(parts.at(1) + more, folder / "Level.road").size(), 3u);
    std::filesystem::remove_all(folder);
}

TEST(RoadDumpTest, PrintsJsonOrSaysWhatIsWrong) {
    const std::string bytes = CompileAll("segment A { straight 10; plan { obstacle Cart } }").at("A");
    // The comma after 0.7 proves that the number is printed without a tail of rounding digits.
    EXPECT_THAT(DumpAsJson(bytes), testing::AllOf(HasSubstr("\"$type\": 1"), HasSubstr("\"accTime\": 0.7,")));
    // Even one missing byte at the end must raise an error and not yield partial JSON.
    EXPECT_THAT([&] { DumpAsJson(bytes.substr(0, bytes.size() - 1)); },
                testing::ThrowsMessage<engine::ContentError>(HasSubstr("ends too early")));
}

}  // namespace
}  // namespace lumenar::roads
