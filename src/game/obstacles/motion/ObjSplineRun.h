#pragma once
#include "road/track/curves/Spline.h"

namespace lumenar {

class Ground;

/// Carries its node along the splines of the road pieces at the hero's speed. It stops where they end.
class ObjSplineRun : public Component {
public:
    static void Describe(Type<ObjSplineRun>& type);

    float rotSpeed = 10;
    Ref<Ground> curGround;
    Ref<Spline> spline;
    float curDistance = 0;
    float height = 0;  ///< above the spline; the node falls onto it
    SplineTrackInfo trackInfo;
    Vec3 moveDirect;  ///< the last step along the spline

    /// Leaves the piece that the node stands on, and takes a first step.
    void Init();
    void Move() { MoveForward(); }
    void MoveForward();
    Vec3 GetMoveDirect() const { return spline->GetForward(curDistance, spline->lengthTotal); }

private:
    bool Enter(Ref<Ground> ground);
};

}  // namespace lumenar
