#include "game/run/flow/Master.h"

#include "core/log/VelkoLog.h"

namespace lumenar {

GameState Master::PreGameState() {
    VelkoLog::Log("get preGameState:" + engine::EnumName(preGameState));
    return preGameState;
}

void Master::SetPreGameState(lumenar::GameState state) {
    VelkoLog::Log("set preGameState:" + engine::EnumName(preGameState));
    preGameState = state;
}

}  // namespace lumenar
