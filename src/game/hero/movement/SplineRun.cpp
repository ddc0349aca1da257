/*
 * Moves a runner along a spline by distance instead of by collisions. Reset enters a section;
 * after that each Move normally works out a multiplier on the road's speed and takes one step,
 * which advances curDistance, height and sideways shift and builds position and rotation from
 * them. Swipes change the shared Character, and the next step turns that into movement. A step
 * that passes the section's end tells GroundManager to change the ground.
 */
#include "game/hero/movement/SplineRun.h"

#include "game/hero/control/CharacterControl.h"
#include "game/hero/movement/Running.h"
#include "game/run/streaming/GroundManager.h"

namespace lumenar {

namespace {

const Register<SplineRun> kRegistered;

constexpr float kShiftDamp = 6;
constexpr float kInLane = 0.01f;  ///< in lanes
// MoveForward ends a jump at height 0 only from its second frame, so a first step that gains no
// height does not cancel it.
constexpr int kShortestJump = 2;  ///< frames

// Running back makes the road speed negative while the carried speed is not; a negative ratio would turn him round.
float Ratio(float speed, float roadSpeed) { return roadSpeed == 0 ? 1 : std::abs(speed / roadSpeed); }

}  // namespace

void SplineRun::Describe(Type<SplineRun>& type) {
    type.Field("rotSpeed", &SplineRun::rotSpeed)
        .Field("MaxSpeed", &SplineRun::MaxSpeed)
        .Field("AccSpeedDamp", &SplineRun::AccSpeedDamp)
        .Field("DecSpeedDamp", &SplineRun::DecSpeedDamp);
}

void SplineRun::Init() {
    CharacterState::Init();
    playerCtrl = Get<CharacterControl>();
    character = playerCtrl->character;
}

void SplineRun::Reset(Ref<Spline> section) {
    engine::Log::Info(" curDistance = 0;");
    shift = static_cast<float>(character->trackId);
    spline = section;
    spline->Init();
    curDistance = character->isRunBack ? spline->lengthTotal : 0;
    trackInfo = spline->GetPointAtDistance(curDistance);
    // Left at the end of the last section, or at the origin, the first step would turn him towards that point.
    preSplinePosition = trackInfo.position;
    height = node->Position().y - trackInfo.position.y;
    // MoveForward below adds a step's time to the jump, so one frame is taken off first; the limit
    // of 0 covers a jump that has only just begun.
    if (character->isJump) character->jumpTime = std::max(character->jumpTime - Time::Delta(), 0.0f);
    MoveForward();
    engine::Log::Info(fmt::format("height:{} jumpTime:{}", height, character->jumpTime));
}

void SplineRun::Move() {
    if (character->isAutoMove) {
        CheckGroundPath(playerCtrl, false);
        return;
    }
    UpdateSpeed();
    UpdateSpeedMultiper(1);
    MoveForward();
}

void SplineRun::UpdateSpeed() { curSpeed = character->isRunBack ? -playerCtrl->currentSpeed : playerCtrl->currentSpeed; }

/// The step along the spline uses the road's speed, so any other speed has to act through the multiplier.
void SplineRun::UpdateSpeedMultiper(float target) {
    // Flight goes before a charge, and a charge before the glide back to the road's speed. With
    // the road at 20, a charge from 20 towards 40, a damping of 5 and a frame of 0.02 seconds,
    // speed becomes 22 and the multiplier 1.1.
    if (character->isFly) {
        speedMultiplier = Ratio(character->flySpeed, playerCtrl->currentSpeed);
    } else if (character->isAcc && !character->isBounce) {
        AdvanceAcc();
        if (character->isAccUp) speed = Lerp(std::abs(speed), MaxSpeed, Time::Delta() * AccSpeedDamp);
        speedMultiplier = Ratio(speed, curSpeed);
    } else if (std::abs(speed) > std::abs(curSpeed)) {
        speed = Lerp(std::abs(speed), std::abs(curSpeed), Time::Delta() * DecSpeedDamp);
        speedMultiplier = Ratio(speed, curSpeed);
    } else {
        speedMultiplier = target;
    }
}

void SplineRun::MoveForward() {
    const float deltaTime = StepTime();
    const float step = deltaTime * playerCtrl->currentSpeed * speedMultiplier;
    curDistance += character->isRunBack ? -step : step;
    UpdateHeight(deltaTime);
    UpdateShift(deltaTime);

    trackInfo = spline->GetPointAtDistance(curDistance);
    // Right and Up still come from the last step's rotation, as the new one is set afterwards.
    // Lane -1 with a roadWidth of 3 lies 3 to the left.
    node->SetPosition(trackInfo.position + node->Right() * shift * playerCtrl->roadWidth + node->Up() * height);
    node->SetRotation(Lerp(node->Rotation(), TargetRotation(), rotSpeed * deltaTime));
    // Stored only now, because TargetRotation has just compared the new point with the old one.
    preSplinePosition = trackInfo.position;

    if (height <= 0) {
        if (jumpCount >= kShortestJump) character->isJump = false;
        // The flight is left alone: ended here, its own end would find no flight and keep him invincible for good.
        character->isBounce = false;
    }
    // curDistance is not clamped: with a length of 50, a step of 0.4 from 49.8 places him at 50.2
    // before the ground changes.
    if (character->isRunBack ? curDistance < 0 : curDistance >= spline->lengthTotal) {
        GroundManager::Instance()->ChangeCurGroundFromSpline();
    }
}

void SplineRun::UpdateHeight(float deltaTime) {
    Character& flags = *character;
    if (flags.isJump && !flags.isRoll) {
        // With a verticalSpeed of 10 and a gravity of 20 he is 2.5 up after 0.5 seconds and down
        // again after 1.
        const float time = flags.jumpTime += deltaTime;
        // Below the spline nothing would ever lift him again.
        height = std::max(playerCtrl->verticalSpeed * time - playerCtrl->gravity * time * time / 2, 0.0f);
        if (height == 0) playerCtrl->OnGround();
        ++jumpCount;
    } else if (flags.isFly && !flags.isRoll) {
        height = flags.flyHeight;
    } else if (height > 0) {
        // Rolling in mid-air and the end of a flight lead here: a steady fall of `gravity` units
        // per second that gathers no speed.
        height = std::max(height - playerCtrl->gravity * deltaTime, 0.0f);
        if (height == 0) flags.isJump = false;
    }
}

void SplineRun::UpdateShift(float deltaTime) {
    const auto lane = static_cast<float>(character->trackId);
    shift = Lerp(shift, lane, deltaTime * kShiftDamp);
    // Lerp only creeps towards the lane, so the change is declared finished once he is close
    // enough.
    if (character->isShiftMove && std::abs(shift - lane) < kInLane) {
        character->isShiftMove = false;
        shift = lane;
    }
}

Quat SplineRun::TargetRotation() const {
    if (character->isInArir || playerCtrl->NeedSplineRunRot) return spline->GetQuaternionAtDistance(curDistance);
    const Vec3 moveDirect = trackInfo.position - preSplinePosition;
    return Quat::LookRotation(GroundManager::IsRoadReversed() ? -moveDirect : moveDirect);
}

void SplineRun::UpdateLate() {
    // The exchange clears the flag, so one request skips just one late update.
    if (!std::exchange(skipLateUpdateOnce, false)) CharacterState::UpdateLate();
}

Vec3 SplineRun::GetMoveDirect() { return spline->GetForward(curDistance, spline->lengthTotal); }

void SplineRun::HandleSwipe(SwipeDir swipeDir) {
    if (swipeDir == SwipeDir::Up && !character->isInArir) Jump();
    if (swipeDir == SwipeDir::Down && !character->isInArir) Roll();
    if (swipeDir == SwipeDir::Left) ChangeLane(-1);
    if (swipeDir == SwipeDir::Right) ChangeLane(1);
}

bool SplineRun::canJump() const { return !character->isJump && !character->isRide && !IsBodyBusy(); }
// isJump is not tested here: a roll in mid-jump switches UpdateHeight from the arc to the steady
// fall.
bool SplineRun::canRoll() const { return !character->isRoll && !character->isRide && !IsBodyBusy(); }

void SplineRun::Jump() {
    if (!canJump()) return;
    jumpCount = 0;
    AnnounceJump(*playerCtrl);
}

void SplineRun::Roll() {
    if (!canRoll()) return;
    character->rollTime = character->MaxRollTime;
    playerCtrl->OnRoll();
    character->isRoll = true;
}

void SplineRun::ChangeLane(int step) {
    // Compared before ChangeTrack is called, since the lane he is leaving counts: going left from
    // lane -1 is at the edge, from lane 0 it is not.
    const bool isAtEdge = character->trackId == step;
    step < 0 ? playerCtrl->OnTurnLeft(isAtEdge) : playerCtrl->OnTurnRight(isAtEdge);
    character->ChangeTrack(step);
    character->SetTurnInput(step < 0 ? TurnDir::Left : TurnDir::Right);
    character->isShiftMove = true;
}

void SplineRun::StartAcc(float accTime, Ref<CameraParameterRecorder> cameraRecorder, bool speedUp) {
    BeginAcc(accTime, cameraRecorder, speedUp);
}

void SplineRun::StopAcc() {
    if (character->isAcc) EndAcc();
}

}  // namespace lumenar
