/*
 * Runs the launch from the first log step to the title screen. A routine waits, starts loading the
 * menu scene, pools some panels meanwhile, then opens the main panel and destroys its own node.
 * Each step copies the load's progress to the bar. The static preload flag tells panels enabled in
 * between that they are only being pooled.
 */
#include "ui/menu/launch/LoadingGameUI.h"

#include "core/preferences/MD5Code.h"
#include "core/text/LanguageManager.h"
#include "engine/base/DateTime.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "platform/sdk/TarnvikSDK.h"
#include "platform/sdk/logs/DevieceLogManager.h"
#include "ui/bridge/PanelNames.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/menu/dialogs/SmallPanels.h"
#include "ui/menu/videos/QVLSDKAssist.h"

namespace lumenar {
namespace {

const Register<LoadingGameUI, DontDestroy> kRegistered;

// A world that is set back is launched again, and its panels are pooled again while the launch screen loads them.
const engine::FrameSystem kRelaunch(engine::Phase::Reset, [] { LoadingGameUI::Is_Preload = true; });

constexpr int kMenuScene = 1;

}  // namespace

void LoadingGameUI::Describe(Type<LoadingGameUI>& type) {
    type.Field("slider", &LoadingGameUI::slider)
        .Field("text", &LoadingGameUI::text)
        .Field("cashText", &LoadingGameUI::cashText)
        .Field("delay", &LoadingGameUI::delay)
        .Field("readPages", &LoadingGameUI::readPages);
}

void LoadingGameUI::OnStarted() {
    DevieceLogManager::instance().SendEnterGameStep();
    StartRoutine(loadScene());
    QVLSDKAssist::InitSDK();
}

void LoadingGameUI::Step() {
    // There is no load to read until the delay in `loadScene` has passed.
    if (async) SetProgress(async->progress);
}

Routine LoadingGameUI::loadScene() {
    DevieceLogManager::instance().SendLoadingStart();
    co_await Seconds(delay);
    async = engine::Scenes::LoadAsync(kMenuScene);
    LoadInitPanel();
    co_await async->Finished();
    OnGameLoaded();
    // Comes last, since this routine and the bar belong to the node.
    node->Destroy();
}

void LoadingGameUI::LoadInitPanel() {
    cashText->text = LanguageManager::GetString("UI文字缓冲");
    for (const std::string& name : {PanelNames::DemoRolesPanel(), PanelNames::DemoWeaponPanel(), PanelNames::GameLevelsPanel(), PanelNames::GamePausePanel()}) {
        InitPanel(name);
    }
    for (const std::string& page : readPages) Templates::Require(std::string(UIManager::UIPrefabPath) + page);
    // Cleared only after the pooled panels were shown and hidden, and before `OnGameLoaded` opens
    // the main panel, which must count as really shown.
    Is_Preload = false;
}

// Showing a panel once has it made; hiding it at once leaves it ready for later.
void LoadingGameUI::InitPanel(const std::string& panelName) {
    UIManager::instance->ShowPanel(panelName, 0);
    UIManager::instance->HidePanel(panelName);
}

void LoadingGameUI::OnGameLoaded() {
    DevieceLogManager::instance().SendLoadingFinish();
    UIManager::instance->ShowPanel(PanelNames::MainPanel(), 0);
    MusicManager::PlayMenuBGM();
    if (TarnvikSDK::IsCU()) CUUserPanel::Show();
    engine::Log::Error("LOG加载中判断有无阅 读 协 议");
}

void LoadingGameUI::SetProgress(float p) {
    slider->SetValue(p);
    // The cast cuts the fraction off: 0.458 shows as 45%.
    text->text = "loading... " + engine::ToText(static_cast<int>(p * 100)) + "%";
}

// The saved text has the day of the month first and a flag third. On the 14th, "14_0_1" gives
// false, while "14_0_0" and "13_0_1" give true. With nothing saved the default's -1 matches no
// day, so the login is due.
bool LoadingGameUI::ShowLoginDay() {
    const std::string stored = MD5Code::Decode(engine::Preferences::GetString("loginDay", MD5Code::Encode("-1_0_0")));
    const std::vector<std::string> fields = engine::Split(stored, '_');
    // A damaged value would not parse: the day is then taken as due.
    if (fields.size() < 3 || !engine::ParseInt(fields[0]) || !engine::ParseInt(fields[2])) {
        engine::Log::Error("The saved login day is damaged");
        return true;
    }
    return engine::ParseInt(fields[0]) != engine::DateTime::Now().Day() || engine::ParseInt(fields[2]) == 0;
}

}  // namespace lumenar
