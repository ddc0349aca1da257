// Pausing from the display, and the countdown that resumes.

#include "engine/ui/Picture.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/framework/effects/CharacterLabels.h"
#include "ui/framework/effects/SimpleTweenAni.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/run/GameRunUI.h"
#include "ui/run/GuidUI.h"
#include "ui/run/RunPanelTools.h"
#include "ui/run/panels/PauseUI.h"

namespace lumenar {
namespace {

constexpr int kPauseAdPosition = 2;
// The count shows 3, 2 and 1, then TextGo at 0, and the call after that resumes the run.
constexpr int kCountdownStart = 3;

}  // namespace

void GameRunUI::Resume() { NXUIInterface::instance->ResumeGame(); }

void GameRunUI::OnClose() {
    MusicManager::PlayBtnClick();
    Pause();
}

// Either value of the flag asks for a pause; Pause decides whether one is possible.
void GameRunUI::OnApplicationPaused(bool) { Pause(); }

void GameRunUI::Pause() {
    // Before the reveal, and while a guide holds time, the countdown could not run to its end.
    if (GuidUI::Instance && GuidUI::Instance->IsGuiding()) return;
    // PauseGame comes last because it acts on the game, and a refusal from it leaves the pause
    // panel closed.
    if (!isRevealed || !Game().IsGameRunState() || curHealth == 0 || Game().isTutorial() || !Game().PauseGame()) return;
    ShowPausePanel();
    PlayAdvert(kPauseAdPosition, {});
}

void GameRunUI::ShowPausePanel() {
    TellChannelOfPause();
    PauseBanner();
    PauseUI::Show(EnterPauseType::PauseSuccess, curHealth);
}

// The count and the animation must both be set before the first step, which uses them.
void GameRunUI::ShowPauseTimeCount() {
    beginCount = kCountdownStart;
    TimeCountObj->SetActive(true);
    timeCountAni = TimeCountObj->Get<SimpleTweenAni>();
    ShowPauseCountAni();
}

// Takes one step of the countdown per call, so it has to be called again for each number.
void GameRunUI::ShowPauseCountAni() {
    if (beginCount < 0) {
        TimeCountObj->SetActive(false);
        Resume();
        ResumeBanner();
        // No longer negative, so a further call would not resume the run a second time.
        beginCount = kCountdownStart + 1;
        return;
    }
    TextGo->SetActive(beginCount == 0);
    TimeCountNum->node->SetActive(beginCount > 0);
    if (beginCount > 0) TimeCountNum->ShowContent(engine::ToText(beginCount));
    timeCountAni->PlayForward();
    --beginCount;
}

}  // namespace lumenar
