#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Gives components their turns: starts, steps, delayed calls and routines. Internal to the scene code.
class Scheduler {
public:
    enum class Turn { Step, LateStep, FixedStep, DrawImmediate };

    static void Enlist(Component& component);
    static void Excuse(Component& component, Turn turn);
    static void SortByStepOrder(std::vector<Ref<Component>>& components);
    static void RunStarts();
    static void Run(Turn turn);

    /// Whether the scaled clock has reached `time`, allowing for the rounding of summed frames.
    static bool IsDue(double time);

    /// An interval of 0 calls once.
    static void AddCall(Component& owner, std::string_view name, float delay, float interval, std::function<void()> action);
    /// Without a name, all of the owner's.
    static void CancelCalls(const Component& owner, std::optional<std::string_view> name);
    static bool HasCall(const Component& owner, std::string_view name);
    static void RunCalls();

    static RoutineHandle StartRoutine(Component& owner, std::string_view name, Routine routine);
    static void StopRoutines(Component& owner, std::optional<std::string_view> name);
    static void ResumeRoutines(Wait::Resume point);
    static void FreeEndedRoutines();
};

}  // namespace engine
