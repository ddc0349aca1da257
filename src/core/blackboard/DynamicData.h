#pragma once
#include "core/blackboard/G_Data.h"

namespace lumenar {

/// The values of the current run that change every frame, each held with a hidden offset.
class DynamicData {
public:
    static float RunTime() { return runTime.Fval(); }
    static void SetRunTime(float seconds) { runTime.SetFval(seconds); }
    static float RunDistance() { return runDistance.Fval(); }
    static void SetRunDistance(float distance) { runDistance.SetFval(distance); }
    static float RunScore() { return runScore.Fval(); }
    static void SetRunScore(float score) { runScore.SetFval(score); }
    /// How long a power-up has been in use.
    static float UsePropTime() { return usePropTime.Fval(); }
    static void SetUsePropTime(float seconds) { usePropTime.SetFval(seconds); }

    static void Clear() {
        for (G_Data* value : {&runTime, &runScore, &runDistance, &usePropTime}) value->SetFval(0);
    }

private:
    static inline G_Data runTime;
    static inline G_Data runDistance;
    static inline G_Data runScore;
    static inline G_Data usePropTime;
};

}  // namespace lumenar
