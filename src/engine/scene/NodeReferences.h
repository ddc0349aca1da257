#pragma once
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

/// Resolves the references that content writes (docs/content.md), as seen from one node of a file.
class NodeReferences final : public ReadContext {
public:
    /// Without nodes, only templates can be named.
    NodeReferences(Ref<Node> origin, Ref<Node> root) : origin(origin), root(root) {}

    /// The path "^" stands for the nearest node that has the class named after it.
    Ref<Object> Resolve(std::string_view reference, bool (*accepts)(const Object&)) override;

private:
    Ref<Node> FindNode(std::string_view path) const;
    Ref<Node> FindNearest(std::string_view name) const;
    Ref<Node> FindCarrier(const TypeInfo& type) const;

    Ref<Node> origin;
    Ref<Node> root;
};

}  // namespace engine
