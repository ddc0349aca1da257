/*
 * Gives parts of the game their own speed by multiplying scales up a chain of clocks. Named clocks
 * come from the project settings at first use and ease in the Begin phase; a LocalClock eases in
 * its own Step. A Timeline picks one of these for its node.
 */
#include "engine/clocks/Clock.h"

#include <fmt/core.h>

#include "engine/clocks/Time.h"
#include "engine/resources/ProjectSettings.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

const Register<LocalClock, Timeline> kRegistered;

StringMap<Clock>& NamedClocks() {
    static StringMap<Clock> clocks = [] {
        StringMap<Clock> named;
        for (const auto& [name, parent] : ProjectSettings::Get().clocks) {
            // A parent must be listed before its children, or `at` throws. The pointers hold
            // because the map never moves its elements, even when it grows.
            named[name].parent = parent.empty() ? nullptr : &named.at(parent);
        }
        return named;
    }();
    return clocks;
}

const FrameSystem kEasing(Phase::Begin, [] {
    for (auto& [name, clock] : NamedClocks()) clock.Advance();
});

}  // namespace

Clock& Clock::Named(std::string_view name) {
    const auto found = NamedClocks().find(name);
    if (found == NamedClocks().end()) throw std::invalid_argument(fmt::format("there is no clock \"{}\"", name));
    return found->second;
}

void Clock::ResetNamed() {
    for (auto& [name, clock] : NamedClocks()) {
        clock.paused = false;
        // A length of 0 sets the scale at once and also ends a running ease.
        clock.EaseTo(1, 0);
    }
}

// A scale of 0.5 below a parent at 0.5 gives 0.25; a pause anywhere up the chain gives 0.
float Clock::Scale() const { return paused ? 0 : localScale * (parent ? parent->Scale() : 1); }

float Clock::Delta() const { return Time::Delta() * Scale(); }

void Clock::EaseTo(float target, float seconds) {
    easeFrom = localScale;
    easeTarget = target;
    easeTime = 0;
    easeLength = seconds;
    if (seconds <= 0) localScale = target;
}

void Clock::Advance() {
    // Also keeps a length of 0 from reaching the division below.
    if (easeTime >= easeLength) return;
    easeTime += Time::UnscaledDelta();
    localScale = Lerp(easeFrom, easeTarget, easeTime / easeLength);
}

void LocalClock::Describe(Type<LocalClock>& type) { type.Field("parentClock", &LocalClock::parentClock); }

Clock& LocalClock::GetClock() {
    // Looked up on each call, so a changed name takes effect; an unlisted one throws.
    clock.parent = parentClock.empty() ? nullptr : &Clock::Named(parentClock);
    return clock;
}

void Timeline::Describe(Type<Timeline>& type) { type.Field("clockName", &Timeline::clockName).StepOrder(-1000); }

float Timeline::ScaleOf(const Node& node) {
    const Ref<Timeline> timeline = node.GetInParents<Timeline>();
    return timeline ? timeline->Scale() : 1;
}

Clock& Timeline::GetClock() { return local ? local->GetClock() : Clock::Named(clockName); }

Wait Timeline::Seconds(float seconds) {
    // Holds a Ref, so a wait that outlives its Timeline goes on in plain frame time.
    return Wait([timeline = Ref<Timeline>(this), seconds]() mutable {
        seconds -= timeline ? timeline->Delta() : Time::Delta();
        // The tolerance keeps a rounding remainder from costing another frame.
        return seconds <= 1e-5f;
    });
}

}  // namespace engine
