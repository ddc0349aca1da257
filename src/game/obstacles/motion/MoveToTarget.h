#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// Throws its node in an arc to a point. The node cannot be touched in flight, and is destroyed after a while.
class MoveToTarget : public Component {
public:
    static void Describe(Type<MoveToTarget>& type);

    Vec3 target;
    float gravity = 120;
    float bounceSpeedY = 15;
    float speed = 50;  ///< level; at 5 or less it does not fly
    float destroyTime = 3;

    void MoveTo(Vec3 position);
    /// The launch speed that lands on `goal`. Also sets the flight's length.
    float GetBounceSpeedY(Vec3 start, Vec3 goal, float levelSpeed, float fall);
    void Bounce();

private:
    void Step() override;
    void SetTouchable(bool isTouchable);

    Vec3 bounceDiretion;
    float moveTime = 0;
    float time = 0;
    bool isMove = false;
};

}  // namespace lumenar
