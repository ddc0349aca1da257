/*
 * Finds the centre and the radius of the circle through three points in space.
 */
#include "road/track/interpolation/Triangle.h"

namespace lumenar {

Vec3 Triangle::Excenter(Vec3 p1, Vec3 p2, Vec3 p3) {
    const Vec3 a = p3 - p2;
    const Vec3 b = p1 - p3;
    const Vec3 c = p2 - p1;
    const float divisor = 2 * Cross(c, a).SqrLength();
    const float weight1 = -a.SqrLength() * Dot(c, b) / divisor;
    const float weight2 = -b.SqrLength() * Dot(c, a) / divisor;
    const float weight3 = -c.SqrLength() * Dot(b, a) / divisor;
    // The weights add up to 1. A right angle at `p1` gives 0, 0.5 and 0.5, the middle of the
    // opposite side.
    return p1 * weight1 + p2 * weight2 + p3 * weight3;
}

float Triangle::CircumcircleRaduis(Vec3 p1, Vec3 p2, Vec3 p3) {
    return Distance(p1, p2) * Distance(p2, p3) * Distance(p3, p1) / (2 * Cross(p2 - p1, p3 - p1).Length());
}

}  // namespace lumenar
