#include "ui/menu/challenges/ChallengeRewardPanel.h"

#include "core/items/ItemManager.h"
#include "core/text/LanguageManager.h"
#include "engine/ui/Label.h"
#include "systems/common/Holdings.h"
#include "systems/levels/ModelLevelManager.h"
#include "ui/bridge/PanelNames.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/menu/challenges/ChallengePanel.h"
#include "ui/menu/challenges/ChallengeWidgets.h"
#include "ui/menu/widgets/PanelSteps.h"

namespace lumenar {
namespace {

using enum ChallengeRewardType;

const Register<ChallengeRewardPanel> kRegistered;

constexpr int kDepth = 2000;

}  // namespace

void ChallengeRewardPanel::Describe(Type<ChallengeRewardPanel>& type) {
    type.Field("PrevObj", &ChallengeRewardPanel::PrevObj)
        .Field("ModelObj", &ChallengeRewardPanel::ModelObj)
        .Field("ItemsObj", &ChallengeRewardPanel::ItemsObj)
        .Field("ModelNamePv", &ChallengeRewardPanel::ModelNamePv)
        .Field("ModelNameMd", &ChallengeRewardPanel::ModelNameMd)
        .Field("RolePosPv", &ChallengeRewardPanel::RolePosPv)
        .Field("PetPosPv", &ChallengeRewardPanel::PetPosPv)
        .Field("WeaponPosPV", &ChallengeRewardPanel::WeaponPosPV)
        .Field("DevicePosPv", &ChallengeRewardPanel::DevicePosPv)
        .Field("RolePosMd", &ChallengeRewardPanel::RolePosMd)
        .Field("PetPosMd", &ChallengeRewardPanel::PetPosMd)
        .Field("WeaponPosMd", &ChallengeRewardPanel::WeaponPosMd)
        .Field("DevicePosMd", &ChallengeRewardPanel::DevicePosMd)
        .Field("ExtraRewardsPv", &ChallengeRewardPanel::ExtraRewardsPv)
        .Field("ExtraRewardsIm", &ChallengeRewardPanel::ExtraRewardsIm)
        .Field("itemPrefab", &ChallengeRewardPanel::itemPrefab)
        .Method("OnClose", &ChallengeRewardPanel::OnClose);
}

void ChallengeRewardPanel::Show(std::shared_ptr<SpecialLevelConfig> cfg, ChallengeRewardType ctype, int) {
    UIManager::instance->ShowPanel(PanelNames::ChallengeRewardPanel(), kDepth);
    instance->slevelCfg = std::move(cfg);
    instance->chType = ctype;
    instance->initPage();
}

void ChallengeRewardPanel::Hide() { UIManager::instance->HidePanel(PanelNames::ChallengeRewardPanel(), true); }

void ChallengeRewardPanel::Claim(std::shared_ptr<SpecialLevelConfig> cfg) {
    if (ModelLevelManager::instance()->GetSpeLvState(cfg->ChId) > 0) return ShowTip(LanguageManager::GetString("奖励已领取"));
    Show(std::move(cfg), 获得主奖励);
}

void ChallengeRewardPanel::initPage() {
    PrevObj->SetActive(chType == 预览);
    ModelObj->SetActive(chType == 获得主奖励);
    ItemsObj->SetActive(chType == 获得额外奖励);
    if (chType == 获得额外奖励) return ChItemPref::ShowAll(ExtraRewardsIm, itemPrefab, *slevelCfg, true);
    createModel();
    if (chType == 预览) ChItemPref::ShowAll(ExtraRewardsPv, itemPrefab, *slevelCfg, false);
}

void ChallengeRewardPanel::createModel() {
    const bool isPreview = chType == 预览;
    (isPreview ? ModelNamePv : ModelNameMd)->text = Holdings::Of(slevelCfg->MainRewardId).name;
    const RewardStands stands = isPreview ? RewardStands{RolePosPv, WeaponPosPV, PetPosPv, DevicePosPv} : RewardStands{RolePosMd, WeaponPosMd, PetPosMd, DevicePosMd};
    stands.Place(slevelCfg->MainRewardId);
}

void ChallengeRewardPanel::OnClose() {
    ChallengePanel::ShowWeaponPos();
    if (chType == 获得主奖励) GrantMainReward();
    if (chType == 获得额外奖励) GrantExtraRewards();
    Hide();
    if (chType == 获得主奖励) Show(slevelCfg, 获得额外奖励);
}

void ChallengeRewardPanel::GrantMainReward() {
    const int reward = slevelCfg->MainRewardId;
    if (Holdings::Owns(reward)) return;
    ItemManager::instance->AddItem(reward, 1);
    ShowTip(LanguageManager::GetString("恭喜你获得") + Holdings::Of(reward).name);
}

void ChallengeRewardPanel::GrantExtraRewards() {
    Holdings::Grant(slevelCfg->GetExtraRewards());
    std::string tip = LanguageManager::GetString("恭喜你获得");
    for (const Item& item : slevelCfg->GetExtraRewards()) tip += fmt::format("{}{}\n", item.Count(), item.name);
    ShowTip(tip);
    ModelLevelManager::instance()->SetSpeLvState(slevelCfg->ChId);
}

}  // namespace lumenar
