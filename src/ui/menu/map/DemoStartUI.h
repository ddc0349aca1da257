#pragma once
#include <optional>

#include "systems/levels/LevelPanelMessages.h"
#include "systems/levels/PushMessage.h"
#include "ui/framework/panels/IptvPanel.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace lumenar {

class CommonPushPanel;

/// The page before the current level: its goal, its rewards, an offer, and the button that starts the run.
class DemoStartUI : public IptvPanel {
public:
    static void Describe(Type<DemoStartUI>& type);

    ModelLevelShowMessage showMessage;
    Ref<engine::Label> nameText;
    std::optional<PushMessage> pushMessage;
    Ref<CommonPushPanel> pushPanel;
    Ref<engine::Label> targetText;
    std::vector<Ref<engine::Picture>> stars;
    std::vector<Ref<engine::Picture>> duigou;  ///< the check marks
    Ref<Node> rewardPos, vipRewardPos;
    float xDis = 30;                     ///< between the VIP rewards
    Ref<Node> Information;               ///< shown when there is no offer
    std::vector<Ref<Node>> StarRewards;  ///< each with a label "RewardsInfo"
    Ref<engine::Picture> TargetIcon;
    Ref<Node> vipButton;
    Ref<Template> rewardPrefab, vipRewardPrefab;

    static void Hide();
    void RefreshPage();
    void StartGame();
    void VipClick();
    void OnClose();

private:
    void OnEnabled() override;
    void ShowGoal();
    void ShowRewards();
    void ShowStarGoals();
    void ShowOffer();
};

}  // namespace lumenar
