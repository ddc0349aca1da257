#pragma once
// Internal to the graphs.
#include "engine/graph/BehaviourGraph.h"
#include "engine/scene/NodeReferences.h"

namespace engine {

/// What the fields of actions are read against: one graph, with its variables and the nodes around it.
class GraphContext final : public ReadContext {
public:
    explicit GraphContext(BehaviourGraph& graph) : graph(graph), nodes(graph.node, graph.node) {}

    /// Throws when an action's field is read anywhere else.
    static GraphContext& Of(ReadContext& context) { return dynamic_cast<GraphContext&>(context); }

    Ref<Object> Resolve(std::string_view path, bool (*accepts)(const Object&)) override {
        return nodes.Resolve(path, accepts);
    }

    BehaviourGraph& graph;

private:
    NodeReferences nodes;
};

}  // namespace engine
