/*
 * Opens the fight value page for one hero on top of the menu scene and checks the counter, the
 * dial, the shortcut buttons and the gift. Each test first puts items straight into the shared
 * item manager, then shows the page and calls its button handlers directly. Simulated time has to
 * run between calls, because the page ignores purchases while it is coming up and its numbers
 * climb over several frames. Results are read from the page's widgets and from the holdings.
 */
#include "core/blackboard/GameDataManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "support/RunTest.h"
#include "systems/common/Holdings.h"
#include "systems/pets/PetManager.h"
#include "systems/roles/RoleManager.h"
#include "systems/roles/RolePropertyManager.h"
#include "ui/bridge/PanelNames.h"
#include "ui/collection/heroes/UIFightValuePanel.h"
#include "systems/spending/PriceItem.h"
#include "ui/framework/panels/UIManager.h"

namespace lumenar {
namespace {

// Item ids to grant. kPet also goes to SetSelectedPetId, so that one number must name both the
// item and the pet.
constexpr int kHero = 100, kPet = 31, kDevice = 300, kWings = 500, kWeapon = 850;

class FightValueTest : public RunTest {
protected:
    FightValueTest() {
        engine::Scenes::Open("Scenes/Menu");
        RunFrames(2);
        GameDataManager::setVal(G_DataType::Role_Id, kHero);
    }

    // Show has to come first, since it is what puts the page in the instance read on the next
    // line.
    static UIFightValuePanel& Open() {
        UIFightValuePanel::Show(kHero, false);
        return *UIFightValuePanel::instance;
    }
};

TEST_F(FightValueTest, ABareHeroCountsUpToHisBaseValue) {
    UIFightValuePanel& page = Open();
    RunFrames();
    // From zero, one frame adds target * weight. A target of 1000 and a weight of 0.1 would show
    // 100 after the first frame.
    const float weight = kFrame * page.AniSpeed;
    // With a very small target, the half-point tolerance below could pass a counter that never
    // moved.
    ASSERT_GT(page.targetFightValue, 200);
    EXPECT_NEAR(page.curFightValue, page.targetFightValue * weight, 0.5f) << "each frame covers its share of what is left";
    EXPECT_NEAR(page.CirclePercent->fillAmount, page.targetPercentValue * weight, 1e-4f);
    RunSeconds(0.2f);
    EXPECT_LT(page.curFightValue, page.targetFightValue);
    page.ShowWeaponUI();
    ASSERT_TRUE(UIManager::instance->GetPanel(PanelNames::UIFightValuePanel())) << "the links wait for the entrance";

    RunSeconds(3);
    // Compared without tolerance: the count must end on the value itself, not merely come near it.
    EXPECT_EQ(page.curFightValue, page.FConfig->GetBaseValue(1));
    for (const Ref<Node> lack : {page.LackPet, page.LackWeapon, page.LackDevice, page.LackWing}) EXPECT_TRUE(lack->IsActive());
    EXPECT_FALSE(page.BtnOneKeyMaxWing->IsActive());
}

TEST_F(FightValueTest, TheShortCutsFillTheDialAndThenCostNothing) {
    for (const int piece : {kPet, kDevice, kWings, kWeapon}) ItemManager::instance->AddItem(piece, 1);
    ItemManager::instance->AddItem(ItemID::Diamond, 100000);
    PetManager::SharedPetManager()->SetSelectedPetId(kPet);
    UIFightValuePanel& page = Open();
    const int diamondsBefore = Holdings::Of(ItemID::Diamond).Count();
    // Pressed before any time has run since Show, so the diamonds must stay untouched.
    page.OnMaxUpgrade();
    EXPECT_EQ(Holdings::Of(ItemID::Diamond).Count(), diamondsBefore) << "nothing is sold before the page is up";
    RunSeconds(1);
    // The four seconds at the end let the upgrades and the count finish before anything is read.
    const auto pressAll = [&] {
        page.OnMaxUpgrade();
        page.OnEvoPet();
        page.OnEvoWeapon();
        page.OnMaxDevice();
        page.OnMaxWing();
        RunSeconds(4);
    };

    const auto badges = [&] { return std::pair{page.QIconPet->sprite->name, page.QIconWeapon->sprite->name}; };

    // One round lifts pet and weapon to jl_A and the next to jl_S, so the top is reached in two
    // rounds.
    pressAll();
    EXPECT_TRUE(page.BtnOneKeyEvoPet->IsActive()) << "one grade at a time";
    EXPECT_EQ(badges(), (std::pair<std::string, std::string>{"jl_A", "jl_A"}));
    EXPECT_FALSE(page.MaxIconPet->IsActive());
    pressAll();
    EXPECT_EQ(badges(), (std::pair<std::string, std::string>{"jl_S", "jl_S"}));
    for (const Ref<Node> top : {page.MaxIconPet, page.MaxIconWeapon, page.MaxIconDevice, page.MaxIconWing}) EXPECT_TRUE(top->IsActive());
    EXPECT_FALSE(page.EvoWingPrice->node->IsActive()) << "the wings' price goes at the top";
    EXPECT_EQ(page.PercentLbl->text, "100%");
    EXPECT_EQ(page.curFightValue, page.FConfig->GetTotalValue());
    for (const Ref<Node> button : {page.BtnOneKeyMax, page.BtnOneKeyEvoPet, page.BtnOneKeyEvoWeapon, page.BtnOneKeyMaxDevice, page.BtnOneKeyMaxWing}) {
        EXPECT_FALSE(button->IsActive());
    }

    // The label is saved before a third round, so the final comparison proves both that it matched
    // the holdings and that the round cost nothing.
    const std::string diamonds = page.DiamondCount->text;
    pressAll();
    EXPECT_EQ(engine::ToText(Holdings::Of(ItemID::Diamond).Count()), diamonds);
}

TEST_F(FightValueTest, TheGiftOpensTheMechGiftUntilAShardIsOwnedAndGoesOnceEveryHeroIsOwned) {
    const auto giftShown = [] {
        const Ref<Node> gift = UIManager::instance->GetPanel(PanelNames::RobotGiftPanel());
        return gift && gift->IsActive();
    };
    ASSERT_FALSE(RoleManager::instance().IsAllRoleUnlock());
    // Uses up whatever shards the player starts with, since a single one would keep the gift shut.
    ItemManager::instance->UseItem(ItemID::RideShard, Holdings::Of(ItemID::RideShard).Count());
    UIFightValuePanel& page = Open();
    EXPECT_TRUE(page.BtnGift->IsActive());
    page.OpenGift();
    EXPECT_TRUE(giftShown());
    // Without hiding the gift here, the next check would still see this first opening.
    UIManager::instance->HidePanel(PanelNames::RobotGiftPanel(), true);
    RunFrames();

    ItemManager::instance->AddItem(ItemID::RideShard, 1);
    page.OpenGift();
    EXPECT_FALSE(giftShown()) << "a shard owned: nothing";

    for (const int hero : RoleManager::instance().GetLockedRoleIds()) ItemManager::instance->AddItem(hero, 1);
    EXPECT_FALSE(Open().BtnGift->IsActive());
}

}  // namespace
}  // namespace lumenar
