/*
 * Checks which road pieces MapRandom deals out, and in what order. A test describes its themes as
 * short XML entries, Sequence turns them into a live component next to a fixed set of libraries
 * and packages, and Take draws piece ids from it one after another. The component keeps a cursor
 * that draws, skips and successful jumps move on, so each expectation depends on the calls before
 * it. The last tests cover the text forms of entries and library items, and a census of the pieces
 * that a sequence and its branches can use.
 */
#include "game/run/streaming/MapRandom.h"
#include "support/SceneTest.h"

namespace lumenar {
namespace {

using testing::AnyOf, testing::ElementsAre;

class MapSequenceTest : public engine::SceneTest {
protected:
    /// One theme for each list of entries, numbered from 1.
    static Ref<MapRandom> Sequence(const std::vector<std::string>& themes, std::string_view settings = "") {
        std::string scenes;
        for (const std::string& entries : themes) {
            // The loop variable refers into the vector, so its address minus the start of the data
            // is its index; adding 1 gives the theme number.
            scenes += fmt::format("<theme SceneID='{}'><mapContents>{}</mapContents></theme>",
                                  &entries - themes.data() + 1, entries);
        }
        // Library items join ids with underscores, and the second library holds a malformed one on
        // purpose. Package 1 has three pieces and package 2 has two, so their ends can be told
        // apart; the one random group chooses between them.
        const Ref<Node> node = Spawn(fmt::format(R"(<Node><MapRandom {}>
            <mapContentArrList>{}</mapContentArrList>
            <mapLib><a maps="4_2_7_3"/><b maps="4_x"/></mapLib>
            <mapPackage><a maps="11_1,12_1,13_1"/><b maps="21_1,22_1"/></mapPackage>
            <mapPackageIDsArr><a maps="1,2"/></mapPackageIDsArr>
        </MapRandom></Node>)",
                                                 settings, scenes));
        RunFrames();
        return node->Get<MapRandom>();
    }

    /// The ids of the next pieces; 0 for no answer.
    static std::vector<int> Take(MapRandom& sequence, int count) {
        std::vector<int> ids;
        while (count-- > 0) ids.push_back(sequence.GetNextMapContent().value_or(MapConfig()).mapID);
        return ids;
    }

    static std::string Fixed(std::initializer_list<int> ids) {
        std::string entries;
        for (int id : ids) entries += fmt::format("<e mapID='{}'/>", id);
        return entries;
    }

