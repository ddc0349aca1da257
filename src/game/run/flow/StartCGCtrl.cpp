/*
 * Runs the opening as a routine, followed by a glide frame by frame. PlayCG switches the main
 * camera off, plays the clip, starts the run and hangs the start camera under the follow camera's
 * node; from then on Step calls Glide until EndCG gives the view back to the main camera. The
 * tweenCamera flag separates the two phases, and mainCamera must be set before it goes up. The
 * start roads and scenery are switched separately, by number.
 */
#include "game/run/flow/StartCGCtrl.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/models/PlayerModelController.h"
#include "game/hero/rig/AnimatorControl.h"
#include "game/obstacles/skills/SkillManager.h"
#include "game/run/flow/GameControl.h"
#include "game/run/goals/LevelModelManager.h"
#include "game/run/tutorial/TutorialManager.h"
#include "road/data/authoring/SegmentGeneratorEditorBehavior.h"
#include "road/track/baking/RoadBakingTools.h"
#include "ui/bridge/PanelNames.h"
#include "ui/framework/panels/UIManager.h"

namespace lumenar {

namespace {

const Register<StartCGCtrl> kRegistered;

constexpr float kPoseRate = 3;
constexpr float kZoomRate = 5;
constexpr float kArrivedSqrDistance = 0.1f;
constexpr float kLongestGlide = 5;

}  // namespace

void StartCGCtrl::Describe(Type<StartCGCtrl>& type) {
    type.Field("anim", &StartCGCtrl::anim)
        .Field("CGAnim", &StartCGCtrl::CGAnim)
        .Field("camTarget", &StartCGCtrl::camTarget)
        .Field("startCamera", &StartCGCtrl::startCamera)
        .Field("startScene", &StartCGCtrl::startScene)
        .Field("startRoads", &StartCGCtrl::startRoads);
}

// Number 0 matches no road, so all of them are hidden until one is asked for.
void StartCGCtrl::OnCreated() { CreateStartRoadModel(0); }

void StartCGCtrl::StartCG() { StartRoutine(PlayCG()); }

Routine StartCGCtrl::PlayCG() {
    mainCamera = engine::Camera::Main();
    mainCamera->SetEnabled(false);
    const Ref<PlayerControl> hero = PlayerControl::Instance();
    hero->playerAnimCtrl->PlayStartAnim();
    hero->playerModelCtrl->UnloadWeapon();
    anim->Play(CGAnim->name);
    co_await NextFrame();

    if (UIManager::instance) UIManager::instance->HidePanel(PanelNames::LoadGameScene(), true);
    co_await Seconds(CGAnim->length);

    GameControl::Instance()->StartGame();
    // Should the wait end before the clip's last frame has played, that sample would throw the start camera, now under
    // the follow camera, to the clip's end pose.
    anim->Stop();
    tweenCamera = true;
    // As a child of the follow camera's node, the view only has to bring its local pose to zero to
    // match it, even while that node moves.
    startCamera->node->SetParent(CameraFollow::Instance->node);
    startCamera->background = mainCamera->background;
}

void StartCGCtrl::Step() {
    if (tweenCamera) {
        Glide();
    } else if (startCamera && camTarget) {
        startCamera->node->LookAt(camTarget->Position());
    }
}

void StartCGCtrl::Glide() {
    const float seconds = Time::Delta();
    upTime += seconds;
    Node& view = *startCamera->node;
    // Covers a share of what is left, not a fixed stretch: with a frame of 0.1 s the share is 3 *
    // 0.1 = 0.3, so 10 units become 7 and then 4.9.
    view.SetLocalPosition(Lerp(view.LocalPosition(), Vec3(), kPoseRate * seconds));
    view.SetLocalRotation(Lerp(view.LocalRotation(), Quat(), kPoseRate * seconds));
    startCamera->fieldOfView = Lerp(startCamera->fieldOfView, mainCamera->fieldOfView, kZoomRate * seconds);
    // The distance is squared, so 0.1 means about 0.32 units; the time limit ends the glide even
    // if the view never gets that close.
    if (view.LocalPosition().SqrLength() < kArrivedSqrDistance || upTime > kLongestGlide) EndCG();
}

void StartCGCtrl::EndCG() {
    tweenCamera = false;
    mainCamera->SetEnabled(true);
    SkillManager::Instance()->canUseSkill = true;
    PlayerControl::Instance()->playerModelCtrl->CheckWeapon();
    ShowGameUI();
    startCamera->node->DestroyNow();
}

void StartCGCtrl::ShowGameUI() {
    const Ref<LevelModelManager> goal = LevelModelManager::Instance();
    if (UIManager::instance && GameControl::IsLevelRun() && !TutorialManager::Instance()->IsTutorial && goal) {
        goal->InitLevelModelUI();
    }
}

void StartCGCtrl::CreateStartRoadModel(int id) {
    // Number 2 shows startRoads[1] and hides the rest; a number past the last road changes
    // nothing.
    if (id > std::ssize(startRoads)) return;
    for (int i = 0; i < std::ssize(startRoads); ++i) {
        const Ref<SegmentGeneratorEditorBehavior> road = startRoads[i];
        if (!road) continue;
        road->node->SetActive(i + 1 == id);
        if (i + 1 != id) continue;
        // An earlier model goes first, or the road would carry two sets of segments.
        if (const Ref<Node> old = road->node->FindChild("model")) old->DestroyNow();
        RoadBakingTools::CreateSegments(road->segmentGenerator, Node::Create("model", road->node));
    }
}

void StartCGCtrl::SetStartScene(int sceneID) {
    if (sceneID < 2 || sceneID > std::ssize(startScene)) return;
    for (int i = 0; i < std::ssize(startScene); ++i) {
        if (startScene[i]) startScene[i]->SetActive(i + 1 == sceneID);
    }
}

}  // namespace lumenar
