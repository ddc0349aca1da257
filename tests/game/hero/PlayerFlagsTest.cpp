/*
 * Fills PlayerFlags with leftovers of a run, calls Init and checks that they are gone, then checks
 * how the setters and the item costs behave in the fresh run.
 */
#include "core/blackboard/GameDataManager.h"
#include "core/items/ItemManager.h"
#include "game/hero/control/PlayerFlags.h"
#include "support/RunTest.h"

namespace lumenar {
namespace {

using PlayerFlagsTest = RunTest;

TEST_F(PlayerFlagsTest, ARunStartsFromNothingAndAddsUpWhatItSpends) {
    const Ref<PlayerFlags> flags = Spawn("<Node><PlayerFlags/></Node>")->Get<PlayerFlags>();
    ASSERT_EQ(PlayerFlags::instance, flags);
    flags->SetSingleRoundCoin(37);
    flags->resurectCount = 2;
    flags->AddCostItem(static_cast<int>(ItemID::DoubleCoin), 2);
    ItemManager::instance->AddItem(static_cast<int>(ItemID::DoubleCoin), 1);
    // Set to zero so that the 1 read after Init can come only from Init.
    GameDataManager::setVal(G_DataType::Box, 0);

    flags->Init();
    EXPECT_EQ(flags->singleRoundCoin(), 0);
    EXPECT_EQ(flags->resurectCount, 0);
    EXPECT_TRUE(flags->costItems.empty());
    EXPECT_TRUE(flags->isDoubleCoin) << "the player owns a double-coin item";
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Box), 1);
    EXPECT_EQ(flags->startTime.size(), std::string_view("yyyy-MM-dd HH:mm:ss").size());

    // A negative coin count is stored as it is, with no clamp at zero.
    flags->SetSingleRoundCoin(-5);
    EXPECT_EQ(flags->singleRoundCoin(), -5);
    // Two costs of the same item share one entry: 2 + 3 gives a count of 5.
    for (const int num : {2, 3}) flags->AddCostItem(ItemID::Shield, num);
    ASSERT_EQ(flags->costItems.size(), 1u);
    EXPECT_EQ(flags->costItems.at(ItemID::Shield).Count(), 5);

    // The limit lies between 2 and 3 games: with 2 played the player is still a newbie, with 3 no
    // longer.
    for (const auto& [games, isNewbie] : {std::pair{0, true}, {2, true}, {3, false}}) {
        flags->SetPlayGameNum(games);
        EXPECT_EQ(flags->PlayGameNum(), games);
        EXPECT_EQ(flags->isNewbie(), isNewbie) << games;
    }
}

}  // namespace
}  // namespace lumenar
