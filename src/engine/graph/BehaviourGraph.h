#pragma once
#include <string>
#include <vector>

#include "engine/graph/GraphAction.h"
#include "engine/graph/GraphChart.h"
#include "engine/scene/Component.h"

namespace engine {

/// Runs a chart of states and actions on its node; a node may carry several. Once enabled, it enters the start state
/// at its next step or event. Its variables can be used at any time, and keep their values when it restarts.
class BehaviourGraph : public Component {
public:
    static void Describe(Type<BehaviourGraph>& type);

    std::shared_ptr<GraphChart> chart;  ///< fixed from the graph's first use
    std::vector<std::string> values;    ///< "name=value": initial values in place of the chart's
    bool restartOnEnable = true;        ///< else disabling only suspends the state
    bool paused = false;                ///< holds the steps; events still arrive

    /// Null when the graph has no such variable.
    GraphVariable* FindVariable(std::string_view name);
    GraphVariable* FindVariable(std::string_view name, GraphVariable::Kind kind);

    /// These do nothing, and return false, without a variable of that name and kind.
    bool SetFloat(std::string_view name, float value) { return Set(name, Kind::Float, value); }
    bool SetInt(std::string_view name, int value) { return Set(name, Kind::Int, value); }
    bool SetBool(std::string_view name, bool value) { return Set(name, Kind::Bool, value); }
    bool SetVector(std::string_view name, Vec3 value) { return Set(name, Kind::Vector, value); }
    bool SetNode(std::string_view name, Ref<Node> value) { return Set(name, Kind::Node, value); }
    bool SetObject(std::string_view name, Ref<Object> value) { return Set(name, Kind::Object, value); }
    std::optional<float> GetFloat(std::string_view name) { return Read<float>(name, Kind::Float); }
    std::optional<bool> GetBool(std::string_view name) { return Read<bool>(name, Kind::Bool); }

    /// Takes the transition for that event, if there is one: at once, or when the running action's hook has returned.
    /// A disabled or stopped graph ignores it.
    void SendEvent(std::string_view event);
    /// Leaves the state. The graph stands still until it is restarted or enabled anew.
    void Stop();
    /// Leaves the state, and enters the start state at the next step or event.
    void Restart();
    /// Empty while no state is entered.
    std::string_view StateName() const;

    /// For the content check: reads every action and lets it check itself. Mistakes are faults.
    void Check();

private:
    friend class GraphAction;
    using Kind = GraphVariable::Kind;
    using Actions = std::vector<std::unique_ptr<GraphAction>>;

    struct PendingEvent {
        std::string name;
        std::optional<unsigned> visit;  ///< for an action's own event, which lapses when its state is left
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void Step() override;
    void OnTriggerEntered(Ref<Collider>) override { SendEvent("TriggerEntered"); }

    bool Set(std::string_view name, Kind kind, const Value& value);
    template <class T>
    std::optional<T> Read(std::string_view name, Kind kind) {
        const GraphVariable* variable = FindVariable(name, kind);
        return variable ? variable->value.To<T>() : std::nullopt;
    }

    void Build();
    void BuildVariables(ReadContext& context);
    std::unique_ptr<GraphAction> MakeAction(const XmlElement& element, ReadContext& context);
    void Post(PendingEvent event);
    void Run(bool withStep);
    void Settle();
    void StepActions();
    std::optional<int> TakeTransition();
    std::optional<int> TargetOf(const PendingEvent& event) const;
    GraphAction* NextToEnter() const;
    bool ReportFinished();
    void LeaveState();
    void RunHook(GraphAction& action, void (GraphAction::*hook)());

    std::vector<GraphVariable> variables;  ///< never resized once built: actions point into it
    std::vector<Actions> actions;          ///< by state
    std::vector<PendingEvent> pending;
    std::optional<int> state;
    unsigned visit = 0;  ///< changes whenever a state is left
    bool isBuilt = false;
    bool isRunning = false;
    bool wantsStart = true;
    bool hasReportedFinished = false;
};

}  // namespace engine
