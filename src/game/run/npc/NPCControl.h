#pragma once
#include "game/hero/control/CharacterControl.h"

namespace lumenar {

class NPCRoadChecker;
enum class AnimatorEventType;

/// A rival who runs the hero's road with the hero's movement, steered by the NPCRoadChecker on its node.
class NPCControl : public CharacterControl {
public:
    static void Describe(Type<NPCControl>& type);

    Ref<PlayerModelController> npcModelCtrl;
    int npcModelId = 0;
    Ref<Node> npcModel;

    /// Whether the hero has overtaken it.
    bool IsCatch() const { return isCatch; }
    void HandleControl(SwipeDir swipeDir);
    void createNpcModel();

    void Init() override;
    void UpdateLate() override;
    void OnJump() override;
    void OnRoll() override;
    void OnTurnLeft(bool isTurnBack) override;
    void OnTurnRight(bool isTurnBack) override;
    void OnBounceJump() override;
    void OnGround() override;
    void OnHurt() override;
    void OnDead() override;

private:
    void Step() override;
    void BindModel();
    void Animate(AnimatorEventType type, int param = 0);

    Ref<NPCRoadChecker> roadChecker;
    bool isCatch = false;
    float dis2Player = 0;  ///< how far the hero is ahead
};

}  // namespace lumenar
