/*
 * Drives the level managers through their public calls and checks what they pay out, record and
 * save. A test puts its input in place first, as a replaced config table, saved preferences or
 * item counts, then calls Restart() so that the managers read it, and then picks a level with
 * SetCurLevelID() before it plays or records a run. That current level is state the managers keep
 * between calls, so the order of the lines inside a test matters. Results are read back through
 * the managers, the item counts and the raw preference keys, which pins the saved format as well
 * as the behaviour.
 */
#include "SystemsTest.h"

#include "core/config/FileUtil.h"
#include "core/events/GameEventDispatcher.h"
#include "core/preferences/PlayerUtils.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "systems/levels/LevelListTools.h"
#include "systems/levels/LevelSymbolItem.h"
#include "systems/levels/ModelLevelCompleteManager.h"
#include "systems/levels/ModelLevelManager.h"
#include "systems/levels/StoryManager.h"
#include "systems/spending/ConfigAnalyse.h"
#include "systems/widgets/CurrencyWidgets.h"

namespace lumenar {

namespace {

// The accessors look the singletons up on every call, so a line after Restart() reaches the
// manager that is current then and not one kept from before.
class Levels : public SystemsTest {
protected:
    static ModelLevelManager& Map() { return *ModelLevelManager::instance(); }
    static ModelLevelCompleteManager& Records() { return ModelLevelCompleteManager::instance(); }
};

// Rewards are written item_count. Here item 2 is the coin, paid per star as 1, 10 and 100, and
// item 1 is the diamond, given at a probability of 100 so that the counts below can be exact.
TEST_F(Levels, StarsPayOnceAndOpenTheNextLevel) {
    ReplaceTable("ModelLevelData", R"(<Rows><Row levelID="1" levelType="6" Star_Condition_Str="100#200#300"
        Star_Reward_Str="2_1#2_10#2_100" level_reward_items_Str="1_1" level_reward_probability_Str="100"/><Row levelID="2"/></Rows>)");
    Restart();
    Own(ItemID::Diamond, 0);
    // Level 2 is refused as long as level 1 has no star, so this must run before the first winning
    // result.
    Map().SetCurLevelID(2);
    EXPECT_EQ(Map().enterGame(), EnterGameResult::Last_Level_Not_Complete);
    Map().SetCurLevelID(1);
    // Coins are paid once per star and diamonds once per winning run. 99 misses the first
    // threshold and pays nothing; 100 earns star one and 1 coin; 300 adds only the two new stars,
    // 10 + 100, for 111 in total; the second 100 is still rated one star but adds no coin, while
    // the diamonds go on to 3.
    for (const auto& [result, stars, coins, diamonds] :
         {std::tuple{99, 0, 0, 0}, {100, 1, 1, 1}, {300, 3, 111, 2}, {100, 1, 111, 3}}) {
        EXPECT_EQ(Map().gameOverAndGetReward(result).starNumber, stars);
        EXPECT_EQ(std::pair(Count(ItemID::Coin), Count(ItemID::Diamond)), std::pair(coins, diamonds));
    }
    // The remainder is counted to the next threshold above the score: 200 - 150 = 50. Past the top
    // one, 300, it is held at 0 and does not go negative.
    EXPECT_EQ(Map().challengeFailed(150).remainNeedToComplete, 50);
    EXPECT_EQ(Map().challengeFailed(350).remainNeedToComplete, 0);
    // After a restart the answers come from what was saved: level 1 keeps its best rating of three
    // stars although its last run earned one, and level 2 is the next to play.
    Restart();
    EXPECT_EQ(std::pair(Map().getNextChanllegeLevel(), Map().getLevelStarNumer(1)), std::pair(2, 3));
}

TEST_F(Levels, GoalsStarsAndChaptersFollowTheTable) {
    // Three kinds of row are set against each other: a level with a goal text and a unit, one with
    // a minNumber of its own, and 201, which is a challenge row outside the map's run of levels.
    std::string rows = R"(<Row levelID="1" levelType="4" Star_Condition_Str="100#200#300" targetDescription="Run X, X!" Unit="m"/>
        <Row levelID="2" UILevelType="3" Star_Condition_Str="10#20" minNumber="40"/><Row levelID="201"/>)";
    // Levels 3 to 12 have a single threshold of 5, so the map has twelve levels, two full chapters
    // of five and one of two.
    for (int level = 3; level <= 12; ++level) rows += fmt::format(R"(<Row levelID="{}" Star_Condition_Str="5"/>)", level);
    ReplaceTable("ModelLevelData", "<Rows>" + rows + "</Rows>");
    Restart();
    const ModelLevelMessage& first = *Map().getModelLevelMessage(1);
    // Thresholds are inclusive: 99 earns nothing and 100 the first star. A score far past the last
    // threshold stays at three.
    for (const auto& [score, stars] : {std::pair{0, 0}, {99, 0}, {100, 1}, {250, 2}, {300, 3}, {1000, 3}}) {
        EXPECT_EQ(first.getResultStarNum(score), stars) << score;
    }
    // The text names the threshold of the next star to earn, so 0 stars shows 100. With three
    // stars there is no next one and the last threshold, 300, stays. Both X in the template are
    // replaced.
    for (const auto& [stars, text] : {std::pair{0, "Run 100, 100!"}, {1, "Run 200, 200!"}, {2, "Run 300, 300!"}, {3, "Run 300, 300!"}}) {
        EXPECT_EQ(first.getTargetDescription(stars), text) << stars;
    }
    EXPECT_EQ(first.getTargetsDescription(), (std::vector<std::string>{"100m", "200m", "300m"}));
    // Level 1 gives no minNumber and finishes at its highest threshold, 300. Level 2 answers its
    // minNumber, 40, and not its highest threshold, 20.
    EXPECT_EQ(std::pair(first.getFinishGameNumber(), Map().getModelLevelMessage(2)->getFinishGameNumber()), std::pair(300, 40));

