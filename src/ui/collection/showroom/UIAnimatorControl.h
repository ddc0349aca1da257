#pragma once
#include "core/Callbacks.h"
#include "core/Vocabulary.h"

namespace engine {
class Animator;
}

namespace lumenar {

/// No weapon, left hand, right hand, both hands.
enum class WeaponPos { 无武器, 左手, 右手, 双手 };

/// An effect on the way to a device demo's first projectile.
struct RoleParticleConfig {
    static void Describe(Type<RoleParticleConfig>& type);

    Ref<Template> effect_p;
    Ref<Node> parent_t;
    float time = 0;  ///< since the one before
    bool isFollow = false;
    float scale = 1;
};

/// The device demo of a hero without a projectile: lock-on marks, then lasers.
struct BiaoJiConfig {
    static void Describe(Type<BiaoJiConfig>& type);

    Ref<Template> biaojiPrefab;
    float biaojiDelay = 0;
    float biaojiDuration = 2;
    std::vector<Vec3> PosFix;  ///< the aim's offset by target; the last serves the rest
    float biaojiScale = 1;
    Ref<Template> laserPrefab;
    Ref<Node> HitStartPos;
    std::vector<Ref<Node>> HitTargetTrans;  ///< for want of the preview stage's dummies
};

/// On the root of a hero's display model, whose first child is the animated body: its poses, equipment, particles
/// and skill demos. An `index` is a role id less 100; a `role` may be either.
class UIAnimatorControl : public Component {
public:
    static void Describe(Type<UIAnimatorControl>& type);

    Ref<engine::Animator> animator;
    Ref<engine::Animator> shaderAni;  ///< beside the skinned mesh
    int roleIndex = 0;
    bool showEffect = false;
    std::vector<Ref<Node>> weaponObjs;
    WeaponPos wPos = WeaponPos::无武器;
    std::vector<Ref<Node>> rolePars;
    float RolePartiDelyTime = 0;
    std::vector<Ref<Node>> weaponPars;
    float WeaponPartiDelayTime = 0;
    Ref<Node> upgradePat;
    Ref<engine::Animator> WingAniCtr;
    std::vector<Ref<Node>> WingPartis;
    Ref<Node> OpenPatis;

    float DeviceLoopTime = 8;
    std::vector<RoleParticleConfig> roleParticleConfigs;
    Ref<Template> DeviceSkillPref;
    int DeviceSkillCount = 0;
    Vec3 fixSkillRolePos;
    float DeviceSkillDuration = 0;
    float DeviceSkillInterval = 0;
    float DeviceSkillCreateDelay = 0;
    Vec3 fixSkillPos, fixSkillEuler;
    int HitBlood_device = 1;
    BiaoJiConfig biaojicfg;

    float WeaponLoopTime = 8;
    Vec3 fixWeaponSkillPos, fixWeaponSkillEuler;
    Ref<Template> WeaponSkillPref;
    int WeaponSkillCount = 0;
    float WeaponSkillDuration = 0;
    float WeaponSkillInterval = 0;
    float WeaponSkillCreateDelay = 0;
    int HitBlood_weapon = 1;

    bool playWingsNow = false;
    CallBack_Void OnSkillAniEnd;
    float timer = 0;  ///< between the projectiles of a demo; a model runs one demo at a time
    float LoopSelectInterval = 10;  ///< after which the panels replay the select pose
    Ref<Node> effect;

    void PlaySelect(int index, bool fromLeft, bool isSelectIn, bool showRoleEffect);
    void PlaySelectNow(int index);
    void PlayWingSelect(int index, bool atOnce, bool play);
    void EquipWing(bool showParticles, bool play);
    void EquipWeapon(bool showParticles);
    void UnloadWeapon();
    void PlayIdle(int role);
    void PlayUpgrade(int role);
    void PlayHurt(int /*role*/) { Trigger("UI_IsPlatHurt"); }
    void PlayOnDriver() { Trigger("UI_IsOnDriver"); }
    void PlayCGStartSelectRole() { Trigger("CGStartSelectRole"); }
    void ShowEffect() { showEffect = true; }

    void ShowRoleParticle();
    void HideRoleParticle();
    void ShowWeaponParticle();
    /// The role's particles too.
    void HideWeaponParticle();
    void ShowWingParticle();
    void HideWingParticle();
    void ShowOpenParticle();
    void HideOpenParticle();

    // The clips' cues.
    void ShowRoleEffect();
    void HideAni();
    void ShowAni();
    void ShaderAniOver();
    void HideExistPar();
    void ShowExistPar() {}
    void ShowBakeEffect() {}
    void ShowFailPars() {}

    // The demos of the preview stage.
    void PlayDeviceSkill(int deviceId, CallBack_Void callback);
    void PlayPlayerWeaponSkillAni(CallBack_Void callback);
    void ResetDeviceSkillCtr();
    void ResetWeaponSkillCtr();

private:
    void OnCreated() override;
    bool HasAnimator() const;
    void Trigger(std::string_view trigger);
    void SkipShaderAnimation();
    void CueSelect(int index);
    void CueForRole(std::string_view trigger, int role);
    void SetWeaponShown(bool isShown);
    void AttachEffectToBones();

    void PlayPlayerNewSkillAni();
    Routine CreateSkill();
    Routine LockObstacle();
    Routine ScanEnemy();
    Routine createWeaponSkill();
    Routine WaitInterval(float interval);
    void CreateParticle(const RoleParticleConfig& config);
    Ref<Node> getDeviceSkillCtr();
    Ref<Node> getWeaponSkillCtr();
    Vec3 AimPoint(Ref<Node> target, int index) const;

    std::vector<Ref<Node>> deviceSkillList, weaponSkillList;
    bool fixFlag = false;  ///< `fixSkillRolePos` has been applied
};

}  // namespace lumenar
