#include "ui/run/GuidUI.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Pointer.h"
#include "ui/bridge/DataController.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/framework/effects/SimpleTweenAni.h"
#include "ui/framework/effects/UI_TransformExtension.h"
#include "ui/framework/sound/MusicManager.h"

namespace lumenar {
namespace {

using engine::Input, engine::Key;

const Register<GuidUI> kRegistered;

constexpr std::string_view kSlowDown = "SlowDown";
constexpr std::string_view kTyping = "Typing";
constexpr float kSlowStep = 0.1f;
constexpr Vec3 kFingerInView{0.14f, 1.25f, 8.05f};

void ShowUnder(Ref<Node> marker, Ref<Node> parent, Vec3 place) {
    marker->SetActive(true);
    UI_TransformExtension::SetParentAndInit(marker, parent);
    marker->SetLocalPosition(place);
    marker->SetAsLastSibling();
}

}  // namespace

void RaiseWithParents(Ref<Node> widget) {
    for (; widget && widget->Name() != "UIPanel"; widget = widget->Parent()) widget->SetAsLastSibling();
}

void GuidUI::Describe(Type<GuidUI>& type) {
    type.Field("textArea", &GuidUI::textArea)
        .Field("ShowMessage", &GuidUI::ShowMessage)
        .Field("talkLab", &GuidUI::talkLab)
        .Field("ClickPanel", &GuidUI::ClickPanel)
        .Field("LeftRightMoveFinger", &GuidUI::LeftRightMoveFinger)
        .Field("textAreaAnim", &GuidUI::textAreaAnim)
        .Field("shootContent", &GuidUI::shootContent)
        .Field("Background", &GuidUI::Background)
        .Field("WaitTimesForEnergy", &GuidUI::WaitTimesForEnergy);
}

void GuidUI::Show(UITutorialType type, Ref<Node> target, Vec3 clickOffset, Ref<engine::Camera> camera,
                  CallBack_Void callback) {
    tutorialType = type;
    endCallback = std::move(callback);
    if (!Present(target, clickOffset, camera)) {
        engine::Log::Error("射击引导输入有误！");
        tutorialType = UITutorialType::None;
        return;
    }
    isGuiding = true;
    // Any other button would act on a run whose time stands still.
    Background->Get<engine::Picture>()->blocksInput = type == UITutorialType::Skill;
    node->SetAsLastSibling();
    if (!ShowMessage.empty()) ShowTip(ShowMessage[std::min<std::size_t>(ShowTimes, ShowMessage.size() - 1)]);
    ++ShowTimes;
    StartRoutine(kSlowDown, SlowDown());
}

bool GuidUI::Present(Ref<Node> target, Vec3 clickOffset, Ref<engine::Camera> camera) {
    if (tutorialType == UITutorialType::Shoot && !target) {
        ShowUnder(LeftRightMoveFinger, node, node->LocalPosition() + clickOffset);
        MusicManager::PlayShootTutorial();
    } else if (tutorialType == UITutorialType::Enengy && target && camera) {
        curObject = target;
        HighlightInScene(camera);
        MusicManager::PlayBossFightTutorial();
    } else if (tutorialType == UITutorialType::Skill && target) {
        curObject = target;
        PointAtButton(clickOffset);
        MusicManager::PlayPlayerSkillTutorial();
        return true;
    } else {
        return false;
    }
    ShowUnder(Background, node, {});
    Background->SetAsFirstSibling();
    return true;
}

void GuidUI::PointAtButton(Vec3 clickOffset) {
    const Ref<Node> row = curObject->Parent();
    RaiseWithParents(row);
    ShowUnder(Background, row, {});
    curObject->SetAsLastSibling();
    ShowUnder(ClickPanel, row, curObject->LocalPosition() + clickOffset);
    // An earlier press of the same button must not count as the answer.
    engine::Pointer::Select(nullptr);
}

void GuidUI::HighlightInScene(Ref<engine::Camera> camera) {
    GameCamera = Instantiate(Templates::Require("UI/Item/ObjectHighLightCamera"), camera->node);
    // At the scene camera's angle of view, or the target would be drawn off its place in the scene.
    GameCamera->Get<engine::Camera>()->fieldOfView = camera->fieldOfView;
    targetLayer = curObject->Layer();
    curObject->SetLayerWithChildren(Layers::Index("UI"));
}

void GuidUI::ShowTextPanel(UITutorialType type) {
    NXUIInterface::instance->PauseGame();
    tutorialType = type;
    isGuiding = type != UITutorialType::None;
    if (type == UITutorialType::Shoot) ShowTip(shootContent);
}

void GuidUI::ShowTip(const std::string& tip) {
    textArea->SetActive(true);
    textAreaAnim->PlayForward();
    // Two typings into one label would mix their characters.
    StopRoutine(kTyping);
    StartRoutine(kTyping, typewriter.Type(talkLab, tip));
}

Routine GuidUI::SlowDown() {
    if (Time::Scale() <= 0) {
        co_await NextFrame();
        co_return;
    }
    for (;;) {
        Time::SetScale(Time::Scale() - kSlowStep);
        // Ten steps from 1, however the tenths add up.
        if (Time::Scale() < kSlowStep - 0.01f) {
            if (tutorialType == UITutorialType::Enengy) {
                if (GameCamera) GameCamera->FindChild("ClickPanel")->SetLocalPosition(kFingerInView);
                isShowEnergyGuider = true;
            }
            Time::SetScale(0);
        }
        // At a standstill this wait lasts until the guide ends.
        co_await Seconds(kSlowStep);
    }
}

bool GuidUI::HasPlayerAnswered() const {
    const bool isArrowHeld = std::ranges::any_of(std::array{Key::Up, Key::Down, Key::Left, Key::Right}, Input::IsHeld);
    if (DataController::IsIPTV() && isArrowHeld) return true;
    switch (tutorialType) {
        case UITutorialType::Shoot:
            return Input::PointerWentDown();
        case UITutorialType::Enengy:
            return curObject && isShowEnergyGuider && (Input::PointerWentDown() || curTime - lastTime >= WaitTimesForEnergy);
        case UITutorialType::Skill:
            return curObject && engine::Pointer::Selected() == curObject;
        case UITutorialType::None:
            // The skill was used in another way, by a key.
            return true;
    }
    return false;
}

void GuidUI::Step() {
    if (!isGuiding) return;
    if (tutorialType == UITutorialType::Enengy && isShowEnergyGuider) {
        // Taken once for the overlay: a later weak-point guide ends as soon as time has stopped.
        if (lastTime == 0) lastTime = Time::RealNow();
        curTime = Time::RealNow();
    }
    if (HasPlayerAnswered()) EndTowerTutorial();
}

void GuidUI::Abandon() {
    endCallback = {};
    tutorialType = UITutorialType::None;
    if (isGuiding) EndTowerTutorial();
}

void GuidUI::EndTowerTutorial() {
    isGuiding = false;
    isShowEnergyGuider = false;
    StopRoutine(kSlowDown);
    Time::SetScale(1);

    // The markers come home: the display that they were lent to ends with the run.
    for (const Ref<Node>& marker : {Background, ClickPanel, LeftRightMoveFinger, textArea}) {
        marker->SetActive(false);
        marker->SetParent(node, KeepPose::Local);
    }
    // Back to its own layer rather than "Default": a weak point there could no longer be shot, a button no longer drawn.
    if (GameCamera && curObject) curObject->SetLayerWithChildren(targetLayer);
    if (GameCamera) std::exchange(GameCamera, nullptr)->Destroy();
    curObject = nullptr;

    // A skill guide's type stays until the button, which fires on release, clears it.
    if (tutorialType != UITutorialType::Skill) tutorialType = UITutorialType::None;
    if (const CallBack_Void callback = std::exchange(endCallback, {})) callback();
}

}  // namespace lumenar