    // A boss level pays every star for any finished run, none for a death.
    Map().SetCurLevelID(1);
    // Here -1 is a death and 0 a finished run. The thresholds of 100 to 300 play no part in the
    // rating, or 0 would earn no star.
    EXPECT_EQ(Map().gameOverAndGetReward(-1).starNumber, 0);
    EXPECT_EQ(Map().gameOverAndGetReward(0).starNumber, 3);

    EXPECT_EQ(Map().getLevelNumber(), 12) << "the challenge rows are no map level";
    // The chapter count is rounded up: twelve levels in fives give three chapters, the last with
    // just levels 11 and 12.
    EXPECT_EQ(Map().GetBigLevelCount(), 3);
    for (const auto& [chapter, count, opening, closing] : {std::tuple{1, 5, 1, 5}, {2, 5, 6, 10}, {3, 2, 11, 12}}) {
        EXPECT_EQ(std::tuple(Map().GetChapterLevelNumber(chapter), Map().FirstLevelInChapter(chapter),
                             Map().GetLastLevelInChapter(chapter)), std::tuple(count, opening, closing)) << chapter;
    }
    // Level 10 closes chapter 2 in the ranges above, and for it GetNowChapter() already answers 3.
    Map().SetCurLevelID(10);
    EXPECT_EQ(Map().GetNowChapter(), 3);

    // Level 7 waits for the level before it, which has no star. Row 201 lets the player in
    // although no level before it was completed, and a successful entry stores the level id under
    // Game_Level.
    Map().SetCurLevelID(7);
    EXPECT_EQ(Map().enterGame(), EnterGameResult::Last_Level_Not_Complete);
    Map().SetCurLevelID(201);
    EXPECT_EQ(Map().enterGame(), EnterGameResult::Success);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Game_Level), 201);

    // The last level has no next one to open.
    Map().SetCurLevelID(12);
    // A result of 5 just meets the row's threshold and earns one star. The record list stays at
    // twelve, so finishing the last level adds no thirteenth record, and 201 has none either.
    Map().gameOverAndGetReward(5);
    EXPECT_EQ(std::pair(Records().completeMessages.size(), Records().GetStarNum(12)), std::pair(std::size_t{12}, 1));
}

