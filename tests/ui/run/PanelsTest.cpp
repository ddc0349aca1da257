/*
 * Checks what surrounds a run: the loading screen, drop tables and treasure boxes, the result page
 * with its VIP reward, paid revives, level offers and distance missions. Tests write the tables,
 * blackboard values and item counts directly, call the manager or panel, then compare what the
 * player owns before and after. That comparison carries the rules on money, since a page may be
 * laid out again, a button pressed twice or a server answer repeated without paying twice. Random
 * draws are checked by their range, or by their share over many draws.
 */
#include <nlohmann/json.hpp>

#include "core/blackboard/GameDataManager.h"
#include "core/items/ItemManager.h"
#include "core/text/LanguageManager.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "platform/local/LocalPlatform.h"
#include "support/RunTest.h"
#include "ui/bridge/DataController.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/bridge/PanelNames.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/menu/offers/CommonPushPanel.h"
#include "platform/sdk/ServerData.h"
#include "systems/levels/ModelLevelMessage.h"
#include "systems/roles/RoleManager.h"
#include "systems/vip/VipManager.h"
#include "ui/run/ItemDropMgr.h"
#include "ui/run/LevelModelInterface.h"
#include "ui/run/RandomMissionManager.h"
#include "ui/run/offers/UIPushManager.h"
#include "ui/run/panels/GameResultUI.h"
#include "ui/run/panels/LoadGameSceneUI.h"

