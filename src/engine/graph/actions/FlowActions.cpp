// The built-in actions that wait, decide, count and call.
#include "engine/animation/Clause.h"
#include "engine/graph/BehaviourGraph.h"
#include "engine/graph/actions/Operand.h"
#include "engine/math/Random.h"
#include "engine/resources/Assets.h"

namespace engine {
namespace {

/// Waits `seconds`, or a random time between that and `upTo`.
class WaitAction : public GraphAction {
public:
    static void Describe(Type<WaitAction>& type) {
        type.Field("seconds", &WaitAction::seconds).Field("upTo", &WaitAction::upTo).Field("then", &WaitAction::then);
    }

private:
    // The times are read anew at each entry, so a state entered again waits in full, with a fresh
    // draw when `upTo` is given.
    void OnEnter() override { left = upTo.IsNone() ? seconds.Get() : Random::Float(seconds.Get(), upTo.Get()); }

    void Step() override {
        left -= Delta();
        // Waiting 0.05 with steps of 0.02 leaves 0.03, 0.01 and then -0.01, so the third step
        // sends and the overshoot is dropped. Even a wait of 0 sends from here, not from OnEnter.
        if (left > 0) return;
        Send(then);
        Finish();
    }

    Var<float> seconds, upTo;
    GraphEvent then;
    float left = 0;
};

/// Sends one of several events at random.
class BranchAction : public GraphAction {
public:
    static void Describe(Type<BranchAction>& type) {
        type.Field("events", &BranchAction::events).Field("weights", &BranchAction::weights);
    }

private:
    void OnEnter() override {
        // Events without a weight get 1, and weights beyond the last event are cut off so that
        // they don't swell the total: three events with the single weight 2 get 2, 1, 1.
        weights.resize(events.size(), 1.0f);
        float total = 0;
        for (const Var<float>& weight : weights) total += weight.Get();
        float draw = Random::Float(0, total);
        const GraphEvent* chosen = nullptr;
        // Walks along the weights until the draw is used up. Weights 2, 0, 1 and a draw of 2.5
        // leave 0.5, 0.5 and -0.5, which picks the third event. A weight of 0 is passed over even
        // if the draw lands on its edge, and if rounding leaves a rest at the end, the last event
        // with a weight above 0 stands.
        for (std::size_t i = 0; i < events.size() && draw >= 0; ++i) {
            if (weights[i].Get() > 0) chosen = &events[i];
            draw -= weights[i].Get();
        }
        // Null when there are no events or no weight is above 0; the action then ends without
        // sending.
        if (chosen) Send(*chosen);
        Finish();
    }

    std::vector<GraphEvent> events;
    std::vector<Var<float>> weights;
};

/// Comparisons that must all hold.
class Condition {
public:
    // True when there are no tests. Operands are read at each call, so variables count with their
    // present values, and one that no longer reads as a number counts as 0.
    bool Holds() const {
        return std::ranges::all_of(tests, [](const Test& test) {
            return Compare(test.left.Number().value_or(0), test.comparison, test.right.Number().value_or(0));
        });
    }

    void Read(std::string_view text, ReadContext& context) {
        for (const Clause& clause : Clause::ParseAll(text)) {
            Test& test = tests.emplace_back();
            test.left.Read(clause.left, context);
            test.comparison = clause.comparison;
            test.right.Read(clause.right, context);
            // Thrown while the content is read, so a variable must by then hold something that
            // counts as a number.
            if (!test.left.Number() || !test.right.Number()) throw ContentError("expected numbers, flags or $variables");
        }
    }

private:
    struct Test {
        Operand left, right;
        Comparison comparison = Comparison::Equal;
    };

    std::vector<Test> tests;
};

/// Sends one event or the other, once.
class TestAction : public GraphAction {
public:
    static void Describe(Type<TestAction>& type) {
        type.Field("if", &TestAction::condition).Field("then", &TestAction::then).Field("else", &TestAction::otherwise);
    }

private:
    void OnEnter() override {
        Send(condition.Holds() ? then : otherwise);
        Finish();
    }

    Condition condition;
    GraphEvent then, otherwise;
};

/// Tests in every frame until the condition holds.
class UntilAction : public GraphAction {
public:
    static void Describe(Type<UntilAction>& type) {
        type.Field("if", &UntilAction::condition).Field("then", &UntilAction::then);
    }

private:
    // Tests on entry too, so that a condition that already holds need not wait for the next step.
    void OnEnter() override { Step(); }

