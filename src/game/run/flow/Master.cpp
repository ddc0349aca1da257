#include "game/run/flow/Master.h"

#include "core/log/VelkoLog.h"
#include "engine/scene/World.h"

namespace lumenar {
namespace {

// A world that is set back is launched again: its first run starts from a launch's state, not from where the
// last run of the world before stopped.
const engine::FrameSystem kRelaunch(engine::Phase::Reset, [] {
    Master::gameMode = GameMode::NormalRun;
    Master::preGameMode = GameMode::None;
    Master::gameState = GameState::None;
    Master::preGameState = GameState::Pause;
    Master::canPause = true;
});

}  // namespace

GameState Master::PreGameState() {
    VelkoLog::Log("get preGameState:" + engine::EnumName(preGameState));
    return preGameState;
}

void Master::SetPreGameState(lumenar::GameState state) {
    VelkoLog::Log("set preGameState:" + engine::EnumName(preGameState));
    preGameState = state;
}

}  // namespace lumenar
