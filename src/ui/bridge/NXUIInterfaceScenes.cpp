// The facade's changes of scene, and the pages that greet the player in the menu.

#include "core/blackboard/GameDataManager.h"
#include "platform/sdk/ServerData.h"
#include "platform/sdk/TarnvikSDK.h"
#include "systems/levels/ModelLevelManager.h"
#include "ui/bridge/DataController.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/bridge/PanelNames.h"
#include "ui/collection/heroes/RolesPanel.h"
#include "ui/collection/showroom/DemoSceneManager.h"
#include "ui/framework/effects/SimpleTweenAni.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/run/GuidUI.h"
#include "ui/run/panels/LoadGameSceneUI.h"

namespace lumenar {
namespace {

using engine::Resources, engine::Scenes;

constexpr int kPageFromMenu = 1, kPageFightValue = 4, kPageFromGame = 5;
constexpr int kGreetingHeroes = 5;

/// The hub opens on a random hero when a draw from 0 to 1 passes this; the server sets it, and a carrier channel
/// never leaves it to chance.
float RandomHeroThreshold() {
    if (TarnvikSDK::isOperators()) return 2;
    const int mode = ServerData::GetIntParam("randomRole", 0);
    return mode == 0 ? 1 : mode == 2 ? 0 : 0.2f;
}

}  // namespace

void NXUIInterface::GotoGameScene() {
    MusicManager::PauseBGM();
    StartRoutine(LoadGameScene());
}

Routine NXUIInterface::LoadGameScene() {
    loadScene = kGameScene;
    Resources::ReleaseUnused();
    async = Scenes::LoadAsync(kGameScene);
    co_await async->Finished();
}

void NXUIInterface::GoToLevelModelScene() {
    // A second press while the doors close must not queue a second load.
    if (loadScene == kGameScene && LoadGameSceneUI::instance) return;
    MusicManager::TurnVolumeOn();
    MusicManager::PauseBGM();
    StartRoutine(LoadLevelBehindDoors());
}

Routine NXUIInterface::LoadLevelBehindDoors() {
    loadScene = kGameScene;
    async = nullptr;
    mInf->ResetLoadPercent();
    LoadGameSceneUI::Show(true, 0);
    LoadGameSceneUI& loading = *LoadGameSceneUI::instance;
    const auto& doors = loading.ForeDoorMoveAnis;
    const float closingTime = doors.empty() ? 0 : doors.front()->duration;
    if (doors.empty() && !DataController::IsIPTV()) {
        // The closed doors would bring up the progress; without them it comes at once.
        static bool isLogged = false;
        if (!std::exchange(isLogged, true)) engine::Log::Error("the loading screen has no doors to close");
        loading.showCircle();
        loading.showSlider();
    }
    co_await Seconds(2 * closingTime);
    Resources::ReleaseUnused();
    async = Scenes::LoadAsync(kGameScene);
    async->allowActivation = false;
}

void NXUIInterface::ActivateScene() {
    // The bar may pass its threshold before the load has begun.
    if (!async) return CallAfter(0, [this] { ActivateScene(); });
    async->allowActivation = true;
}

float NXUIInterface::GetLevelLoadProgress() const {
    if (loadScene != kMenuScene) return mInf->getLoadAssetPercent();
    return async ? async->progress : 0;
}

void NXUIInterface::GotoMenuScene(OnMenuSceneLoaded callback) {
    // A guide or tutorial prompt left from the run would call back into a run that is gone and stay over the menu.
    if (GuidUI::Instance) GuidUI::Instance->Abandon();
    UIManager::instance->HidePanel(PanelNames::GameRun(), true);
    if (UIManager::instance->GetPanel(PanelNames::TutorialPanel())) UIManager::instance->HidePanel(PanelNames::TutorialPanel(), true);
    MusicManager::StopBGM();
    GameDataManager::SetCurrentGaming(false);
    Time::SetScale(1);
    callBack = std::move(callback);
    StartRoutine(LoadMenuScene());
}

Routine NXUIInterface::LoadMenuScene() {
    loadScene = kMenuScene;
    async = Scenes::LoadAsync(kMenuScene);
    co_await async->Finished();

    // The run may have slowed time again in its last frames.
    Time::SetScale(1);
    Resources::ReleaseUnused();
    if (DemoSceneManager::instance) DemoSceneManager::instance->ShowScCamera();
    MusicManager::PlayMenuBGM();
    DeleteAllLabel();
    if (const OnMenuSceneLoaded callback = std::exchange(callBack, {})) callback();
    LoadGameSceneUI::Hide();
}

void NXUIInterface::ShowRandomRolePanel(bool isfromGame) {
    int roleId = GameDataManager::getCurrentRoleId();
    if (Random::Float() > RandomHeroThreshold()) {
        roleId = ItemID::Role1 + (ModelLevelManager::instance()->lastLevelIndex() == 1 ? 0 : Random::Int(0, kGreetingHeroes));
    }
    RolesPanel::Show(roleId, true);
    UIOpenPageId(isfromGame ? kPageFromGame : kPageFromMenu);
}

void NXUIInterface::UIOpenPageId(int pageId) {
    if (!openPageInformation) {
        if (std::string rules = ServerData::GetStringParam("PackagePushManage"); !rules.empty()) openPageInformation = std::move(rules);
    }
    if (!openPageInformation) return;
    if (!pushPages) pushPages = AnalysePageData(*openPageInformation);
    for (PushShowPage& rule : *pushPages) {
        if (rule.pageId != pageId || rule.showCount <= 0 || Random::Int(0, 100) >= rule.showPercentage) continue;
        if (pageId == kPageFightValue && ModelLevelManager::instance()->lastLevelIndex() < 2) return;
        ShowSpecialPage(rule.pageType);
        --rule.showCount;
    }
}

}  // namespace lumenar