    void Step() override {
        if (!condition.Holds()) return;
        Send(then);
        Finish();
    }

    Condition condition;
    GraphEvent then;
};

/// Writes a variable: `to`, or a random number between that and `upTo`; then times `times`, plus `add`.
class SetAction : public GraphAction {
public:
    static void Describe(Type<SetAction>& type) {
        type.Field("variable", &SetAction::variable).Field("to", &SetAction::to).Field("upTo", &SetAction::upTo).Field("times", &SetAction::times).Field("add", &SetAction::add);
    }

private:
    void OnEnter() override {
        Check();
        GraphVariable& written = *variable.Variable();
        // Without `to` the old value stays, so that `times` and `add` can work on it.
        if (!to.Get().IsEmpty()) written.Assign(to.Get());
        if (!upTo.IsNone()) written.Assign(Draw(written));
        // Works on what the lines above wrote: with `to` 4, `times` 2 and `add` 3 the result is
        // 11; without `to`, an old value of 5 gives 13. Skipped when both are none, since it would
        // turn a text or a reference into a number.
        if (!times.IsNone() || !add.IsNone()) written.Assign(variable.Number().value_or(0) * times.GetOr(1) + add.Get());
        Finish();
    }

    void Check() const override {
        if (!variable.Variable()) throw ContentError("Set needs variable=\"$name\"");
    }

    float Draw(const GraphVariable& written) const {
        const float low = to.Number().value_or(0);
        if (written.kind != GraphVariable::Kind::Int) return Random::Float(low, upTo.Get());
        return static_cast<float>(Random::Int(RoundToInt(low), RoundToInt(upTo.Get()) + 1));
    }

    Operand variable, to;
    Var<float> upTo, times, add;
};

/// Sends an event to every graph of a node.
class SendAction : public GraphAction {
public:
    static void Describe(Type<SendAction>& type) {
        type.Field("event", &SendAction::event).Field("on", &SendAction::on);
    }

private:
    void OnEnter() override {
        // Comes first so that the action is finished even when there is no node.
        Finish();
        const Ref<Node> node = NodeOrOwner(on);
        if (!node) return;
        for (const Ref<BehaviourGraph> graph : node->GetAll<BehaviourGraph>()) {
            if (graph) graph->SendEvent(event.Get());
        }
    }

    Var<std::string> event;
    Var<Ref<Node>> on;
};

/// Calls a method of a component, or of the first component of a node that has it.
class CallAction : public GraphAction {
public:
    static void Describe(Type<CallAction>& type) {
        type.Field("method", &CallAction::method).Field("on", &CallAction::on).Field("argument", &CallAction::argument).Field("store", &CallAction::store).Field("everyFrame", &CallAction::everyFrame);
    }

private:
    void OnEnter() override {
        if (!everyFrame) Finish();
        Step();
    }

    void Step() override {
        Object* const receiver = Receiver();
        if (!receiver) return;
        // The method needs no null check, as Receiver returns only objects on which it found one.
        const Value result = TypeInfo::Of(*receiver).FindMethod(method)->Call(*receiver, argument.Get());
        if (store.Variable()) store.Variable()->Assign(result);
    }

    // Called for its exception alone. A null receiver passes, since the variable may be filled by
    // the time of the call.
    void Check() const override { Receiver(); }

    /// Null when `on` is a variable that holds nothing.
    Object* Receiver() const {
        const Ref<Object> target = on.GetOr(Owner());
        if (!target) return nullptr;
        if (const Ref<Node> node = target.As<Node>()) {
            // Components are tried in list order and the first with the method wins; if none has
            // it, the node itself is tried below.
            for (const std::unique_ptr<Component>& component : node->ComponentList()) {
                if (component->GetType().FindMethod(method)) return component.get();
            }
        }
        if (!TypeInfo::Of(*target).FindMethod(method)) throw ContentError("nothing has the method " + method);
        return target.Pointer();
    }

    std::string method;
    Var<Ref<Object>> on;
    Operand argument, store;
    bool everyFrame = false;
};

const RegisterAction<WaitAction> kWait("Wait");
const RegisterAction<BranchAction> kBranch("Branch");
const RegisterAction<TestAction> kTest("Test");
const RegisterAction<UntilAction> kUntil("Until");
const RegisterAction<SetAction> kSet("Set");
const RegisterAction<SendAction> kSend("Send");
const RegisterAction<CallAction> kCall("Call");

}  // namespace
}  // namespace engine
