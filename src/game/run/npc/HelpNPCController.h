#pragma once
#include "core/Vocabulary.h"

namespace engine {
class Animator;
class ClipPlayer;
class NavigationAgent;
class Renderer;
class SoundClip;
}  // namespace engine

namespace lumenar {

/// Stopped, idle, moving, attacking, dying, entering.
enum class MechNpcStats { 停止, 待机, 移动, 攻击, 死亡, 开场 };
enum class HELPNPCType { 助战机甲, 助战Koruba };
/// How the end is announced: by blinking or by a countdown.
enum class DISABLETYPE { 闪烁, 倒计时 };

/// An ally who, for a while, walks up to the monsters on the screen and strikes them.
class HelpNPCController : public Component {
public:
    static void Describe(Type<HelpNPCController>& type);

    static inline Ref<HelpNPCController> instance;

    HELPNPCType helpNpcType = HELPNPCType::助战机甲;
    Ref<engine::Animator> anim;
    float lifeTime = 20;
    float searchRange = 30;
    float AttackRange = 1.5f;
    float AttackCDTime = 1;
    float damage = 10;
    float WaitTime = 0.5f;  ///< between searches
    std::vector<Ref<Node>> weaponParts;
    Ref<Template> dieEffect;
    Ref<Node> attackEffect;
    Ref<Node> normalMechModel;
    Ref<Node> advanceMechModel;
    DISABLETYPE disabletype = DISABLETYPE::闪烁;
    Ref<engine::ClipPlayer> leftTimeAnim;
    std::vector<Ref<engine::Renderer>> renders;
    std::vector<std::shared_ptr<engine::SoundClip>> atkAudios;
    bool PauseUpdate = false;
    MechNpcStats stat = MechNpcStats::停止;

    /// `index` is the role's.
    void Init(int index);
    void StartAutoAttack(int index) { Init(index); }
    void EnterState(MechNpcStats s);
    /// The moment of the blow.
    void DoAttack();
    void OnHurt(float /*damage*/) {}
    void playSucessAni();

private:
    void OnCreated() override;
    void Step() override;

    void ChooseModel(int roleIndex);
    void SetFrozen(bool isFrozen);
    void WarnOfEnd();
    void StepState();
    void Search();
    void Blink();
    void FaceCamera();
    void Chase();
    void Rest();
    void Strike();
    void Vanish();
    bool HasTarget() const { return attackTarget && attackTarget->IsActive(); }
    Vec3 ToTarget() const { return (attackTarget->Position() - node->Position()).WithY(0); }
    bool IsInReach() const { return ToTarget().Length() < AttackRange + 1; }

    Ref<engine::NavigationAgent> agent;
    Ref<Node> attackTarget;
    float lifeTimer = 0;
    float waitTime = 0;
    float timer = 0;  ///< negative while the blow cools down
    float flashtime = 0;  ///< blinking left
    float oriMoveSpeed = 0;
    int useWeaponId = 0;
};

/// Passes the clip event "DoAttack" of an ally's model on to its controller.
class HelpNPCAnimReceiver : public Component {
public:
    static void Describe(Type<HelpNPCAnimReceiver>& type);

    Ref<HelpNPCController> helpNpcCtrl;

    void DoAttack();
};

/// A figure whom monsters can hurt, and whose death loses the run.
class HostageControl : public Component {
public:
    static void Describe(Type<HostageControl>& type);

    float health = 5;
    Ref<Node> hpBar;

    void OnHurt(float damage);
    void OnResurrection() { health = curValue = targetValue = maxValue; }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Step() override;

    float curValue = 0;  ///< the health that the bar shows
    float targetValue = 0;
    float maxValue = 0;
    Vec3 hpScale;
};

}  // namespace lumenar
