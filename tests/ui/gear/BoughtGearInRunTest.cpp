/*
 * Checks that purchases made outside a run change the hero, weapon, device, wings, pet and mech of
 * the next run. Look starts a run, uses both skills, calls the mech and gathers what it finds into
 * a Seen. The test calls it once with a plain weapon and device, then buys everything and calls it
 * again. The two records are compared with each other and with the tables, so purchases must reach
 * the run through the managers' shared state.
 */
#include "core/blackboard/GameDataManager.h"
#include "game/hero/control/Healthy.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/models/PlayerModelController.h"
#include "game/hero/rig/ShipsControl.h"
#include "game/monsters/weapons/BulletEmitter.h"
#include "support/RunTest.h"
#include "systems/common/Holdings.h"
#include "systems/equipment/EquipManagerV2.h"
#include "systems/equipment/UIArmorManager.h"
#include "systems/pets/PetManager.h"
#include "systems/roles/BulletProperties.h"
#include "systems/roles/RoleManager.h"
#include "systems/spending/PayTools.h"
#include "ui/run/GameRunUI.h"
#include "ui/run/hud/HudWidgets.h"

namespace lumenar {
namespace {

constexpr int kHero = 100, kWeapon = 850, kDevice = 300, kWings = 500, kPet = 31, kMech = 1100;
constexpr PayPos kPos = PayPos::None;

/// What the next run makes of the purse's purchases.
struct Seen {
    int health;
    float gunDamage;
    bool isArmed, hasWings, hasPet;
    bool isWeaponReady, isDeviceReady;  ///< 25 s after their skills were used
    int mechLevel;
};

class BoughtGearInRunTest : public RunTest {
protected:
    BoughtGearInRunTest() {
        showsDisplay = true;
        // Reads the selected pet when the hook runs, not when the fixture is built, so a pet
        // chosen later in the test can still reach the run.
        beforeBoot = [] {
            GameDataManager::setVal(G_DataType::Pet_ID, PetManager::SharedPetManager()->GetSelectedPetId());
        };
    }

    /// The way the hub's panels buy: through the price tables, with a purse that suffices.
    static void BuyEverything() {
        ItemManager& items = *ItemManager::instance;
        items.AddItem(ItemID::Coin, 50'000'000);
        items.AddItem(ItemID::Diamond, 50'000'000);
        // The price of a step stands in the row of the level being left: row 1 pays for level 2,
        // and row 4 for level 5. The levels therefore have to be bought in rising order.
        for (int level = 1; level < 5; ++level) {
            PayTools::UpgradeItem(kHero, RoleManager::instance().getRoleLevelAttr(kHero, level)->upgradePayConfigId,
                                  level + 1, kPos, {});
        }
        for (const int piece : {kWeapon, kDevice, kWings, kPet, kMech}) items.AddItem(piece, 1);
        const auto weapon = EquipManagerV2::instance->GetEquipAttribute(kWeapon);
        // Each step evolves the weapon if it can and otherwise buys upgrade progress. The hundred
        // steps are a bound, not a count of purchases, so steps at the top must be harmless.
        for (int step = 0; step < 100; ++step)
            weapon->IsEvolvable() ? weapon->AddEvoLevel(kPos) : weapon->OnBuyUpgradeCount();
        items.UpgradeItemTo(kDevice, 5);
        UIArmorManager& mechs = *UIArmorManager::instance;
        for (int step = 0; step < 100; ++step)
            mechs.IsEvolve(kMech) ? mechs.OnBuyEvoLevel(kMech, kPos) : mechs.OnBuyUpgradeCount(kMech, kPos);
        // Comes after the pet was added above, since owning it and selecting it are separate
        // steps.
        PetManager::SharedPetManager()->SetSelectedPetId(kPet);
    }

    Seen Look() {
        StartRoad("910_1");
        PlayerModelController& model = *Hero().playerModelCtrl;
        // The last three values are placeholders, filled in below once the skills have been used
        // and the mech has been called.
        Seen seen{Hero().character->healthy->HealthyValue(),
                  model.BulletEmitters.at(0)->roleBulletProCfg->bulletDamage,
                  !model.weapon.empty() && model.weapon[0]->IsActive(),
                  model.objPlayerWings->IsActive(),
                  ShipsControl::instance->isHavePet && ShipsControl::instance->Pet,
                  false,
                  false,
                  0};
        GameRunUI& display = *GameRunUI::instance;
        // The skill button appears some time after the run starts, so using a skill earlier could
        // find the display unfilled.
        EXPECT_TRUE(RunUntil([&] { return display.WeaponSkillBtn->IsActive(); })) << "the display is filled";
        display.UseWeaponSkill();
        // The 25 s lie between the two cool-downs: the plain weapon is still waiting then and the
        // improved one is ready. The device gets its own 25 s, counted from its own use.
        RunSeconds(25);
        seen.isWeaponReady = !display.WeaponSCItem->IsCd();
        display.UseDeviceSkill();
        RunSeconds(25);
        seen.isDeviceReady = !display.DeviceSCItem->IsCd();
        ShipsControl::instance->CallMech();
        RunSeconds(1);
        // Asks the hero for the model again, because the mech takes the place of the model that
        // was read above.
        seen.mechLevel = Hero().playerModelCtrl->BulletEmitters.at(0)->mechProCfg->level;
        return seen;
    }
};

TEST_F(BoughtGearInRunTest, TheNextRunUsesWhatWasBought) {
    // Gives the first run a plain weapon and device, so that its cool-downs can be compared with
    // the improved ones.
    ItemManager::instance->AddItem(kWeapon, 1);
    ItemManager::instance->AddItem(kDevice, 1);
    const Seen before = Look();
    EXPECT_FALSE(before.hasWings);
    EXPECT_FALSE(before.hasPet);
    EXPECT_FALSE(before.isWeaponReady);
    EXPECT_FALSE(before.isDeviceReady);
    // No mech has been given yet, but calling one still works and brings it at level 1.
    EXPECT_EQ(before.mechLevel, 1);

    BuyEverything();
    const Seen after = Look();
    EXPECT_EQ(after.health,
              Hero().character->healthy->hpScale * RoleManager::instance().getRoleLevelAttr(kHero, 5)->blood);
    EXPECT_GT(after.health, before.health);
    EXPECT_GT(after.gunDamage, before.gunDamage);
    EXPECT_TRUE(after.isArmed && after.hasWings && after.hasPet);
    EXPECT_TRUE(after.isWeaponReady && after.isDeviceReady);
    EXPECT_EQ(after.mechLevel, UIArmorManager::instance->GetArmorLevel(kMech));
    // Pins the number as well, since the comparison above would also hold if the purchases had
    // left both sides at a low level.
    EXPECT_EQ(after.mechLevel, 15);
}

}  // namespace
}  // namespace lumenar
