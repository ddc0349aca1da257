#include "game/run/goals/ActivityManager.h"

#include "core/blackboard/DynamicData.h"
#include "core/blackboard/GameDataManager.h"
#include "core/events/GameEventDispatcher.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/hero/control/Character.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/AnimatorEvent.h"
#include "game/hero/movement/CharacterState.h"
#include "game/run/flow/Master.h"
#include "game/run/npc/NPCManager.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/bridge/PanelNames.h"
#include "ui/framework/panels/UIManager.h"

namespace lumenar {

namespace {

const Register<ActivityManager> kRegistered;

constexpr float kRunOutSeconds = 1;
constexpr float kVictorySeconds = 2;

}  // namespace

void ActivityManager::Initialize() {
    activityType = static_cast<ActivityType>(GameDataManager::getVali(G_DataType::活动类型));
    gameModel = static_cast<GameModel>(GameDataManager::GetCurrentGameMode());
    // Without a rival the activity cannot be won; staying off spares the frame a missing manager.
    SetEnabled(IsGameMode(GameModel::活动) && NPCManager::Instance());
    if (IsEnabled()) NPCManager::Instance()->Init();
}

void ActivityManager::Step() {
    // A level run never calls Initialize, so the component is still on there: without the mode test the catch rule
    // would mark a level's rival as shown once the score passed his, and he would never come.
    if (Master::IsGameRun() && IsGameMode(GameModel::活动)) NPCManager::Instance()->ActivityLogic();
}

Routine ActivityManager::PlayFinish() {
    const Ref<PlayerControl> hero = PlayerControl::Instance();
    hero->character->isInvicinble = true;
    Master::SetState(GameState::LevelComplete);
    if (UIManager::instance) UIManager::instance->HidePanel(PanelNames::GameRun());
    co_await Seconds(kRunOutSeconds);

    hero->characterState->speed /= 2;
    CameraFollow::Instance->OnMissionComplete();
    Master::SetState(GameState::Pause);
    GameEventDispatcher::dispatcherEvent(hero, AnimatorEvent(AnimatorEventType::Mission_Success, Random::Int(1, 3)));
    co_await Seconds(kVictorySeconds);

    if (NXUIInterface::instance) NXUIInterface::instance->OnGameEnd(true, static_cast<int>(DynamicData::RunScore()));
}

}  // namespace lumenar
