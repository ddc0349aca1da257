#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

class BulletEmitter;
class DefenseTowerCtrl;
class MonsterGeneratorManager;
class ObstacleComponent;
class PlayerControl;

/// The hero's attacks other than shooting: the blow at an obstacle ahead, the shield, bombs and screen attacks, and the
/// start of a defence battle. It lies beside the hero's controller. An area effect reaches one collider a frame.
class PlayerAttackCtrl : public Component {
public:
    static void Describe(Type<PlayerAttackCtrl>& type);
    static Ref<PlayerAttackCtrl> Instance() { return instance; }
    /// False also without a hero.
    static bool IsHeroShielded() { return instance && instance->isShield; }

    Ref<Template> hpBarPrefab;
    int driverId = 1;  ///< the air ship is "Players/Driver/Driver_" and this number
    Ref<Node> hpBar;   ///< the one handed out last
    float rayDis = 5;  ///< reach of the blow
    bool showRayLine = false;
    float clearAroundRange = 6;
    Ref<Template> clearAroundEffect;
    Ref<MonsterGeneratorManager> monsterGenManager;
    Ref<DefenseTowerCtrl> defenseTowerCtrl;
    bool isShield = false;  ///< monsters and their bullets test it themselves
    Ref<Node> shieldObject;
    float shieldDuration = 10;
    Ref<Template> missilePrefab;
    Ref<Template> superBombPrefab;
    bool isEnableWeapon = false;  ///< in a defence battle or on the air ship
    int AttackAnimID = 0;         ///< the last blow's animation, 1 or 2
    Ref<Template> beatParticle;
    Ref<Template> frozenBombPrefab;
    float FrozenTime = 5;
    Vec2 pushAwayRange{3, 6};
    std::vector<Ref<Template>> roleSkillEffects;  ///< by role index
    std::vector<Ref<Template>> mechSkillEffects;
    float shakeTime = 0;
    float shakeIntensity = 0;
    bool isShowSummonBtn = false;
    float IptvClearRange = 100;

    void Init();
    void EnableWeapon(Ref<BulletEmitter> /*bulletEmitter*/) { isEnableWeapon = true; }

    void UseSuperShield();
    void UseMissile(Vec3 screenPosition);
    void UseMissileWithWorldPos(Vec3 worldPosition);
    void UseSuperBomb();
    void UseFrozenBomb();
    void UseMechSkill(float damage);
    void UseRoleSkill(float damage);

    void ClearAroundMonster();
    /// Without the effect.
    void ClearAroundMonster(float range);
    void IptvClearAroundMonster();
    void PushAroundMonster();

    /// A new copy for each caller.
    Ref<Node> GetHpBar();
    void StartSingleManBattle();
    void ShowSummonButton();
    void CreateBeatParticle();

private:
    void OnCreated() override;
    void OnEnabled() override { Init(); }
    void LateStep() override;

    void UpdateAttackInRuning();
    void DrawReach(const engine::Ray& ray);
    void CountShieldDown();
    void ClearWithRemoteControl();
    void ClearWithEffect(float range);
    void PlaceMissile(Vec3 groundPoint);

    Routine TellAround(float range, LayerMask layers, std::string_view message, float value);
    Routine BombAround(float range);
    Routine PushAround(float range, float pushDis);
    Routine FrozenAround();
    Routine ScreenAttack(float damage, bool isRole);
    Routine SuperBomb();
    Routine FrozenBomb();

    static inline Ref<PlayerAttackCtrl> instance;

    Ref<PlayerControl> playerControl;
    Ref<ObstacleComponent> preObsComp;
    Ref<Node> reachLine;
    LayerMask obstacleLayerMask;
    LayerMask groundLayer;
    float shiledTime = 0;
};

}  // namespace lumenar
