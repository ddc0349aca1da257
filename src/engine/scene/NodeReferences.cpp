/*
 * Turns a textual reference into the object it names. Resolve splits the text at the first colon:
 * the part before it leads to a node, through FindCarrier for "^" with a class and FindNode
 * otherwise, and the part after it names a class and a place. Pick then chooses the node itself or
 * one of its components. Empty text or "-" gives none, while a reference that leads nowhere throws
 * a ContentError.
 */
#include "engine/scene/NodeReferences.h"

#include <fmt/core.h>

#include "engine/resources/Assets.h"
#include "engine/scene/Templates.h"

namespace engine {
namespace {

/// The node itself counts first, then its components.
Ref<Object> Pick(Node& node, bool (*accepts)(const Object&), int skipped) {
    if (accepts(node)) return &node;
    for (const auto& component : node.ComponentList()) {
        // `skipped` drops only when a component is accepted: with 1, the first match lowers it to
        // 0 and the second is returned. The count does not apply to the node itself.
        if (accepts(*component) && skipped-- == 0) return component.get();
    }
    return nullptr;
}

Ref<Node> FindCarrierBelow(Node& node, const TypeInfo& type) {
    if (Pick(node, type.matches, 0)) return &node;
    for (const auto& child : node.ChildList()) {
        if (const Ref<Node> found = FindCarrierBelow(*child, type)) return found;
    }
    return nullptr;
}

}  // namespace

Ref<Object> NodeReferences::Resolve(std::string_view reference, bool (*accepts)(const Object&)) {
    reference = Trim(reference);
    if (reference.empty() || reference == "-") return nullptr;

    const std::size_t colon = reference.find(':');
    const std::string_view path = reference.substr(0, colon);
    const TypeInfo* type = nullptr;
    int place = 0;
    if (colon != reference.npos) {
        const std::vector<std::string> classAndPlace = Words(reference.substr(colon + 1), "[]");
        type = classAndPlace.empty() ? nullptr : TypeInfo::Find(classAndPlace.front());
        if (!type) throw ContentError(fmt::format("\"{}\" names no registered class", reference));
        // A place that is not a number becomes -1, which selects no component.
        if (classAndPlace.size() > 1) place = ParseInt(classAndPlace[1]).value_or(-1);
    }

    const Ref<Node> node = path == "^" && type ? FindCarrier(*type) : FindNode(path);
    if (!node) throw ContentError(fmt::format("nothing was found at \"{}\"", reference));
    const Ref<Object> found = Pick(*node, type ? type->matches : accepts, place);
    // The class named in the text may be registered and present, yet not be what the caller
    // accepts, so the result is tested again.
    if (!found || !accepts(*found)) throw ContentError(fmt::format("\"{}\" has no component that fits", reference));
    return found;
}

Ref<Node> NodeReferences::FindNode(std::string_view path) const {
    if (path.starts_with('@')) return Templates::Load(path.substr(1));
    // An empty path has no steps and gives this start node. "/A" is a child A of the root, not the
    // root itself.
    Ref<Node> node = path.starts_with('/') ? root : origin;
    for (const std::string& step : Words(path, "/")) {
        if (!node) break;
        if (step.starts_with('#')) {
            // The search starts from the node reached so far, so a temporary resolver is made with
            // that node as its origin.
            node = NodeReferences(node, root).FindNearest(step.substr(1));
        } else if (step != ".") {
            node = step == ".." ? node->Parent() : node->FindChild(step);
        }
    }
    return node;
}

Ref<Node> NodeReferences::FindNearest(std::string_view name) const {
    // Each round looks through everything below the scope, then at the scope's own name, before
    // climbing to the parent. A match below therefore wins over an ancestor of the same name.
    for (Ref<Node> scope = origin; scope; scope = scope->Parent()) {
        if (const Ref<Node> found = scope->FindDescendant(name)) return found;
        if (scope->Name() == name) return scope;
    }
    return nullptr;
}

Ref<Node> NodeReferences::FindCarrier(const TypeInfo& type) const {
    // The origin and its parents come first. Only if none of them carries the class is the whole
    // tree under the root searched, depth first.
    for (Ref<Node> node = origin; node; node = node->Parent()) {
        if (Pick(*node, type.matches, 0)) return node;
    }
    return root ? FindCarrierBelow(*root, type) : nullptr;
}

}  // namespace engine
