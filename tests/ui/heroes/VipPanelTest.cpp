/*
 * Plays the VIP page through its single button and checks the level, the balance and the caption
 * after a press. A press buys while a level is for sale, claims once it is bought, and changes
 * nothing after the claim or while the page is busy. The fixture opens the menu scene, and each
 * test then calls VipShowPanel::Show before it touches the page. Coins are set to exact amounts,
 * so that a refused purchase has one possible cause at a time.
 */
#include "core/text/LanguageManager.h"
#include "engine/resources/Assets.h"
#include "engine/storage/Files.h"
#include "engine/storage/SaveFolder.h"
#include "engine/ui/Label.h"
#include "support/RunTest.h"
#include "systems/common/Holdings.h"
#include "systems/spending/PayConfigManager.h"
#include "systems/spending/PriceItem.h"
#include "systems/vip/VipManager.h"
#include "ui/collection/showroom/UIAnimatorControl.h"
#include "ui/collection/vip/VipShowPanel.h"
#include "ui/bridge/PanelNames.h"
#include "ui/collection/widgets/ItemPrefab.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/menu/title/MainUI.h"

namespace lumenar {
namespace {

class VipPanelTest : public RunTest {
protected:
    // GoogleTest builds a new fixture for each test, so a body begins with the scene freshly
    // opened and two frames already run.
    VipPanelTest() {
        engine::Scenes::Open("Scenes/Menu");
        RunFrames(2);
    }

