#pragma once
#include "core/events/GameEvent.h"

/// Raised by the blackboard, which reuses one object of each: listeners read the new values from the blackboard.
namespace lumenar {

/// The cell `Game_Status` was written.
struct G_GameStatusEvent : GameEvent {
    static constexpr const char* Tag = "G_GameStatusEvent";
    G_GameStatusEvent() : GameEvent(Tag) {}
};

/// The cell `Health` was written.
struct G_HealthEvent : GameEvent {
    static constexpr const char* Tag = "G_HealthEvent";
    G_HealthEvent() : GameEvent(Tag) {}
};

/// The cell `Coin_Collection` was written.
struct G_CollectionCoinEvent : GameEvent {
    static constexpr const char* Tag = "G_CollectionCoinEvent";
    G_CollectionCoinEvent() : GameEvent(Tag) {}
};

/// The cell `Kill_NPC` was written.
struct G_KillNpcEvent : GameEvent {
    static constexpr const char* Tag = "G_KillNpcEvent";
    G_KillNpcEvent() : GameEvent(Tag) {}
};

/// The cell `Task_Progress` was written.
struct G_TaskProgressChangeEvent : GameEvent {
    static constexpr const char* Tag = "G_TaskProgressChangeEvent";
    G_TaskProgressChangeEvent() : GameEvent(Tag) {}
};

/// The cell `Game_Time_Remain` was written.
struct G_TimeRemainChangeEvent : GameEvent {
    static constexpr const char* Tag = "TimeRemainChangeEvent";
    G_TimeRemainChangeEvent() : GameEvent(Tag) {}
};

/// The cell `Last_Consume_Prop` was written.
struct G_ConsumeEvent : GameEvent {
    static constexpr const char* Tag = "G_ConsumeEvent";
    explicit G_ConsumeEvent(int itemId) : GameEvent(Tag), itemId(itemId) {}

    int itemId;
};

/// A run starts; its counters have just been cleared.
struct G_StartGameEvent : GameEvent {
    static constexpr const char* EVT_TAG = "G_StartGameEvent";
    explicit G_StartGameEvent(int curLevelId) : GameEvent(EVT_TAG), curLevelId(curLevelId) {}

    int curLevelId;
};

}  // namespace lumenar