TEST_F(Levels, ADeathIsNeverTheBestTime) {
    Map().SetCurLevelID(1);
    // With the third argument true a lower result is better. A best of 0 means no time yet, so 90
    // is taken although it is larger. After that 95 is slower and ignored, 80 is an improvement,
    // and -1 is passed over although it is the smallest number of them all.
    for (const auto& [result, best] : {std::pair{-1, 0}, {90, 90}, {95, 90}, {-1, 90}, {80, 80}}) {
        Records().UpdateMessage(result, 0, true, false);
        EXPECT_EQ(Records().completeMessages[0].BestScore(), best);
    }
}

TEST_F(Levels, RecordsAreOneSavedTextAndTheUnlockCounterOpensLevels) {
    ReplaceTable("ModelLevelData", R"(<Rows><Row levelID="1"/><Row levelID="2"/><Row levelID="3"/><Row levelID="4"/>
        <Row levelID="5"/></Rows>)");
    // A record reads level, open flag, stars, best score, and records are joined by #. Level 2 is
    // put before level 1, and levels 3 to 5 are left out, to show what loading makes of a text in
    // another order and with gaps.
    PlayerUtils::Save("complete_message", "2,1,1,340#1,1,3,1200");
    Restart();
    EXPECT_EQ(Records().NextChallengeLevel(), 2);
    Map().SetCurLevelID(1);
    // Zero stars cannot lower the three already held, but the call writes the whole text again. It
    // comes out in level order, with a closed, empty record for each level the old text lacked.
    Records().UpdateMessageStar(0);
    EXPECT_EQ(PlayerUtils::GetString("complete_message"), "1,1,3,1200#2,1,1,340#3,0,0,0#4,0,0,0#5,0,0,0");

    // With the third argument false a higher score is better: 400 leaves 1200 in place and 1300
    // replaces it. The one star passed along does not reduce the three on record.
    for (const auto& [score, best] : {std::pair{400, 1200}, {1300, 1300}}) {
        Records().UpdateMessage(score, 1, false, false);
        EXPECT_EQ(std::pair(Records().completeMessages[0].BestScore(), Records().GetStarNum(1)), std::pair(best, 3));
    }
    // Finishing level 3 with the counter at 3 moves it to 4 and makes level 4 the next challenge.
    // When the counter is already beyond the level, as 30 is for level 4, it keeps its value and
    // level 5 opens all the same.
    Own(ItemID::GameLevel, 3);
    Map().SetCurLevelID(3);
    Records().UpdateMessage(10, 1, false, true);
    EXPECT_EQ(std::pair(Count(ItemID::GameLevel), Records().NextChallengeLevel()), std::pair(4, 4));
    Own(ItemID::GameLevel, 30);
    Map().SetCurLevelID(4);
    Records().UpdateMessage(10, 1, false, true);
    EXPECT_EQ(std::pair(Count(ItemID::GameLevel), Records().NextChallengeLevel()), std::pair(30, 5));
}

TEST_F(Levels, AFreshStoreOpensTheFirstLevelAndThoseTheCounterAllows) {
    ReplaceTable("ModelLevelData", R"(<Rows><Row levelID="1"/><Row levelID="2"/><Row levelID="3"/><Row levelID="4"/>
        <Row levelID="5"/></Rows>)");
    // The counter is zeroed before Restart(), so that what opens the first level is not the
    // counter.
    Own(ItemID::GameLevel, 0);
    Restart();
    // Loading with no saved text writes none. The key appears with the first update, here one of
    // zero stars, which stores level 1 as open and the other four as closed.
    ASSERT_FALSE(PlayerUtils::HasKey("complete_message"));
    Map().SetCurLevelID(1);
    Records().UpdateMessageStar(0);
    EXPECT_EQ(PlayerUtils::GetString("complete_message"), "1,1,0,0#2,0,0,0#3,0,0,0#4,0,0,0#5,0,0,0");

    // The saved text knows only level 1, while the counter stands at 3. After loading, levels 2
    // and 3 are open with no stars and 4 and 5 stay closed, so the next challenge is 3, the
    // highest level the counter allows.
    PlayerUtils::Save("complete_message", "1,1,0,0");
    Own(ItemID::GameLevel, 3);
    Restart();
    EXPECT_EQ(Records().NextChallengeLevel(), 3);
    Map().SetCurLevelID(1);
    Records().UpdateMessageStar(1);
    EXPECT_EQ(PlayerUtils::GetString("complete_message"), "1,1,1,0#2,1,0,0#3,1,0,0#4,0,0,0#5,0,0,0");
}

