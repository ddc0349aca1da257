#pragma once
#include <map>

#include "game/hero/control/Character.h"

namespace lumenar {

class AnimatorControl;
class CharacterEventReceiver;
class CharacterState;
class ObstacleComponent;
class PlayerModelController;
class RailMove;
class Running;
class SplineRun;
struct CharacterStateChangeEvent;

/// The base of everything that runs the road: it holds the movement state and hands the runner's trigger contacts to
/// what was touched. A subclass steps the state, and reacts through the hooks.
class CharacterControl : public Component {
public:
    static void Describe(Type<CharacterControl>& type);

    Ref<Node> trans;
    Ref<CharacterState> characterState;
    Ref<Character> character;
    Ref<Running> running;
    Ref<SplineRun> splineRun;
    Ref<RailMove> railMove;
    Ref<PlayerModelController> playerModelCtrl;  ///< this and the next are set by the model
    Ref<AnimatorControl> playerAnimCtrl;
    Ref<CharacterEventReceiver> eventReveiver;
    Ref<engine::Collider> curCollider;  ///< the floor last stood on, on a piece with several paths

    float startSpeed = 30;    ///< the speed at which the run animation plays as made
    float currentSpeed = 0;   ///< what the road asks for; the state eases towards it
    float verticalSpeed = 0;  ///< at take-off
    float gravity = 0;
    float roadWidth = 3;           ///< between lane centres
    bool changeCurGround = false;  ///< this runner's position moves the road streaming on
    bool isBuffProp = false;
    float curBuffTime = 0;
    bool NeedSplineRunRot = false;      ///< on a spline, bank as the spline does
    bool changeCharacterState = false;  ///< GetMoveDirect owes one answer from the state that was left
    Vec3 characterStateMoveDirect;
    bool isDirKey = true;  ///< HandleSwipe is let through

    virtual void Init();
    virtual void UpdateLate() {}
    virtual void OnFlyOver() {}
    virtual void OnJump() {}
    virtual void OnRoll() {}
    /// `isTurnBack`: the runner is in the outer lane already, and only bumps the edge.
    virtual void OnTurnLeft(bool /*isTurnBack*/) {}
    virtual void OnTurnRight(bool /*isTurnBack*/) {}
    virtual void OnStartAcc() {}
    virtual void OnBounceJump() {}
    virtual void OnGround() {}
    virtual void OnHurt() {}
    virtual void OnDead() {}
    virtual void OnResurrect() {}
    virtual void OnDestroyObstacle() {}

    void SetCharacterState(Ref<CharacterState> state) { characterState = state; }
    void SetCharacterState(const CharacterStateChangeEvent& change);
    Vec3 GetMoveDirect();
    float GetCurrentSpeed() const;
    bool IsPlayer() const { return node->HasTag("Player"); }
    void HandleSwipe(SwipeDir dir);
    void SetBuffProp();
    void HandleContact(Ref<engine::Collider> other);
    Ref<ObstacleComponent> GetObstacleComponentUpwards(Ref<Node> object);

protected:
    void OnStarted() override { Init(); }
    void OnTriggerEntered(Ref<engine::Collider> other) override { HandleContact(other); }

private:
    void LateStep() override { UpdateLate(); }
    void TouchObstacle(Ref<ObstacleComponent> obstacle);
    bool Evades(const ObstacleComponent& obstacle) const;
    void TouchMonster(Ref<Node> body);
    void HurtIfHero(float damage);

    std::map<Ref<Node>, Ref<ObstacleComponent>> obstacleCompDic;
};

}  // namespace lumenar
