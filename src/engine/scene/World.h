#pragma once

namespace engine {

/// The course of a frame. The engine's systems attach to these places; the components' own turns lie between them.
enum class Phase {
    Begin,  ///< input, answers of the platform, downloads; then scene loads advance
    Input,  ///< the interface's pointer events
    // started hooks; fixed steps, each followed by
    AfterFixedStep,
    // steps, delayed calls, routines
    Tweens,
    Animation,
    // late steps
    Contacts,
    Layout,
    Visibility,
    Immediate,  ///< the immediate-mode pass, which runs also when nothing is drawn
    Draw,       ///< only in frames that are drawn
    // end-of-frame routines, destruction
    End,    ///< the save is written
    Reset,  ///< not part of a frame: World::Reset
};

/// Attaches a function to a phase. Define it as a constant in a .cpp file. Lower orders run first.
struct FrameSystem {
    FrameSystem(Phase phase, void (*run)(), int order = 0);
};

/// Runs frames.
class World {
public:
    /// One frame that took `realSeconds`; a long one counts as a tenth of a second of scaled time.
    static void Step(float realSeconds, bool draw = false);
    /// Destroys every node and sets the clocks back. Templates and resources stay.
    static void Reset();
};

}  // namespace engine
