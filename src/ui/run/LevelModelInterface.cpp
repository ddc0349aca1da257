/*
 * Forwards the level mode's requests to the singletons that do the work, mainly NXUIInterface, the
 * panels and the sound. It holds no state of its own, so each call depends on those singletons
 * being there already. The end of a level branches by level type, and a story panel is first
 * shown, then filled.
 */
#include "ui/run/LevelModelInterface.h"

#include "core/blackboard/GameDataManager.h"
#include "core/items/ItemManager.h"
#include "core/log/VelkoLog.h"
#include "platform/sdk/logs/LogSender.h"
#include "systems/levels/LevelType.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/bridge/PanelNames.h"
#include "ui/framework/panels/UIManager.h"
#include "ui/framework/sound/MusicManager.h"
#include "ui/menu/challenges/ChallengeResultPanel.h"
#include "ui/menu/stove/ElectricManager.h"
#include "ui/menu/story/StoryPanel.h"
#include "ui/run/offers/UIPushManager.h"
#include "ui/run/panels/GameResultUI.h"

namespace lumenar {
namespace {

// Registers the empty component LevelModelInit, not the interface class itself.
const Register<LevelModelInit> kRegistered;

constexpr int kStoryDepth = 300;

}  // namespace

void LevelModelInterface::EnterModelLevel() { NXUIInterface::instance->GoToLevelModelScene(); }

void LevelModelInterface::ContinueGame() { NXUIInterface::instance->PayResurrect(0); }

void LevelModelInterface::ChallengeZeroStar() {
    ItemManager::instance->AddItem(ItemID::Coin, NXUIInterface::instance->GetPlayerSingleRoundCurrencyWithAdd(ItemID::Coin));
}

bool LevelModelInterface::shouldShowHelp() {
    return GameDataManager::getCurrentRoleId() == ItemID::Role1 && ItemManager::instance->GetItem(ItemID::Role1).Level() == 1;
}

void LevelModelInterface::SendGameOverLog(bool result) {
    // Stored without its sign, so a total of -120 is recorded as 120.
    GameDataManager::setVal(G_DataType::Score_Game, std::abs(NXUIInterface::instance->GetPlayerRunScoreWithAdd()));
    LogSender::sendPlayLog(result);
}

void LevelModelInterface::StopBGMWhenModelLevelGameOver() { MusicManager::StopBGM(); }

std::optional<PushMessage> LevelModelInterface::GetPushMessage(int levelId, int Position) {
    return UIPushManager::instance->GetPushMessage(levelId, Position);
}

void LevelModelInterface::GameFinish(float point) {
    VelkoLog::Log("GAMEFINISH");
    // A challenge ends here: it gets neither the normal result screen nor the drop below.
    if (NXUIInterface::instance->curLvType == LevelType::ChallengLv) return ChallengeResultPanel::Show(true, 0);
    // The cast drops the fraction: 1234.9 points are shown as 1234.
    GameResultUI::Show(static_cast<int>(point));
    // A finished level is where the stove's chips drop; nothing else asks for them.
    ElectricManager::instance->RollDrop();
}

void LevelModelInterface::PlayStorySound(int soundId) { MusicManager::PlayStorySound(soundId); }

void LevelModelInterface::ShowStoryPanel(const StoryClass& sc) {
    UIManager::instance->ShowPanel(PanelNames::StoryPanel(), kStoryDepth);
    // The order matters: Refresh needs the panel's instance, which may not exist before ShowPanel.
    // Without one the story is skipped.
    if (StoryPanel::instance) StoryPanel::instance->Refresh(sc);
}

void LevelModelInterface::OnMenuLoaded() {
    VelkoLog::Log("GameOverUI : OnMenuLoaded");
    UIManager::instance->HidePanel(PanelNames::GameOver);
    // The node is looked up by name in whatever is loaded, so its absence is a normal case and
    // nothing is sent.
    if (const Ref<Node> start = Node::Find("Start")) start->Send("ZoomIn");
}

}  // namespace lumenar
