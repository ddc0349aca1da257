/*
 * Runs the item manager over a small catalogue that the fixture puts in place before a test starts
 * one. The tests follow counts and levels from a change through its event to the encoded save, and
 * what a fresh manager reads back. Event listeners report through static variables, as they are
 * plain function pointers and can capture nothing.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "core/CoreTest.h"
#include "core/events/GameEventDispatcher.h"
#include "core/items/ItemManager.h"
#include "core/preferences/MD5Code.h"
#include "engine/storage/SaveFile.h"

namespace lumenar {
namespace {

class Items : public CoreTest {
protected:
    Items() {
        BuildIn("data/items.xml",
                R"(<ArrayOfItem><Item itemId="2" name="coin" Count="99"/><Item itemId="2" name="twin"/>
                                     <Item itemId="100" tag="hero"/></ArrayOfItem>)");
    }

    static ItemManager& Start() { return *Node::Create()->Add<ItemManager>(); }
};

TEST_F(Items, SurviveARestartInASaveThatCannotBeRead) {
    // The first run happens in a child process, so nothing it holds in memory can reach the
    // parent: the second manager has only the save to read. The wait makes sure the child is done
    // first.
    if (const pid_t firstRun = fork(); firstRun != 0) {
        waitpid(firstRun, nullptr, 0);
    } else {
        ItemManager& items = Start();
        items.AddItem(ItemID::Coin, 250);
        items.AddItem(ItemID::Role1, 1);
        items.UpgradeItemTo(ItemID::Role1, 4);
        RunFrames();
        // Leaves without running exit handlers or the rest of the test, which belong to the
        // parent.
        _exit(0);
    }
    // Each entry reads id_count_level and ends in a comma, so 250 coins at level 1 give
    // "2_250_1,".
    EXPECT_EQ(Start().GetItemDataString(), "2_250_1,100_1_4,");

    std::vector<std::string> readable;
    for (const auto& [key, value] : engine::SaveFile(engine::SaveFolder::Path()).Load().values) {
        if (!MD5Code::Decode(key).starts_with("item")) readable.push_back(key);
    }
    EXPECT_THAT(readable, testing::ElementsAre("imei", "new_imei", "old_imei"));
}

TEST_F(Items, APriceIsPaidWholeOrRefused) {
    static std::vector<int> changes;
    static bool consumeMatchesSign = true;
    GameEventDispatcher::addListener(
        ItemCountChangeEvent::ITEM_COUNT_CHAGE_EVENT_TAG, +[](const ItemCountChangeEvent& event) {
            changes.push_back(event.nums);
            consumeMatchesSign = consumeMatchesSign && event.isConsume == (event.nums < 0);
        });
    ItemManager& items = Start();
    items.AddItem(ItemID::Coin, 100);
    const Item sixty = items.CloneItem(ItemID::Coin, 60), forty = items.CloneItem(ItemID::Coin, 40);

    EXPECT_FALSE(items.UseItem(ItemID::Coin, 150));
    // Each 60 is covered by the 100 coins, but the list adds up to 120 and is refused before any
    // of it is taken.
    EXPECT_FALSE(items.UseItems(std::vector{sixty, sixty}));
    EXPECT_FALSE(items.UseItems(std::vector{sixty, items.CloneItem(ItemID::Role1, 1)}));
    EXPECT_EQ(items.GetItem(ItemID::Coin).Count(), 100);
    EXPECT_TRUE(items.UseItems(std::vector{sixty, forty}));
    // Refused payments raise no event; the accepted list raises one for each of its entries.
    EXPECT_EQ(changes, (std::vector{100, -60, -40}));
    EXPECT_TRUE(consumeMatchesSign);
}

TEST_F(Items, AnUpgradeToALowerLevelLowersItAndIsAnnounced) {
    static int upgrades = 0;
    GameEventDispatcher::addListener(ItemUpgradeEvent::ITEM_UPGRADE_EVENT_TAG, +[] { ++upgrades; });
    ItemManager& items = Start();
    items.UpgradeItemTo(ItemID::Role1, 5);
    items.UpgradeItemTo(ItemID::Role1, 3);
    items.UpgradeItemTo(ItemID::Role1, 3);
    EXPECT_EQ(items.GetItem(ItemID::Role1).Level(), 3);
    // The third call repeats level 3 and is still announced.
    EXPECT_EQ(upgrades, 3);
}

TEST_F(Items, ARepeatedRowIsSkippedAndAnUnknownIdIsNeverOwned) {
    ItemManager& items = Start();
    EXPECT_EQ(items.GetItem(ItemID::Coin).name, "coin");
    EXPECT_EQ(items.getItemsByTag("hero").size(), 1u);
    items.AddItem(555, 3);
    EXPECT_EQ(items.GetItem(555).Count(), 0);
    EXPECT_TRUE(Logged("Don't have item with id :555"));
}

}  // namespace
}  // namespace lumenar
