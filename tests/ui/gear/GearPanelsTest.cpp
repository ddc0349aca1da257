/*
 * Presses the buttons of the weapon, device, mech and hero panels in the menu and checks what they
 * show, take and give. A typical case puts items in the purse with Give, opens a panel through its
 * static Show, calls its handlers through the shared instance, and compares counts and levels
 * afterwards. Many panels grow, slide or count in, so time has to run between opening a panel and
 * judging or pressing it. Later cases cover small effects on bare nodes, and a second fixture
 * covers the summoning panel inside an endless run.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "support/RunTest.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/rig/ShipsControl.h"
#include "systems/common/Holdings.h"
#include "systems/equipment/EquipManagerV2.h"
#include "systems/equipment/UIArmorManager.h"
#include "systems/levels/ModelLevelManager.h"
#include "core/text/LanguageManager.h"
#include "systems/roles/RoleManager.h"
#include "systems/spending/PayTools.h"
#include "ui/collection/heroes/RolesPanel.h"
#include "ui/collection/showroom/DemoSceneManager.h"
#include "ui/collection/devices/DemoDevicePanel.h"
#include "ui/collection/heroes/BuyItemPanel.h"
#include "ui/collection/heroes/LightLMRPanel.h"
#include "ui/collection/heroes/PushOneKeyPanel.h"
#include "ui/collection/heroes/RoleUpgradePanel.h"
#include "ui/collection/heroes/UnLockItemUI.h"
#include "ui/collection/mechs/ArmorInfoPanel.h"
#include "ui/collection/mechs/ArmorUpgradePanel.h"
#include "ui/collection/mechs/CallArmorPanel.h"
#include "ui/collection/mechs/UIArmorModelController.h"
#include "ui/collection/mechs/WeaponDriver.h"
#include "ui/collection/weapons/DemoWeaponUI.h"
#include "ui/collection/weapons/WeaponUpgradePanel.h"
#include "ui/collection/widgets/SmallEffects.h"
#include "ui/framework/effects/SimpleTweenAni.h"
#include "ui/framework/panels/UIManager.h"
#include "engine/render/Screen.h"

namespace lumenar {
namespace {

constexpr int kDevice = 300, kWeapon = 850, kMech = 1100;

void Give(int itemId, int count = 1) { ItemManager::instance->AddItem(itemId, count); }
int CountOf(int itemId) { return Holdings::Of(itemId).Count(); }

class GearPanelsTest : public RunTest {
protected:
    // Each test starts in the menu with two frames already run, so the scene has had time to start
    // before a panel is opened.
    GearPanelsTest() {
        engine::Scenes::Open("Scenes/Menu");
        RunFrames(2);
    }

    // Hands back the shared page, and a later Show reuses it. That is why tests may keep the
    // reference across several openings.
    static DemoWeaponUI& OpenWeapon() {
        DemoWeaponUI::Show(kWeapon, OpenUIFrom::UISelectRole, 0, {});
        return *DemoWeaponUI::instance;
    }
};

TEST_F(GearPanelsTest, AWeaponUnlocksForItsConditionAndNoCoins) {
    Give(ItemID::Coin, 5000);
    DemoWeaponUI& page = OpenWeapon();
    const int rolls = page.achieveBuy.rollCount;
    // Grants twice the condition so that the cost can be seen: one share is used up by the unlock
    // and exactly one share must be left.
    AchievementManager::AddRollCount(2 * rolls);
    page.OnBuyClick();
    EXPECT_EQ(CountOf(kWeapon), 1);
    EXPECT_EQ(CountOf(ItemID::Coin), 5000);
    EXPECT_EQ(AchievementManager::GetRollCount(), rolls);
}

TEST_F(GearPanelsTest, ASecondGradeWeaponShowsTheCoolDownOfItsOwnLevel) {
    Give(kWeapon);
    Give(ItemID::Diamond, 500);
    DemoWeaponUI& page = OpenWeapon();
    // A single call climbs from level 1 to 6 within the 500 diamonds and starts no star flight.
    page.OneKeyUpgrade("");
    ASSERT_EQ(Holdings::LevelOf(kWeapon), 6);
    EXPECT_FALSE(page.isStarAni);
    // The cool-down is looked up by the weapon's full level, 6 now and 7 next, not by its star
    // within the second grade.
    EXPECT_EQ(page.CurCD->text, engine::ToText(page.equipAttr->GetSkillCD(6)) + "秒");
    EXPECT_EQ(page.NextCD->text, engine::ToText(page.equipAttr->GetSkillCD(7)) + "秒");
}

TEST_F(GearPanelsTest, AWeaponsNewStarFliesInWhileTheWeaponWaitsForIt) {
    Give(kWeapon);
    Give(ItemID::Coin, 1000000);
    DemoWeaponUI& page = OpenWeapon();
    // A level may take several clicks, so the loop stops as soon as level 2 is reached; clicking
    // on would run into the star's flight. Twenty is just a bound.
    for (int click = 0; click < 20 && Holdings::LevelOf(kWeapon) < 2; ++click) page.OnUpgradeClick();
    ASSERT_EQ(Holdings::LevelOf(kWeapon), 2);
    EXPECT_TRUE(page.isStarAni && page.MoveStarUp->IsActive()) << "the second star flies to its place";
    const int coins = CountOf(ItemID::Coin);
    // The purse still holds plenty here, so an unchanged count can only mean that the click was
    // refused.
    page.OnUpgradeClick();
    EXPECT_EQ(CountOf(ItemID::Coin), coins) << "nothing is sold while it flies";
    ASSERT_TRUE(RunUntil([&] { return !page.isStarAni; }, 3));
    EXPECT_FALSE(page.MoveStarUp->IsActive());
}

TEST_F(GearPanelsTest, PagingOutOfTheImbueLayoutLeavesOneLayoutInView) {
    Give(kWeapon);
    // Owning two neighbours lets the first page turn land on an owned weapon, 851, and the second
    // on one for sale, 852. The imbue layout is thus left in both directions.
    Give(kWeapon + 1);
    DemoWeaponUI& page = OpenWeapon();
    // Parts are slid aside instead of being switched off, so being in view means standing at x =
    // 0.
    const auto isInView = [](Ref<Node> part) { return part->LocalPosition().x == 0; };
    for (const bool isOwned : {true, false}) {
        page.OnOpenImbueUI();
        RunSeconds(0.5f);
        page.OnNextClick();
        RunSeconds(0.5f);
        EXPECT_EQ(isInView(page.ModelUp), isOwned);
        EXPECT_EQ(isInView(page.BuyAttribute), !isOwned);
        EXPECT_FALSE(isInView(page.ModelImbue));
    }
}

TEST_F(GearPanelsTest, PagingBetweenAWeaponOwnedAndOneForSaleSwapsTheBuyAndUpgradeParts) {
    Give(kWeapon);
    DemoWeaponUI& page = OpenWeapon();
    const auto isInView = [](Ref<Node> part) { return part->LocalPosition().x == 0; };
    // Walks 850 to 851, 852, back to 851 and then 850. It covers owned to sale, sale to sale, and
    // sale to owned, since a swap done twice or left out would leave the wrong part in view.
    for (const auto& [isNext, isOwned] : {std::pair{true, false}, {true, false}, {false, false}, {false, true}}) {
        isNext ? page.OnNextClick() : page.OnPreClick();
        RunSeconds(0.5f);
        EXPECT_EQ(isInView(page.ModelUp), isOwned) << page.weaponId;
        EXPECT_EQ(isInView(page.BuyAttribute), !isOwned) << page.weaponId;
        // The icon's animation must end where it began, or its offset would add up from page to
        // page.
        EXPECT_EQ(page.SkillIconAni->node->LocalPosition(), page.SkillIconAni->from) << page.weaponId;
        EXPECT_FALSE(isInView(page.ModelImbue)) << page.weaponId;
    }
}

TEST_F(GearPanelsTest, TheWeaponPageWrapsSparklesByLayoutAndClosesBackToItsOpener) {
    Give(kWeapon);
    DemoWeaponUI& page = OpenWeapon();
    // Weapon ids run without gaps from kWeapon, so the last one follows from the count.
    const int last = kWeapon + EquipManagerV2::instance->GetEquipCount() - 1;
    const auto particles = [] { return DemoSceneManager::instance->wEffectState; };
    EXPECT_EQ(particles(), DemoSceneManager::kParticlesHidden) << "an owned weapon";
    page.OnOpenImbueUI();
    EXPECT_EQ(particles(), DemoSceneManager::kParticlesAlternating) << "while it is being imbued";
    // Closing works in two stages: with the imbue layout open it leads back to the page, and
    // without it the page itself closes.
    page.OnClose();
    EXPECT_TRUE(page.node->IsActive()) << "the close leaves the imbue layout only";
    EXPECT_FALSE(page.isShowImbueInfo);
    // Stepping back from the first weapon wraps to the last, and the next step forward wraps to
    // the first again.
    page.OnPreClick();
    EXPECT_EQ(page.weaponId, last);
    EXPECT_EQ(particles(), DemoSceneManager::kParticlesShown) << "a weapon for sale";
    page.OnNextClick();
    EXPECT_EQ(page.weaponId, kWeapon);

    DemoWeaponUI::Show(kWeapon + 2, OpenUIFrom::UISelectRole, 0, {});
    page.OnClose();
    EXPECT_FALSE(page.node->IsActive());
    ASSERT_TRUE(RolesPanel::instance());
    // Weapon and hero are matched by their offsets: closing the third weapon's page opens the hero
    // panel on the third hero.
    EXPECT_EQ(RolesPanel::instance()->roleId, ItemID::Role1 + 2);

    int resumed = 0;
    // Opened from a run, the page hands control back through the callback, which has to be called
    // exactly once or the run would resume twice.
    DemoWeaponUI::Show(kWeapon, OpenUIFrom::GameRun, 100, [&] { ++resumed; });
    page.OnClose();
    EXPECT_EQ(resumed, 1);
}

TEST_F(GearPanelsTest, TheDeviceDotsKeepTheirSizeWhereTheWeaponDotsTakeTheirSprites) {
    // Measures the frame, not the sprite, because a picture can show a sprite at a size other than
    // its own.
    const auto sizeOf = [](const Ref<engine::Picture>& dot) { return dot->GetFrame()->Size(); };
    DemoDevicePanel::Show(kDevice, OpenUIFrom::UISelectRole, 0, {});
    RunFrames(2);
    const std::vector<Ref<engine::Picture>>& devices = DemoDevicePanel::instance->Nodes;
    ASSERT_GE(devices.size(), 2u);
    EXPECT_EQ(sizeOf(devices[0]), sizeOf(devices[1])) << "the shown device's dot";
    const std::vector<Ref<engine::Picture>>& weapons = OpenWeapon().Nodes;
    RunFrames(2);
    EXPECT_EQ(sizeOf(weapons[0]), weapons[0]->sprite->size);
    EXPECT_NE(sizeOf(weapons[0]), sizeOf(weapons[1])) << "the shown weapon's dot is wider";
}

TEST_F(GearPanelsTest, AnyDeviceGainedWhileTheDevicePageIsOpenIsCongratulatedAndDotted) {
    DemoDevicePanel::Show(kDevice, OpenUIFrom::UISelectRole, 0, {});
    RunFrames(2);
    const DemoDevicePanel& page = *DemoDevicePanel::instance;
    ASSERT_GE(page.Nodes.size(), 2u);
    EXPECT_EQ(page.Nodes[1]->sprite->name, "xuanren_yuanquan1");
    // The gained device is the neighbour of the shown one, so the page must react to items other
    // than its own.
    Give(kDevice + 1);
    RunFrames(2);
    const Ref<Node> tips = UIManager::instance->AlertTipPanel;
    ASSERT_GT(tips->ChildCount(), 0);
    // New tips are appended, so the last child is the latest one.
    const Ref<engine::Label> tip = tips->Child(tips->ChildCount() - 1)->GetInChildren<engine::Label>();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->text, LanguageManager::GetString("恭喜你获得") + Holdings::Of(kDevice + 1).name);
    EXPECT_EQ(page.deviceId, kDevice) << "the page stays on its device";
    EXPECT_EQ(page.Nodes[1]->sprite->name, "xuanren_yuanquan2");
}

TEST_F(GearPanelsTest, ShortCutsTakeNothingAtTheTop) {
    for (const int piece : {kWeapon, kDevice}) Give(piece);
    Give(ItemID::Diamond, 5000);
    OpenWeapon();
    DemoDevicePanel::Show(kDevice, OpenUIFrom::UISelectRole, 0, {});
    ArmorUpgradePanel::Show(kMech);
    // Presses each panel's shortcut once. All three panels are opened beforehand, because their
    // instances are used without a check.
    const auto pressAll = [] {
        DemoWeaponUI::instance->OneKeyImbue("");
        DemoWeaponUI::instance->OneKeyUpgrade("");
        DemoDevicePanel::instance->OneKeyMax();
        ArmorUpgradePanel::instance->OnKeyEvoWeapon();
    };
    // Two rounds bring every piece to its top; a third must then leave the diamonds unchanged.
    pressAll();
    pressAll();
    const int left = CountOf(ItemID::Diamond);
    // Proves that the first rounds really bought something; without it, shortcuts that do nothing
    // would pass too.
    ASSERT_LT(left, 5000);
    pressAll();
    EXPECT_EQ(CountOf(ItemID::Diamond), left);
}

TEST_F(GearPanelsTest, AMechGrowsToItsTopAndItsSecondRowIsPenetration) {
    Give(ItemID::Coin, 100000);
    ArmorUpgradePanel::Show(kMech);
    ArmorUpgradePanel& page = *ArmorUpgradePanel::instance;
    const Ref<Node> model = page.armorModel;
    // The label called nextCrit holds penetration, here the value for level 2 while the mech is at
    // level 1.
    EXPECT_EQ(page.nextCrit->text, engine::ToText(UIArmorManager::instance->GetLevelPenetration(kMech, 2)));
    // Stops at the top level, 15; the limit of 100 keeps the loop finite if a press stops raising
    // the level.
    for (int press = 0; press < 100 && page.level < 15; ++press) page.BuyUpgradeCount();
    // Compares the node itself, so a model rebuilt on each purchase would fail even if it looked
    // the same.
    EXPECT_EQ(page.armorModel, model) << "only opening the panel makes its model";
    const int left = CountOf(ItemID::Coin);
    page.BuyUpgradeCount();
    EXPECT_TRUE(page.maxObj->IsActive());
    EXPECT_FALSE(page.nextDmage->node->IsActive() || page.nextCrit->node->IsActive()) << "nothing follows the top";
    EXPECT_EQ(CountOf(ItemID::Coin), left);
}

TEST_F(GearPanelsTest, TheMechPreviewStandsTheNextEvolutionBesideTheMechUntilTheLastStandsAlone) {
    Give(kMech);
    // Evolutions 1 and 2 have a successor, so one model stands on each side and the middle is
    // empty. Evolution 3 is the last and stands alone in the middle, without the shortcut button.
    for (const auto& [evolution, isPair] : {std::pair{1, true}, {2, true}, {3, false}}) {
        SCOPED_TRACE(evolution);
        ItemManager::instance->UpgradeItemTo(kMech, evolution);
        ArmorInfoPanel::Show(kMech);
        // The same panel is shown again each round, so the child counts below also require that
        // the former round's models are gone.
        RunFrames();
        const ArmorInfoPanel& preview = *ArmorInfoPanel::instance;
        EXPECT_EQ(std::pair(preview.leftPos->ChildCount(), preview.rightPos->ChildCount()),
                  isPair ? std::pair(1, 1) : std::pair(0, 0));
        EXPECT_EQ(preview.middlePos->ChildCount(), isPair ? 0 : 1);
        EXPECT_EQ(preview.oneKeyBtn->IsActiveSelf(), isPair);
    }
}

TEST_F(GearPanelsTest, AMechsWeaponFlaresComeAFifthOfASecondLateAndGoThreeSecondsLater) {
    const Ref<Node> mech = Spawn(R"(<Node><UIArmorModelController weaponPars="Flare"/><Node name="Flare" active="false"/></Node>)");
    const Ref<Node> flare = mech->FindChild("Flare");
    mech->Get<UIArmorModelController>()->ShowPars();
    // The waits add up to 0.15, 0.25, 3.05 and 3.35 s. They bracket the flare's start at 0.2 s and
    // its end three seconds later, at 3.2 s.
    const std::pair<float, bool> moments[] = {{0.15f, false}, {0.1f, true}, {2.8f, true}, {0.3f, false}};
    for (const auto& [seconds, isShown] : moments) {
        RunSeconds(seconds);
        EXPECT_EQ(flare->IsActive(), isShown) << seconds;
    }
}

TEST_F(GearPanelsTest, TheUnlockDialogAnswersOnce) {
    std::vector<bool> answers;
    UnLockItemUI::Show(
        kWeapon, [&](bool isBought) { answers.push_back(isBought); }, PayPos::武器界面);
    UnLockItemUI& dialog = *UnLockItemUI::instance;
    EXPECT_EQ(dialog.priceId, EquipManagerV2::instance->GetEquipConfig(kWeapon)->payConfigId);
    dialog.OnClose();
    // The second close comes before the dialog is destroyed and must not add another answer.
    dialog.OnClose();
    EXPECT_EQ(answers, std::vector{false});
    // The destruction shows after a frame has run; from here on the old dialog reference must not
    // be used.
    RunFrames();
    EXPECT_FALSE(UnLockItemUI::instance) << "closing destroys the dialog";

    constexpr int kHero = 101;
    UnLockItemUI::Show(kHero, [&](bool isBought) { answers.push_back(isBought); }, PayPos::选人界面);
    UnLockItemUI& offer = *UnLockItemUI::instance;
    const PayPrice price = PayTools::GetPrice(RoleManager::instance().getRoleAttr(kHero)->unlockPayConfigId);
    // The text and the payment below take the price to be an amount of some item, which holds for
    // this pay type.
    ASSERT_EQ(price.payType, PayType::Currency);
    EXPECT_EQ(offer.priceLabel->text, LanguageManager::GetString("是否花费") + engine::ToText(price.payNum) +
                                          Holdings::Of(price.itemId).name);
    EXPECT_EQ(offer.roleName->text, LanguageManager::GetString("购买") + Holdings::Of(kHero).name + "?");
    // Gives exactly the price, so the purchase also shows that an equal amount is enough.
    Give(price.itemId, static_cast<int>(price.payNum));
    RunSeconds(0.3f);  // it answers once it has grown in
    offer.OnConfirm();
    EXPECT_EQ(answers, (std::vector{false, true}));
    EXPECT_EQ(CountOf(kHero), 1);
}

TEST_F(GearPanelsTest, TheOneKeyOfferCountsUpAndThrowsInTheWeapon) {
    Give(101);
    PushOneKeyPanel::Show(101, 500);
    PushOneKeyPanel& offer = *PushOneKeyPanel::instance;
    RunSeconds(4);
    // Rules out a count that passes because both the value and its target are zero.
    EXPECT_GT(offer.curFgValue, 0);
    EXPECT_EQ(offer.curFgValue, offer.targetFgValue);
    // The purse holds no diamonds yet. The refused click must leave the offer usable, since the
    // same panel sells a moment later.
    offer.OnBuyClick();
    EXPECT_EQ(CountOf(851), 0) << "the purse is short";

    Give(ItemID::Diamond, 500);
    offer.OnBuyClick();
    RunSeconds(0.5f);
    // One purchase has two results: hero 101 reaches level 5 and his weapon 851 is added.
    EXPECT_EQ(Holdings::LevelOf(101), 5);
    EXPECT_EQ(CountOf(851), 1);
    EXPECT_FALSE(offer.node->IsActive());
}

TEST_F(GearPanelsTest, TheUpgradePanelPointsAtTheFreeFirstUpgradeAndRestsAtTheTop) {
    // The hero may already be owned, so he is given only if absent; the next line then sets his
    // level to 1, where the free upgrade applies.
    if (CountOf(ItemID::Role1) == 0) Give(ItemID::Role1);
    ItemManager::instance->UpgradeItemTo(ItemID::Role1, 1);
    RoleUpgradePanel::Show(ItemID::Role1);
    RoleUpgradePanel& panel = *RoleUpgradePanel::instance;
    EXPECT_TRUE(panel.fingerObj->IsActive());
    const int coins = CountOf(ItemID::Coin), diamonds = CountOf(ItemID::Diamond);
    RunSeconds(0.3f);  // it sells once it has grown in
    panel.OnUpgrade();
    EXPECT_EQ(Holdings::LevelOf(ItemID::Role1), 2);
    EXPECT_EQ(std::pair(CountOf(ItemID::Coin), CountOf(ItemID::Diamond)), std::pair(coins, diamonds)) << "for nothing";
    EXPECT_FALSE(panel.fingerObj->IsActive());

    ItemManager::instance->UpgradeItemTo(ItemID::Role1, 5);
    RoleUpgradePanel::Show(ItemID::Role1);
    EXPECT_TRUE(panel.maxObj->IsActive());
    EXPECT_FALSE(panel.upgradeObj->IsActive());
    // With diamonds at hand, the refusals below can come only from the top level and not from an
    // empty purse.
    Give(ItemID::Diamond, 5000);
    RunSeconds(0.3f);
    panel.OnMaxUpgrade();
    panel.OnUpgrade();
    EXPECT_EQ(Holdings::LevelOf(ItemID::Role1), 5);
    // The sum is exact because the first upgrade was free and neither press at the top took
    // anything.
    EXPECT_EQ(CountOf(ItemID::Diamond), diamonds + 5000);
}

TEST_F(GearPanelsTest, TheBuyPanelShowsAndSellsEachKindOfItem) {
    Give(ItemID::Coin, 100000);
    // A hero, a weapon and a mech, each bought on the same panel, which hides itself after a sale
    // and has to come back for the next item.
    for (const int itemId : {101, kWeapon, kMech}) {
        BuyItemPanel::Show(itemId);
        EXPECT_TRUE(BuyItemPanel::instance->buyModel->IsActive());
        BuyItemPanel::instance->OnBuyClick();
        EXPECT_EQ(CountOf(itemId), 1);
        EXPECT_FALSE(BuyItemPanel::instance->node->IsActive());
    }
    // An id that stands for no item still opens the panel, but without its buying part.
    BuyItemPanel::Show(0);
    EXPECT_FALSE(BuyItemPanel::instance->buyObj->IsActive());
}

TEST_F(GearPanelsTest, NineVideosLightAHeroAndTheGridIsKeptBetweenOpenings) {
    // Hero 101 has to be finished before 106 is offered, so the order of this list matters.
    for (const int hero : {101, 106}) {
        for (int video = 0; video < 9; ++video) {
            EXPECT_EQ(CountOf(hero), 0);
            LightLMRPanel::Show();
            LightLMRPanel& page = *LightLMRPanel::instance;
            // Nine pieces are dark at first and each video lights one. The page is closed and
            // opened again every round, so the count also shows that progress is kept.
            EXPECT_EQ(std::ssize(page.unlockList), 9 - video);
            EXPECT_EQ(page.nextButton->IsActive(), hero == 101);
            page.LightLMRCallBack();
            RunSeconds(1.6f);
            // The confirm button appears after the ninth video, when video is 8, and not after the
            // eight before it.
            EXPECT_EQ(page.confirmButton->IsActive(), video == 8);
            page.OnClose();
            RunFrames(1);
        }
        EXPECT_EQ(CountOf(hero), 1);
    }
    LightLMRPanel::Show();
    // With both heroes earned there is nothing left to offer, and after a frame no panel remains.
    RunFrames(1);
    EXPECT_FALSE(LightLMRPanel::instance);
}

TEST_F(GearPanelsTest, TheSecondHeroIsPreviewedWhileTheFirstIsDarkAndTheEarnedHeroStandsOnTheStage) {
    LightLMRPanel::Show();
    LightLMRPanel& page = *LightLMRPanel::instance;
    EXPECT_EQ(std::pair(page.NextRoleName->text, page.countText->text), std::pair(std::string("下一个 Quell"), std::string("9")));
    // The same button goes both ways: it leads to the preview of the second hero and from there
    // back to the first, and its caption changes to match.
    page.OnClickNextRoleBtn();
    EXPECT_TRUE(page.quellLMRobj->IsActive() && page.freeGetButton->IsActive() && page.getRoleName->node->IsActive());
    EXPECT_FALSE(page.orvanLMRobj->IsActive() || page.videoADButton->IsActive());
    EXPECT_EQ(std::pair(page.NextRoleName->text, page.getRoleName->text), std::pair(std::string("上一个 Orvan"), std::string("Quell")));
    page.OnClickNextRoleBtn();
    EXPECT_TRUE(page.orvanLMRobj->IsActive() && page.videoADButton->IsActive());
    EXPECT_FALSE(page.quellLMRobj->IsActive() || page.freeGetButton->IsActive() || page.getRoleName->node->IsActive());

    // Sets the stored count to 8, so that the next video is the ninth and earns the hero.
    LightLMRPanel::SetCurrentUnlockRoleCount(8);
    page.LightLMRCallBack();
    // Brackets the hero's arrival: he is absent after 0.2 s and present after 0.4 s.
    RunSeconds(0.2f);
    EXPECT_TRUE(page.transModelFather->Children().empty()) << "the hero comes a moment later";
    RunSeconds(0.2f);
    ASSERT_EQ(page.transModelFather->Children().size(), 1u);
    EXPECT_FALSE(page.orvanLMRobj->IsActive()) << "the earned hero's picture makes way for him";
    const Ref<Node> hero = page.transModelFather->Children().front();
    EXPECT_EQ(hero->LocalPosition(), Vec3(0, 105, -1000));
    EXPECT_EQ(hero->LocalScale(), Vec3::One() * 100);
    // Compares the angle between the rotations, because two quaternions of opposite sign describe
    // the same turn and would differ number by number.
    EXPECT_NEAR(engine::Angle(hero->LocalRotation(), Quat::AngleAxis(180, Vec3::Up())), 0, 0.01f) << "turned to face the player";
    // Earning a hero sets the count back to 0, ready for the next one.
    EXPECT_EQ(std::pair(LightLMRPanel::CurrentUnlockRoleCount(), CountOf(101)), std::pair(0, 1));
}

TEST_F(GearPanelsTest, AVideoCountsEvenWithNoDarkPieceLeft) {
    // Marks all nine pieces as lit while the stored count is still 0. The two are kept apart, so a
    // video must raise the count even when it finds no piece to light.
    for (int i = 0; i < 9; ++i) engine::Preferences::SetInt(fmt::format("_orvanLMR{}", i), 1);
    LightLMRPanel::Show();
    LightLMRPanel::instance->LightLMRCallBack();
    EXPECT_EQ(LightLMRPanel::CurrentUnlockRoleCount(), 1);
}

TEST_F(GearPanelsTest, TheLevelPanelFollowsTheWeapon) {
    WeaponUpgradePanel::Show(kWeapon);
    // The level changes while the panel is open and Show isn't called again, so the panel has to
    // hear of the change by itself. At level 3 the star at index 2 is bright and the one at index
    // 3 is dimmed.
    ItemManager::instance->UpgradeItemTo(kWeapon, 3);
    EXPECT_EQ(WeaponUpgradePanel::instance->stars[2]->color.r, 1);
    EXPECT_EQ(WeaponUpgradePanel::instance->stars[3]->color.r, 0.5f);
}

TEST_F(GearPanelsTest, TheDriversGunsChangeHalfWayThroughAnUpgrade) {
    const Ref<WeaponDriver> driver = Node::Create("Driver")->Add<WeaponDriver>();
    driver->gunPos1 = Node::Create("Left");
    driver->gunPos2 = Node::Create("Right");
    // Called before any mech is set, the swap must simply leave the driver without guns.
    driver->OnGunUpgradeHalf();
    EXPECT_FALSE(driver->gunAni1);

    driver->PlayAni(kMech);
    ItemManager::instance->UpgradeItemTo(kMech, 2);
    driver->PlayUpgeade();
    for (const Ref<engine::Animator>& gun : {driver->gunAni1, driver->gunAni2}) {
        ASSERT_TRUE(gun);
        EXPECT_TRUE(gun->GetBool("IsPlayUpgrade")) << "both guns play the upgrade";
    }
    // Called by hand here, at the point of the upgrade where the old guns give way to the new
    // ones.
    driver->OnGunUpgradeHalf();
    // Lets a frame pass so that the replaced gun is gone and exactly one child is left in each
    // checked place.
    RunFrames(1);
    ASSERT_EQ(driver->gunPos2->Children().size(), 1u);
    EXPECT_EQ(driver->gunPos2->Child(0)->Name(), "Weapon1_2(Clone)");
}

TEST_F(GearPanelsTest, AFallingBackgroundStacksItsLowestPieceOnTop) {
    const Ref<BacLoop> loop = Node::Create("Background")->Add<BacLoop>();
    loop->BacMoveSpeed = 600;
    // The pieces are 495 apart. After a second at speed 600 the top one has fallen from 990 to
    // 390, and the lowest has been set above it at about 390 + 495 = 885.
    for (const float y : {0.0f, 495.0f, 990.0f}) {
        loop->bac.push_back(Node::Create("Piece"));
        loop->bac.back()->SetLocalPosition({0, y, 0});
    }
    RunSeconds(1);
    EXPECT_NEAR(loop->bac[0]->LocalPosition().y - loop->bac[2]->LocalPosition().y, 495, 11);
}

TEST_F(GearPanelsTest, AGleamCrossesItsPictureInItsTimeAndStartsOverAtOnce) {
    const Ref<Node> strip =
        Spawn(R"(<Node><Frame size="20 100"/><Picture/><Node name="Copy"><Frame size="100 40"/><Picture/></Node></Node>)");
    const Ref<FlashUI> gleam = strip->Add<FlashUI>();
    // The root and both pictures must be set before initPosition, which works out the path from
    // them.
    gleam->objRoot = Node::Create("Root");
    gleam->imageMask = strip->Get<engine::Picture>();
    gleam->imageTexture = strip->Child(0)->Get<engine::Picture>();
    gleam->initPosition();
    // The strip is 20 wide and its copy 100, so it starts at -(100 + 20) = -120 and has 240 to
    // cross in one second.
    EXPECT_NEAR(gleam->posx, -120, 0.01f);
    EXPECT_NEAR(gleam->peraddx, 240, 0.01f);
    RunSeconds(0.5f);
    EXPECT_NEAR(strip->LocalPosition().x, 0, 5);
    EXPECT_TRUE(strip->Child(0)->IsActiveSelf()) << "the copy shows through the strip while it moves";
    // After 1.1 s it has travelled 264, which is 24 beyond the full crossing, so with no pause
    // between passes it stands at -120 + 24 = -96.
    RunSeconds(0.6f);
    EXPECT_NEAR(gleam->posx, -96, 8) << "past the far side the strip starts again from the near one";
}

TEST_F(GearPanelsTest, OnlyATabletShapedScreenMovesAnAdaptivePicture) {
    // Height over width decides: 2048/1536 = 1.33 and 1.3 count as a tablet, 1.78 and 1.7 do not.
    // A screen wider than it is high, such as 2048x1536, doesn't count either.
    for (const auto& [width, height, isTablet] : {std::tuple{1536, 2048, true}, {1080, 1920, false},
                                                  {2048, 1536, false}, {1000, 1700, false}, {1000, 1300, true}}) {
        // The screen is resized before the picture is spawned, because the picture adapts when it
        // is made.
        engine::Screen::Resize(width, height);
        const Ref<Node> picture = Spawn(
            R"(<Node><PictureRectTransformAdaptive m_IpadSize="2 2 2" m_IpadPos="5 6 0"/></Node>)");
        EXPECT_EQ(picture->LocalPosition().x == 5 && picture->LocalScale().x == 2, isTablet) << width << "x" << height;
    }
    // The screen size is shared, so it is put back for the tests that follow.
    engine::Screen::Resize(engine::Screen::kDesignWidth, engine::Screen::kDesignHeight);
}

// Starts without the menu of the fixture above, since its tests begin an endless run themselves.
class SummonPanelTest : public RunTest {};

TEST_F(SummonPanelTest, ItClosesWithoutAMechAndOnlyBySummoningWithOne) {
    StartEndless();
    CallArmorPanel::Show(true);
    RunSeconds(0.5f);
    // No mech is owned yet, so closing must be possible; otherwise the player would be stuck on
    // the panel.
    CallArmorPanel::instance->OnClose();
    RunSeconds(0.5f);
    EXPECT_FALSE(CallArmorPanel::instance);

    Give(kMech);
    CallArmorPanel::Show(false);
    // With a mech owned the same call leaves the panel open, and only CallArmor ends it.
    CallArmorPanel::instance->OnClose();
    RunSeconds(0.5f);
    ASSERT_TRUE(CallArmorPanel::instance);
    CallArmorPanel::instance->CallArmor();
    RunSeconds(0.5f);
    EXPECT_FALSE(CallArmorPanel::instance);
}

TEST_F(SummonPanelTest, WithoutTheMechOnlyTheFirstThreeLevelsSummonIt) {
    StartEndless();
    // Counts the hints now on the tip panel, so one left over from an earlier round would be
    // counted again.
    const auto toldToBuy = [] {
        int count = 0;
        for (const Ref<Node>& tip : UIManager::instance->AlertTipPanel->Children()) {
            count += tip->GetInChildren<engine::Label>()->text == "未拥有机甲，购买后即可召唤。";
        }
        return count;
    };
    // Level 4 first: a mech summoned at level 3 would stay on the road.
    for (const auto& [level, summons] : {std::pair{4, false}, {3, true}}) {
        SCOPED_TRACE(level);
        ModelLevelManager::instance()->SetCurLevelID(level);
        // Remembers the hero's model before the call; a summoned mech shows as a different node in
        // its place.
        const Ref<Node> model = Hero().playerContainer->playerObj;
        CallArmorPanel::Show(false);
        CallArmorPanel::instance->CallArmor();
        EXPECT_EQ(toldToBuy() > 0, !summons);
        // Gives the panel time to close and the mech time to arrive. The buying hint must be gone
        // by then too, or the round at level 3 would find it.
        RunSeconds(3);
        EXPECT_FALSE(CallArmorPanel::instance);
        EXPECT_EQ(Hero().playerContainer->playerObj != model, summons) << "the mech takes the hero's place";
    }
}

}  // namespace
}  // namespace lumenar
