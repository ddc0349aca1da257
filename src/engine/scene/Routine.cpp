/*
 * Runs coroutines across frames on behalf of components. StartRoutine runs the body to its first
 * wait and keeps its state in a shared list. A wait writes into that state which coroutine to
 * continue, at which point of the frame and on what condition, and ResumeRoutines polls it there.
 * Stopping or finishing just sets hasEnded; FreeEndedRoutines later destroys the coroutine with
 * its locals.
 */
#include "engine/scene/Routine.h"

#include <fmt/core.h>

#include "engine/base/Log.h"
#include "engine/clocks/Time.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Scheduler.h"

namespace engine {

/// A started routine, with the routines it is awaiting.
struct detail::RoutineState {
    RoutineState(Component& owner, std::string_view name, Routine routine)
        : owner(&owner), name(name), routine(std::move(routine)), next(this->routine.handle) {}

    void Resume();
    bool IsReady();

    // Set while a routine's code runs, so that Wait::await_suspend knows whose state to fill in.
    // Resumes nest when a routine starts another, hence the restore in Resume.
    static inline RoutineState* current = nullptr;

    Ref<Component> owner;
    std::string name;
    Routine routine;
    std::coroutine_handle<> next;  ///< the innermost routine, which waits
    std::function<bool()> isWaitOver;
    Wait::Resume resumePoint = Wait::Resume::AfterSteps;
    int waitFrame = 0;
    bool hasEnded = false;
};

namespace {

using detail::RoutineState;

std::vector<std::shared_ptr<RoutineState>>& Routines() {
    // Never destroyed, like the components that the routines' locals refer to.
    static auto& routines = *new std::vector<std::shared_ptr<RoutineState>>;
    return routines;
}

}  // namespace

void RoutineState::Resume() {
    // Taken before resuming: the body may destroy its owner, which empties the Ref, while the
    // object itself lasts until SceneTree::EndFrame.
    const Component& component = *owner;
    RoutineState* const outer = std::exchange(current, this);
    next.resume();
    current = outer;
    if (!routine.handle.done()) return;
    hasEnded = true;
    SceneTree::Call(component, name.empty() ? "(routine)" : name, [&] { routine.await_resume(); });
}

bool RoutineState::IsReady() {
    // After a wait begun in frame 10, the AfterSteps pass of frame 10 is refused and that of frame
    // 11 may resume. The other two points can still come in the same frame.
    if (resumePoint == Wait::Resume::AfterSteps && waitFrame == Time::FrameCount()) return false;
    if (!isWaitOver) return true;
    std::optional<bool> isOver;
    SceneTree::Call(*owner, "(wait)", [&] { isOver = isWaitOver(); });
    // Empty means that the condition threw; the routine ends, or the next poll could throw again.
    if (!isOver) hasEnded = true;
    return isOver == true && !hasEnded;
}

// `waiting` may be a routine nested several co_awaits deep. The next Resume continues it directly,
// and its end passes control back to its caller.
void Wait::await_suspend(std::coroutine_handle<> waiting) {
    RoutineState& state = *RoutineState::current;
    state.next = waiting;
    state.isWaitOver = std::move(isOver);
    state.resumePoint = resume;
    state.waitFrame = Time::FrameCount();
}

Wait NextFrame() { return Wait(); }

Wait NextFixedStep() { return Wait({}, Wait::Resume::AfterFixedStep); }

Wait EndOfFrame() { return Wait({}, Wait::Resume::AtEndOfFrame); }

Wait Seconds(float seconds) {
    // Counted from the call, not from the co_await: at clock 10, Seconds(2) is due at 12.
    return Wait([due = Time::PreciseNow() + seconds] { return Scheduler::IsDue(due); });
}

Wait RealSeconds(float seconds) {
    return Wait([due = Time::PreciseRealNow() + seconds - 1e-5] { return Time::PreciseRealNow() >= due; });
}

Wait Until(std::function<bool()> condition) { return Wait(std::move(condition)); }

bool RoutineHandle::IsRunning() const {
    const auto running = state.lock();
    return running && !running->hasEnded;
}

void RoutineHandle::Stop() const {
    if (const auto running = state.lock()) running->hasEnded = true;
}

void RoutineHandle::await_suspend(std::coroutine_handle<> waiting) const {
    Until([other = *this] { return !other.IsRunning(); }).await_suspend(waiting);
}

RoutineHandle Scheduler::StartRoutine(Component& owner, std::string_view name, Routine routine) {
    if (routine.await_ready()) return {};
    if (owner.IsDestroyed() || !owner.node->IsActive()) {
        Log::Warning(fmt::format("{} cannot start a routine on an inactive node", owner.GetType().name));
        return {};
    }
    const auto state = std::make_shared<RoutineState>(owner, name, std::move(routine));
    // Listed and counted before the first Resume, so that StopRoutines already finds it from
    // inside the body.
    Routines().push_back(state);
    ++owner.routineCount;
    state->Resume();
    return RoutineHandle(state);
}

void Scheduler::StopRoutines(Component& owner, std::optional<std::string_view> name) {
    if (owner.routineCount == 0) return;
    for (const auto& state : Routines()) {
        if (state->owner == &owner && (!name || state->name == *name)) state->hasEnded = true;
    }
}

void Scheduler::ResumeRoutines(Wait::Resume point) {
    // By index, since a resumed routine may start others and make the vector reallocate; those new
    // ones wait for a later pass.
    for (std::size_t i = 0, count = Routines().size(); i < count; ++i) {
        RoutineState& state = *Routines()[i];
        if (!state.hasEnded && state.resumePoint == point && state.IsReady()) state.Resume();
    }
}

void Scheduler::FreeEndedRoutines() {
    // Set aside first: a local's destructor may start or stop other routines.
    std::vector<std::shared_ptr<RoutineState>> ended;
    for (auto& state : Routines()) {
        if (!state->hasEnded) continue;
        if (state->owner) --state->owner->routineCount;
        ended.push_back(std::move(state));
    }
    std::erase(Routines(), nullptr);
}

void detail::StartNamedRoutine(Component& owner, std::string_view name, Routine routine) {
    owner.StartRoutine(name, std::move(routine));
}

}  // namespace engine
