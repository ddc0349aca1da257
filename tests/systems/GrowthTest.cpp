/*
 * Checks how heroes, weapons, devices, pets, wings and mechs are bought, raised and saved, along
 * with the prices, draws and VIP status around them. A test sets exact holdings with Own, acts
 * through a manager or PayTools, and compares holdings, levels or saved keys. Managers are shared
 * instances, so replaced tables count only after Initialize, OnCfgUpdateResult or Restart has made
 * them read the rows again. Item ids run in parallel: index i means hero 100 + i, device 300 + i,
 * wings 500 + i, weapon 850 + i, pet 31 + i and mech 1100 + i.
 */
#include "SystemsTest.h"

#include "core/events/GameEventDispatcher.h"
#include "engine/ui/Label.h"
#include "systems/eggs/OpenEggManager.h"
#include "systems/equipment/DeviceManager.h"
#include "systems/equipment/EquipManagerV2.h"
#include "systems/equipment/UIArmorManager.h"
#include "systems/equipment/UISkillManager.h"
#include "systems/equipment/WingsManager.h"
#include "systems/levels/ModelLevelManager.h"
#include "systems/pets/PetManager.h"
#include "systems/roles/BulletProperties.h"
#include "systems/roles/RoleManager.h"
#include "systems/roles/RolePropertyManager.h"
#include "systems/spending/PayConfigManager.h"
#include "systems/spending/PayLogicManager.h"
#include "systems/spending/PriceItem.h"
#include "systems/vip/VipManager.h"
#include "ui/framework/panels/ImageUtil.h"

namespace lumenar {

namespace {

constexpr PayPos kPos = PayPos::None;
// Held in coins alone, this amount covers everything that GrowEverything buys.
constexpr int kRich = 50'000'000;

// Holds the purchase steps that the tests share. The Grow helpers check nothing and carry on after
// a refused payment, so the same helper serves a rich player, who reaches the top, and a poor one,
// for whom nothing may change.
class Growth : public SystemsTest {
protected:
    // The callback is empty, so a refusal shows only in the holdings afterwards.
    static void Buy(int itemId, int priceId) { PayTools::BuyItem(itemId, priceId, 1, kPos, {}); }

    static void GrowToTop(EvolvingItem& item) {
        // The fixed 100 presses end the loop even when nothing can be paid. With enough money they
        // lead to level 15 and grade 3, and the presses left over must do no harm at the top.
        for (int step = 0; step < 100; ++step) item.IsEvolvable() ? item.AddEvoLevel(kPos) : item.OnBuyUpgradeCount();
    }

    /// The hero, his weapon and his device.
    static void GrowHero(int index) {
        const int hero = 100 + index;
        const auto device = DeviceManager::instance->GetDeviceConfig(index);
        const auto weapon = EquipManagerV2::instance->GetEquipAttribute(index);
        Buy(hero, RoleManager::instance().getRoleAttr(index)->unlockPayConfigId);
        Buy(device->m_DeviceId, device->payConfigId);
        Buy(850 + index, weapon->m_Config->payConfigId);
        // Four upgrades lead from level 1 to 5, each priced by the level it leaves: the step from
        // 4 to 5 looks up the price of level 4 and passes 5 as the target.
        for (int level = 1; level < 5; ++level) {
            PayTools::UpgradeItem(hero, RoleManager::instance().getRoleLevelAttr(hero, level)->upgradePayConfigId,
                                  level + 1, kPos, {});
            PayTools::UpgradeItem(device->m_DeviceId, device->GetLevelUpgradePrice(level), level + 1, kPos, {});
        }
        GrowToTop(*weapon);
    }

    static void GrowPet(int index) {
        const auto pet = PetManager::SharedPetManager()->GetPetAttribute(index);
        Buy(31 + index, pet->m_Config->payConfigId);
        GrowToTop(*pet);
    }

    static void GrowExtras(int index) {
        const auto wings = WingsManager::instance->GetWingsConfig(index);
        Buy(wings->m_WingsId, wings->payConfigId);
        // Wings and imbue both start at 1 and end at 5, so the same four rounds serve both. The
        // imbue needs the weapon's item id, 850 + index, because it is kept under the id as
        // passed.
        for (int level = 1; level < 5; ++level) {
            PayTools::UpgradeItem(wings->m_WingsId, wings->GetLevelUpgradePrice(level), level + 1, kPos, {});
            EquipManagerV2::instance->BuyImbueLevel(850 + index);
        }
    }

    static void GrowMech(int id) {
        UIArmorManager& mechs = *UIArmorManager::instance;
        Buy(id, mechs.GetArmorConfig(id)->buyPrice);
        // Does for a mech what GrowToTop does for an EvolvingItem, but through manager calls that
        // take the id. Evolution is tried first, since a mech at the top of its band only collects
        // steps and keeps its level.
        for (int step = 0; step < 100; ++step)
            mechs.IsEvolve(id) ? mechs.OnBuyEvoLevel(id, kPos) : mechs.OnBuyUpgradeCount(id, kPos);
    }

    static void GrowEverything() {
        // There are seven heroes with a weapon, device and wings each, but only six pets and five
        // mechs, hence the narrower bounds.
        for (int i = 0; i < 7; ++i) {
            GrowHero(i);
            GrowExtras(i);
            if (i < 6) GrowPet(i);
            if (i < 5) GrowMech(1100 + i);
        }
    }

