/*
 * Supplies what the movement states of a runner share: rays against the ground layer, the choice
 * of path and lane, the start of a jump, and a timed acceleration. Path choice runs from
 * CheckGroundPath, which finds the floor, through GetPathId to the current piece, the lane and the
 * streamer. GetPathId also notes the collider on the control, and later checks use that note to
 * skip a floor already looked at. An acceleration is opened by BeginAcc, counted by AdvanceAcc and
 * closed by EndAcc, which restores the camera. OnCreated must have run first, since the other
 * methods use the character and the layer it fetches without testing them.
 */
#include "game/hero/movement/CharacterState.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "game/hero/camera/CameraEffects.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/hero/camera/CameraParameterRecorder.h"
#include "game/hero/control/CharacterControl.h"
#include "game/run/buildings/BuildInfo.h"
#include "game/run/ground/Ground.h"
#include "game/run/streaming/GroundManager.h"
#include "ui/framework/sound/MusicManager.h"

namespace lumenar {

namespace {

const Register<CharacterState> kRegistered;

constexpr float kLongestFrame = 0.2f;
constexpr float kUsualFrame = 0.016f;
constexpr float kFloorReach = 10;
constexpr float kNextLaneReach = 3;
constexpr std::string_view kPathPrefix = "track";

}  // namespace

void CharacterState::Describe(Type<CharacterState>& type) {
    type.Field("shiftSpeed", &CharacterState::shiftSpeed)
        .Field("canControl", &CharacterState::canControl)
        .Field("speed", &CharacterState::speed);
}

void CharacterState::OnCreated() {
    character = Get<Character>();
    characterController = Get<engine::CharacterController>();
    groundLayer = Layers::Index("Ground");
}

// A frame of exactly 0.2 s counts in full, one of 0.25 s as 0.016 s. At speed 20 that is a step of
// 0.32 instead of 5, and the difference is not made up later.
float CharacterState::StepTime() { return Time::Delta() > kLongestFrame ? kUsualFrame : Time::Delta(); }

// An override has to call this version too, or a roll would never run out.
void CharacterState::UpdateLate() {
    if (!character->isRoll) return;
    character->rollTime -= Time::Delta();
    if (character->rollTime < 0) character->isRoll = false;
}

void CharacterState::UpdateSpeedMultiper(float target) {
    // Closes a share of the gap equal to the frame time: from 0 towards 1 at 0.02 s a frame it
    // goes to 0.02, then 0.0396. In flight the character's own multiplier replaces the caller's
    // target.
    speedMultiplier = Lerp(speedMultiplier, character->isFly ? character->flySpeedMultiplier : target, Time::Delta());
}

std::optional<engine::RayHit> CharacterState::CastAtGround(Vec3 origin, Vec3 direction, float length) const {
    return engine::Physics::Raycast({origin, direction}, length, LayerMask::Only(groundLayer));
}

void CharacterState::CheckGroundPath(Ref<CharacterControl> playerCtrl, bool ignoreShift) {
    const Ref<GroundManager> road = GroundManager::Instance();
    const Ref<Ground> piece = road->curGround;
    if (!piece) return;
    // One path leaves nothing to choose. Forgetting the collider makes the first floor of the next
    // forked piece count as new.
    if (piece->trackNodes.size() == 1) playerCtrl->curCollider = nullptr;
    if (piece->trackNodes.size() < 2 || character->isBounce || character->isFall || character->isFly) return;
    // During a lane change the floor below may still be that of the lane being left. A landing
    // from a bounce passes ignoreShift, because it must settle the path at once.
    if (character->isShiftMove && !ignoreShift) return;

    const Vec3 origin = node->Position() + node->Up();
    const auto floor = CastAtGround(origin, -node->Up(), kFloorReach);
    // These tests come before GetPathId, which overwrites curCollider. Floor of a neighbouring
    // piece is ignored until that piece is the current one.
    if (!floor || floor->collider == playerCtrl->curCollider || floor->node->GetInParents<Ground>() != piece) return;

    const int pathId = GetPathId(playerCtrl, floor->collider);
    if (pathId == -1 || pathId == piece->curRoadID) return;
    engine::Log::Info("change road");
    if (piece->isSpline) return;
    // The path is set first, because the lane and the waypoint are then worked out on the piece as
    // it stands.
    piece->Reset(pathId);
    ResetTrackId(origin);
    road->ChangeCharaterState(piece->GetWaypointIndex(floor->point));
}

// Stores the collider even when the answer is -1. A marker wins over names, and its 0 stands for
// the piece's own roadID. Otherwise the node two levels up is read: "track2" gives 2, while a bare
// "track" leaves nothing to parse and gives -1.
int CharacterState::GetPathId(Ref<CharacterControl> playerCtrl, Ref<engine::Collider> collider) {
    playerCtrl->curCollider = collider;
    if (const auto marker = collider->Get<BuildPathSelect>()) {
        return marker->pathId != 0 ? marker->pathId : GroundManager::Instance()->curGround->roadID;
    }
    const Ref<Node> chunk = collider->node->Parent();
    const Ref<Node> path = chunk ? chunk->Parent() : nullptr;
    if (!path || !engine::Contains(path->Name(), kPathPrefix)) return -1;
    return engine::ParseInt(engine::ReplaceAll(path->Name(), kPathPrefix, "")).value_or(-1);
}

void CharacterState::ResetTrackId(Vec3 position) {
    const TrackInfo& place = character->GetMoveDirection(position);
    if (const Ref<Ground> piece = GroundManager::Instance()->curGround) piece->ResetTrackID(position, place);
}

int CharacterState::GetTurnChangePathState(Ref<CharacterControl> playerCtrl, bool isLeft) {
    if (!playerCtrl || !playerCtrl->IsPlayer()) return 1;
    const Vec3 position = node->Position(), up = node->Up();

    // Brings the ray's start to 1 above the runner's own floor. With the node 0.3 above it, the
    // ray starts 0.7 above the node, and its reach of 3 finds a next lane up to 2 lower. In the
    // air the height stays 0 and the ray starts 1 above the node.
    float heightAboveFloor = 0;
    if (!character->isFall && !character->isFly && !character->isJump) {
        if (const auto floor = CastAtGround(position + up, -up, kFloorReach)) {
            heightAboveFloor = Dot(position - floor->point, up);
        }
    }
    const Vec3 nextLane = position + node->Right() * playerCtrl->roadWidth * (isLeft ? -1.0f : 1.0f);
    const auto floor = CastAtGround(nextLane + up * (1 - heightAboveFloor), -up, kNextLaneReach);
    if (!floor) return -1;
    return floor->collider == playerCtrl->curCollider || GetPathId(playerCtrl, floor->collider) == -1 ? 1 : -1;
}

bool CharacterState::IsBodyBusy() const {
    const Character& flags = *character;
    return flags.isFly || flags.isBounce || flags.isRollLoop || flags.isDriverTiger || flags.isClimp || flags.isFall;
}

// Sets only flags, timers and the camera. The upward speed is the calling state's business.
void CharacterState::AnnounceJump(CharacterControl& playerCtrl) {
    character->isJump = true;
    character->isRoll = false;
    character->jumpTime = 0;
    // Only the hero's own jump may tilt the follow camera; another runner's would turn the hero's view.
    if (const Ref<CameraFollow> rig = CameraFollow::Instance; rig && rig->target && playerCtrl.IsPlayer()) {
        character->jump_y = rig->target->Position().y;
        character->cur_y = node->Position().y;
        rig->SetSlopeCamera();
    }
    playerCtrl.OnJump();
    MusicManager::PlayOneShotGame("上跳音效");
}

// Starting again while one is running begins the count anew, so the new time applies in full.
void CharacterState::BeginAcc(float accTime, Ref<CameraParameterRecorder> cameraRecorder, bool speedUp) {
    if (CameraEffects::Instance) CameraEffects::Instance->StartSpeedEffect(accTime);
    character->MaxAccTime = accTime;
    character->acceleratorTime = 0;
    character->isRoll = false;
    character->isAcc = true;
    character->isAccUp = speedUp;
    recorder = cameraRecorder;
}

void CharacterState::AdvanceAcc() {
    character->acceleratorTime += Time::Delta();
    if (character->acceleratorTime > character->MaxAccTime) EndAcc();
}

void CharacterState::EndAcc() {
    character->acceleratorTime = 0;
    character->isAcc = false;
    RestoreCamera();
}

// Acceleration and bounce share the one recorder, so whichever began last decides what is
// restored.
void CharacterState::RestoreCamera() {
    if (recorder) recorder->RestoreCameraParam();
}

}  // namespace lumenar
