/*
 * Runs the level map and the pages reached from it: start page, challenges, stories, the chapter
 * boss, pet and gift offers and the video reward. Most tests set the progress first, through the
 * GameLevel item count and uiShowLevelId, then show the map and let simulated time pass before
 * they look at the nodes. Progress has to be set before GameLevelsPanel::Show, because the opening
 * itself starts the glide, the lit way and the boss's walk. Story tests either replace
 * ModelLevelUIController::ModelLevelImpl with a recorder or drive the story panel directly.
 */
#include "core/blackboard/GameDataManager.h"
#include "core/config/PathConfig.h"
#include "core/items/ItemManager.h"
#include "engine/app/Platform.h"
#include "engine/audio/SoundSource.h"
#include "engine/input/Input.h"
#include "engine/resources/Assets.h"
#include "engine/storage/Files.h"
#include "engine/storage/SaveFolder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "support/RunTest.h"
#include "systems/levels/ModelLevelManager.h"
#include "ui/bridge/DataController.h"
#include "ui/collection/heroes/RoleUpgradePanel.h"
#include "ui/bridge/PanelNames.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/menu/challenges/ChallengePanel.h"
#include "ui/menu/map/DemoStartUI.h"
#include "ui/menu/map/DragPagePanel.h"
#include "ui/menu/map/GameLevelsPanel.h"
#include "ui/menu/map/LevelItem.h"
#include "ui/menu/map/UIBossActionManager.h"
#include "systems/common/Holdings.h"
#include "systems/pets/PetManager.h"
#include "ui/collection/showroom/PreviewPanel.h"
#include "core/preferences/PlayerUtils.h"
#include "ui/menu/offers/RobotGiftPanel.h"
#include "ui/menu/story/StoryItem.h"
#include "ui/menu/story/StoryPanel.h"
#include "ui/menu/title/MainUI.h"
#include "ui/run/LevelModelInterface.h"
#include "ui/run/panels/LoadGameSceneUI.h"

namespace lumenar {
namespace {

class MapTest : public RunTest {
protected:
    // Marks the stories in front of levels as told up to the level count, so that none is due when
    // a test opens the map. A test that wants one lowers the mark again.
    MapTest() { StoryManager::instance->SetLastStoryFrontLevel(ModelLevelManager::m_SetLevelCount); }

