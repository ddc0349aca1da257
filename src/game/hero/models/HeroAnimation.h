#pragma once
#include "core/Vocabulary.h"

namespace engine {
class Animator;
}

namespace lumenar {

/// Beside a hero's animator: answers the events of his clips.
class PlayerAnimationEventReceiver : public Component {
public:
    static void Describe(Type<PlayerAnimationEventReceiver>& type);

    void HideCloak();
    void StartBattle();
    void ShowSummonButton() { StartBattle(); }
    void CreateBeatParticle();
};

/// Pulls the left hand half-way to a pose in the world.
class PlayerIKController : public Component {
public:
    static void Describe(Type<PlayerIKController>& type);

    bool ikActive = false;
    Vec3 leftHandTargetPostion;
    Quat leftHandTargetRotation;

    void SetIKState(Vec3 pos, Quat rot);
    void CloseIK() { ikActive = false; }

private:
    void OnCreated() override;
    void OnIkPass();

    Ref<engine::Animator> animator;
};

}  // namespace lumenar
