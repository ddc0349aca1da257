#pragma once
#include <memory>
#include "ui/framework/panels/IptvPanel.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace lumenar {

struct SpecialLevelConfig;

/// Closes a challenge's run. A win pays the run's coins, uses the day's attempt and fills the bar.
class ChallengeResultPanel : public IptvPanel {
public:
    static void Describe(Type<ChallengeResultPanel>& type);

    static inline Ref<ChallengeResultPanel> instance;

    static void Show(bool isSuccess, int depth);
    static void Hide();

    Ref<engine::Label> PercentLbl;
    Ref<engine::Slider> PercentSlider;
    Ref<Node> SuccessTitel, FailTitle;
    int curChId = 0;
    float targetPercent = 0;
    bool success = false;
    std::shared_ptr<SpecialLevelConfig> sLevelCfg;

    void OnClose();
    void OnCotinue();
    void OnClickChest();

private:
    void OnCreated() override { instance = this; }
    void Step() override;
    void initPage();
    void RecordWin();
    bool IsComplete() const { return targetPercent >= 1; }
};

}  // namespace lumenar
