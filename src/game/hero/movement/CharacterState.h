#pragma once
#include "game/hero/control/Character.h"

namespace engine {
struct RayHit;
}

namespace lumenar {

class CameraParameterRecorder;

enum class CharacterStateType { Running, SplineRun };

/// One way of moving a runner. All of a runner's states lie on its node; its controller steps the current one.
class CharacterState : public Component {
public:
    static void Describe(Type<CharacterState>& type);

    /// One value for all runners and all runs. It starts at 0, so the first run gathers pace.
    static inline float speedMultiplier = 0;

    Ref<Node> Self;
    Ref<Character> character;
    Ref<engine::CharacterController> characterController;
    float shiftSpeed = 20;  ///< sideways
    bool canControl = true;
    float speed = 0;
    bool skipLateUpdateOnce = false;

    virtual void Init() { Self = node; }
    virtual void Move() {}
    virtual void StartAcc(float /*accTime*/, Ref<CameraParameterRecorder> /*recorder*/, bool /*speedUp*/) {}
    virtual void StopAcc() {}
    virtual void BounceToPosition(Vec3 /*start*/, Vec3 /*target*/, float /*speedX*/, float /*gravity*/,
                                  Ref<CameraParameterRecorder> /*recorder*/) {}
    virtual void HandleCriticalHit() {}
    virtual void HandleDoubleTap() {}
    virtual void HandleSwipe(SwipeDir /*swipeDir*/) {}
    /// Counts the roll down.
    virtual void UpdateLate();
    virtual Vec3 GetMoveDirect() { return Vec3::Forward(); }
    virtual void UpdateSpeedMultiper(float target);
    virtual bool PauseActiveModifiers() const { return false; }
    virtual void SetSpeedImmediate(float /*speed*/) {}

    /// On a piece with several paths, selects the one whose floor is under the runner.
    void CheckGroundPath(Ref<CharacterControl> playerCtrl, bool ignoreShift);
    /// -1 for a collider that belongs to no path.
    int GetPathId(Ref<CharacterControl> playerCtrl, Ref<engine::Collider> collider);
    /// Gives the hero the lane that holds `position`.
    void ResetTrackId(Vec3 position);
    /// 1 when the next lane is on the runner's own path; -1 when it is on another, or has no floor.
    int GetTurnChangePathState(Ref<CharacterControl> playerCtrl, bool isLeft);

protected:
    void OnCreated() override;

    /// The frame's time for moving forward: a hitch must not throw the runner through the road.
    static float StepTime();
    std::optional<engine::RayHit> CastAtGround(Vec3 origin, Vec3 direction, float length) const;
    /// Whether something other than a jump or a roll forbids both.
    bool IsBodyBusy() const;
    void AnnounceJump(CharacterControl& playerCtrl);
    void BeginAcc(float accTime, Ref<CameraParameterRecorder> cameraRecorder, bool speedUp);
    /// Counts the acceleration's time, and ends it when that is up.
    void AdvanceAcc();
    void EndAcc();
    void RestoreCamera();

    Ref<CameraParameterRecorder> recorder;  ///< of the acceleration or bounce in progress

private:
    int groundLayer = 0;
};

}  // namespace lumenar
