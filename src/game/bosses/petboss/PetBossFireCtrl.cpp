/*
 * Moves the pet boss's fires and times their release. PetBossSkillPar turns each fire by chance
 * when enabled, then activates it at its exitTime and hands it a ground point through StartMove.
 * The fire flies there in its own Step, and on arrival StartRoll looks up the road below. From
 * then on Roll carries it backwards along the track, piece by piece, until it touches the hero.
 * Nothing advances while the game is not running.
 */
#include "game/bosses/petboss/PetBossFireCtrl.h"

#include "core/log/VelkoLog.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "game/hero/events/CharacterEvents.h"
#include "game/hero/movement/TrackInfo.h"
#include "game/monsters/control/MonsterControl.h"
#include "game/monsters/control/RoadProbe.h"
#include "game/run/flow/Master.h"
#include "game/run/ground/Ground.h"

namespace lumenar {
namespace {

const Register<PetBossFireCtrl, PetBossSkillPar> kRegistered;

constexpr float kDamage = 3;
constexpr float kProbeLift = 3;
constexpr float kAimRange = 100;
// Compared with a squared length, so arrival means within about 0.71 units.
constexpr float kArrivalSqrDistance = 0.5f;

}  // namespace

void PetBossFireCtrl::Describe(Type<PetBossFireCtrl>& type) {
    type.Field("RunAfterSpeed", &PetBossFireCtrl::RunAfterSpeed)
        .Field("roadHeight", &PetBossFireCtrl::roadHeight)
        .Field("defalutCheckWidth", &PetBossFireCtrl::defalutCheckWidth);
}

void PetSkillParConfig::Describe(Type<PetSkillParConfig>& type) {
    type.Field("decoratePar", &PetSkillParConfig::decoratePar)
        .Field("speed", &PetSkillParConfig::speed)
        .Field("exitTime", &PetSkillParConfig::exitTime)
        .Field("xOffset", &PetSkillParConfig::xOffset);
}

void PetBossSkillPar::Describe(Type<PetBossSkillPar>& type) {
    type.Field("lifeTime", &PetBossSkillPar::lifeTime).Field("decoratePar", &PetBossSkillPar::decoratePar);
}

void PetBossFireCtrl::OnCreated() { anim = Get<engine::Animator>(); }

void PetBossFireCtrl::Step() {
    if (!Master::IsGameRun()) return;
    // Once rolling, the fire no longer reads targetPos, so later StartMove calls do not disturb
    // it.
    if (startRoll) return Roll(RunAfterSpeed * Time::Delta());
    node->SetPosition(MoveTowards(node->Position(), targetPos, movespeed * Time::Delta()));
    if ((node->Position() - targetPos).SqrLength() < kArrivalSqrDistance) StartRoll();
}

void PetBossFireCtrl::StartMove(Vec3 target, float speed) {
    // Steps back along the fire's heading: with roadHeight 5, a point 40 ahead becomes a target 35
    // ahead.
    targetPos = target - node->Forward() * roadHeight;
    movespeed = speed;
}

void PetBossFireCtrl::StartRoll() {
    if (anim) anim->SetEnabled(false);
    if (!trackInfo) InitTrackInfo();
    // Without a road startRoll stays false, so Step comes back here and probes again each frame
    // while the fire is at its target.
    startRoll = trackInfo != nullptr;
    if (!startRoll) VelkoLog::Log(node->Name() + ":没有获取到道路信息！检查追赶起始点位置！");
}

// Moves the fire towards the start of its piece. With 0.3 left there and a step of 0.5, it enters
// the previous piece and goes the other 0.2 from that piece's end.
void PetBossFireCtrl::Roll(float distance) {
    if (!trackInfo->curGround) return;
    // MoveBack's own crossing serves a reversed road, and would put the fire at the far end of the next piece. It
    // goes on along the previous piece's first path, as a crossing forward does along the next one's.
    auto& [index, covered] = trackInfo->trackPoint;
    const Ref<Ground> previous = trackInfo->curGround->preGround;
    const std::vector<Ref<Node>>* path =
        previous && !previous->trackNodes.empty() ? &previous->trackNodes.front().nodes : nullptr;
    // A path needs two nodes to have a stretch; with one, the index below would be -1. When this
    // test fails, MoveBack handles the whole distance.
    if (index == 0 && distance > covered && path && path->size() > 1) {
        distance -= covered;
        trackInfo->curGround = previous;
        trackInfo->curGroundNodes = *path;
        // The start of the last stretch: of 4 nodes, index 2, which runs to node 3.
        index = static_cast<int>(path->size()) - 2;
        RefreshGroundNode(*trackInfo);
        // Read only after RefreshGroundNode, which needs the new piece, nodes and index. The full
        // length puts the fire at the end of the stretch.
        covered = trackInfo->wayPointDis;
    }
    MoveBack(*trackInfo, distance, false);
    node->SetPosition(GetTrackPosition());
}

// Also stores the sideways shift and height that GetTrackPosition adds, so a call changes where a
// rolling fire is placed.
std::shared_ptr<EnemyTrackInfo> PetBossFireCtrl::GetEnemyTrackInfo() {
    const Vec3 position = node->Position();
    const RoadPlace place = ProbeRoad({position + Vec3::Up() * kProbeLift, Vec3::Down()}, position, defalutCheckWidth);
    trackShift = place.shift;
    trackHeight = place.height;
    return place.trackInfo;
}

int PetBossFireCtrl::GetPathId(Ref<engine::Collider> collider, Vec3 hitPoint) {
    return MonsterControl::GetPathId(collider, hitPoint);
}

int PetBossFireCtrl::GetWaypointIndex(const std::vector<Ref<Node>>& trackNode, Vec3 pos) const {
    return FindWaypoint(trackNode, pos, defalutCheckWidth);
}

Vec3 PetBossFireCtrl::GetTrackPosition() const {
    return trackInfo ? trackInfo->GetCurrentPosition() + Vec3{-trackShift, trackHeight, 0} : node->Position();
}

void PetBossFireCtrl::OnTriggerEntered(Ref<engine::Collider> other) {
    // The tag is tested first, so other contacts leave hasHit alone. exchange returns the old
    // value: false for the first touch, true after it.
    if (!other->node->HasTag("Player") || std::exchange(hasHit, true)) return;
    GameEventDispatcher::dispatcherEvent(this, CharacterGetHurtEvent(kDamage, true));
    node->Destroy();
}

void PetBossSkillPar::OnEnabled() {
    timer = 0;
    for (const PetSkillParConfig& fire : decoratePar) {
        // Draws 0, 1 or 2 and takes 1 off, so an xOffset of 25 gives -25, 0 or 25 degrees.
        const float side = static_cast<float>(Random::Int(0, 3) - 1);
        if (fire.decoratePar) fire.decoratePar->Rotate(Vec3::Up(), side * fire.xOffset);
    }
}

void PetBossSkillPar::Step() {
    if (!Master::IsGameRun()) return;
    timer += Time::Delta();
    for (const PetSkillParConfig& config : decoratePar) {
        const Ref<Node> fire = config.decoratePar;
        if (!fire || timer < config.exitTime) continue;
        fire->SetActive(true);
        // Cast anew every frame from where the fire is now. If no ground lies within range, it
        // keeps its last target.
        const auto hit =
            engine::Physics::Raycast({fire->Position(), fire->Forward()}, kAimRange, LayerMask::Of({"Ground"}));
        if (hit) fire->Get<PetBossFireCtrl>()->StartMove(hit->point, config.speed);
    }
    // The timer stands still while the game does not run. An exitTime must be below lifeTime for
    // its fire to have time to fly.
    if (timer >= lifeTime) node->Destroy();
}

}  // namespace lumenar