    static void UsePrices() {
        // The rows cover the ways to pay: row 1 takes 10 pieces of item 1040 or 50 diamonds, row 2
        // takes only the fragments, row 3 carries both a coin and a diamond price, and row 4 costs
        // nothing. Id 77, which some tests pass, has no row.
        ReplaceTable("pay_config", R"(<ArrayOfPayConfigItem>
            <Row id="1" priceInDiamond="50" buyInFragmentId="1040" priceInFragment="10"/>
            <Row id="2" buyInFragmentId="1040" priceInFragment="10"/>
            <Row id="3" priceInCoin="1000" priceInDiamond="20"/>
            <Row id="4"/>
        </ArrayOfPayConfigItem>)");
        PayConfigManager::Initialize();
    }
};

TEST_F(Growth, AWeaponIsFoundByItsIndexOrItemIdAndNoneIsOwnedAtFirst) {
    EquipManagerV2& weapons = *EquipManagerV2::instance;
    ASSERT_TRUE(weapons.GetEquipConfig(0));
    EXPECT_EQ(weapons.GetEquipConfig(0), weapons.GetEquipConfig(850));
    EXPECT_EQ(weapons.GetEquipAttribute(3), weapons.GetEquipAttribute(853));
    // The buff lookup goes by item id only: 850 finds a row and index 0 finds none, unlike the two
    // lookups above, which accept either.
    EXPECT_TRUE(weapons.GetBuffConfigById(850));
    EXPECT_FALSE(weapons.GetBuffConfigById(0));
    EXPECT_EQ(EquipManagerV2::GetEquipidByRole(106), 856);
    EXPECT_FALSE(weapons.IsAllWeaponGot() || weapons.IsAnyWeaponGot());
    EXPECT_EQ(weapons.GetLockedEquipId(), (std::vector{850, 851, 852, 853, 854, 855, 856}));
    const Ref<Node> parent = Spawn("<Node/>");
    const Ref<Node> model = weapons.GetEquipModel(856, parent);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Parent(), parent);
}

TEST_F(Growth, EverythingReachesItsTopAndSurvivesARestart) {
    Own(ItemID::Coin, kRich);
    GrowEverything();
    // From here on the checks depend on what was saved, not on what the purchases left in memory.
    Restart();

    EXPECT_TRUE(RoleManager::instance().IsAllRoleUnlock() && EquipManagerV2::instance->IsAllWeaponGot());
    EXPECT_TRUE(DeviceManager::instance->IsAllDeviceGot() && WingsManager::instance->IsAllWingsGot());
    EXPECT_TRUE(PetManager::SharedPetManager()->IsAllPetGot() && UIArmorManager::instance->IsGetAllArmor());
    for (int i = 0; i < 7; ++i) {
        for (const int first : {100, 300, 500}) EXPECT_EQ(Holdings::LevelOf(first + i), 5) << first + i;
        const auto weapon = EquipManagerV2::instance->GetEquipAttribute(i);
        // Level 15 with grade 3 is the end of three bands of five levels: 1 to 5, 6 to 10 and 11
        // to 15.
        EXPECT_EQ(std::pair(weapon->ELevel(), weapon->m_EvoLevel), std::pair(15, 3));
        EXPECT_GT(weapon->GetSkillCD(-1), 5);
        EXPECT_TRUE(EquipManagerV2::instance->IsImbueMax(850 + i));
    }
    for (const auto& pet : PetManager::SharedPetManager()->m_PetAttributeArr) {
        EXPECT_EQ(std::pair(pet->Level(), pet->m_EvoLevel), std::pair(15, 3));
        EXPECT_GT(pet->GetSkillCD(-1, 0), 5);
    }
    for (int id = 1100; id < 1105; ++id) {
        // A mech stores its values the other way round from a weapon or pet: the level of its item
        // is the grade, here 3, while the upgrade level, 15, comes from UIArmorManager. For
        // weapons and pets the item's level is the upgrade level.
        EXPECT_EQ(std::pair(UIArmorManager::instance->GetArmorLevel(id), Holdings::LevelOf(id)), std::pair(15, 3));
    }
    EXPECT_FALSE(Logged("There is no price"));
}

TEST_F(Growth, WithoutMoneyNothingChanges) {
    Own(ItemID::Coin, 1);
    Own(ItemID::Diamond, 1);
    // The first hero's second level is free, so his growth comes before the snapshot. After it,
    // one coin and one diamond must buy nothing.
    GrowHero(0);
    const std::string before = ItemManager::instance->GetItemDataString();
    for (int i = 1; i < 5; ++i) {
        GrowHero(i);
        GrowExtras(i);
        GrowPet(i);
        GrowMech(1100 + i);
        EquipManagerV2::instance->GetEquipAttribute(i)->OneKeyUpgradeEquip(kPos);
        EquipManagerV2::instance->OneKeyImbue(850 + i);
        UIArmorManager::instance->OnBuyOneKeyEvole(1100 + i);
        // An item that is not owned also reads as level 1, so this only rules out upgrades; the
        // comparison of the whole item string after the loop covers the purchases.
        for (const int first : {31, 100, 300, 500, 850, 1100}) EXPECT_EQ(Holdings::LevelOf(first + i), 1);
        EXPECT_EQ(EquipManagerV2::instance->GetImbueLevel(850 + i), 1);
    }
    EXPECT_EQ(ItemManager::instance->GetItemDataString(), before);
}

TEST_F(Growth, OneStarOnEveryLevelPaysForTheFirstHerosKit) {
    for (int level = 1; level <= 30; ++level) {
        // The level has to be the current one before it ends, because the star conditions are then
        // taken from the current level's message. Only the first condition of each level is
        // reported, and the test adds no other money.
        ModelLevelManager::instance()->SetCurLevelID(level);
        ModelLevelManager::instance()->gameOverAndGetReward(
            ModelLevelManager::instance()->getModelLevelMessage()->getStarCondition().front());
    }
    GrowHero(0);
    GrowPet(0);
    // The income of those thirty levels has to reach the very top: level 5 for the hero and his
    // device, 15 for the weapon and the pet.
    for (const auto& [item, top] : {std::pair{100, 5}, {300, 5}, {850, 15}, {31, 15}})
        EXPECT_EQ(Holdings::LevelOf(item), top);
}

TEST_F(Growth, OneKeyJumpsToTheNextGradeAndChargesNothingAtTheTop) {
    Own(ItemID::Diamond, kRich);
    const auto weapon = EquipManagerV2::instance->GetEquipAttribute(850);
    // Starts inside the first band. One press then jumps from 3 to 6 with grade 2, the next to 11
    // with grade 3, and the third finds nothing left to do. The mech's level is not set here, yet
    // it must land on the same values.
    weapon->SetELevel(3);
    int diamonds = 0;
    for (const auto& expected : {std::pair{6, 2}, {11, 3}, {11, 3}}) {
        // Read anew before each press, so after the loop it holds the amount from before the third
        // press, the one that must charge nothing.
        diamonds = Count(ItemID::Diamond);
        weapon->OneKeyUpgradeEquip(kPos);
        UIArmorManager::instance->OnBuyOneKeyEvole(1100);
        EXPECT_EQ(std::pair(weapon->ELevel(), weapon->m_EvoLevel), expected);
        EXPECT_EQ(std::pair(UIArmorManager::instance->GetArmorLevel(1100), Holdings::LevelOf(1100)), expected);
    }
    EXPECT_EQ(Count(ItemID::Diamond), diamonds);
    EXPECT_EQ(EquipAttribute(std::make_shared<EquipConfigV2>()).GetEvoTargetLevel(2), 10) << "the default is \"10_1\"";
}

/// A save whose weapon or pet stands past its band (an older build's, or a damaged one) evolves at one press without
/// falling back to the start of the next band: the levels paid for stay his.
TEST_F(Growth, AOneKeyEvolutionPastTheBandKeepsTheLevel) {
    Own(ItemID::Diamond, kRich);
    const auto weapon = EquipManagerV2::instance->GetEquipAttribute(850);
    const auto pet = PetManager::SharedPetManager()->GetPetAttribute(31);
    struct Piece {
        int itemId;
        EvolvingItem* piece;
        std::function<void()> press;
    };
    // The pointers and lambdas borrow from weapon and pet, which outlive the array. The lambdas
    // let one loop drive two one-key methods with different names.
    const Piece pieces[] = {{850, weapon.get(), [&] { weapon->OneKeyUpgradeEquip(kPos); }},
                            {31, pet.get(), [&] { pet->OneKeyUpgradePet(kPos); }}};
    for (const auto& [itemId, piece, press] : pieces) {
        Own(itemId, 1);
        // Raising the item directly bypasses the evolution: the level becomes the maximum while
        // m_EvoLevel stays at 1, as the assertion confirms.
        ItemManager::instance->UpgradeItemTo(itemId, piece->GetMaxLevel());
        ASSERT_EQ(piece->m_EvoLevel, 1) << itemId;
        const int diamonds = Count(ItemID::Diamond);
        press();
        // A press from within the first band would lead to level 6. Here the level must stay at
        // the maximum while only the grade moves on to 2.
        EXPECT_EQ(std::pair(Holdings::LevelOf(itemId), piece->m_EvoLevel), std::pair(piece->GetMaxLevel(), 2))
            << itemId;
        EXPECT_LT(Count(ItemID::Diamond), diamonds) << itemId << " pays for the grade";
    }
}

TEST_F(Growth, AnImbueStaysBetweenOneAndFiveAndIsKeptUnderTheIdAsPassed) {
    EquipManagerV2& weapons = *EquipManagerV2::instance;
    // The listener is a plain function pointer, so its lambda cannot capture and records into a
    // static. The static outlives the test, so without the clear a repeated run in the same
    // process would start with old entries.
    static std::vector<int> raised;
    raised.clear();
    void (*const record)(const GameEvent&) = [](const GameEvent& event) {
        raised.push_back(static_cast<const EquipImbueUpEvent&>(event).equipId);
    };
    GameEventDispatcher::addListener(EquipImbueUpEvent::Evt_Tag, record);
    // 1 + 9 is cut to 5. Only id 850 rises: index 0, which names the same weapon in other lookups,
    // still reads 1.
    weapons.AddImbueLevel(850, 9);
    EXPECT_EQ(std::pair(weapons.GetImbueLevel(850), weapons.GetImbueLevel(0)), std::pair(5, 1));
    const auto buff = weapons.GetBuffConfigById(850);
    ASSERT_TRUE(buff);
    EXPECT_EQ(weapons.GetNextBuffDamage(850), buff->damages.back()) << "past the top reads the last entry";
    Own(ItemID::Coin, kRich);
    Own(ItemID::Diamond, kRich);
    weapons.BuyImbueLevel(850);
    weapons.OneKeyImbue(850);
    EXPECT_EQ(std::pair(Count(ItemID::Coin), Count(ItemID::Diamond)), std::pair(kRich, kRich))
        << "nothing is sold at the top";
    // 5 - 9 stops at 1, the lower bound.
    weapons.AddImbueLevel(850, -9);
    GameEventDispatcher::removeListener(EquipImbueUpEvent::Evt_Tag, record);
    EXPECT_EQ(weapons.GetImbueLevel(850), 1);
    // Two events for two AddImbueLevel calls: the purchases tried at the top announce nothing.
    EXPECT_EQ(raised, (std::vector{850, 850}));
}

TEST_F(Growth, AWeaponsStepsAndGradeAreSavedUnderItsIdAndEachChangeIsAnnounced) {
    Own(ItemID::Coin, kRich);
    Own(ItemID::Diamond, kRich);
    Own(850, 1);
    const auto weapon = EquipManagerV2::instance->GetEquipAttribute(0);
    ASSERT_TRUE(weapon && weapon->GetNowEquipLevel());
    static std::vector<int> raised;
    raised.clear();
    void (*const record)(const GameEvent&) = [](const GameEvent& event) {
        raised.push_back(static_cast<const EquipUpgradeEvent&>(event).equipId);
    };
    GameEventDispatcher::addListener(EquipUpgradeEvent::Evt_Tag, record);

    const int level = weapon->ELevel();
    // The row handed out is the live one, so setting its count to 3 makes three presses one level,
    // whatever the table says. The saved counter goes 1, 2 and back to 0 as the level rises.
    weapon->GetNowEquipLevel()->upgradeCount = 3;
    for (const auto& [steps, saved, levelNow] : {std::tuple{1, 1, level}, {2, 2, level}, {3, 0, level + 1}}) {
        weapon->OnBuyUpgradeCount();
        EXPECT_EQ(std::pair(PlayerUtils::GetInt("UIEquipUpgradeCount850"), weapon->ELevel()), std::pair(saved, levelNow))
            << steps;
    }

    // Puts the weapon at the top of its first band with one step on the counter. Evolving must
    // lift it by one level into the next band, set grade 2 and clear that step.
    weapon->SetELevel(weapon->GetEvoTargetLevel(1));
    weapon->SetUpgradeCount(1);
    ASSERT_TRUE(EquipManagerV2::instance->IsEquipEvolvable(850));
    weapon->AddEvoLevel(kPos);
    GameEventDispatcher::removeListener(EquipUpgradeEvent::Evt_Tag, record);
    EXPECT_EQ(std::tuple(weapon->ELevel(), weapon->m_EvoLevel, weapon->UpgradeCount()),
              std::tuple(weapon->GetEvoTargetLevel(1) + 1, 2, 0));
    EXPECT_EQ(PlayerUtils::GetInt("EquipAttribute.m_EvoLevel850"), 2);
    // The weapon was fetched by index 0, yet each of the four events carries item id 850, the same
    // number that ends its saved keys.
    EXPECT_EQ(raised, (std::vector{850, 850, 850, 850}));
}

TEST_F(Growth, AGunsValuesAreACopyOfTheFirstRowOfItsOwnerAndLevel) {
    ReplaceTable("RoleBulletPropertysConfig", R"(<Rows>
        <Row roleId="1" level="2" bulletDamage="5.25" bulletOffsets="1,-1" minCdTime="0.5"/>
        <Row roleId="1" level="2" bulletDamage="9"/></Rows>)");
    ReplaceTable("MechPropertysConfig", R"(<Rows><Row mechId="1" level="11" bulletDamage="3.5"/>
        <Row mechId="1" level="11" bulletDamage="4"/></Rows>)");
    RoleBulletPropertyManager& guns = *RoleBulletPropertyManager::instance;
    MechPropertyManager& mechGuns = *MechPropertyManager::instance;
    // The replacement has no row for role 1 at level 1, so finding one after this call shows that
    // the old rows are still loaded. Once the matching table name is passed, the same lookup comes
    // back empty.
    guns.OnCfgUpdateResult("MechPropertysConfig");
    ASSERT_TRUE(guns.GetBulletPropertyConfig(1, 1)) << "another table's update leaves the rows alone";
    guns.OnCfgUpdateResult("RoleBulletPropertysConfig");
    mechGuns.OnCfgUpdateResult("MechPropertysConfig");

    auto row = guns.GetBulletPropertyConfig(1, 2);
    ASSERT_TRUE(row);
    EXPECT_EQ(std::tuple(row->level, row->bulletDamage, row->bulletOffsets, row->minCdTime),
              std::tuple(2, 5.25f, "1,-1", 0.5f));
    // Changes only the returned copy; the fresh lookup on the next line must still give 5.25, from
    // the first of the two rows for role 1 at level 2.
    row->bulletDamage = 0;
    EXPECT_EQ(guns.GetBulletPropertyConfig(1, 2)->bulletDamage, 5.25f);
    EXPECT_FALSE(guns.GetBulletPropertyConfig(1, 1) || guns.GetBulletPropertyConfig(1, 3)) << "no nearest level";
    EXPECT_FALSE(mechGuns.GetMechPropertyConfig(1, 10));
    // The first row, 3.5, wins over the second, 4. If there were no row, value_or would supply a
    // default one, so the comparison would be made without reading an empty optional.
    EXPECT_EQ(mechGuns.GetMechPropertyConfig(1, 11).value_or(MechLevelPropertyConfig{}).bulletDamage, 3.5f);
}

TEST_F(Growth, ABuyTakesFragmentsFirstAndThenOneCurrency) {
    UsePrices();
    // An empty answer means that the callback is not called. Ten fragments pay even when 50
    // diamonds are at hand; nine stay untouched and the diamonds pay. Row 3 goes by its coins
    // alone: 999 coins are refused although 99 diamonds would cover its diamond price. A missing
    // price and an unknown item are both refused, with nothing taken.
    const struct {
        int item, price;
        std::array<int, 3> before, after;  // fragments, diamonds, coins
        std::optional<bool> answer;
    } cases[] = {
        {21, 1, {10, 50, 0}, {0, 50, 0}, true},      {21, 1, {9, 50, 0}, {9, 0, 0}, true},
        {21, 1, {9, 49, 0}, {9, 49, 0}, false},      {21, 2, {9, 99, 99}, {9, 99, 99}, {}},
        {21, 3, {0, 99, 999}, {0, 99, 999}, false},  {21, 4, {0, 0, 0}, {0, 0, 0}, true},
        {21, 77, {10, 99, 99}, {10, 99, 99}, false}, {7777, 1, {10, 50, 0}, {10, 50, 0}, false},
    };
    for (const auto& test : cases) {
        // All four holdings are set again, since whatever one case leaves behind could pay for the
        // next.
        Own(21, 0);
        Own(1040, test.before[0]);
        Own(ItemID::Diamond, test.before[1]);
        Own(ItemID::Coin, test.before[2]);
        std::optional<bool> answer;
        PayTools::BuyItem(test.item, test.price, 1, kPos, [&](bool result) { answer = result; });
        EXPECT_EQ(answer, test.answer) << test.price;
        EXPECT_EQ((std::array{Count(1040), Count(ItemID::Diamond), Count(ItemID::Coin)}), test.after) << test.price;
        // An empty optional does not equal true, so the unanswered case expects no item, just like
        // a refusal.
        EXPECT_EQ(Count(21), test.answer == true ? 1 : 0);
    }

    Own(ItemID::Coin, 1000);
    // An unknown item must neither call back nor cost anything: the unlock of hero 104 that
    // follows needs the full 1000 coins.
    PayTools::UpgradeItem(7777, 3, 2, kPos, [](bool) { ADD_FAILURE(); });
    PayLogicManager::dealUnlock(PayConfigManager::getPayConfig(3), 104, 1, kPos, {});
    EXPECT_EQ(std::pair(Count(104), Count(ItemID::Coin)), std::pair(1, 0));
}

TEST_F(Growth, AReasonDrivenPaymentGrantsOnlyWhatItsReasonAsks) {
    UsePrices();
    using Deal = void (*)(const PayLogicManager::Price&, int, int, PayPos, const CallBack_Void_B&);
    // Item 104 starts each case at level 4, so a change stands out. dealQuickUpgrade writes the
    // level it is given, even downward from 4 to 2. The paid dealUpgrade with 3 and dealBuy with 5
    // leave 4 in place, and dealUnlock adds the missing item but does not apply its 9.
    const struct {
        Deal deal;
        int price, level, count, coins;
        std::array<int, 3> after;  // count, level, coins
        std::optional<bool> answer;
    } cases[] = {
        {PayLogicManager::dealUpgrade, 3, 3, 1, 1000, {1, 4, 0}, true},
        {PayLogicManager::dealUpgrade, 3, 6, 1, 999, {1, 4, 999}, false},
        {PayLogicManager::dealQuickUpgrade, 3, 2, 1, 1000, {1, 2, 0}, true},
        {PayLogicManager::dealBuy, 3, 5, 1, 1000, {1, 4, 0}, true},
        {PayLogicManager::dealUnlock, 4, 9, 0, 0, {1, 4, 0}, true},
        {PayLogicManager::dealUnlock, 2, 9, 0, 0, {0, 4, 0}, {}},
    };
    for (const auto& test : cases) {
        Own(104, test.count);
        ItemManager::instance->UpgradeItemTo(104, 4);
        Own(ItemID::Coin, test.coins);
        // With no fragments, row 2 cannot be paid, so the last case gets neither the item nor an
        // answer.
        Own(1040, 0);
        std::optional<bool> answer;
        test.deal(PayConfigManager::getPayConfig(test.price), 104, test.level, kPos, [&](bool result) { answer = result; });
        EXPECT_EQ(answer, test.answer) << test.price << " " << test.level;
        EXPECT_EQ((std::array{Count(104), Holdings::LevelOf(104), Count(ItemID::Coin)}), test.after) << test.level;
    }
    Own(104, 0);
    ItemManager::instance->UpgradeItemTo(104, 0);
    // A null row passed straight to dealUnlock grants the item for nothing, whereas BuyItem
    // refuses a price id that has no row.
    PayLogicManager::dealUnlock(nullptr, 104, 5, kPos, {});
    EXPECT_EQ(std::pair(Count(104), Holdings::LevelOf(104)), std::pair(1, 1)) << "a missing row is free";
}

TEST_F(Growth, APriceReadsFreeOnlyWhenItIs) {
    UsePrices();
    Own(1040, 3);
    // The attribute values name nodes within the same snippet. F serves twice: as the object that
    // is shown or hidden and as the node that holds the fragment text.
    const auto widget = Spawn(R"(<Node><PriceItem num="N" icon="I" fragObj="F" fragNumText="F"/>
        <Node name="N"><Label/></Node><Node name="I"><Picture/></Node><Node name="F"><Label/></Node></Node>)")
                            ->Get<PriceItem>();
    // Row 3 shows its 1000 coins and not its 20 diamonds. 免费 means free and appears only for row
    // 4; the missing row 77 stays blank, so it cannot pass for a gift. Row 2 has to come last,
    // because the fragment text checked after the loop, 3 held of 10 needed, is the one it leaves.
    for (const auto& [price, text, hasFragments] :
         {std::tuple{3, "1000", false}, {4, "免费", false}, {77, "", false}, {2, "", true}}) {
        widget->Refresh(price);
        EXPECT_EQ(widget->num->text, text);
        EXPECT_EQ(widget->fragObj->IsActive(), hasFragments);
    }
    EXPECT_EQ(widget->fragNumText->text, "3/10");
}

TEST_F(Growth, TheFirstHerosSecondLevelIsFreeAndAnUpgradeGrantsOnlyWhereItSaysSo) {
    UsePrices();
    Own(ItemID::Coin, 1000);
    int answers = 0;
    // A true answer adds 1 and a false one adds 0.
    const auto answer = [&](bool result) { answers += result; };
    // Each round asks for the 1000 coins of row 3. Target 2 leaves them alone, target 3 spends
    // them, and target 4 finds none, so the level stays at 3.
    for (const auto& [target, coins] : {std::pair{2, 1000}, {3, 0}, {4, 0}}) {
        PayTools::UpgradeItem(100, 3, target, kPos, answer);
        EXPECT_EQ(std::pair(Holdings::LevelOf(100), Count(ItemID::Coin)), std::pair(std::min(target, 3), coins));
    }
    EXPECT_EQ(answers, 2) << "an upgrade that is not paid does not answer";

    Own(ItemID::Coin, 2000);
    Own(300, 0);
    Own(301, 0);
    // The three calls grant different things. UpgradeMaxItem gives the item and the level it is
    // passed. UpgradeMaxLevel, free through row 4, leaves the count at 0 and ends at level 4 when
    // passed 3. UnLockItem hands over two pieces. The two calls that use row 3 spend the 2000
    // coins.
    PayTools::UpgradeMaxItem(300, 3, 4, kPos, answer);
    PayTools::UpgradeMaxLevel(301, 4, 3, kPos, answer);
    PayTools::UnLockItem(302, 3, 2, kPos, answer);
    EXPECT_EQ(std::tuple(Count(300), Holdings::LevelOf(300), Count(301), Holdings::LevelOf(301)),
              std::tuple(1, 4, 0, 4));
    EXPECT_EQ(std::pair(Count(302), Count(ItemID::Coin)), std::pair(2, 0));
    EXPECT_EQ(answers, 5);
}

TEST_F(Growth, AHeroIsTheSameByIndexOrItemIdAndOnlyHisOwnBonusesApply) {
    RoleManager& roles = RoleManager::instance();
    EXPECT_EQ(roles.getRoleAttr(3), roles.getRoleAttr(103));
    EXPECT_EQ(RoleManager::GetHalfBodySprite(103), "lumenar_role_4");
    // With the item's level at 0 the manager still has to answer level 1 for the hero, and he
    // stays locked until the item is owned.
    ItemManager::instance->UpgradeItemTo(103, 0);
    EXPECT_EQ(std::pair(roles.GetRoleLevel(3), roles.IsRoleUnlock(3)), std::pair(1, false));
    Own(103, 1);
    EXPECT_TRUE(roles.IsRoleUnlock(3));

    // The last case leaves hero 100 as the current one, and the level checks after this loop rely
    // on that. PlayerResurrectAdd(1) is false in all four cases, so hero 105 revives only when 0
    // is passed.
    const struct {
        int role;
        float score, drops;
        bool revives;
    } cases[] = {{102, 0.3f, 0, false}, {103, 0, 0.3f, false}, {105, 0, 0, true}, {100, 0, 0, false}};
    for (const auto& test : cases) {
        GameDataManager::setVal(G_DataType::Role_Id, test.role);
        EXPECT_EQ(std::pair(roles.PlayerScoreAdd(), roles.PlayerItemDropAdd()), std::pair(test.score, test.drops));
        EXPECT_EQ(std::pair(roles.PlayerResurrectAdd(0), roles.PlayerResurrectAdd(1)), std::pair(test.revives, false));
    }
    // IsCruRoleMaxLevel answers true at level 4 and false at 5, so callers must read it as "the
    // current hero can still rise".
    for (const auto& [level, canRise] : {std::pair{4, true}, {5, false}}) {
        ItemManager::instance->UpgradeItemTo(100, level);
        EXPECT_EQ(roles.IsCruRoleMaxLevel(), canRise) << level;
    }
    for (int hero = 100; hero < 105; ++hero) ItemManager::instance->UpgradeItemTo(hero, 5);
    EXPECT_TRUE(roles.IsAllRoleUpgradeToMax()) << "the sixth and seventh heroes do not count";

    // The order matters, because Logged searches all lines of the test: the call that stays silent
    // has to be checked before the one that writes the line.
    roles.GetPlayerModel(106);
    EXPECT_FALSE(Logged("try to get modelid"));
    roles.GetPlayerPrefab(106);
    EXPECT_TRUE(Logged("try to get modelid 106"));
}

TEST_F(Growth, AHerosLevelRowsSkipWhatIsNotANumber) {
    // The x is dropped and the remaining rows close up: 11 becomes level 1 and 13 level 2. Level 2
    // therefore reads blood 9 and level 3 does not exist. Both the bad entry and the missing level
    // leave a line in the log.
    ReplaceTable("roleAttrs", R"(<Rows><Row roleId="100" levelInfoIdsStr="11,x,13"/></Rows>)");
    ReplaceTable("roleLevelAttrs", R"(<Rows><Row id="11" blood="3"/><Row id="13" blood="9"/></Rows>)");
    RoleManager::instance().Initialize();
    EXPECT_TRUE(Logged("解析人物等级信息出错"));
    ASSERT_TRUE(RoleManager::instance().getRoleLevelAttr(0, 2));
    EXPECT_EQ(RoleManager::instance().getRoleLevelAttr(0, 2)->blood, 9);
    EXPECT_FALSE(RoleManager::instance().getRoleLevelAttr(100, 3));
    EXPECT_TRUE(Logged("没有找到角色ID为 ： 100,等级 3 的等级属性"));
}

TEST_F(Growth, VipIsOneStatusThatReadsTheFirstRowWhateverItsLevel) {
    // The rows stand in reverse order, yet message 0 is the one of level 1, and its bonuses are
    // those that apply. Its list names 1 twice, and the later value, 6%, wins. The time bonus has
    // no entry and reads as empty text.
    ReplaceTable("VipLevelMessage", R"(<Rows><Row level="2" name="second"/>
        <Row level="1" name="first" Act_Attributes_Str="0_10%,1_5%,1_6%,7_1" rewardPackageModelId="104"/></Rows>)");
    VipManager& vip = *VipManager::instance;
    vip.Initialize();
    EXPECT_EQ(std::tuple(vip.hasNextLevel(), vip.GetRemainLevel(), vip.getBuffCoinAdd()), std::tuple(true, 2, "0"));
    // Two calls raise the item to level 2, but its count and getVipLevel stay at 1, and the
    // reward, item 104, arrives once.
    vip.levelUp();
    vip.levelUp();
    EXPECT_EQ(std::tuple(Count(ItemID::VIP), Holdings::LevelOf(ItemID::VIP), vip.getVipLevel()), std::tuple(1, 2, 1));
    EXPECT_EQ(std::pair(vip.hasNextLevel(), vip.GetRemainLevel()), std::pair(true, 1));
    EXPECT_EQ(std::pair(Count(104), Holdings::LevelOf(104)), std::pair(1, 1));
    EXPECT_EQ(std::tuple(vip.getBuffCoinAdd(), vip.getBuffScoreAdd(), vip.getBuffPropTimeAdd()),
              std::tuple("10%", "6%", ""));
    EXPECT_EQ(vip.getVIPShowMessage(0).levelName, "first");
    EXPECT_EQ(vip.getVIPShowMessage(1).time, "终身");
    // 终身 means for life: after 400 days and a fresh load the status still holds, although the
    // remaining time reads 0.
    PassDays(400);
    vip.LoadConfig();
    EXPECT_EQ(std::pair(vip.getVipLevel(), vip.getVipRemainTime()), std::pair(1, 0));
}

TEST_F(Growth, AMechAtTheTopOfItsBandSavesItsStepsUntilItEvolves) {
    Own(ItemID::Coin, kRich);
    UIArmorManager& mechs = *UIArmorManager::instance;
    Own(1100, 1);
    // Level 5 is the top of the first band, so paid steps gather on the counter, 1 and then 2,
    // without a new level. The evolution then leads to level 6 and clears them.
    mechs.SetWeaponLevel(1100, 5);
    for (const int steps : {1, 2}) {
        mechs.OnBuyUpgradeCount(1100, kPos);
        EXPECT_EQ(std::pair(mechs.GetArmorLevel(1100), mechs.GetUpgradeCount(1100)), std::pair(5, steps));
    }
    mechs.OnBuyEvoLevel(1100, kPos);
    EXPECT_EQ(std::tuple(mechs.GetArmorLevel(1100), mechs.GetUpgradeCount(1100), mechs.GetEvoLevel(1100)),
              std::tuple(6, 0, 2));
    // Passing -1 asks for the mech's current level, which is 6 by now.
    EXPECT_EQ(mechs.GetLevelCD(1100, -1), mechs.GetLevelCD(1100, 6));
    // The item's level is the mech's grade, so this sets the top grade, 3, and leaves the upgrade
    // level at 6. Neither of the evolve calls that follow may change anything or take coins.
    ItemManager::instance->UpgradeItemTo(1100, 3);
    const int coins = Count(ItemID::Coin);
    mechs.AddEvoLevel(1100);
    mechs.OnBuyEvoLevel(1100, kPos);
    EXPECT_EQ(std::tuple(mechs.GetArmorLevel(1100), mechs.GetEvoLevel(1100), Count(ItemID::Coin)),
              std::tuple(6, 3, coins));
    EXPECT_EQ(UIArmorManager::GetQualitySprite(5), "pt_sji");
}

TEST_F(Growth, PropertiesStopAtTheirTopAndReportAnUnpaidUpgrade) {
    const auto hero = RolePropertyManager::instance->GetRoleProperty(106);
    // Far more experience than the levels need: the level stops at the top, and 3900 is what
    // remains on the counter.
    hero->AddExperence(1'000'000);
    EXPECT_EQ(std::pair(hero->GetRoleLevel(), hero->Experience()), std::pair(hero->MaxLvel(), 3900));
    EXPECT_FALSE(hero->OnekeyUpgradeProperty(106, kPos));
    Own(ItemID::Coin, kRich);
    EXPECT_TRUE(hero->OnekeyUpgradeProperty(106, kPos));
    // Further steps must not carry attack past the top level.
    hero->AddUpgradeCount(9, RolePropertyId::attack);
    EXPECT_EQ(hero->GetPropertyLevel(RolePropertyId::attack), hero->MaxLvel());
}

TEST_F(Growth, PropertiesAreReadFromTheirSavedKeysWithTheirDefaults) {
    const auto hero = RolePropertyManager::instance->GetRoleProperty(103);
    EXPECT_EQ(hero->FightValue(), 20);
    EXPECT_EQ(hero->GetPropertyLevel(RolePropertyId::critRate), 1);
    EXPECT_EQ(std::pair(hero->GetRoleLevel(), hero->Experience()), std::pair(1, 0));
    // These property keys begin with the hero's id and end with the property's, 1 for crit rate,
    // so they belong to one hero. The level and experience keys carry no hero id, and the manager
    // reads the same values without being given a hero.
    PlayerUtils::Save("103ROLEPROPERTY1", 4);
    PlayerUtils::Save("103PropertyUpgradeCount1", 2);
    PlayerUtils::Save("roleLvelInProperty", 3);
    PlayerUtils::Save("rolePropertyExperence", 7);
    PlayerUtils::Save("103RoleFightValue", 60);
    // The hero was fetched before the keys were written and must still see the new values, so they
    // cannot be cached in him when he is loaded.
    EXPECT_EQ(hero->GetPropertyLevel(RolePropertyId::critRate), 4);
    EXPECT_EQ(hero->GetUpgradeCount(RolePropertyId::critRate), 2);
    EXPECT_EQ(RolePropertyManager::instance->GetRoleLevel(), 3);
    EXPECT_EQ(RolePropertyManager::instance->GetExperence(), 7);
    // A gain of 100 counts as 45 here, so 60 becomes 105.
    hero->AddFightValue(100);
    EXPECT_EQ(hero->FightValue(), 60 + 45);
}

TEST_F(Growth, PropertyExperienceCarriesOverAndTheTopUpgradeFillsTheCounter) {
    const auto hero = RolePropertyManager::instance->GetRoleProperty(100);
    const int first = hero->GetLvelPropertyByLevel(1)->experence;
    // Stops 50 short of the second level. The next 100 cross the line, and the 50 beyond it carry
    // over as the new experience.
    hero->AddExperence(first - 50);
    EXPECT_EQ(std::pair(hero->GetRoleLevel(), hero->Experience()), std::pair(1, first - 50));
    hero->AddExperence(100);
    EXPECT_EQ(std::pair(hero->GetRoleLevel(), hero->Experience()), std::pair(2, 50));
    const int last = hero->MaxLvel() - 1;
    PlayerUtils::Save("100ROLEPROPERTY0", last);
    // Hands in all the steps of the last level at once. On reaching the top the counter stands at
    // 8, whereas the level-up below the top at the end of the next test resets it to 0.
    hero->AddUpgradeCount(hero->GetLvelPropertyByLevel(last)->upgradeCount, RolePropertyId::attack);
    EXPECT_EQ(hero->GetPropertyLevel(RolePropertyId::attack), hero->MaxLvel());
    EXPECT_EQ(hero->GetUpgradeCount(RolePropertyId::attack), 8);
}

TEST_F(Growth, TheOneKeyUpgradePaysEveryOpenPropertyUpToTheSystemsLevelAtADiscount) {
    // Four levels; crit rate costs diamonds, the last two properties open only at level 9.
    RolePropertyConfig hero{.roleId = 900, .unLevel = {0, 1, 2, 9, 9}};
    for (const auto& [level, upgrades, coins] : {std::tuple{1, 1, 100}, {2, 2, 200}, {3, 3, 300}, {4, 1, 400}}) {
        // A price is an item id and a count: 2_100 means 100 coins, and 1_2 means 2 diamonds. The
        // level rows need 1, 2, 3 and 1 steps, and a step costs 100 to 400 coins.
        const std::string price = fmt::format("2_{}", coins);
        hero.pConfigs.push_back({.level = level, .upgradeCount = upgrades, .attackValue = 10.f * level,
                                 .attackPrice = price, .critRatePrice = "1_2", .critDemagePrice = price,
                                 .propDurationPrice = price, .coinAdditionPrice = price});
    }
    static std::vector<int> raised;
    raised.clear();
    void (*const record)(const GameEvent&) = [](const GameEvent& event) {
        raised.push_back(static_cast<const UI_RolePropertyUpgradeEvent&>(event).propertyId);
    };
    GameEventDispatcher::addListener(UI_RolePropertyUpgradeEvent::Evt_Tag, record);

    // The system's level opens ids 0 to 2 and also caps them at 3, although the table has four
    // levels. Attack starts at its default level 1 with one step saved, crit rate at 2, and crit
    // damage already at the cap with two steps.
    PlayerUtils::Save("roleLvelInProperty", 3);
    hero.SetPropertyLevel(RolePropertyId::critRate, 2);
    hero.SetPropertyLevel(RolePropertyId::critDemage, 3);
    PlayerUtils::Save("900PropertyUpgradeCount0", 1);
    PlayerUtils::Save("900PropertyUpgradeCount2", 2);
    // The repeated call must also leave the counter alone: the 2 saved just above is still there
    // afterwards.
    hero.SetPropertyLevel(RolePropertyId::critDemage, 3);
    EXPECT_EQ(raised, (std::vector{1, 2})) << "setting the saved level again announces nothing";
    EXPECT_EQ(hero.GetUpgradeCount(RolePropertyId::critDemage), 2);

    const RoleProperty critRate = hero.GetRoleProperty(RolePropertyId::critRate);
    EXPECT_EQ(std::tuple(critRate.level, critRate.upgradeCount, critRate.unlockLevel, critRate.Name),
              std::tuple(2, 2, 1, std::string("暴击率")));
    EXPECT_EQ(std::pair(critRate.GetPriceItem().itemId, critRate.GetPriceItem().Count()), std::pair(1, 2));
    EXPECT_EQ(hero.GetPropertyAdd(RolePropertyId::attack), 10.f);
    // Crit damage is missing because it already stands at 3, the system's level, and ids 3 and 4
    // because they are not open yet.
    EXPECT_EQ(hero.GetUnMaxProperty(), (std::vector{0, 1}));
    // Attack: 100 × 1 + 200 × 2 coins; crit rate: 2 diamonds × 2 upgrades, a diamond counted as 1000 coins.
    EXPECT_EQ(hero.GetOneKeyUpgradePrice(), 500 + 4000);
    // Each open property's counter comes off, even one that has nothing left to pay.
    EXPECT_EQ(hero.GetOnekeyUpgradeCount(), (1 + 2 - 1) + 2 - 2);

    raised.clear();
    // The full price of 4500 is charged at 80%, which is 3600, and wholly in coins, even the share
    // that crit rate prices in diamonds. One coin less must refuse the whole upgrade and leave
    // coins, level and fight value as they were.
    Own(ItemID::Coin, 3599);
    EXPECT_FALSE(hero.OnekeyUpgradeProperty(900, kPos));
    EXPECT_EQ(std::tuple(Count(ItemID::Coin), hero.GetPropertyLevel(RolePropertyId::attack), hero.FightValue()),
              std::tuple(3599, 1, 4005));
    Own(ItemID::Coin, 3600);
    EXPECT_TRUE(hero.OnekeyUpgradeProperty(900, kPos));
    GameEventDispatcher::removeListener(UI_RolePropertyUpgradeEvent::Evt_Tag, record);
    // One event for each property that rises, not for each level: attack climbs from 1 to 3 and
    // appears once.
    EXPECT_EQ(raised, (std::vector{0, 1}));
    EXPECT_EQ(Count(ItemID::Coin), 0);
    EXPECT_EQ(hero.FightValue(), 4005 + 1350 + 15);
    // Attack keeps the step it had on its counter, crit damage keeps its level and both steps, and
    // id 3, which is not open, stays at level 1.
    for (const auto& [id, level, counter] : {std::tuple{0, 3, 1}, {1, 3, 0}, {2, 3, 2}, {3, 1, 0}}) {
        EXPECT_EQ(std::pair(hero.GetPropertyLevel(id), hero.GetUpgradeCount(id)), std::pair(level, counter)) << id;
    }
    // The answer is true although id 3 stands at 1 and the table goes on to level 4: it is enough
    // that the open properties have reached the system's level.
    EXPECT_TRUE(hero.IsAllPropertyMaxLevel());

    // Two single upgrades fill the counter of a level that needs two.
    hero.SetPropertyLevel(RolePropertyId::propDuration, 2);
    hero.AddUpgradeCount(1, RolePropertyId::propDuration);
    EXPECT_EQ(std::pair(hero.GetPropertyLevel(3), hero.GetUpgradeCount(3)), std::pair(2, 1));
    hero.AddUpgradeCount(1, RolePropertyId::propDuration);
    EXPECT_EQ(std::pair(hero.GetPropertyLevel(3), hero.GetUpgradeCount(3)), std::pair(3, 0));
}

TEST_F(Growth, TheTopFightValueSumsTheLastEntryOfEveryList) {
    FightValueConfig row{.BaseValue = "50,100", .PetAddition = "20", .DeviceAddition = "5,30",
                         .WeaponAddition = "10,20,40", .WingsAddition = "10"};
    // The lists arrive as text and have to be parsed before the getters are used. The total is 100
    // + 20 + 30 + 40 + 10 = 200. Single lookups count from 1, so GetWeaponAddition(2) gives the
    // middle entry, 20.
    row.InitData();
    EXPECT_EQ(row.GetTotalValue(), 200.f);
    EXPECT_EQ(std::pair(row.GetBaseValue(1), row.GetWeaponAddition(2)), std::pair(50.f, 20.f));
}

TEST_F(Growth, EveryGunHasARowAndEveryItemAnIcon) {
    for (int owner = 1; owner <= 7; ++owner) {
        for (int level = 1; level <= 15; ++level) {
            // Mech rows run to level 15 for owners 1 to 7, while the role guns stop at 5. A
            // missing mech row makes value() throw, which fails the test as well.
            EXPECT_GT(MechPropertyManager::instance->GetMechPropertyConfig(owner, level).value().minCdTime, 0);
            EXPECT_EQ(RoleBulletPropertyManager::instance->GetBulletPropertyConfig(owner, level).has_value(),
                      level <= 5);
        }
    }
    for (const Item& item : ItemManager::instance->getItems())
        EXPECT_TRUE(ImageUtil::HasImage(item.spriteName)) << item.name;
}

TEST_F(Growth, EveryMechsMainSkillHasItsInterfaceRow) {
    const UISkillManager& skills = *UISkillManager::instance;
    for (int mech = 1100; mech <= 1104; ++mech) {
        const int skillId = UIArmorManager::instance->GetArmorConfig(mech)->mainSkillId;
        const auto skill = skills.GetSkillConfig(skillId);
        // Ends the test before a missing row is read, and names the mech that lacks it.
        ASSERT_TRUE(skill) << mech;
        EXPECT_EQ(skill->skillId, skillId);
        EXPECT_FALSE(skill->skillName.empty()) << mech;
    }
    EXPECT_FALSE(skills.GetSkillConfig(-1));
}

TEST_F(Growth, DevicesAndWingsReadTheirLevelListsAtTheNearerEndAndAnswerForTheCurrentHero) {
    DeviceManager& devices = *DeviceManager::instance;
    WingsManager& allWings = *WingsManager::instance;
    const auto device = devices.GetDeviceConfig(2);
    const auto wings = allWings.GetWingsConfig(3);
    ASSERT_TRUE(device && wings);
    EXPECT_EQ(device, devices.GetDeviceConfig(302));
    EXPECT_EQ(wings, allWings.GetWingsConfig(503));
    // The shipped third device: cool-downs 44, 37, 31, 25 and 19, prices 311 to 314; its wings cost 511 to 514.
    for (const auto& [level, coolDown, price] : {std::tuple{0, 44, 311}, {1, 44, 311}, {3, 31, 313}, {4, 25, 314},
                                                 {5, 19, 314}, {9, 19, 314}}) {
        EXPECT_EQ(device->GetLevelCd(level), coolDown) << level;
        // A level outside a list reads the nearer end, so 0 counts as 1 and 9 as the last. With
        // five cool-downs but four prices, level 5 moves on to a cool-down of 19 while the price
        // stays at 314.
        EXPECT_EQ(device->GetLevelUpgradePrice(level), price) << level;
        EXPECT_EQ(wings->GetLevelUpgradePrice(level), price + 200) << level;
    }
    EXPECT_EQ(wings->GetLevelValue(0), wings->GetLevelValue(1));
    EXPECT_EQ(wings->GetLevelValue(9), wings->GetLevelValue(5));

    // The current device and wings follow from the hero's number: 102 gives 302 and 502 even
    // before either is owned.
    GameDataManager::setVal(G_DataType::Role_Id, 102);
    EXPECT_EQ(std::pair(DeviceManager::GetCurrentDeviceId(), WingsManager::GetCurrentWingsId()), std::pair(302, 502));
    EXPECT_FALSE(devices.IsGetCurrentDevice() || allWings.IsGetCurrentWings());
    Own(302, 1);
    Own(502, 1);
    ItemManager::instance->UpgradeItemTo(302, 5);
    ItemManager::instance->UpgradeItemTo(502, 5);
    EXPECT_TRUE(devices.IsGetCurrentDevice() && allWings.IsGetCurrentWings());
    EXPECT_EQ(devices.GetCurDeviceCD(), 19);
    // Passing -1 asks about the current hero's own device.
    EXPECT_TRUE(devices.IsCurDeviceMaxLevel(-1) && devices.IsDeviceMaxLevel(302) && allWings.IsCurWingsMaxLevel());
    EXPECT_FALSE(devices.IsDeviceMaxLevel(2) || devices.IsCurDeviceMaxLevel(2)) << "an item id, as it is given";
    EXPECT_FALSE(allWings.IsWingsMaxLevel(2));
    // The locked lists leave out 302 and 502, the only two pieces owned here, and keep the rest in
    // order.
    EXPECT_EQ(devices.GetLockedDeviceId(), (std::vector{300, 301, 303, 304, 305, 306}));
    EXPECT_EQ(allWings.GetLockedWingsId(), (std::vector{500, 501, 503, 504, 505, 506}));
    EXPECT_TRUE(devices.IsAnyDeviceGot() && allWings.IsAnyWingsGot());
    EXPECT_FALSE(devices.IsAllDeviceGot() || allWings.IsAllWingsGot());

    const Ref<Node> parent = Spawn("<Node/>");
    const Ref<Node> model = devices.GetDeviceModel(300, parent);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Parent(), parent);
}

