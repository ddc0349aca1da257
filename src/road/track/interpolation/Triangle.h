#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// The circle through three points. Points on one line give results that are not finite.
struct Triangle {
    static Vec3 Excenter(Vec3 p1, Vec3 p2, Vec3 p3);
    static float CircumcircleRaduis(Vec3 p1, Vec3 p2, Vec3 p3);
};

}  // namespace lumenar
