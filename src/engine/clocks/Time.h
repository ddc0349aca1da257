#pragma once

namespace engine {

/// The frame's time, in seconds. It is made of the frames' durations alone, so a replay sees the same values.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;

    /// Scaled; within a fixed step, kFixedStep.
    static float Delta() { return delta; }
    static float UnscaledDelta() { return unscaledDelta; }
    static float Now() { return static_cast<float>(now); }
    static float RealNow() { return static_cast<float>(realNow); }
    static double PreciseNow() { return now; }
    static double PreciseRealNow() { return realNow; }
    static float SinceSceneLoad() { return static_cast<float>(now - sceneStart); }
    static int FrameCount() { return frameCount; }

    static float Scale() { return scale; }
    /// Counts from the next frame. A negative scale is 0.
    static void SetScale(float value) { scale = value > 0 ? value : 0; }

private:
    friend class World;
    friend class Scenes;

    static inline float delta = 0;
    static inline float unscaledDelta = 0;
    static inline float scale = 1;
    static inline double now = 0;
    static inline double realNow = 0;
    static inline double sceneStart = 0;
    static inline int frameCount = 0;
};

}  // namespace engine