TEST_F(Growth, ASingleDrawWeighsItsEntriesByTheirLevelsAndFallsBackOnTheFirst) {
    // The first entry weighs nothing; the second takes every roll. Then the rolls past the only weight go to the first.
    for (const auto& [content, prize] : {std::pair{"2_5_0,3_7_100", 3}, {"2_5_30,3_7_0", 2}}) {
        // In an entry the first number is the item and the last its weight: 2_5_30 offers item 2
        // with weight 30. The second row, with type 1 and item id -3, serves the request for -1
        // after the loop.
        ReplaceTable("openEggCfg", fmt::format(R"(<Rows><Row itemId="0" content="{}"/><Row type="1" itemId="-3"/></Rows>)", content));
        Restart();
        std::set<int> prizes;
        // The draws are random, so fifty of them go into a set, where a single stray prize would
        // show up as a second element.
        for (int draw = 0; draw < 50; ++draw) prizes.insert(OpenEggManager::Instance().GetSingleItem(0)->itemId);
        EXPECT_EQ(prizes, std::set{prize}) << content;
    }
    OpenEggManager::Instance().GetOpenEggItem(1, -1);
    EXPECT_EQ(PlayerUtils::GetInt("open_egg_cursor_装备__-1____"), 1) << "the source by its name, a sequence below -1 as -1";
}