TEST_F(Levels, ADamagedRecordOrUnknownLevelLeavesTheRest) {
    // The middle record is one field short and its third is no number. It is given up alone: level
    // 2 reads as zero stars, and the records on both sides of it are still used.
    PlayerUtils::Save("complete_message", "1,1,3,1200#2,1,x#3,1,2,50");
    Restart();
    // No level has the id 299. Its result comes back without a Full_Message, and the list keeps
    // the thirty records of the shipped table.
    Map().SetCurLevelID(299);
    EXPECT_FALSE(Map().gameOverAndGetReward(10).Full_Message);
    EXPECT_EQ(Records().completeMessages.size(), 30u);
    EXPECT_EQ(std::pair(Map().getLevelStarNumer(2), Map().getLevelStarNumer(3)), std::pair(0, 2));
}

TEST_F(Levels, DrawsOfOneMomentDiffer) {
    int hits = 0;
    // A chance of 49 hits half the time, as the next test explains, so about 500 of 1000 draws. A
    // generator seeded anew from the clock at each draw would repeat itself inside this loop and
    // land near 0 or 1000. The margin of 100 is more than six standard deviations.
    for (int draw = 0; draw < 1000; ++draw) hits += ConfigAnalyse::Probability(49);
    EXPECT_NEAR(hits, 500, 100);
}

TEST_F(Levels, AChanceOfIComesIPlusOneTimesInAHundred) {
    // A chance counts from zero: 0 already hits once in a hundred, about 10 times in 1000 draws,
    // and 99 hits every time. Someone who wants no hit at all has to pass -1.
    for (const auto& [chance, least, most] : {std::tuple{-1, 0, 0}, {0, 1, 25}, {99, 1000, 1000}, {100, 1000, 1000}}) {
        int hits = 0;
        for (int draw = 0; draw < 1000; ++draw) hits += ConfigAnalyse::Probability(chance);
        EXPECT_GE(hits, least) << chance;
        EXPECT_LE(hits, most) << chance;
    }
}

TEST_F(Levels, ChallengePlaysComeOnceADayAndTheSettingsKeepTheirKeys) {
    EXPECT_EQ(Map().SpecialLvChCount(), 1);
    Map().SetSpecialLvChCount(0);
    EXPECT_EQ(Map().SpecialLvChCount(), 0);
    EXPECT_EQ(PlayerUtils::GetInt("SpecialLvChCount", -1), 0);
    // The stored count of 0 holds for the day it was written. Dating the last play to yesterday is
    // enough for the count to read 1 again.
    Map().SetSpeLvChTime(engine::DateTime::Today().AddDays(-1));
    EXPECT_EQ(Map().SpecialLvChCount(), 1);

    // The keys are compared as literal text, odd spellings included, because a renamed key would
    // lose what players have saved under it. Some put an underscore before the number and some do
    // not.
    Map().SetSpeLvCompCount(3, 2);
    Map().SetSpeLvState(3);
    Map().SetUILvelShowStar(12, 2);
    EXPECT_EQ(PlayerUtils::GetInt("SpeLvCompCount_3"), 2);
    EXPECT_EQ(PlayerUtils::GetInt("SpeLvState_3"), 1);
    EXPECT_EQ(PlayerUtils::GetInt("UILvelShowStar12"), 2);
    Map().SetCurLevelID(7);
    // An argument of -1 stands for the current level, so after the purchase on level 7 both -1 and
    // 7 answer true. The value saved is the degree itself, 2, and not a plain yes.
    EXPECT_FALSE(Map().IsCurLevelDegreeBuyed(-1));
    Map().BuyCurLvelDegree(2);
    EXPECT_TRUE(Map().IsCurLevelDegreeBuyed(-1) && Map().IsCurLevelDegreeBuyed(7));
    EXPECT_EQ(PlayerUtils::GetInt("IsCurLevelDegreeBuyed7"), 2);
    EXPECT_TRUE(Map().IsFirstEnterGameLevelPanel());
    // The flag is stored the other way round: false is saved as 1. A player without the key
    // therefore counts as entering for the first time.
    Map().SetIsFirstEnterGameLevelPanel(false);
    EXPECT_EQ(PlayerUtils::GetInt("IsFirstEnterGameLevelPanel"), 1);
    EXPECT_EQ(ModelLevelManager::GetTypeNmae(LevelType{4}), "领主关");
    EXPECT_EQ(ModelLevelManager::GetTypeNmae(LevelType{6}), "普通关");
}

