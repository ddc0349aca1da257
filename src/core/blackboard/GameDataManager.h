#pragma once
#include <map>
#include <string>
#include <string_view>

#include "core/blackboard/BlackboardEvents.h"
#include "core/blackboard/G_Data.h"
#include "core/blackboard/G_DataType.h"
#include "core/items/Item.h"

namespace lumenar {

/// The blackboard: values that the parts of the game share without knowing each other. Writing some cells raises an
/// event (BlackboardEvents.h). Mind the type of a value: `setVal(cell, 1)` is not read by `getValf(cell)`.
class GameDataManager {
public:
    /// Makes the cells and their starting values, once. Any other use does so too.
    static void Initialize();

    static void setVal(G_DataType cell, int value);
    static void setVal(G_DataType cell, float value);
    static void setVal(G_DataType cell, std::string_view value);
    static void addVal(G_DataType cell, int amount);
    static void addVal(G_DataType cell, float amount);
    static int getVali(G_DataType cell, bool tryParse = false) { return getData(cell).getVali(tryParse); }
    static float getValf(G_DataType cell, bool tryParse = false) { return getData(cell).getValf(tryParse); }
    static std::string getValstr(G_DataType cell, bool tryParse = false) { return getData(cell).getValstr(tryParse); }

    /// Sub-cells. A write goes to the cell itself too, which so holds the total of all additions. A negative index
    /// means the cell alone.
    static void setVal(G_DataType cell, int index, int value);
    static void setVal(G_DataType cell, int index, float value);
    static void addVal(G_DataType cell, int index, int amount);
    static void addVal(G_DataType cell, int index, float amount);
    static int getVali(G_DataType cell, int index);
    static float getValf(G_DataType cell, int index);

    static void addVal(PickUpType type, int amount) { addVal(CellOf(type), amount); }
    static void addVal(PickUpType type, float amount) { addVal(CellOf(type), amount); }
    static void addVal(PickUpType type, int index, int amount) { addVal(CellOf(type), index, amount); }
    static void addVal(PickUpType type, int index, float amount) { addVal(CellOf(type), index, amount); }
    static int getVali(PickUpType type, bool tryParse = false) { return getVali(CellOf(type), tryParse); }
    static float getValf(PickUpType type, bool tryParse = false) { return getValf(CellOf(type), tryParse); }
    static int getVali(PickUpType type, int index) { return getVali(CellOf(type), index); }
    static float getValf(PickUpType type, int index) { return getValf(CellOf(type), index); }

    static G_Data& getData(G_DataType cell);
    static void resetVal(G_DataType cell) { getData(cell).Reset(); }

    static void StartGame(int roleId, int weaponId, int levelId, int maxHealth);
    /// Clears a run's counters and what it was set up with.
    static void Reset();
    /// Starts a run: clears its counters only and raises `G_StartGameEvent`.
    static void ResetInGame();

    static bool CurrentGaming();
    static void SetCurrentGaming(bool isGaming);
    static bool HasEnterLevelMode();
    /// Saves true whatever it is given: the flag never goes back.
    static void SetHasEnterLevelMode(bool hasEntered);

    /// What this run has spent, by item id.
    static void addCostItem(int itemId, int nums);
    static std::map<int, Item>& getCostItems();

    /// The cells of the player's choices hold an index or an item id; these give either. -1 is none.
    static int getCurrentRoleIndex();
    static int getCurrentRoleId();
    static int getCurrentPetIndex();
    static int getCurrentPetId();
    static int getCurrentRiderIndex();
    static int getCurrentRiderId();
    static int getCurrentSnowboardIndex();
    static int getCurrentSnowboardId();

    static GameChannel getCurrentChannel() { return static_cast<GameChannel>(getVali(G_DataType::GAME_CHANNEL)); }
    static void setCurrentChannel(GameChannel channel) { setVal(G_DataType::GAME_CHANNEL, static_cast<int>(channel)); }
    static int GetCurrentGameMode() { return getVali(G_DataType::Game_Mode); }
    static void SetGameMode(int mode) { setVal(G_DataType::Game_Mode, mode); }
    /// Today's `ActivityIdD`.
    static int getActivityId();

private:
    static G_DataType CellOf(PickUpType type) { return static_cast<G_DataType>(type); }
};

}  // namespace lumenar