    static void OpenLevelsUpTo(int level) {
        ItemManager& items = *ItemManager::instance;
        // Adds only the difference to the count already held. Asking for 2, 8, 11 and 24 in turn
        // from a count of 2 adds 0, 6, 3 and 13. Callers ask for equal or rising levels within a
        // test.
        items.AddItem(ItemID::GameLevel, level - items.GetItem(ItemID::GameLevel).Count());
    }
    static Ref<LevelItem> Level(int id) { return GameLevelsPanel::instance->GetLvelItem(id); }
    // Gives null while no start page is open, which the tests use as the sign that a level did not
    // open one.
    static Ref<Node> StartPage() { return UIManager::instance->GetPanel(PanelNames::DemoStartPanel()); }
};

TEST(MapWay, PointsFromItsStartToItsEnd) {
    // Angles grow counter-clockwise from straight up and stay positive, so a way to the right is
    // 270 and not -90. The start lies off the origin, so only the difference counts: from (1, 100)
    // to (-4, 100) is 90.
    const std::pair<Vec2, float> cases[] = {{{0, 5}, 0},  {{0, -5}, 180}, {{-5, 0}, 90}, {{5, 0}, 270},
                                            {{5, 5}, 315}, {{-5, 5}, 45},  {{-5, -5}, 135}};
    const Vec2 start{1, 100};
    for (const auto& [way, angle] : cases) EXPECT_NEAR(LevelItem::GetAngle(start, start + way), angle, 0.01f);
}

using NewerLevelTable = engine::SceneTest;

/// A downloaded level table replaces the shipped one whole, and may leave out the level that a challenge plays.
TEST_F(NewerLevelTable, AChallengeWhoseLevelItLacksStartsNoRunAndKeepsTheDaysPlay) {
    // The table is written before the launch scene opens, so that it is there when the levels are
    // loaded. It holds levels 1 and 201 only.
    ASSERT_TRUE(engine::Files::Write(PathConfig::getFilePath(ConfigType::XML, "ModelLevelData", true),
                                     R"(<ArrayOfModelLevelMessage>
                                          <ModelLevelMessage levelID="1" levelType="6" Star_Condition_Str="50#95#135"/>
                                          <ModelLevelMessage levelID="201" levelType="5" Star_Condition_Str="30#45#60"/>
                                        </ArrayOfModelLevelMessage>)"));
    engine::Scenes::Open("Scenes/Launch");
    ASSERT_TRUE(RunUntil([] { return MainUI::instance && !Node::Find("Launcher"); }));
    ModelLevelManager& levels = *ModelLevelManager::instance();
    // This is the mismatch under test: the chapter's message still names level 202, while the
    // lookup of that level gives null.
    ASSERT_EQ(levels.GetSpecialMessage(2)->LevelId, 202);
    ASSERT_FALSE(levels.getModelLevelMessage(202));

    // The refused chapter comes first, because the loading page that a real start opens would
    // spoil the check that none exists. The count has to read 1 after both starts, so the refused
    // one costs no play.
    for (const auto& [chapter, starts] : {std::pair{2, false}, {1, true}}) {
        SCOPED_TRACE(chapter);
        ChallengePanel::Show(levels.GetSpecialMessage(chapter), 0, 300);
        ChallengePanel::instance->StartChallenge();
        RunFrames();
        EXPECT_EQ(bool(LoadGameSceneUI::instance), starts);
        EXPECT_EQ(ChallengePanel::instance->node->IsActive(), !starts);
        EXPECT_EQ(levels.SpecialLvChCount(), 1);
    }
}

TEST_F(MapTest, LightsTheWayFromTheClearedLevelInAnyChapter) {
    // The page is the level divided by ten, rounded up: (7 + 9) / 10 is 1 and (23 + 9) / 10 is 3.
    // Level 10 is the border case: the map stays on page 1 although the way leads to level 11.
    for (const int cleared : {1, 7, 10, 23}) {
        OpenLevelsUpTo(cleared + 1);
        ModelLevelManager::instance()->SetCurLevelID(cleared);
        ModelLevelManager::instance()->uiShowLevelId = cleared;
        GameLevelsPanel::Show();
        EXPECT_EQ(GameLevelsPanel::instance->curPageIndex, (cleared + 9) / 10);
        EXPECT_TRUE(Level(cleared)->openLine1);
        EXPECT_TRUE(Level(cleared + 1)->closeObj->IsActive());

        // The next level stays locked while the way is being lit. When the line is done, the lock
        // goes and rotBac passes from the cleared level to the new one.
        ASSERT_TRUE(RunUntil([&] { return !Level(cleared)->openLine1; }, 5));
        EXPECT_FALSE(Level(cleared + 1)->closeObj->IsActive());
        EXPECT_TRUE(Level(cleared + 1)->rotBac);
        EXPECT_FALSE(Level(cleared)->rotBac);

        // Opening the map again for the same level must not light the way a second time.
        GameLevelsPanel::Hide();
        GameLevelsPanel::Show();
        EXPECT_FALSE(Level(cleared)->openLine1);
    }
}

TEST_F(MapTest, EachOpeningGlidesFromTheTopToTheNewestLevelsHeightUntilTheFirstTouch) {
    OpenLevelsUpTo(8);
    ModelLevelManager::instance()->uiShowLevelId = 8;
    GameLevelsPanel::Show();
    GameLevelsPanel& map = *GameLevelsPanel::instance;
    const auto height = [&] { return map.pagePanel->node->LocalPosition().y; };
    // Heights are indexed from zero, so posY[7] belongs to level 8. If it equalled the top height,
    // the glide could not be seen and the checks below would prove nothing.
    ASSERT_NE(map.posY.front(), map.posY[7]);
    EXPECT_EQ(height(), map.posY.front());
    RunSeconds(3);
    EXPECT_NEAR(height(), map.posY[7], 0.1f);

    GameLevelsPanel::Hide();
    GameLevelsPanel::Show();
    EXPECT_EQ(height(), map.posY.front());
    RunSeconds(0.1f);
    // The touch comes while the glide is under way and gets a frame of its own to be handled
    // before the release. The height read then must still hold a second later.
    engine::Input::Push(engine::InputEvent::TouchDown({1, 1}));
    RunFrames();
    engine::Input::Push(engine::InputEvent::TouchUp({1, 1}));
    const float stopped = height();
    EXPECT_NE(stopped, map.posY.front());
    RunSeconds(1);
    EXPECT_EQ(height(), stopped);
}

TEST_F(MapTest, OnlyALongDragTurnsThePage) {
    GameLevelsPanel::Show();
    RunFrames();
    DragPagePanel& pages = *GameLevelsPanel::instance->pagePanel;
    // The page carries over from one drag to the next. Travel of 99 is too short and 100 is
    // enough; a drag back on page 1 and a drag forward on page 3 leave the page as it is.
    const std::pair<float, int> drags[] = {{100, 1}, {-99, 1}, {-100, 2}, {-100, 3}, {-100, 3}, {100, 2}};
    for (const auto& [travel, page] : drags) {
        // The drag is set through its end points and evaluated directly, without any input events.
        pages.endPosition = pages.startPosition + Vec3{travel, 0, 0};
        pages.SetDeagPosition();
        EXPECT_EQ(pages.pageId, page);
    }
    // The drags end on page 2, whose resting place is a sixth of the width to the left: -100 for a
    // width of 600.
    EXPECT_EQ(pages.targetPosition.x, -pages.dragWidth / 6);
}

TEST_F(MapTest, EveryOpenLevelHasAStartPageAndNoLockedOne) {
    GameLevelsPanel::Show();
    // Level 2 is still locked here, so its StartGame must open nothing.
    Level(2)->StartGame();
    EXPECT_FALSE(StartPage());

    GameLevelsPanel::instance->UnLockAllLevel();
    for (const Ref<LevelItem>& level : GameLevelsPanel::instance->newLevels) {
        level->StartGame();
        const Ref<DemoStartUI> page = StartPage()->Get<DemoStartUI>();
        EXPECT_EQ(page->showMessage.id, level->levelId);
        // The goal text holds an x where the number belongs, so an x left over would mean that the
        // number was not filled in.
        EXPECT_EQ(page->targetText->text.find_first_of("xX"), std::string::npos);
        // A boss model stands only at multiples of five: levels 5 and 10 have one child there,
        // level 7 has none.
        EXPECT_EQ(level->BossModelPos->Children().size(), level->levelId % 5 == 0 ? 1u : 0u);
        page->OnClose();
        RunFrames();
        EXPECT_FALSE(StartPage()) << "a closed start page is built anew for the next level";
    }
}

TEST_F(MapTest, TheStartPageNamesTheLastStarGoalAndMarksTheEarnedStarsWithTheirRewards) {
    GameLevelsPanel::Show();
    Level(1)->StartGame();
    DemoStartUI& page = *StartPage()->Get<DemoStartUI>();
    ASSERT_EQ(page.showMessage.target, "收集x金币");
    // The last star goal replaces the x: with goals of 50, 95 and 135 the text would name 135.
    EXPECT_EQ(page.targetText->text, "收集" + page.showMessage.starTargets.back() + "金币");

    // The star count is changed in the page's own message, so RefreshPage has to redraw from it:
    // stars 0 and 1 are lit, star 2 is not.
    page.showMessage.starNumber = 2;
    page.RefreshPage();
    for (int star = 0; star < 3; ++star) {
        EXPECT_EQ(page.stars[star]->node->IsActiveSelf(), star < 2) << star;
        EXPECT_EQ(page.duigou[star]->node->IsActiveSelf(), star < 2) << star;
    }
    const auto rewardsOf = [&](int star) { return page.StarRewards[star]->FindChild("RewardsInfo")->Get<engine::Label>()->text; };
    // The text is the amount, the item's name and two spaces, and the spaces are part of the
    // comparison.
    EXPECT_EQ(rewardsOf(0), "240" + ItemManager::instance->GetItem(ItemID::Coin).name + "  ");
    EXPECT_EQ(rewardsOf(2), "6" + ItemManager::instance->GetItem(ItemID::Diamond).name + "  ");
    RunFrames();
    EXPECT_EQ(page.rewardPos->Children().size(), page.showMessage.levelRewards.size());
}

/// Notes the level of each story that the map tells.
struct StoryListener : LevelModelInterface {
    // Only records the level and opens no panel, so an ending does not run until the test calls
    // DoCallBack itself.
    void ShowStoryPanel(const StoryClass& story) override { told.push_back(story.levelId); }
    std::vector<int> told;
};

TEST_F(MapTest, EachStoryIsToldOnceAndItsEndingRunsOnce) {
    auto listener = std::make_unique<StoryListener>();
    // The reference stays valid after the move below, because std::move hands over the ownership
    // and leaves the listener where it is.
    const std::vector<int>& told = listener->told;
    auto host = std::exchange(ModelLevelUIController::ModelLevelImpl, std::move(listener));
    StoryManager& stories = *StoryManager::instance;
    const int newest = ModelLevelManager::instance()->getNextChanllegeLevel();
    ASSERT_TRUE(stories.GetStory(newest, 1));
    // One below the newest level makes exactly its story due. The first call tells it and moves
    // the mark up, so the second call finds nothing to tell.
    stories.SetLastStoryFrontLevel(newest - 1);
    stories.ShowStoryPanel();
    stories.ShowStoryPanel();
    EXPECT_EQ(told, std::vector{newest});
    EXPECT_EQ(stories.LastStoryFrontLevel(), newest);

    int endings = 0;
    ModelLevelManager::instance()->SetCurLevelID(newest);
    // The ending is kept even though the answer is false. The first DoCallBack runs it and the
    // second has nothing left to run.
    EXPECT_FALSE(stories.IsShowStoryPanelBegin([&] { ++endings; })) << "no story begins this run";
    EXPECT_EQ(stories.LastStoryBeginLevel(), 0);
    stories.DoCallBack();
    stories.DoCallBack();
    EXPECT_EQ(std::pair(endings, told.size()), std::pair(1, 1ul));
    // Comes after the last use of told, since this assignment destroys the listener and its list.
    // The host is static, so it has to be put back for later code.
    ModelLevelUIController::ModelLevelImpl = std::move(host);
}

TEST_F(MapTest, ARunsOpeningStoryIsToldOnlyPastTheLastLevelThatHadOne) {
    const auto folder = engine::SaveFolder::Path() / "tables";
    std::string rows = "<Rows>";
    for (const int level : {3, 4, 5}) {
        rows += fmt::format(R"(<Row levelID="{}" storyPosition="2" modelIds="0" RoleName="0" offset="0" sounds="0" storyContent="走"/>)", level);
    }
    ASSERT_TRUE(engine::Files::Write(folder / "data" / "StoryConfig.xml", rows + "</Rows>"));
    engine::Assets::Mount(folder);
    StoryManager& stories = *StoryManager::instance;
    // The stories are read again only after the folder is mounted, so that the three rows for
    // levels 3, 4 and 5 are the ones in use.
    stories.Initialize();

    auto listener = std::make_unique<StoryListener>();
    const std::vector<int>& told = listener->told;
    auto host = std::exchange(ModelLevelUIController::ModelLevelImpl, std::move(listener));
    stories.SetLastStoryBeginLevel(4);
    int endings = 0;
    std::vector<bool> shown;
    // With the mark at 4, levels 4 and 3 are not past it and tell nothing. Level 5 is told and
    // moves the mark to 5, so the second 5 is refused as well.
    for (const int level : {4, 3, 5, 5}) {
        ModelLevelManager::instance()->SetCurLevelID(level);
        shown.push_back(stories.IsShowStoryPanelBegin([&] { ++endings; }));
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(told, std::vector{5});
    EXPECT_EQ(stories.LastStoryBeginLevel(), 5);
    // Four endings were handed over, but a single one runs: a later call replaces the ending kept
    // from an earlier one.
    stories.DoCallBack();
    EXPECT_EQ(endings, 1);
    ModelLevelUIController::ModelLevelImpl = std::move(host);
}

TEST_F(MapTest, SpeakersTakeTurnsAndATouchCompletesASentence) {
    int endings = 0;
    StoryManager::instance->OnStoryFinished = [&] { ++endings; };
    UIManager::instance->ShowPanel(PanelNames::StoryPanel(), 0);
    // The reference does not keep the panel alive. It turns null once the story has closed itself,
    // which the check at the end relies on.
    const Ref<StoryPanel> story = StoryPanel::instance;
    story->Refresh(*StoryManager::instance->GetStory(30, 1));
    // Each turn takes two calls of Advance: the first completes the sentence that is still being
    // typed, the second goes on to the other speaker. After the third turn it ends the story
    // instead.
    for (const bool isLeft : {true, false, true}) {
        RunSeconds(0.3f);
        EXPECT_EQ(!!story->leftItem->curModel, isLeft);
        EXPECT_EQ(!!story->rightItem->curModel, !isLeft);
        const Ref<engine::Label> words = isLeft ? story->talkLabel : story->talkLabel2;
        EXPECT_NE(words->text, story->talkString);
        story->Advance();
        RunSeconds(0.3f);
        EXPECT_EQ(words->text, story->talkString);
        story->Advance();
    }
    RunFrames();
    EXPECT_FALSE(story);
    EXPECT_EQ(endings, 1);
}

TEST_F(MapTest, ASentenceWaitsTypesAndSpeaksByItsVoiceNumber) {
    const Ref<engine::SoundSource> voice = UIManager::instance->Get<engine::SoundSource>();
    ASSERT_TRUE(voice);
    StoryClass told;
    // One speaker has two sentences but only one voice number, and the model id is one that does
    // not exist.
    told.contentArry.push_back({.contentArr = {"甲乙", "丙_丁"}, .modelId = 999, .RoleName = "0", .soundArry = {"3"}});
    UIManager::instance->ShowPanel(PanelNames::StoryPanel(), 0);
    const Ref<StoryPanel> story = StoryPanel::instance;
    // Silences whatever was playing, so that a playing voice later on can only come from the
    // sentence.
    voice->Stop();
    story->Refresh(told);

    // The hero's name for "0"; an unknown speaker stands without a model.
    EXPECT_EQ(story->leftItem->NameLbl->text, ItemManager::instance->GetItem(GameDataManager::getCurrentRoleId()).name);
    EXPECT_FALSE(story->leftItem->curModel);
    EXPECT_TRUE(Logged("没有modelId为999的模型!"));
    // The checks fall between the steps, which are about 0.1 s apart: nothing at 0.05 s, the first
    // character with the voice at 0.15, the second at 0.25, the end icon at 0.35 and touch at
    // 0.45.
    RunSeconds(0.05f);
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_EQ(story->talkLabel->text, "");
    RunSeconds(0.1f);
    EXPECT_TRUE(voice->IsPlaying());
    EXPECT_EQ(story->talkLabel->text, "甲");
    RunSeconds(0.1f);
    EXPECT_EQ(story->talkLabel->text, "甲乙");
    EXPECT_FALSE(story->endIcon->IsActive());
    RunSeconds(0.1f);
    EXPECT_TRUE(story->endIcon->IsActive());
    EXPECT_FALSE(story->canTouch);
    RunSeconds(0.1f);
    ASSERT_TRUE(story->canTouch);

    // The second sentence has no voice number of its own and is shown silently, every character of it.
    voice->Stop();
    // The message has to be absent before the second sentence and present after it, which ties it
    // to the missing voice number.
    EXPECT_FALSE(Logged("这个声音配少了"));
    story->Advance();
    RunSeconds(0.25f);
    EXPECT_TRUE(Logged("这个声音配少了"));
    EXPECT_FALSE(voice->IsPlaying());
    // The underscore is typed like any other character and takes its own step, so the third
    // character appears only at 0.35 s.
    EXPECT_EQ(story->talkLabel->text, "丙_");
    RunSeconds(0.1f);
    EXPECT_EQ(story->talkLabel->text, "丙_丁");
}

TEST_F(MapTest, AChaptersBossStandsBesideItsNodeWalksOnOnceAndLeavesOnce) {
    // The first boss stands at node 2 while level 1 is the newest, at 3 from level 2 and at 4 from level 3.
    const auto open = [](int newest) {
        OpenLevelsUpTo(newest);
        ModelLevelManager::instance()->uiShowLevelId = newest;
        // Hiding first makes the next Show a real opening, with its own boss node. The result is
        // null once the boss has left for good.
        GameLevelsPanel::Hide();
        GameLevelsPanel::Show();
        RunFrames();
        return GameLevelsPanel::instance->bossTrans->FindChild("boss1");
    };
    const auto isBeside = [](Ref<Node> boss, int level) {
        // A missing boss counts as not beside the level. Depth is set to zero before comparing, so
        // only the place on the map matters.
        return boss && Near(boss->LocalPosition(), Level(level)->node->LocalPosition().WithZ(0), 0.5f);
    };
    EXPECT_TRUE(isBeside(open(1), 2));
    EXPECT_EQ(PlayerUtils::GetInt("SetIsBossFirstScale1"), 1);

    // The first opening at level 2 starts the boss at node 2 and walks it to 3 within 1.2 s. The
    // walk is then saved, so the next opening puts it at 3 at once.
    const Ref<Node> walker = open(2);
    EXPECT_TRUE(isBeside(walker, 2));
    RunSeconds(1.2f);
    EXPECT_TRUE(isBeside(walker, 3));
    EXPECT_EQ(PlayerUtils::GetInt("IsSetIsBossAniPlay12"), 1);
    EXPECT_TRUE(isBeside(open(2), 3));

    EXPECT_TRUE(isBeside(open(3), 3));
    RunSeconds(1.2f);
    // With level 4 the newest there is no further walk: the boss stands at 4, is destroyed within
    // 2.1 s, and does not come back at the next opening.
    const Ref<Node> leaving = open(4);
    EXPECT_TRUE(isBeside(leaving, 4));
    RunSeconds(2.1f);
    EXPECT_FALSE(leaving);
    EXPECT_FALSE(open(4));
}

TEST_F(MapTest, ThePetButtonShowsTheFirstMissingPetThenTheFirstThatCanStillEvolve) {
    PetManager& pets = *PetManager::SharedPetManager();
    ASSERT_GE(pets.GetPetCount(), 2);
    // Pet ids run on from Pet1 without gaps, so with five pets the last one is Pet1 + 4.
    const int last = ItemID::Pet1 + pets.GetPetCount() - 1;
    GameLevelsPanel::Show();
    // Presses the button and returns the id of the pet on show, or 0 when no preview opened. The
    // preview is closed again, so that the next press starts afresh.
    const auto shown = [] {
        GameLevelsPanel::instance->ShowPushPetPanel();
        const Ref<PreviewPanel> preview = PreviewPanel::instance;
        if (!preview) return 0;
        EXPECT_EQ(preview->pType, PreviewType::预览宠物);
        EXPECT_EQ(preview->enterFrom, OpenUIFrom::GameLevels);
        const int petId = preview->tItemId;
        PreviewPanel::Hide();
        RunFrames();
        return petId;
    };
    // Gives all pets but the last, so the last is the only one missing. Once it is owned too, the
    // choice moves to evolving and starts again at Pet1.
    for (int id = ItemID::Pet1; id < last; ++id) {
        if (!Holdings::Owns(id)) ItemManager::instance->AddItem(id, 1);
    }
    EXPECT_EQ(shown(), last);
    ItemManager::instance->AddItem(last, 1);
    EXPECT_EQ(shown(), ItemID::Pet1);
    pets.PetEvolveToMax(ItemID::Pet1);
    EXPECT_EQ(shown(), ItemID::Pet1 + 1);
    for (int id = ItemID::Pet1; id <= last; ++id) pets.PetEvolveToMax(id);
    // With all pets at their highest stage no particular one is due, so any valid id will do.
    const int any = shown();
    EXPECT_TRUE(any >= ItemID::Pet1 && any <= last) << any;
}

TEST_F(MapTest, TheHeroButtonMayOfferTheMechGiftOnlyOnEveryOtherPressAndNeverInTheStandardLayout) {
    GameLevelsPanel::Show();
    GameLevelsPanel& map = *GameLevelsPanel::instance;
    DataController& layout = *DataController::instance;
    layout.Is_TestGift = true;
    // Whichever of the two panels the press opened, and closes it again.
    const auto press = [&] {
        map.ShowRoleUpPanel();
        const bool isGift = RobotGiftPanel::instance && RobotGiftPanel::instance->node->IsActive();
        const bool isUpgrade = RoleUpgradePanel::instance && RoleUpgradePanel::instance->node->IsActive();
        // Exactly one of the two panels must be open: neither and both are failures alike.
        EXPECT_NE(isGift, isUpgrade);
        if (isGift) RobotGiftPanel::instance->OnClose();
        UIManager::instance->HidePanel(PanelNames::RoleUpgradePanel());
        RunFrames();
        return isGift;
    };
    layout.Is_Standard = true;
    // Three presses cover odd and even turns, and the standard layout must leave the counter at 1
    // throughout.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(press());
        EXPECT_EQ(map.randomTemp, 1);
    }
    layout.Is_Standard = false;
    int gifts = 0;
    // Odd presses must never bring the gift, even ones may. That leaves twenty chances in forty
    // presses, of which at least one has to succeed.
    for (int i = 0; i < 40; ++i) {
        const bool isGift = press();
        if (i % 2 == 1) {
            EXPECT_FALSE(isGift) << i;
        }
        gifts += isGift;
    }
    EXPECT_GT(gifts, 0);
    layout.Is_TestGift = false;
    layout.Is_Standard = true;
}

TEST_F(MapTest, TheMapsVideoPaysFiveDiamondsAndEightHundredCoinsEachTime) {
    // Set before the map is shown, so that the opening already sees the platform on which the
    // video button is expected.
    engine::Platform::SetKind(engine::PlatformKind::Ios);
    GameLevelsPanel::Show();
    EXPECT_TRUE(GameLevelsPanel::instance->getFreeVideoAwardBtn->IsActive());
    RunSeconds(3);  // for the ad pools to load their first videos
    const auto count = [](int itemId) { return ItemManager::instance->GetItem(itemId).Count(); };
    for (int video = 1; video <= 2; ++video) {
        // The balances are read anew for each video, so the second one has to pay the full amount
        // again and not just raise the total.
        const int diamonds = count(ItemID::Diamond), coins = count(ItemID::Coin);
        GameLevelsPanel::instance->OnGetFreeVideoAward();
        RunSeconds(6);
        EXPECT_EQ(count(ItemID::Diamond) - diamonds, 5) << video;
        EXPECT_EQ(count(ItemID::Coin) - coins, 800) << video;
    }
}

TEST_F(MapTest, TheMechGiftIconLeavesTheMapOnceTheGiftIsBoughtAndStaysWhenClosedUnbought) {
    ModelLevelManager::instance()->uiShowLevelId = 1;
    GameLevelsPanel::Show();
    ASSERT_TRUE(GameLevelsPanel::instance->RobotGiftIcon->IsActive());
    GameLevelsPanel::instance->OpenRobotGift();
    RobotGiftPanel::instance->OnClose();
    EXPECT_TRUE(GameLevelsPanel::instance->RobotGiftIcon->IsActive());

    // Ample amounts of both currencies, so the purchase cannot fail for lack of either.
    ItemManager::instance->AddItem(ItemID::Coin, 1000000);
    ItemManager::instance->AddItem(ItemID::Diamond, 1000000);
    GameLevelsPanel::instance->OpenRobotGift();
    // The purchase waits until the panel has finished opening; after it, two frames pass before
    // the panel and the icon are expected to be gone.
    ASSERT_TRUE(RunUntil([] { return !RobotGiftPanel::instance->IsOpening(); }, 1));
    RobotGiftPanel::instance->OnBuy();
    RunFrames(2);
    EXPECT_FALSE(RobotGiftPanel::instance);
    EXPECT_FALSE(GameLevelsPanel::instance->RobotGiftIcon->IsActive());
}

}  // namespace
}  // namespace lumenar
