#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

class TutorialUI;
enum class Gesture;
enum class SwipeDir;

/// The first level's lesson. A prompt slows the game until exactly its swipe is made; no other swipe reaches the hero.
class TutorialManager : public Component {
public:
    static void Describe(Type<TutorialManager>& type);
    static Ref<TutorialManager> Instance() { return SceneSingleton<TutorialManager>(); }

    float slowTime = 1;  ///< how fast a waiting prompt slows the game
    bool skipTotorial = false;
    bool isEnableInput = false;  ///< a prompt waits for its answer
    bool IsTutorial = false;     ///< the lesson runs in this run
    bool isShowUI = false;
    Gesture showGesture{};

    /// Whether the lesson is still due and this is its level.
    bool IsTutorialByPlayerPrefs() const;
    void SetIsTutorialByPlayerPrefs(bool isDue);

    void Initialize();
    void ShowTutorial(Gesture gesture, Ref<Node> clickTarget);
    void ShowTutorialTip(const std::string& tipString, float time);
    /// Replaces every swipe but the prompted one by `None`.
    void HandelInput(SwipeDir& inputDir);
    void InputCorrect();
    void EndTutorial();

private:
    void Step() override;
    void OnDestroyed() override;
    bool FindPanel();

    Ref<TutorialUI> tutorialUI;
};

}  // namespace lumenar
