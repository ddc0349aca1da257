#pragma once
#include "game/hero/control/CharacterControl.h"
#include "game/hero/movement/TrackInfo.h"
#include "road/track/curves/Spline.h"

namespace lumenar {

class DeadTrigger;
class PlayerAttackCtrl;
class PlayerInput;
class ShipsControl;
struct BulletLevelPropertyConfig;
enum class AnimatorEventType;
enum class BulletEmitterType;

/// The hero: steps his input and movement, credits the run's time, distance and score, and sees him through stun,
/// death and revival. There is one in the game scene.
class PlayerControl : public CharacterControl {
public:
    static void Describe(Type<PlayerControl>& type);

    static inline Ref<PlayerControl> instance;
    /// None in a scene without a hero.
    static Ref<PlayerControl> Instance();

    Ref<Template> hitEffect;  ///< shown in front of the camera
    std::vector<Ref<Node>> FlyMonsterStayPoses;
    Ref<Node> AirWall;
    Ref<Node> runbackPlatform;
    Ref<Node> runFollowEffect;
    Ref<Node> ShadowContainer;
    Ref<Node> petOffsetTrans;  ///< where the pet's holder is kept

    Ref<PlayerInput> playerInput;
    Ref<PlayerAttackCtrl> attackCtrl;
    Ref<ShipsControl> playerContainer;

    bool EnableInput = true;
    bool isShootMode = false;  ///< touches aim instead of steering
    bool ShootDontCheckNoUV = false;
    bool useFirstView = false;
    bool isRoadSpline = false;  ///< a road spline trigger carries him
    bool isPushCam = false;
    bool isStun = false;
    float StunTime = 0;
    float deadTime = 0;
    float runDis = 0;  ///< credited in the last step
    Vec3 prePosition;
    Vec3 resurrectPosition;  ///< after a death zone

    EnemyTrackInfo playerTrackInfo;  ///< where he is, as the chasers measure it
    std::vector<Ref<Node>> trackNodes;  ///< the node row of the current piece's selected path
    SplineTrackInfo splineTrackInfo;
    TrackInfo trackInfo;

    void Init() override;
    void UpdateLate() override;
    void OnJump() override;
    void OnRoll() override;
    void OnTurnLeft(bool isTurnBack) override;
    void OnTurnRight(bool isTurnBack) override;
    void OnBounceJump() override;
    void OnGround() override;
    void OnHurt() override;
    void OnDead() override;
    void OnResurrect() override;
    void OnDestroyObstacle() override { ShowHurtEffect(); }

    /// Revives whoever's death stopped the run, and lets the run go on.
    void Resurrection();
    void SetResurrectDistance(Ref<DeadTrigger> trigger);
    void SetResurrectDistance(Ref<Node> point);
    /// Moves him without crediting the way.
    void ResetPosition(Vec3 pos);

    void OnStun(float time);
    bool IsSplineRun() const;
    /// Against the role's `blood`, which is a third of full health.
    float GetHPPercent() const;
    void UpdatePlayerTrackInfo();

    void RunBackAndFreeShoot();
    void StartRunBack(bool runback);

    void EnableBulletEmitter(bool enable);
    void HideFire();
    void PlayFireAni();
    void ChangeShootType(BulletEmitterType shootType);
    void UseTempBullet(std::shared_ptr<BulletLevelPropertyConfig> rbpcfg, Ref<Template> bullet, bool useTempBullet);
    void ResetShootType();
    void ResetFireWave();

    void ShowShadow();
    void HideShadow();
    void ShowHurtEffect();
    void characterMoveToCamera();
    void characterMoveOutCamera();

private:
    void OnCreated() override;
    void Step() override;

    void InitAirWalls();
    void UpdateRunFollowEffect();
    void UpdateRun();
    void UpdateStun();
    void UpdatePetPosition();
    void UpdateAirWalls();
    void UpdateRunTime();
    void UpdateDeath();
    void ShowGameOverUI();
    void Animate(AnimatorEventType type, int param = 0);

    Vec3 airWallDir;  ///< from the hero to the wall
    Vec3 boatPos;     ///< the container's place while it is in front of the camera
};

}  // namespace lumenar
