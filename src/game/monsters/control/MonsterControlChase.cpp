// How a monster finds the road below it and runs along it.
#include "game/monsters/control/MonsterControl.h"

#include "core/log/VelkoLog.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Physics.h"
#include "game/hero/control/PlayerControl.h"
#include "game/monsters/control/RoadProbe.h"
#include "game/run/buildings/BuildInfo.h"
#include "game/run/flow/Master.h"

namespace lumenar {
namespace {

// The probe ray starts this far above the node along the node's own up axis, so that a node
// standing level with the road, or slightly sunk into it, still has the surface below the ray's
// origin.
constexpr float kProbeLift = 3;
// Share of the remaining turn made per second: a frame of 0.02 s closes 5 * 0.02 = 0.1 of the
// angle still left.
constexpr float kTurnRate = 5;

}  // namespace

// Overwrites the kept place even when nothing is found, so a monster off the road stays without
// one and ClaimChaseStep probes again on its next call. The probed node's position becomes the
// point from which FollowTrack measures its first heading.
void MonsterControl::InitTrackInfo(Ref<Node> monterTr) {
    enemyTrackInfo = GetEnemyTrackInfo(monterTr);
    preTrackPosition = (monterTr ? monterTr : monsterTrans)->Position();
}

// Not a pure query: a hit also overwrites trackShift and trackHeight, while a miss leaves both
// untouched. Keeping the returned place is up to the caller.
std::shared_ptr<EnemyTrackInfo> MonsterControl::GetEnemyTrackInfo(Ref<Node> monterTr) {
    const Node& probed = *(monterTr ? monterTr : monsterTrans);
    const engine::Ray down{probed.Position() + probed.Up() * kProbeLift, -probed.Up()};
    const RoadPlace place = ProbeRoad(down, probed.Position(), defalutCheckWidth);
    if (!place.trackInfo) return nullptr;
    trackShift = place.shift;
    trackHeight = place.height;
    return place.trackInfo;
}

int MonsterControl::GetPathId(Ref<engine::Collider> collider, Vec3 /*hitPoint*/) {
    // A marker on the collider wins over names. Otherwise the path is the ancestor two levels up,
    // or three for a road shoulder, and its name gives the number: "track2" becomes "2" and yields
    // 2.
    if (const Ref<BuildPathSelect> marker = collider->Get<BuildPathSelect>()) return marker->pathId;
    Ref<Node> path = collider->node;
    const int levels = engine::Contains(path->Name(), "RoadShoulder") ? 3 : 2;
    for (int level = 0; level < levels && path; ++level) path = path->Parent();
    return path ? engine::ParseInt(engine::ReplaceAll(path->Name(), "track", "")).value_or(0) : 0;
}

int MonsterControl::GetWaypointIndex(const std::vector<Ref<Node>>& trackNode, Vec3 pos) const {
    return FindWaypoint(trackNode, pos, defalutCheckWidth);
}

Vec3 MonsterControl::GetEnemyTrackPosition() const {
    if (!enemyTrackInfo) return monsterTrans->Position();
    // The offsets run along the model's current axes, so the monster keeps its distance from the
    // road's line as it turns with the road.
    return enemyTrackInfo->GetCurrentPosition() + monsterTrans->Right() * trackShift + monsterTrans->Up() * trackHeight;
}

float MonsterControl::GetRoadDistanceWithPlayer() {
    const PlayerControl& hero = *PlayerControl::Instance();
    // Before its first chase step it has no place on the road: measure from the road below it without keeping that
    // place, so that the chase still starts from where the monster then stands; off the road, in a straight line.
    const std::shared_ptr<EnemyTrackInfo> place = enemyTrackInfo ? enemyTrackInfo : GetEnemyTrackInfo({});
    if (!place) return Distance(hero.node->Position(), monsterTrans->Position());
    return std::abs(hero.playerTrackInfo - *place);
}

float MonsterControl::GetLeadOnHero() const {
    const Node& hero = *PlayerControl::Instance()->node;
    // Projects the offset onto the hero's forward direction, so a sideways distance does not
    // count: a monster 10 ahead and 4 to the side leads by 10.
    return Dot(monsterTrans->Position() - hero.Position(), hero.Forward());
}

void MonsterControl::RunAfter(bool isRush) {
    const float speed = PlayerControl::Instance()->currentSpeed + (isRush ? towardSpeed : 0);
    if (!BeginChaseStep(speed)) return;
    // The class name is needed because this class's own MoveBack(float) hides the inherited one.
    MovementBehaviour::MoveBack(*enemyTrackInfo, speed * Time::Delta(), true);
    FollowTrack(*monsterTrans);
}

void MonsterControl::RunForward(bool runSelf) {
    const float speed = PlayerControl::Instance()->currentSpeed;
    if (!BeginChaseStep(speed)) return;
    MoveForward(*enemyTrackInfo, speed * Time::Delta(), true);
    FollowTrack(runSelf ? *node : *monsterTrans);
}

bool MonsterControl::ClaimChaseStep(Ref<Node> probed) {
    // Only one chase step may succeed while the flag is up, so two graphs that both call for a run
    // do not move the monster twice.
    if (hadRunAfteredInCurFrame || !Master::IsGameRun() || Master::gameMode == GameMode::Defense) return false;
    if (!enemyTrackInfo) InitTrackInfo(probed);
    if (!enemyTrackInfo) {
        VelkoLog::Log(node->Name() + ":没有获取到道路信息！检查追赶起始点位置！");
        return false;
    }
    // Raised only once a place on the road is known; a failed probe does not use up the frame.
    hadRunAfteredInCurFrame = true;
    return true;
}

bool MonsterControl::BeginChaseStep(float speed) {
    if (!ClaimChaseStep()) return false;
    // Runs only after the step is claimed, so a refused step leaves the clip's pace alone. A chase
    // at 30 with a normal speed of 40 plays at 0.75; normalRunAfterSpeed must not be 0.
    UpdateAnimationSpeed(speed / normalRunAfterSpeed);
    return true;
}

void MonsterControl::FollowTrack(Node& runner) {
    runner.SetPosition(GetEnemyTrackPosition());
    // The heading leads from the previous track position to the new one, so the runner has to be
    // moved first and preTrackPosition stored last; storing it earlier would leave no direction to
    // look in.
    const Quat heading = Quat::LookRotation(runner.Position() - preTrackPosition);
    runner.SetRotation(Lerp(runner.Rotation(), heading, Time::Delta() * kTurnRate));
    preTrackPosition = runner.Position();
}

void MonsterControl::UpdateAnimationSpeed(float speedRate) {
    if (!anim) anim = GetInChildren<engine::ClipPlayer>();
    const std::string clip = GetCurrentPlayingAnimationClip(anim);
    if (!clip.empty()) anim->State(clip)->speed = speedRate;
}

std::string MonsterControl::GetCurrentPlayingAnimationClip(Ref<engine::ClipPlayer> animation) {
    if (!animation) return {};
    // The first enabled state wins when several are enabled. The empty name returned when there is
    // none tells UpdateAnimationSpeed to change nothing.
    for (const auto& state : animation->States()) {
        if (state->enabled) return state->Name();
    }
    return {};
}

}  // namespace lumenar
