/*
 * Implements the node tree: finding nodes, moving them between parents, switching them on and off,
 * and searching or messaging their components. Changes of structure are handed to SceneTree, and
 * creation, activation, reparenting and adding a component end with SceneTree::Refresh. Component
 * searches and message delivery share Visit, which covers one node, its parents or its subtree and
 * stops as soon as the visitor answers true.
 */
#include "engine/scene/Node.h"

#include <fmt/core.h>

#include "engine/scene/SceneTree.h"

namespace engine {
namespace {

const Register<Node> kRegistered;

/// Visits the active nodes depth first, until `visit` answers true.
template <class Visitor>
bool WalkActive(const SceneTree::NodeList& nodes, const Visitor& visit) {
    // An inactive node is skipped together with everything below it. The true answer passes up
    // through each any_of, which ends the whole walk.
    return std::ranges::any_of(nodes, [&](const auto& node) {
        return node->IsActive() && (visit(*node) || WalkActive(node->ChildList(), visit));
    });
}

/// Tries every node of a repeated name.
Node* Follow(const SceneTree::NodeList& nodes, std::string_view path) {
    // "A/B" compares "A" here and follows "B" among the children. Without a slash, find gives npos
    // and substr(0, npos) is the whole name. Activity is not looked at, so callers that care test
    // the result.
    const std::size_t slash = path.find('/');
    for (const auto& node : nodes) {
        if (node->Name() != path.substr(0, slash)) continue;
        if (slash == path.npos) return node.get();
        if (Node* found = Follow(node->ChildList(), path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace

void Node::Describe(Type<Node>& type) {
    type.Method("SetActive", &Node::SetActive).Method("Destroy", &Node::Destroy).Method("SetAsLastSibling", &Node::SetAsLastSibling);
}

// Defaulted here because Node.h only declares Component, and destroying the component list needs
// the complete type.
Node::Node() = default;

Node::~Node() = default;

Ref<Node> Node::Create(std::string_view name, Ref<Node> parent) {
    Node& node = SceneTree::NewNode(name, parent.Pointer());
    SceneTree::Refresh(node);
    return &node;
}

Ref<Node> Node::Find(std::string_view nameOrPath) {
    if (nameOrPath.starts_with('/')) {
        Node* const node = Follow(SceneTree::Roots(), nameOrPath.substr(1));
        return node && node->active ? node : nullptr;
    }
    const std::size_t slash = nameOrPath.find('/');
    Node* found = nullptr;
    // The first name of the path may match an active node at any depth. If the rest leads nowhere,
    // or to an inactive node, the walk goes on. `found` can then be left holding a rejected node,
    // which is why isFound decides the result.
    const bool isFound = WalkActive(SceneTree::Roots(), [&](Node& node) {
        if (node.name != nameOrPath.substr(0, slash)) return false;
        found = slash == nameOrPath.npos ? &node : Follow(node.children, nameOrPath.substr(slash + 1));
        return found && found->active;
    });
    return isFound ? found : nullptr;
}

Ref<Node> Node::FindWithTag(std::string_view tag) {
    Ref<Node> found;
    // The assignment runs only on a matching tag, and its own truth ends the walk.
    WalkActive(SceneTree::Roots(), [&](Node& node) { return node.tag == tag && (found = &node); });
    return found;
}

std::vector<Ref<Node>> Node::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<Node>> found;
    WalkActive(SceneTree::Roots(), [&](Node& node) {
        if (node.tag == tag) found.emplace_back(&node);
        return false;
    });
    return found;
}

std::string Node::Path() const { return parent ? parent->Path() + "/" + name : name; }

void Node::SetLayer(int newLayer) {
    // 0 to 31 are the bits a LayerMask has. Any other number leaves the layer as it was.
    if (newLayer == layer || newLayer < 0 || newLayer > 31) return;
    layer = newLayer;
    // PoseVersion also has to differ after a layer change, so the change is announced as a stale
    // pose.
    MarkPoseStale();
}

void Node::SetLayerWithChildren(int newLayer) {
    SetLayer(newLayer);
    for (const auto& child : children) child->SetLayerWithChildren(newLayer);
}

void Node::SetActive(bool value) {
    // exchange returns the old value, so setting the same state again causes no refresh.
    if (std::exchange(activeSelf, value) != value) SceneTree::Refresh(*this);
}

void Node::Destroy(float delay) {
    if (isTemplate) return Faults::Report(fmt::format("the template {} cannot be destroyed", Path()));
    SceneTree::DestroyLater(*this, delay);
}

void Node::DestroyNow() {
    Node* const nodes[] = {this};
    SceneTree::DestroyNow(nodes);
}

void Node::KeepAcrossScenes() { Root()->isKept = true; }

Ref<Node> Node::Root() const { return parent ? parent->Root() : Ref<Node>(this); }

void Node::SetParent(Ref<Node> newParent, KeepPose keep) {
    // Read before the move: afterwards the same calls would answer relative to the new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    if (!SceneTree::Move(*this, newParent.Pointer())) return;
    if (keep == KeepPose::World) {
        const Vec3 parentScale = parent ? parent->WorldScale() : Vec3::One();
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent scale of 2 becomes a local 3. On an axis where the
            // parent's scale is zero, subnormal or not finite, the division has no useful result
            // and the local scale stays.
            if (std::isnormal(parentScale[axis])) localScale[axis] = scale[axis] / parentScale[axis];
        }
        SetPosition(position);
        SetRotation(rotation);
    }
    SceneTree::Refresh(*this);
}

bool Node::IsInside(Ref<Node> ancestor) const { return ancestor == this || (parent && parent->IsInside(ancestor)); }

Ref<Node> Node::Child(int index) const { return index >= 0 && index < ChildCount() ? children[index].get() : nullptr; }

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> refs;
    refs.reserve(children.size());
    for (const auto& child : children) refs.emplace_back(child.get());
    return refs;
}

Ref<Node> Node::FindChild(std::string_view path) const { return Follow(children, path); }

Ref<Node> Node::FindDescendant(std::string_view descendantName) const {
    for (const auto& child : children) {
        if (child->name == descendantName) return child.get();
        if (const Ref<Node> found = child->FindDescendant(descendantName)) return found;
    }
    return nullptr;
}

int Node::SiblingIndex() const {
    const SceneTree::NodeList& siblings = SceneTree::Siblings(*this);
    // Compares the raw pointers inside the owning unique_ptrs.
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (IsDestroyed()) return;
    SceneTree::NodeList& siblings = SceneTree::Siblings(*this);
    const auto from = siblings.begin() + SiblingIndex();
    // Clamping to the last place lets SetAsLastSibling pass the largest int.
    const auto to = siblings.begin() + ClampInt(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from < to) {
        // Rotating moves one node and shifts those between by one place, keeping their order. In A
        // B C D, moving A to 2 gives B C A D, and moving D to 1 gives A D B C.
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void Node::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

Ref<Component> Node::Add(const TypeInfo& type) {
    Component& component = SceneTree::NewComponent(*this, type);
    // Taken before Refresh, so that the component itself is not touched again afterwards.
    const Ref<Component> added = &component;
    SceneTree::Refresh(component);
    return added;
}

template <class Visitor>
bool Node::Visit(Scope scope, Inactive inactive, const Visitor& visitor) const {
    // The starting node's own components are visited whatever its state. `inactive` only decides
    // which children are entered, and has no effect on the way up.
    if (std::ranges::any_of(components, [&](const auto& component) { return visitor(*component); })) return true;
    if (scope == Scope::Above) return parent && parent->Visit(scope, inactive, visitor);
    return scope == Scope::Below && std::ranges::any_of(children, [&](const auto& child) {
        // Tests activeSelf and not active, so a search that starts in a template or a switched-off
        // tree still reaches children that are themselves on.
        return (child->activeSelf || inactive == Inactive::Include) && child->Visit(scope, inactive, visitor);
    });
}

ObjectId Node::FindFirst(Scope scope, Inactive inactive, Test test) const {
    ObjectId found;
    Visit(scope, inactive, [&](const Component& component) {
        if (test(component)) found = component.Id();
        // An index of 0 means nothing was found yet, so the walk continues until a test succeeds.
        return found.index != 0;
    });
    return found;
}

std::vector<ObjectId> Node::FindAll(Scope scope, Inactive inactive, Test test) const {
    std::vector<ObjectId> found;
    Visit(scope, inactive, [&](const Component& component) {
        if (test(component)) found.push_back(component.Id());
        return false;
    });
    return found;
}

bool Node::Deliver(Scope scope, std::string_view method, const Value& argument, Receiver receiver) {
    // Receivers are gathered before the first call because a called method may change the tree,
    // which must not happen during Visit. A receiver destroyed by an earlier call is skipped
    // through its Ref.
    std::vector<std::pair<Ref<Component>, const MethodInfo*>> receivers;
    Visit(scope, Inactive::Skip, [&](const Component& component) {
        const MethodInfo* info = component.GetType().FindMethod(method);
        // Visit also passes the starting node and parents that are inactive, so activity in the
        // hierarchy is checked for each component here.
        if (info && component.node && component.node->active) receivers.emplace_back(&component, info);
        return false;
    });
    for (const auto& entry : receivers) {
        if (entry.first) SceneTree::Call(*entry.first, method, [&] { entry.second->Call(*entry.first, argument); });
    }
    if (receivers.empty() && receiver == Receiver::Required) {
        Faults::Report(fmt::format("nothing on {} receives {}", Path(), method));
    }
    return !receivers.empty();
}

bool Node::Send(std::string_view method, const Value& argument, Receiver receiver) { return Deliver(Scope::Self, method, argument, receiver); }

bool Node::SendUp(std::string_view method, const Value& argument, Receiver receiver) { return Deliver(Scope::Above, method, argument, receiver); }

bool Node::SendDown(std::string_view method, const Value& argument, Receiver receiver) { return Deliver(Scope::Below, method, argument, receiver); }

}  // namespace engine
