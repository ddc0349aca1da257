#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

class DefenseTrigger;

/// Boots a run when the game scene starts: goals and tutorial, road pieces, the pool, the hero's models, and then the
/// opening cut-scene. It does nothing once the run is under way.
class GameControl : public Component {
public:
    static void Describe(Type<GameControl>& type);
    static Ref<GameControl> Instance() { return SceneSingleton<GameControl>(); }
    /// False also in a scene without a controller.
    static bool IsLevelRun() { return Instance() && Instance()->isLevelMode; }

    bool isLevelMode = false;  ///< a level of the level map, as opposed to an endless or an activity run
    int FrameRate = 30;
    float PlayerMoveSpeed = 0;  ///< what bullets that fly along a line add to their own motion
    Ref<DefenseTrigger> defenseTrigger;

    void StartGame();
    void StartDefense();

private:
    void OnStarted() override { StartRun(); }

    void StartRun();
    void InitLevelMode();
    void OnAssetLoaded();
    void OnSpawnLoaded();
    void OnPlayerCreated();
    void StartCG();
};

}  // namespace lumenar