TEST_F(Levels, AChapterPlaysItsFirstChallengeRowAndAReloadParsesTheNewRewards) {
    // Two rows share chapter 3, and the first one in the table wins, with level 4 and five of item
    // 2. Chapter 1 has no row, so its lookup comes back empty.
    ReplaceTable("SpecialLevelConfig", R"(<Rows><Row ChId="3" LevelId="4" ExtraRewards="2_5"/>
        <Row ChId="3" LevelId="9" ExtraRewards="1_1"/></Rows>)");
    Restart();
    const auto first = Map().GetSpecialMessage(3);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->LevelId, 4);
    EXPECT_EQ(first->GetExtraRewards().at(0).Count(), 5);
    EXPECT_FALSE(Map().GetSpecialMessage(1));

    ReplaceTable("SpecialLevelConfig", R"(<Rows><Row ChId="3" LevelId="6" ExtraRewards="1_7,2_8"/></Rows>)");
    // The reload stands in for a restart. The rewards must be parsed again from the new row, as a
    // list kept from the old one would have one entry, not two.
    FileUtil::ReloadConfig("SpecialLevelConfig");
    const auto reloaded = Map().GetSpecialMessage(3);
    ASSERT_TRUE(reloaded);
    ASSERT_EQ(reloaded->GetExtraRewards().size(), 2u);
    EXPECT_EQ(std::pair(reloaded->GetExtraRewards()[0].itemId, reloaded->GetExtraRewards()[1].Count()), std::pair(1, 8));
}

// The listener is passed as a plain function pointer and can capture nothing, so it leaves the
// level id in a variable of the namespace.
int degreeBoughtFor = 0;
void NoteDegree(const UI_LevelDegreeBuyEvent& event) { degreeBoughtFor = event.levelId; }

TEST_F(Levels, TheDayPlayIsBackJustAfterMidnightAndABoughtDegreeIsAnnounced) {
    // From 23:59, 120 seconds lead to 00:01 on the next day. The play is back after two minutes,
    // so the rule goes by the calendar date and not by 24 hours gone by.
    engine::WallClock::Set({2026, 3, 1, 23, 59});
    Map().SetSpecialLvChCount(0);
    PassSeconds(120);
    EXPECT_EQ(Map().SpecialLvChCount(), 1);

    GameEventDispatcher::addListener(UI_LevelDegreeBuyEvent::Evt_Tag, &NoteDegree);
    Map().SetCurLevelID(5);
    Map().BuyCurLvelDegree(2);
    // Removal has to name the same function that was added, which is why this is a named function
    // and not a lambda written in place.
    GameEventDispatcher::removeListener(UI_LevelDegreeBuyEvent::Evt_Tag, &NoteDegree);
    EXPECT_EQ(std::pair(Map().GetCurLevelDegree(), degreeBoughtFor), std::pair(2, 5));
}

