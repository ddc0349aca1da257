#pragma once
#include <array>
#include <memory>

#include "core/Vocabulary.h"
#include "game/monsters/weapons/BulletEmitterConfig.h"
#include "game/monsters/weapons/WeaponTypes.h"

namespace engine {
class Camera;
class LineRenderer;
class SoundClip;
class SoundSource;
}  // namespace engine

namespace lumenar {

class Bullet;
class MonsterControl;
struct BulletLevelPropertyConfig;
struct MechLevelPropertyConfig;

/// The weapon of a hero, a mech or the tank. After all movement it aims at the finger and fires in the way that `type`
/// names. The sweep's bullets are its children, so they keep the hero's speed; give it a node that no clip moves.
class BulletEmitter : public Component {
public:
    static void Describe(Type<BulletEmitter>& type);

    BulletEmitterType type = BulletEmitterType::单粒子弹;
    BulletEmitterType pretype = BulletEmitterType::单粒子弹;
    ShooterType shooterType = ShooterType::普通;
    ShootBulletType shootBulletType = ShootBulletType::传统;
    /// The main gun; a second muzzle that flashes with it; then auxiliary guns with rates of their own.
    std::vector<BulletEmitterConfig> emitterConfigs;
    std::vector<Ref<BulletEmitterConfigBehavior>> emitterBehaviors;
    int level = 0;
    bool isPreView = false;
    std::shared_ptr<BulletLevelPropertyConfig> roleBulletProCfg;
    std::shared_ptr<MechLevelPropertyConfig> mechProCfg;

    // The rig.
    Ref<Node> launchportTrans;  ///< the muzzle
    Ref<Node> bodySpine;
    std::vector<Ref<Node>> fireModelNeedRot;  ///< bones that point the muzzle at the target
    Ref<Node> wristTrans;
    Ref<Node> fingerTrans;
    Vec3 fixWristEuler;  ///< added in a defence battle and on a reversed road
    float MaxBodyRotAngle = 70;
    float MaxHandRotAngle = 70;
    Ref<Node> weaponHelpTrans;
    Ref<Node> weaponTrans;  ///< takes the pose of `weaponHelpTrans`
    Ref<Node> bulletPos;
    Ref<Node> firePoint;  ///< turned by UpdateLaser
    Ref<Node> laser;
    Ref<engine::LineRenderer> firerayLine;  ///< its points are in the frame of the emitter's parent
    std::vector<Ref<Node>> mechFireShellCases;

    // Aiming.
    float laserLength = 20;  ///< depth of the aim when its ray meets nothing
    float rayRange = 2;      ///< how far to the sides a homing shot looks for its monster
    float crossOffset = 0;   ///< lifts the cross above the finger, in screen heights
    float crossRandRange = 1;
    bool needRotUpBody = false;
    Vec3 fireTargetPos;
    Vec3 previewOffsetTarget{0, 0, 20};

    // Firing.
    float shootRate = 1;  ///< single shots a second
    int magazine = 4;
    float TotalLoadingTime = 0.5f;
    float CdTime = 0.1f;
    float MinCdTime = 0.1f;
    float ClickMinTime = 0.2f;
    std::vector<float> angleoffsetList{2, 0, -2, 0};
    Ref<Template> traPrefab;
    Ref<Template> followPrefab;
    Ref<Template> clickPrefab;
    float traDamageHeigh = 1, tarDamageLow = 1;
    float clickDamageHigh = 1, clicDamageLow = 1;
    float damageRangeLow = 0.8f, damageRangeHigh = 1.2f;
    std::shared_ptr<engine::SoundClip> shootSound;
    float soundDuration = 0.1f;  ///< the least time between two sounds
    float fireParticleDuration = 0.1f;
    Ref<Template> exploreEffect;
    float intensity = 0.1f, shaketime = 0.1f;  ///< of the camera, in the first-person view

    void EnableEmitter(int newLevel);
    void DisableEmitter() { SetEnabled(false); }
    void InitRoleFirePoint();
    void InitMechFirePoint();
    /// `lev` is the armour's level, 1 to 3.
    void StartMechPreView(int mechIndex, int lev);
    void UpdateTempBulletEmitterConfigData();
    /// `bulletType` is a ShootBulletType. Only a sweep changes.
    void ChangeShootBulletType(int bulletType);
    void UseTempBullet(std::shared_ptr<BulletLevelPropertyConfig> cfg, Ref<Template> bPrefab, bool use);
    /// The next shot wakes sleeping monsters.
    void ResetFireWave() { needCreateFireWave = true; }
    void HideAllFireParticles();
    void HideFireRayLine();
    /// Removes the tracers that hang on the main gun.
    void ClearTracers();
    void Upgrade();
    void Upgrade(int newLevel);
    void SetCdTime(float time) { cdtime = minCdTime = time; }
    void ResetCiclBullet();
    void SetEmitterType(int /*newType*/) {}
    void ResetBulletCd() {}

