#pragma once
#include "core/Vocabulary.h"
#include "core/events/GameEventDispatcher.h"

namespace engine {
class BehaviourGraph;
class ClipPlayer;
}  // namespace engine

namespace lumenar {

class DropItems;
class HPBarCtrl;
class ObstacleMoveComponent;
struct ObstacleComponentFieldInfo;

/// Makes an obstacle a monster: it has health, may doze until gunfire wakes it, and dies when its graph says so.
class MonsterObstacleControl : public Component {
public:
    enum class MonsterObstacleState { 等待, 飞向玩家, 移动到指定位置, 死亡, 向玩家移动, 攻击, 飞行中攻击, 发呆, 惊讶 };

    static void Describe(Type<MonsterObstacleControl>& type);
    static std::string GetCurrentPlayingAnimationClip(Ref<engine::ClipPlayer> animation);

    Ref<Node> monsterTrans;
    Ref<engine::ClipPlayer> anim;
    Ref<engine::BehaviourGraph> aiFSM;  ///< its own, unless given
    Ref<HPBarCtrl> HPBar;               ///< made at creation, unless given
    Ref<Node> HPTrans;
    Ref<DropItems> dropItemCom;
    Ref<Template> hurtEffect;
    Ref<Template> dieEffect;
    Ref<Node> AwakeEffect;
    Curve hurtScaleCurve;

    // Names of clips of `anim`; each may be left out.
    std::string idleAni, moveAni, dazemoveAni, awakeAni, jumpAni;
    std::vector<std::string> dieAnis;

    float health = 3;
    bool flyToPlayer = false;
    float flySpeed = 5;
    int StayPosID = 0;  ///< from 1
    bool useDazeState = false;
    float dazeIdleTime = 2;
    float dazeWalkTime = 2;
    float AwakeDistance = 150;
    float DieTimeScale = 1;
    float DieTimeScaleTime = 0.2f;  ///< scaled seconds of slow motion, and of the camera's shake
    float shakeScreenValue = 0;

    MonsterObstacleState mostate = MonsterObstacleState::等待;
    Ref<Node> self;
    float curHealth = 0;
    float hurtScaleCurveTimer = 0;  ///< into the pulse
    float Timer = 0;
    bool attacked = false;
    bool isAwaked = false;
    bool dazeIdle = false;  ///< it dozes standing, as opposed to wandering
    float diTime = 0, dwTime = 0;
    float activeDistance = 0;
    float AttackDis = 0;
    bool isPlayChangeModelScale = false;

    void Init();
    void UpdateAI() {}
    void Serialized(ObstacleComponentFieldInfo& fieldInfo) const;
    void Deserialize(const ObstacleComponentFieldInfo& obsInfo);

    void OnBulletHurt(float damage) { DoFsmHurt(damage); }
    void DoFsmHurt(float damage);
    /// Lowers its health without telling the graph.
    void UpdateHealth(float damage);
    void CheckDie();
    /// The pulse that answers a hit.
    Routine ChangeModelScale();
    void RestoreTimeScale();
    void HideHPBar() {}

    void OnFindPlayer(const EventSender& sender, const GameEvent& e);
    void DoAwake();
    void DoAfterWake();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override { RestoreTimeScale(); }

    void BeginDaze();
    void BeginAwake();
    void FeedGraph();
    /// The clip's length; 0 when there is none.
    float Play(const std::string& clip);
    void SetSolid(bool isSolid);
    void ShowHealth();

    Ref<ObstacleMoveComponent> moveCom;
    Vec3 oriModelScale;
    /// Only its own slow motion is given back, also when it is destroyed before the time is up.
    bool isSlowingTime = false;
};

}  // namespace lumenar
