#pragma once
#include "game/hero/control/CharacterControl.h"

namespace lumenar {

struct CharacterAccEvent;
struct DecreaseNPCDistanceEvent;

/// A runner that holds a lead over the hero by changing its speed.
class CommonMoveCtrl : public CharacterControl {
public:
    static void Describe(Type<CommonMoveCtrl>& type);

    Curve distanceCurve;  ///< the lead over the seconds since it was enabled; negative is behind
    float disTime = 0;
    float normalDistance = 20;
    float adjustSpeed = 1;  ///< speed for each unit of error; 0 stops the runner
    float speed = 0;
    Ref<Node> playerTrans;

    void Init() override;
    void UpdateLate() override;
    virtual void OnUpdate();
    void UpdateMove(float distance, float multi);
    /// How far `self` is ahead along the way `player` faces.
    static float AxesDistance(Ref<Node> player, Ref<Node> self);

protected:
    void OnEnabled() override { Init(); }
    /// Reads this frame's lead into `normalDistance`. False while the runner is to stand.
    bool AdvanceLead();

private:
    void Step() override { OnUpdate(); }
};

/// A companion whose lead grows while the hero accelerates and at distance triggers. It hurts him if they collide.
class FollowNPCControl : public CommonMoveCtrl {
public:
    static void Describe(Type<FollowNPCControl>& type);

    float accDistance = 0;
    float curDistance = 0;  ///< the extra lead, easing towards `targetDistance`
    float targetDistance = 0;
    float distanceChangeSpeed = 0.5f;

    void Init() override;
    void OnUpdate() override;
    void OnCharacterAcc(const CharacterAccEvent& event);
    void OnDecreaseNPCDistanceEvent(const DecreaseNPCDistanceEvent& event);

private:
    void OnDestroyed() override;
    void OnControllerHit(const engine::ControllerHit& hit) override;
};

}  // namespace lumenar
