#pragma once
#include <optional>
#include <string>
#include <vector>

#include "systems/levels/LevelPanelMessages.h"
#include "systems/levels/PushMessage.h"
#include "ui/framework/panels/IptvPanel.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace lumenar {

class CommonPushPanel;
struct ItemCountChangeEvent;

/// Settles a level, once: pays its coins and rewards, shows the stars, and leads back to the menu.
class GameResultUI : public IptvPanel {
public:
    static void Describe(Type<GameResultUI>& type);

    static inline Ref<GameResultUI> instance;

    /// `point` is what the level counted; -1 after a death.
    static void Show(int point);

    Ref<engine::Label> restartText;
    std::vector<Ref<engine::Picture>> stars;
    Ref<CommonPushPanel> pushPanel;
    Ref<Node> sucessObj;
    Ref<Node> failObj;
    Ref<Node> RolePos;
    Ref<engine::Label> TaskDescription;
    Ref<engine::Picture> RenWuDaChen;  ///< the stamp: reached, or not
    Ref<engine::Picture> TargetIcon;
    Ref<Node> objPreView;
    /// The run's coins and score count up here as the result comes in: the panel is where a run's score is shown.
    Ref<engine::Label> coinText;
    Ref<engine::Label> scoreText;
    GameOverMessage overMessage;
    std::optional<PushMessage> pushMessage;  ///< the offer pushed on this result, if any
    int finalPoint = 0;  ///< what the level counted; -1 after a death

    void RefreshPage();
    /// As a star lands.
    void ShakePanel();
    void ShowVip();
    void OnClose();
    /// Leaves as OnClose does, and goes on to the level map.
    void OnPlayOn();
    void OnMenu();
    void OnMenuLoaded();
    void CreateRewardItems() {}
    void ShowVipRewardAni() {}

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnApplicationQuit() override;
    void OnItemCountChange(const ItemCountChangeEvent& event);
    void AddCoin();
    void CheckIosHandle();
    void ShowPushOrHero();
    std::string GoalLine() const;
    Routine ShowStarAni();
    void ClaimVipReward();
    bool IsWon() const { return overMessage.starNumber >= 1; }

    bool isGetVipReward = false;
    int starIndex = 0;
};

/// An icon that steps through a list of sprites.
class ShowRewardItem : public Component {
public:
    static void Describe(Type<ShowRewardItem>& type);

    Ref<engine::Picture> showIcom;
    std::vector<std::string> showIconName;

    void ShowIconAni();

private:
    void OnDisabled() override;

    std::size_t showIconIndex = 0;
};

}  // namespace lumenar
