/*
 * Decides whether the first level's lesson runs and takes it through its prompts. Initialize sets
 * IsTutorial from the stored preference, the level and skipTotorial, and copies it to
 * GameDataManager. ShowTutorial puts up a prompt, after which Step lowers the time scale and
 * HandelInput filters the swipes until InputCorrect takes the prompt down. isShowUI drives the
 * slowdown and isEnableInput the answer, so a prompt sets and clears both together. EndTutorial
 * stores that the lesson is done and hands over to the level.
 */
#include "game/run/tutorial/TutorialManager.h"

#include "core/blackboard/GameDataManager.h"
#include "core/log/VelkoLog.h"
#include "engine/storage/Preferences.h"
#include "game/hero/control/SwipeDir.h"
#include "game/run/flow/GameControl.h"
#include "game/run/goals/LevelModelManager.h"
#include "ui/bridge/PanelNames.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/run/TutorialUI.h"

namespace lumenar {

namespace {

using engine::Preferences;

const Register<TutorialManager> kRegistered;

constexpr const char* kDueKey = "IsTutorial";
constexpr int kTutorialLevel = 1;
constexpr float kPromptSeconds = 2;

struct SwipePrompt {
    Gesture gesture;
    SwipeDir answer;
    const char* sound;
};
constexpr SwipePrompt kSwipePrompts[] = {
    {Gesture::Left, SwipeDir::Left, "教学左滑"},
    {Gesture::Right, SwipeDir::Right, "教学右滑"},
    {Gesture::Up, SwipeDir::Up, "教学上滑"},
    {Gesture::Down, SwipeDir::Down, "教学下滑"},
};

/// Null for a prompt that no swipe answers.
const SwipePrompt* FindPrompt(Gesture gesture) {
    const SwipePrompt* found = std::ranges::find(kSwipePrompts, gesture, &SwipePrompt::gesture);
    return found == std::end(kSwipePrompts) ? nullptr : found;
}

}  // namespace

void TutorialManager::Describe(Type<TutorialManager>& type) {
    type.Field("slowTime", &TutorialManager::slowTime).Field("skipTotorial", &TutorialManager::skipTotorial);
}

bool TutorialManager::IsTutorialByPlayerPrefs() const {
    const Ref<LevelModelManager> goal = LevelModelManager::Instance();
    // The stored value defaults to 1, so a player without one still gets the lesson. Without a
    // LevelModelManager the level is unknown and the answer is false.
    return !skipTotorial && goal && goal->levelID == kTutorialLevel && Preferences::GetInt(kDueKey, 1) == 1;
}

void TutorialManager::SetIsTutorialByPlayerPrefs(bool isDue) {
    Preferences::SetInt(kDueKey, isDue ? 1 : 0);
    Preferences::Flush();
}

void TutorialManager::Initialize() {
    IsTutorial = IsTutorialByPlayerPrefs();
    if (IsTutorial && UIManager::instance) UIManager::instance->ShowPanel(PanelNames::TutorialPanel(), 0);
    GameDataManager::setVal(G_DataType::Tutorial, IsTutorial ? 1 : 0);
}

// Keeps the component once found and looks again at each call until then, so a panel that appears
// late is still picked up.
bool TutorialManager::FindPanel() {
    if (!UIManager::instance) {
        VelkoLog::Log("UIManger instance is null!");
    } else if (!tutorialUI) {
        const std::string name = PanelNames::TutorialPanel();
        const Ref<Node> panel = UIManager::instance->GetPanel(name);
        if (panel) tutorialUI = panel->Get<TutorialUI>();
        if (!tutorialUI)
            VelkoLog::Log(panel ? name + " don't have component 'TutorialUI'" : "Can't Find Panel : " + name);
    }
    return static_cast<bool>(tutorialUI);
}

void TutorialManager::ShowTutorial(Gesture gesture, Ref<Node> clickTarget) {
    if (!FindPanel()) return;
    if (const SwipePrompt* prompt = FindPrompt(gesture)) MusicManager::PlayOneShotUI(prompt->sound);
    showGesture = gesture;
    tutorialUI->ShowWithDuration(gesture, clickTarget, kPromptSeconds);
    isShowUI = isEnableInput = true;
    // Each prompt starts its slowdown from full speed, even when the one before it is still
    // waiting.
    Time::SetScale(1);
}

void TutorialManager::ShowTutorialTip(const std::string& tipString, float time) {
    if (FindPanel() && tutorialUI->node->IsActive()) tutorialUI->ShowTip(tipString, time);
}

void TutorialManager::Step() {
    // With slowTime 1 and a delta of 0.02 the scale goes from 1 to 0.98; Clamp01 stops it at 0.
    if (isShowUI) Time::SetScale(Clamp01(Time::Scale() - Time::Delta() * slowTime));
}

void TutorialManager::OnDestroyed() {
    // A run that is left during a prompt, for the menu or straight for the next run, must not leave it slowed down.
    if (isShowUI) Time::SetScale(1);
}

void TutorialManager::HandelInput(SwipeDir& inputDir) {
    // Without a waiting prompt, or with one that kSwipePrompts lacks, this is null and the swipe
    // is dropped. A wrong swipe leaves the prompt up and the slowdown running.
    const SwipePrompt* prompt = isEnableInput ? FindPrompt(showGesture) : nullptr;
    if (prompt && prompt->answer == inputDir) {
        InputCorrect();
    } else {
        inputDir = SwipeDir::None;
    }
}

void TutorialManager::InputCorrect() {
    isShowUI = isEnableInput = false;
    if (tutorialUI) tutorialUI->Hide();
    Time::SetScale(1);
}

void TutorialManager::EndTutorial() {
    // With the lesson over no swipe would answer a waiting prompt, and the game would slow down for good.
    if (isShowUI) InputCorrect();
    // Has to come after InputCorrect, which clears this flag.
    isEnableInput = true;
    IsTutorial = false;
    SetIsTutorialByPlayerPrefs(false);
    GameDataManager::setVal(G_DataType::Tutorial, 0);
    if (UIManager::instance) UIManager::instance->HidePanel(PanelNames::TutorialPanel());
    if (GameControl::IsLevelRun() && LevelModelManager::Instance())
        LevelModelManager::Instance()->StartLevelAfterTutorial();
    VelkoLog::Log("EndTutorial");
}

}  // namespace lumenar
