/*
 * Drives a rival with the hero's character state and turns its movement callbacks into animator
 * events. While the game runs, Step moves it and lets the road checker look ahead; the checker's
 * swipes come back through HandleControl to the same character state. UpdateLate watches for the
 * hero getting past and reports the gap to the UI. Init has to come before the first running Step,
 * which uses the checker without a null test.
 */
#include "game/run/npc/NPCControl.h"

#include "core/blackboard/GameDataManager.h"
#include "core/config/ModelPaths.h"
#include "core/events/GameEventDispatcher.h"
#include "core/log/VelkoLog.h"
#include "engine/resources/Resources.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/AnimatorEvent.h"
#include "game/hero/models/PlayerModelController.h"
#include "game/hero/movement/CharacterState.h"
#include "game/run/flow/Master.h"
#include "game/run/npc/NPCManager.h"
#include "game/run/npc/NPCRoadChecker.h"
#include "ui/bridge/NXUIInterface.h"

namespace lumenar {

namespace {

const Register<NPCControl> kRegistered;

/// Along the world's z axis; further ahead it waits for the hero.
constexpr float kLongestLead = 100;

}  // namespace

void NPCControl::Describe(Type<NPCControl>& type) {
    type.Field("npcModelCtrl", &NPCControl::npcModelCtrl)
        .Field("npcModelId", &NPCControl::npcModelId)
        .Field("npcModel", &NPCControl::npcModel);
}

void NPCControl::Init() {
    CharacterControl::Init();
    isCatch = false;
    BindModel();
    roadChecker = Get<NPCRoadChecker>();
    // The checker reads speed, lane and road width through this pointer, so it must be set before
    // the first road check.
    roadChecker->npcCtrl = this;
    roadChecker->Init();
    VelkoLog::Log("NpcControl is Init.");
}

// A set npcModel takes precedence and replaces npcModelCtrl with its own component; without one,
// the controller from the fields is bound as it stands.
void NPCControl::BindModel() {
    if (npcModel) npcModelCtrl = npcModel->Get<PlayerModelController>();
    if (npcModelCtrl) npcModelCtrl->Init(this, true);
}

void NPCControl::createNpcModel() {
    // Ids count from 0 but templates from 1: npcModelId 0 loads the path ending in 1.
    const Ref<Template> model =
        Templates::Require(models::PathConfig::NPC_MODEL_RESOURCE_PATH + engine::ToText(npcModelId + 1));
    if (!model) return;
    npcModel = Instantiate(model, node->Position(), node->Rotation(), node);
    BindModel();
    engine::Resources::ReleaseUnused();
}

void NPCControl::HandleControl(SwipeDir swipeDir) {
    if (characterState) characterState->HandleSwipe(swipeDir);
}

void NPCControl::Step() {
    if (!Master::IsGameRun()) return;
    // With the hero at z 50 and the rival at z 150 the lead is 100, so Move is skipped until the
    // hero gains ground; the road check still runs.
    const float lead = node->Position().z - PlayerControl::Instance()->node->Position().z;
    if (characterState && lead < kLongestLead) characterState->Move();
    roadChecker->checkRoadObstacle();
}

void NPCControl::UpdateLate() {
    if (!Master::IsGameRun()) return;
    if (characterState) characterState->UpdateLate();
    if (!isCatch) {
        // Measured in the rival's own space, so a positive z means the hero is in front of it,
        // whichever way the road turns. Once set, isCatch keeps the catch from being reported
        // again until the next Init.
        dis2Player = node->InverseTransformPoint(PlayerControl::Instance()->node->Position()).z;
        isCatch = dis2Player > 0;
        if (isCatch) {
            if (const auto manager = NPCManager::Instance()) manager->CatchByPlayer();
            GameDataManager::setVal(G_DataType::Kill_NPC, 1);
        }
    }
    // The sign is flipped and the fraction cut off: a dis2Player of -12.7 is shown as 12.
    if (NXUIInterface::instance) NXUIInterface::instance->SetEnemyPosition(static_cast<int>(-dis2Player));
}

void NPCControl::Animate(AnimatorEventType type, int param) {
    GameEventDispatcher::dispatcherEvent(Ref(this), AnimatorEvent(type, param));
}

void NPCControl::OnJump() { Animate(AnimatorEventType::Jump); }
void NPCControl::OnRoll() { Animate(AnimatorEventType::Roll); }
void NPCControl::OnTurnLeft(bool isTurnBack) { Animate(AnimatorEventType::Turn_Left, isTurnBack); }
void NPCControl::OnTurnRight(bool isTurnBack) { Animate(AnimatorEventType::Turn_Right, isTurnBack); }
void NPCControl::OnBounceJump() { Animate(AnimatorEventType::HighJump); }
void NPCControl::OnGround() { Animate(AnimatorEventType::Fall_To_Ground); }
void NPCControl::OnHurt() { Animate(AnimatorEventType::Hurt); }
void NPCControl::OnDead() { Animate(AnimatorEventType::Dead); }

}  // namespace lumenar
