/*
 * Looks ahead of a rival with rays and turns what they hit into swipes for its NPCControl.
 * NPCRoadChecker scans three lanes, remembers what it has judged and leaves each reaction to a
 * chance; NPCTrigger casts a single ray and reacts to any obstacle component it finds. Both stay
 * idle until their busyUntil has passed. The checker needs npcCtrl set before it looks down a
 * lane.
 */
#include "game/run/npc/NPCRoadChecker.h"

#include "core/log/VelkoLog.h"
#include "engine/physics/Physics.h"
#include "game/hero/control/Character.h"
#include "game/obstacles/components/ObstacleComponent.h"
#include "game/run/npc/NPCControl.h"
#include "road/data/authoring/EditorView.h"

namespace lumenar {

namespace {

const Register<NPCRoadChecker, NPCTrigger> kRegistered;

constexpr float kEyeHeight = 0.5f;
constexpr float kDecisionPause = 0.1f;
constexpr float kReactionPause = 0.7f;

// A percent of 100 always succeeds and a negative one never does.
bool DrawsAtMost(int percent) { return Random::Int(0, 100) <= percent; }

std::optional<engine::RayHit> Look(const engine::Ray& ray, float length, bool showRay) {
    if (showRay && EditorView::current)
        EditorView::current->DrawLine({}, ray.origin, ray.PointAt(length), Color::Yellow());
    // Props are found by this same ray, so they too have to lie on the Obstacle layer to be
    // noticed.
    return engine::Physics::Raycast(ray, length, LayerMask::Of("Obstacle"));
}

SwipeDir DodgeOf(const ObstacleComponent& obstacle) { return static_cast<SwipeDir>(obstacle.GetMoveDir()); }

// Empty lanes and hits without an obstacle component count as 忽略, which no branch of the check
// acts on.
AIType KindOf(Ref<ObstacleComponent> seen) { return seen ? seen->GetAIType() : AIType::忽略; }

}  // namespace

void NPCRoadChecker::Describe(Type<NPCRoadChecker>& type) {
    type.Field("AIWatchDistance", &NPCRoadChecker::AIWatchDistance)
        .Field("AIHideObsProbably", &NPCRoadChecker::AIHideObsProbably)
        .Field("autoFindProp", &NPCRoadChecker::autoFindProp)
        .Field("AIFindPropProbably", &NPCRoadChecker::AIFindPropProbably)
        .Field("showRayLine", &NPCRoadChecker::showRayLine);
}

void NPCRoadChecker::Init() {
    // Lanes -1, 0 and 1 go to slots 0, 1 and 2. The fresh entries also forget everything judged
    // before.
    for (int lane = -1; lane <= 1; ++lane) roadObsInfo[lane + 1] = {.trackId = lane};
}

bool NPCRoadChecker::isPassThisObs() const { return DrawsAtMost(AIHideObsProbably); }

bool NPCRoadChecker::isFindThisProp() const { return DrawsAtMost(AIFindPropProbably); }

Ref<ObstacleComponent> NPCRoadChecker::LookDownLane(int lane) const {
    // Offset from the rival's current lane: from lane 1, with a road width of 3, lane -1 lies at
    // -6 on its local x axis.
    const float side = static_cast<float>(lane - npcCtrl->character->trackId) * npcCtrl->roadWidth;
    const Vec3 eye = node->Position() + node->TransformDirection({side, kEyeHeight, 0});
    // The view grows with speed: at speed 20 and 0.7 seconds the ray is 14 units long.
    const auto hit = Look({eye, node->Forward()}, npcCtrl->currentSpeed * AIWatchDistance, showRayLine);
    return hit ? hit->node->GetInParents<ObstacleComponent>() : nullptr;
}

void NPCRoadChecker::checkRoadObstacle() {
    if (Time::Now() < busyUntil) return;
    std::optional<SwipeDir> dodge;
    std::optional<int> propLane;
    for (CheckObstacleInfo& lane : roadObsInfo) {
        const Ref<ObstacleComponent> seen = LookDownLane(lane.trackId);
        // An object already judged ends the check before any draw; otherwise a failed chance would
        // be drawn again every frame until it succeeded.
        if (seen && seen == lane.roadObjInfo) return;

        // Obstacles in the other lanes stay unremembered, so they are still judged if the rival
        // moves into their lane.
        lane = {.trackId = lane.trackId};
        if (KindOf(seen) == AIType::普通 && lane.trackId == npcCtrl->character->trackId) {
            lane = {seen, true, DodgeOf(*seen), lane.trackId};
            dodge = lane.dir;
        } else if (KindOf(seen) == AIType::道具 && autoFindProp) {
            lane.roadObjInfo = seen;
            // Lanes are scanned from -1 upwards, so the lowest lane with a prop wins.
            if (!propLane) propLane = lane.trackId;
        }
    }

    // A dodge outranks a prop: even when its draw fails, no prop is sought in this check.
    if (dodge) {
        if (isPassThisObs()) handleControl(*dodge);
    } else if (propLane && isFindThisProp()) {
        targetPath = *propLane;
        getNextPath();
    }
}

void NPCRoadChecker::handleControl(SwipeDir dir) {
    // The pause starts only when a swipe is sent, not after a failed draw.
    busyUntil = Time::Now() + kDecisionPause;
    npcCtrl->HandleControl(dir);
}

void NPCRoadChecker::getNextPath() {
    const int lane = npcCtrl->character->trackId;
    // One swipe per call: from lane -1 towards lane 1 this sends a single Right. In the target
    // lane it sends nothing.
    if (lane != targetPath) handleControl(lane < targetPath ? SwipeDir::Right : SwipeDir::Left);
}

void NPCTrigger::Describe(Type<NPCTrigger>& type) {
    type.Field("npcControl", &NPCTrigger::npcControl)
        .Field("curSpeed", &NPCTrigger::curSpeed)
        .Field("hideObsPerFrame", &NPCTrigger::hideObsPerFrame);
}

void NPCTrigger::Step() {
    if (Time::Now() < busyUntil) return;
    // The defaults give a ray of 20 units, cast from one unit above the node.
    const auto hit = Look({node->Position() + node->Up(), node->Forward()}, curSpeed * hideObsPerFrame, true);
    if (!hit) return;
    VelkoLog::Log("Raycast " + hit->node->Name());
    if (const auto obstacle = hit->node->GetInParents<ObstacleComponent>()) {
        // Nothing is remembered here, so this pause is what keeps one obstacle from causing a
        // swipe in every frame.
        busyUntil = Time::Now() + kReactionPause;
        OnRaycastObject(*obstacle);
    }
}

void NPCTrigger::OnRaycastObject(const ObstacleComponent& obsComp) {
    VelkoLog::Log("NPC Trigger: " + obsComp.node->Name());
    npcControl->HandleControl(DodgeOf(obsComp));
}

}  // namespace lumenar
