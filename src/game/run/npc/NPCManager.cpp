/*
 * Decides when the run's rival appears and passes its capture on to the activity. Logic goes by
 * run distance and places the rival, while ActivityLogic goes by score and reports a capture
 * without placing anything. Both share isShow, so whichever acts first silences the other until a
 * level's Init clears it.
 */
#include "game/run/npc/NPCManager.h"

#include "core/blackboard/DynamicData.h"
#include "core/blackboard/GameDataManager.h"
#include "core/log/VelkoLog.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "game/bosses/defense/NPCCGController.h"
#include "game/hero/control/PlayerControl.h"
#include "game/run/goals/ActivityManager.h"
#include "game/run/ground/Ground.h"
#include "game/run/npc/NPCControl.h"
#include "game/run/streaming/GroundManager.h"
#include "ui/bridge/NXUIInterface.h"

namespace lumenar {

namespace {

const Register<LevelInfo, NPCManager, NPCCGAnimReceiver> kRegistered;

constexpr float kHeadStart = 80;
constexpr float kProbeHeight = 100;
constexpr float kProbeLength = 1000;

}  // namespace

void LevelInfo::Describe(Type<LevelInfo>& type) {
    type.Field("npcShowDistance", &LevelInfo::npcShowDistance).Field("npcPrefab", &LevelInfo::npcPrefab);
}

void NPCManager::Describe(Type<NPCManager>& type) {
    type.Field("npcPrefab", &NPCManager::npcPrefab)
        .Field("NPCshowDistance", &NPCManager::NPCshowDistance)
        .Field("NPCForwardDistance", &NPCManager::NPCForwardDistance)
        .Field("npcScore", &NPCManager::npcScore);
}

void NPCManager::Init() {
    // Counts roles from Role1, which gives 0; smaller ids are raised to 0 below. Template names
    // start at 1, so npcID 0 loads NPC/NPC_1.
    npcID = GameDataManager::getVali(G_DataType::参赛NPC) - ItemID::Role1;
    VelkoLog::Log(fmt::format("NPCManager Init : NPCID : {} NPCScore : {}", npcID, npcScore));
    npcID = std::max(npcID, 0);
    // A stored score below 1 leaves the npcScore from the field in force.
    if (const int score = GameDataManager::getVali(G_DataType::挑战分数); score >= 1)
        npcScore = static_cast<float>(score);
    npcPrefab = Templates::Load(fmt::format("NPC/NPC_{}", npcID + 1));
    engine::Resources::ReleaseUnused();
}

void NPCManager::Init(const LevelInfo& levelInfo) {
    isShow = false;
    NPCshowDistance = levelInfo.npcShowDistance;
    // A level without its own template keeps the one already set.
    if (levelInfo.npcPrefab) npcPrefab = levelInfo.npcPrefab;
    if (npcObj) npcObj->Destroy();
}

void NPCManager::ActivityLogic() {
    // The score has to exceed npcScore; equalling it is not enough.
    if (isShow || DynamicData::RunScore() <= npcScore) return;
    isShow = true;
    CatchByPlayer();
}

void NPCManager::Logic() {
    // With the defaults 200 and 60, placing is first tried once the run distance passes 140.
    if (!isShow && DynamicData::RunDistance() > NPCshowDistance - NPCForwardDistance) CreateNPC();
}

void NPCManager::CreateNPC() {
    const Ref<Ground> piece = GroundManager::Instance()->curGround;
    // Leaves isShow false, so Logic tries again on its next call. A missing template is found only
    // after isShow is set, and is not retried.
    if (!piece || !piece->StartPoint()) return;
    isShow = true;
    if (!npcPrefab) return;

    Vec3 place = PlayerControl::Instance()->node->Position() + piece->StartPoint()->Forward() * kHeadStart;
    const engine::Ray probe{place + Vec3::Up() * kProbeHeight, Vec3::Down()};
    // The probe starts 100 above the chosen place and reaches down to 900 below it. Without a hit
    // the place keeps its height, based on the hero's; either way the rival starts one unit
    // higher.
    if (const auto hit = engine::Physics::Raycast(probe, kProbeLength, LayerMask::Of("Ground"))) place = hit->point;
    npcObj = Instantiate(npcPrefab, place + Vec3::Up(), Quat());
    npcControl = npcObj->Get<NPCControl>();
}

void NPCManager::CatchByPlayer() {
    const Ref<ActivityManager> activity = ActivityManager::Instance();
    // Outside the activity mode a catch has no effect here.
    if (activity && activity->IsGameMode(GameModel::活动)) activity->PlayerCatchNPC(npcID);
}

void NPCCGAnimReceiver::Describe(Type<NPCCGAnimReceiver>& type) {
    type.Field("NpcCGCtrl", &NPCCGAnimReceiver::NpcCGCtrl).Method("DoAttack", &NPCCGAnimReceiver::DoAttack);
}

void NPCCGAnimReceiver::DoAttack() { NpcCGCtrl->DoAttack(); }

}  // namespace lumenar
