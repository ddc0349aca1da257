/*
 * Keeps the tree of nodes and carries components through creation, enabling, disabling and
 * destruction. Flags are brought up to date first, then Refresh or RunLastHooks calls the hooks,
 * which may themselves change the tree. Destroyed objects expire at once but stay allocated in the
 * shared State until EndFrame, so code still running in them keeps valid memory. Templates are
 * kept apart, uncounted and absent from the instance lists.
 */
#include "engine/scene/SceneTree.h"

#include <fmt/core.h>

#include "engine/clocks/Time.h"
#include "engine/resources/Assets.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

struct PendingEnd {
    Ref<Object> object;
    double due;
};

struct State {
    SceneTree::NodeList roots;
    SceneTree::NodeList templates;
    std::vector<std::unique_ptr<Object>> destroyed;
    std::vector<PendingEnd> pendingEnds;
    std::vector<std::vector<Component*>> instances;
    std::unordered_map<const TypeInfo*, std::size_t> instanceLists;
    int nodeCount = 0;
};

State& TheState() {
    // Never destroyed: no hook or destructor may run while the program's statics are being taken down.
    static auto& state = *new State;
    return state;
}

// Gives a new class the next list number and never renumbers, which detail::SceneQuery relies on
// for its verdicts. The reference is good until another new class makes the outer vector grow.
std::vector<Component*>& InstancesOf(const TypeInfo& type) {
    State& state = TheState();
    const auto [entry, isNew] = state.instanceLists.try_emplace(&type, state.instances.size());
    if (isNew) state.instances.emplace_back();
    return state.instances[entry->second];
}

// `object` must be in `owners`, as the result of the search is used unchecked. The search runs
// from the back; with the last of three found, std::next(found).base() points at index 2, the same
// element.
template <class T>
std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>>& owners, const T& object) {
    const auto found = std::find_if(owners.rbegin(), owners.rend(), [&](const auto& owner) { return owner.get() == &object; });
    std::unique_ptr<T> taken = std::move(*found);
    owners.erase(std::next(found).base());
    return taken;
}

}  // namespace

SceneTree::NodeList& SceneTree::Roots() { return TheState().roots; }

SceneTree::NodeList& SceneTree::Siblings(const Node& node) {
    if (node.parent) return node.parent->children;
    return node.isTemplate ? TheState().templates : TheState().roots;
}

int SceneTree::NodeCount() { return TheState().nodeCount; }

const std::vector<std::vector<Component*>>& SceneTree::Instances() { return TheState().instances; }

Node& SceneTree::NewNode(std::string_view name, Node* parent, bool isTemplate) {
    auto node = std::make_unique<Node>();
    node->name = name;
    node->parent = parent;
    node->isTemplate = parent ? parent->isTemplate : isTemplate;
    if (!node->isTemplate) ++TheState().nodeCount;
    NodeList& siblings = Siblings(*node);
    return *siblings.emplace_back(std::move(node));
}

Component& SceneTree::NewComponent(Node& node, const TypeInfo& type) {
    std::unique_ptr<Object> object = type.create ? type.create() : nullptr;
    if (!dynamic_cast<Component*>(object.get())) throw ContentError(fmt::format("{} cannot be added to a node", type.name));
    Component& component = *node.components.emplace_back(static_cast<Component*>(object.release()));
    component.node = &node;
    component.type = &TypeInfo::Of(component);
    if (!node.isTemplate) {
        std::vector<Component*>& instances = InstancesOf(*component.type);
        component.instanceIndex = static_cast<std::uint32_t>(instances.size());
        instances.push_back(&component);
    }
    return component;
}

// First pass of Copy: builds nodes and components and records old and new ids, but leaves the
// components' fields for the second pass.
Node& SceneTree::CopyShape(const Node& original, Node* parent, bool asTemplate, CopyMap& copies,
                           std::vector<std::pair<Component*, Component*>>& pairs) {
    Node& copy = NewNode(original.name, parent, asTemplate);
    copies[original.Id().Key()] = copy.Id();
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.activeSelf = original.activeSelf;
    copy.localPosition = original.localPosition;
    copy.localRotation = original.localRotation;
    copy.localScale = original.localScale;
    for (const auto& component : original.components) {
        pairs.emplace_back(component.get(), &NewComponent(copy, *component->type));
        copies[component->Id().Key()] = pairs.back().second->Id();
    }
    for (const auto& child : original.children) CopyShape(*child, &copy, asTemplate, copies, pairs);
    return copy;
}

