/*
 * Checks the event bus and the board of cells through which the game's parts share their state.
 * Listener components subscribe under the tag of the start event and note each level they hear,
 * while the board tests write cells and read them back as numbers, item ids or saved preferences.
 * The two meet where a board call raises an event, as ResetInGame and a change of the remaining
 * time do.
 */
#include "core/CoreTest.h"
#include "core/blackboard/DynamicData.h"
#include "core/blackboard/GameDataManager.h"
#include "core/events/GameEventDispatcher.h"
#include "core/preferences/PlayerUtils.h"
#include "engine/base/DateTime.h"
#include "engine/scene/World.h"

namespace lumenar {
namespace {

using Bus = GameEventDispatcher;
using Board = GameDataManager;
using Cell = G_DataType;

constexpr const char* kTag = G_StartGameEvent::EVT_TAG;

struct Listener : Component {
    void OnStart(const G_StartGameEvent& event) {
        heard.push_back(event.curLevelId);
        // The action is taken out before it runs, so it runs once even if it throws or raises the
        // same event again.
        if (const auto action = std::exchange(once, {})) action();
    }
    // A handler is known by its object and method together, so the new pair built in Leave matches
    // the one added here.
    void Listen() { Bus::addListener(kTag, {this, &Listener::OnStart}); }
    void Leave() { Bus::removeListener(kTag, {this, &Listener::OnStart}); }

    std::vector<int> heard;
    std::function<void()> once;
};

class Events : public CoreTest {
protected:
    static void Raise(int level) { Bus::dispatcherEvent(nullptr, G_StartGameEvent(level)); }

