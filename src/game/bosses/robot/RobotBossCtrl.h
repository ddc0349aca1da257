#pragma once
#include "game/bosses/phase/BossCtrl.h"

namespace engine {
class Animator;
}

namespace lumenar {

class ChildRobotCtrl;

/// The fight runs in Attack until Die. The tap window (MoveToPlayer, WaitTap) and Recover begin only when set from
/// outside.
enum class RobotBossState { Show, MoveToPlayer, WaitTap, Attack, Recover, Die };

/// The phase boss's second phase. It throws child robots down the lanes, and is hurt only by the bombs among them that
/// the hero knocks back. Its node must be named "RobotBoss".
class RobotBossCtrl : public Component {
public:
    static constexpr int kSlots = 3;

    static void Describe(Type<RobotBossCtrl>& type);

    Ref<BossCtrl> bossCtrl;
    RobotBossState state = RobotBossState::Show;
    int Health = 30;             ///< hits
    float PlayerAttackTime = 3;  ///< real seconds of the tap window
    float attackTime = 0;        ///< spent idle since the last attack
    int attackNum = 0;
    float attackCD = 2;
    int attackID = 0;
    bool isReady = false;  ///< the slots are filled for the next attack
    float enemyNum = 0;
    Ref<ChildRobotCtrl> leftChildThrow, rightChildThrow;
    std::array<Ref<ChildRobotCtrl>, kSlots> childThrows;  ///< the last one thrown from each slot
    Ref<Node> missleBornTr;
    std::vector<Ref<Node>> childPoses;  ///< left, middle, right
    std::vector<Ref<Template>> ChildPrefabs, ChildBombPrefabs;
    Ref<Template> MisslePrefab;
    int phase2AttackNum = 10;  ///< after so many attacks the children swerve
    float upTime = 0;          ///< real time at which the state or the attack began
    std::vector<BossAction> bossActions;
    int actionID = 0;
    BossAction curAction;
    float MaxCD = 2, MinCD = 0.8f, RecoverSpeed = 0.05f;
    float Phase2Duration = 20;  ///< seconds without bombs
    int Phase3Health = 6;       ///< below it, missiles come too
    float updateTime = 0;
    Ref<Template> throwChildParticle, beHurtParticle;
    Vec3 getHurtPos;
    std::array<Ref<Node>, kSlots> childRobots;

    void Init(Ref<BossCtrl> boss);
    void GetHurt();

    // Events of the attack clips.
    void AttackLeft() { ThrowSideOrMiddle(0); }
    void AttackRight() { ThrowSideOrMiddle(2); }
    void AttackMissle();
    void ThrowChildRobot(int dir);
    void CreateMissle() {}

private:
    void OnStarted() override;
    void OnDisabled() override;
    void Step() override;

    void UpdateAnimation();
    int DrawAttack() const;
    void CreateChildRobots();
    void ThrowSideOrMiddle(int side);
    void UpdateState();
    void EnterWaitTapState();
    void UpdateInput();
    void UpdateBeAttack();
    void BeginNextAction();
    bool HasLasted(float realSeconds) const;

    Ref<engine::Animator> animator;
};

}  // namespace lumenar
