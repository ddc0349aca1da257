#pragma once
#include "ui/framework/panels/IptvPanel.h"

namespace engine {
class Label;
}  // namespace engine

namespace lumenar {

class ItemPrefab;

/// The rewards for time spent in the menu: the current step's choices side by side, each with its button, and the
/// time left until the next one. Taking a choice grants it and starts the wait for the next step.
class OnlineRewardPanel : public IptvPanel {
public:
    static void Describe(Type<OnlineRewardPanel>& type);

    std::vector<Ref<ItemPrefab>> choices;
    std::vector<Ref<Node>> claimButtons;  ///< one for each choice
    Ref<engine::Label> timeText;

    void Refresh();
    void OnClaim(int index);
    void OnClose();

private:
    void OnEnabled() override;
    void Step() override;

    std::string shownTime;
};

}  // namespace lumenar
