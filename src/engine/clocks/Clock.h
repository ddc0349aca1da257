#pragma once
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

/// A scale on top of the time scale, multiplied by its parent's. The named clocks are listed in
/// content/Project.settings, and return to scale 1 with each new scene.
class Clock {
public:
    /// Throws for a name that is not listed.
    static Clock& Named(std::string_view name);
    static void ResetNamed();

    float localScale = 1;
    bool paused = false;
    Clock* parent = nullptr;

    float Scale() const;
    float Delta() const;
    /// Moves `localScale` to `target` over `seconds` of unscaled time.
    void EaseTo(float target, float seconds);
    /// Moves an ease on by one frame; whoever owns the clock calls it.
    void Advance();

private:
    float easeFrom = 1, easeTarget = 1, easeTime = 0, easeLength = 0;
};

/// A clock for one node, below a named one. The node's Timeline follows it.
class LocalClock : public Component {
public:
    static void Describe(Type<LocalClock>& type);

    std::string parentClock = "Root";

    Clock& GetClock();

private:
    void Step() override { clock.Advance(); }

    Clock clock;
};

/// Gives its node the time of a clock: frame time, waits, and the speed of its clips and particles.
class Timeline : public Component {
public:
    static void Describe(Type<Timeline>& type);

    /// The scale of the nearest Timeline on `node` or above it; 1 without one.
    static float ScaleOf(const Node& node);

    std::string clockName = "Root";  ///< a LocalClock on the same node takes its place

    Clock& GetClock();
    float Scale() { return GetClock().Scale(); }
    float Delta() { return GetClock().Delta(); }
    /// A wait that stands still while the clock does.
    Wait Seconds(float seconds);

private:
    void OnEnabled() override { local = Get<LocalClock>(); }

    Ref<LocalClock> local;
};

}  // namespace engine
