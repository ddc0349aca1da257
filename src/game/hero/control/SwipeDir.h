#pragma once
#include "engine/math/Vector.h"

namespace lumenar {

/// Road data and the interface pass these by number.
enum class SwipeDir { Up, Down, Left, Right, Middle, None };

/// One touch gesture, in screen pixels and game seconds.
struct Swipe {
    engine::Vec3 end;
    float endTime = 0;
    engine::Vec3 start;
    float startTime = 0;
    bool active = false;  ///< the touch has not produced a swipe yet
};

}  // namespace lumenar
