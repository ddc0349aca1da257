/*
 * Drives a chart's states and actions for one node. Steps and events both lead to Run, which
 * builds the graph on first use, enters a wanted start state and calls Settle. Settle takes queued
 * transitions, enters actions and reports finished states until nothing changes. A hook may call
 * back into the graph: Run does not nest, so events sent by the hook wait in pending for the
 * Settle loop around it. A visit that differs after a hook tells that the state was left
 * meanwhile.
 */
#include "engine/graph/BehaviourGraph.h"

#include "engine/base/Faults.h"
#include "engine/graph/GraphContext.h"
#include "engine/resources/Assets.h"
#include "engine/resources/ContentCheck.h"

namespace engine {
namespace {

/// More in one go means states that hand over to each other without ever waiting.
constexpr int kMostTransitions = 100;

const Register<BehaviourGraph> kRegistered;

const ContentCheck kChartsLoad([] {
    for (const std::string& path : Assets::List("", ".graph")) Resources::Load<GraphChart>(path);
});
const ContentCheck kGraphsFit([](Node& node) {
    for (const Ref<BehaviourGraph> graph : node.GetAll<BehaviourGraph>()) graph->Check();
});

}  // namespace

void BehaviourGraph::Describe(Type<BehaviourGraph>& type) {
    type.Field("chart", &BehaviourGraph::chart)
        .Field("values", &BehaviourGraph::values)
        .Field("restartOnEnable", &BehaviourGraph::restartOnEnable)
        .Method("SendEvent", &BehaviourGraph::SendEvent);
}

GraphVariable* BehaviourGraph::FindVariable(std::string_view name) {
    Build();
    const auto found = std::ranges::find(variables, name, &GraphVariable::name);
    return found == variables.end() ? nullptr : &*found;
}

GraphVariable* BehaviourGraph::FindVariable(std::string_view name, Kind kind) {
    GraphVariable* const variable = FindVariable(name);
    return variable && variable->kind == kind ? variable : nullptr;
}

bool BehaviourGraph::Set(std::string_view name, Kind kind, const Value& value) {
    GraphVariable* const variable = FindVariable(name, kind);
    if (variable) variable->value = value;
    return variable != nullptr;
}

void BehaviourGraph::SendEvent(std::string_view event) { Post({std::string(event), std::nullopt}); }

void BehaviourGraph::Stop() {
    // With wantsStart false and the state emptied, Post drops an event sent from an exit hook.
    wantsStart = false;
    LeaveState();
    pending.clear();
}

void BehaviourGraph::Restart() {
    Stop();
    wantsStart = true;
}

std::string_view BehaviourGraph::StateName() const { return state ? chart->states[*state].name : std::string_view(); }

void BehaviourGraph::Check() {
    Build();
    for (std::size_t i = 0; i < actions.size(); ++i) {
        for (const std::unique_ptr<GraphAction>& action : actions[i]) {
            Guarded(node->Path() + ", state " + chart->states[i].name, [&] { action->Check(); });
        }
    }
}

void BehaviourGraph::OnEnabled() {
    if (restartOnEnable || !state) Restart();
}

void BehaviourGraph::OnDisabled() {
    if (restartOnEnable) Stop();
}

void BehaviourGraph::Step() {
    if (!paused) Run(true);
}

void BehaviourGraph::Build() {
    // isBuilt is set before the work, because reading a $name field calls FindVariable, which
    // calls Build again. Without a chart it stays false, so a chart can still be given later.
    // Variables are built before the actions, which keep pointers to them.
    if (!chart || std::exchange(isBuilt, true)) return;
    GraphContext context(*this);
    BuildVariables(context);
    const std::string where = node->Path();
    for (const GraphChart::State& source : chart->states) {
        Actions& made = actions.emplace_back();
        for (const XmlElement& element : source.actions) Guarded(where, [&] { made.push_back(MakeAction(element, context)); });
    }
}

void BehaviourGraph::BuildVariables(ReadContext& context) {
    const std::string where = node->Path();
    StringMap<std::string> given;
    for (const std::string& text : values) {
        const GraphChart::Setting setting = GraphChart::Setting::Parse(text);
        given[setting.name] = setting.value;
    }
    for (const GraphChart::Variable& source : chart->variables) {
        GraphVariable& variable = variables.emplace_back(GraphVariable{source.name, source.kind, {}});
        const auto own = given.extract(source.name);
        // A zero of the right kind goes in first: if the text cannot be read, the variable still
        // holds a value of its kind.
        variable.AssignText({}, context);
        Guarded(where, [&] { variable.AssignText(own ? own.mapped() : source.initial, context); });
    }
    for (const auto& [name, value] : given) Faults::Report(where + ": the graph has no variable " + name);
}

std::unique_ptr<GraphAction> BehaviourGraph::MakeAction(const XmlElement& element, ReadContext& context) {
    const ActionType& type = *ActionType::Find(element.name);
    std::unique_ptr<GraphAction> action = type.create();
    action->graph = this;
    // The table's fields are located from the address of the whole action.
    ReadXmlFields(element, type.fields(), dynamic_cast<void*>(action.get()), {false, {}, &context});
    return action;
}

void BehaviourGraph::Post(PendingEvent event) {
    if (!IsActiveAndEnabled() || !chart || (!state && !wantsStart)) return;
    // What the start state does at once comes before an event from outside.
    if (wantsStart) Run(false);
    pending.push_back(std::move(event));
    Run(false);
}

void BehaviourGraph::Run(bool withStep) {
    if (!chart || std::exchange(isRunning, true)) return;
    Build();
    if (std::exchange(wantsStart, false)) state = chart->start;
    // A transition in Settle raises visit, and the new state's actions then wait for the next
    // step. Entering the start state leaves visit as it was, so its actions are entered and
    // stepped in one go.
    const unsigned visitBefore = visit;
    Settle();
    if (withStep && visit == visitBefore) StepActions();
    isRunning = false;
}

void BehaviourGraph::Settle() {
    // One change per round, since each hook may send an event, stop the graph or disable the node.
    // Transitions come first, so an event sent from one action's OnEnter can leave the state
    // before the next action is entered.
    for (int transitions = 0; state && IsActiveAndEnabled();) {
        if (const std::optional<int> target = TakeTransition()) {
            if (++transitions > kMostTransitions) {
                Faults::Report(node->Path() + ": the graph runs in circles through " + std::string(StateName()));
                return Stop();
            }
            // LeaveState raises visit by one. A Stop or Restart inside an exit hook raises it
            // again, say to 6 where 5 is expected, and the target is then not entered.
            const unsigned nextVisit = visit + 1;
            LeaveState();
            // An exit hook may have stopped the graph.
            if (visit == nextVisit) state = target;
        } else if (GraphAction* const action = NextToEnter()) {
            // Both flags are set before the hook, as OnEnter may call Send, which needs isEntered,
            // or Finish.
            action->isEntered = true;
            action->isFinished = false;
            RunHook(*action, &GraphAction::OnEnter);
        } else if (!ReportFinished()) {
            return;
        }
    }
}

void BehaviourGraph::StepActions() {
    if (!state) return;
    const unsigned thisVisit = visit;
    const bool isSequence = chart->states[*state].isSequence;
    for (const std::unique_ptr<GraphAction>& action : actions[*state]) {
        if (!action->isEntered || action->isFinished) continue;
        RunHook(*action, &GraphAction::Step);
        // Settling after each action lets a transition take effect before the next one steps. In a
        // sequence, an action entered here gets its first Step in the next frame.
        Settle();
        if (isSequence || visit != thisVisit || !IsActiveAndEnabled()) return;
    }
}

std::optional<int> BehaviourGraph::TakeTransition() {
    // Events without a target are dropped. With A, B and C queued and only B leading on, A goes, B
    // is taken, and C stays for the state entered next.
    while (!pending.empty()) {
        const std::optional<int> target = TargetOf(pending.front());
        pending.erase(pending.begin());
        if (target) return target;
    }
    return std::nullopt;
}

std::optional<int> BehaviourGraph::TargetOf(const PendingEvent& event) const {
    if (event.visit && event.visit != visit) return std::nullopt;
    // The state's own entry wins even without a target, so it can switch off a transition from any
    // state.
    for (const GraphChart::Transitions* transitions : {&chart->states[*state].transitions, &chart->fromAnyState}) {
        const auto found = transitions->find(event.name);
        if (found != transitions->end()) return found->second;
    }
    // Only an action's own event may name a state directly; SendEvent needs a transition.
    return event.visit ? chart->FindState(event.name) : std::nullopt;
}

GraphAction* BehaviourGraph::NextToEnter() const {
    for (const std::unique_ptr<GraphAction>& action : actions[*state]) {
        if (!action->isEntered) return action.get();
        if (!action->isFinished && chart->states[*state].isSequence) break;
    }
    return nullptr;
}

bool BehaviourGraph::ReportFinished() {
    const auto isDone = [](const auto& action) { return action->isEntered && action->isFinished; };
    // A state without actions counts as finished once entered, as all_of is true for an empty
    // list.
    if (hasReportedFinished || !std::ranges::all_of(actions[*state], isDone)) return false;
    hasReportedFinished = true;
    if (!chart->Knows(GraphChart::kFinished)) return false;
    pending.push_back({std::string(GraphChart::kFinished), visit});
    return true;
}

void BehaviourGraph::LeaveState() {
    ++visit;
    hasReportedFinished = false;
    // The state and each isEntered are cleared before the hook runs, so a Stop from OnExit runs no
    // exit hook twice, and a Send from it does nothing.
    const std::optional<int> left = std::exchange(state, std::nullopt);
    if (!left) return;
    for (const std::unique_ptr<GraphAction>& action : actions[*left]) {
        if (std::exchange(action->isEntered, false)) RunHook(*action, &GraphAction::OnExit);
    }
}

void BehaviourGraph::RunHook(GraphAction& action, void (GraphAction::*hook)()) {
    try {
        (action.*hook)();
    } catch (...) {
        // An action that throws counts as finished, so it is not stepped again and does not keep
        // its state from finishing.
        action.Finish();
        Faults::ReportCurrentException(node ? "the graph of " + node->Path() : "a graph");
    }
}

}  // namespace engine
