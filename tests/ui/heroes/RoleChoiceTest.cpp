/*
 * Exercises two hero screens on top of the menu scene: the choice page RolesUI and the hub
 * RolesPanel. Input arrives as pushed touches and keys or as direct calls to the button handlers,
 * and results are read from the page's current hero, its widgets and the holdings. Both screens
 * refuse input for a short time after opening or changing hero, so many steps wait about a second
 * before the next press. Items, platform, channel and flags live in shared singletons, so the
 * tests set what they depend on before showing a page, and several put back what they changed.
 */
#include <set>

#include "core/blackboard/GameDataManager.h"
#include "core/preferences/PlayerUtils.h"
#include "engine/app/Platform.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Atlases.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/controls/Button.h"
#include "platform/sdk/ServerData.h"
#include "support/RunTest.h"
#include "systems/common/Holdings.h"
#include "systems/levels/ModelLevelManager.h"
#include "systems/pets/PetManager.h"
#include "systems/roles/RoleManager.h"
#include "ui/bridge/DataController.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/collection/heroes/PushOneKeyPanel.h"
#include "ui/collection/heroes/RolesPanel.h"
#include "ui/collection/heroes/RolesUI.h"
#include "ui/collection/heroes/UnLockItemUI.h"
#include "ui/collection/showroom/PreviewPanel.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/menu/dialogs/NoticeUI.h"
#include "ui/menu/login/LoginManager.h"
#include "ui/menu/unlocks/AchieveSwitchManager.h"
#include "ui/menu/unlocks/AchievementManager.h"

namespace lumenar {
namespace {

using engine::Input, engine::InputEvent;

// Starts with the choice page open on hero 100, the one the first swipe and the first key press
// count from.
class RoleChoiceTest : public RunTest {
protected:
    RoleChoiceTest() {
        engine::Scenes::Open("Scenes/Menu");
        RunFrames(2);
        RolesUI::Show(0, 0);
    }