namespace lumenar {
namespace {

class RunPanelsTest : public RunTest {
protected:
    // Reads the owned amount afresh at each call, so a value kept from before a step can be
    // compared with a later one.
    static int Count(int itemId) { return ItemManager::instance->GetItem(itemId).Count(); }
};

TEST_F(RunPanelsTest, DropTablesAreTakenOnlyAsAConsistentSet) {
    ItemDropMgr& drops = *ItemDropMgr::instance;
    // A copy, not a reference: the tables are compared with it after each attempt to replace them.
    const ItemDropMgr::Tables builtIn = drops.tables;
    const Json sound = Json::parse(R"({"rate1": {"0": [0, 100], "1": [50, 50]}, "rate2": {"0": [100], "1": [100]},
                                       "rate3": {"0": [100], "1": [100]}, "level": [5, 99], "items": ["0", "2_7"]})");
    // In merge_patch a null removes the key and an array replaces the old one whole. So the first
    // case loses row 1 of rate2, the second gives three weights where there are two items, so that
    // a draw of index 2 would find no item, and the third loses rate2 altogether. Each must leave
    // the rates and the items as they were.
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
    // The item list is read after the box counts. With it missing, the new counts 5 and 99 are
    // already taken, while the items stay built in.
    partial.erase("items");
    drops.InitDropListTable(partial);
    EXPECT_THAT(drops.tables.TresureBoxNumTable, testing::ElementsAre(5, 99));
    EXPECT_EQ(drops.tables.TresureBoxItemTable, builtIn.TresureBoxItemTable);
}

TEST_F(RunPanelsTest, TheShippedPackageSendsADropTableSetThatIsTakenWhole) {
    ItemDropMgr& drops = *ItemDropMgr::instance;
    // Emptied first, so the counts expected below can only have come from the package.
    drops.tables.TresureBoxNumTable.clear();
    drops.InitDropListTable(Json::parse(local::ReadContent("Package")));
    EXPECT_FALSE(Logged("the drop tables end early"));
    EXPECT_FALSE(Logged("do not fit together"));
    EXPECT_THAT(drops.tables.TresureBoxNumTable, testing::ElementsAre(5, 10, 15, 20, 25, 9999));
}

TEST_F(RunPanelsTest, ADrawFollowsItsWeightsAndFallsToNothingPastTheirSum) {
    // Weights are percentages. The second row adds up to 40, and the missing 60 fall to index 0 on
    // top of its own 10, giving 0.7; index 2 keeps 0.3. With 4000 draws the spread of a share is
    // about 0.008 at most, so a tolerance of 0.03 seldom fails by chance, and at() catches an
    // index outside the row.
    for (const auto& [row, share] : {std::pair{std::vector{0, 60, 40}, std::vector{0.0, 0.6, 0.4}},
                                     {std::vector{10, 0, 30}, std::vector{0.7, 0.0, 0.3}}}) {
        std::vector<int> drawn(row.size());
        constexpr int kDraws = 4000;
        for (int draw = 0; draw < kDraws; ++draw) ++drawn.at(ItemDropMgr::GetDropItemID(row));
        for (std::size_t index = 0; index < row.size(); ++index) EXPECT_NEAR(drawn[index] / double(kDraws), share[index], 0.03) << index;
    }

    ItemDropMgr& drops = *ItemDropMgr::instance;
    // Only a positive distance replaces the current one; 0 and -3 leave the 1000 set at the top of
    // each round.
    for (const int cell : {0, -3, 1500}) {
        drops.cardMinDis = 1000;
        GameDataManager::setVal(G_DataType::Card_Min_Distance, cell);
        drops.OnGotPackageListData();
        EXPECT_EQ(drops.CardMinDistance(), cell > 0 ? cell : 1000) << cell;
    }
}

/// Keeps what each box held.
class BoxOpener : public Component, public IOpenTresureBox {
public:
    static void Describe(Type<BoxOpener>&) {}
    // Does nothing on purpose: the test plays the server and answers through ServerCallback
    // itself.
    void SendCardToServer() override {}
    void GetItems(const TresureBoxContents& items) override { opened.push_back(items); }
    std::vector<TresureBoxContents> opened;
};
// Makes the type known by name, so that Spawn can build it from the markup below.
const Register<BoxOpener> kOpenerRegistered;

TEST_F(RunPanelsTest, ABoxHoldsTheRowOfItsCountAndACollectorsCardWaitsForTheServersWord) {
    StartRoad("970_1_1", 25, 2);
    ItemDropMgr& drops = *ItemDropMgr::instance;
    drops.tables.TresureBoxItemTable = {"0", "2_50", "2_100", "201_1", "51_1"};
    drops.tables.TresureBoxNumTable = {5, 10};
    // Each of the three tables fills one slot of the box, with one row for each box count, and a
    // weight of 100 makes the draw certain. Row 0 gives 50 coins, one 51 and a card; row 1 gives
    // 100 coins, nothing (item "0") and a card. Counts up to 5 use row 0, 6 to 10 use row 1, and
    // 11 lies past the table.
    drops.tables.dropTables = {ItemDropMgr::DropTable{{0, 100}, {0, 0, 100}}, ItemDropMgr::DropTable{{0, 0, 0, 0, 100}, {100}},
                               ItemDropMgr::DropTable{{0, 0, 0, 100}, {0, 0, 0, 100}}};
    const Ref<BoxOpener> opener = Spawn("<Node><BoxOpener/></Node>")->Get<BoxOpener>();
    // Returns the latest box delivered, or an empty one if there was none. A box that waits for
    // the server is not delivered yet, so that case compares the number of boxes instead.
    const auto open = [&](int boxes) {
        GameDataManager::setVal(G_DataType::Box, boxes);
        drops.OpenTresureBox(opener);
        return opener->opened.empty() ? TresureBoxContents{} : opener->opened.back();
    };
    // Above the last count a box is of the first row again.
    for (const auto& [boxes, coins] : {std::pair{5, 50}, {6, 100}, {11, 50}}) {
        const TresureBoxContents box = open(boxes);
        ASSERT_TRUE(box[0] && box[2]) << boxes;
        EXPECT_EQ(box[0]->Count(), coins) << boxes;
        EXPECT_EQ(box[1].has_value(), coins == 50) << boxes;
        EXPECT_EQ(box[2]->tag, "card");
    }

    GameDataManager::setVal(G_DataType::Resurrect_Count, 1);
    EXPECT_FALSE(open(5)[2]) << "no card for a revived player with few cards";
    ItemManager::instance->AddItem(ItemID::ToyCard1, 15);
    const std::size_t opened = opener->opened.size();
    open(5);
    EXPECT_EQ(opener->opened.size(), opened) << "a card for a collector of fifteen waits for the server";
    // A refusal still delivers the box with its first two slots, only without the card. The answer
    // also settles the waiting box, so the late approval finds nothing to deliver.
    drops.ServerCallback(false);
    ASSERT_EQ(opener->opened.size(), opened + 1);
    EXPECT_TRUE(opener->opened.back()[0] && opener->opened.back()[1] && !opener->opened.back()[2]);
    drops.ServerCallback(true);
    EXPECT_EQ(opener->opened.size(), opened + 1) << "one answer for each box";
}

// Payment belongs to showing a result, not to laying out its page, because the page is laid out
// again whenever something on it changes.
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

TEST_F(RunPanelsTest, TheLevelHostShowsTheResultWithWholePointsAndHelpsOnlyTheFirstHeroAtHisFirstLevel) {
    StartRoad("970_1_1", 25, 2);
    LevelModelInterface host;
    // The points are cut, not rounded: 2.9 becomes 2.
    host.GameFinish(2.9f);
    ASSERT_TRUE(GameResultUI::instance && GameResultUI::instance->node->IsActive());
    EXPECT_EQ(GameResultUI::instance->finalPoint, 2);

    // Help needs both the first hero and his first level, so each of the other rows breaks one of
    // the two conditions.
    const std::vector<std::tuple<int, int, bool>> heroes{{ItemID::Role1, 1, true}, {ItemID::Role1, 2, false}, {ItemID::Role1 + 1, 1, false}};
    for (const auto& [role, level, helps] : heroes) {
        ItemManager::instance->UpgradeItemTo(role, level);
        GameDataManager::setVal(G_DataType::Role_Id, role);
        EXPECT_EQ(host.shouldShowHelp(), helps) << role << " at " << level;
    }
}

TEST_F(RunPanelsTest, AResultNamesItsNextStepCountsItsGoalAndLightsItsEarnedStarsInTurn) {
    StartRoad("970_1_1", 25, 2);
    GameResultUI::Show(-1);
    GameResultUI& result = *GameResultUI::instance;
    EXPECT_EQ(result.overMessage.starNumber, 0) << "a death without a revive";
    EXPECT_TRUE(result.failObj->IsActiveSelf() && !result.sucessObj->IsActiveSelf());
    EXPECT_EQ(result.restartText->text, LanguageManager::GetString("再玩一局"));

    GameDataManager::setVal(G_DataType::Tmp_Data1, 5);
    GameDataManager::setVal(G_DataType::Collect_Item, 7);
    result.overMessage.Full_Message = std::make_shared<ModelLevelMessage>();
    const std::string unit = LanguageManager::GetString("个");
    // The x in the goal stands for the count with its unit, read from Tmp_Data1 for type 3 and
    // from Collect_Item for type 6. Type 1 has no count: a text with an x would show the bare
    // letter, so the line stays empty, while a text without one is shown as it is.
    for (const auto& [type, target, line] : {std::tuple{3, "击败x精英", "击败5" + unit + "精英"}, std::tuple{6, "收集x宝石", "收集7" + unit + "宝石"},
                                             std::tuple{1, "击败x怪物", std::string()}, std::tuple{1, "跑到终点", std::string("跑到终点")}}) {
        result.overMessage.Full_Message->levelType = type;
        result.overMessage.target = target;
        result.RefreshPage();
        EXPECT_EQ(result.TaskDescription->text, line) << target;
    }

    result.overMessage.starNumber = 2;
    // A win leads on to the next level, but at level 30 the button offers a replay, as it does
    // after a defeat.
    for (const auto& [level, caption] : {std::pair{29, "下一关"}, std::pair{30, "再玩一局"}}) {
        GameDataManager::setVal(G_DataType::Game_Level, level);
        result.RefreshPage();
        EXPECT_EQ(result.restartText->text, LanguageManager::GetString(caption)) << level;
    }
    ASSERT_EQ(result.stars.size(), 3u);
    // The last layout hides the stars and starts the sequence anew. The first comes between 0.6
    // and 0.8 s, the second by 1.5 s; at 3 s a third would have had time to appear, and must not.
    const auto shown = [&] { return std::ranges::count_if(result.stars, [](const auto& star) { return star->node->IsActiveSelf(); }); };
    EXPECT_EQ(shown(), 0);
    RunSeconds(0.6f);
    EXPECT_EQ(shown(), 0);
    RunSeconds(0.2f);
    EXPECT_EQ(shown(), 1);
    RunSeconds(0.7f);
    EXPECT_EQ(shown(), 2);
    RunSeconds(1.5f);
    EXPECT_EQ(shown(), 2) << "only the stars earned";
}

TEST_F(RunPanelsTest, AResultShowsTheHeroUnlessResultPushesAreOnAndThereIsAnOfferForTheLevel) {
    StartRoad("970_1_1", 25, 2);
    // The sequence off, on, off shows that the hero is removed for an offer and comes back
    // afterwards. A frame runs before counting, so that figures being removed are gone.
    for (const bool pushes : {false, true, false}) {
        ServerData::Dynamicparams["IsPushInResult"] = pushes ? "1" : "0";
        GameResultUI::Show(-1);
        RunFrames();
        const GameResultUI& result = *GameResultUI::instance;
        EXPECT_EQ(result.pushMessage.has_value(), pushes);
        EXPECT_EQ(result.objPreView->IsActiveSelf(), pushes);
        EXPECT_EQ(result.pushPanel->node->IsActiveSelf(), pushes);
        EXPECT_EQ(result.RolePos->ChildCount(), pushes ? 0 : 1) << "one hero, however often the page is laid out";
    }
    // The parameters are static and would otherwise reach later tests.
    ServerData::Dynamicparams.erase("IsPushInResult");
}

class ResultVipTest : public RunPanelsTest {
protected:
    // The result has to be shown before its reward can be replaced, since showing it creates the
    // instance. A known number of diamonds then lets the tests work out what each press should
    // pay.
    GameResultUI& Lose(int vipReward) {
        StartRoad("970_1_1", 25, 2);
        GameResultUI::Show(-1);
        Item diamonds(ItemID::Diamond);
        diamonds.SetCount(vipReward);
        GameResultUI::instance->overMessage.VIP_Reward = {diamonds};
        return *GameResultUI::instance;
    }
};

TEST_F(ResultVipTest, TheButtonOffersVipToOthersTellsALoserToWinAndPaysAWinOnce) {
    UIManager& manager = *UIManager::instance;
    GameResultUI& result = Lose(5);
    const int diamonds = Count(ItemID::Diamond);
    result.ShowVip();
    const Ref<Node> offer = manager.GetPanel(PanelNames::VipShowPanel());
    ASSERT_TRUE(offer && offer->IsActive()) << "a player who is not a VIP is shown what VIP brings";
    manager.HidePanel(PanelNames::VipShowPanel());

    // The player becomes a VIP while the page is open, which lays it out again; the lost result
    // must stay lost and nothing may be paid for the change.
    ItemManager::instance->AddItem(ItemID::VIP, 1);
    EXPECT_EQ(result.overMessage.starNumber, 0) << "turning VIP lays the page out again, and settles nothing anew";
    const int tips = manager.AlertTipPanel->ChildCount();
    result.ShowVip();
    EXPECT_EQ(manager.AlertTipPanel->ChildCount(), tips + 1) << "a VIP who lost is told to win first";
    EXPECT_EQ(Count(ItemID::Diamond), diamonds);

    // Turns the same result into a win. The first press pays the 5 diamonds and marks the reward
    // as claimed, so neither the second press nor closing the page pays again.
    result.overMessage.starNumber = 1;
    result.ShowVip();
    result.ShowVip();
    EXPECT_EQ(Count(ItemID::Diamond), diamonds + 5) << "one claim for each result";
    result.OnClose();
    EXPECT_EQ(Count(ItemID::Diamond), diamonds + 5) << "leaving after the claim pays nothing more";
}

// The button refuses a VIP who lost, but leaving the page does not look at the stars: the
// unclaimed 3 diamonds are paid on the way out.
TEST_F(ResultVipTest, AVipWhoLeavesUnclaimedIsPaidOnTheWayWinOrNot) {
    ItemManager::instance->AddItem(ItemID::VIP, 1);
    GameResultUI& result = Lose(3);
    const int diamonds = Count(ItemID::Diamond);
    result.OnClose();
    EXPECT_EQ(Count(ItemID::Diamond), diamonds + 3);
}

TEST_F(RunPanelsTest, ARevivePaysOnlyOnTheIosPathsOnceTheFreeOneIsTakenAndNotOnTheFirstLevel) {
    NXUIInterface& facade = *NXUIInterface::instance;
    const auto spendAll = [](int itemId) { ItemManager::instance->UseItem(itemId, Count(itemId)); };
    // A revive that goes through raises the counter by one, and a refused one leaves it, so the
    // counter tells the two apart even when nothing is charged.
    const auto revive = [&] {
        const int before = facade.IsFirstResurrect();
        facade.PayResurrect(0);
        return facade.IsFirstResurrect() == before + 1;
    };
    StartRoad("970_1_1", 25, 2);
    const Item cost = facade.CalcResurrecCost();
    ASSERT_NE(cost.itemId, -1);
    spendAll(cost.itemId);
    // Moves past the free first revive, and the purse has just been emptied, so the success that
    // follows can only come from not charging at all.
    facade.SetIsFirstResurrect(1);
    EXPECT_TRUE(revive()) << "off the iOS paths a revive is free";

    TestIOS::instance->isTestIOS = true;
    EXPECT_FALSE(revive()) << "too few to pay";
    // One more than the price, so that exactly one is left. The remaining cases must keep that
    // one: the counter back at 0 makes the revive free, and so does level 1 even with the counter
    // at 3.
    ItemManager::instance->AddItem(cost.itemId, cost.Count() + 1);
    EXPECT_TRUE(revive());
    EXPECT_EQ(Count(cost.itemId), 1);
    facade.SetIsFirstResurrect(0);
    EXPECT_TRUE(revive()) << "the first revive is free";
    EXPECT_EQ(Count(cost.itemId), 1);

    StartRoad("970_1_1", 25, 1);
    facade.SetIsFirstResurrect(3);
    EXPECT_TRUE(revive()) << "the first level is free";
    EXPECT_EQ(Count(cost.itemId), 1);
    TestIOS::instance->isTestIOS = false;
}

// There is nothing to compare; the test passes if the call gets through an empty list without
// reaching for a first icon.
TEST_F(RunPanelsTest, AnEmptyListOfRewardIconsShowsNothing) {
    Spawn("<Node><ShowRewardItem/></Node>")->Get<ShowRewardItem>()->ShowIconAni();
}

TEST_F(RunPanelsTest, TheDoorsOpenOnceTheBarReachesItsThreshold) {
    // The menu is opened so that a change of the scene's name shows the doors have opened. With
    // the threshold at 0 the bar is on it from the start and does not have to cross it.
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
    // 0.999 is 99.9 percent, cut to 99, so the text does not read 100 before loading is done. A
    // threshold of 0.95 is brought down to 0.9 when the page is set up.
    loading.SetProgress(0.999f);
    EXPECT_EQ(loading.text->text, "99%");
    loading.OpenPercent = 0.95f;
    loading.initPage();
    EXPECT_FLOAT_EQ(loading.OpenPercent, 0.9f);
}

TEST_F(RunPanelsTest, TheLoadingBarsHeadRidesTheEndOfItsFill) {
    const Ref<Node> bar = Spawn(R"(<Node><Frame size="520 32"/><LoadingSliderItem MaskHide="Lit" MoveTras="Head" speed="12"/>
        <Node name="Lit"><Frame anchor="left" pivot="left" size="520 32"/></Node><Node name="Head"/></Node>)");
    LoadingSliderItem& slider = *bar->Get<LoadingSliderItem>();
    // The head's x is the width minus 280, so 520 gives 240 and the smallest width, 1, gives -279.
    const auto shown = [&] { return std::pair(slider.MaskHide->Width(), slider.MoveTras->LocalPosition().x); };
    slider.Init();
    EXPECT_EQ(shown(), std::pair(520.0f, 240.0f)) << "full, with the head 20 past the end";
    RunFrames(1);
    EXPECT_EQ(shown(), std::pair(1.0f, -279.0f)) << "then it starts again from the left";
    // Values outside 0 to 1 are held at the ends: 2 fills all 520, and -1 leaves the width of 1.
    // Each target lies far from the one before, so a single frame cannot reach it and the glide
    // can be told from a jump.
    for (const auto& [value, width] : {std::pair{0.5f, 260.0f}, {2.0f, 520.0f}, {-1.0f, 1.0f}}) {
        slider.SetSliderValue(value);
        RunFrames(1);
        EXPECT_NE(shown().first, width) << value << ": it glides";
        RunSeconds(2);
        EXPECT_EQ(shown(), std::pair(width, width - 280)) << value;
    }
}

TEST_F(RunPanelsTest, APushKeepsItsKindWhileItMakesSenseAndElseDrawsOneWithThatKindsOwnText) {
    using enum PushMessageType;
    UIPushManager& pushes = *UIPushManager::instance;
    const std::vector<int> locked = RoleManager::instance().GetLockedRoleIds();
    ASSERT_FALSE(locked.empty());
    // The first two rows share level 7, and the first one decides. Neither names a kind for a win,
    // so level 7 offers nothing then, and level 9 has no row at all.
    pushes.pItems = {PushItem{.levelId = 7, .failPushType = 1, .roleId = locked.back(), .failDes = "头一行"},
                     PushItem{.levelId = 7, .failPushType = 2, .failDes = "第二行"},
                     PushItem{.levelId = 8, .beforePushType = 3, .successPushType = 4}};
    const auto failure = pushes.GetPushMessage(7, PushItem::kAfterFailure);
    ASSERT_TRUE(failure);
    EXPECT_EQ(std::tuple(failure->pushType, failure->itemIdOrDegree, failure->positionDes), std::tuple(buyRole, locked.back(), "头一行"));
    EXPECT_FALSE(pushes.GetPushMessage(7, PushItem::kAfterWin));
    EXPECT_FALSE(pushes.GetPushMessage(9, PushItem::kAfterFailure));

    // Device kinds are never on offer, and VIP only once the level is over.
    EXPECT_EQ(std::ranges::count(PushItem::GetRandomType(PushItem::kBeforeLevel), vipUpgrade), 0);
    EXPECT_EQ(std::ranges::count(PushItem::GetRandomType(PushItem::kAfterWin), vipUpgrade), VipManager::instance->hasNextLevel() ? 1 : 0);
    // The kinds listed for level 8 cannot be offered, so each call draws another; twenty rounds
    // give the draw a chance to stray outside the list allowed for its position.
    for (int draw = 0; draw < 20; ++draw) {
        for (const int position : {PushItem::kBeforeLevel, PushItem::kAfterWin}) {
            const auto drawn = pushes.GetPushMessage(8, position);
            ASSERT_TRUE(drawn);
            EXPECT_EQ(std::ranges::count(PushItem::GetRandomType(position), drawn->pushType), 1);
            EXPECT_EQ(drawn->positionDes, PushItem::GetPositionDes(drawn->pushType));
        }
    }

    // With each locked hero now owned, the first row's offer has lost its sense. The replacement
    // brings its own text, neither the row's nor that of the second row.
    for (const int hero : locked) ItemManager::instance->AddItem(hero, 1);
    const auto replaced = pushes.GetPushMessage(7, PushItem::kAfterFailure);
    ASSERT_TRUE(replaced);
    EXPECT_NE(replaced->pushType, buyRole);
    EXPECT_EQ(replaced->positionDes, PushItem::GetPositionDes(replaced->pushType));
}

TEST_F(RunPanelsTest, TheFirstDistanceMissionGrantsNimbinOnceAndLaterOnesDrawAShortTarget) {
    using enum RandomMissionType;
    RandomMissionManager& missions = *Spawn("<Node><RandomMissionManager/></Node>")->Get<RandomMissionManager>();
    // The distance is cut to 120 before 3000 is added, hence the target of 3120. At 3119.9 the
    // mission is still open; at 3120 it pays and clears itself, so 3500 brings no second pet. A
    // later Initialize sets no mission, as the pet is owned.
    GameDataManager::setVal(G_DataType::Distance_Game, 120.7f);
    missions.Initialize();
    EXPECT_EQ(std::pair(missions.curMissionType, missions.targetDistance), std::pair(Nimbin, 3120));
    missions.UpdateDistance(3119.9f);
    EXPECT_EQ(Count(ItemID::PetNimbin), 0);
    missions.UpdateDistance(3120);
    missions.UpdateDistance(3500);
    EXPECT_EQ(Count(ItemID::PetNimbin), 1);
    EXPECT_EQ(missions.curMissionType, None);
    missions.Initialize();
    EXPECT_EQ(missions.curMissionType, None);

    missions.GetRandomMission();
    const RandomMissionType drawn = missions.curMissionType;
    const int target = missions.targetDistance;
    EXPECT_TRUE(drawn >= TresureBox && drawn <= PlayerRank);
    // The drawn target lies 200 to under 500 beyond the stored distance of 120. UpdateDistance
    // does not change that stored value, or the target would start from 3500.
    EXPECT_TRUE(target >= 320 && target < 620) << target;
    // Asking again keeps an unfinished mission and its target. PlayerRank is the exception, so the
    // comparison is skipped for it. Reaching the target then clears whichever was drawn, without
    // another pet.
    if (drawn != PlayerRank) {
        missions.GetRandomMission();
        EXPECT_EQ(std::pair(missions.curMissionType, missions.targetDistance), std::pair(drawn, target));
    }
    missions.UpdateDistance(static_cast<float>(target));
    EXPECT_EQ(missions.curMissionType, None);
    EXPECT_EQ(Count(ItemID::PetNimbin), 1);
}

}  // namespace
}  // namespace lumenar
