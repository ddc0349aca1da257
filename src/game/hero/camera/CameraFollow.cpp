/*
 * Keeps the camera rig behind a target and eases it from one camera record to the next. Records
 * are copied into the goal fields by RefreshAttris, and FollowStep moves the current values
 * towards those goals each frame, then places, turns and rolls the rig. Zoom, forced look, shake
 * and camera paths act on the same state, so the order inside FollowStep matters. Level-complete
 * clips suspend the following altogether. Fog and sky changes run apart from it, as routines of
 * their own.
 */
#include "game/hero/camera/CameraFollow.h"

#include "core/log/VelkoLog.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/render/RenderSettings.h"
#include "game/hero/camera/CameraEffects.h"
#include "game/hero/control/PlayerControl.h"
#include "game/run/flow/Master.h"
#include "road/track/curves/SplineObstacleInterpolator.h"

namespace lumenar {

namespace {

using engine::RenderSettings;

const Register<CameraFollow> kRegistered;

// Rates for easing: at 3 and a frame of 0.02 s, a value covers 6% of what is left to its goal, so
// it slows as it comes near.
constexpr float kMultiplierDamp = 3;
constexpr float kTurnDamp = 10;
constexpr float kRollDamp = 3;
constexpr float kLightShakeTime = 0.8f;
constexpr float kMediumShakeTime = 1;

constexpr int kSkyTheme = 1, kFogTheme = 2;
// Both look tweens run under this one name, so stopping it ends whichever is active.
constexpr const char* kLookTween = "TweenLook";
/// Where the fog starts when it is thickest, when it hides the sky, and when it is about to go.
constexpr float kFogNear = 50, kFogHidesSky = 80, kFogFar = 120;
constexpr float kFogSpeed = 20;

// False for a negative index too, so -1 can stand for no entry.
template <class T>
bool Holds(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

}  // namespace

void CameraFollow::Describe(Type<CameraFollow>& type) {
    type.Field("target", &CameraFollow::target)
        .Field("animTrans", &CameraFollow::animTrans)
        .Field("SceneUICam", &CameraFollow::SceneUICam)
        .Field("fogColor", &CameraFollow::fogColor)
        .Field("skyBox", &CameraFollow::skyBox)
        .Field("changeCameraAttris", &CameraFollow::changeCameraAttris)
        .Field("completeAnimID", &CameraFollow::completeAnimID)
        .Field("levelCompleteAnims", &CameraFollow::levelCompleteAnims)
        .Field("closeTarget", &CameraFollow::closeTarget)
        .Field("viewFocusPercent", &CameraFollow::viewFocusPercent)
        .Field("viewFocusSpeed", &CameraFollow::viewFocusSpeed)
        .Field("dontUseCameraFocus", &CameraFollow::dontUseCameraFocus)
        .Field("MaxFOV", &CameraFollow::MaxFOV)
        .Field("distance", &CameraFollow::distance)
        .Field("height", &CameraFollow::height)
        .Field("shiftAngle", &CameraFollow::shiftAngle)
        .Field("xShiftAngle", &CameraFollow::xShiftAngle)
        .Field("shiftDamping", &CameraFollow::shiftDamping)
        .Field("heightDamping", &CameraFollow::heightDamping)
        .Field("distanceDamping", &CameraFollow::distanceDamping)
        .Field("isFollowTarget", &CameraFollow::isFollowTarget)
        .Field("isAutoRotate", &CameraFollow::isAutoRotate)
        .Field("fieldOfView", &CameraFollow::fieldOfView)
        .Field("fieldOfViewDamping", &CameraFollow::fieldOfViewDamping)
        .Field("farClipPlane", &CameraFollow::farClipPlane)
        .Field("farDamping", &CameraFollow::farDamping)
        .Field("targetPos", &CameraFollow::targetPos)
        .Field("targetRot", &CameraFollow::targetRot)
        .Field("targetPosDamping", &CameraFollow::targetPosDamping)
        .Field("targetRotDamping", &CameraFollow::targetRotDamping)
        .Field("aniSpeed", &CameraFollow::aniSpeed)
        .Method("StopCameraAni", &CameraFollow::StopCameraAni)
        .Method("StopCameraFocus", &CameraFollow::StopCameraFocus)
        .Method("RestoreCameraAttri", &CameraFollow::RestoreCameraAttri);
}

void CameraFollow::OnCreated() {
    // Others reach for the rig from their own first steps.
    Instance = this;
    tr = node;
    cam = GetInChildren<engine::Camera>();
}

void CameraFollow::OnStarted() {
    // The main camera takes the place of the one found in OnCreated, but only if it belongs to
    // this rig.
    if (const auto main = engine::Camera::Main(); main && main->node->IsInside(node)) cam = main;
    _animation = node->GetOrAdd<engine::ClipPlayer>();
    cameraEffect = Get<CameraEffects>();
    highlightEffect = cam->Get<engine::OutlineEffect>();
    Init();
}

void CameraFollow::Init() {
    if (!target) target = Node::Find("Player/cameraTarget");
    currentDistance = distance;
    currentHeight = height;
    currentYRotationAngle = currentXRotationAngle = currentShift = 0;
    initAniSpeed = aniSpeed;
    disMulti = heightMulti = targetDisMulti = targetHeightMulti = 1;
    isResetPos = false;
    if (target) {
        target->SetLocalPosition(targetPos);
        target->SetLocalEuler(targetRot);
        // The start offset is along the world's axes, not the target's; the first steps bring the
        // rig round.
        tr->SetPosition(target->Position() + Vec3(0, currentHeight, -currentDistance));
    }
    // The opening setup, kept for RestoreCameraAttri. It is taken after the target has been
    // placed, so the target's own local pose goes into it.
    initParam = {.distance = distance,
                 .height = height,
                 .shiftAngle = shiftAngle,
                 .XShiftAngle = xShiftAngle,
                 .distanceDamping = distanceDamping,
                 .shiftDamping = shiftDamping,
                 .heightDamping = heightDamping,
                 .isFollowTarget = isFollowTarget,
                 .isAutoRotate = isAutoRotate,
                 .fieldOfView = fieldOfView,
                 .farClipPlane = farClipPlane,
                 .targetPos = target ? target->LocalPosition() : targetPos,
                 .targetRot = target ? target->LocalEuler() : targetRot,
                 .targetPosDamping = targetPosDamping,
                 .targetRotDamping = targetRotDamping,
                 .fieldOfViewDamping = fieldOfViewDamping,
                 .farDamping = farDamping};
    targetparam = initParam;

    // Set outright, so the view and far plane do not ease in from the cameras' own values.
    for (const Ref<engine::Camera>& camera : {cam, SceneUICam}) {
        if (!camera) continue;
        camera->fieldOfView = fieldOfView;
        camera->farClip = farClipPlane;
    }
    if (SceneUICam) SceneUICam->SetEnabled(false);
    useHighlight = highlightEffect && highlightEffect->IsEnabled();
}

// While this returns early the rig takes no shake, easing or path step. AimAtGoal must run before
// MoveToGoal and Orient, which use the two points it leaves in temptargetPos and pos.
void CameraFollow::FollowStep() {
    if (!Enable || !target || needStopCameraChange || Master::GameState() == GameState::Die) return;
    if (!player) player = PlayerControl::Instance();
    const float time = Time::Delta() * aniSpeed;
    EaseParameters(time);
    AimAtGoal();
    if (isFollowTarget) MoveToGoal(time);
    Orient(time);
    UpdateMultiper();
    FollowRoll(time);
    // The projection changes abruptly, so the switch is held back until CameraWillStopMove agrees.
    if (needChangeOrthographic && CameraWillStopMove()) {
        cam->orthographic = needUseOrthographic;
        cam->orthographicSize = OrthographicSize;
        needChangeOrthographic = false;
    }
    RunCameraPath();
}

void CameraFollow::EaseParameters(float time) {
    heightMulti = Lerp(heightMulti, targetHeightMulti, kMultiplierDamp * time);
    disMulti = Lerp(disMulti, targetDisMulti, kMultiplierDamp * time);
    // With closeTarget set, the target's local pose is left to others.
    if (!closeTarget) {
        target->SetLocalPosition(Lerp(target->LocalPosition(), targetPos, targetPosDamping * time));
        target->SetLocalRotation(Lerp(target->LocalRotation(), Quat::Euler(targetRot), targetRotDamping * time));
    }
    currentYRotationAngle = engine::LerpAngle(currentYRotationAngle, shiftAngle, shiftDamping * time);
    currentXRotationAngle = engine::LerpAngle(currentXRotationAngle, xShiftAngle, shiftDamping * time);
    // After the yaw has been eased, because the measuring uses it, and before the easing of
    // distance and height, which then starts from the measured values.
    if (std::exchange(isResetPos, false)) MeasureOffset();

    // The sideways shift has no goal but 0; it fades on plain frame time, whatever aniSpeed is.
    currentShift = Lerp(currentShift, 0, heightDamping * Time::Delta());
    currentHeight = Lerp(currentHeight, height * heightMulti, heightDamping * time);
    currentDistance = Lerp(currentDistance, distance * disMulti, distanceDamping * time);
    cam->fieldOfView = Lerp(cam->fieldOfView, fieldOfView, fieldOfViewDamping * time);
    cam->farClip = Lerp(cam->farClip, farClipPlane, farDamping * time);
}

// Reads the offset back from where the rig stands, along the target's axes. The vector runs from
// rig to target, hence the minus signs: a rig 5 above an upright target gives -5 on the up axis
// and so a height of 5.
void CameraFollow::MeasureOffset() {
    const Vec3 toTarget = target->Position() - tr->Position();
    currentDistance = Dot(Quat::AngleAxis(currentYRotationAngle, target->Up()) * target->Forward(), toTarget);
    currentHeight = -Dot(target->Up(), toTarget);
    currentShift = -Dot(target->Right(), toTarget);
}

void CameraFollow::AimAtGoal() {
    const Vec3 forward = target->Forward(), up = target->Up(), right = target->Right();
    // The yaw turns about the target's up and the pitch about its right, each from the plain
    // forward. At a distance of 5, angles of 0 put the rig 10 behind; a yaw of 90 with no pitch
    // puts it 5 behind and 5 to the side.
    const Vec3 yawed = Quat::AngleAxis(currentYRotationAngle, up) * forward;
    const Vec3 pitched = Quat::AngleAxis(currentXRotationAngle, right) * forward;
    pos = target->Position();
    // The distance counts twice, once for each angle; every camera record is tuned to that.
    temptargetPos = pos - (yawed + pitched) * currentDistance + up * currentHeight + right * currentShift;
}

void CameraFollow::MoveToGoal(float time) {
    // While followPercent is 0 the rig stays where it is, so following sets in without a jump. At
    // 1, after one second at an aniSpeed of 1, the place is rebuilt from the goal each frame and
    // the shake cannot add up.
    tr->SetPosition(Lerp(tr->Position(), temptargetPos, followPercent) + shakeOffset);
    followPercent = std::min(followPercent + time, 1.0f);
}

// With isAutoRotate the rig turns towards the target or the forced point. With neither flag set,
// its turn and place stay as they are.
void CameraFollow::Orient(float time) {
    if (isAutoRotate) {
        const Vec3 up = isFollowTarget ? target->Up() : Vec3::Up();
        const Quat goal = useForceLookAt ? ForcedLookRotation() : Quat::LookRotation(pos - tr->Position(), up);
        tr->SetRotation(Lerp(tr->Rotation(), goal, kTurnDamp * time));
    } else if (isFollowTarget) {
        // Held to its turn, the rig slides along its own right until the hero is straight ahead of it. Taken as points
        // of the rig's own space, world places sent the camera far off the road.
        const float across = tr->InverseTransformPoint(pos).x;
        tr->SetPosition(tr->TransformPoint({across, 0, 0}));
    }
}

Quat CameraFollow::ForcedLookRotation() {
    // An object takes precedence over a fixed point.
    const Vec3 point = forceLookAtObj ? forceLookAtObj->Position() : forceLookAtPos;
    const Quat look = Quat::LookRotation(point - tr->Position(), player ? player->node->Up() : Vec3::Up());
    // One helper node, made on first need and reused, turns the look into an up direction.
    if (!helpFixRotObj) helpFixRotObj = Node::Create("helpFixRotObj", node);
    helpFixRotObj->SetRotation(look);
    const Vec3 up = helpFixRotObj->Up();
    // Upright: the look keeps no sideways lean.
    helpFixRotUp = up.WithX(0);
    return look * Quat::FromTo(up, helpFixRotUp);
}

void CameraFollow::UpdateMultiper() {
    if (Master::gameMode == GameMode::Fly) {
        constexpr float kPulledIn = 0.7f, kSwell = 0.4f, kSwellRate = 0.1f;
        // From 0 this takes 5 s to reach 0.5, where the sine is 1, so the distance multiplier
        // swells from 0.7 to 1.1 and stays there.
        uptime = std::min(uptime + Time::Delta() * kSwellRate, 0.5f);
        // Assigned directly, this overrides what EaseParameters has just eased and takes effect in
        // the next frame.
        disMulti = kPulledIn + kSwell * std::sin(uptime * engine::kPi);
        heightMulti = kPulledIn;
    } else if (Master::gameMode == GameMode::Acc) {
        disMulti = heightMulti = 1;
    }
}

void CameraFollow::FollowRoll(float time) {
    if (!animTrans) return;
    // Only the roll follows the target; the other two angles keep their present values. A forced
    // look brings the roll back to 0.
    const Quat goal = Quat::Euler(animTrans->LocalEuler().WithZ(useForceLookAt ? 0 : target->LocalEuler().z));
    animTrans->SetLocalRotation(Lerp(animTrans->LocalRotation(), goal, kRollDamp * time));
}

void CameraFollow::RunCameraPath() {
    // A copy, since a path may install its successor.
    const CallBack_Bool_V path = cameraSplineEvt;
    // The path is called once a frame until it returns true; then its interpolator and the
    // callback are dropped.
    if (!path || !path()) return;
    if (const auto interpolator = Get<SplineObstacleInterpolator>()) interpolator->DestroyComponentNow();
    cameraSplineEvt = nullptr;
}

// One tolerance serves for lengths and degrees alike. Height and distance are compared with their
// multipliers applied, as those are the goals being eased to; pitch and field of view do not
// count.
bool CameraFollow::IsSettledWithin(float tolerance) const {
    return Distance(target->LocalPosition(), targetparam.targetPos) < tolerance &&
           std::abs(currentYRotationAngle - targetparam.shiftAngle) < tolerance &&
           std::abs(currentHeight - targetparam.height * heightMulti) < tolerance &&
           std::abs(currentDistance - targetparam.distance * disMulti) < tolerance;
}

void CameraFollow::ChanageCameraAttri(const ChangeCameraAttri& cameraAttri) {
    // Keeps the outgoing record, and preAniSpeed keeps the outgoing speed, before both are
    // overwritten.
    tempParam = targetparam;
    targetparam.Clone(cameraAttri);
    RefreshAttris(targetparam);
    preAniSpeed = std::exchange(aniSpeed, cameraAttri.aniSpeed);
}

void CameraFollow::replaceCameraParam(const CameraParam& param, bool isReplace, float /*keepTime*/) {
    VelkoLog::Log("replaceCameraParam");
    if (!isReplace) return;
    // The caller may pass tempParam itself to go back one record; saving over it first would
    // destroy the record about to be applied.
    if (&param != &tempParam) tempParam = targetparam;
    // Must be asked before RefreshAttris overwrites isFollowTarget. A rig that stood free has
    // stale offsets, so they are measured afresh in the next step.
    if (!isFollowTarget && param.isFollowTarget) {
        isResetPos = true;
        followPercent = 0;
    }
    targetparam = param;
    RefreshAttris(targetparam);
}

// Copies goals, not current values: place, angles and view then ease over, while the flags and the
// damping rates apply at once.
void CameraFollow::RefreshAttris(const CameraParam& param) {
    if (!isFollowTarget && param.isFollowTarget) followPercent = 0;
    if (isFocus) {
        focusPreSpeed = fieldOfViewDamping;
        // Under a zoom, the new record's view becomes the one StopCameraFocus returns to;
        // otherwise the release would bring back the old record's.
        focusPreView = param.fieldOfView;
    }
    distance = param.distance;
    height = param.height;
    shiftAngle = param.shiftAngle;
    xShiftAngle = param.XShiftAngle;
    isFollowTarget = param.isFollowTarget;
    isAutoRotate = param.isAutoRotate;
    fieldOfView = param.fieldOfView;
    farClipPlane = param.farClipPlane;
    targetPos = param.targetPos;
    targetRot = param.targetRot;
    targetPosDamping = param.targetPosDamping;
    targetRotDamping = param.targetRotDamping;
    fieldOfViewDamping = param.fieldOfViewDamping;
    farDamping = param.farDamping;
    distanceDamping = param.distanceDamping;
    shiftDamping = param.shiftDamping;
    heightDamping = param.heightDamping;
}

// Goes back by the usual easing, at the opening speed, so the rig glides rather than jumps.
void CameraFollow::RestoreCameraAttri() {
    aniSpeed = initAniSpeed;
    replaceCameraParam(initParam, true, -1);
}

void CameraFollow::OnMissionComplete() {
    if (Holds(changeCameraAttris, completeAnimID)) ChanageCameraAttri(changeCameraAttris[completeAnimID]);
}

void CameraFollow::StartCameraFocus() {
    // A second call during a zoom would save the narrowed view as the one to restore, hence the
    // isFocus check.
    if (dontUseCameraFocus || stopCameraFocus || isFocus) return;
    // At a view of 60 and a viewFocusPercent of 0.5 the goal becomes 30 and 60 is kept for the
    // return.
    focusPreView = std::exchange(fieldOfView, fieldOfView * viewFocusPercent);
    focusPreSpeed = std::exchange(fieldOfViewDamping, viewFocusSpeed);
    isFocus = true;
}

void CameraFollow::StopCameraFocus() {
    // Releasing the fire button without a zoom (in the air, or with zooming forbidden) would restore a stale view.
    if (!std::exchange(isFocus, false)) return;
    fieldOfView = focusPreView;
    fieldOfViewDamping = focusPreSpeed;
}

void CameraFollow::StartForceLookAt(Ref<Node> obj) {
    useForceLookAt = true;
    forceLookAtObj = obj;
}

void CameraFollow::StartForceLookAt(Vec3 pos) {
    // Clears any object from an earlier call, which would win over the point. In this method pos
    // is the argument, not the member.
    StartForceLookAt(Ref<Node>());
    forceLookAtPos = pos;
}

// Records the wish; FollowStep carries it out once the rig has settled.
void CameraFollow::NeedChangeOrthographic(bool useOrthographic, float size) {
    needChangeOrthographic = true;
    needUseOrthographic = useOrthographic;
    OrthographicSize = size;
}

void CameraFollow::PlayAnim(int id) {
    if (!Holds(levelCompleteAnims, id) || !levelCompleteAnims[id]) return;
    const std::shared_ptr<engine::Clip>& clip = levelCompleteAnims[id];
    _animation->AddClip(clip);
    _animation->Play(clip->name);
    // Halts FollowStep, which would otherwise move the rig against the clip, until the delayed
    // call comes after the clip's length.
    needStopCameraChange = true;
    CallAfter("StopCameraAni", clip->length);
}

// Gives the length of the clip state, or 0 if there is none; it starts nothing itself.
float CameraFollow::PlayCallMechCameraMove() {
    const auto move = _animation->State("kaichang");
    return move ? move->Length() : 0;
}

void CameraFollow::ShakeCamera() {
    if (cameraEffect) cameraEffect->LightCameraShake(kLightShakeTime);
}

void CameraFollow::ShakeCamera(float len, float intensity) {
    if (cameraEffect) cameraEffect->ShakeCamera(intensity, len);
}

void CameraFollow::MediumCameraShake() {
    if (cameraEffect) cameraEffect->MediumCameraShake(kMediumShakeTime);
}

void CameraFollow::StartHighJumpEffect() {
    if (cameraEffect) cameraEffect->StartHighJumpEffect();
}

void CameraFollow::StopHighJumpEffect() {
    if (cameraEffect) cameraEffect->StopHighJumpEffect();
}

// The delay applies to the fog alone. Any other scene leaves the look as it is.
void CameraFollow::SetCameraState(int sceneID, float delay) {
    engine::Log::Info("SetCameraState:" + engine::ToText(delay));
    if (sceneID == kFogTheme) ShowFog(delay);
    if (sceneID == kSkyTheme) ShowSkyBox();
}

void CameraFollow::ShowFog(float delay) { StartLookTween(TweenFog(delay)); }
void CameraFollow::ShowSkyBox() { StartLookTween(TweenSkyBox()); }

void CameraFollow::StartLookTween(Routine tween) {
    // Running together, the two would cancel each other for ever.
    StopRoutine(kLookTween);
    StartRoutine(kLookTween, std::move(tween));
}

Routine CameraFollow::TweenFog(float delay) {
    // Nothing has changed yet during the delay, so a tween stopped here leaves the look untouched.
    co_await Seconds(delay);
    RenderSettings& look = RenderSettings::Current();
    cam->background = fogColor;
    look.fog = true;
    look.fogColor = fogColor;
    look.fogStart = kFogFar;
    // From 120 to 50 at 20 a second takes 3.5 s. The sky goes after about 2 s, once the start is
    // below 80 and the fog is thick enough to cover it.
    while (look.fogStart > kFogNear) {
        look.fogStart -= kFogSpeed * Time::Delta();
        if (skyBox && look.fogStart < kFogHidesSky) skyBox->SetActive(false);
        co_await NextFrame();
    }
}

Routine CameraFollow::TweenSkyBox() {
    RenderSettings& look = RenderSettings::Current();
    // Carries on from wherever the fog stands, so it can take over from a half-finished TweenFog.
    // From 50 the sky returns after about 1.5 s; at 120 or more the loop is skipped and the fog
    // just goes off.
    while (look.fogStart < kFogFar) {
        look.fogStart += kFogSpeed * Time::Delta();
        if (skyBox && look.fogStart > kFogHidesSky) skyBox->SetActive(true);
        co_await NextFrame();
    }
    look.fog = false;
}

// Stores the request and raises isSpecialCam; the rig does not move within this call.
void CameraFollow::SetSpecialShow(Vec3 cameraPos, bool back, float posSpeed, float /*rotSpeed*/) {
    engine::Log::Info("SetSpecialShow");
    SpecialCamChangePosSpeed = posSpeed;
    specialCamPos = cameraPos;
    isSpecialCam = true;
    isBack = back;
}

void CameraFollow::SetSlopeCamera() {
    constexpr float kSoleHeight = 0.08f;
    // Needs a living PlayerControl. A hero at a height of 3.08 gives a start of 3.
    slope_start_height = PlayerControl::Instance()->node->Position().y - kSoleHeight;
    slope_target_height = 0;
}

}  // namespace lumenar
