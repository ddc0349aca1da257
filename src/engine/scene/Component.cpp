/*
 * Gives components their enabling, destruction, routines and delayed calls, by handing nearly all
 * of it to SceneTree and Scheduler together with the component itself. Methods that take a name
 * act on that name, and their "All" forms pass nullopt instead.
 */
#include "engine/scene/Component.h"

#include <fmt/core.h>

#include "engine/scene/SceneTree.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

const Register<Component> kRegistered;

}  // namespace

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::enabled).Method("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool value) {
    enabled = value;
    // The new value must be stored before the refresh. IsActiveAndEnabled() answers from isAwake,
    // which is not touched here, so writing `enabled` alone would not change its answer.
    SceneTree::Refresh(*this);
}

void Component::DestroyComponent(float delay) { SceneTree::DestroyLater(*this, delay); }

void Component::DestroyComponentNow() { SceneTree::DestroyNow(*this); }

RoutineHandle Component::StartRoutine(Routine routine) { return StartRoutine({}, std::move(routine)); }

RoutineHandle Component::StartRoutine(std::string_view name, Routine routine) {
    return Scheduler::StartRoutine(*this, name, std::move(routine));
}

void Component::StopRoutine(std::string_view name) { Scheduler::StopRoutines(*this, name); }

// Passes nullopt rather than an empty name, because routines started without a name carry the
// empty one.
void Component::StopAllRoutines() { Scheduler::StopRoutines(*this, std::nullopt); }

// An interval of 0 stands for a single call.
void Component::CallAfter(std::string_view method, float delay) { CallRepeating(method, delay, 0); }

void Component::CallRepeating(std::string_view method, float delay, float interval) {
    // The method is looked up now, not when the call falls due, so an unlisted name is a fault at
    // once and nothing is queued.
    const MethodInfo* info = type->FindMethod(method);
    if (!info) return Faults::Report(fmt::format("{} lists no method {} to call later", type->name, method));
    Scheduler::AddCall(*this, method, delay, interval, [this, info] { info->Call(*this, {}); });
}

void Component::CallAfter(float delay, std::function<void()> action) {
    // This label fills the place of a method name, so cancelling by a real method's name leaves
    // the call alone.
    Scheduler::AddCall(*this, "(delayed call)", delay, 0, std::move(action));
}

void Component::CancelCall(std::string_view method) { Scheduler::CancelCalls(*this, method); }

void Component::CancelAllCalls() { Scheduler::CancelCalls(*this, std::nullopt); }

bool Component::IsCallPending(std::string_view method) const { return Scheduler::HasCall(*this, method); }

// Runs for a subclass that does not override the hook, and Excuse ends its turns of this kind. An
// override that called it would take itself off the list; the same holds for the three below.
void Component::Step() { Scheduler::Excuse(*this, Scheduler::Turn::Step); }

void Component::LateStep() { Scheduler::Excuse(*this, Scheduler::Turn::LateStep); }

void Component::FixedStep() { Scheduler::Excuse(*this, Scheduler::Turn::FixedStep); }

void Component::DrawImmediate() { Scheduler::Excuse(*this, Scheduler::Turn::DrawImmediate); }

}  // namespace engine
