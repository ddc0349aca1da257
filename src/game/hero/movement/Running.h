#pragma once
#include "game/hero/movement/CharacterState.h"
#include "game/hero/movement/TrackInfo.h"

namespace lumenar {

enum class PlebRunState;

/// The ordinary way to move: along the path's segments, with collisions, lanes, jumps, rolls, flight and bounces.
class Running : public CharacterState {
public:
    static void Describe(Type<Running>& type);

    Ref<CharacterControl> playerCtrl;
    float rotSpeed = 10;
    float MaxSpeed = 40;  ///< the goals of an acceleration that speeds up, and of one that slows down
    float MinSpeed = 20;
    float AccSpeedDamp = 5;
    float DecSpeedDamp = 5;
    float changeTrackTime = 0.1f;  ///< how far ahead a lane change looks for a wall
    Curve shiftCurve;              ///< the share of `shiftSpeed` by the squared lanes still to go; never 0
    bool isSelfGround = false;     ///< finds the road under its feet instead of asking the road streamer
    bool isDrawNPCFindRoad = false;
    PlebRunState runState{};

    TrackInfo curTrackInfo;  ///< only `id` and `percent`, and only the hero's
    Vec3 groundMoveDirection;
    Vec3 moveDir;  ///< this frame's velocity
    float speedY = 0;
    bool isGrounded = true;
    bool isFindGround = true;
    Ref<Ground> selfGround;

    void Init() override;
    void Move() override;
    void StartAcc(float accTime, Ref<CameraParameterRecorder> recorder, bool speedUp) override;
    void StopAcc() override;
    void BounceToPosition(Vec3 start, Vec3 target, float speedX, float gravity,
                          Ref<CameraParameterRecorder> recorder) override;
    void HandleSwipe(SwipeDir swipeDir) override;
    void UpdateLate() override;
    Vec3 GetMoveDirect() override { return groundTrackInfo().direct; }
    void SetSpeedImmediate(float value) override { speed = value; }

    /// Finds the runner's place anew, when it comes back to this state.
    void Reset();
    /// A charge: `maxSpeed` becomes the goal of this and later speed-ups, until `StopAcc` brings the old one back.
    void StartHitAcc(float accTime, float maxSpeed);
    void SetRunState(PlebRunState state) { runState = state; }
    /// The runner's place. Once it has asked the road streamer, this is the streamer's own record.
    const TrackInfo& groundTrackInfo() const;
    /// The length of the segment that a runner enters at node `id`.
    float GetGroundDistance(const std::vector<Ref<Node>>& trackNode, int id) const;
    /// The road covered by the last step.
    float GetDeltaDistance() const;

    bool canJump() const;
    bool canRoll() const { return !IsBodyBusy(); }
    bool CanTurnLeft() const;
    bool CanTurnRight() const;
    void Jump();
    void Roll();
    void TurnLeft();
    void TurnRight();
    static float GetBounceSpeedY(Vec3 start, Vec3 target, float speedX, float gravity);

    bool isForwardMove() const;
    bool canBalanceLeft() const;
    bool canBalanceRight() const;
    void Test() const;

protected:
    void MoveForward();

private:
    void UpdateSpeed();
    void UpdateFlyHeight();
    void Locate();
    void RecordTrackPosition();
    /// False when a runner that finds its own road found none.
    bool RunAlongRoad(float deltaTime);
    void FaceRoad(float deltaTime);
    void CheckTrack();
    bool IsSideFree(Vec3 side, float height) const;
    void ChangeLane(int step);
    void Land();
    void TouchGround();
    void Bounce();
    void EndBounce();

    // The search of a runner with `isSelfGround`.
    void GetMoveDirection();
    void GetGroundPointNormal();
    void GetGroundPointReverse();
    int FindOwnSegment(int firstNode, int lastNode, int step);

    TrackInfo ownTrackInfo;
    bool followsStreamer = false;
    bool hadCalculateGroundTrackInfo = false;  ///< by the end of the last step
    std::optional<TrackInfo> preTrackInfo;
    Vec3 shiftDir;     ///< this frame's way sideways
    Vec3 verticleDir;  ///< this frame's way towards the flying height
    bool showSpeedEffect = false;
    float lastMaxSpeed = 60;  ///< `MaxSpeed` as it was before the last charge
    int jumpCount = 0;                 ///< late steps since take-off
    float leaveGroundT = 0;

    Vec3 bounceTarget;
    Vec3 bounceDiretion;
    float bounceSpeed = 0;
    float bounceSpeedY = 0;
    float bounceGravity = 0;
};

/// Runs straight on, deaf to swipes.
class RunAndScroll : public Running {
public:
    void Move() override { MoveForward(); }
    void HandleSwipe(SwipeDir) override {}
};

}  // namespace lumenar
