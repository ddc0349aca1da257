#pragma once
#include "road/script/Value.h"

namespace lumenar::roads {

// Records hold the game's enumerations as numbers. These are the ones that the compiler itself sets or tests.
enum MoveKind { kStill, kTwoPoints, kFloating, kSpline, kChase, kCircle, kPolyline, kCameraSpline };
enum Activation { kAtOnce, kByDistance, kByTouch, kByObstacle };
enum ContactResult { kBounce = 5 };

/// The number that `name` stands for in the field `key`.
int NumberOfName(std::string_view key, const Value& name);

/// The stored key for a short name such as "walls"; any other name stays as it is.
std::string_view StoredKey(std::string_view name);

/// The stored enumerator for an English name such as "bezier"; any other name stays as it is.
std::string_view StoredEnumerator(std::string_view name);

}  // namespace lumenar::roads