TEST_F(Levels, ItemListsKeepTheirOrderAndRepeatsAndReadNoLevel) {
    // Commas split the entries and underscores the numbers: 2_100_3 is a hundred of item 2, and
    // its third number is not taken as a level. The two 2_5 entries stay apart and are not added
    // up.
    const std::vector<Item> items = ConfigAnalyse::ChangeStringToItems("2_100_3,1_10,2_5,2_5");
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(std::tuple(items[0].itemId, items[0].Count(), items[0].Level()), std::tuple(2, 100, 0));
    EXPECT_EQ(std::tuple(items[1].itemId, items[1].Count()), std::tuple(1, 10));
    EXPECT_EQ(std::tuple(items[3].itemId, items[3].Count()), std::tuple(2, 5));
    EXPECT_EQ(items[0].name, ItemManager::instance->GetItem(2).name);
    // In this form # separates the lists and a comma the items within one, so the text holds a
    // list of one and a list of two.
    const auto lists = ConfigAnalyse::ChangeStringToItemListArray("2_1#1_1,2_2");
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(std::pair(lists[0].size(), lists[1].size()), std::pair(1ul, 2ul));
    // The result is a width for a font size, not a count. Four Latin characters at size 20 take 12
    // each, 48 in all, and two Chinese ones at size 10 take the full 10 each, although each is
    // three bytes long in UTF-8.
    EXPECT_EQ(ConfigAnalyse::countStringLength("ab12", 20), 48);
    EXPECT_EQ(ConfigAnalyse::countStringLength("关卡", 10), 20);
}

TEST_F(Levels, EveryChapterHasItsStoriesAndItsChallenge) {
    // This runs on the shipped tables, so it fails when a chapter is added or edited without a
    // story for its first and last level, or without a challenge whose main reward is a known
    // item.
    for (int chapter = 1; chapter <= 6; ++chapter) {
        for (const int level : {Map().FirstLevelInChapter(chapter), Map().GetLastLevelInChapter(chapter)}) {
            EXPECT_FALSE(StoryManager::instance->GetStory(level, 1)->contentArry.empty()) << level;
        }
        EXPECT_TRUE(ItemManager::instance->HasItem(Map().GetSpecialMessage(chapter)->MainRewardId));
    }
    // A row like this yields no content at all and leaves a line in the log, not a story built in
    // part.
    EXPECT_TRUE(StoryClass({1, 1, "a_b", "0,0", "x,y", "0", "0_0"}).contentArry.empty());
    EXPECT_TRUE(Logged("上下位置"));
}

