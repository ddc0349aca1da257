/*
 * Runs the loading screen between the menu and a run, in both directions. Show stores the
 * direction and the target page, resets the screen and, except on IPTV, starts the doors.
 * showSlider then clears the old panels on the way in, or requests the menu scene on the way out.
 * Step drives the bar and, on the way in, lets the game scene start once OpenPercent is reached.
 * Hiding the screen ends in OnDisabled, which brings up what comes next.
 */
#include "ui/run/panels/LoadGameSceneUI.h"

#include "core/blackboard/GameDataManager.h"
#include "core/log/VelkoLog.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "ui/bridge/DataController.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/bridge/PanelNames.h"
#include "ui/framework/effects/SimpleTweenAni.h"
#include "ui/framework/effects/UI_TransformExtension.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/run/GameRunUI.h"
#include "ui/run/RunPanelTools.h"

namespace lumenar {
namespace {

const Register<LoadGameSceneUI, LoadingSliderItem> kRegistered;

constexpr float kHighestThreshold = 0.9f;
constexpr float kFloorRate = 0.1f;  ///< a second
constexpr float kHeadOverhang = 20;

}  // namespace

void LoadGameSceneUI::Describe(Type<LoadGameSceneUI>& type) {
    type.Field("text", &LoadGameSceneUI::text)
        .Field("ForeDoorMoveAnis", &LoadGameSceneUI::ForeDoorMoveAnis)
        .Field("BackDoorMoveAnis", &LoadGameSceneUI::BackDoorMoveAnis)
        .Field("ProgressObj", &LoadGameSceneUI::ProgressObj)
        .Field("ProgressSlider", &LoadGameSceneUI::ProgressSlider)
        .Field("OpenPercent", &LoadGameSceneUI::OpenPercent)
        .Field("CircleAnis", &LoadGameSceneUI::CircleAnis)
        .Field("openFlagB", &LoadGameSceneUI::openFlagB)
        .Method("showSlider", &LoadGameSceneUI::showSlider)
        .Method("showCircle", &LoadGameSceneUI::showCircle)
        .Method("hidePanel", &LoadGameSceneUI::hidePanel);
}

void LoadGameSceneUI::Show(bool isEnterGame, int toPos) {
    UIManager::instance->ShowPanel(PanelNames::LoadGameScenePanel(), 0);
    LoadGameSceneUI& panel = *instance;
    panel.isEnterGame = isEnterGame;
    panel.toPos = toPos;
    if (isEnterGame) {
        VelkoLog::Log(fmt::format("Rider_ID___{}", GameDataManager::getVali(G_DataType::Rider_ID)));
        ShowMenuBackdrop(false);
    }
    panel.initPage();
    // IPTV plays no doors, so no door event will call showSlider, and leaving calls it directly.
    // Entering there needs no call, as Step then goes by isEnterGame alone.
    if (!DataController::IsIPTV()) {
        panel.initDoorAnis();
    } else if (!isEnterGame) {
        panel.showSlider();
    }
}

void LoadGameSceneUI::Hide() { UIManager::instance->HidePanel(PanelNames::LoadGameScenePanel(), true); }

void LoadGameSceneUI::initPage() {
    isShowing = false;
    ProgressObj->SetActive(false);
    for (const Ref<SimpleTweenAni>& circle : CircleAnis) circle->node->SetLocalScale(circle->from);
    // The template can set OpenPercent; a value of 0.95 is brought down to 0.9 here.
    OpenPercent = std::min(OpenPercent, kHighestThreshold);
}

// Places the doors before playing them. Leaving, both pairs start at `from` and move; entering,
// the back doors already stand at `to` and only the fore doors move. Clearing openFlagF also lets
// showSlider and showCircle work again.
void LoadGameSceneUI::initDoorAnis() {
    openFlagF = openFlagB = false;
    for (const Ref<SimpleTweenAni>& door : ForeDoorMoveAnis) door->node->SetLocalPosition(door->from);
    for (const Ref<SimpleTweenAni>& door : BackDoorMoveAnis) door->node->SetLocalPosition(isEnterGame ? door->to : door->from);
    playDoorAni(true, false);
    if (!isEnterGame) playDoorAni(false, false);
}

void LoadGameSceneUI::playDoorAni(bool isForeDoor, bool openDoor) {
    for (const Ref<SimpleTweenAni>& door : isForeDoor ? ForeDoorMoveAnis : BackDoorMoveAnis) openDoor ? door->PlayReverse() : door->PlayForward();
}

void LoadGameSceneUI::showSlider() {
    // A second end event of the doors would start a second menu load.
    if (openFlagF || isShowing) return;
    // Comes before the bar is made visible, so it doesn't appear with its last value.
    SetProgress(0);
    isShowing = true;
    ProgressObj->SetActive(true);
    if (isEnterGame) {
        // Panels go first: what they hold can only count as unused once they are gone.
        ClearPanels();
        engine::Resources::ReleaseUnused();
        return;
    }
    // The menu may finish loading after this screen is gone, so the callback tests its reference
    // before using it.
    NXUIInterface::instance->GotoMenuScene([self = Ref<LoadGameSceneUI>(this)] {
        if (self) self->OnMenuLoaded();
    });
}

void LoadGameSceneUI::showCircle() {
    if (openFlagF) return;
    for (const Ref<SimpleTweenAni>& circle : CircleAnis) circle->PlayForward();
}

void LoadGameSceneUI::hidePanel() {
    // initDoorAnis clears the flag, so a call does nothing until it has been set again.
    if (openFlagB) Hide();
}

void LoadGameSceneUI::SetProgress(float p) {
    ProgressSlider->SetValue(p);
    // The cast cuts off decimals: 0.999 shows 99%, and 100% appears only at a full 1.
    text->text = fmt::format("{}%", static_cast<int>(p * 100));
}

void LoadGameSceneUI::ClearPanels() { DestroyPanelsExcept({"LoadGameScenePanel"}); }

void LoadGameSceneUI::ShowMainPanel() {
    VelkoLog::Log("PauseUI  :  OnMenuLoaded");
    UIManager::instance->ShowPanel(PanelNames::MainPanel(), 0);
}

void LoadGameSceneUI::OnMenuLoaded() {
    if (toPos == 0) {
        ShowMainPanel();
    } else {
        VelkoLog::Log("GameResultUI : OnMenuLoaded");
        NXUIInterface::instance->ShowRandomRolePanel(true);
    }
    // Last, so that the callback finds the page already open.
    if (afterMenuLoaded) afterMenuLoaded();
}

void LoadGameSceneUI::Step() {
    if (DataController::IsIPTV() ? !isEnterGame : !isShowing) return;
    // The larger of floor and real progress counts: a floor of 0.35 over a load of 0.2 shows 35%.
    // From zero, the floor needs about eight seconds to reach an OpenPercent of 0.8.
    const float progress = Clamp01(std::max(uptime, NXUIInterface::instance->GetLevelLoadProgress()));
    if (isEnterGame && uptime < OpenPercent) uptime += Time::Delta() * kFloorRate;
    // Reaching is enough: the floor stops growing at the threshold, and a stuck load would never pass it.
    if (isEnterGame && progress >= OpenPercent && !std::exchange(openFlagF, true)) NXUIInterface::instance->ActivateScene();
    SetProgress(progress);
}

// Hiding turns off the node's own flag, while a teardown from above leaves it on. Without this
// check, the teardown would try to open the run's display or the backdrop.
void LoadGameSceneUI::OnDisabled() {
    // Not hidden, but taken down with the whole game.
    if (node->IsActiveSelf()) return;
    ProgressSlider->SetValue(1);
    isEnterGame ? GameRunUI::Show() : ShowMenuBackdrop(true);
}

void LoadingSliderItem::Describe(Type<LoadingSliderItem>& type) {
    type.Field("value", &LoadingSliderItem::value)
        .Field("ForeParts", &LoadingSliderItem::ForeParts)
        .Field("MaskHide", &LoadingSliderItem::MaskHide)
        .Field("MoveTras", &LoadingSliderItem::MoveTras)
        .Field("speed", &LoadingSliderItem::speed)
        .Method("Init", &LoadingSliderItem::Init)
        .Method("SetSliderValue", &LoadingSliderItem::SetSliderValue)
        .Method("InitSlider", &LoadingSliderItem::InitSlider)
        .Method("setValue", &LoadingSliderItem::setValue)
        .Method("moveF", &LoadingSliderItem::moveF)
        .Method("moveB", &LoadingSliderItem::moveB);
}

// Measures the full width that the other methods scale by, so it must run before them. The -1
// equals no target, which makes the next Step lay the bar out.
void LoadingSliderItem::Init() {
    fromValue = -1;
    maxWidth = Get<engine::Frame>()->Width();
    ShowWidth(maxWidth);
}

void LoadingSliderItem::InitSlider() {
    value = 0;
    setValue();
}

// Turns the fraction into a width and restarts the glide from the left: 0.5 of a 400 wide bar goes
// from 1 to 200.
void LoadingSliderItem::setValue() {
    value = Clamp01(value);
    fromValue = 1;
    toValue = std::max(1.0f, value * maxWidth);
}

void LoadingSliderItem::Step() {
    if (fromValue == toValue) return;
    // SetSliderValue can leave a target of 0; the bar still keeps a width of at least 1.
    toValue = std::max(toValue, 1.0f);
    fromValue = Lerp(std::max(fromValue, 1.0f), toValue, Time::Delta() * speed);
    // Each step covers just a share of what remains, so the glide would creep on. Within 1 of the
    // target it snaps, and the equality test above then ends the work.
    if (std::abs(fromValue - toValue) < 1) fromValue = toValue;
    ShowWidth(fromValue);
}

void LoadingSliderItem::ShowWidth(float width) {
    MaskHide->SetWidth(width);
    // Measures x from the bar's middle: at a full width of 400, the head stands at 180 when full
    // and at -20 when half full.
    UI_TransformExtension::setLocalX(MoveTras, width - maxWidth / 2 - kHeadOverhang);
}

}  // namespace lumenar
