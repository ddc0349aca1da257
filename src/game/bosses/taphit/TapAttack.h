#pragma once
#include <memory>

#include "core/Vocabulary.h"

namespace engine {
class Camera;
class ClipPlayer;
struct Clip;
}  // namespace engine

namespace lumenar {

/// An enemy that a tap on its collider sends flying, once for each enabling. It works only while it is on the screen,
/// so its node needs a renderer.
class TapTarget : public Component {
public:
    static void Describe(Type<TapTarget>& type);

    Ref<engine::Camera> Cam;
    Ref<engine::ClipPlayer> ani;
    Ref<Node> child;  ///< the body that flies away
    float upSpeed = 0.4f;
    float gravity = 1;
    float flySpeed = 40;
    float flyTime = 0;
    bool fly = false;

    bool IsBeaten() const { return isBeaten; }

protected:
    enum class Tap { None, Miss, Hit };

    void OnEnabled() override;
    void OnBecameVisible() override { SetEnabled(true); }
    void OnBecameInvisible() override { SetEnabled(false); }

    /// A hit starts the flight. A tap on something else is `None`.
    Tap TakeTap(float reach);
    void UpdateFlight();
    void PlayLoop(std::string_view clip);

private:
    bool isBeaten = false;
};

/// Leaps up when the hero comes near; a tap then beats it for score.
class TapAttack : public TapTarget {
public:
    static void Describe(Type<TapAttack>& type);

    float gap = 0;  ///< the hero's distance at which it leaps
    std::shared_ptr<engine::Clip> JumpFromWater;
    bool isJump = false;

private:
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Step() override;

    Routine playAnim();

    Ref<Node> boat;  ///< the hero
};

/// The one of the lesson: it is up from the start, and beating it answers the prompt.
class TapAttackLocal : public TapTarget {
private:
    void OnStarted() override;
    void OnDisabled() override;
    void Step() override;
};

}  // namespace lumenar
