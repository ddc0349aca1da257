/*
 * Turns the XML of a chart into a GraphChart and rejects names that lead nowhere. ReadChart takes
 * the variables first, then the states, and the transitions last, because they hold states by
 * index and may point to one further down. Actions stay XML here, checked only for a known name;
 * each BehaviourGraph makes its own from them.
 */
#include "engine/graph/GraphChart.h"

#include "engine/animation/ChartXml.h"
#include "engine/graph/GraphAction.h"

namespace engine {
namespace {

using Kind = GraphVariable::Kind;

constexpr std::string_view kExtension = ".graph";
constexpr std::pair<std::string_view, Kind> kDeclarations[] = {
    {"floats", Kind::Float},   {"ints", Kind::Int},   {"bools", Kind::Bool},     {"texts", Kind::Text},
    {"vectors", Kind::Vector}, {"nodes", Kind::Node}, {"objects", Kind::Object},
};

void ReadVariables(const XmlElement& root, GraphChart& chart) {
    for (const auto& [attribute, kind] : kDeclarations) {
        for (const std::string& entry : Words(root.Get<std::string>(attribute), ",")) {
            const GraphChart::Setting setting = GraphChart::Setting::Parse(entry);
            // The last declaration of a name wins, whatever its kind, so names stay unique. With
            // speed=1 in floats and speed=3 in ints, only the Int variable with 3 remains, as
            // kDeclarations lists ints later.
            std::erase_if(chart.variables, [&](const auto& other) { return other.name == setting.name; });
            chart.variables.push_back({setting.name, kind, setting.value});
        }
    }
}

int StateNamed(const XmlElement& element, const GraphChart& chart, const std::string& name) {
    const std::optional<int> found = chart.FindState(name);
    if (!found) element.Fail("there is no state " + name);
    return *found;
}

GraphChart::Transitions ReadTransitions(const XmlElement& parent, const GraphChart& chart) {
    GraphChart::Transitions transitions;
    for (const XmlElement& child : parent.children) {
        if (child.name != "On") continue;
        ExpectAttributes(child, {"event", "to"});
        const std::string* to = child.Find("to");
        // An On without a to attribute still gets an entry; in a state, it hides the transition
        // from any state for that event.
        transitions.emplace(child.Require("event"), to ? std::optional(StateNamed(child, chart, *to)) : std::nullopt);
    }
    // The next attribute is a short form for an On element with the event Finished.
    if (const std::string next = parent.Get<std::string>("next"); !next.empty()) {
        transitions.emplace(GraphChart::kFinished, StateNamed(parent, chart, next));
    }
    return transitions;
}

GraphChart::State ReadState(const XmlElement& element) {
    ExpectAttributes(element, {"name", "replace", "next", "sequence"});
    GraphChart::State state;
    state.name = element.Require("name");
    state.isSequence = element.Get("sequence", false);
    for (const XmlElement& child : element.children) {
        if (child.name == "On") continue;
        // Checked while loading, because BehaviourGraph::MakeAction uses the result of the same
        // lookup without testing it.
        if (!ActionType::Find(child.name)) child.Fail("there is no action " + child.name);
        state.actions.push_back(child);
    }
    return state;
}

std::shared_ptr<GraphChart> ReadChart(const XmlElement& file) {
    const XmlElement root = WithBase(file, kExtension, {"floats", "ints", "bools", "texts", "vectors", "nodes", "objects"});
    ExpectAttributes(root, {"extends", "start", "floats", "ints", "bools", "texts", "vectors", "nodes", "objects"});
    auto chart = std::make_shared<GraphChart>();
    ReadVariables(root, *chart);
    for (const XmlElement& child : root.children) {
        if (child.name == "On") continue;
        if (child.name != "State") child.Fail("expected State or On");
        if (chart->FindState(child.Require("name"))) child.Fail("two states have this name");
        chart->states.push_back(ReadState(child));
    }
    // With at least one state, the default start of 0, the first State element, is a valid index.
    if (chart->states.empty()) root.Fail("expected a State");
    if (const std::string* start = root.Find("start")) chart->start = StateNamed(root, *chart, *start);

    chart->fromAnyState = ReadTransitions(root, *chart);
    // The first pass added one state for each State element, in the same order, so the iterator
    // keeps step with the elements. No state may be added during this loop, or the iterator would
    // become invalid.
    auto state = chart->states.begin();
    for (const XmlElement& child : root.children) {
        if (child.name == "State") (state++)->transitions = ReadTransitions(child, *chart);
    }
    return chart;
}

}  // namespace

GraphChart::Setting GraphChart::Setting::Parse(std::string_view text) {
    // Only the first sign splits: "a = b=c" gives a and b=c. Without a sign, substr takes the
    // whole text as the name, and the value must be set to empty apart, because npos + 1 wraps to
    // 0 and would repeat the name.
    const std::size_t sign = text.find('=');
    return {std::string(Trim(text.substr(0, sign))), std::string(sign == text.npos ? "" : Trim(text.substr(sign + 1)))};
}

std::shared_ptr<GraphChart> GraphChart::LoadResource(std::string_view path) {
    const std::optional<XmlElement> file = XmlElement::Load(path, kExtension);
    return file ? ReadChart(*file) : nullptr;
}

std::shared_ptr<GraphChart> GraphChart::Parse(std::string_view xml) { return ReadChart(XmlElement::Parse(xml, "Graph")); }

std::optional<int> GraphChart::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    if (found == states.end()) return std::nullopt;
    return static_cast<int>(found - states.begin());
}

bool GraphChart::Knows(std::string_view event) const {
    return fromAnyState.contains(event) ||
           std::ranges::any_of(states, [event](const State& state) { return state.transitions.contains(event); });
}

}  // namespace engine