    // Dereferences the instance unchecked, so VipShowPanel::Show has to come first; Caption()
    // depends on the same order.
    static VipShowPanel& Page() { return *VipShowPanel::instance; }
    static std::string Caption() { return Page().btnLabel->text; }
    static std::string Text(const char* key) { return LanguageManager::GetString(key); }
};

TEST_F(VipPanelTest, ANonVipIsSoldTheFirstLevelThenClaimsItsItemsOnceBehindTheirFlight) {
    ASSERT_FALSE(MainUI::instance) << "without the title, nothing claims the items for the page";
    ASSERT_EQ(VipManager::instance->getVipLevel(), 0);
    VipShowPanel::Show("选人页面");
    VipShowPanel& page = Page();
    EXPECT_EQ(page.nowShowLevel, 1);
    EXPECT_EQ(Caption(), Text("购买"));
    EXPECT_TRUE(page.priceItem->node->IsActive());
    EXPECT_TRUE(page.buyObj->IsActive());

    const VIPPanelShowMessage level = VipManager::instance->getVIPShowMessage(1);
    ASSERT_FALSE(level.dailyRewards.empty());
    // The shorter of the two lists sets the number of items: five rewards on a page with four
    // slots would give four.
    ASSERT_EQ(page.rewardItems.size(), std::min(level.dailyRewards.size(), page.itemContent.size()));
    for (std::size_t i = 0; i < page.rewardItems.size(); ++i) {
        const Ref<Node> item = page.rewardItems[i]->node;
        EXPECT_EQ(item->Parent(), page.itemContent[i]) << i;
        EXPECT_TRUE(Near(item->LocalScale(), Vec3::One() * 0.7f));
        EXPECT_TRUE(Near(item->LocalPosition(), {0, 6, 0}));
    }
    while (page.vipAttributes.size() <= level.showMessages.size()) page.vipAttributes.push_back(Spawn("<Node><Label/></Node>")->Get<engine::Label>());
    // The loop above leaves at least one label more than there are lines, so the hidden case is
    // surely met: with three lines, the fourth label must be switched off.
    page.Flush(1);
    for (std::size_t i = 0; i < page.vipAttributes.size(); ++i) {
        const bool hasLine = i < level.showMessages.size();
        EXPECT_EQ(page.vipAttributes[i]->node->IsActiveSelf(), hasLine) << i;
        if (hasLine) {
            EXPECT_EQ(page.vipAttributes[i]->text, level.showMessages[i]);
        }
    }

    // The wallet is emptied and then filled to exactly the price, so the next press can be refused
    // only because the page is still opening.
    const int price = PayConfigManager::getPayConfig(VipManager::instance->GetVipUpgradePrice())->priceInCoin;
    ItemManager::instance->UseItem(ItemID::Coin, Holdings::Of(ItemID::Coin).Count());
    ItemManager::instance->AddItem(ItemID::Coin, price);
    ASSERT_TRUE(page.IsOpening());
    page.OnGetRewardButton();
    EXPECT_EQ(VipManager::instance->getVipLevel(), 0) << "nothing is sold while the page grows in";
    ASSERT_TRUE(RunUntil([&] { return !page.IsOpening(); }, 1));

    // One coin is taken and later given back, which tests both sides of the limit: price - 1 buys
    // nothing, price buys the level and leaves 0.
    ItemManager::instance->UseItem(ItemID::Coin, 1);
    page.OnGetRewardButton();
    EXPECT_EQ(VipManager::instance->getVipLevel(), 0) << "one coin short";
    EXPECT_EQ(Holdings::Of(ItemID::Coin).Count(), price - 1);

    ItemManager::instance->AddItem(ItemID::Coin, 1);
    page.OnGetRewardButton();
    EXPECT_EQ(VipManager::instance->getVipLevel(), 1);
    EXPECT_EQ(Holdings::Of(ItemID::Coin).Count(), 0);
    EXPECT_EQ(Caption(), Text("领取"));
    EXPECT_FALSE(page.priceItem->node->IsActive());

    // The diamond count stands for the claimed items. It has to rise at the press itself, before
    // any frame runs, so the flight only shows what is already owned.
    const int diamonds = Holdings::Of(ItemID::Diamond).Count();
    page.OnGetRewardButton();
    EXPECT_TRUE(page.rewardAniFlag);
    const int claimed = Holdings::Of(ItemID::Diamond).Count();
    EXPECT_GT(claimed, diamonds);
    // The second press comes 0.6 s into the flight and must pay nothing. At 1.3 s in all the flag
    // must be down and the caption changed.
    RunSeconds(0.6f);
    page.OnGetRewardButton();
    EXPECT_EQ(Holdings::Of(ItemID::Diamond).Count(), claimed) << "the button waits for the flight";
    RunSeconds(0.7f);
    EXPECT_FALSE(page.rewardAniFlag);
    EXPECT_EQ(Caption(), Text("已领取"));
    page.OnGetRewardButton();
    EXPECT_EQ(Holdings::Of(ItemID::Diamond).Count(), claimed);
}

// Here the main menu is open beneath the page and claims the items as soon as the level is bought,
// so the page's own claim comes too late.
TEST_F(VipPanelTest, ALevelBoughtBeneathTheTitleTellsAtThePressThatItsItemsWereClaimedAndBuysNoMore) {
    // The second table sells a level above: the press under the claim's caption must not buy it.
    for (const bool hasLevelAbove : {false, true}) {
        if (hasLevelAbove) {
            const auto folder = engine::SaveFolder::Path() / "tables";
            // The order matters: the table is written, its folder mounted, and only then does
            // LoadConfig read the rows from it.
            ASSERT_TRUE(engine::Files::Write(folder / "data" / "VipLevelMessage.xml", R"(<Rows>
                <Row level="1" name="一" price="40" time="30" Daily_Props_Str="2_500,1_10"/>
                <Row level="2" name="二" price="40" time="30" Daily_Props_Str="2_900,1_20"/></Rows>)"));
            engine::Assets::Mount(folder);
            VipManager::instance->LoadConfig();
        }
        UIManager::instance->ShowPanel(PanelNames::MainPanel(), 0);
        RunFrames(2);
        ASSERT_TRUE(MainUI::instance);
        VipShowPanel::Show("MainUI页面");
        // The level is compared with this starting value, so a pass does not depend on beginning
        // at level 0.
        const int bought = Holdings::LevelOf(ItemID::VIP);
        const int price = PayConfigManager::getPayConfig(VipManager::instance->GetVipUpgradePrice())->priceInCoin;
        ItemManager::instance->UseItem(ItemID::Coin, Holdings::Of(ItemID::Coin).Count());
        // Twice the price leaves one full price after the purchase, so a second level at the same
        // price would be affordable and a wrong purchase would show.
        ItemManager::instance->AddItem(ItemID::Coin, 2 * price);
        ASSERT_TRUE(RunUntil([&] { return !Page().IsOpening(); }, 1));
        Page().OnGetRewardButton();
        ASSERT_EQ(Holdings::LevelOf(ItemID::VIP), bought + 1);
        ASSERT_EQ(VipManager::instance->hasNextLevel(), hasLevelAbove);
        ASSERT_FALSE(VipManager::instance->isTodayCanGetDailyReward()) << "the title has claimed them";
        // The caption still offers the claim. The next press has to correct it and do nothing
        // else: no flight, diamonds, coins or level may change.
        EXPECT_EQ(Caption(), Text("领取"));

        const int diamonds = Holdings::Of(ItemID::Diamond).Count();
        const int coins = Holdings::Of(ItemID::Coin).Count();
        Page().OnGetRewardButton();
        EXPECT_EQ(Caption(), Text("已领取")) << hasLevelAbove;
        EXPECT_FALSE(Page().rewardAniFlag);
        EXPECT_EQ(Holdings::Of(ItemID::Diamond).Count(), diamonds);
        EXPECT_EQ(Holdings::LevelOf(ItemID::VIP), bought + 1) << hasLevelAbove;
        EXPECT_EQ(Holdings::Of(ItemID::Coin).Count(), coins) << hasLevelAbove;
        Page().OnClose();
    }
}

TEST_F(VipPanelTest, AHeroRewardStandsWithHisWeaponInHisOwnSelectPose) {
    VipShowPanel::Show("");
    VipShowPanel& page = Page();
    // Item id 101 has to give the model with roleIndex 1 on the hero's stand and leave the other
    // three stands empty.
    page.UpdateRoleModel(101);
    RunFrames();
    ASSERT_EQ(page.rolePos->ChildCount(), 1);
    const Ref<UIAnimatorControl> hero = page.rolePos->Child(0)->Get<UIAnimatorControl>();
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->roleIndex, 1);
    EXPECT_EQ(page.CurModelName->text, Holdings::Of(101).name);
    for (const Ref<Node>& other : {page.petPos, page.weaponPos, page.devicePos}) EXPECT_EQ(other->ChildCount(), 0);
    // The same call with -1 also has to clear the model shown before; the children are counted
    // after a frame has run.
    page.UpdateRoleModel(-1);
    RunFrames();
    EXPECT_EQ(page.rolePos->ChildCount(), 0) << "an id of no kind shows no model";
}

}  // namespace
}  // namespace lumenar
