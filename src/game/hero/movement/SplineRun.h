#pragma once
#include "game/hero/movement/CharacterState.h"
#include "road/track/curves/Spline.h"

namespace lumenar {

/// Places the runner on a spline by the distance it has come, without collisions: loops and banked stretches.
class SplineRun : public CharacterState {
public:
    static void Describe(Type<SplineRun>& type);

    Ref<CharacterControl> playerCtrl;
    Ref<Spline> spline;
    float rotSpeed = 10;
    float MaxSpeed = 40;
    float AccSpeedDamp = 5;
    float DecSpeedDamp = 5;

    float curDistance = 0;
    float curSpeed = 0;  ///< the road's, negative while running back
    float shift = 0;     ///< sideways, in lanes
    float height = 0;    ///< above the spline
    SplineTrackInfo trackInfo;

    void Init() override;
    void Move() override;
    void StartAcc(float accTime, Ref<CameraParameterRecorder> recorder, bool speedUp) override;
    void StopAcc() override;
    void HandleSwipe(SwipeDir swipeDir) override;
    void UpdateLate() override;
    Vec3 GetMoveDirect() override;
    void UpdateSpeedMultiper(float target) override;

    /// Enters a section at its start, or at its end when running back.
    void Reset(Ref<Spline> section);
    void AddCurDistance(float add) { curDistance += add; }
    void UpdateSpeed();
    void CheckTrack() {}
    bool canJump() const;
    bool canRoll() const;
    void Jump();
    void Roll();

private:
    void MoveForward();
    void UpdateHeight(float deltaTime);
    void UpdateShift(float deltaTime);
    Quat TargetRotation() const;
    void ChangeLane(int step);

    Vec3 preSplinePosition;
    int jumpCount = 0;  ///< frames since take-off
};

}  // namespace lumenar
