/*
 * Drives the in-run display and its neighbours through their own calls, then reads nodes, labels,
 * fills and item counts to see what a player would see. Most cases start a road, let the display
 * come up and work on singletons such as GameRunUI, NXUIInterface, GuidUI and ItemManager, so a
 * test reaches the same objects as the game code. The test moves time itself with RunSeconds,
 * RunFrames and RunUntil; a check placed straight after a call therefore proves that the call did
 * its work at once. Two groups go without the display: those showing that the run copes without
 * it, and the stand-alone crosshair, which has no facade at all.
 */
#include "core/blackboard/GameDataManager.h"
#include "core/events/GameEventDispatcher.h"
#include "core/items/ItemManager.h"
#include "core/preferences/PlayerUtils.h"
#include "core/text/LanguageManager.h"
#include "engine/app/Platform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/controls/Slider.h"
#include "game/hero/control/PlayerControl.h"
#include "game/run/flow/Master.h"
#include "support/RunTest.h"
#include "systems/equipment/DeviceManager.h"
#include "systems/roles/RoleManager.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/bridge/PanelNames.h"
#include "ui/collection/pets/PetChooseUI.h"
#include "ui/collection/weapons/DemoWeaponUI.h"
#include "ui/framework/effects/CharacterLabels.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/menu/dialogs/NoticeUI.h"
#include "ui/run/AnimationHooks.h"
#include "ui/run/GameRunUI.h"
#include "ui/run/GuidUI.h"
#include "ui/run/KillMosterEvent.h"
#include "ui/run/ShootCanvas.h"
#include "ui/run/TutorialUI.h"
#include "ui/run/hud/HudWidgets.h"
#include "ui/run/hud/PropItem.h"
#include "ui/collection/showroom/UIAnimatorControl.h"
#include "ui/run/panels/PauseUI.h"

namespace lumenar {
namespace {

class DisplayTest : public RunTest {
protected:
    // The last argument is the level, 2 here, so that rules made for the first level do not
    // interfere.
    void StartEmptyRoad() { StartRoad("970_1_1", 25, 2); }

