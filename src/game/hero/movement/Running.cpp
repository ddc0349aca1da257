/*
 * Moves a runner along the road on foot, in jumps, bounces, shots and flight. Move settles the
 * speed first, then makes one controller move and turns the body, and last works out the sideways
 * step, which the next move spends. UpdateLate decides between ground and air and changes speedY,
 * which the next step along the road adds to the motion. Swipes mostly set flags, speedY and the
 * lane for those steps to pick up. The place on the road comes from the streamer or from the
 * runner's own record, and hadCalculateGroundTrackInfo tells whether it was already looked up for
 * the present position.
 */
#include "game/hero/movement/Running.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "game/hero/camera/CameraEffects.h"
#include "game/hero/control/PlayerControl.h"
#include "game/run/ground/Ground.h"
#include "game/run/streaming/GroundManager.h"
#include "road/data/records/DormantRecords.h"

namespace lumenar {

namespace {

const Register<Running, RunAndScroll> kRegistered;

constexpr float kFlySpeedDamp = 5;
constexpr float kFlyHeightDamp = 2;
constexpr float kSteepClimb = 40;  ///< degrees from straight up; on anything steeper there is no jumping or falling
constexpr float kBounceTurnRate = 3;
constexpr float kSlowestBounce = 5;
constexpr int kTakeOffSteps = 5;  ///< during which touching the ground does not end a jump
constexpr float kLongFall = 1;    ///< seconds in the air that earn a landing

}  // namespace

void Running::Describe(Type<Running>& type) {
    type.Field("rotSpeed", &Running::rotSpeed)
        .Field("MaxSpeed", &Running::MaxSpeed)
        .Field("MinSpeed", &Running::MinSpeed)
        .Field("AccSpeedDamp", &Running::AccSpeedDamp)
        .Field("DecSpeedDamp", &Running::DecSpeedDamp)
        .Field("changeTrackTime", &Running::changeTrackTime)
        .Field("shiftCurve", &Running::shiftCurve)
        .Field("isSelfGround", &Running::isSelfGround)
        .Field("isDrawNPCFindRoad", &Running::isDrawNPCFindRoad)
        .Field("runState", &Running::runState);
}

void Running::Init() {
    CharacterState::Init();
    playerCtrl = Get<CharacterControl>();
}

void Running::Reset() {
    speedY = 0;
    isSelfGround ? GetMoveDirection() : Locate();
    curTrackInfo.id = groundTrackInfo().id;
    curTrackInfo.percent = groundTrackInfo().percent;
    // Makes the next step along the road look its place up again.
    hadCalculateGroundTrackInfo = false;
}

const TrackInfo& Running::groundTrackInfo() const {
    return followsStreamer ? GroundManager::Instance()->GetLastTrackInfo() : ownTrackInfo;
}

// From here on groundTrackInfo returns the streamer's last place instead of ownTrackInfo.
void Running::Locate() {
    character->GetMoveDirection(node->Position());
    followsStreamer = true;
}

void Running::Move() {
    // Nothing here moves the runner in this mode, but his path is still kept up to date.
    if (character->isAutoMove) {
        CheckGroundPath(playerCtrl, false);
        return;
    }
    UpdateSpeed();
    UpdateSpeedMultiper(1);
    UpdateFlyHeight();
    MoveForward();
    if (playerCtrl->IsPlayer()) {
        CheckGroundPath(playerCtrl, false);
        RecordTrackPosition();
    }
    // Has to follow MoveForward, which refreshes the road direction that the lanes are measured
    // across.
    if (character->isCanShift) CheckTrack();
}

// The first matching case wins. A bounce therefore also halts the acceleration's clock, and the
// time left is used after landing.
void Running::UpdateSpeed() {
    if (character->isBounce) {
        speed = bounceSpeed;
    } else if (character->isAcc) {
        AdvanceAcc();
        const float goal = character->isAccUp ? MaxSpeed : MinSpeed;
        speed = Lerp(speed, goal, Time::Delta() * AccSpeedDamp);
    } else if (character->isFly) {
        speed = Lerp(speed, character->flySpeed, Time::Delta() * kFlySpeedDamp);
    } else {
        // The effect stops once the speed is less than 1 above the running speed, or below it:
        // with 20 as the running speed it stays at 21.5 and stops at 20.8.
        if (showSpeedEffect && speed - playerCtrl->currentSpeed < 1) {
            showSpeedEffect = false;
            if (CameraEffects::Instance) CameraEffects::Instance->StopSpeedEffect();
        }
        speed = Lerp(speed, playerCtrl->currentSpeed, Time::Delta() * DecSpeedDamp);
    }
}

void Running::UpdateFlyHeight() {
    verticleDir = {};
    if (!character->isFly) return;
    const Vec3 up = node->Up();
    // The goal lies flyHeight above the start of the current stretch. With ground at 0, flyHeight
    // 6 and the body at 4, the gap is 2, and a frame of 0.02 s climbs 2 * 0.02 * 2 = 0.08.
    const float gap = groundTrackInfo().start.y - node->Position().y + character->flyHeight * up.y;
    verticleDir = up * gap * Time::Delta() * kFlyHeightDamp;
}

void Running::MoveForward() {
    const float deltaTime = StepTime();
    selfGround = nullptr;
    if (character->isBounce) {
        Bounce();
    } else if (character->isShot) {
        // A shot flies straight at the target, with no gravity and no sideways step.
        moveDir = (bounceTarget - node->Position()).Normalized() * bounceSpeed;
        characterController->Move(moveDir * deltaTime);
    } else if (!RunAlongRoad(deltaTime)) {
        return;
    }

    if (character->isBounce) {
        node->SetRotation(Lerp(node->Rotation(), Quat::LookRotation(bounceDiretion), deltaTime * kBounceTurnRate));
        // The body has left the place last looked up, so whoever needs it next must look again.
        hadCalculateGroundTrackInfo = false;
    } else {
        FaceRoad(deltaTime);
        if (!isSelfGround) {
            // Looked up after the move, so that RecordTrackPosition and the next frame's step can
            // reuse it without a second search.
            Locate();
            hadCalculateGroundTrackInfo = true;
        }
    }
    // The streamer starts the spline for the hero, whoever reports the place.
    if (playerCtrl->IsPlayer()) GroundManager::Instance()->CheckSplineState(groundTrackInfo().id);
}

bool Running::RunAlongRoad(float deltaTime) {
    if (isSelfGround) {
        GetMoveDirection();
        if (!isFindGround) return false;
    } else if (!hadCalculateGroundTrackInfo) {
        Locate();
    }
    // A stretch without a direction keeps the previous heading.
    if (const Vec3 direct = groundTrackInfo().direct; direct != Vec3::Zero()) groundMoveDirection = direct.Normalized();

    moveDir = groundMoveDirection * speed * speedMultiplier;
    // A runner that stands has no angle to climb, and must still fall.
    if (moveDir == Vec3::Zero() || Angle(Vec3::Up(), moveDir) >= kSteepClimb) moveDir.y += speedY;
    // The shift and the flight step are already distances for this frame; only moveDir is a speed
    // and needs the time.
    characterController->Move(moveDir * deltaTime + shiftDir + verticleDir);
    return true;
}

void Running::FaceRoad(float deltaTime) {
    const TrackInfo& place = groundTrackInfo();
    // Blends into the next stretch's direction: at percent 0.25 a quarter of the turn is mixed in.
    // Height is dropped so that the body stays upright on slopes.
    const Vec3 ahead = Lerp(place.direct, place.nextDirect, place.percent).WithY(0);
    const Quat facing = Quat::LookRotation(GroundManager::IsRoadReversed() ? -ahead : ahead);
    node->SetRotation(Lerp(node->Rotation(), facing, deltaTime * rotSpeed));
}

void Running::RecordTrackPosition() {
    // Must be copied before the new place is written, since GetDeltaDistance measures between the
    // two.
    preTrackInfo = curTrackInfo;
    const TrackInfo& place = hadCalculateGroundTrackInfo ? groundTrackInfo() : character->GetMoveDirection(node->Position());
    curTrackInfo.id = place.id;
    curTrackInfo.percent = place.percent;
}

float Running::GetGroundDistance(const std::vector<Ref<Node>>& trackNode, int id) const {
    // The stretch with id 4 runs from node 4 to 5, or from 3 to 4 on a reversed road.
    const int first = GroundManager::IsRoadReversed() ? id - 1 : id;
    return PathLength(trackNode, first, first + 1);
}

// Gives the way covered between the last two recorded places. A smaller id than before is taken as
// a change of piece: the rest of the old piece is added to the way into the new one. With 97 of
// 100 covered before and 2 now, that is 100 - 97 + 2 = 5.
float Running::GetDeltaDistance() const {
    const Ref<Ground> piece = GroundManager::Instance()->curGround;
    if (!preTrackInfo || !piece) return 0;
    const auto fromStart = [this](const Ground& ground, const TrackInfo& place) {
        return PathLength(ground.trackNode, 0, place.id) + GetGroundDistance(ground.trackNode, place.id) * place.percent;
    };
    const float now = fromStart(*piece, curTrackInfo);
    if (curTrackInfo.id >= preTrackInfo->id) return now - fromStart(*piece, *preTrackInfo);

    const Ref<Ground> left = piece->preGround;
    if (!left) return now;
    const float leftLength = PathLength(left->trackNode, 0, static_cast<int>(left->trackNode.size()));
    return leftLength - fromStart(*left, *preTrackInfo) + now;
}

void Running::HandleSwipe(SwipeDir swipeDir) {
    if (!canControl || !character->isCanControl) return;
    const Ref<PlayerControl> hero = PlayerControl::Instance();
    // Asks about the hero's ride, whichever runner gets the swipe.
    const bool heroRides = hero && hero->character->isRide;
    if (swipeDir == SwipeDir::Up && !heroRides) {
        Jump();
    } else if (swipeDir == SwipeDir::Down && !heroRides) {
        Roll();
    } else if (swipeDir == SwipeDir::Left) {
        TurnLeft();
        // Reported even when a wall kept the lane from changing.
        character->SetTurnInput(TurnDir::Left);
    } else if (swipeDir == SwipeDir::Right) {
        TurnRight();
        character->SetTurnInput(TurnDir::Right);
    }
}

bool Running::canJump() const { return !character->isJump && !character->isShipEat && !character->isShipFire && !IsBodyBusy(); }

void Running::Jump() {
    if (!canJump()) return;
    moveDir.y += playerCtrl->verticalSpeed;
    // Set rather than added, so that speed left over from before does not weaken the jump.
    speedY = playerCtrl->verticalSpeed;
    jumpCount = 0;
    AnnounceJump(*playerCtrl);
}

void Running::Roll() {
    if (!canRoll()) return;
    const float dive = 2 * playerCtrl->verticalSpeed;
    moveDir.y -= dive;
    // Subtracted, so a roll in mid-air cuts the jump short: with verticalSpeed 10 and 4 still
    // upward, speedY becomes -16.
    speedY -= dive;
    character->isRoll = true;
    character->rollTime = character->MaxRollTime;
    playerCtrl->OnRoll();
}

void Running::UpdateLate() {
    if (std::exchange(skipLateUpdateOnce, false)) return;
    if (character->isJump) ++jumpCount;

    // Flight takes the landing branch too, which keeps gravity from building up in speedY.
    if (characterController->IsGrounded() || character->isFly) {
        Land();
    } else {
        leaveGroundT += Time::Delta();
        character->jumpTime += Time::Delta();
        if (leaveGroundT >= kLongFall) isGrounded = false;
        // A bounce has its own gravity, applied in Bounce.
        if (!character->isBounce) speedY -= playerCtrl->gravity * Time::Delta();
    }
    CharacterState::UpdateLate();
}

void Running::Land() {
    // UpdateLate has already counted this step, so ground contact is ignored on steps 1 to 5 of a
    // jump and ends it from step 6.
    const bool isTakingOff = character->isJump && jumpCount <= kTakeOffSteps;
    // The drop from a flight may be shorter than a long fall, and must still end the in-air pose.
    const bool hasFallen = !isGrounded || (character->isJump && character->isInArir);
    if (hasFallen && !character->isFly && !isTakingOff) TouchGround();
    character->isJump = isTakingOff;
    if (character->isBounce) {
        EndBounce();
        TouchGround();
    }
    character->isShot = false;
    // Clearing this during take-off would cancel the jump while the feet still touch the ground.
    if (!isTakingOff) speedY = 0;
}

void Running::TouchGround() {
    leaveGroundT = 0;
    isGrounded = true;
    playerCtrl->OnGround();
}

bool Running::IsSideFree(Vec3 side, float height) const {
    // Looks from where the runner will be when the lane change is done: at speed 20 with
    // changeTrackTime 0.2, that is 4 ahead. Ground-layer geometry within one lane's width blocks
    // the change.
    return !CastAtGround(node->Position() + moveDir * changeTrackTime + node->Up() * height, side, playerCtrl->roadWidth);
}

bool Running::CanTurnLeft() const { return IsSideFree(-node->Right(), 1); }
bool Running::CanTurnRight() const { return IsSideFree(node->Right(), 0.5f); }

void Running::TurnLeft() {
    if (CanTurnLeft()) ChangeLane(-1);
}

void Running::TurnRight() {
    if (CanTurnRight()) ChangeLane(1);
}

void Running::ChangeLane(int step) {
    Character& flags = *character;
    // Lanes are counted from the middle, -1 to the left and 1 to the right, so a step equal to the
    // present lane would leave the road.
    const bool isAtEdge = flags.trackId == step;
    const bool canBump = !(flags.isBounce || flags.isDriverTiger || flags.isRide || flags.isClimp || flags.isFly);
    if (!isAtEdge || canBump) step < 0 ? playerCtrl->OnTurnLeft(isAtEdge) : playerCtrl->OnTurnRight(isAtEdge);
    flags.ChangeTrack(step);
    // CheckTrack clears this on arrival; until then CheckGroundPath holds back.
    flags.isShiftMove = true;
}

// Projects the runner onto the road's middle line, then goes trackId lanes to the side. With lanes
// 3 wide and trackId 1 the goal is 3 to the right; a runner already 1 over has 2 to go, and the
// curve is read at 4 / 9, about 0.44.
void Running::CheckTrack() {
    const Vec3 position = node->Position(), start = groundTrackInfo().start;
    const float laneWidth = playerCtrl->roadWidth;
    const Vec3 middlePoint = start + groundMoveDirection * Dot(position - start, groundMoveDirection);
    const Vec3 right = Cross(Vec3::Up(), groundMoveDirection).Normalized();
    const Vec3 shiftPoint = middlePoint + right * static_cast<float>(character->trackId) * laneWidth;
    const Vec3 toGo = (shiftPoint - position).WithY(0);

    const float pace = shiftCurve.Evaluate(toGo.SqrLength() / (laneWidth * laneWidth));
    shiftDir = toGo.Normalized() * shiftSpeed * Time::Delta() * pace;
    // Cuts the last step to what remains, so the runner stops on the lane's line instead of
    // swinging across it. Equality is then the sign of arrival.
    if (shiftDir.SqrLength() > toGo.SqrLength()) shiftDir = toGo;
    if (shiftDir == toGo) character->isShiftMove = false;
}

void Running::BounceToPosition(Vec3 start, Vec3 target, float speedX, float gravity, Ref<CameraParameterRecorder> cameraRecorder) {
    node->SetPosition(start);
    bounceSpeedY = GetBounceSpeedY(start, target, speedX, gravity);
    bounceSpeed = speedX;
    bounceGravity = gravity;
    bounceTarget = target;
    bounceDiretion = (target - start).WithY(0).Normalized();
    recorder = cameraRecorder;
    character->isBounce = true;
    // Otherwise the take-off steps of an earlier jump could still count when Land judges the
    // contact.
    character->isJump = false;
    character->jumpTime = 0;
    playerCtrl->OnBounceJump();
}

float Running::GetBounceSpeedY(Vec3 start, Vec3 target, float speedX, float gravity) {
    const Vec3 across = (target - start).WithY(0);
    // A target straight above or below has no flight time to divide by.
    if (speedX <= kSlowestBounce || across == Vec3::Zero()) return 0;
    const float flightTime = across.Length() / speedX;
    // Solves height = v * t - gravity * t * t / 2 for v. For a target 30 away and 3 higher, at
    // speed 10 and gravity 20, t is 3 and v is 1 + 30 = 31; 31 * 3 - 90 gives the 3 back.
    return (target.y - start.y) / flightTime + flightTime * gravity / 2;
}

void Running::Bounce() {
    bounceSpeedY -= bounceGravity * Time::Delta();
    moveDir = bounceDiretion * bounceSpeed + Vec3::Up() * bounceSpeedY;
    characterController->Move(moveDir * Time::Delta() + (character->isCanShift ? shiftDir : Vec3::Zero()));
}

void Running::EndBounce() {
    // Cleared first, because CheckGroundPath does nothing during a bounce. Locate must then come
    // before LaneAt, which reads the place it finds.
    character->isBounce = false;
    character->isCanShift = true;
    Locate();
    // The lanes are the hero's, whoever lands.
    const Ref<PlayerControl> hero = PlayerControl::Instance();
    character->trackId = Ground::LaneAt(node->Position(), groundTrackInfo(), hero ? hero->roadWidth : playerCtrl->roadWidth);
    RestoreCamera();
    CheckGroundPath(playerCtrl, true);
}

void Running::StartAcc(float accTime, Ref<CameraParameterRecorder> cameraRecorder, bool speedUp) {
    BeginAcc(accTime, cameraRecorder, speedUp);
    showSpeedEffect = true;
}

void Running::StopAcc() {
    if (!character->isAcc) return;
    EndAcc();
    MaxSpeed = lastMaxSpeed;
}

void Running::StartHitAcc(float accTime, float maxSpeed) {
    if (playerCtrl->IsPlayer() && CameraEffects::Instance) CameraEffects::Instance->StartSpeedEffect(accTime);
    character->MaxAccTime = accTime;
    character->isAcc = true;
    character->isAccUp = true;
    // UpdateSpeed tests for a bounce before acceleration, so a bounce left on would keep the boost
    // from acting.
    character->isBounce = false;
    showSpeedEffect = true;
    lastMaxSpeed = MaxSpeed;
    MaxSpeed = maxSpeed;
}

// True within 45 degrees of the world's forward axis, or from 135 degrees on, when running back
// along it: 30 and 170 pass, 90 does not.
bool Running::isForwardMove() const {
    const float angle = Angle(node->Forward(), Vec3::Forward());
    return angle < 45 || angle >= 135;
}

// Feels for ground-layer geometry 1 to the side at a height of 3, well above the rays used for
// lane changes.
bool Running::canBalanceLeft() const { return !CastAtGround(node->Position() + node->Up() * 3, -node->Right(), 1); }
bool Running::canBalanceRight() const { return !CastAtGround(node->Position() + node->Up() * 3, node->Right(), 1); }

void Running::Test() const {
    const Vec3 local = node->InverseTransformPoint({0, 0, 235});
    engine::Log::Info(fmt::format("({}, {}, {})", local.x, local.y, local.z));
}

}  // namespace lumenar
