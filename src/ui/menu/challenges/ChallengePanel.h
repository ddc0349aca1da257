#pragma once
#include <memory>
#include "engine/base/DateTime.h"
#include "ui/framework/panels/IptvPanel.h"

namespace engine {
class Label;
class Picture;
class Slider;
}  // namespace engine

namespace lumenar {

struct SpecialLevelConfig;

/// The page of a chapter's challenge: a level to be won on several days, for a prize.
class ChallengePanel : public IptvPanel {
public:
    static constexpr int kFromMap = 0, kFromResult = 1;
    /// The menu page that a return from the game scene opens on: the heroes' hub.
    static constexpr int kToHub = 1;

    static void Describe(Type<ChallengePanel>& type);

    static inline Ref<ChallengePanel> instance;

    static void Show(std::shared_ptr<SpecialLevelConfig> scfg, int pos, int depth);
    static void Hide();
    static void ShowWeaponPos();
    /// The day on which the challenge run under way was begun: its win uses that day's play.
    static engine::DateTime RunBegunOn() { return runBegunOn; }

    Ref<engine::Label> PercentLbl;
    Ref<engine::Slider> PercentSlider;
    Ref<engine::Label> ChCountLbl;  ///< attempts left today
    Ref<Node> RolePos, WeaponPos, PetPos, DevicePos;
    Ref<engine::Label> ModelName;
    Ref<engine::Picture> ModelQuality;
    Ref<Node> ExtraRewards;
    Ref<Template> itemPrefab;
    Ref<Node> BtnChal, BtnGet;
    std::shared_ptr<SpecialLevelConfig> sLevelCfg;
    float targetPercent = 0;
    int openPos = kFromMap;

    void StartChallenge();
    void GetRewards();
    void OnPrevRewards();
    void OnClose();

private:
    static inline engine::DateTime runBegunOn;

    void OnCreated() override { instance = this; }
    void Step() override;
    void initPage();
    void createModel();
};

}  // namespace lumenar
