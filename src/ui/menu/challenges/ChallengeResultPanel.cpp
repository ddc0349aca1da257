#include "ui/menu/challenges/ChallengeResultPanel.h"

#include "core/items/ItemManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "systems/levels/ModelLevelManager.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/bridge/PanelNames.h"
#include "ui/collection/showroom/UIDemo1SceneMgr.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/menu/challenges/ChallengePanel.h"
#include "ui/menu/challenges/ChallengeRewardPanel.h"
#include "ui/menu/challenges/ChallengeWidgets.h"
#include "ui/run/panels/LoadGameSceneUI.h"

namespace lumenar {
namespace {

const Register<ChallengeResultPanel> kRegistered;

}  // namespace

void ChallengeResultPanel::Describe(Type<ChallengeResultPanel>& type) {
    type.Field("PercentLbl", &ChallengeResultPanel::PercentLbl)
        .Field("PercentSlider", &ChallengeResultPanel::PercentSlider)
        .Field("SuccessTitel", &ChallengeResultPanel::SuccessTitel)
        .Field("FailTitle", &ChallengeResultPanel::FailTitle)
        .Method("OnClose", &ChallengeResultPanel::OnClose)
        .Method("OnCotinue", &ChallengeResultPanel::OnCotinue)
        .Method("OnClickChest", &ChallengeResultPanel::OnClickChest);
}

void ChallengeResultPanel::Show(bool isSuccess, int depth) {
    UIManager::instance->ShowPanel(PanelNames::ChallengeResultPanel(), depth);
    instance->success = isSuccess;
    instance->initPage();
}

void ChallengeResultPanel::Hide() { UIManager::instance->HidePanel(PanelNames::ChallengeResultPanel()); }

void ChallengeResultPanel::initPage() {
    SuccessTitel->SetActive(success);
    FailTitle->SetActive(!success);
    curChId = NXUIInterface::instance->curChId;
    sLevelCfg = ModelLevelManager::instance()->GetSpecialMessage(curChId);
    if (success) RecordWin();
    // A run of a challenge that the table no longer holds has no bar to fill and no reward to offer.
    targetPercent = sLevelCfg ? ChallengeProgress(*sLevelCfg) : 0;
    EmptyBar(PercentSlider, PercentLbl);
}

void ChallengeResultPanel::RecordWin() {
    const Ref<ModelLevelManager> levels = ModelLevelManager::instance();
    ItemManager::instance->AddItem(ItemID::Coin, NXUIInterface::instance->GetPlayerSingleRoundCurrencyWithAdd(ItemID::Coin));
    // A run begun before midnight used the play of the day that it was begun on; the new day keeps its own.
    if (ChallengePanel::RunBegunOn() == engine::DateTime::Today()) {
        levels->SetSpecialLvChCount(levels->SpecialLvChCount() - 1);
    }
    levels->SetSpeLvCompCount(curChId, levels->GetSpeLvCompCount(curChId) + 1);
}

void ChallengeResultPanel::Step() { FillBar(PercentSlider, PercentLbl, targetPercent); }

void ChallengeResultPanel::OnClose() {
    Hide();
    UIManager::instance->HidePanel(PanelNames::GameRun());
    if (UIDemo1SceneMgr::instance) UIDemo1SceneMgr::instance->Reset();
    LoadGameSceneUI::Show(false, ChallengePanel::kToHub);
}

void ChallengeResultPanel::OnCotinue() {
    if (!sLevelCfg || IsComplete()) return OnClose();
    Hide();
    ChallengePanel::Show(sLevelCfg, ChallengePanel::kFromResult, 0);
}

void ChallengeResultPanel::OnClickChest() {
    if (!sLevelCfg || PercentSlider->GetValue() != targetPercent) return;
    if (IsComplete()) return ChallengeRewardPanel::Claim(sLevelCfg);
    ChallengeRewardPanel::Show(sLevelCfg, ChallengeRewardType::预览);
}

}  // namespace lumenar
