/*
 * Holds the state of one run, reached through a static reference that the component points at
 * itself on creation. Init has to run again before each run, or the last run's values carry over.
 */
#pragma once
#include <map>
#include <optional>

#include "core/Vocabulary.h"
#include "core/blackboard/G_Data.h"
#include "core/items/Item.h"

namespace lumenar {

/// A record of one run of the hero.
class PlayerFlags : public Component {
public:
    static inline Ref<PlayerFlags> instance;

    int disCheck = 1;
    bool isPre1000 = true;
    int resurectCount = 0;
    // Keyed by item ID, with one entry for each.
    std::map<int, Item> costItems;
    std::string startTime;
    bool isRideShark = false;
    bool isShield = false;
    bool isMagnet = false;
    bool isDoubleCoin = false;
    int beatBossCount = 0;
    // Empty until a card is acquired.
    std::optional<Item> acquiredToyCard;
    int acquiredToyCardDistance = 0;

    void Init();
    int singleRoundCoin() const { return hiddenCoins.Ival(); }
    void SetSingleRoundCoin(int coins) { hiddenCoins.SetIval(coins); }
    int PlayGameNum() const;
    void SetPlayGameNum(int games);
    bool isNewbie() const;
    void AddCostItem(int itemID, int num);

private:
    void OnCreated() override { instance = this; }

    G_Data hiddenCoins;
};

}  // namespace lumenar