Node& SceneTree::Copy(const Node& original, Node* parent, bool asTemplate, CopyMap& copies) {
    std::vector<std::pair<Component*, Component*>> pairs;
    // Made as a root first, since the parent may lie inside the original.
    Node& copy = CopyShape(original, nullptr, parent ? parent->isTemplate : asTemplate, copies, pairs);
    const Relinker relinker = [&](ObjectId id) { return Counterpart(copies, id); };
    for (const auto& [source, target] : pairs) {
        // Fields are filled when the whole tree exists, because a field may refer to a node or
        // component copied later than its own.
        for (const FieldInfo& field : source->type->fields) {
            void* const value = field.In(static_cast<Object*>(target));
            field.type->Assign(value, field.In(static_cast<Object*>(source)));
            field.type->Relink(value, relinker);
        }
    }
    Move(copy, parent);
    return copy;
}

// An id from outside the copied tree comes back unchanged, so such a reference still points at the
// same object as in the original.
ObjectId SceneTree::Counterpart(const CopyMap& copies, ObjectId original) {
    const auto found = copies.find(original.Key());
    return found == copies.end() ? original : found->second;
}

bool SceneTree::Move(Node& node, Node* newParent) {
    if (newParent == node.parent || node.isDying || (newParent && newParent->isDying)) return false;
    if (newParent && (newParent->isTemplate != node.isTemplate || newParent->IsInside(&node))) {
        Faults::Report(fmt::format("{} cannot be put under {}", node.Path(), newParent->Path()));
        return false;
    }
    // Read while the node is still attached, for the flag counts on roots: a child taken out of a
    // kept root to the top level becomes a kept root itself.
    const bool isKept = node.Root()->isKept;
    // Must come before the parent changes, since Siblings finds the list through it.
    std::unique_ptr<Node> moved = Take(Siblings(node), node);
    node.parent = newParent;
    node.isKept = isKept && !newParent;
    Siblings(node).push_back(std::move(moved));
    node.MarkPoseStale();
    return true;
}

void SceneTree::Propagate(Node& node, std::vector<Ref<Component>>& woken, std::vector<Ref<Component>>& stopped) {
    const bool active = node.activeSelf && !node.isTemplate && !node.isDying && (!node.parent || node.parent->active);
    // An unchanged node ends the walk, since its children's activity depends on it and their own
    // flags. If a child's own flag changed, the child itself must be passed in.
    if (active == node.active) return;
    node.active = active;
    for (const auto& component : node.components) (active ? woken : stopped).emplace_back(component.get());
    for (const auto& child : node.children) Propagate(*child, woken, stopped);
}

void SceneTree::Refresh(std::span<Node* const> nodes) {
    std::vector<Ref<Component>> woken, stopped;
    // The activity flags of all given trees are settled before the first hook runs, so a hook sees
    // the whole change.
    for (Node* node : nodes) Propagate(*node, woken, stopped);
    for (const Ref<Component>& component : stopped) component->StopAllRoutines();
    Scheduler::SortByStepOrder(woken);
    // Each hook may change anything, so every component is judged by the flags as they stand at its turn.
    for (const auto* components : {&stopped, &woken}) {
        for (const Ref<Component>& component : *components) {
            if (component) Refresh(*component);
        }
    }
}

void SceneTree::Refresh(Node& node) {
    Node* const nodes[] = {&node};
    Refresh(nodes);
}

// Calling it again without a change does nothing. OnCreated runs once, when the component is first
// found on an active node, even if it is disabled. Activity is then checked anew, because the hook
// may have switched off or destroyed the node.
void SceneTree::Refresh(Component& component) {
    const auto isInPlay = [&] { return !component.isDying && component.node && component.node->active; };
    if (!component.isCreated && isInPlay()) {
        component.isCreated = true;
        Call(component, "OnCreated", [&] { component.OnCreated(); });
    }
    const bool awake = component.enabled && isInPlay();
    if (awake == component.isAwake) return;
    // Set before the hook, so that a nested Refresh from inside it finds nothing left to do.
    component.isAwake = awake;
    if (awake) {
        Scheduler::Enlist(component);
        Call(component, "OnEnabled", [&] { component.OnEnabled(); });
    } else {
        Call(component, "OnDisabled", [&] { component.OnDisabled(); });
    }
}