    // Looks the page up again on every call, so a test that calls Show a second time reads the
    // current instance.
    static RolesUI& Panel() { return *RolesUI::instance; }
};

TEST_F(RoleChoiceTest, ASidewaysSwipePagesOnceAndTheEndsJoin) {
    const Vec2 start{300, 700};
    // Each row starts from the hero the previous row left. A travel of 19 is too short and a
    // diagonal of 40 by 40 is not sideways enough, so 100 stays. A travel of 20 to the right goes
    // back from 100 round to 105, and two swipes to the left go on to 100 and then 101.
    const std::pair<Vec2, int> swipes[] = {
        {{19, 0}, 100}, {{40, 40}, 100}, {{20, 0}, 105}, {{-60, 10}, 100}, {{-60, 0}, 101}};
    for (const auto& [travel, roleId] : swipes) {
        Input::Push(InputEvent::TouchDown(start));
        RunFrames(2);
        Input::Push(InputEvent::TouchMove(start + travel));
        // The finger stays down for 2.5 s, longer than the one-second block on paging, so a held
        // swipe that kept paging would show up as a wrong hero.
        RunSeconds(2.5f);
        Input::Push(InputEvent::TouchUp(start + travel));
        RunFrames(3);
        EXPECT_EQ(Panel().curRoleId, roleId);
    }
}

TEST_F(RoleChoiceTest, TheKeysDAndAPageOnlyWhileTheChoiceIsOnTop) {
    const auto press = [](engine::Key key) {
        Input::Push(InputEvent::KeyDown(key));
        RunFrames(1);
        Input::Push(InputEvent::KeyUp(key));
        // Waits out the second for which paging can be blocked, so the next key press is judged on
        // its own.
        RunSeconds(1.1f);
    };
    press(engine::Key::D);
    EXPECT_EQ(Panel().curRoleId, 101);
    press(engine::Key::A);
    // The second press of A goes from 100 round to 105, which shows that the ends join for keys
    // too.
    press(engine::Key::A);
    EXPECT_EQ(Panel().curRoleId, 105);
    // With a notice on top, D must leave the hero at 105.
    NoticeUI::Show("?", {}, nullptr, false, 100);
    press(engine::Key::D);
    EXPECT_EQ(Panel().curRoleId, 105);
}

TEST_F(RoleChoiceTest, ARefreshBlocksPagingForASecondOnly) {
    // The refresh itself moves the page to 103, given as text; only the click that follows it is
    // refused.
    Panel().RefreshPage({{"roleId", "103"}});
    Panel().NextBtnClick();
    EXPECT_EQ(Panel().curRoleId, 103);
    RunSeconds(1.1f);
    Panel().NextBtnClick();
    EXPECT_EQ(Panel().curRoleId, 104);
}

TEST_F(RoleChoiceTest, ABoughtHeroLosesHisPriceAndSetsOut) {
    // Moves from 100 to 101, a hero not yet owned, so there is a price to show and something to
    // buy.
    Panel().NextBtnClick();
    EXPECT_TRUE(Panel().mRolesUIPayArea.rlContent->IsActive());
    ItemManager::instance->AddItem(ItemID::Coin, 100000);
    ItemManager::instance->AddItem(ItemID::Diamond, 100000);
    Panel().OnBuy();
    EXPECT_FALSE(Panel().mRolesUIPayArea.rlContent->IsActive());
    EXPECT_EQ(Panel().mButtonArea.labNums->text, "4");

    // Goes through the button's own click event, so the wiring of the button is tested along with
    // the handler.
    Panel().node->FindChild("StartLevel2")->Get<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(GameDataManager::getCurrentRoleId(), 101);
    EXPECT_EQ(NXUIInterface::instance->gameModel, GameModel::LevelModel);
}

TEST_F(RoleChoiceTest, ALockedHerosPriceShowsItsCurrencyOrIsFreeAndALevelShowsItsGains) {
    Panel().NextBtnClick();
    RolesUI& panel = Panel();
    const RolesUIPayArea& area = panel.mRolesUIPayArea;
    // Rewrites the price id in the hero's own attributes and redraws, so one locked hero can stand
    // for several kinds of price.
    const auto price = [&](int priceId) {
        panel.roleAttr->unlockPayConfigId = priceId;
        panel.UpdatePayInfo();
    };
    price(10);  // ten diamonds
    EXPECT_EQ(area.labPrice->text, "10");
    EXPECT_TRUE(area.spCurrency->node->IsActive() && area.rlCurrency->IsActive());
    EXPECT_FALSE(area.rlFragment->IsActive());
    price(101);  // coins, or the hero's fragments
    EXPECT_EQ(area.labPrice->text, "3000");
    EXPECT_TRUE(area.rlCurrency->IsActive() && area.rlFragment->IsActive());
    // Item 52 is what this price counts as the hero's fragments, shown as owned/needed: with 3
    // owned the label reads 3/10.
    EXPECT_EQ(area.labPriceInFragment->text, fmt::format("{}/10", Holdings::Of(52).Count()));
    price(1);  // free
    EXPECT_EQ(area.labPrice->text, "免费购买");
    EXPECT_FALSE(area.spCurrency->node->IsActive());

    // While the hero is locked the row stands but its number is hidden; once he is owned at level
    // 5 the whole row goes.
    EXPECT_TRUE(panel.mButtonArea.rlNums->IsActive());
    EXPECT_FALSE(panel.mButtonArea.labNums->node->IsActive());
    // attr1 holds several texts separated by commas, and the bottom area takes the first.
    panel.roleAttr->attr1 = "A,B";
    panel.UpdataLabels();
    EXPECT_EQ(panel.mBottomArea.labDesc->text, "A");
    ItemManager::instance->AddItem(panel.curRoleId, 1);
    ItemManager::instance->UpgradeItemTo(panel.curRoleId, 5);
    panel.ShowBuyOrUpgradeButton();
    EXPECT_FALSE(panel.mButtonArea.rlNums->IsActive());
}

TEST_F(RoleChoiceTest, AChoiceOpenedWithoutAHeroMayPickOneFirst) {
    int kept = 0;
    // Selects 102 again before each draw, so a draw that changes nothing leaves 102 and is counted
    // in kept. The counter lives outside the lambda so that the caller can read it after the last
    // round.
    const auto picks = [&kept] {
        std::set<int> seen;
        kept = 0;
        for (int draw = 0; draw < 300; ++draw) {
            NXUIInterface::instance->SelectRole(102);
            Panel().SelectRandomRole();
            seen.insert(NXUIInterface::instance->GetSelectedRoleId());
            kept += NXUIInterface::instance->GetSelectedRoleId() == 102;
        }
        return seen;
    };
    ASSERT_EQ(ModelLevelManager::instance()->lastLevelIndex(), 1);
    EXPECT_EQ(picks(), (std::set{100, 102})) << "on the first level, the first hero";
    // One in five of 300 is 60. The spread of such a count is about 7, so the limits of 30 and 100
    // leave room for chance yet would catch a pick that always or never happens.
    EXPECT_TRUE(kept > 30 && kept < 100) << kept << " of 300 kept, where one in five should be";
    const GameChannel channel = GameDataManager::getCurrentChannel();
    // On this channel no draw may change the selection. The former channel is put back before the
    // next round, which expects changes again.
    GameDataManager::setCurrentChannel(GameChannel::纯净包);
    EXPECT_EQ(picks(), std::set{102});
    GameDataManager::setCurrentChannel(channel);

    ModelLevelManager::instance()->SetCurLevelID(1);
    // Ending the first level moves lastLevelIndex away from 1, which switches the draw to its
    // later rules.
    ModelLevelManager::instance()->gameOverAndGetReward(100000);
    ASSERT_NE(ModelLevelManager::instance()->lastLevelIndex(), 1);
    // The fifth hero is removed first because the rule under test applies only while he is
    // missing.
    ItemManager::instance->UseItem(ItemID::Role5, Holdings::Of(ItemID::Role5).Count());
    EXPECT_EQ(picks(), (std::set{102, 104})) << "the fifth hero, while he is not owned";
    ItemManager::instance->AddItem(ItemID::Role5, 1);
    // If the six are equally likely, each of the other five turns up with a chance of 4/5 * 1/6,
    // about 0.13 a draw, so 300 draws are ample to see them all.
    EXPECT_EQ(picks(), (std::set{100, 101, 102, 103, 104, 105})) << "then any of the six";

    // With -1 no hero is named, and the page must show whichever one is selected after the
    // optional draw.
    RolesUI::Show(-1, 0);
    EXPECT_EQ(Panel().curRoleId, NXUIInterface::instance->GetSelectedRoleId());
}

// Leaves opening the menu to each test or to the helper, because some tests must choose the
// platform before the scene loads.
class RolesHubTest : public RunTest {
protected:
    static constexpr int kVideoHero = ItemID::Role1 + 5;

