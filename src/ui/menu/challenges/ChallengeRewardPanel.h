#pragma once
#include <memory>
#include "ui/framework/panels/IptvPanel.h"

namespace engine {
class Label;
}  // namespace engine

namespace lumenar {

struct SpecialLevelConfig;

/// A look at everything; taking the main reward; taking the extra rewards.
enum class ChallengeRewardType { 预览, 获得主奖励, 获得额外奖励 };

/// Shows a challenge's rewards, and grants those of its view when it closes. It is made anew for every view.
class ChallengeRewardPanel : public IptvPanel {
public:
    static void Describe(Type<ChallengeRewardPanel>& type);

    static inline Ref<ChallengeRewardPanel> instance;

    /// It lies above everything, whatever `depth` is.
    static void Show(std::shared_ptr<SpecialLevelConfig> cfg, ChallengeRewardType ctype, int depth = 0);
    static void Hide();
    /// Opens the main reward, unless the rewards have been taken.
    static void Claim(std::shared_ptr<SpecialLevelConfig> cfg);

    Ref<Node> PrevObj, ModelObj, ItemsObj;
    Ref<engine::Label> ModelNamePv, ModelNameMd;
    Ref<Node> RolePosPv, PetPosPv, WeaponPosPV, DevicePosPv;
    Ref<Node> RolePosMd, PetPosMd, WeaponPosMd, DevicePosMd;
    Ref<Node> ExtraRewardsPv, ExtraRewardsIm;
    Ref<Template> itemPrefab;
    std::shared_ptr<SpecialLevelConfig> slevelCfg;
    ChallengeRewardType chType = ChallengeRewardType::预览;

    void OnClose();

private:
    void OnCreated() override { instance = this; }
    void initPage();
    void createModel();
    void GrantMainReward();
    void GrantExtraRewards();
};

}  // namespace lumenar
