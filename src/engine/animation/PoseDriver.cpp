/*
 * Gives the enabled pose drivers their turn in each frame and delivers the clip events they pass.
 * OnEnabled lists a driver, and AdvanceAll advances those listed and then drops the ones that are
 * gone or disabled. Within Advance, a driver notes events with NoteEvents for as many clips as it
 * plays, and CallNotedEvents sends them together afterwards.
 */
#include "engine/animation/PoseDriver.h"

#include "engine/animation/PoseMixer.h"
#include "engine/base/Faults.h"
#include "engine/clocks/Clock.h"
#include "engine/clocks/Time.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Bounds the events of a very short looping clip in a very long step.
constexpr int kMostCyclesPerStep = 16;

// Holds a driver at most once, which isListed ensures. A disabled driver stays in it until the
// sweep at the end of AdvanceAll.
std::vector<Ref<PoseDriver>> listed;

const Register<PoseDriver> kRegistered;
const FrameSystem kAdvance(Phase::Animation, PoseDriver::AdvanceAll);

/// A time counts when it is reached, not when it is left; the very start, which is never reached, counts when left.
bool IsPassed(float time, float from, float to) {
    // Steps from 0 to 0.5 and on to 1 call an event at 0.5 once, in the first of them. Taking the
    // smaller and the larger end lets it work for clips played backwards too.
    return time == from ? from == 0 : std::min(from, to) <= time && time <= std::max(from, to);
}

/// On the node, else on the nearest parent that has the method.
void CallEvent(Ref<Node> node, const ClipEvent& event) {
    const Value argument = event.argument.empty() ? Value() : Value(event.argument);
    for (Ref<Node> receiver = node; receiver; receiver = receiver->Parent()) {
        if (receiver->Send(event.method, argument)) return;
    }
    Faults::Report(node->Path() + ": nothing receives the clip event " + event.method);
}

}  // namespace

void PoseDriver::Describe(Type<PoseDriver>& type) { type.Field("callsEvents", &PoseDriver::callsEvents); }

void PoseDriver::AdvanceAll() {
    // By index: a driver that an event enables is posed in this frame still.
    for (std::size_t i = 0; i < listed.size(); ++i) {
        PoseDriver* const driver = listed[i].Pointer();
        if (!driver || !driver->IsActiveAndEnabled()) continue;
        Guarded("animation", [driver] { driver->Advance(Time::Delta() * Timeline::ScaleOf(*driver->node)); });
    }
    // Erasing waits until the loop is over, as it would shift the indices. Clearing isListed lets
    // OnEnabled list the driver again later.
    std::erase_if(listed, [](Ref<PoseDriver> driver) {
        if (driver) driver->isListed = driver->IsActiveAndEnabled();
        return !driver || !driver->isListed;
    });
}

// Defined here because the header only declares PoseMixer, and unique_ptr needs the whole type to
// destroy it.
PoseDriver::PoseDriver() = default;
PoseDriver::~PoseDriver() = default;

void PoseDriver::Rebind() { Mixer().ForgetBindings(); }

void PoseDriver::OnEnabled() {
    if (!std::exchange(isListed, true)) listed.push_back(this);
}

PoseMixer& PoseDriver::Mixer() {
    if (!mixer) mixer = std::make_unique<PoseMixer>(node);
    return *mixer;
}

// For a length of 2, the time 2.5 becomes 0.5 in a loop, 1.5 in a ping-pong and 2 otherwise.
float PoseDriver::WrapTime(float time, float length, WrapMode mode) {
    if (length <= 0) return 0;
    if (mode == WrapMode::Loop) return Repeat(time, length);
    return mode == WrapMode::PingPong ? PingPong(time, length) : Clamp(time, 0, length);
}

void PoseDriver::NoteEvents(std::span<const ClipEvent> events, float from, float to, float length, WrapMode mode) {
    if (!callsEvents || events.empty() || from == to) return;
    const bool repeats = length > 0 && (mode == WrapMode::Loop || mode == WrapMode::PingPong);
    // The times run on, so each cycle they touch is searched: with a length of 2, a step from 3.5
    // to 4.5 covers cycles 1 and 2, and an event at 0.2 is met at 4.2.
    const int firstCycle = repeats ? FloorToInt(std::min(from, to) / length) : 0;
    const int lastCycle = repeats ? std::min(FloorToInt(std::max(from, to) / length), firstCycle + kMostCyclesPerStep) : 0;

    std::vector<ClipEvent> passed;
    for (int cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        const bool isWayBack = mode == WrapMode::PingPong && cycle % 2 != 0;
        for (const ClipEvent& event : events) {
            // An event at either end falls on the same moment as in the neighbouring forward
            // cycle, and would be called twice.
            if (isWayBack && (event.time <= 0 || event.time >= length)) continue;
            const float time = cycle * length + (isWayBack ? length - event.time : event.time);
            if (IsPassed(time, from, to)) passed.push_back({time, event.method, event.argument});
        }
    }
    // Ordered by distance from the start, so a backward step calls them in the order it meets
    // them; events of the same moment keep the clip's order.
    std::ranges::stable_sort(passed, {}, [from](const ClipEvent& event) { return std::abs(event.time - from); });
    notedEvents.insert(notedEvents.end(), passed.begin(), passed.end());
}

void PoseDriver::CallNotedEvents() {
    // The list is emptied before the first call, so that events noted by a receiver start a new
    // one. The node is asked again before each event, as a receiver may have deactivated it.
    for (const ClipEvent& event : std::exchange(notedEvents, {})) {
        if (node && node->IsActive()) CallEvent(node, event);
    }
}

}  // namespace engine