    /// The hub on the hero whom videos unlock, not yet his.
    RolesPanel& ShowVideoHero() {
        engine::Scenes::Open("Scenes/Menu");
        RunFrames(2);
        // He is removed before Show, so the page opens on him as a locked hero.
        ItemManager::instance->UseItem(kVideoHero, Holdings::Of(kVideoHero).Count());
        RolesPanel::Show(kVideoHero, false);
        // Outlasts the first 0.8 s, in which the page ignores taps on its buy button.
        RunSeconds(0.9f);
        return *RolesPanel::instance();
    }
};

TEST_F(RolesHubTest, ARefusedHeroLeavesTheFirstOneWhenNoneIsOwned) {
    engine::Scenes::Open("Scenes/Menu");
    RunFrames(2);
    ItemManager::instance->UseItem(ItemID::Role1, ItemManager::instance->GetItem(ItemID::Role1).Count());
    // Checks seven ids from the first hero on, so the fallback cannot be explained by some hero
    // still being owned.
    ASSERT_TRUE(Holdings::Owned(ItemID::Role1, 7).empty());
    RolesPanel::Show(103, false);
    RunSeconds(1);
    ASSERT_EQ(RolesPanel::instance()->roleId, 103);
    // Reports a failed unlock directly. The page must then leave 103 for the first hero, although
    // he is not owned either.
    RolesPanel::instance()->UnlockRoleResult(false);
    RunSeconds(1);
    EXPECT_EQ(RolesPanel::instance()->roleId, ItemID::Role1);
}

TEST_F(RolesHubTest, TheHubPagesRoundItsHeroesAfterItsLockAndSetsOutWithTheHerosDevice) {
    engine::Scenes::Open("Scenes/Menu");
    RunFrames(2);
    // Adds the difference to one, so the count ends at exactly 1: a count of 0 gets 1 more and a
    // count of 1 gets 0.
    ItemManager::instance->AddItem(ItemID::Role1, 1 - Holdings::Of(ItemID::Role1).Count());
    RolesPanel::Show(ItemID::Role1, false);
    RolesPanel& hub = *RolesPanel::instance();
    // Hero ids run on without gaps, so with a count of 7 the last is Role1 + 6.
    const int last = ItemID::Role1 + RoleManager::instance().GetRoleCount() - 1;
    // Pressed right after Show, while the page is still locked. The same press 0.9 s later goes
    // from the first hero back to the last.
    hub.OnPreClick();
    EXPECT_EQ(hub.roleId, ItemID::Role1) << "a model change locks the arrows";
    RunSeconds(0.9f);
    hub.OnPreClick();
    EXPECT_EQ(hub.roleId, last);
    RunSeconds(0.9f);
    hub.OnNextClick();
    EXPECT_EQ(hub.roleId, ItemID::Role1);

    RunSeconds(0.9f);
    // Setting out writes the hero, his device and the selected pet to the blackboard, where the
    // checks below read them.
    hub.StartGame();
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Role_Id), ItemID::Role1);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Weapon_Id), ItemID::Role1 + 200) << "the hero's device";
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Pet_ID), PetManager::SharedPetManager()->GetSelectedPetId());
}

