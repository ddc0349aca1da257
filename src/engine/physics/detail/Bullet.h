/*
 * Converts vectors component by component between the engine's type and Bullet's.
 */
#pragma once
#include <LinearMath/btVector3.h>

#include "engine/math/Vector.h"

namespace engine {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

}  // namespace engine
