#pragma once
#include <string>

#include "ui/framework/panels/IptvPanel.h"
#include "ui/run/guides/Typewriter.h"

namespace lumenar {

enum class Gesture { Left, Right, Up, Down, Click, ShowTip, None };

struct TutorialContentClass {
    int tutorialType = 0;
    Ref<Node> showObj;
    Vec3 panelPos{10, -12, 0};
    float objScale = 1;
    std::string showContent;
};

struct TutorialInfoClass {
    int levelId = 0;
    int waveId = 0;
    int tutorialType = 0;
    float waveTime = 0;
};

/// Shows the first run's gestures and tips. The game's tutorial decides when.
class TutorialUI : public IptvPanel {
public:
    static void Describe(Type<TutorialUI>& type);

    Ref<Node> textPanel, leftPanel, rightPanel, clickPanel, upPanel, downPanel;
    Ref<engine::Label> contentLabel;
    Ref<Node> clickTarget;
    float duration = 0;
    bool canTouch = false;   ///< the tip is typed out
    bool showClick = false;  ///< the prompt is the tap
    int type = 0;
    int path = 0;

    /// The prompt stays until Hide, whatever `seconds` says.
    void ShowWithDuration(Gesture id, Ref<Node> target, float seconds);
    void Hide();
    void ShowTip(const std::string& tip, float time);
    void SetData(int newType, int newPath);

private:
    void OnEnabled() override;
    void Step() override;
    Routine TypeTip(std::string tip);

    bool showTip = false;
    float showTipTime = 0;
    Typewriter typewriter{.wordAppearTime = 0.05f};
};

}  // namespace lumenar
