/*
 * Fills the panel of a paused run and carries out the ways back into the run or out of it.
 * PauseUI::Show opens the panel, stores why it was opened and the hero's health in the shared
 * instance, and only then refreshes the labels and the hero's model. Resuming closes the panel and
 * hands over to the run display, while AskToLeave opens the confirmation, whose consent credits
 * the round's coins before the scene changes. The exits hide the run's panels first and then ask
 * for the next scene.
 */
#include "ui/run/panels/PauseUI.h"

#include "core/blackboard/GameDataManager.h"
#include "core/items/ItemManager.h"
#include "engine/ui/Label.h"
#include "systems/roles/RoleManager.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/bridge/PanelNames.h"
#include "ui/collection/heroes/RoleUpgradePanel.h"
#include "ui/collection/showroom/UIAnimatorControl.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/run/GameRunUI.h"
#include "ui/run/RunPanelTools.h"
#include "ui/run/panels/LoadGameSceneUI.h"

namespace lumenar {
namespace {

const Register<PauseUI, BackMenuUI, GamePushPanel> kRegistered;

// Added to the z of the topmost panel: with that at 200, the confirmation opens at 700.
constexpr int kConfirmationStep = 500;

/// Hides the panel that leaves the run, the display and the confirmation.
void HideRunPanels(const std::string& leavingPanel) {
    // The loop deduces one element type for the whole list, so the constant has to be wrapped in a
    // std::string to match the other two.
    for (const std::string& name : {leavingPanel, PanelNames::GameRun(), std::string(PanelNames::BackMainPanel)}) {
        UIManager::instance->HidePanel(name);
    }
}

}  // namespace

void PauseUI::Describe(Type<PauseUI>& type) {
    type.Field("currentCoin", &PauseUI::currentCoin)
        .Field("currentDistance", &PauseUI::currentDistance)
        .Field("currentKill", &PauseUI::currentKill)
        .Field("rolePos", &PauseUI::rolePos)
        .Method("OnClose", &PauseUI::OnClose)
        .Method("ContinueGame", &PauseUI::ContinueGame)
        .Method("AskToLeave", &PauseUI::AskToLeave)
        .Method("OnMenu", &PauseUI::OnMenu)
        .Method("OnMeneuConfirm", &PauseUI::OnMeneuConfirm)
        .Method("OnUpgradeRole", &PauseUI::OnUpgradeRole)
        .Method("OnUpgrade", &PauseUI::OnUpgrade);
}

void PauseUI::Show(EnterPauseType type, int remainHealth) {
    UIManager::instance->ShowPanel(PanelNames::GamePausePanel(), 0);
    // Opening the panel has to come first, because instance is set in OnCreated and holds nothing
    // before the panel has been created.
    instance->enterType = type;
    instance->health = remainHealth;
    instance->Refresh();
}

void PauseUI::Refresh() {
    const int roleId = GameDataManager::getCurrentRoleId();
    // A health of 0 is replaced by the blood value of the hero's current level. If no attributes
    // are found for that level, it stays 0 and the label shows 0.
    if (health == 0) {
        const auto attributes = RoleManager::instance().getRoleLevelAttr(roleId, ItemManager::instance->GetItem(roleId).Level());
        if (attributes) health = static_cast<int>(attributes->blood);
    }
    currentCoin->text = engine::ToText(GameDataManager::getVali(G_DataType::Coin_Collection));
    currentDistance->text = engine::ToText(health);
    currentKill->text = engine::ToText(GameDataManager::getVali(G_DataType::Tmp_Data1));
    playerAni = StandHero(rolePos, roleId);
    // StandHero can come back empty. The node is then cleared as well, so that player and
    // playerAni always belong to the same showing.
    player = playerAni ? playerAni->node : nullptr;
    if (playerAni) playerAni->PlayIdle(0);
    TellChannelOfPause();
}

void PauseUI::ContinueGame() {
    MusicManager::PlayBtnClick();
    UIManager::instance->HidePanel(PanelNames::GamePausePanel());
    // Without a run display there is no countdown to start, and closing the panel is all that
    // happens.
    if (GameRunUI::instance) GameRunUI::instance->ShowPauseTimeCount();
}

void PauseUI::AskToLeave() {
    MusicManager::PlayBtnClick();
    UIManager::instance->ShowPanel(PanelNames::BackMainPanel, UIManager::instance->GetTopPanelZ() + kConfirmationStep);
}

void PauseUI::OnMenu() {
    UIManager::instance->HidePanel(PanelNames::GamePausePanel());
    UIManager::instance->HidePanel(PanelNames::GameRun());
    // The function itself is handed over, not its result. This route does not call AddReward.
    NXUIInterface::instance->GotoMenuScene(LoadGameSceneUI::ShowMainPanel);
}

void PauseUI::OnMeneuConfirm(bool confirmed) {
    // A refusal returns before the click sound and leaves the panels as they are.
    if (!confirmed) return;
    MusicManager::PlayBtnClick();
    HideRunPanels(PanelNames::GamePausePanel());
    DestroyMenuBackdrop();
    LoadGameSceneUI::Show(false, 1);
}

void PauseUI::OnUpgradeRole() {
    MusicManager::PlayBtnClick();
    RoleUpgradePanel::Show(GameDataManager::getCurrentRoleId());
}

void BackMenuUI::Describe(Type<BackMenuUI>& type) {
    type.Method("OnClose", &BackMenuUI::OnClose)
        .Method("OnConfirm", &BackMenuUI::OnConfirm)
        .Method("UpdateRole", &BackMenuUI::UpdateRole);
}

void BackMenuUI::OnClose() { UIManager::instance->HidePanel(PanelNames::BackMainPanel); }

void BackMenuUI::OnConfirm() {
    // Read before the run is left, because the last step needs the answer as it was during the
    // run.
    const bool isTutorial = Game().isTutorial();
    AddReward();
    HideRunPanels(PanelNames::GamePausePanel());
    NXUIInterface::instance->GotoMenuScene(GamePushPanel::OnMenuLoaded);
    if (isTutorial) UIManager::instance->HidePanel(PanelNames::TutorialPanel());
}

// Adds the bridge's whole count for the round and keeps no record of having paid, so it must run
// once a run, while that count still stands.
void BackMenuUI::AddReward() {
    ItemManager::instance->AddItem(ItemID::Coin, NXUIInterface::instance->GetPlayerSingleRoundCurrency(ItemID::Coin));
}

Routine BackMenuUI::UpdateRole() {
    co_await Seconds(1);
    // The node is looked up after the wait, so one that appears during that second is still found.
    // Without it the message is dropped.
    if (const Ref<Node> start = Node::Find("Start")) start->Send("UpdateBoatAndRoles", NXUIInterface::instance->GetSelectedRoleId());
}

void GamePushPanel::Describe(Type<GamePushPanel>& type) {
    type.Field("modelPos", &GamePushPanel::modelPos)
        .Method("OnMenu", &GamePushPanel::OnMenu);
}

void GamePushPanel::OnMenu() {
    HideRunPanels(Name);
    NXUIInterface::instance->GotoMenuScene(OnMenuLoaded);
}

void GamePushPanel::OnMenuLoaded() { NXUIInterface::instance->ShowRandomRolePanel(false); }

}  // namespace lumenar
