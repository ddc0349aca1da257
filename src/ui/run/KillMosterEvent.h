#pragma once
#include "core/Vocabulary.h"
#include "core/events/GameEvent.h"

/// What the game tells the run's interface through the bus.
namespace lumenar {

struct KillMosterEvent : GameEvent {
    static constexpr const char* Evt_Tag = "";

    KillMosterEvent(Vec3 position, bool isShoot) : GameEvent(Evt_Tag), position(position), isShoot(isShoot) {}

    Vec3 position;
    bool isShoot;  ///< false for a monster that was placed as an obstacle
};

struct PickUpPetEvent : GameEvent {
    static constexpr const char* Evt_Tag = "PickUpPetEvent";

    explicit PickUpPetEvent(int petId) : GameEvent(Evt_Tag), petId(petId) {}

    int petId;
};

struct PickUpPropEvent : GameEvent {
    static constexpr const char* Evt_Tag = "PickUpPropEvent";

    explicit PickUpPropEvent(int propId) : GameEvent(Evt_Tag), propId(propId) {}

    int propId;
};

}  // namespace lumenar
