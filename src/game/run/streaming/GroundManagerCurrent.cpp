/*
 * Finds the road piece under a runner and hands the run over from one piece to the next. A
 * position query asks the current piece, then the next, then the previous one; a hit on a
 * neighbour can make it current, which takes over its speed and checks the hero's path. Answers go
 * into the shared trackInfo, so a caller has to use one before the next query overwrites it. Other
 * methods choose between a spline run and normal running at a waypoint and announce the choice as
 * a character state event.
 */
#include "core/events/GameEventDispatcher.h"
#include "core/log/VelkoLog.h"
#include "engine/physics/Physics.h"
#include "game/hero/control/Character.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/CharacterEvents.h"
#include "game/hero/movement/SplineRun.h"
#include "game/hero/rig/AnimatorControl.h"
#include "game/run/Numbered.h"
#include "game/run/ground/Ground.h"
#include "game/run/streaming/GroundManager.h"
#include "road/track/curves/Spline.h"

namespace lumenar {

namespace {

constexpr float kProbeHeight = 10;
constexpr float kProbeLength = 100;

}  // namespace

TrackInfo& GroundManager::GetMoveDirection(Vec3 position, bool /*changeCurGround*/, Ref<CharacterControl> runner) {
    characterCtrl = runner;
    if (!curGround || curGround->MoveDirection(position, trackInfo, runner)) return trackInfo;
    if (!GetMoveDirectionByGround(position, curGround->nextGround, runner)) {
        GetMoveDirectionByGround(position, curGround->preGround, runner);
    }
    return trackInfo;
}

bool GroundManager::GetMoveDirectionByGround(Vec3 position, Ref<Ground> ground, Ref<CharacterControl> runner) {
    if (!ground || !InGround(ground, position) || !ground->MoveDirection(position, trackInfo, runner)) return false;
    // The runner's own flag decides whether this hit moves the current piece; trackInfo has been
    // filled either way.
    ChangeCurGround(ground, runner->changeCurGround);
    // The lane that this sets is the hero's: a rival found on the next piece would move the hero to its own lane.
    if (runner == PlayerControl::Instance() && (ground->isStartPos || !runner->character->isShiftMove)) {
        ground->ResetTrackID(runner->node->Position(), trackInfo);
    }
    return true;
}

bool GroundManager::InGround(Ref<Ground> /*ground*/, Vec3 position) const {
    // The ray starts 10 above the position and runs 100 down, so it finds road from 10 above to 90
    // below the runner.
    return engine::Physics::Raycast({position + Vec3::Up() * kProbeHeight, Vec3::Down()}, kProbeLength, groundLayer)
        .has_value();
}

void GroundManager::MakeCurrent(Ref<Ground> ground, std::string_view enteredLine) {
    // The flag belongs to the piece being left, so it is set before curGround is overwritten.
    // `ground` must not be null, since its speed is read below.
    if (curGround) curGround->SetOldFlag(true);
    curGround = ground;
    if (!enteredLine.empty()) VelkoLog::Log(std::string(enteredLine) + ground->node->Name());
    const Ref<PlayerControl> hero = PlayerControl::Instance();
    hero->currentSpeed = ground->Speed();
    // The animator gets the speed relative to the start speed: 12 with a start speed of 8 gives
    // 1.5.
    if (hero->playerAnimCtrl) hero->playerAnimCtrl->SetRunSpeed(hero->currentSpeed / hero->startSpeed);
}

void GroundManager::ChangeCurGround(Ref<Ground> ground, bool changeCurGround) {
    if (!changeCurGround) return;
    MakeCurrent(ground, "进入新路段：");
    // Only the hero moves the current piece, so the path to check is his, also when a rival asked after him.
    const Ref<PlayerControl> hero = PlayerControl::Instance();
    hero->characterState->CheckGroundPath(hero, true);
}

void GroundManager::EnterNewGround(Ref<Ground> ground, bool changeCurGround) {
    VelkoLog::Log("EnterNewGround");
    const Ref<Spline> ownSpline = ground->Get<Spline>();
    if (const Ref<SplineRun> splineRun = PlayerControl::Instance()->splineRun) {
        // A reversed run starts at the far end of the spline, hence at its full length. This is
        // set even when the current piece is to stay.
        splineRun->curDistance = isReverse && ownSpline ? ownSpline->lengthTotal : 0;
    }
    if (!changeCurGround) return;
    MakeCurrent(ground);
    VelkoLog::Log("reset distance");
    // A spline piece that lacks its spline is run on its track nodes: the spline run would have nothing to follow.
    const bool isSplineRun = ground->isSpline && ownSpline;
    if (isSplineRun) spline = ownSpline;
    SendRunState(isSplineRun);
}

void GroundManager::SendRunState(bool isSplineRun) {
    const CharacterStateType state = isSplineRun ? CharacterStateType::SplineRun : CharacterStateType::Running;
    GameEventDispatcher::dispatcherEvent(Ref(this), CharacterStateChangeEvent(state, PlayerControl::Instance()));
}

bool GroundManager::StartSplineSection(int waypointIndex, bool isRunBack) {
    const std::optional<SplineSection> section = curGround->GetSplineNodesInfo(waypointIndex, isRunBack);
    if (!section) return false;
    const std::vector<Ref<Node>>& nodes = Numbered(curGround->trackNodes, curGround->roadID)->nodes;
    spline = curGround->Get<Spline>();
    // The section's last index is included, but assign leaves out its end, hence the + 1: a
    // section from 3 to 6 copies nodes 3, 4, 5 and 6.
    spline->nodes.assign(nodes.begin() + section->front(), nodes.begin() + section->back() + 1);
    SendRunState(true);
    return true;
}

void GroundManager::ChangeCharaterState(int waypointIndex) {
    // One event goes out in either case, since a failed section start sends none itself.
    if (!StartSplineSection(waypointIndex)) SendRunState(false);
}

// When no section starts here nothing is sent, so the present run state stays.
void GroundManager::CheckSplineState(int waypointIndex) { StartSplineSection(waypointIndex, isReverse); }

void GroundManager::ChangeCurGroundFromSpline() {
    // The hero stands on the section's last segment; what follows it is two segments on.
    constexpr int kLookAhead = 2;
    VelkoLog::Log("reset distance");
    const int index = curGround->GetWaypointIndex(PlayerControl::Instance()->node->Position());
    if (isReverse && index == 0) {
        curGround->SetOldFlag(true);
        // Without a next piece the flag is false and the call returns before it touches the null
        // reference.
        ChangeCurGround(curGround->nextGround, static_cast<bool>(curGround->nextGround));
    } else if (isReverse && index > kLookAhead) {
        // Index 5 leads to waypoint 3, while 1 and 2 end in normal running.
        ChangeCharaterState(index - kLookAhead);
    } else if (!isReverse && index >= 0 && index + kLookAhead < std::ssize(curGround->trackNode)) {
        // With ten track nodes, index 7 leads to waypoint 9; index 8 would give 10, past the last
        // node, and ends in normal running, as a negative index does.
        ChangeCharaterState(index + kLookAhead);
    } else {
        SendRunState(false);
    }
}

void GroundManager::SetDifficultyLevel(int level) {
    // Levels count from 1 and speedID from 0, so level 3 is stored as 2.
    speedID = level - 1;
    PlayerControl::Instance()->currentSpeed = curGround->Speed();
}

void GroundManager::ResetTrackID(Vec3 position, const TrackInfo& info) {
    const Ref<PlayerControl> hero = PlayerControl::Instance();
    hero->character->trackId = Ground::LaneAt(position, info, hero->roadWidth);
}

}  // namespace lumenar