void SceneTree::Doom(Node& node, std::vector<Ref<Component>>& doomed) {
    node.isDying = true;
    node.active = false;
    for (const auto& component : node.components) {
        // A component already dying through its own DestroyNow is left out, or its last hooks
        // would run twice.
        if (!std::exchange(component->isDying, true)) doomed.emplace_back(component.get());
    }
    for (const auto& child : node.children) Doom(*child, doomed);
}

// Two passes, so that OnDisabled has run wherever it is due before the first OnDestroyed. A
// component that never was on an active node gets neither.
void SceneTree::RunLastHooks(std::span<const Ref<Component>> doomed) {
    for (const Ref<Component>& component : doomed) {
        if (component) Refresh(*component);
    }
    for (const Ref<Component>& component : doomed) {
        if (component && component->isCreated) Call(*component, "OnDestroyed", [&] { component->OnDestroyed(); });
    }
}

void SceneTree::Expire(Component& component) {
    if (component.IsDestroyed()) return;
    component.StopAllRoutines();
    if (!component.node->isTemplate) {
        std::vector<Component*>& instances = InstancesOf(*component.type);
        // The last entry fills the gap: removing B at index 1 from A, B, C moves C to index 1 and
        // leaves A, C. Order is not kept.
        instances.back()->instanceIndex = component.instanceIndex;
        instances[component.instanceIndex] = instances.back();
        instances.pop_back();
    }
    component.isAwake = false;
    component.Expire();
}

void SceneTree::Expire(Node& node) {
    for (const auto& component : node.components) Expire(*component);
    for (const auto& child : node.children) Expire(*child);
    if (!node.isTemplate) --TheState().nodeCount;
    node.Expire();
}

void SceneTree::DestroyNow(std::span<Node* const> nodes) {
    std::vector<Ref<Node>> tops;
    std::vector<Ref<Component>> doomed;
    for (Node* node : nodes) {
        // Skips duplicates and nodes inside one already doomed.
        if (node->isDying) continue;
        tops.emplace_back(node);
        Doom(*node, doomed);
    }
    RunLastHooks(doomed);
    for (const Ref<Node>& top : tops) {
        // A hook may have destroyed an ancestor meanwhile, which expired this node too.
        if (!top) continue;
        Node& node = *top;
        TheState().destroyed.push_back(Take(Siblings(node), node));
        Expire(node);
        node.parent = nullptr;
    }
}

void SceneTree::DestroyNow(Component& component) {
    if (std::exchange(component.isDying, true)) return;
    const Ref<Component> doomed[] = {&component};
    RunLastHooks(doomed);
    if (component.IsDestroyed()) return;
    Expire(component);
    TheState().destroyed.push_back(Take(component.node->components, component));
}

void SceneTree::DestroyLater(Object& object, float delay) {
    // Held as a Ref, so that an object destroyed sooner leaves an empty entry, which EndFrame
    // drops.
    TheState().pendingEnds.push_back({&object, Time::PreciseNow() + delay});
}

void SceneTree::DestroyScene(bool keptNodesToo) {
    std::vector<Node*> roots;
    for (const auto& root : Roots()) {
        if (keptNodesToo || !root->isKept) roots.push_back(root.get());
    }
    DestroyNow(roots);
}

void SceneTree::EndFrame() {
    std::vector<PendingEnd>& pending = TheState().pendingEnds;
    // Last hooks may add to the list.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (!Scheduler::IsDue(pending[i].due)) continue;
        // The entry is emptied before the destruction, whose hooks may append to `pending` and
        // move its entries.
        const Ref<Object> object = std::exchange(pending[i].object, nullptr);
        if (const Ref<Node> node = object.As<Node>()) node->DestroyNow();
        if (const Ref<Component> component = object.As<Component>()) component->DestroyComponentNow();
    }
    std::erase_if(pending, [](const PendingEnd& end) { return !end.object; });

    // A routine's locals may still refer to its component.
    Scheduler::FreeEndedRoutines();
    // The list is emptied before the objects go, so anything their destructors destroy lands in a
    // fresh list and waits for the next EndFrame.
    std::exchange(TheState().destroyed, {}).clear();
}

void SceneTree::ReportException(const Component& component, std::string_view hook) {
    const std::string place = component.node ? component.node->Path() : "a destroyed node";
    Faults::ReportCurrentException(fmt::format("{}::{} on {}", component.type->name, hook, place));
}

}  // namespace engine
