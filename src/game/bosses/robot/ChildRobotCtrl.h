#pragma once
#include "core/Vocabulary.h"

namespace engine {
class Animator;
class ClipPlayer;
}  // namespace engine

namespace lumenar {

class RobotBossCtrl;

/// A small robot that the robot boss throws down a lane. An ordinary one hurts the hero; a bomb that he runs into
/// flies back at the boss.
class ChildRobotCtrl : public Component {
public:
    static void Describe(Type<ChildRobotCtrl>& type);
    /// How far B is ahead of A.
    static float AxesDistance(const Node& A, const Node& B);

    Ref<RobotBossCtrl> robotBossCtrl;
    Ref<engine::Animator> animator;
    Ref<engine::ClipPlayer> animation;  ///< of a bomb
    Ref<Node> bombHint;
    float speed = 0;  ///< against its own facing
    float height = 1;
    Curve animCurve;      ///< the hop, in `height`s over seconds
    float flySpeed = 50;  ///< flights a second
    bool isBomb = false;

    bool isMove = false;
    bool fly2Boss = false;
    int trackID = 0;

    void EnableMove(int lane, bool randomTrack);
    void Die();
    void DieAnimEnd() { node->Destroy(); }
    bool IsDying() const { return isDying; }

private:
    void OnStarted() override;
    void Step() override;
    void OnTriggerEntered(Ref<engine::Collider> other) override;

    void Move();
    void MeetHero();
    void Fly2Boss();
    void HitBoss();

    float upTime = 0;
    Vec3 bornPosition;  ///< the lane's point beside the boss, to which `tempPosition` drifts
    Vec3 tempPosition;
    float posY = 0;
    float moveDistance = 0;
    float t = 0;  ///< along the flight back
    Vec3 p0, p1;
    bool isDying = false;
    bool isSpent = false;  ///< it has dealt its harm: a second contact before it is gone deals none
};

}  // namespace lumenar
