/*
 * Resets the hero's record of a run and keeps the one number that outlives it, the count of games
 * played, in the preferences. Init puts counters, flags and spent items back to their starting
 * values; AddCostItem then adds up what the run spends.
 */
#include "game/hero/control/PlayerFlags.h"

#include "core/blackboard/GameDataManager.h"
#include "core/items/ItemManager.h"
#include "engine/base/DateTime.h"
#include "engine/storage/Preferences.h"

namespace lumenar {

namespace {

const Register<PlayerFlags> kRegistered;

constexpr const char* kGamesPlayedKey = "playGameNum";
constexpr int kGamesAsNewcomer = 3;

}  // namespace

void PlayerFlags::Init() {
    SetSingleRoundCoin(0);
    disCheck = 1;
    isPre1000 = true;
    resurectCount = 0;
    costItems.clear();
    startTime = engine::DateTime::Now().ToString();
    isRideShark = isShield = isMagnet = false;
    // Without an item manager the run starts with no double coin.
    isDoubleCoin = ItemManager::instance && ItemManager::instance->GetItem(ItemID::DoubleCoin).Count() > 0;
    beatBossCount = 0;
    acquiredToyCard.reset();
    acquiredToyCardDistance = 0;
    GameDataManager::setVal(G_DataType::Box, 1);
}

int PlayerFlags::PlayGameNum() const { return engine::Preferences::GetInt(kGamesPlayedKey); }

void PlayerFlags::SetPlayGameNum(int games) {
    engine::Preferences::SetInt(kGamesPlayedKey, games);
    engine::Preferences::Flush();
}

// Counts of 0, 1 and 2 give true, 3 gives false.
bool PlayerFlags::isNewbie() const { return PlayGameNum() < kGamesAsNewcomer; }

void PlayerFlags::AddCostItem(int itemID, int num) {
    if (const auto spent = costItems.find(itemID); spent != costItems.end()) {
        // With 2 already stored, adding 3 leaves one entry of 5.
        spent->second.SetCount(spent->second.Count() + num);
    } else {
        costItems.emplace(itemID, ItemManager::instance->CloneItem(itemID, num));
    }
}

}  // namespace lumenar
