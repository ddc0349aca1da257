/*
 * Carries news about pets to listeners through the event dispatcher. Each event hands its own
 * constant tag to GameEvent, and listeners must use that same constant to receive it.
 */
#pragma once
#include "core/events/GameEvent.h"

namespace lumenar {

// What listeners are told is being shown. It is separate from ArmorAnimatorState, whose numbers go
// to the animator, so the two need not line up.
enum class PetAnimState {
    UIIdle,
    UIIdle1,
    UIIdle2,
    Idle1,
    Idle2,
    BeTap1,
    BeTap2,
    Feed1,
    Feed2,
    Born,
    OnBoat,
    OutBoat,
    LevelUp,
    Hungry,
    Jump,
    Down,
    Die,
};

/// After an upgrade step or a paid evolution.
struct PetUpgradeChangeEvent : GameEvent {
    static constexpr const char* Evt_Tag = "PetUpgradeChangeEventTag";
    explicit PetUpgradeChangeEvent(int petId) : GameEvent(Evt_Tag), petId(petId) {}

    int petId;
};

struct PetUIAnimChangeEvent : GameEvent {
    static constexpr const char* TAG = "evt_pet_ui_anim_change";
    explicit PetUIAnimChangeEvent(PetAnimState animState) : GameEvent(TAG), animState(animState) {}

    PetAnimState animState;
};

struct PetAgeChangeEvent : GameEvent {
    static constexpr const char* Name = "PET_AGE_CHANGE_EVT";
    explicit PetAgeChangeEvent(int petID) : GameEvent(Name), petID(petID) {}

    int petID;
};

struct ChangeShowPetEvent : GameEvent {
    static constexpr const char* Name = "CHANGE_SHOW_PET_EVT";
    ChangeShowPetEvent() : GameEvent(Name) {}
};

}  // namespace lumenar
