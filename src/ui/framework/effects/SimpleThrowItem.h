#pragma once
#include "core/Callbacks.h"
#include "core/Vocabulary.h"
#include "engine/reflect/EventList.h"

namespace lumenar {

/// To the left, to the right, either at random.
enum class ThrowDirection { 向左抛出, 向右抛出, 左右随机 };

/// Throws a widget up and to one side, lets it bounce on a floor line and rest, then runs its event.
class SimpleThrowItem : public Component {
public:
    static void Describe(Type<SimpleThrowItem>& type);

    float Power = 10;
    ThrowDirection ThrowDic = ThrowDirection::向左抛出;
    float Angle = 15;  ///< from straight up
    float AngleOffset = 1;
    float Gravity = -10;
    Vec3 FromPos;
    Vec3 FloorPos;         ///< only its height counts
    float Damping = 0.6f;  ///< the share of speed that a bounce takes
    int BounceCount = 3;
    float StayTime = 3;
    bool IsAuto = true;
    float DelayTime = 0;
    engine::EventList finishEvent;

    void playAni() { StartRoutine(Throw()); }
    /// Throws at once. `callback` runs after the event.
    void ResetAni(bool toLeft, CallBack_Void callback);
    void onBounceAniEnd() { finishEvent.Invoke(); }

private:
    enum class Phase { Idle, Moving, Resting };

    void OnEnabled() override;
    void FixedStep() override;
    Routine Throw();
    void Bounce();
    void Fly();

    Phase phase = Phase::Idle;
    Vec3 MoveSpeed;
    float fallSpeed = 0;
    float dTime = 0;
    bool changeFlag = false;  ///< it has bounced and is not yet above the floor again
    int tempCount = 0;
    Quat tempAngle;
    float tempStayTime = 0;
    CallBack_Void aniEndCallback;
};

}  // namespace lumenar
