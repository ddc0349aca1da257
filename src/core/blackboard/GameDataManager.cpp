/*
 * Keeps the blackboard's cells, the items spent and the run's events in file-wide state that is
 * built on first use and dropped when the world is reset. A write goes into the cell first and is
 * announced afterwards, so a listener already reads the new value. Writes of numbers also carry
 * the run's distance and score over to the best ones. `StartGame` sets a run up and `ResetInGame`
 * then starts it, clearing only the counters so that the setup survives.
 */
#include "core/blackboard/GameDataManager.h"

#include <array>

#include "core/blackboard/DynamicData.h"
#include "core/events/GameEventDispatcher.h"
#include "core/items/ItemManager.h"
#include "core/log/Log.h"
#include "core/preferences/PlayerUtils.h"
#include "engine/base/DateTime.h"
#include "engine/scene/World.h"

namespace lumenar {
namespace {

using Cell = G_DataType;

constexpr int kNone = -1;
constexpr int kNoLevelChosen = -9999;
constexpr std::string_view kLastLevelKey = "last_game_level__";
constexpr std::string_view kLevelModeKey = "is_user_has_enter_level_mode";

// One more than `Count`, because `Count` is itself a cell: 151 cells, numbered 0 to 150.
struct G_DataInfo {
    std::array<G_Data, static_cast<int>(Cell::Count) + 1> data;
};

// Empty until `Initialize`; emptying it makes the next access build all cells again.
std::optional<G_DataInfo> mData;
std::map<int, Item> costItems;
/// Raised at every run start, the same object each time.
G_StartGameEvent mStartGameEvent(-999);

// The cells are made once a launch, with the channel the SDK finds as it starts; a world that is set back is launched
// again and makes them anew.
const engine::FrameSystem kForget(engine::Phase::Reset, [] {
    mData.reset();
    costItems.clear();
    DynamicData::Clear();
});

template <class Event, auto... Arguments>
const GameEvent* Kept() {
    // There is one static object for each combination of event type and arguments, so the returned
    // pointer stays valid and raising an event allocates nothing.
    static const Event event(Arguments...);
    return &event;
}

/// Null for a cell whose writes are not announced.
const GameEvent* EventOf(Cell cell) {
    switch (cell) {
        case Cell::Game_Status:
            return Kept<G_GameStatusEvent>();
        case Cell::Last_Consume_Prop:
            return Kept<G_ConsumeEvent, 0>();
        case Cell::Health:
            return Kept<G_HealthEvent>();
        case Cell::Coin_Collection:
            return Kept<G_CollectionCoinEvent>();
        case Cell::Kill_NPC:
            return Kept<G_KillNpcEvent>();
        case Cell::Task_Progress:
            return Kept<G_TaskProgressChangeEvent>();
        case Cell::Game_Time_Remain:
            return Kept<G_TimeRemainChangeEvent>();
        default:
            return nullptr;
    }
}

void Announce(Cell cell) { GameEventDispatcher::dispatcherEvent({}, EventOf(cell)); }

/// Follows the write of a number: announces it, and raises the best distance or score to the run's.
template <class Number>
void AfterWrite(Cell cell, Number (G_Data::*read)() const) {
    Announce(cell);
    if (cell != Cell::Distance_Game && cell != Cell::Score_Game) return;
    // The comparison stays within one number type: a score written as an int is measured against
    // the int half of the best cell, a float against its float half. With a best of 100, a run
    // score of 120 raises it to 120 and one of 90 leaves it. The best is written straight into its
    // cell, so this raises no event.
    G_Data& best = GameDataManager::getData(cell == Cell::Score_Game ? Cell::Score_Highest : Cell::Distance_Highest);
    const Number value = (GameDataManager::getData(cell).*read)();
    if ((best.*read)() < value) best.setVal(value);
}

// Index 3 on an empty list makes four sub-cells, the first three zero. Growing may move the list,
// so use the returned reference before the next call for the same cell.
G_Data& GrowTo(Cell cell, int index) {
    auto& list = GameDataManager::getData(cell).list;
    if (index >= std::ssize(list)) list.resize(index + 1);
    return list[index];
}

template <class Number>
Number ReadSubCell(Cell cell, int index, Number (G_Data::*read)() const) {
    const G_Data& data = GameDataManager::getData(cell);
    if (index < 0) return (data.*read)();
    // Reading past the end gives 0 and does not grow the list.
    return index < std::ssize(data.list) ? (data.list[index].*read)() : 0;
}

// Clears from cell 35 up to and including `last`. `Reset` goes to 149 and so takes the setup with
// it; `ResetInGame` stops at 99, below the role, health and level cells. Cell 150, the flag of a
// run in progress, is outside both ranges. Cells are reset directly, so no change events are
// raised.
void ClearRun(Cell last) {
    for (int cell = static_cast<int>(Cell::Var_Start); cell <= static_cast<int>(last); ++cell) {
        GameDataManager::resetVal(static_cast<Cell>(cell));
    }
    costItems.clear();
    DynamicData::Clear();
}

// A value from `firstId` upward is taken as an item id, a smaller one as an index already. If the
// first id were 1000, both 1002 and 2 would give 2, and -1 would stay -1.
int AsIndex(Cell cell, int firstId) {
    const int value = GameDataManager::getVali(cell);
    return value >= firstId ? value - firstId : value;
}

// Any negative value, such as -9999, becomes -1.
int OptionalIndex(Cell cell, int firstId) { return std::max(AsIndex(cell, firstId), kNone); }

int OptionalId(Cell cell, int firstId) {
    const int index = AsIndex(cell, firstId);
    return index < 0 ? kNone : firstId + index;
}

}  // namespace

void GameDataManager::Initialize() {
    if (mData) return;
    // The cells must exist before the writes below: each goes through `getData`, which calls
    // `Initialize` again and returns at the check above.
    mData.emplace();
    setVal(Cell::Activity_ID, getActivityId());
    // A fresh cell holds 0, which would read as the first choice, so "none" has to be written.
    for (Cell choice : {Cell::Weapon_Id, Cell::Pet_ID, Cell::Rider_ID, Cell::Snow_Board_Index}) setVal(choice, kNone);
    setVal(Cell::Game_Level, kNoLevelChosen);
    SetCurrentGaming(false);
}

G_Data& GameDataManager::getData(Cell cell) {
    Initialize();
    // `at` throws `std::out_of_range` for a number that is no cell.
    return mData->data.at(static_cast<std::size_t>(cell));
}

void GameDataManager::setVal(Cell cell, int value) {
    getData(cell).setVal(value);
    AfterWrite(cell, &G_Data::Ival);
    // The level is also saved to the preferences, which happens for no other cell, and only
    // through this overload.
    if (cell == Cell::Game_Level) PlayerUtils::Save(kLastLevelKey, value);
}

void GameDataManager::setVal(Cell cell, float value) {
    getData(cell).setVal(value);
    AfterWrite(cell, &G_Data::Fval);
}

void GameDataManager::setVal(Cell cell, std::string_view value) {
    getData(cell).setVal(value);
    Announce(cell);
}

void GameDataManager::addVal(Cell cell, int amount) {
    getData(cell).addVal(amount);
    AfterWrite(cell, &G_Data::Ival);
}

void GameDataManager::addVal(Cell cell, float amount) {
    getData(cell).addVal(amount);
    AfterWrite(cell, &G_Data::Fval);
}

void GameDataManager::setVal(Cell cell, int index, int value) {
    // The sub-cell is written before the cell itself, whose write raises the event, so a listener
    // finds both up to date.
    if (index >= 0) GrowTo(cell, index).setVal(value);
    setVal(cell, value);
}

void GameDataManager::setVal(Cell cell, int index, float value) {
    if (index >= 0) GrowTo(cell, index).setVal(value);
    setVal(cell, value);
}

void GameDataManager::addVal(Cell cell, int index, int amount) {
    // Adding 3 at index 0 and then 4 at index 2 leaves the sub-cells at 3, 0, 4 and raises the
    // cell by 7.
    if (index >= 0) GrowTo(cell, index).addVal(amount);
    addVal(cell, amount);
}

void GameDataManager::addVal(Cell cell, int index, float amount) {
    if (index >= 0) GrowTo(cell, index).addVal(amount);
    addVal(cell, amount);
}

int GameDataManager::getVali(Cell cell, int index) { return ReadSubCell(cell, index, &G_Data::Ival); }
float GameDataManager::getValf(Cell cell, int index) { return ReadSubCell(cell, index, &G_Data::Fval); }

void GameDataManager::StartGame(int roleId, int weaponId, int levelId, int maxHealth) {
    // Must come first, since it clears the very cells that are set below.
    Reset();
    setVal(Cell::Role_Id, roleId);
    setVal(Cell::Weapon_Id, weaponId);
    setVal(Cell::Game_Level, levelId);
    // The maximum precedes the health because only the write of `Health` is announced; its
    // listeners can then read the new maximum.
    setVal(Cell::Health_Max, maxHealth);
    setVal(Cell::Health, maxHealth);
}

void GameDataManager::Reset() { ClearRun(Cell::Var_End); }

void GameDataManager::ResetInGame() {
    Log::d("ResetInGame");
    ClearRun(Cell::Tmp_Data3);
    // The event object is reused, so the level has to be filled in before each dispatch.
    mStartGameEvent.curLevelId = getVali(Cell::Game_Level);
    GameEventDispatcher::dispatcherEvent(mStartGameEvent._TAG, mStartGameEvent);
    // A negative level, such as the -9999 set at the start, does not count as entering level mode.
    if (mStartGameEvent.curLevelId >= 0) SetHasEnterLevelMode(true);
    // Set after the dispatch: a listener of the start event that asks `CurrentGaming` still gets
    // the earlier state.
    SetCurrentGaming(true);
}

bool GameDataManager::CurrentGaming() { return getVali(Cell::Count) == 1; }

void GameDataManager::SetCurrentGaming(bool isGaming) {
    Log::d("CurrentGaming : {}", engine::ToText(isGaming));
    setVal(Cell::Count, isGaming ? 1 : 0);
}

bool GameDataManager::HasEnterLevelMode() { return PlayerUtils::GetInt(kLevelModeKey) == 1; }
void GameDataManager::SetHasEnterLevelMode(bool) { PlayerUtils::Save(kLevelModeKey, 1); }

void GameDataManager::addCostItem(int itemId, int nums) {
    // The first spending of an id creates its entry; later ones add to that entry's count.
    if (!costItems.contains(itemId)) costItems.emplace(itemId, ItemManager::instance->CloneItem(itemId, 0, 0));
    Item& spent = costItems.at(itemId);
    spent.SetCount(spent.Count() + nums);
}

// This is the live map, not a copy. Starting or resetting a run empties it, so references to its
// items do not last beyond that.
std::map<int, Item>& GameDataManager::getCostItems() { return costItems; }

int GameDataManager::getCurrentRoleIndex() { return AsIndex(Cell::Role_Id, ItemID::Role1); }
int GameDataManager::getCurrentRoleId() { return ItemID::Role1 + getCurrentRoleIndex(); }
int GameDataManager::getCurrentPetIndex() { return AsIndex(Cell::Pet_ID, ItemID::Pet1); }
int GameDataManager::getCurrentPetId() { return OptionalId(Cell::Pet_ID, ItemID::Pet1); }
int GameDataManager::getCurrentRiderIndex() { return OptionalIndex(Cell::Rider_ID, ItemID::Rider_Start); }
int GameDataManager::getCurrentRiderId() { return OptionalId(Cell::Rider_ID, ItemID::Rider_Start); }
int GameDataManager::getCurrentSnowboardIndex() { return OptionalIndex(Cell::Snow_Board_Index, ItemID::Snow_Board); }
int GameDataManager::getCurrentSnowboardId() { return OptionalId(Cell::Snow_Board_Index, ItemID::Snow_Board); }

int GameDataManager::getActivityId() {
    using engine::DateTime;
    const DateTime today = DateTime::Today();
    const int year = today.Year();
    // Christmas runs from 19 December to the end of the year; on 1 January `year` has moved on and
    // the result is `Normal`. The other activity runs from 31 October to 6 November. `Initialize`
    // stores the result once, so the cell does not follow a change of date.
    if (today >= DateTime(year, 12, 19)) return ActivityIdD::Activity_Christmas;
    if (today >= DateTime(year, 10, 31) && today <= DateTime(year, 11, 6)) return ActivityIdD::Activity_Wanshengji;
    return ActivityIdD::Normal;
}

}  // namespace lumenar
