#pragma once
#include <functional>
#include <memory>

#include "game/hero/camera/CameraParam.h"

namespace engine {
class Camera;
class ClipPlayer;
class OutlineEffect;
struct Clip;
}  // namespace engine

namespace lumenar {

class CameraEffects;
class PlayerControl;

/// The rig that carries the game's camera behind a target on the hero. It moves in the late step, by one set of
/// parameters that others replace; it also zooms, shakes, and fades between sky and fog.
class CameraFollow : public Component {
public:
    /// Returns true when it has finished.
    using CallBack_Bool_V = std::function<bool()>;

    static void Describe(Type<CameraFollow>& type);

    static inline Ref<CameraFollow> Instance;

    Ref<Node> target;     ///< "Player/cameraTarget" unless given
    Ref<Node> animTrans;  ///< below the rig; takes the target's roll
    Ref<engine::Camera> SceneUICam;
    Color fogColor;
    Ref<Node> skyBox;
    std::vector<ChangeCameraAttri> changeCameraAttris;  ///< for the end of a level
    int completeAnimID = 0;
    std::vector<std::shared_ptr<engine::Clip>> levelCompleteAnims;
    bool closeTarget = false;  ///< leaves the target's own pose alone
    float viewFocusPercent = 1;
    float viewFocusSpeed = 1;
    bool dontUseCameraFocus = false;
    float MaxFOV = 70;

    Ref<Node> tr;
    Ref<engine::Camera> cam;
    Ref<CameraEffects> cameraEffect;
    Ref<engine::OutlineEffect> highlightEffect;
    bool useHighlight = false;
    Ref<PlayerControl> player;  ///< taken on the first step that needs it

    // The parameters in force; see CameraParam.
    float distance = 10;
    float height = 5;
    float shiftAngle = 0;
    float xShiftAngle = 0;
    float shiftDamping = 3;
    float heightDamping = 2;
    float distanceDamping = 10;
    bool isFollowTarget = true;
    bool isAutoRotate = true;
    float fieldOfView = 60;
    float fieldOfViewDamping = 1;
    float farClipPlane = 400;
    float farDamping = 1;
    Vec3 targetPos;
    Vec3 targetRot;
    float targetPosDamping = 0;
    float targetRotDamping = 0;

    CameraParam initParam;
    CameraParam targetparam;
    CameraParam tempParam;  ///< the set before the last change
    float aniSpeed = 1;     ///< multiplies every damping
    float initAniSpeed = 1;
    float preAniSpeed = 1;

    bool Enable = true;
    float followPercent = 0;  ///< blends the position in
    bool isResetPos = false;  ///< ease from where the rig actually is
    Vec3 pos;            ///< the target's place in this step
    Vec3 temptargetPos;  ///< where the rig goes in this step
    Vec3 shakeOffset;
    float disMulti = 1, targetDisMulti = 1;
    float heightMulti = 1, targetHeightMulti = 1;
    CallBack_Bool_V cameraSplineEvt;  ///< a camera path: runs after the follow, and so overrides it
    bool needChangeOrthographic = false;  ///< waits for the camera to settle
    bool needUseOrthographic = false;
    float OrthographicSize = 0;

    bool isFocus = false;
    bool stopCameraFocus = false;  ///< forbids the zoom
    float focusPreView = 0;
    float focusPreSpeed = 0;

    // Only remembered.
    bool isSpecialCam = false;
    bool isBack = false;
    Vec3 specialCamPos;
    float SpecialCamChangePosSpeed = 0;
    float slope_start_height = 0;
    float slope_target_height = 0;

    void Init();
    void FollowStep();
    bool CameraWillStopMove() const { return IsSettledWithin(1); }
    bool CameraHasStopMove() const { return IsSettledWithin(0.2f); }

    void ChanageCameraAttri(const ChangeCameraAttri& cameraAttri);
    void replaceCameraParam(const CameraParam& param, bool isReplace, float keepTime);
    void RefreshAttris(const CameraParam& param);
    /// Back to the scene's own set, however many changes came since.
    void RestoreCameraAttri();
    /// Leaves the set in force; only RestoreCameraAttri restores.
    void RestoreCameraParam(const CameraParam& /*param*/, bool /*restoreDemping*/) {}
    void OnMissionComplete();
    void SetCompleteAnimID(int id) { completeAnimID = id; }

    void StartCameraFocus();
    void StopCameraFocus();
    void StartForceLookAt(Ref<Node> obj);
    void StartForceLookAt(Vec3 pos);
    void EndForceLookAt() { useForceLookAt = false; }
    /// Takes effect once the camera has nearly settled.
    void NeedChangeOrthographic(bool useOrthographic, float size);
    void Disable() { Enable = false; }
    void PlayAnimation(const std::shared_ptr<engine::Clip>& /*anim*/) { Disable(); }
    /// Hands the rig to one of `levelCompleteAnims` until that ends.
    void PlayAnim(int id);
    void StopCameraAni() { needStopCameraChange = false; }
    /// How long the move for calling the mech takes. It is not played.
    float PlayCallMechCameraMove();

    void ShakeCamera();
    void ShakeCamera(float len, float intensity);
    void MediumCameraShake();
    void StartHighJumpEffect();
    void StopHighJumpEffect();

    /// Theme 1 has a sky, theme 2 fog.
    void SetCameraState(int sceneID, float delay);
    void ShowFog(float delay);
    void ShowSkyBox();

    void SetSpecialShow(Vec3 cameraPos, bool back, float posSpeed, float rotSpeed);
    void SetSlopeCamera();

    // Requests that this rig does not act on.
    void SetFarClip() {}
    void UpdatelerpDamping() {}
    void CalculateTempAttribute() {}
    void SetCameraAttribute(int /*attriID*/, bool /*beQuick*/) {}
    void SetShowMonsterIntro(Vec3 /*introCameraPos*/, Quat /*introCameraRot*/, bool /*isBack*/) {}

private:
    void OnCreated() override;
    void OnStarted() override;
    void LateStep() override { FollowStep(); }

    void EaseParameters(float time);
    void MeasureOffset();
    void AimAtGoal();
    void MoveToGoal(float time);
    void Orient(float time);
    Quat ForcedLookRotation();
    void UpdateMultiper();
    void FollowRoll(float time);
    void RunCameraPath();
    bool IsSettledWithin(float tolerance) const;
    void StartLookTween(Routine tween);
    Routine TweenFog(float delay);
    Routine TweenSkyBox();

    Ref<engine::ClipPlayer> _animation;
    float currentHeight = 0;
    float currentDistance = 0;
    float currentShift = 0;
    float currentYRotationAngle = 0;
    float currentXRotationAngle = 0;
    float uptime = 0;  ///< of the swell in distance during flight; it only grows
    bool needStopCameraChange = false;
    bool useForceLookAt = false;
    Ref<Node> forceLookAtObj;
    Vec3 forceLookAtPos;
    Ref<Node> helpFixRotObj;  ///< made on the first forced look, and kept
    Vec3 helpFixRotUp;
};

}  // namespace lumenar
