#pragma once
#include <array>

#include "core/Vocabulary.h"

namespace engine {
class ClipPlayer;
}

namespace lumenar {

/// A row of `BossCtrl::Action`.
struct BossAction {
    BossAction() = default;
    /// "attacks_cooldown_recovery"; a field that is missing or no number is 0.
    explicit BossAction(std::string_view action);

    int attackNum = 0;
    float attackCD = 0;
    float recoverTime = 0;
};

/// The phase boss. It travels straight ahead of the hero and bombs the lanes, then transforms and releases the robot,
/// and leaves when the robot has fallen.
class BossCtrl : public Component {
public:
    enum class BossState { InActive, Active, Transform, Phase2, Exit, Die, None };

    static void Describe(Type<BossCtrl>& type);
    /// How far `self` is ahead of `player`.
    static float AxesDistance(const Node& player, const Node& self);

    std::vector<std::string> Action{"3_3_3", "4_3_3"};
    float ActiveDistance = 60;
    float Phase1Disance = 60;
    float Phase2Disance = 30;
    float adjustSpeed = 15;  ///< gain of the distance keeping
    Ref<Template> bomb;
    float Phase1MaxCD = 2;
    float Phase1MinCD = 0.8f;
    float RecoverSpeed = 0.05f;  ///< seconds by which each throw shortens the cool-down
    float Phase1Duration = 20;
    float TransformDuration = 3;  ///< replaced by the length of the clip
    Ref<engine::ClipPlayer> anim;
    Ref<Node> deck;
    Ref<Node> robot;

    // The robot's settings.
    int Phase2health = 30;
    float Phase2MaxCD = 2;
    float Phase2MinCD = 0.8f;
    float Phase2RecoverSpeed = 0.05f;
    float Phase2Duration = 20;
    int Phase3Health = 6;

    float upTime = 0;     ///< since waking
    float skillTime = 0;  ///< since the last throw
    float skillCD = 2;
    BossState state = BossState::InActive;
    Ref<Node> playerTrans;
    float roadWidth = 0;
    float speed = 0;
    std::array<int, 3> roadObs{0, 1, 0};  ///< the number of ones chooses the late pattern
    bool roadObsFlag = true;
    std::vector<Ref<Node>> coinList;

    void Active() { state = BossState::Active; }
    void Die() { state = BossState::Die; }
    void Move(float moveSpeed);
    void CheckActive();
    /// Always leaves a lane free.
    void ThrowBomb();
    void createBomb(int id);
    void CreateCoin(int posId);
    void changeRoadObs();
    void DestroyBoss() { StartRoutine(PushBackBoss()); }

private:
    void OnEnabled() override;
    void Step() override;

    void StepBombing();
    void StepTransformation();
    void Leave();
    void KeepDistance(float distance);
    void ThrowEarly();
    void ThrowLate();
    Vec3 LanePoint(int lane) const;
    Routine PushBackBoss();
};

}  // namespace lumenar
