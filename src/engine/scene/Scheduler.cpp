/*
 * Gives components their turns in a frame and runs delayed calls. Enlist puts an enabled component
 * on the lists of the turns it uses. Run first sends outstanding OnStarted hooks, then walks one
 * turn's lists by step order and drops entries that are destroyed, asleep or excused. Since hooks
 * may enable, disable or destroy components in mid-pass, entries are marked or appended during a
 * pass and removed afterwards.
 */
#include "engine/scene/Scheduler.h"

#include <array>
#include <deque>
#include <map>

#include "engine/clocks/Time.h"
#include "engine/scene/SceneTree.h"

namespace engine {
namespace {

struct DelayedCall {
    Ref<Component> owner;
    std::string name;
    double due;
    float interval;
    std::function<void()> action;
};

// Indexed by Turn, as is kHooks in Run; the two must keep the same order.
constexpr std::array kTurnNames{"Step", "LateStep", "FixedStep", "DrawImmediate"};

/// For each turn, the components by step order, and within an order as they were enabled.
std::array<std::map<int, std::vector<Ref<Component>>>, kTurnNames.size()> turnLists;
std::vector<Ref<Component>> unstarted;
/// A deque, so that a running call stays in place while it adds others.
std::deque<DelayedCall> calls;

std::uint8_t Bit(Scheduler::Turn turn) { return 1 << static_cast<int>(turn); }

int OrderOf(const Component& component) { return component.GetType().stepOrder.value_or(0); }

}  // namespace

void Scheduler::Enlist(Component& component) {
    if (!component.isStarted) unstarted.emplace_back(&component);
    for (std::size_t i = 0; i < turnLists.size(); ++i) {
        const std::uint8_t bit = Bit(static_cast<Turn>(i));
        // The bit in listedSteps stands for an entry in the list, so a component switched off and
        // on between two passes is not listed twice.
        if ((component.listedSteps | component.unusedSteps) & bit) continue;
        component.listedSteps |= bit;
        turnLists[i][OrderOf(component)].emplace_back(&component);
    }
}

void Scheduler::Excuse(Component& component, Turn turn) { component.unusedSteps |= Bit(turn); }

void Scheduler::SortByStepOrder(std::vector<Ref<Component>>& components) {
    std::ranges::stable_sort(components, {}, [](const Ref<Component>& component) { return component ? OrderOf(*component) : 0; });
}

void Scheduler::RunStarts() {
    while (!unstarted.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(unstarted, {});
        SortByStepOrder(batch);
        for (const Ref<Component>& component : batch) {
            // One that is asleep is dropped here with isStarted still false, so Enlist adds it
            // again when it is enabled.
            if (!component || !component->isAwake || std::exchange(component->isStarted, true)) continue;
            SceneTree::Call(*component, "OnStarted", [&] { component->OnStarted(); });
        }
    }
}

void Scheduler::Run(Turn turn) {
    static constexpr std::array kHooks{&Component::Step, &Component::LateStep, &Component::FixedStep, &Component::DrawImmediate};
    const auto index = static_cast<std::size_t>(turn);
    RunStarts();
    for (auto& [order, list] : turnLists[index]) {
        // What is enabled meanwhile is appended, and has its turn in the next frame.
        const std::size_t count = list.size();
        std::size_t kept = 0;
        for (std::size_t i = 0; i < count; ++i) {
            Component* const component = list[i].Pointer();
            if (!component) continue;
            if (!component->isAwake || component->unusedSteps & Bit(turn)) {
                component->listedSteps &= ~Bit(turn);
                continue;
            }
            // Survivors slide down over dropped entries before the hook runs, which may append to
            // the list. With 5 entries, 2 dropped and 1 appended, kept is 3 and the erase below
            // removes indexes 3 and 4.
            list[kept++] = list[i];
            if (component->isStarted) SceneTree::Call(*component, kTurnNames[index], [&] { (component->*kHooks[index])(); });
        }
        list.erase(list.begin() + kept, list.begin() + count);
    }
}

bool Scheduler::IsDue(double time) { return Time::PreciseNow() >= time - 1e-5; }

void Scheduler::AddCall(Component& owner, std::string_view name, float delay, float interval, std::function<void()> action) {
    calls.push_back({&owner, std::string(name), Time::PreciseNow() + delay, interval, std::move(action)});
}

void Scheduler::CancelCalls(const Component& owner, std::optional<std::string_view> name) {
    for (DelayedCall& call : calls) {
        // Emptied rather than erased, because RunCalls may be in the middle of this deque.
        if (call.owner == &owner && (!name || call.name == *name)) call.owner = nullptr;
    }
}

bool Scheduler::HasCall(const Component& owner, std::string_view name) {
    return std::ranges::any_of(calls, [&](const DelayedCall& call) { return call.owner == &owner && call.name == name; });
}

void Scheduler::RunCalls() {
    for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
        DelayedCall& call = calls[i];
        if (!call.owner || !IsDue(call.due)) continue;
        const Component& owner = *call.owner;
        if (call.interval > 0) {
            // Missed turns are skipped instead of caught up: with due 1, interval 0.5 and the
            // clock at 3, the next is due at 3.0001, not 1.5.
            call.due = std::max(call.due + call.interval, Time::PreciseNow() + 1e-4);
        } else {
            // Cleared before the action, so that HasCall no longer counts this call if the action
            // wants to schedule itself anew.
            call.owner = nullptr;
        }
        SceneTree::Call(owner, call.name, call.action);
    }
    std::erase_if(calls, [](const DelayedCall& call) { return !call.owner; });
}

}  // namespace engine