TEST_F(RolesHubTest, StartingWithAnUnownedHeroOffersHimOrWithTheBuyCaptionsTurnsToAnOwnedOne) {
    engine::Scenes::Open("Scenes/Menu");
    RunFrames(2);
    UIManager& manager = *UIManager::instance;
    const int count = RoleManager::instance().GetRoleCount();
    // Clears every hero and then gives back one, so turning to an owned hero has a single possible
    // answer.
    for (int role = ItemID::Role1; role < ItemID::Role1 + count; ++role) ItemManager::instance->UseItem(role, Holdings::Of(role).Count());
    ItemManager::instance->AddItem(ItemID::Role1 + 2, 1);
    constexpr int kLocked = ItemID::Role1 + 4;
    DataController& controller = *DataController::instance;
    // exchange sets the flag and keeps its old value in one step. Both flags belong to the shared
    // controller and are put back at the end.
    const bool testGift = std::exchange(controller.Is_TestGift, true);
    const bool standard = controller.Is_Standard;
    // A hero neither shown nor owned, so any write to Role_Id by StartGame would be noticed.
    GameDataManager::setVal(G_DataType::Role_Id, ItemID::Role1 + 1);

    controller.Is_Standard = true;
    RolesPanel::Show(kLocked, false);
    RolesPanel& hub = *RolesPanel::instance();
    // Counted before the press, because earlier tips may still be in the panel; one more proves
    // that this press raised one.
    const int tips = manager.AlertTipPanel->ChildCount();
    hub.StartGame();
    EXPECT_EQ(manager.AlertTipPanel->ChildCount(), tips + 1);
    EXPECT_EQ(hub.roleId, ItemID::Role1 + 2) << "the only hero owned";
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Role_Id), ItemID::Role1 + 1) << "nobody sets out";
    EXPECT_FALSE(UnLockItemUI::instance && UnLockItemUI::instance->node->IsActive());

    // The same press on the same locked hero now keeps him on the page and opens the unlock dialog
    // instead of turning away.
    controller.Is_Standard = false;
    RolesPanel::Show(kLocked, false);
    hub.StartGame();
    EXPECT_EQ(hub.roleId, kLocked);
    ASSERT_TRUE(UnLockItemUI::instance && UnLockItemUI::instance->node->IsActive()) << "the unlock dialog";
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Role_Id), ItemID::Role1 + 1);
    controller.Is_TestGift = testGift;
    controller.Is_Standard = standard;
}

