#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

enum class GameState { None, Start, Pause, Running, Die, Resume, LevelComplete };

enum class GameMode {
    None,
    NormalRun,
    SplineRun,
    RunAndScroll,
    Defense,
    Fly,
    HighJump,
    MonkeyJump,
    Acc,
    Titan,
    BossFly,
    Guide,
    DriveTiger,
    PassCGing,
};

/// The state of the run and the hero's kind of movement, which everything consults before it acts. There is one set
/// for the process: it outlives the scenes, and a run starts from what the last one left; a world that is set back
/// starts again from the launch's.
class Master : public Component {
public:
    static inline GameMode gameMode = GameMode::NormalRun;
    static inline GameMode preGameMode = GameMode::None;  ///< kept by whoever switches the mode for a while
    static inline lumenar::GameState gameState = lumenar::GameState::None;
    static inline lumenar::GameState preGameState = lumenar::GameState::Pause;
    static inline bool canPause = true;  ///< binds only the player's own pause request

    static lumenar::GameState GameState() { return gameState; }
    static void SetState(lumenar::GameState state) { gameState = state; }
    static void SetGameMode(GameMode mode) { gameMode = mode; }
    static void SetPreState(lumenar::GameState state) { preGameState = state; }
    static bool IsGameRun() { return gameState == lumenar::GameState::Running; }
    /// Running, or running out after the level's end.
    static bool IsHeroMoving() { return IsGameRun() || gameState == lumenar::GameState::LevelComplete; }

    /// `preGameState`, with a log line.
    static lumenar::GameState PreGameState();
    static void SetPreGameState(lumenar::GameState state);
};

}  // namespace lumenar
