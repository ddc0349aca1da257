/*
 * Converts values and content text to the kind of a graph variable, and reads the fields of
 * actions that name a variable or an event. Assign and AssignText both use the kind as an index
 * into kRules, so the stored value keeps the variable's type whatever was passed in.
 */
#include "engine/graph/GraphVariable.h"

#include "engine/graph/GraphContext.h"
#include "engine/resources/Assets.h"

namespace engine {
namespace {

template <class T>
Value Converted(const Value& value, const std::string& name) {
    const std::optional<T> converted = value.To<T>();
    if (!converted) throw std::invalid_argument("the value does not fit the graph variable " + name);
    return *converted;
}

template <class T>
Value ReadAs(std::string_view text, ReadContext& context) {
    return text.empty() ? T{} : detail::ReadConstant<T>(text, context);
}

// The two functions for one kind. A new kind needs its row in kRules at the position it has in the
// enum.
struct KindRules {
    Value (*convert)(const Value&, const std::string&);
    Value (*read)(std::string_view, ReadContext&);
};

template <class T>
constexpr KindRules kRulesOf{Converted<T>, ReadAs<T>};

/// In the order of GraphVariable::Kind.
constexpr KindRules kRules[] = {kRulesOf<float>, kRulesOf<int>,       kRulesOf<bool>,       kRulesOf<std::string>,
                                kRulesOf<Vec3>,  kRulesOf<Ref<Node>>, kRulesOf<Ref<Object>>};

}  // namespace

void GraphVariable::Assign(const Value& newValue) { value = kRules[static_cast<int>(kind)].convert(newValue, name); }

void GraphVariable::AssignText(std::string_view text, ReadContext& context) {
    value = kRules[static_cast<int>(kind)].read(text, context);
}

GraphVariable* detail::ReadVariable(std::string_view text, ReadContext& context) {
    if (!text.starts_with('$')) return nullptr;
    // FindVariable calls Build, which returns at once while the actions are being read; the
    // variables are complete by then.
    GraphVariable* const variable = GraphContext::Of(context).graph.FindVariable(text.substr(1));
    if (!variable) throw ContentError("the variable " + std::string(text) + " is not declared");
    return variable;
}

void detail::ThrowWrongKind(const GraphVariable& variable) {
    throw ContentError("the variable $" + variable.name + " is of another kind");
}

void GraphEvent::Read(std::string_view text, ReadContext& context) {
    name = text;
    const GraphChart& chart = *GraphContext::Of(context).graph.chart;
    // A state's name is accepted too, because TargetOf lets an action's own event go straight to a
    // state.
    if (!name.empty() && !chart.Knows(name) && !chart.FindState(name)) {
        throw ContentError(name + " is neither a state nor an event that the graph listens for");
    }
}

}  // namespace engine
