/*
 * Plays the ward's cut scenes as routines whose fixed waits are set to match the tweens, camera
 * moves and animation triggers they start. HelpScene pauses the run, shows the cry and resumes it.
 * RescueScene and TutorialRescueScene share CreateRescuer and CutFree, but the first celebrates
 * and reports the level's finish, while the second resumes the run and destroys the ward.
 * SetInScene marks a scene and bars pausing; preCameraPos holds the place to which the camera
 * returns. Nothing here waits for a tween to end, so a changed duration needs its wait changed
 * too.
 */
#include "core/blackboard/GameDataManager.h"
#include "core/log/VelkoLog.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/bosses/defense/DefenseProtectObj.h"
#include "game/bosses/defense/NPCCGController.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/CharacterEvents.h"
#include "game/hero/rig/ShipsControl.h"
#include "game/run/flow/Master.h"
#include "game/run/goals/LevelModelManager.h"
#include "ui/bridge/PanelNames.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"

namespace lumenar {
namespace {

using engine::Camera, engine::Tweens;

constexpr float kCameraSpeed = 3, kCameraReturnSpeed = 6;
constexpr float kStrikeDistance = 3, kStepBackDistance = 4;
constexpr Vec2 kWardSpot{0.35f, 0.4f}, kRescuerSpot{0.65f, 0.4f};  ///< in the picture
constexpr Vec3 kTutorialStart{0, 0, 4.3f};

Vec3 CameraPosition() { return Camera::Main() ? Camera::Main()->node->Position() : Vec3{}; }

void SendCamera(Vec3 position, float speed) {
    if (CameraFollow::Instance) CameraFollow::Instance->SetSpecialShow(position, false, speed, speed);
}

void SendCamera(Ref<Node> anchor) {
    if (anchor) SendCamera(anchor->Position(), kCameraSpeed);
}

// Returns at once while the tween runs on; the caller must wait that many seconds before it gives
// the figure its next pose.
void WalkTo(Ref<Node> figure, Vec3 point, float seconds) {
    figure->LookAt(point);
    Tweens::Move(figure, point, seconds);
}

// The spot is a share of the picture, so x 0.35 lies left of the middle and 0.65 right of it at
// any screen width. The ray finds the ground there, and the height is then set to 0. Without a
// camera or a hit the figure stays where it is.
void WalkToSpot(Ref<Node> figure, Vec2 spot) {
    const Ref<Camera> camera = Camera::Main();
    const auto hit =
        camera ? engine::Physics::Raycast(camera->ViewportRay(spot), engine::kInfinity, LayerMask::Of("Ground"))
               : std::nullopt;
    if (!hit) return VelkoLog::Log("The rescue scene found no ground");
    WalkTo(figure, hit->point.WithY(0), 1);
}

// Hero indexes count from 0 and the model names from 1, so index 0 loads KorubaInCG_1. The result
// is null when that model is missing; both callers then skip the rescuer's part but still finish
// their scene.
Ref<NPCCGController> CreateRescuer(Ref<Node> parent) {
    const int index = GameDataManager::getCurrentRoleIndex();
    const Ref<Template> figure = Templates::Load(fmt::format("Players/KorubaInCG/KorubaInCG_{}", index + 1));
    if (!figure) {
        VelkoLog::Log("No cut-scene model for hero", index);
        return nullptr;
    }
    const Ref<NPCCGController> rescuer = Instantiate(figure, parent)->Get<NPCCGController>();
    rescuer->node->SetLocalPose({}, Quat::Identity(), Vec3::One());
    rescuer->Init(index);
    return rescuer;
}

}  // namespace

void DefenseProtectObj::SetInScene(bool isInScene) {
    isShowCG = isInScene;
    // A pause taken in a scene would be lifted by the scene's own next step, and the run would go on under the panel.
    Master::canPause = !isInScene;
}

// Hiding sends the camera back to preCameraPos, a field that HelpScene fills too, so whichever
// stored it last decides where the camera goes.
void DefenseProtectObj::ShowHintArrow(bool isShow) {
    if (hintArrowObj) hintArrowObj->SetActive(isShow);
    if (!isShow) return SendCamera(preCameraPos, kCameraSpeed);
    SendCamera(cameraTrans_Step1);
    preCameraPos = CameraPosition();
}

Routine DefenseProtectObj::HelpScene(OnCGEnded onEnd) {
    SetInScene(true);
    Master::SetState(GameState::Pause);
    preCameraPos = CameraPosition();
    co_await Seconds(0.5f);
    SendCamera(helpTextShowCameraPos);
    HideHPBar();
    co_await Seconds(1);
    Say(helpShowText, helpTextSize);
    co_await Seconds(2);
    SendCamera(preCameraPos, kCameraReturnSpeed);
    co_await Seconds(1);
    ShowHealth();
    Master::SetState(GameState::Running);
    if (CameraFollow::Instance) CameraFollow::Instance->isSpecialCam = false;
    SetInScene(false);
    // Called last, with the run going and pausing allowed again, so the callback can start another
    // scene without this one undoing its state.
    if (onEnd) onEnd();
}

Routine DefenseProtectObj::RescueScene(float showNum) {
    SetInScene(true);
    // A rescue that falls in the blink after a revive would leave him hidden: the blink stops with the run.
    UpdatePlayerActive(true);
    Master::SetState(GameState::LevelComplete);
    PlayerControl::Instance()->character->isInvicinble = true;
    if (UIManager::instance) UIManager::instance->HidePanel(PanelNames::GameRun());
    HideHPBar();
    co_await Seconds(1);
    Master::SetState(GameState::Pause);
    SendCamera(cameraTrans_Step1);
    co_await Seconds(1);

    if (const Ref<NPCCGController> rescuer = CreateRescuer(korubaStartTrans)) {
        rescuer->playRunAni();
        rescuer->node->LookAt(node->Position());
        Tweens::Move(rescuer->node, PointBehind(kStrikeDistance), 1);
        co_await Seconds(1);
        co_await CutFree(rescuer);
        co_await Celebrate(rescuer);
    }
    if (const Ref<LevelModelManager> goal = LevelModelManager::Instance()) goal->ReportOwnFinish(showNum);
    isShowCG = false;
}

// The stake gives way a second before the ward is freed. The rescuer strikes from 3 behind the
// ward and then moves to 4 behind; he is not turned for it, so he backs off still facing him.
Routine DefenseProtectObj::CutFree(Ref<NPCCGController> rescuer) {
    rescuer->playAttackAni();
    if (muzhuangAnimator) muzhuangAnimator->SetTrigger("UnLockTrigger");
    co_await Seconds(1);
    rescuer->playRunAni();
    Tweens::Move(rescuer->node, PointBehind(kStepBackDistance), 1);
    TriggerWard("UnLockTrigger");
    co_await Seconds(1.5f);
}

Routine DefenseProtectObj::Celebrate(Ref<NPCCGController> rescuer) {
    // curPlayerAnimator guards the index: without a chosen figure only the rescuer walks and
    // turns.
    const Ref<Node> ward = curPlayerAnimator ? PlayerObjs[curPlayerIndex] : nullptr;
    if (ward) WalkToSpot(ward, kWardSpot);
    TriggerWard("RunTrigger");
    WalkToSpot(rescuer->node, kRescuerSpot);
    co_await Seconds(1);

    if (ward) ward->SetForward(-Vec3::Forward());
    rescuer->node->SetForward(-Vec3::Forward());
    MusicManager::PlayGameResult(GameDataManager::getCurrentRoleId(), true);
    rescuer->playSucessAni();
    TriggerWard("WinTrigger");
    co_await Seconds(1);
    rescuer->playDanceAni();
    TriggerWard("DanceTrigger");
    co_await Seconds(1.5f);
    rescuer->StopAni();
}

void DefenseProtectObj::PlayTutorialSaveKorubaCG() {
    Master::SetState(GameState::Pause);
    GameEventDispatcher::dispatcherEvent(this, ClearBulletEvent());
    StartRoutine(TutorialRescueScene());
}

Routine DefenseProtectObj::TutorialRescueScene() {
    SetInScene(true);
    if (uiCamera) uiCamera->SetEnabled(false);
    HideHPBar();
    ShipsControl::Instance()->node->SetLocalEuler({});
    co_await Seconds(1);

    if (const Ref<NPCCGController> rescuer = CreateRescuer(ShipsControl::Instance()->PlayerContainer)) {
        Tweens::Move(rescuer->node, kTutorialStart, 1);
        co_await Seconds(1);
        rescuer->playRunAni();
        WalkTo(rescuer->node, PointBehind(kStrikeDistance), 2);
        co_await Seconds(2);
        rescuer->node->LookAt(node->Position());
        co_await CutFree(rescuer);
        // He hangs under the hero's container and would stay there once the run resumes.
        rescuer->node->Destroy();
    }
    if (uiCamera) uiCamera->SetEnabled(true);
    SetInScene(false);
    Master::SetState(GameState::Running);
    // Goes last, since the routine belongs to this component and the run must be restored first.
    node->Destroy();
}

}  // namespace lumenar
