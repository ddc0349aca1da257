#pragma once
#include "ui/framework/panels/IptvPanel.h"

namespace engine {
class Label;
}

namespace lumenar {

class UIAnimatorControl;

enum class EnterPauseType { PauseSuccess = 1, PauseFail };

/// The paused run's panel. It resumes through the display's countdown.
class PauseUI : public IptvPanel {
public:
    static void Describe(Type<PauseUI>& type);

    static inline Ref<PauseUI> instance;

    /// A `remainHealth` of 0 shows the hero's full health.
    static void Show(EnterPauseType type, int remainHealth);

    Ref<engine::Label> currentCoin;
    Ref<engine::Label> currentDistance;  ///< shows the health
    Ref<engine::Label> currentKill;
    Ref<Node> rolePos;
    Ref<Node> player;
    EnterPauseType enterType = EnterPauseType::PauseSuccess;
    int health = 0;
    Ref<UIAnimatorControl> playerAni;

    void OnClose() { ContinueGame(); }
    void ContinueGame();
    /// Opens the confirmation, the only way out that keeps the run's coins. The panel's leave button needs it:
    /// a button of a template can only call a method of its panel.
    void AskToLeave();
    void OnMenu();
    void OnMeneuConfirm(bool confirmed);
    void OnUpgradeRole();
    void OnUpgrade() {}

private:
    void OnCreated() override { instance = this; }
    void Refresh();
};

/// Confirms leaving a run.
class BackMenuUI : public IptvPanel {
public:
    static void Describe(Type<BackMenuUI>& type);

    void OnClose();
    void OnConfirm();
    void AddReward();
    Routine UpdateRole();
};

/// Leaves a run for the heroes' hub.
class GamePushPanel : public Component {
public:
    static constexpr const char* Name = "GamePushPanel";

    static void Describe(Type<GamePushPanel>& type);

    Ref<Node> modelPos;

    void OnMenu();
    static void OnMenuLoaded();
};

}  // namespace lumenar