TEST_F(RolesHubTest, TheWalletWaitsWhileThePreviewIsOnTop) {
    engine::Scenes::Open("Scenes/Menu");
    RunFrames(2);
    RolesPanel::Show(ItemID::Role1, false);
    RolesPanel& hub = *RolesPanel::instance();
    PreviewPanel::Show(301, PreviewType::预览Glimrod, 700, OpenUIFrom::UISelectRole, {});
    // The hub is still active beneath the preview, so a label that does not change must be held
    // back by the preview and not by a hidden page.
    ASSERT_TRUE(hub.node->IsActive());
    const std::string shown = hub.coinText->text;
    ItemManager::instance->AddItem(ItemID::Coin, 7);
    EXPECT_EQ(hub.coinText->text, shown);
    PreviewPanel::instance->OnClose();
    RunSeconds(1);
    ASSERT_TRUE(hub.node->IsActive());
    // A second gain is made after the preview closes, because the label is checked only after a
    // new change of the wallet.
    ItemManager::instance->AddItem(ItemID::Coin, 7);
    EXPECT_EQ(hub.coinText->text, engine::ToText(Holdings::Of(ItemID::Coin).Count()));
}

TEST_F(RolesHubTest, WithoutAPetThePetLinkCyclesThreePetsAndTheWalletFollowsItsItems) {
    engine::Scenes::Open("Scenes/Menu");
    RunFrames(2);
    PetManager::SharedPetManager()->SetSelectedPetId(-1);
    RolesPanel::Show(ItemID::Role1, false);
    RolesPanel& hub = *RolesPanel::instance();
    // Shifts the samples by half a second, so each falls between two switches of the icon and not
    // right on one.
    RunSeconds(0.5f);
    // Four steps for three pictures, so the list also checks that the cycle returns from PET3 to
    // PET1.
    for (const char* shown : {"PET2", "PET3", "PET1", "PET2"}) {
        RunSeconds(hub.PetIconTime);
        EXPECT_EQ(hub.PetImg->sprite, engine::Atlases::Find(shown)) << shown;
    }

    ItemManager::instance->AddItem(ItemID::Coin, 7);
    EXPECT_EQ(hub.coinText->text, engine::ToText(Holdings::Of(ItemID::Coin).Count()));
    ItemManager::instance->AddItem(ItemID::Diamond, 3);
    EXPECT_EQ(hub.diamondText->text, engine::ToText(Holdings::Of(ItemID::Diamond).Count()));

    PetManager::SharedPetManager()->SetSelectedPetId(33);
    RolesPanel::Show(ItemID::Role1, false);
    RunSeconds(hub.PetIconTime * 2);
    EXPECT_EQ(hub.PetImg->sprite, engine::Atlases::Find("PET3")) << "the chosen pet, and no cycle";

    // A value that is neither -1 nor the id of a pet, to show that the page looks for a real pet
    // and does not just compare with -1.
    PetManager::SharedPetManager()->SetSelectedPetId(std::numeric_limits<int>::max());
    RolesPanel::Show(ItemID::Role1, false);
    RunSeconds(0.5f + hub.PetIconTime);
    const auto isCycled = [&](const char* cycled) { return hub.PetImg->sprite == engine::Atlases::Find(cycled); };
    // Any of the three will do, since this check is about the cycle running and not about its
    // phase.
    EXPECT_TRUE(std::ranges::any_of(std::array{"PET1", "PET2", "PET3"}, isCycled))
        << "a selection that names no pet cycles";
}

