/*
 * Connects actions to the graph that owns them, and keeps the table from action names to the
 * functions that make and describe them.
 */
#include "engine/graph/GraphAction.h"

#include "engine/clocks/Clock.h"
#include "engine/clocks/Time.h"
#include "engine/graph/BehaviourGraph.h"

namespace engine {
namespace {

StringMap<ActionType>& ActionTypes() {
    // Made on first use, because RegisterAction constants in other .cpp files may be initialised
    // before the statics of this one.
    static StringMap<ActionType> types;
    return types;
}

}  // namespace

void GraphAction::Send(const GraphEvent& event) const {
    if (event && isEntered) graph->Post({event.name, graph->visit});
}

Ref<Node> GraphAction::Owner() const { return graph->node; }

float GraphAction::Delta() const { return Time::Delta() * Timeline::ScaleOf(*graph->node); }

const ActionType* ActionType::Find(std::string_view name) {
    const auto found = ActionTypes().find(name);
    return found == ActionTypes().end() ? nullptr : &found->second;
}

void ActionType::Add(std::string_view name, ActionType type) { ActionTypes().emplace(name, type); }

}  // namespace engine
