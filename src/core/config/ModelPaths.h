#pragma once

namespace lumenar::models {

/// Resource paths to which a model's number is appended. Not to be confused with the `PathConfig` of the tables.
struct PathConfig {
    static constexpr const char* PLAYER_MODEL_RESOURCE_PATH = "Players/Player_";
    static constexpr const char* MECH_MODEL_RESOURCE_PATH = "Mechs/";
    static constexpr const char* PET_MODEL_RESOURCE_PATH = "Players/Pets/Pet_";
    static constexpr const char* SKAKEBOARD_MODEL_RESOURCE_PATH = "Players/Skateboard/Skateboard_";
    static constexpr const char* DRIVER_MODEL_RESOURCE_PATH = "Players/Driver/Driver_";
    static constexpr const char* NPC_MODEL_RESOURCE_PATH = "Npc/Npc_";
};

}  // namespace lumenar::models