TEST_F(RolesHubTest, TheBuyButtonWaitsOpensTheUpgradeViewOfAnOwnedHeroAndThenUpgrades) {
    engine::Scenes::Open("Scenes/Menu");
    RunFrames(2);
    ItemManager::instance->AddItem(ItemID::Role1, 1 - Holdings::Of(ItemID::Role1).Count());
    // Fixes the level at 1, so the upgrade below can be read as a step from 1 to 2.
    ItemManager::instance->UpgradeItemTo(ItemID::Role1, 1);
    RolesPanel::Show(ItemID::Role1, false);
    RolesPanel& hub = *RolesPanel::instance();
    hub.OnBuyRole();
    EXPECT_FALSE(hub.isShowUpgrade) << "a tap in the page's first 0.8 s buys nothing";
    RunSeconds(0.9f);
    // The first accepted press merely opens the upgrade view and leaves the level at 1; the second
    // one upgrades.
    hub.OnBuyRole();
    EXPECT_TRUE(hub.isShowUpgrade);
    EXPECT_EQ(Holdings::LevelOf(ItemID::Role1), 1);
    hub.OnBuyRole();
    EXPECT_EQ(Holdings::LevelOf(ItemID::Role1), 2) << "the first hero's first upgrade is free";

    const int locked = ItemID::Role1 + 1;
    ItemManager::instance->UseItem(locked, Holdings::Of(locked).Count());
    // The hub reference from before is used again after this second Show, which relies on the
    // panel keeping one instance.
    RolesPanel::Show(locked, false);
    RunSeconds(0.9f);
    ItemManager::instance->AddItem(ItemID::Coin, 1000000);
    ItemManager::instance->AddItem(ItemID::Diamond, 1000000);
    hub.OnMaxUpgrade();
    EXPECT_TRUE(Holdings::Owns(locked)) << "a one-key upgrade of a locked hero buys him";
    // Still at level 1: the one-key press stops at the purchase, despite a wallet full enough for
    // more.
    EXPECT_EQ(Holdings::LevelOf(locked), 1);
}

TEST_F(RolesHubTest, TheUnlockButtonWatchesTowardAHerosVideosThenGivesHimForThem) {
    // Set before the menu opens. No time runs between a press and its check below, so on this
    // platform a video has to be counted within the call.
    engine::Platform::SetKind(engine::PlatformKind::Editor);
    RolesPanel& hub = ShowVideoHero();
    const int videos = hub.achieveBuy.videoCount;
    ASSERT_GT(videos, 0);
    // With a videoCount of 3, presses one to three each add a video and the fourth hands him over
    // and resets the count.
    for (int video = 1; video <= videos; ++video) {
        hub.OnUnclockRole();
        EXPECT_FALSE(Holdings::Owns(kVideoHero)) << video;
        EXPECT_EQ(AchievementManager::GetVideoCount(), video);
    }
    // Remembered so that the last check can show that no coins were taken.
    const int coins = Holdings::Of(ItemID::Coin).Count();
    hub.OnUnclockRole();
    EXPECT_TRUE(Holdings::Owns(kVideoHero));
    EXPECT_EQ(AchievementManager::GetVideoCount(), 0) << "the videos pay for him";
    EXPECT_EQ(Holdings::Of(ItemID::Coin).Count(), coins);
}

/// A video watched toward a hero is his as soon as it is counted: a game that ends then keeps it.
TEST_F(RolesHubTest, AVideoWatchedTowardAHeroOutlastsTheGameEndingAfterIt) {
    RolesPanel& hub = ShowVideoHero();
    // He must need more than one video; otherwise the first could already complete the set.
    ASSERT_GT(hub.achieveBuy.videoCount, 1);
    hub.OnUnclockRole();
    // Polls for the count instead of reading it right after the press, since here the video may
    // take time to end.
    ASSERT_TRUE(RunUntil([] { return AchievementManager::GetVideoCount() == 1; }, 10));
    RunFrames();
    // Only what has been written stands, as after the process dies.
    engine::Preferences::Forget();
    EXPECT_EQ(AchievementManager::GetVideoCount(), 1);
}

