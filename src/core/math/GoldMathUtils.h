#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// Smooth rotation paths (spherical cubic interpolation) and an ease curve. Quaternions need not be normalised.
class GoldMathUtils {
public:
    static float GetQuatLength(Quat q) { return std::sqrt(Dot(q, q)); }
    static Quat GetQuatConjugate(Quat q) { return {-q.x, -q.y, -q.z, q.w}; }
    static Quat GetQuatLog(Quat q);
    static Quat GetQuatExp(Quat q);
    /// Does not look for the short way round, and does not clamp `t`.
    static Quat Slerp(Quat p, Quat q, float t);
    /// From `q0` to `q1`, steered by the control rotations `a0` and `a1`.
    static Quat GetQuatSquad(float t, Quat q0, Quat q1, Quat a0, Quat a1);
    /// The control rotation at `q1`.
    static Quat GetSquadIntermediate(Quat q0, Quat q1, Quat q2);
    /// Speeds up until `k1`, holds its speed until `k2` and slows down until 1.
    static float Ease(float t, float k1, float k2);
};

}  // namespace lumenar