    Ref<Listener> first = Node::Create()->Add<Listener>();
    Ref<Listener> second = Node::Create()->Add<Listener>();
};

TEST_F(Events, ChangesDuringADispatchCountFromTheNext) {
    const auto late = Node::Create()->Add<Listener>();
    first->Listen();
    // Subscribing twice must not count twice: first hears level 1 once.
    first->Listen();
    second->Listen();
    // Every change here is made while level 1 is being delivered. So second still hears 1, late
    // hears only 2, and first, which leaves and joins again, hears each level once.
    first->once = [&] {
        second->Leave();
        Bus::dispatcherEvent(G_HealthEvent());
        late->Listen();
        first->Leave();
        first->Listen();
    };
    Raise(1);
    Raise(2);
    EXPECT_EQ(first->heard, (std::vector{1, 2}));
    EXPECT_EQ(second->heard, (std::vector{1}));
    EXPECT_EQ(late->heard, (std::vector{2}));
}

TEST_F(Events, TheBusOutlivesAThrowingAndADestroyedHandler) {
    first->Listen();
    second->Listen();
    first->once = [] { throw std::runtime_error("broken"); };
    EXPECT_THROW(Raise(1), std::runtime_error);

    // Set before the node goes, so that any call to the destroyed handler fails the test.
    first->once = [] { FAIL(); };
    first->node->DestroyNow();
    Raise(2);
    second->Leave();
    Raise(3);
    // The throw kept level 1 from reaching second, and it had left before level 3.
    EXPECT_EQ(second->heard, (std::vector{2}));
}

TEST_F(Events, ARunStartClearsTheCountersAndKeepsTheChoices) {
    first->Listen();
    Board::setVal(Cell::Game_Level, 7);
    Board::setVal(Cell::Role_Id, 2);
    Board::addVal(PickUpType::积分, 2, 50);
    Board::addVal(Cell::Score_Game, 0, 5);
    EXPECT_EQ(Board::getVali(Cell::Score_Game, 2), 50);
    EXPECT_EQ(Board::getVali(Cell::Score_Game, 3), 0);

    Board::ResetInGame();
    EXPECT_EQ(first->heard, (std::vector{7}));
    EXPECT_EQ(Board::getVali(Cell::Score_Game, 2), 0);
    // The best score is the sum of both slots, 50 + 5, and outlasts the reset that clears them.
    EXPECT_EQ(Board::getVali(Cell::Score_Highest), 55);
    EXPECT_EQ(Board::getCurrentRoleId(), 102);
    EXPECT_EQ(Board::getCurrentPetId(), -1);
    EXPECT_EQ(PlayerUtils::GetInt("last_game_level__"), 7);
    EXPECT_TRUE(Board::HasEnterLevelMode() && Board::CurrentGaming());
}

TEST_F(Events, StartingAGameClearsItsSetUpAsWellAsItsCounters) {
    Board::setVal(Cell::Pet_ID, 33);
    Board::setVal(Cell::Tmp_Data4, 4);
    Board::addVal(Cell::Score_Game, 40);
    DynamicData::SetRunScore(12);
    Board::StartGame(3, 5, 9, 80);
    // Clearing leaves 0, which is the index of the pet with id 31. Without StartGame, a pet that
    // was never chosen reads as -1.
    EXPECT_EQ(Board::getCurrentPetId(), 31) << "a cleared pet cell holds the first pet";
    EXPECT_EQ(Board::getVali(Cell::Tmp_Data4), 0);
    EXPECT_EQ(Board::getVali(Cell::Score_Game), 0);
    EXPECT_EQ(Board::getVali(Cell::Score_Highest), 40);
    EXPECT_EQ(DynamicData::RunScore(), 0);
    EXPECT_EQ(Board::getCurrentRoleId(), 103);
    EXPECT_EQ(Board::getVali(Cell::Weapon_Id), 5);
    EXPECT_EQ(PlayerUtils::GetInt("last_game_level__"), 9);
    EXPECT_EQ(Board::getVali(Cell::Health_Max), 80);
    EXPECT_EQ(Board::getVali(Cell::Health), 80);
    // The type decides and not the value: 2.0f is whole but is passed as a float, so the saved
    // level stays 9.
    Board::setVal(Cell::Game_Level, 2.0f);
    EXPECT_EQ(PlayerUtils::GetInt("last_game_level__"), 9) << "only a whole number is saved";
}

TEST_F(Events, AWorldThatIsSetBackStartsTheBoardAnew) {
    Board::setCurrentChannel(GameChannel::CX);
    Board::setVal(Cell::Channel_ID, "0002160");
    Board::setVal(Cell::Pet_ID, 32);
    Board::addVal(Cell::Score_Game, 40);
    engine::World::Reset();
    EXPECT_EQ(Board::getCurrentChannel(), GameChannel::NORMAL);
    EXPECT_EQ(Board::getValstr(Cell::Channel_ID), "");
    EXPECT_EQ(Board::getCurrentPetId(), -1);
    EXPECT_EQ(Board::getVali(Cell::Score_Highest), 0);
}

TEST_F(Events, ACellAnnouncesItsNewValue) {
    // The plus sign turns the lambda into a plain function pointer, which allows no captures. A
    // static variable can be used without one.
    static int seen = 0;
    Bus::addListener(
        "TimeRemainChangeEvent", +[] { seen = Board::getVali(Cell::Game_Time_Remain, true); });
    Board::setVal(Cell::Game_Time_Remain, -2.9f);
    // The fraction is cut off towards zero; rounding down would give -3.
    EXPECT_EQ(seen, -2);
    Board::setVal(Cell::Game_Time_Remain, "12");
    EXPECT_EQ(seen, 12);
    Board::setVal(Cell::Game_Time_Remain, INT_MAX);
    EXPECT_EQ(seen, INT_MAX);
    // Writing text or a whole number leaves the float alone, so getValf still gives the value of
    // the first write.
    EXPECT_EQ(Board::getValf(Cell::Game_Time_Remain), -2.9f);
}

TEST_F(Events, TheChoiceCellsGiveBothAnIndexAndAnItemId) {
    struct Case {
        Cell cell;
        int (*index)();
        int (*id)();
        int stored, wantIndex, wantId;
    };
    // A stored number below the kind's first id is taken as an index, and from there on as an id.
    // Pets start at 31, so 30 is an index with the id 61, while 32 is an id with the index 1.
    // Negative pets and riders give -1 for both.
    const Case cases[] = {
        {Cell::Role_Id, Board::getCurrentRoleIndex, Board::getCurrentRoleId, 3, 3, 103},
        {Cell::Role_Id, Board::getCurrentRoleIndex, Board::getCurrentRoleId, 104, 4, 104},
        {Cell::Pet_ID, Board::getCurrentPetIndex, Board::getCurrentPetId, -1, -1, -1},
        {Cell::Pet_ID, Board::getCurrentPetIndex, Board::getCurrentPetId, 30, 30, 61},
        {Cell::Pet_ID, Board::getCurrentPetIndex, Board::getCurrentPetId, 32, 1, 32},
        {Cell::Rider_ID, Board::getCurrentRiderIndex, Board::getCurrentRiderId, -5, -1, -1},
        {Cell::Rider_ID, Board::getCurrentRiderIndex, Board::getCurrentRiderId, 2, 2, 932},
        {Cell::Rider_ID, Board::getCurrentRiderIndex, Board::getCurrentRiderId, 931, 1, 931},
        {Cell::Snow_Board_Index, Board::getCurrentSnowboardIndex, Board::getCurrentSnowboardId, 959, 959, 1919},
        {Cell::Snow_Board_Index, Board::getCurrentSnowboardIndex, Board::getCurrentSnowboardId, 960, 0, 960},
    };
    for (const Case& c : cases) {
        Board::setVal(c.cell, c.stored);
        EXPECT_EQ(c.index(), c.wantIndex) << c.stored;
        EXPECT_EQ(c.id(), c.wantId) << c.stored;
    }
}

TEST_F(Events, ActivitiesFollowTheCalendar) {
    // The dates stand on both sides of each change: activity 1 runs from 31 October to 6 November,
    // and activity 2 starts on 19 December and is over by 1 January.
    const int cases[][3] = {{10, 30, 0}, {10, 31, 1}, {11, 6, 1}, {11, 7, 0}, {12, 18, 0}, {12, 19, 2}, {1, 1, 0}};
    for (const auto& [month, day, activity] : cases) {
        engine::WallClock::Set(engine::DateTime(2020, month, day, 12));
        EXPECT_EQ(Board::getActivityId(), activity) << month << "/" << day;
    }
}

}  // namespace
}  // namespace lumenar