TEST_F(RolesHubTest, TheDailyVideoIsOfferedOnIosForTheDaysFillsLeftUntilWatched) {
    engine::Scenes::Open("Scenes/Menu");
    RunFrames(2);
    RolesPanel::Show(ItemID::Role1, false);
    RolesPanel& hub = *RolesPanel::instance();
    const Ref<Node> button = hub.dailyFreeAwardBtn;
    // Starts the day as not yet watched, with two offers to spend.
    PlayerUtils::Save("IOS_FREEVIDEO_DAILY", 0);
    LoginManager::SetSHOW_IOS_FREEVIDEO_DAILY(2);
    hub.CheckIsShowDailyAward();
    EXPECT_FALSE(button->IsActiveSelf()) << "not on Android";
    EXPECT_EQ(LoginManager::SHOW_IOS_FREEVIDEO_DAILY(), 2);

    engine::Platform::SetKind(engine::PlatformKind::Ios);
    // Each check that shows the button also uses up one offer, so 2 becomes 1 and then 0. A caller
    // must not treat CheckIsShowDailyAward as a plain query.
    for (const int left : {1, 0}) {
        hub.CheckIsShowDailyAward();
        EXPECT_TRUE(button->IsActiveSelf()) << left;
        EXPECT_EQ(LoginManager::SHOW_IOS_FREEVIDEO_DAILY(), left);
    }
    hub.CheckIsShowDailyAward();
    EXPECT_FALSE(button->IsActiveSelf()) << "the day's offers are spent";
    EXPECT_EQ(LoginManager::SHOW_IOS_FREEVIDEO_DAILY(), 0);

    // Offers are left again but today's video counts as watched, so the button hides and the 3
    // must not drop.
    LoginManager::SetSHOW_IOS_FREEVIDEO_DAILY(3);
    PlayerUtils::Save("IOS_FREEVIDEO_DAILY", 1);
    hub.CheckIsShowDailyAward();
    EXPECT_FALSE(button->IsActiveSelf()) << "watched today";
    EXPECT_EQ(LoginManager::SHOW_IOS_FREEVIDEO_DAILY(), 3);
    // The platform is shared state, so it goes back to the kind the test began on.
    engine::Platform::SetKind(engine::PlatformKind::Android);
}

TEST_F(RolesHubTest, APurchaseLeadsToTheOneKeyOfferUnlessTheServerSaysNot) {
    engine::Scenes::Open("Scenes/Menu");
    RunFrames(2);
    ItemManager::instance->AddItem(ItemID::Coin, 1000000);
    ItemManager::instance->AddItem(ItemID::Diamond, 1000000);
    // Uses a different hero for each server answer, so an offer left from the first purchase
    // cannot pass for the second.
    for (const auto& [hero, pushes] : {std::pair{ItemID::Role1 + 2, "0"}, {ItemID::Role1 + 3, "1"}}) {
        ServerData::Dynamicparams["PushOneKeyPanelFromBuyRole"] = pushes;
        ItemManager::instance->UseItem(hero, Holdings::Of(hero).Count());
        RolesPanel::Show(hero, false);
        RunSeconds(0.9f);
        RolesPanel::instance()->OnBuyRole();
        EXPECT_TRUE(Holdings::Owns(hero)) << hero;
        // Also compares the hero, because a panel that exists and is active could belong to an
        // earlier purchase.
        const bool offered = PushOneKeyPanel::instance && PushOneKeyPanel::instance->node->IsActive() &&
                             PushOneKeyPanel::instance->roleId == hero;
        // pushes is a plain C string, so the string_view makes this compare the text and not two
        // pointers.
        EXPECT_EQ(offered, pushes == std::string_view("1")) << hero;
    }
}

TEST_F(RolesHubTest, TheLastTwoHeroesOfferADiamondVideoWhenTheyCannotBePaidFor) {
    engine::Platform::SetKind(engine::PlatformKind::Editor);
    engine::Scenes::Open("Scenes/Menu");
    RunFrames(2);
    AchieveSwitchManager::isShowAchieveCondition = true;
    ASSERT_TRUE(AchievementManager::GetVideoPos(-11));
    // Empties the wallet, so no hero can be paid for and every diamond counted below comes from a
    // video.
    ItemManager::instance->UseItem(ItemID::Coin, Holdings::Of(ItemID::Coin).Count());
    ItemManager::instance->UseItem(ItemID::Diamond, Holdings::Of(ItemID::Diamond).Count());
    // The diamonds are running totals: the first hero's video brings 10 and the second's another
    // 10, while the third hero offers none and leaves 20. He has to come last for these numbers to
    // hold.
    for (const auto& [hero, diamonds] : {std::pair{ItemID::Role1 + 5, 10}, {ItemID::Role1 + 6, 20}, {ItemID::Role1 + 4, 20}}) {
        ItemManager::instance->UseItem(hero, Holdings::Of(hero).Count());
        RolesPanel::Show(hero, false);
        RunSeconds(0.9f);
        RolesPanel::instance()->OnBuyRole();
        EXPECT_FALSE(Holdings::Owns(hero)) << hero;
        EXPECT_EQ(Holdings::Of(ItemID::Diamond).Count(), diamonds) << hero;
    }
}

}  // namespace
}  // namespace lumenar
