#pragma once
#include "core/Vocabulary.h"
#include "game/hero/control/SwipeDir.h"

namespace engine {
class Animator;
}

/// Small trigger volumes on the road that act when the hero passes through.
namespace lumenar {

/// Swipes for the hero.
class RoadChangeTrigger : public Component {
public:
    static void Describe(Type<RoadChangeTrigger>& type);

    SwipeDir swipeDir = SwipeDir::Up;

private:
    void OnTriggerEntered(Ref<engine::Collider> other) override;
};

/// Starts the moving obstacle that is its parent, once each time it is enabled.
class ActiveTrigger : public Component {
    void OnEnabled() override;
    void OnTriggerEntered(Ref<engine::Collider> other) override;
};

/// Slows time for a fall and then hurries it; a later one without `isFalloff` makes it normal again.
class StartFalloff : public Component {
public:
    static void Describe(Type<StartFalloff>& type);

    bool isFalloff = true;
    float speed = 1.2f;
    float upTime = 0;  ///< how far the slowing routine is through its current stretch

private:
    void OnTriggerEntered(Ref<engine::Collider> other) override;
    Routine SlowTime();

    /// There is one time scale, so the triggers share one routine.
    static inline RoutineHandle slowing;
};

/// Kills the hero, whatever his health, and says where he will be revived.
class DeadTrigger : public Component {
public:
    static void Describe(Type<DeadTrigger>& type);

    Ref<Node> rescurrectPoint;  ///< without it, the start of the road piece

    Vec3 GetResurrectPosition() const { return rescurrectPoint->Position(); }

private:
    void OnTriggerEntered(Ref<engine::Collider> other) override;
};

/// Changes the lead of the hero's followers, once each time it is enabled.
class DecreaseNPCDistance : public Component {
public:
    static void Describe(Type<DecreaseNPCDistance>& type);

    float distance = 10;
    bool isTrigger = false;

private:
    void OnEnabled() override { isTrigger = false; }
    void OnTriggerEntered(Ref<engine::Collider> other) override;
};

/// Fires for the hero once each time it is enabled.
class OneShotHeroTrigger : public Component {
public:
    bool isTriggered = false;

private:
    virtual void Fire() = 0;
    void OnEnabled() override { isTriggered = false; }
    void OnTriggerEntered(Ref<engine::Collider> other) override;
};

/// Announces a grow-up.
class GrowupTest : public OneShotHeroTrigger {
public:
    static void Describe(Type<GrowupTest>& type);

    float duration = 3;

private:
    void Fire() override;
};

/// Shows a copy of the hero flying through a tunnel, and then removes itself.
class ThroughSpaceTimeTunnel : public Component {
public:
    static void Describe(Type<ThroughSpaceTimeTunnel>& type);

    Ref<engine::Animator> animator;  ///< of the hero's copy
    Ref<Node> roleContainer;
    float lifeTime = 3;

private:
    void OnEnabled() override;
};

/// Whether the collider is the hero's own body, not merely something of his that carries his tag.
bool IsHeroBody(const engine::Collider& collider);

}  // namespace lumenar