    const std::string group = "<e type='打组' mapID='1'/>";
};

TEST_F(MapSequenceTest, PlaysItsEntriesInOrder) {
    const struct {
        const char* what;
        std::vector<std::string> themes;
        const char* settings;
        std::vector<int> pieces;
    } cases[] = {
        {"ends with its first theme", {Fixed({1, 2}), Fixed({3})}, "", {1, 2, 0, 0}},
        {"loops over all themes", {Fixed({1}), "", Fixed({3})}, "useLoop='true'", {1, 3, 1, 3}},
        {"an empty loop ends", {"", ""}, "useLoop='true'", {0}},
        {"a group, then on", {group + Fixed({5})}, "", {11, 12, 13, 5}},
        {"the debug range",
         {Fixed({1, 2, 3, 4})},
         "useLoop='true' isDebug='true' mapContentStartID='2' mapContentEndID='3'",
         {2, 3, 2}},
        {"a bad item stops it", {"<e type='随机' mapID='2'/>" + Fixed({5})}, "", {0, 0}},
        {"so does a missing group", {"<e type='打组' mapID='9'/>" + Fixed({5})}, "", {0, 0}},
    };
    for (const auto& each : cases) {
        // The length of the expected list is also the number of draws. Trailing zeros therefore
        // show that a sequence stays ended, and that a bad entry is not skipped to reach the 5
        // behind it.
        EXPECT_EQ(Take(*Sequence(each.themes, each.settings), each.pieces.size()), each.pieces) << each.what;
    }
}

TEST_F(MapSequenceTest, ALibraryItemGivesTheIdsAndItsEntryTheSpeed) {
    // The library item 4_2_7_3 supplies ground, obstacle, decoration and path in that order, while
    // the speed of 27 stands in the entry itself.
    const MapConfig answer = Sequence({"<e type='随机' mapID='1' speed='27'/>"})->GetNextMapContent().value();
    EXPECT_THAT((std::vector{answer.mapID, answer.obstacleID, answer.decorationID, answer.pathID}),
                ElementsAre(4, 2, 7, 3));
    EXPECT_THAT(answer.speeds, ElementsAre(27, 0));
}

TEST_F(MapSequenceTest, ARandomGroupIsPlayedToItsEnd) {
    const Ref<MapRandom> sequence = Sequence({"<e type='随机组' mapID='1'/>"});
    // The choice is random, so it is repeated. Each round must give one package whole, and the 0
    // after 21 and 22 shows that the shorter one is not filled up from the other.
    for (int round = 0; round < 10; ++round) {
        sequence->ResetMapRandom();
        EXPECT_THAT(Take(*sequence, 3), AnyOf(ElementsAre(11, 12, 13), ElementsAre(21, 22, 0)));
    }
}

TEST_F(MapSequenceTest, AJumpOutOfAGroupStartsTheNextGroupAtItsFirstItem) {
    const Ref<MapRandom> sequence = Sequence({group, "<e type='打组' mapID='2'/>"});
    // Stops inside package 1 with its third piece still to come. That position must be dropped by
    // the jump, or package 2 would not begin at 21.
    Take(*sequence, 2);
    EXPECT_FALSE(sequence->GotoNewSceneAndMap(2, 2));
    EXPECT_EQ(sequence->GotoNewSceneAndMap(2, 1).value().mapID, 21);
}

TEST_F(MapSequenceTest, SkipsJumpsAndCountsTheRoadOfATheme) {
    const Ref<MapRandom> sequence = Sequence(
        {Fixed({1, 2, 3, 4, 5}), Fixed({6}) + group + "<e type='打组' mapID='9'/><e type='随机组' mapID='1'/>"});
    Take(*sequence, 1);
    // One draw leaves entry 2 as the next; skipping two entries passes over 2 and 3 and answers
    // with 4.
    EXPECT_EQ(sequence->SkipMap(2).value().mapID, 4);
    // Themes and entries both count from 1. Theme 2 has four entries, so 0 and 5 fall outside it,
    // just as themes 0 and 3 do not exist.
    for (const auto& [scene, entry] : {std::pair{0, 1}, {2, 0}, {3, 1}, {2, 5}}) {
        EXPECT_FALSE(sequence->GotoNewSceneAndMap(scene, entry)) << scene << ", " << entry;
    }
    EXPECT_EQ(sequence->GetNextMapContent().value().mapID, 5) << "a jump to nowhere leaves the cursor";
    EXPECT_EQ(sequence->GotoNewSceneAndMap(2, 1).value().mapID, 6);

    // The single piece counts 1 and package 1 counts 3. The missing package 9 adds nothing but a
    // log line, and the random group counts both packages that it may choose from.
    EXPECT_EQ(sequence->GetRoadCount(2), 1 + 3 + 0 + (3 + 2));
    EXPECT_TRUE(Logged("打组ID超过组数量"));
    EXPECT_TRUE(Logged("GetRoadCount:9"));
}

TEST_F(MapSequenceTest, ReadsEntriesAndItemsFromText) {
    const struct {
        const char* text;
        MapType type;
        int mapID, obstacleID;
        float speed;
    } entries[] = {
        {"A:7_3:25", MapType::指定, 7, 3, 25}, {"R:2:30", MapType::随机, 2, 1, 30}, {"Z:4:20", MapType::打组, 4, 1, 20},
        {"Boss:6", MapType::特殊, 1, 1, 6},    {"Q:9:9", MapType::指定, 1, 1, 0},
    };
    // The letter picks the type, followed by the ids and the speed. Ids left out become 1, Boss
    // has no ids so its second field is the speed, and an unknown letter leaves all the defaults.
    for (const auto& each : entries) {
        const MapContent entry(each.text);
        EXPECT_EQ((std::tuple{entry.type, entry.mapID, entry.obstacleID, entry.decorationID, entry.pathID, entry.speed}),
                  (std::tuple{each.type, each.mapID, each.obstacleID, 1, 1, each.speed}))
            << each.text;
    }

    MapRandom& sequence = *Sequence({});
    // Only the ground and obstacles are given; the missing decoration becomes 0 and the missing
    // path 1.
    ASSERT_TRUE(sequence.ParseConfig("4_2"));
    EXPECT_THAT((std::vector{sequence.GroundID, sequence.ObstaclesID, sequence.DecorationID, sequence.PathID}),
                ElementsAre(4, 2, 0, 1));
    EXPECT_FALSE(sequence.ParseConfig("4"));
    EXPECT_FALSE(sequence.ParseConfig("4_x"));
    EXPECT_EQ(sequence.GroundID, 4) << "a malformed item changes nothing";

    MapLib library{.maps = "4_2_7_x,5_1"};
    EXPECT_EQ(library.Count(), 2) << "a library reads no path";
    EXPECT_EQ(library.GetDecorationID(0), 7);
    EXPECT_EQ(library.GetDecorationID(1), 0);
    // Reading stops at the malformed item, so the well-formed 6_1 behind it is lost as well and
    // only 4_2 counts.
    library = {.maps = "4_2,x_1,6_1"};
    EXPECT_EQ(library.Count(), 1) << "keeps the items before a malformed one";
    EXPECT_TRUE(Logged("\"x_1\" is no item of a map library"));
}

TEST_F(MapSequenceTest, TheCensusCountsBackToBackRepeatsAndSurvivesABranchThatLeadsBack) {
    // The six 5s stand in runs of two and four and are counted as 3, while the lone 6 counts 1.
    // The fork leads to sequence 0, which exists, and to 7, which does not and is logged.
    const Ref<MapRandom> main = Sequence({Fixed({5, 5, 6, 5, 5, 5, 5}) + "<e type='分叉路' info='0,7'/>"});
    // This fork points back to sequence 1, so a census that followed each branch without
    // remembering where it had been would never end. The 8 found here is counted under the same
    // theme number, 1.
    const Ref<MapRandom> branch = Sequence({Fixed({8}) + "<e type='分叉路' info='1,-1'/>"});
    MapRandom::Census census;
    main->GetAllMapID(census, {{0, branch}, {1, main}});
    EXPECT_THAT((std::vector{census[1].at(5).num, census[1].at(6).num, census[1].at(8).num}), ElementsAre(3, 1, 1));
    EXPECT_TRUE(Logged("MapRandom id = 7is not exist."));
}

}  // namespace
}  // namespace lumenar