    // The flag has to be set before the road starts, since a road started without it has no
    // GameRunUI::instance to return. The 4.1 seconds let the display finish coming in; tests that
    // time something afterwards count from that moment.
    GameRunUI& RevealedDisplay() {
        showsDisplay = true;
        StartEmptyRoad();
        RunSeconds(4.1f);
        return *GameRunUI::instance;
    }
};

// Each of the three stars owns 0.33 of the bar, and the last argument picks the segment. A count
// of 15 in the second segment is (15 - 10) / (20 - 10) = 0.5 of the way, so 0.33 + 0.5 x 0.33 =
// 0.495. The last threshold gives exactly 1 rather than 0.99. A first threshold of 0 leaves
// nothing to divide by and counts as a filled segment, 0.33.
TEST(GoalBar, GivesEachStarItsShareAndFillsAtTheLast) {
    const std::array thresholds{10, 20, 30};
    EXPECT_FLOAT_EQ(GameRunUI::ProgressFor(5, thresholds, 0), 0.165f);
    EXPECT_FLOAT_EQ(GameRunUI::ProgressFor(15, thresholds, 1), 0.495f);
    EXPECT_FLOAT_EQ(GameRunUI::ProgressFor(30, thresholds, 2), 1);
    EXPECT_FLOAT_EQ(GameRunUI::ProgressFor(1, std::array{0, 20, 30}, 0), 0.33f);
}

// A heart stands for three points of health. Outside shoot mode 7 points show 7 / 3 rounded down,
// 2 hearts; in shoot mode the third heart is filled by a third, 2.33 in all. Health below zero
// shows no heart instead of a negative fill.
TEST_F(DisplayTest, OnlyShootingShowsPartOfAHeart) {
    GameRunUI& display = RevealedDisplay();
    const auto hearts = [&] {
        float sum = 0;
        // A hidden pip counts as nothing whatever fill it still holds, so the sum is what is
        // visible.
        for (const auto& pip : display.RoleHp) sum += pip->node->IsActiveSelf() ? pip->fillAmount : 0;
        return sum;
    };
    EXPECT_FLOAT_EQ(hearts(), 3);
    NXUIInterface::instance->OnPlayerHurt(7);  // the game's hurt reaches the display by its panel
    EXPECT_FLOAT_EQ(hearts(), 2);
    Hero().isShootMode = true;
    display.OnPlayerHurt(7);
    EXPECT_FLOAT_EQ(hearts(), 7.0f / 3);
    display.OnPlayerHurt(-2);
    EXPECT_FLOAT_EQ(hearts(), 0);
}

// The centre of the screen maps to the canvas origin and its far corner to (360, 640), whatever
// the real screen size, so the canvas measures 720 by 1280 with its origin in the middle. Placing
// the cross must not switch it on: it was hidden before the loop and has to be hidden after it.
TEST_F(DisplayTest, TheCrossTakesTheScreenPointOnTheCanvasWithoutShowingItself) {
    GameRunUI& display = RevealedDisplay();
    const Vec2 screen = engine::Screen::Size();
    display.SetCrossShow(false);
    for (const auto& [point, expected] : {std::pair{screen / 2, Vec3(0, 0, 0)}, std::pair{screen, Vec3(360, 640, 0)}}) {
        display.SetCroseePosition(Vec3(point), false, true);
        EXPECT_TRUE(engine::Near(display.cross->LocalPosition(), expected, 0.01f));
    }
    EXPECT_FALSE(display.cross->IsActiveSelf());

    ASSERT_TRUE(GuidUI::Instance);
    GuidUI::Instance->tutorialType = UITutorialType::Enengy;
    Time::SetScale(0.5f);
    // The cross still stands at (360, 640) from the loop's last point, so a move to the centre
    // that got through would show. During an Enengy guide the move is dropped while time is slowed
    // to 0.5, and accepted once time stands at 0.
    display.SetCroseePosition(Vec3(screen / 2), false, false);
    EXPECT_TRUE(engine::Near(display.cross->LocalPosition(), Vec3(360, 640, 0), 0.01f)) << "not while the guide slows";
    Time::SetScale(0);
    display.SetCroseePosition(Vec3(screen / 2), false, false);
    EXPECT_TRUE(engine::Near(display.cross->LocalPosition(), Vec3(), 0.01f));
    // Time scale and guide type are shared state: left as they were, they would slow the frames
    // run below and go on steering the cross.
    Time::SetScale(1);
    GuidUI::Instance->tutorialType = UITutorialType::None;
    display.SetCrossShow(true);
    EXPECT_TRUE(display.cross->IsActiveSelf() && display.Is_ShootLevel);

    // Its ticks stand off the centre by the spread times ten, and its ring turns red on a target.
    CrossItem& item = *display.cross->Get<CrossItem>();
    // A spread of 2 gives 2 x 10 = 20 units, hence x = -20 for the west tick. Writing the field
    // moves nothing by itself, so frames are run before the tick is read; the ring's colour, set
    // by a call, is checked without one.
    item.disPercent = 2;
    RunFrames();
    EXPECT_TRUE(engine::Near(display.cross->FindChild("West")->LocalPosition(), Vec3(-20, 0, 0), 0.01f));
    item.SetColor(true);
    EXPECT_EQ(display.cross->FindChild("Ring")->Get<engine::Picture>()->color, item.freshColor);
    item.SetColor(false);
    EXPECT_EQ(display.cross->FindChild("Ring")->Get<engine::Picture>()->color, item.normalColor);
}

// With the facade present, the canvas switches its own node off and drops its event node, yet
// ShootCanvas::instance must stay usable, because callers keep asking it for the cross. Both
// ShowCross and HideCross then act on the display's cross. Showing also turns Is_ShootLevel on,
// and hiding must not turn it off again.
TEST_F(DisplayTest, TheStandAloneCrossGivesWayToTheFacadeButStillHidesTheDisplaysCross) {
    GameRunUI& display = RevealedDisplay();
    const Ref<Node> canvas =
        Spawn(R"(<Node><ShootCanvas CrossIcon="#Cross" EventSystemObj="#Events"/><Node name="Cross"/><Node name="Events"/></Node>)");
    RunFrames(1);
    EXPECT_FALSE(canvas->IsActiveSelf());
    EXPECT_FALSE(canvas->FindChild("Events"));

    ASSERT_TRUE(ShootCanvas::instance);
    ShootCanvas::instance->ShowCross(Vec3(engine::Screen::Size() / 2), 0.5f);
    EXPECT_TRUE(display.cross->IsActiveSelf() && display.Is_ShootLevel);
    ShootCanvas::instance->HideCross();
    EXPECT_FALSE(display.cross->IsActiveSelf());
    EXPECT_TRUE(display.Is_ShootLevel) << "hiding the cross leaves the shooting on";
}

TEST_F(DisplayTest, TheTutorialsSkillStepFiresTheDeviceButNotForAFallenHero) {
    GameRunUI& display = RevealedDisplay();
    GuidUI& guide = *GuidUI::Instance;
    // The fallen hero comes first: with health 0 the press neither starts the cool-down nor
    // completes the guide's step. With health 3 the same press does both. Clearing the cool-downs
    // at the top of each round keeps one round's result from being mistaken for the next one's.
    for (const int health : {0, 3}) {
        display.ResetSkillCD();
        display.OnPlayerHurt(health);
        guide.tutorialType = UITutorialType::Skill;
        display.UseDeviceSkill();
        EXPECT_EQ(display.DeviceSCItem->IsCd(), health > 0) << health;
        EXPECT_EQ(guide.tutorialType == UITutorialType::Skill, health == 0) << health;
    }
    guide.tutorialType = UITutorialType::None;
}

TEST_F(DisplayTest, TheWeaponIsRefusedDuringTheDevicesShowWhileACoolDownOrAFallenHeroPressesForNothing) {
    // Device and weapon are handed over before the road starts. Without the weapon, item Role1 +
    // 750, a press on its button would open the weapon shop instead of reaching the refusal tested
    // here.
    ItemManager::instance->AddItem(DeviceManager::GetDeviceIdByRole(ItemID::Role1), 1);
    ItemManager::instance->AddItem(ItemID::Role1 + 750, 1);
    GameRunUI& display = RevealedDisplay();
    const Ref<Node> tips = UIManager::instance->AlertTipPanel;
    // Counts tips by their exact text, so another tip raised meanwhile does not disturb the
    // number.
    const auto refusals = [&] {
        int count = 0;
        for (const Ref<Node>& tip : tips->Children()) count += tip->GetInChildren<engine::Label>()->text == "技能不可使用";
        return count;
    };
    display.UseDeviceSkill();
    ASSERT_TRUE(display.DeviceSCItem->IsCd());
    EXPECT_EQ(refusals(), 0);
    // The device has just started its show, so the weapon answers with one tip and its own
    // cool-down stays untouched: a refused press costs the player nothing.
    display.UseWeaponSkill();
    EXPECT_FALSE(display.WeaponSCItem->IsCd());
    EXPECT_EQ(refusals(), 1);

    // The loop walks a copy of the child list, because DestroyNow takes the tip out of the real
    // list during the walk. With no tips left, the presses below must add none: the device is
    // cooling down, and the other three skills are pressed with the hero at health 0.
    for (const Ref<Node>& tip : std::vector(tips->Children())) tip->DestroyNow();
    display.UseDeviceSkill();
    display.OnPlayerHurt(0);
    display.UseWeaponSkill();
    display.UsePetSkill();
    display.UseCallRobotSkill();
    EXPECT_EQ(tips->ChildCount(), 0);
    EXPECT_FALSE(display.WeaponSCItem->IsCd() || display.CallRobotSCItem->IsCd());
}

// Pressing the weapon button without owning the weapon opens the shop and hides the display. The
// first round buys nothing, which leaves the weapon missing for the second round to open the shop
// again; there AddItem plays the purchase. Both ways StartGame has to close the shop, put the
// display back on top and leave the run going.
TEST_F(DisplayTest, TheWeaponShopsStartLeadsBackToTheRunThatOpenedItWhetherTheWeaponWasBoughtOrNot) {
    GameRunUI& display = RevealedDisplay();
    for (const bool isBought : {false, true}) {
        display.UseWeaponSkill();
        ASSERT_TRUE(DemoWeaponUI::instance && DemoWeaponUI::instance->node->IsActive());
        ASSERT_FALSE(display.node->IsActiveSelf());
        if (isBought) ItemManager::instance->AddItem(ItemID::Role1 + 750, 1);
        DemoWeaponUI::instance->StartGame();
        EXPECT_FALSE(DemoWeaponUI::instance->node->IsActive()) << isBought;
        EXPECT_EQ(UIManager::instance->GetTopPanel(), display.node) << "no map, hero page or unlock over the run";
        EXPECT_TRUE(display.node->IsActiveSelf());
        EXPECT_TRUE(NXUIInterface::instance->IsGameRunState());
    }
}

// The fill is the share of the cool-down still to go: full at the start of 2 seconds, 0.5 after
// one, empty after 2.1. Writing 0.7 by hand afterwards shows whether anything still redraws the
// ring, since a further redraw would put it back to 0.
TEST_F(DisplayTest, ASkillsRingEmptiesWithItsCoolDownAndThenStandsStill) {
    GameRunUI& display = RevealedDisplay();
    SkillCdItem& button = *display.WeaponSCItem;
    engine::Picture& ring = *button.cdIcon;
    button.StartSkill(2, 0);
    EXPECT_EQ(ring.fillAmount, 1);
    RunSeconds(1);
    EXPECT_TRUE(button.IsCd());
    EXPECT_NEAR(ring.fillAmount, 0.5f, 0.05f);
    RunSeconds(1.1f);
    EXPECT_FALSE(button.IsCd());
    EXPECT_NEAR(ring.fillAmount, 0, 0.05f);
    ring.fillAmount = 0.7f;
    RunSeconds(0.2f);
    EXPECT_EQ(ring.fillAmount, 0.7f) << "a ring with no time left is not redrawn";
}

TEST_F(DisplayTest, TheMechsCallHoldsTheRunUnderTheHerosMechCardUntilTheCardGoes) {
    // The call is paid for with a shard, so the hero is given one first.
    ItemManager::instance->AddItem(ItemID::RideShard, 1);
    GameRunUI& display = RevealedDisplay();
    display.UseCallRobotSkill();
    ASSERT_TRUE(display.CallRobotSCItem->IsCd());
    // The card is a fresh node under the display, found by the clone's name, so looking it up
    // again later tells whether it has gone. Its images must fit the hero: the first armour on,
    // the second off, with the matching text sprite.
    const Ref<Node> card = display.node->FindChild("SkillCard(Clone)");
    ASSERT_TRUE(card);
    const GameSkillPanel& shown = *card->Get<GameSkillPanel>();
    EXPECT_TRUE(shown.armorIms[0]->IsActiveSelf());
    EXPECT_FALSE(shown.armorIms[1]->IsActiveSelf());
    EXPECT_EQ(shown.skillTextImage->sprite->name, "armorSkill1");
    EXPECT_FALSE(NXUIInterface::instance->IsGameRunState());
    // A pause asked for under the card is not taken: the card alone lets the run go on.
    display.OnClose();
    EXPECT_FALSE(PauseUI::instance && PauseUI::instance->node->IsActive());
    // The card's own desTime sets the limit, with a second to spare. The run may resume slightly
    // before the card's node is gone, hence the extra tenth before looking for it.
    EXPECT_TRUE(RunUntil([] { return NXUIInterface::instance->IsGameRunState(); }, shown.desTime + 1));
    RunSeconds(0.1f);
    EXPECT_FALSE(display.node->FindChild("SkillCard(Clone)"));
}

// The health given to the display, 7, has to arrive on the pause panel. The Ref to the hero's
// figure is kept because it turns false once its node is destroyed, which the end of the test uses
// to tell a new figure from the old one.
TEST_F(DisplayTest, ThePausePanelShowsTheHerosHealthAndTheCountdownResumesAfterFourSteps) {
    GameRunUI& display = RevealedDisplay();
    display.OnPlayerHurt(7);
    display.OnClose();
    ASSERT_TRUE(PauseUI::instance && PauseUI::instance->node->IsActive());
    EXPECT_EQ(PauseUI::instance->currentDistance->text, "7");
    const Ref<Node> hero = PauseUI::instance->player;
    EXPECT_TRUE(hero && hero->Parent() == PauseUI::instance->rolePos && PauseUI::instance->playerAni) << "the hero stands on the panel";
    EXPECT_FALSE(NXUIInterface::instance->IsGameRunState());
    // Each step lasts as long as the countdown's tween, 0.55 s: 3, 2, 1, go, and the run goes on.
    PauseUI::instance->ContinueGame();
    // After 1.9 s three steps are over, 3 x 0.55 = 1.65, and the fourth ends at 2.2, so the go
    // text stands and the run is still held. Counted again from the second call, 2 s also falls
    // short of 2.2; a countdown that merely went on would have resumed the run by then.
    RunSeconds(1.9f);
    EXPECT_TRUE(display.TextGo->IsActiveSelf() && !display.TimeCountNum->node->IsActiveSelf());
    EXPECT_FALSE(NXUIInterface::instance->IsGameRunState());
    // Asked again meanwhile, it counts from 3 anew.
    PauseUI::instance->ContinueGame();
    EXPECT_TRUE(!display.TextGo->IsActiveSelf() && display.TimeCountNum->node->IsActiveSelf());
    RunSeconds(2);
    EXPECT_FALSE(NXUIInterface::instance->IsGameRunState());
    EXPECT_TRUE(RunUntil([] { return NXUIInterface::instance->IsGameRunState(); }, 1));
    EXPECT_FALSE(display.TimeCountObj->IsActiveSelf());

    // Shown with no health to tell, the panel gives the hero's full health at his level, on a hero stood anew.
    const int roleId = GameDataManager::getCurrentRoleId();
    const auto attributes = RoleManager::instance().getRoleLevelAttr(roleId, ItemManager::instance->GetItem(roleId).Level());
    ASSERT_TRUE(attributes);
    // A health of 0 means that none was given, so the panel looks up the hero's blood at his
    // current level and shows it as a whole number. The frames that follow let the old figure go;
    // exactly one may be left on rolePos.
    PauseUI::Show(EnterPauseType::PauseFail, 0);
    EXPECT_EQ(PauseUI::instance->currentDistance->text, engine::ToText(static_cast<int>(attributes->blood)));
    RunFrames();
    EXPECT_FALSE(hero);
    EXPECT_EQ(PauseUI::instance->rolePos->Children().size(), 1u);
}

// Each shot kill starts the two seconds again. The second check comes 3.8 s after the first shot
// but 1.9 s after the second, so the combo is still there. The last kill is not a shot: it does
// not extend the time, and 1.9 + 0.2 = 2.1 s after the last shot the combo is gone. Nor does such
// a kill start a combo.
TEST_F(DisplayTest, ShotKillsKeepTheComboForTwoSeconds) {
    GameRunUI& display = RevealedDisplay();
    const auto showsAfter = [&](bool isShot, float seconds) {
        GameEventDispatcher::dispatcherEvent(KillMosterEvent({}, isShot));
        RunSeconds(seconds);
        return display.comboObject->IsActive();
    };
    EXPECT_FALSE(showsAfter(false, 0.1f));
    EXPECT_TRUE(showsAfter(true, 1.9f));
    EXPECT_TRUE(showsAfter(true, 1.9f));
    EXPECT_FALSE(showsAfter(false, 0.2f));
}

TEST_F(DisplayTest, TheGoalNamesItsThreeStarCountAndLightsAtMostOneStarACount) {
    GameRunUI& display = RevealedDisplay();
    EXPECT_EQ(display.TaskDescription->text, "收集240" + LanguageManager::GetString("个") + "金币");
    RunSeconds(display.targetProgressWaitTimeShow + 0.1f);
    ASSERT_TRUE(display.TargetProgress->IsActiveSelf());
    EXPECT_FALSE(display.TargetProgressSlider->node->IsActiveSelf()) << "no bar before the first coin";
    // A star counts as lit by the name of its sprite, and a star that has no sprite yet is unlit.
    const auto litStars = [&] {
        return std::ranges::count_if(display.stars, [](const auto& star) { return star->sprite && star->sprite->name == "gkxq_xin"; });
    };
    // The jump to 200 lights a single star and the one coin after it lights the next, so a large
    // gain catches up over later changes of the count. Setting the value reaches the display at
    // once, which is why stars and labels are read without a frame between; the bar itself is
    // checked a frame later.
    for (const auto& [coins, stars] : {std::pair{200, 1}, {201, 2}, {240, 3}}) {
        GameDataManager::setVal(G_DataType::Coin_Collection, coins);
        EXPECT_EQ(litStars(), stars) << coins;
    }
    EXPECT_EQ(display.collectionCoinNumOrKillNum->text, "240");
    EXPECT_EQ(display.CoinNum->text, "240");
    RunFrames(1);
    EXPECT_TRUE(display.TargetProgressSlider->node->IsActiveSelf());
}

// Hiding the display's node must not lose the pending appearance of the goal bar. The check allows
// a full targetProgressWaitTimeShow after the shop closes, so it holds whether the wait ran on
// behind the shop or began again on return.
TEST_F(DisplayTest, TheGoalsBarComesInItsTimeThoughThePetShopHidTheDisplayMeanwhile) {
    GameRunUI& display = RevealedDisplay();
    ASSERT_TRUE(display.PushPetObj->IsActiveSelf()) << "a hero without a pet is offered one";
    display.ShowPetUI();
    ASSERT_TRUE(PetChooseUI::instance && PetChooseUI::instance->node->IsActive());
    ASSERT_FALSE(display.node->IsActiveSelf()) << "the shop stands in the display's place";
    RunSeconds(0.5f);
    PetChooseUI::instance->OnClose();
    ASSERT_TRUE(display.node->IsActiveSelf());
    RunSeconds(display.targetProgressWaitTimeShow);
    EXPECT_TRUE(display.TargetProgress->IsActiveSelf());
}

TEST_F(DisplayTest, APauseHoldsTheGoalBannerAndAResumeAfterItsMiddleFoldedRemovesIt) {
    GameRunUI& display = RevealedDisplay();
    // An ASSERT inside this lambda leaves only the lambda, not the test. The 10 seconds are a
    // generous limit for a countdown of 4 x 0.55 = 2.2 s.
    const auto pauseAndResume = [&] {
        display.OnClose();
        ASSERT_TRUE(PauseUI::instance && PauseUI::instance->node->IsActive());
        PauseUI::instance->ContinueGame();
        ASSERT_TRUE(RunUntil([] { return NXUIInterface::instance->IsGameRunState(); }, 10));
    };
    ASSERT_TRUE(display.TaskTarget->IsActiveSelf() && display.CenterPart->IsActiveSelf());
    pauseAndResume();
    EXPECT_TRUE(display.TaskTarget->IsActiveSelf() && display.CenterPart->IsActiveSelf()) << "the fold waits again";

    // The banner has two stages: first its CenterPart folds, then the whole TaskTarget goes. A
    // resume during the first stage keeps both parts, while a resume during the second removes
    // what is left instead of showing half a banner.
    ASSERT_TRUE(RunUntil([&] { return !display.CenterPart->IsActiveSelf(); }, 5));
    ASSERT_TRUE(display.TaskTarget->IsActiveSelf());
    pauseAndResume();
    EXPECT_FALSE(display.TaskTarget->IsActiveSelf());
}

TEST_F(DisplayTest, TheBossBarRoundsUpItsHealthAndDamageNumbersGrowTheirOwnPool) {
    GameRunUI& display = RevealedDisplay();
    // The label rounds up, so 99.2 reads 100 and a boss with a sliver of health does not read 0;
    // the bar keeps the true share, 99.2 / 100 = 0.992. Negative health is held at 0 in both. The
    // bar glides, and the 6 seconds let it arrive; the comparison is exact, so the glide has to
    // finish on the value itself.
    for (const auto& [health, label, fill] : {std::tuple{-5.0f, "0 / 100", 0.0f}, {99.2f, "100 / 100", 0.992f}}) {
        display.UpdateBossHealth(health, 100, BossType::Boss1);
        EXPECT_EQ(display.BossHealthLbl->text, label);
        RunSeconds(6);
        EXPECT_EQ(display.BossHealthSlider->GetValue(), fill) << "the bar ends exactly on its value";
    }

    const auto hit = [](int type) {
        NXUIInterface::instance->ShowBossHurtInfo({.AttackType = type, .ShowWorldPos = HeroPosition(), .HurtNum = 7});
    };
    // Faded tips are kept inactive for reuse, so they must be included to get the size of the
    // pools.
    const auto tips = [&] {
        return display.HurtTipsContainer->GetAllInChildren<BossHurtTipsEls>(Inactive::Include).size();
    };
    ASSERT_EQ(tips(), 0u) << "the pools start empty";
    // No time passes between the five hits, so none finds a free tip and each makes its own. After
    // the 2 seconds below all six have faded, and one hit of each kind reuses a tip. The last ball
    // hit finds its kind's single tip busy and makes a seventh, although four speed tips lie free.
    for (int shot = 0; shot < 5; ++shot) hit(BossHurtInfo::kSpeedAttack);
    EXPECT_EQ(tips(), 5u);
    hit(2);
    EXPECT_EQ(tips(), 5u) << "an unknown kind shows nothing";
    hit(BossHurtInfo::kBallAttack);
    EXPECT_EQ(tips(), 6u);
    RunSeconds(2);
    hit(BossHurtInfo::kSpeedAttack);
    hit(BossHurtInfo::kBallAttack);
    EXPECT_EQ(tips(), 6u) << "faded tips are used again";
    hit(BossHurtInfo::kBallAttack);
    EXPECT_EQ(tips(), 7u) << "a ball hit takes no free speed tip";
}

// A maximum health of 0, or a prop with no cool-down set, would make the fill infinite or not a
// number if it were divided blindly. Both must come out as 0, so that the picture and the slider
// get a value they can draw.
TEST_F(DisplayTest, NothingToDivideByShowsAnEmptyFill) {
    GameRunUI& display = RevealedDisplay();
    display.UpdateBossHealth(5, 0, BossType::Boss1);
    RunSeconds(5);
    EXPECT_EQ(display.BossHealthSlider->GetValue(), 0);

    PropItem prop;
    // The icon is borrowed from the row of hearts, which saves building a picture of its own.
    prop.cdIcon = display.RoleHp.front();
    prop.Update(0.1f);
    EXPECT_EQ(prop.cdIcon->fillAmount, 0);
}

TEST_F(DisplayTest, APropButtonSpendsAnOwnedPropOnlyInARunAndOffersMoreWhenNoneIsLeft) {
    StartEmptyRoad();
    RunSeconds(1);
    // The list of props is static, so entries of the run's own buttons are dropped before the test
    // adds its two, and the test's entries are dropped again at the end.
    PropManger::Clear();
    const auto shield = std::make_shared<PropItem>();
    shield->itemId = static_cast<int>(PropType::Shield);
    PropManger::AddPropItem(shield);
    const auto spare = std::make_shared<PropItem>();
    spare->itemId = shield->itemId;
    spare->cdIcon = Spawn("<Node><Picture/></Node>")->Get<engine::Picture>();
    PropManger::AddPropItem(spare);
    const auto owned = [&] { return ItemManager::instance->GetItem(shield->itemId).Count(); };
    const auto offered = [] { return NoticeUI::instance && NoticeUI::instance->node->IsActive(); };
    // Adds the difference, whatever its sign, so that exactly one shield is owned at the start.
    ItemManager::instance->AddItem(shield->itemId, 1 - owned());

    // Magnet has no entry in the list, and the lesson flag blocks a type that does have one, so
    // the single shield must survive both calls.
    PropManger::UseProp(PropType::Magnet);
    GameDataManager::setVal(G_DataType::Tutorial, 1);
    PropManger::UseProp(PropType::Shield);
    EXPECT_EQ(owned(), 1) << "no prop in a lesson or for a type without a button";
    GameDataManager::setVal(G_DataType::Tutorial, 0);
    PropManger::UseProp(PropType::Shield);
    EXPECT_EQ(owned(), 0);
    EXPECT_TRUE(Hero().character->isShield);
    PropManger::UseProp(PropType::Shield);
    EXPECT_FALSE(offered()) << "nothing while it cools down";

    // Runs the cool-down out by hand. Now that none is owned, the press reaches the offer, which
    // holds the run until it is answered.
    shield->Update(1000);
    PropManger::UseProp(PropType::Shield);
    ASSERT_TRUE(offered());
    EXPECT_FALSE(Master::IsGameRun());
    NoticeUI::instance->OnClose();
    // Once the notice has shrunk away.
    RunSeconds(NoticeUI::instance->DelayTime + 0.05f);
    EXPECT_TRUE(Master::IsGameRun()) << "declining resumes the run";
    EXPECT_EQ(owned(), 0);

    RunSeconds(20);
    // Adds up both currencies, so the check that something was paid does not depend on which one
    // the offer takes.
    const auto wealth = [] {
        return ItemManager::instance->GetItem(ItemID::Coin).Count() + ItemManager::instance->GetItem(ItemID::Diamond).Count();
    };
    for (const int currency : {ItemID::Coin, ItemID::Diamond}) ItemManager::instance->AddItem(currency, 100000);
    const int before = wealth();
    PropManger::UseProp(PropType::Shield);
    ASSERT_TRUE(offered());
    // Starting from 0 owned, the purchase gives 2 and the use takes 1, leaving 1.
    NoticeUI::instance->OnConfirm();
    EXPECT_TRUE(Master::IsGameRun());
    EXPECT_EQ(owned(), 1) << "two are bought and one is used at once";
    EXPECT_LT(wealth(), before);
    spare->cdIcon->fillAmount = 0.5f;
    PropManger::Reset();
    EXPECT_EQ(spare->cdIcon->fillAmount, 0) << "a second button of a type is never used, but it is reset with the rest";
    PropManger::Clear();
}

TEST_F(DisplayTest, TheKeyOEndsTheIntroOnceAndAnUpgradeHalfWithoutARigOnlyLogs) {
    StartEmptyRoad();
    PlayerUtils::Save("IsCgStartPlay", 0);
    // The component sits one level below the Intro node, and ending the intro has to remove Intro,
    // not just the Hook around the component.
    const Ref<Node> intro = Spawn(R"(<Node name="Intro"><Node name="Hook"><UI_CGStart/></Node></Node>)");
    // Each round sends the release as well, so the second is a new press and not a held key. It
    // arrives after the intro has gone and must do no harm.
    for (int press = 0; press < 2; ++press) {
        engine::Input::Push(engine::InputEvent::KeyDown(engine::Key::O));
        engine::Input::Push(engine::InputEvent::KeyUp(engine::Key::O));
        RunFrames(2);
    }
    EXPECT_FALSE(intro) << "the whole cut-scene goes";
    EXPECT_EQ(PlayerUtils::GetInt("IsCgStartPlay"), 1);

    Spawn("<Node><UIDriverControl/></Node>")->Get<UIDriverControl>()->OnGunUpgradeHalf();
    EXPECT_TRUE(Logged("UIDriverControl WeaponDriver"));
}

// The display flag is not set here, so there is no GameRunUI. The fighting code still reports
// through the facade, which has to swallow hurts, boss health and even an empty hit record without
// touching the missing display.
TEST_F(DisplayTest, FightsMayBeReportedWithoutADisplay) {
    StartEmptyRoad();
    NXUIInterface::instance->OnPlayerHurt(3);
    NXUIInterface::instance->SetBossHealth(1, 2, BossType::Boss1);
    NXUIInterface::instance->ShowBossHurtInfo({});
    EXPECT_FALSE(GameRunUI::instance);
}

TEST_F(DisplayTest, ClearsThePanelsOfTheTvEdition) {
    engine::Platform::SetTv(true);
    // The road starts without the display, so the pause panel can be left standing before
    // GameRunUI::Show runs. The Ref turning false proves that showing the display destroyed the
    // panel rather than hid it.
    StartEmptyRoad();
    UIManager::instance->ShowPanel(PanelNames::GamePausePanel(), 0);
    const Ref<Node> leftOver = UIManager::instance->GetPanel(PanelNames::GamePausePanel());
    ASSERT_TRUE(leftOver);
    GameRunUI::Show();
    RunSeconds(1);
    EXPECT_FALSE(leftOver);
    EXPECT_TRUE(GameRunUI::instance->node->IsActive());
}

TEST_F(DisplayTest, AWeakPointGuideWaitsItsTimeOnlyOnceAndEachGuideTakesTheNextTip) {
    StartEmptyRoad();
    GuidUI& guide = *GuidUI::Instance;
    const Ref<Node> weakPoint = Spawn(R"(<Node name="WeakPoint"/>)");
    // The first guide ends between 1.8 and 2.2 s after time stops. The wait passes while the scale
    // is 0, so it is not counted in scaled time. The second guide finds that wait already over and
    // ends within two frames.
    for (int round = 0; round < 2; ++round) {
        bool hasEnded = false;
        guide.Show(UITutorialType::Enengy, weakPoint, {}, engine::Camera::Main(), [&] { hasEnded = true; });
        ASSERT_TRUE(RunUntil([] { return Time::Scale() == 0; }));
        if (round == 0) {
            RunSeconds(1.8f);
            EXPECT_FALSE(hasEnded);
            EXPECT_EQ(guide.talkLab->text, guide.ShowMessage[0]) << "the first guide takes the first tip";
            RunSeconds(0.4f);
        } else {
            RunFrames(2);
            // After two frames the tip is barely typed, so only its first character is compared: a
            // Chinese character takes three bytes in UTF-8.
            EXPECT_EQ(guide.talkLab->text.substr(0, 3), guide.ShowMessage[1].substr(0, 3)) << "the second, the second";
        }
        EXPECT_TRUE(hasEnded) << "the wait is counted from the first guide's stop: " << round;
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(weakPoint->Layer(), 0);
    }
}

// Each tenth is held for 0.1 of game time, which stretches as time slows: 0.2 s at a scale of 0.5,
// a full second at 0.1. The whole stop takes nearly 3 s, so it is unfinished at 0.5 s and well
// within the limit of 5. The underscore splits the tip, and the part before it is typed first.
TEST_F(DisplayTest, AShootGuideStopsTimeInTenStepsTypesTheFirstPartOfItsTipAndEndsOnATap) {
    StartEmptyRoad();
    GuidUI& guide = *GuidUI::Instance;
    guide.ShowMessage = {"开火_别停"};
    bool hasEnded = false;
    guide.Show(UITutorialType::Shoot, nullptr, {}, engine::Camera::Main(), [&] { hasEnded = true; });
    EXPECT_TRUE(guide.LeftRightMoveFinger->IsActiveSelf() && guide.LeftRightMoveFinger->Parent() == guide.node);
    // The background comes first among its siblings, so the finger, moved under the same node,
    // follows it.
    EXPECT_EQ(guide.Background->SiblingIndex(), 0);
    RunSeconds(0.5f);
    EXPECT_GT(Time::Scale(), 0) << "a tenth at a time, each held for a tenth of game time";
    ASSERT_TRUE(RunUntil([] { return Time::Scale() == 0; }, 5));
    RunSeconds(1);
    EXPECT_FALSE(hasEnded);
    EXPECT_EQ(guide.talkLab->text, "开火");

    // Down and up are a frame apart, so the guide sees a whole tap. Frames go on running at a time
    // scale of 0; otherwise no tap could end the stop.
    engine::Input::Push(engine::InputEvent::TouchDown(engine::Screen::Size() / 2));
    RunFrames(1);
    engine::Input::Push(engine::InputEvent::TouchUp(engine::Screen::Size() / 2));
    RunFrames(1);
    EXPECT_TRUE(hasEnded);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(guide.tutorialType, UITutorialType::None);
    EXPECT_FALSE(guide.LeftRightMoveFinger->IsActiveSelf() || guide.Background->IsActiveSelf());
}

TEST_F(DisplayTest, ASkillGuideHoldsTimeUntilItsButtonIsSelectedAndAWrongCallShowsNothing) {
    RevealedDisplay();
    GuidUI& guide = *GuidUI::Instance;
    const Ref<Node> button = guide.WeaponBtn;
    ASSERT_TRUE(button);
    // A target missing, or one where none belongs.
    for (const auto& [type, target] : {std::pair{UITutorialType::Skill, Ref<Node>()}, std::pair{UITutorialType::Enengy, Ref<Node>()},
                                       std::pair{UITutorialType::None, button}, std::pair{UITutorialType::Shoot, button}}) {
        guide.Show(type, target, {}, engine::Camera::Main(), {});
        EXPECT_EQ(guide.tutorialType, UITutorialType::None) << static_cast<int>(type);
        EXPECT_FALSE(guide.IsGuiding() || guide.Background->IsActiveSelf()) << static_cast<int>(type);
        RunFrames(2);
        EXPECT_EQ(Time::Scale(), 1) << static_cast<int>(type);
    }

    bool hasEnded = false;
    guide.Show(UITutorialType::Skill, button, {}, engine::Camera::Main(), [&] { hasEnded = true; });
    EXPECT_TRUE(guide.Background->IsActiveSelf());
    ASSERT_TRUE(RunUntil([] { return Time::Scale() == 0; }, 5));
    // Longer than the weak-point guide waits, to show that a skill guide has no time limit and
    // goes on only when its button is selected.
    RunSeconds(3);
    EXPECT_FALSE(hasEnded);
    EXPECT_EQ(Time::Scale(), 0);
    engine::Pointer::Select(button);
    RunFrames(1);
    EXPECT_TRUE(hasEnded);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(guide.Background->IsActiveSelf());
    EXPECT_EQ(guide.tutorialType, UITutorialType::Skill) << "until the button clears it";
    // No skill was fired here to clear the step, as UseDeviceSkill does elsewhere, so the test
    // clears it together with the selection.
    guide.tutorialType = UITutorialType::None;
    engine::Pointer::Select(nullptr);
}

TEST_F(DisplayTest, TheTapPromptShowsTheTipBoxAndATimedTipGoesWhenItsTimeIsUpTypedOrNot) {
    StartEmptyRoad();
    UIManager::instance->ShowPanel(PanelNames::TutorialPanel(), 0);
    TutorialUI& prompts = *UIManager::instance->GetPanel(PanelNames::TutorialPanel())->Get<TutorialUI>();
    // The tap gesture with no target uses the text box, not the click panel, and Hide has to undo
    // both the flag and the box.
    prompts.ShowWithDuration(Gesture::Click, nullptr, 2);
    EXPECT_TRUE(prompts.showClick && prompts.textPanel->IsActiveSelf() && !prompts.clickPanel->IsActiveSelf());
    prompts.Hide();
    EXPECT_TRUE(!prompts.showClick && !prompts.textPanel->IsActiveSelf());

    prompts.ShowTip(
        "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五"
        "六七八九十_后",
        3);
    // The first tip is cut off after 0.2 s, while still typing. Its typing must not mix into the
    // second tip, nor its timer close it: at 2.9 s into the second tip, more than 3 s have passed
    // since the first, and the box must still be open.
    RunSeconds(0.2f);
    prompts.ShowTip(
        "甲乙丙丁戊己庚辛壬癸甲乙丙丁戊己庚辛壬癸甲乙丙丁戊己庚辛壬癸甲乙丙丁戊己庚辛壬癸甲乙丙丁戊己庚辛壬癸甲乙丙丁戊"
        "己庚辛壬癸",
        3);
    RunFrames();
    EXPECT_EQ(prompts.contentLabel->text.substr(0, 3), "甲") << "a new tip types from its own start";
    RunSeconds(2.9f);
    EXPECT_TRUE(prompts.textPanel->IsActiveSelf() && !prompts.canTouch);
    RunSeconds(0.2f);
    EXPECT_FALSE(prompts.textPanel->IsActiveSelf()) << "three seconds, though sixty characters need more";
}

using StandAloneCross = engine::SceneTest;

// The fixture is the bare scene, so the canvas keeps its node and events and shows its own cross,
// with the same mapping of screen points as the display. At 0.3 + 0.4 = 0.7 s the first showing
// would have run out; the second carries the cross to 0.8 s, so 0.15 s later it is hidden.
TEST_F(StandAloneCross, WithoutTheFacadeTheCrossShowsAtTheAimedPointForItsTimeAndEachShowingStartsItAgain) {
    ASSERT_FALSE(NXUIInterface::instance);
    const Ref<Node> canvas =
        Spawn(R"(<Node><ShootCanvas CrossIcon="#Cross" EventSystemObj="#Events"/><Node name="Cross"/><Node name="Events"/></Node>)");
    const Ref<Node> cross = canvas->FindChild("Cross");
    RunFrames();
    EXPECT_TRUE(canvas->IsActiveSelf() && canvas->FindChild("Events") && !cross->IsActiveSelf());

    ShootCanvas::instance->ShowCross(Vec3(engine::Screen::Size()), 0.5f);
    EXPECT_TRUE(cross->IsActiveSelf() && Near(cross->LocalPosition(), {360, 640, 0}, 0.01f));
    RunSeconds(0.3f);
    ShootCanvas::instance->ShowCross(Vec3(engine::Screen::Size() / 2), 0.5f);
    RunSeconds(0.4f);
    EXPECT_TRUE(cross->IsActiveSelf() && Near(cross->LocalPosition(), {}, 0.01f)) << "the second showing gave it 0.5 s more";
    RunSeconds(0.15f);
    EXPECT_FALSE(cross->IsActiveSelf());
}

}  // namespace
}  // namespace lumenar