    Vec3 GetWorldTargetPos(Vec3 inputmousePos, bool needShowCross);
    void DrawLockRayLine();
    Ref<MonsterControl> GetTargetMonster(Vec3 mousPos) const;
    static Ref<MonsterControl> GetMonsterByRay(const engine::Ray& ray);
    static float GetMonsterDis(Ref<MonsterControl> monster);
    /// Turns spine, arm and wrist towards the target.
    void UpdateFirePoint();
    static float AngleAroundAxis(Vec3 dirA, Vec3 dirB, Vec3 axis);
    void UpdateLaser();
    /// Looks for ground or an air wall under the cross, and does nothing with it.
    void DrawnMonsterLine() const;

    void UpdateFirstViewBullet();
    void Fire(int id, bool createBullet);
    void CheckMagazine();
    bool CanFire();
    bool CanFire(int firePointId);

    void CreateBullet(int id, bool isPreview);
    void CreateOtherBullets(int id, bool isPreview);
    /// The barrage's damage, dealt at once to what lies under the cross.
    void DoScreenRayHurt();
    void CreateMonsterHurtParticle(int id, Vec3 pos);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void LateStep() override;

    bool IsBarrage() const { return type == BulletEmitterType::自由方向弹幕; }
    bool IsSweep() const { return type == BulletEmitterType::水平旋转弹幕; }
    bool HasGun(int id) const { return id >= 0 && id < std::ssize(emitterConfigs); }
    Ref<Node> MainFirePoint() const;
    /// Calls `use` with the shooter's row, if he has one.
    template <class Use>
    void WithStatistics(Use use) const {
        if (shooterType == ShooterType::主角 && roleBulletProCfg) use(*roleBulletProCfg);
        if (shooterType == ShooterType::机甲 && mechProCfg) use(*mechProCfg);
    }

    void InitFirePoint();
    void OnFirePointUpdate();
    void TakeStatistics();
    /// The offsets and cool-downs of a row.
    void TakePacing(const BulletLevelPropertyConfig& row);
    void ResetVolley();
    void FinishSetUp();

    Vec3 InParentFrame(Vec3 world) const;
    Vec3 AtDepth(Vec3 screenPoint, float depth) const;
    void UpdateLockRayEnd();
    void StretchLockRay();
    void RefreshLockRay();
    void TurnSpine();
    void TurnArm(Node& bone);
    void TurnWrist(const Node& bone);

    void OnFingerLifted();
    void UpdateSingleShot();
    void UpdateFreeBullet();
    void UpdateHorizonDirectHighAccuracy();
    void UpdateHorizonDirect();
    bool IsPlainVolleyOn();
    void FirePlainVolley();
    Vec3 FirstViewTarget() const;
    void HoldTrigger();
    void ReleaseTrigger(std::size_t firstIdleGun);
    void BeginBurst();
    Routine FireMainShuttleBullets();
    void StartCoolDown();
    void FireOtherShuttleBullets(bool isPreview);
    void PlayShotSoundIfDue();
    void FlashMuzzle(const BulletEmitterConfig& gun);
    Routine PlayShootSound();
    Routine CreateFireParticle();

    Ref<Bullet> TakeBullet(Ref<Template> prefab, bool isPreview) const;
    Ref<Template> BulletOf(int id, bool isPreview) const;
    void PlaceBullet(Node& bullet, int id);
    void AimBullet(Bullet& bullet);
    LayerMask ScreenRayLayers(const engine::Ray& ray) const;
    void CreateBulletHitEffectsCache();
    void ShowHitEffect(Vec3 point);
    void HideHitEffect(int index, float hideTime);
    void HideHitEffect0();
    void HideHitEffect1();
    Routine CreateMonsterHurtParticleNumerator(Vec3 pos);
    void UpdatePreviewBullet();
    Routine PreviewFireMainShuttleBullets();

    Ref<engine::Camera> Cam;
    Ref<engine::SoundSource> audioSource;
    std::vector<TempBulletEmitterConfigData> realEmitterConfigs;
    Ref<Node> forwardHelpTrans, rightHelpTrans, wristUpHelpTrans;

    float RayCastCheckDis = 5000;
    Vec3 crossPosition;
    Vec3 lastInputPos;
    Vec3 lockRayEndPos;
    bool isCrossTarget = false;

    float shootTimer = 0;
    std::array<float, 10> shootTimers{};
    int shootNum = 0;
    bool isLoading = false;
    float loadingTime = 0;
    float cdtime = 0, minCdTime = 0;
    bool resetBulletCd = false;
    bool isClickLock = false;
    bool isKeyPress = false;
    bool isFireShuttleBullets = false;
    int needFireNumber = 0;
    float shuttleShootRate = 0;
    std::size_t angleoffsetIndex = 0;
    bool needCreateFireWave = false;

    bool useTempBullet = false;
    std::shared_ptr<BulletLevelPropertyConfig> tempBLPCfg;
    Ref<Template> tempBulletPrefab;  ///< replaces the bullets of all guns while it is set

    bool canPlayShootSound = true;
    bool canPlayFireParticle = true;
    bool canPlayMonsterHurtParticle = true;
    float nextPlaySoundTime = 0;
    float nextFireParticleTime = 0;
    Ref<Template> bulletHitEffect;
    std::array<Ref<Node>, 2> bulletHitEffects;
    int curBulletHitEffectIndex = 0;
};

}  // namespace lumenar
