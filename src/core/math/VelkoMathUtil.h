#pragma once
#include "core/math/MathUtils.h"
#include "core/singletons/VelkoInstance.h"

namespace lumenar {

class VelkoMathUtil : public VelkoInstanceEasy<VelkoMathUtil> {
public:
    /// How far `p` lies along the line: 0 at `a`, 1 at `b`, not clamped.
    float PointToLine(Vec3 a, Vec3 b, Vec3 p) const { return MathUtils::ProjectPointToLineSegmentAndReturnT(a, b, p); }
};

}  // namespace lumenar