TEST_F(Levels, TheStaminaPlusGoesOnceStaminaIsPermanent) {
    const Ref<Node> widget = Spawn(R"(<Node><UI_Physical button="#Plus"/><Node name="Plus"/></Node>)");
    const Ref<Node> plus = widget->FindChild("Plus");
    RunSeconds(1);
    // IsActiveSelf() asks for the node's own flag, so a hidden parent could not pass for a dropped
    // plus. A second has gone by to show that the widget leaves the plus alone while stamina is
    // still limited.
    ASSERT_TRUE(plus->IsActiveSelf());
    ASSERT_TRUE(Map().buyPermanent());
    RunSeconds(0.25f);
    EXPECT_FALSE(plus->IsActiveSelf());
    // Shown again with permanent stamina, it drops the plus before a frame passes.
    widget->SetActive(false);
    // The plus is switched on by hand while the widget is off. No time is run before the last
    // check, so the widget has to drop it while it is being activated.
    plus->SetActive(true);
    widget->SetActive(true);
    EXPECT_FALSE(plus->IsActiveSelf());
}

TEST_F(Levels, AMarkerShowsItsEarnedStarsItsStateAndTheNewestLevel) {
    const Ref<Node> node = Spawn(R"(<Node><LevelSymbolItem/><Node name="N"><Label/></Node><Node name="B"><MeshRenderer/></Node>
        <Node name="G"/><Node name="S1"><SpriteRenderer/></Node><Node name="S2"><SpriteRenderer/></Node>
        <Node name="S3"><SpriteRenderer/></Node></Node>)");
    // The marker's references are filled in by hand from the nodes of the markup, and they have to
    // be there before bindMessage() uses them.
    LevelSymbolItem& marker = *node->Get<LevelSymbolItem>();
    marker.num = node->FindChild("N")->Get<engine::Label>();
    marker.body = node->FindChild("B")->Get<engine::MeshRenderer>();
    marker.guidParticle = node->FindChild("G");
    for (const char* name : {"S1", "S2", "S3"}) marker.stars.push_back(node->FindChild(name)->Get<engine::SpriteRenderer>());
    // The sprites and materials are empty and told apart by pointer alone, which is what the
    // comparisons below rely on.
    marker.lightSprite = std::make_shared<engine::Sprite>();
    marker.darkSprite = std::make_shared<engine::Sprite>();
    marker.lightBody = std::make_shared<engine::Material>();
    marker.darkBody = std::make_shared<engine::Material>();
    const int newest = Map().getNextChanllegeLevel();

    // Two stars of three on an open level give light, light, dark. Unearned stars are shown dark,
    // not hidden, and the guide particle is on because the id is that of the newest level.
    marker.bindMessage({.id = newest, .starNumber = 2, .isOpen = true});
    EXPECT_EQ(marker.num->PlainText(), std::to_string(newest));
    EXPECT_EQ(marker.body->SharedMaterials(), std::vector{marker.lightBody});
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    for (const auto& star : marker.stars) {
        EXPECT_TRUE(star->node->IsActive());
        sprites.push_back(star->sprite);
    }
    EXPECT_EQ(sprites, (std::vector{marker.lightSprite, marker.lightSprite, marker.darkSprite}));
    EXPECT_TRUE(marker.guidParticle->IsActive());

    // A closed level hides its stars altogether and takes the dark body. Binding the same marker
    // again must also undo what the first message switched on.
    marker.bindMessage({.id = newest + 1, .starNumber = 0, .isOpen = false});
    EXPECT_EQ(marker.body->SharedMaterials(), std::vector{marker.darkBody});
    for (const auto& star : marker.stars) EXPECT_FALSE(star->node->IsActive());
    EXPECT_FALSE(marker.guidParticle->IsActive());

    // A click selects the marker's level even while that level is closed. Turning the player away
    // is left to enterGame().
    marker.OnClickButton();
    EXPECT_EQ(Map().CurLevelID(), newest + 1);
}

TEST_F(Levels, ArrowsTurnTowardsTheNextNodeAndGridsLineUpTheirCopies) {
    std::string arrows;
    for (int i = 0; i < 8; ++i) arrows += fmt::format(R"(<Node name="A{}"><Node name="Sprite"/></Node>)", i);
    const Ref<Node> map = Spawn(fmt::format(R"(<Node><ModelLevelPosition/><Node name="Arrows">{}</Node></Node>)", arrows));
    ModelLevelPosition& position = *map->Get<ModelLevelPosition>();
    position.lparent = map->FindChild("Arrows");
    // The steps: up right, down right, up, up left, down left, left, right; the last arrow has no step.
    position.levelNodesPos = {{0, 0}, {1, 1}, {2, 0}, {2, 1}, {1, 2}, {0, 1}, {-1, 1}, {0, 1}};
    // Eight nodes have seven steps between them. The last arrow is given a rotation of 10
    // beforehand, so the loop can tell that refreshLine() left it alone.
    const Ref<Node> untouched = position.lparent->Child(7)->FindChild("Sprite");
    untouched->SetLocalEuler({0, 0, 10});
    position.refreshLine();
    const float angles[] = {-135, 135, -90, -45, 45, -90, -180, 10};
    for (int i = 0; i < 8; ++i) {
        const Quat turned = position.lparent->Child(i)->FindChild("Sprite")->LocalRotation();
        // A quaternion and its negative are the same rotation, so the absolute value is compared,
        // and -180 matches 180. The limit allows a difference of about 1.6 degrees.
        EXPECT_GT(std::abs(Dot(turned, Quat::Euler({0, 0, angles[i]}))), 0.9999f) << i;
    }

    const Ref<Template> cell = Templates::Parse("<Node/>");
    const std::vector<Item> items(3);
    Extensions::AddItemToGridSetPosition(map, cell, items, true, 120);
    // The map node already has its Arrows child, so three items make four children and the copies
    // start at index 1. They lie 120 apart along x, beginning at 0.
    ASSERT_EQ(map->ChildCount(), 4);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(map->Child(k + 1)->LocalPosition(), Vec3(120.0f * k, 0, 0));
        EXPECT_EQ(map->Child(k + 1)->LocalScale(), Vec3());
    }
}

}  // namespace

}  // namespace lumenar
