#pragma once
#include "core/Vocabulary.h"
#include "game/hero/control/SwipeDir.h"

namespace engine {
class Camera;
}

namespace lumenar {

class PlayerControl;
class TutorialManager;

/// Turns touches and keys into swipes for the hero's movement state. PlayerControl asks it once a frame.
class PlayerInput : public Component {
public:
    /// In world units, two units in front of the camera.
    static constexpr float SWIPE_MIN_DISTANCE = 0.1f;
    static constexpr int kSwipeMode = 0, kCutTargetMode = 1;

    static void Describe(Type<PlayerInput>& type);

    int inputMode = kSwipeMode;
    float laserLength = 10;
    Swipe currentSwipe;
    bool isHorizonReverse = false;
    bool isEnableVerticleMove = false;

    void Init();
    void HandleInput();
    SwipeDir AnalyzeSwipe(const Swipe& swipe) const;
    /// Passes the direction on as the level's switches and the tutorial allow.
    void HandleSwipe(SwipeDir dir);
    void ReserveHorizon() { isHorizonReverse = !isHorizonReverse; }
    /// A hero who may not swipe up or down keeps rolling.
    void SetVerticleMove(bool isEnable);
    void Clean() { currentSwipe.active = false; }
    void HandleTap() {}

private:
    void ReadSwipe();
    void CutTarget();
    void ReadKeys();

    Ref<engine::Camera> Cam;
    Ref<TutorialManager> tutorialManager;
    Ref<PlayerControl> playerControl;
};

}  // namespace lumenar
