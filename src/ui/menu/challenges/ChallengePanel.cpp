/*
 * Shows one special level as a challenge page, with its progress, remaining tries, extra rewards
 * and a model of the main reward, and lets the player either start it or claim it. Show stores the
 * config and the place it was opened from, then initPage fills the page and Step moves the bar
 * toward the progress. StartChallenge enters the run through the ModelLevelManager, while claiming
 * and previewing go to the ChallengeRewardPanel. The stored place decides which other panels are
 * hidden or refreshed on leaving.
 */
#include "ui/menu/challenges/ChallengePanel.h"

#include "core/blackboard/G_DataType.h"
#include "core/blackboard/GameDataManager.h"
#include "core/log/VelkoLog.h"
#include "core/text/LanguageManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/controls/Slider.h"
#include "systems/common/Holdings.h"
#include "systems/levels/LevelType.h"
#include "systems/levels/ModelLevelManager.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/bridge/PanelNames.h"
#include "ui/framework/panels/ImageUtil.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/menu/challenges/ChallengeRewardPanel.h"
#include "ui/menu/challenges/ChallengeWidgets.h"
#include "ui/menu/map/GameLevelsPanel.h"
#include "ui/menu/widgets/PanelSteps.h"
#include "ui/run/panels/LoadGameSceneUI.h"

namespace lumenar {
namespace {

const Register<ChallengePanel> kRegistered;

}  // namespace

void ChallengePanel::Describe(Type<ChallengePanel>& type) {
    type.Field("PercentLbl", &ChallengePanel::PercentLbl)
        .Field("PercentSlider", &ChallengePanel::PercentSlider)
        .Field("ChCountLbl", &ChallengePanel::ChCountLbl)
        .Field("RolePos", &ChallengePanel::RolePos)
        .Field("WeaponPos", &ChallengePanel::WeaponPos)
        .Field("PetPos", &ChallengePanel::PetPos)
        .Field("DevicePos", &ChallengePanel::DevicePos)
        .Field("ModelName", &ChallengePanel::ModelName)
        .Field("ModelQuality", &ChallengePanel::ModelQuality)
        .Field("ExtraRewards", &ChallengePanel::ExtraRewards)
        .Field("itemPrefab", &ChallengePanel::itemPrefab)
        .Field("BtnChal", &ChallengePanel::BtnChal)
        .Field("BtnGet", &ChallengePanel::BtnGet)
        .Method("StartChallenge", &ChallengePanel::StartChallenge)
        .Method("GetRewards", &ChallengePanel::GetRewards)
        .Method("OnPrevRewards", &ChallengePanel::OnPrevRewards)
        .Method("OnClose", &ChallengePanel::OnClose);
}

// The config and the position are stored before initPage, which reads the config without a null
// check; that is why a null one is turned away first.
void ChallengePanel::Show(std::shared_ptr<SpecialLevelConfig> scfg, int pos, int depth) {
    // An id that a newer table no longer holds has no page to show.
    if (!scfg) return VelkoLog::Error("There is no such challenge");
    UIManager::instance->ShowPanel(PanelNames::ChallengePanel(), depth);
    instance->sLevelCfg = std::move(scfg);
    instance->openPos = pos;
    instance->initPage();
}

void ChallengePanel::Hide() { UIManager::instance->HidePanel(PanelNames::ChallengePanel()); }

// Counterpart of OnPrevRewards, which hides this stand for the preview. It does nothing if the
// page has not been created.
void ChallengePanel::ShowWeaponPos() {
    if (instance) instance->WeaponPos->SetActive(true);
}

void ChallengePanel::initPage() {
    targetPercent = ChallengeProgress(*sLevelCfg);
    // The bar starts empty and Step fills it toward targetPercent, so the target has to be set by
    // then.
    EmptyBar(PercentSlider, PercentLbl);
    ChCountLbl->text = engine::ToText(ModelLevelManager::instance()->SpecialLvChCount());
    ChItemPref::ShowAll(ExtraRewards, itemPrefab, *sLevelCfg, false);
    createModel();
    // Exactly one of the two buttons shows: at 0.6 the challenge can be started, at 1 it can be
    // claimed.
    BtnChal->SetActive(targetPercent < 1);
    // The progress is capped at full, so that a challenge whose needed wins were lowered after they were won can still be claimed.
    BtnGet->SetActive(targetPercent >= 1);
}

void ChallengePanel::createModel() {
    const RewardStands stands{RolePos, WeaponPos, PetPos, DevicePos};
    // The page is reused for different challenges, so the previous reward's model has to go first.
    // An empty quality from Place leaves the quality picture as it was.
    stands.Clear();
    ModelName->text = Holdings::Of(sLevelCfg->MainRewardId).name;
    if (const std::string quality = stands.Place(sLevelCfg->MainRewardId); !quality.empty()) ImageUtil::SetSprite(ModelQuality, quality);
}

void ChallengePanel::Step() { FillBar(PercentSlider, PercentLbl, targetPercent); }

// Checks the remaining tries, the level's row and the manager's consent in turn; a refusal at any
// of them leaves the page open and no run context set.
void ChallengePanel::StartChallenge() {
    MusicManager::PlayBtnClick();
    const Ref<ModelLevelManager> levels = ModelLevelManager::instance();
    if (levels->SpecialLvChCount() < 1) return ShowTip(LanguageManager::GetString("今日挑战次数已用完"));
    // A level that a newer table no longer holds would be a run without a goal: the press does nothing, as for a
    // level that may not be entered.
    if (!levels->getModelLevelMessage(sLevelCfg->LevelId)) return;
    // enterGame takes no argument, so the level has to be set on the manager beforehand.
    levels->SetCurLevelID(sLevelCfg->LevelId);
    if (levels->enterGame() != EnterGameResult::Success) return;

    runBegunOn = engine::DateTime::Today();
    // Level type, challenge id and level are stored before the scene change at the end, so that
    // they are in place when the run's scene loads.
    NXUIInterface::instance->curLvType = LevelType::ChallengLv;
    NXUIInterface::instance->curChId = sLevelCfg->ChId;
    GameDataManager::setVal(G_DataType::Game_Level, sLevelCfg->LevelId);
    Hide();
    // Opened from the map, the page has the map and the roles panel to hide as well.
    if (openPos == kFromMap) {
        GameLevelsPanel::Hide();
        UIManager::instance->HidePanel("RolesPanel");
    }
    NXUIInterface::instance->GoToLevelModelScene();
}

void ChallengePanel::GetRewards() { ChallengeRewardPanel::Claim(sLevelCfg); }

void ChallengePanel::OnPrevRewards() {
    ChallengeRewardPanel::Show(sLevelCfg, ChallengeRewardType::预览);
    // The stand stays hidden until ShowWeaponPos is called.
    WeaponPos->SetActive(false);
}

// After a result the run's panel is hidden and the hub is loaded. From anywhere else, the map is
// refreshed if it exists and is active, so that it does not keep showing an old state.
void ChallengePanel::OnClose() {
    Hide();
    if (openPos == kFromResult) {
        UIManager::instance->HidePanel(PanelNames::GameRun());
        return LoadGameSceneUI::Show(false, kToHub);
    }
    if (const auto map = GameLevelsPanel::instance; map && map->node->IsActive()) map->RefershNewLevelPage(false);
}

}  // namespace lumenar