TEST_F(Growth, TenDrawsGoRoundAcrossRestartsAndShortEntriesAreRead) {
    ReplaceTable("openEggCfg",
                 R"(<Rows><Row id="1" itemId="1"/><Row id="2" itemId="1" content="0_1_1,2_100_x"/></Rows>)");
    ReplaceTable("openEggPriceCfg", R"(<Rows><Row priceInNormal="1"/><Row/></Rows>)");
    // Both rows share item id 1, so the draws take the first row, the second and then the first
    // again. With a restart before each draw, the position can only come from the saved cursor.
    for (const int currency : {1, 2, 1}) {
        Restart();
        const auto draw = OpenEggManager::Instance().GetOpenEggItem(0, 1);
        // The row without content still gives one item, id 1. Of the other row's two entries, the
        // one for item 0 is dropped, and the one with an x in place of its last number is kept.
        ASSERT_EQ(draw->items.size(), 1u);
        EXPECT_EQ(draw->items[0].itemId, currency);
    }
    // Three draws over two rows leave the cursor at 1, so the second row would be next.
    EXPECT_EQ(PlayerUtils::GetInt("open_egg_cursor_NONE__1____"), 1);
    EXPECT_EQ(OpenEggManager::Instance().priceMap.at(0)->normalPrice.Count(), 0);
    // This table has no row for item id 0, the one that the single draw used in the test above, so
    // there is nothing to return.
    EXPECT_FALSE(OpenEggManager::Instance().GetSingleItem(0));
}

}  // namespace

}  // namespace lumenar
