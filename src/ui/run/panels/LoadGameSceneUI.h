#pragma once
#include <vector>

#include "core/Callbacks.h"
#include "core/Vocabulary.h"

namespace engine {
class Frame;
class Label;
class Slider;
}  // namespace engine

namespace lumenar {

class SimpleTweenAni;

/// Covers every change between the menu and the game. The template binds the end of its doors' closing to
/// showSlider. On the way in the game hides it, which brings up the run's display; on the way out the facade does.
class LoadGameSceneUI : public Component {
public:
    static void Describe(Type<LoadGameSceneUI>& type);

    static inline Ref<LoadGameSceneUI> instance;

    /// Leaving, `toPos` 0 leads to the main panel and any other to the heroes' hub.
    static void Show(bool isEnterGame, int toPos);
    static void Hide();
    static void ShowMainPanel();

    Ref<engine::Label> text;
    std::vector<Ref<SimpleTweenAni>> ForeDoorMoveAnis;
    std::vector<Ref<SimpleTweenAni>> BackDoorMoveAnis;
    Ref<Node> ProgressObj;
    Ref<engine::Slider> ProgressSlider;
    float OpenPercent = 0.8f;  ///< the progress at which the game scene may start
    std::vector<Ref<SimpleTweenAni>> CircleAnis;
    bool openFlagB = false;  ///< lets hidePanel work
    /// Runs after the page that `toPos` names has opened: the result panel's way on to the map goes through it.
    CallBack_Void afterMenuLoaded;

    void initPage();
    void initDoorAnis();
    void playDoorAni(bool isForeDoor, bool openDoor);
    void showSlider();
    void showCircle();
    void hidePanel();
    void SetProgress(float p);
    void ClearPanels();
    void OnMenuLoaded();

private:
    void OnCreated() override { instance = this; }
    void OnDisabled() override;
    void Step() override;

    bool isEnterGame = false;
    int toPos = 0;
    bool openFlagF = false;  ///< the game scene was allowed to start
    bool isShowing = false;
    float uptime = 0;  ///< a floor under the progress, which grows with time
};

/// A bar whose filled part and head glide to a value.
class LoadingSliderItem : public Component {
public:
    static void Describe(Type<LoadingSliderItem>& type);

    float value = 0;
    Ref<Node> ForeParts;
    Ref<engine::Frame> MaskHide;
    Ref<Node> MoveTras;
    float speed = 1;

    void Init();
    void SetSliderValue(float v) { toValue = Clamp01(v) * maxWidth; }
    void InitSlider();
    void setValue();
    void moveF() { ForeParts->SetSiblingIndex(ForeParts->SiblingIndex() + 1); }
    void moveB() { ForeParts->SetSiblingIndex(ForeParts->SiblingIndex() - 1); }

private:
    void Step() override;
    void ShowWidth(float width);

    float maxWidth = 0;
    float fromValue = 0, toValue = 0;
};

}  // namespace lumenar
