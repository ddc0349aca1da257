#pragma once
#include <memory>

#include "core/Callbacks.h"
#include "core/Vocabulary.h"
#include "core/events/GameEventDispatcher.h"

namespace engine {
class Animator;
class Camera;
class ClipPlayer;
}  // namespace engine

namespace lumenar {

class AnimatorControl;
class BulletEmitter;
class CharacterControl;
class MonsterControl;
class ObstacleComponent;
struct BulletLevelPropertyConfig;

/// An effect that starts at a moment of a skill's animation.
struct LMRParticleConfig {
    static void Describe(Type<LMRParticleConfig>& type);

    Ref<Template> effect_p;  ///< removes itself
    Ref<Node> parent_t;
    float time = 0;  ///< normalised
    bool isFollow = false;
    float scale = 1;  ///< of an effect that follows
};

/// On the model of every runner, hero or mech: turns the runner's events into animation, shows weapon, wings and tank,
/// switches the guns, and plays the hero's three skill shows.
class PlayerModelController : public Component {
public:
    using OnLevelCGEnd = CallBack_Void;

    static void Describe(Type<PlayerModelController>& type);
    /// The model that the hero has now; none outside a run.
    static Ref<PlayerModelController> OfHero();

    Ref<CharacterControl> charactorCtrl;
    Ref<AnimatorControl> aniControl;
    Ref<Node> trans;
    int roleIndex = 0;
    std::vector<Ref<BulletEmitter>> BulletEmitters;  ///< the hand's, then the tank's
    std::vector<Ref<Node>> weapon;
    int weaponPos = 0;  ///< 0 while the weapon is not owned
    Ref<Node> objPlayerWings;
    std::vector<Ref<Node>> objWingsEffect;
    Ref<Node> TankObj;
    bool driveOnTank = false;
    bool doPlayerReverse = false;  ///< once set, the model eases back to its rest rotation for good
    Ref<Template> HitPetBossPar;
    Ref<Node> HitPetBossTran;

    Ref<engine::ClipPlayer> SkillCamAni;
    Ref<engine::Camera> SkillCloseUpCamera;
    Ref<engine::ClipPlayer> CameraTargetAni;
    /// Normalised time for PlayPlayerSkillAni, seconds for PlayPlayerNewSkillAni. It must outlast an enemy scan.
    float EndTime = 0;
    std::vector<LMRParticleConfig> LMRParticleConfigs;
    float fixZ = 3;  ///< how far the body steps back during a role skill
    Ref<Template> biaojiPrefab;
    Ref<Template> laserPrefab;
    Ref<Template> hitObstacleEffect;
    Ref<Template> equipSkillPrefab;  ///< without it the role skill is the enemy scan
    bool dontShowRoleSkillAction = false;
    int equipSkillCount = 0;
    float equipSkillInterval = 0;
    float equipSkillDuration = 0;
    Ref<engine::ClipPlayer> WeaponSkillCamAni;
    Ref<engine::Camera> WeaponSkillCloseUpCamera;
    std::vector<Ref<Node>> weaponParticles;
    float WeaponfixZ = 3;
    bool isPlaySkilling = false;
    bool isWeaponSkilling = false;
    bool isPlayNewSkilling = false;

    void Init(Ref<CharacterControl> runner, bool isNpc);

    void CheckWeapon();
    void ShowWeapon();
    void UnloadWeapon();
    void CheckWings();
    /// The muzzle of the hand weapon, if there is one.
    Ref<Node> LaunchPort() const;

    void ShowTank();
    void HideTank();
    void startDriver();
    void endDriver();
    void startDriveAirShip();
    void endDriveAirShip();
    void startFlyByPet();

    void playIdleAni(int aniId);
    void PlayRunAni();
    void PlayOpenAni(int id);
    void PlayRoleFailAnim();
    void playSelectRoleAni(int roleId);
    void PlayFireAni();
    void StopFireAni();
    bool IsPlayRunAni() const;
    float GetOriHeroScale() const { return node->LocalScale().x; }
    void ChangeModelScale(float scale) { node->SetLocalScale(Vec3::One() * scale); }
    void DoPlayerReverse() { doPlayerReverse = true; }

    // Moments to which a model has no answer.
    void playHolderAni(bool /*open*/) {}
    void ShowMechPreView(int /*level*/) {}
    void OnCGJump() {}
    void OnCGEnd() {}

    /// `shootType` is a BulletEmitterType.
    void ChangeShootType(int shootType);
    void ResetShootType();
    void UseTempBullet(std::shared_ptr<BulletLevelPropertyConfig> rbpcfg, Ref<Template> bulletPrefab,
                       bool useTempBullet);
    void ResetFireWave();
    void EnableBulletEmitter(bool enable);
    void HideFire();
    void HideFireRayLine();

    /// While another show runs, these three do nothing and never call back.
    void PlayPlayerNewSkillAni(OnLevelCGEnd callback);
    void PlayPlayerWeaponSkillAni(OnLevelCGEnd callback);
    void PlayPlayerSkillAni(OnLevelCGEnd callback);
    void ShowWeaponParticle();
    void HideWeaponParticle();
    void CreateParticle(const LMRParticleConfig& particleConfig);

private:
    struct ScanTargets {
        std::vector<Ref<Node>> points;
        std::vector<Ref<ObstacleComponent>> obstacles;
        std::vector<Ref<MonsterControl>> monsters;
    };

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void Step() override;
    void LateStep() override;

    Ref<engine::Animator> BodyAnimator() const;
    std::vector<Ref<BulletEmitter>> Emitters() const;
    void SetTank(bool isOn);

    void onAnimatorEvent(const EventSender& sender, const GameEvent& evt);
    void onAccEvent(const GameEvent& evt);
    void OnAccHitEvent(const GameEvent& evt);
    void OnHitPetBoss(const GameEvent& evt);
    bool IsAnotherRunner(const EventSender& sender) const;
    Routine DoUpAxisRot(float angle);

    void StartShowAnimation(std::string_view trigger);
    void EndShowAnimation(std::string_view trigger);
    void StartRoleSkillCamera();
    void MoveBody(float forward);
    /// The normalised time of the skill's animation; none once the animator has left it.
    std::optional<float> SkillProgress() const;
    void PlayDueParticle(float progress);
    void UpdateSkillShow();
    void UpdateWeaponShow();
    void UpdateRoleSkillShow();
    void EndRoleSkillShow();
    void CallShowEnd();
    Routine CreateSkill();

    Routine ScanEnemy();
    ScanTargets FindScanTargets() const;
    bool IsOnScreen(Vec3 point) const;
    Routine MarkAndShoot(std::vector<Ref<Node>> points);
    Routine ShootAtRandom();
    void ShootLaserAt(Vec3 point);
    void Strike(const ScanTargets& targets);

    OnLevelCGEnd OnSkillAniEnd;
    Ref<engine::Camera> mainCamera;
    std::size_t particleStep = 0;
    float timer = 0;  ///< shared by the role skill's show and its items, which so come twice as fast during a show
    float rotSpeed = 0;
};

}  // namespace lumenar
