#pragma once
#include "core/Vocabulary.h"
#include "engine/input/Input.h"

namespace lumenar {

/// Reads one swipe from each single touch.
class Scroll : public Component {
public:
    enum Result { None = 0, Left = 1, Right = -1, Up = 2, Down = -2 };

    static void Describe(Type<Scroll>& type);

    /// Ask once a frame.
    int GetScrollResult();

private:
    /// Rests for a moment, and then reads on from where the finger was.
    Routine doSlide();

    Vec2 mouse;  ///< where the swipe began; zero before that
    bool touchActive = false;
    float angleValue = 0.7f;  ///< the vertical share of its direction from which a swipe goes up or down
    int touchCount = 0;
    engine::Touch touch;
    float point = 0;  ///< the vertical share of the last swipe's direction
    Vec2 v;           ///< where the finger was last
    float length = 15;  ///< pixels
};

/// A list for trying out scrolling with inertia.
class UIScrollViewTest : public Component {
public:
    static void Describe(Type<UIScrollViewTest>& type);

    Vec2 scrollPosition;
    float inertiaDuration = 0.5f;

private:
    void Step() override;
    void DrawImmediate() override;
    void Coast();

    float scrollVelocity = 0;
    float timeTouchPhaseEnded = 0;
    Vec2 lastDeltaPos;
};

}  // namespace lumenar
