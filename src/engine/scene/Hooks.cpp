/*
 * Passes events from the engine's systems to component hooks, each call going through
 * SceneTree::Call under the hook's name. Node events reach the components of one node, application
 * events reach what FindAllInScene returns, and immediate drawing is a turn run by the Scheduler.
 * Both helpers loop over a list of Refs instead of the live tree and test each Ref just before its
 * call.
 */
#include "engine/scene/Hooks.h"

#include "engine/scene/SceneTree.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

template <class Hook>
void ForEachComponent(Node& node, std::string_view name, const Hook& hook, Inactive inactive = Inactive::Skip) {
    // A hook may add or remove components, which would invalidate an iterator into
    // ComponentList(), so references are copied first. A component added meanwhile is not called
    // for this event.
    std::vector<Ref<Component>> components;
    for (const auto& component : node.ComponentList()) components.emplace_back(component.get());
    for (const Ref<Component>& component : components) {
        // Tested anew for each component: an earlier hook may have destroyed this one or switched
        // the node off.
        if (component && (node.IsActive() || inactive == Inactive::Include)) {
            SceneTree::Call(*component, name, [&] { hook(*component); });
        }
    }
}

template <class Hook>
void ForWholeScene(std::string_view name, const Hook& hook) {
    for (const Ref<Component>& component : FindAllInScene<Component>()) {
        if (component) SceneTree::Call(*component, name, [&] { hook(*component); });
    }
}

}  // namespace

void Hooks::TriggerEntered(Node& node, Ref<Collider> other) {
    ForEachComponent(node, "OnTriggerEntered", [&](Component& component) { component.OnTriggerEntered(other); });
}

void Hooks::TriggerExited(Node& node, Ref<Collider> other) {
    ForEachComponent(node, "OnTriggerExited", [&](Component& component) { component.OnTriggerExited(other); });
}

void Hooks::ControllerHit(Node& node, const engine::ControllerHit& hit) {
    ForEachComponent(node, "OnControllerHit", [&](Component& component) { component.OnControllerHit(hit); });
}

void Hooks::VisibilityChanged(Node& node, bool visible) {
    if (visible) return ForEachComponent(node, "OnBecameVisible", [](Component& component) { component.OnBecameVisible(); });
    // Include lets in the components of an inactive node, so those whose isCreated is still false
    // are passed over here.
    const auto hook = [](Component& component) {
        if (component.isCreated) component.OnBecameInvisible();
    };
    ForEachComponent(node, "OnBecameInvisible", hook, Inactive::Include);
}

void Hooks::PointerPressed(Node& node) {
    ForEachComponent(node, "OnPointerPressed", [](Component& component) { component.OnPointerPressed(); });
}

void Hooks::DrawImmediate() { Scheduler::Run(Scheduler::Turn::DrawImmediate); }

void Hooks::ApplicationPaused(bool paused) {
    ForWholeScene("OnApplicationPaused", [&](Component& component) { component.OnApplicationPaused(paused); });
}

void Hooks::ApplicationQuit() {
    ForWholeScene("OnApplicationQuit", [](Component& component) { component.OnApplicationQuit(); });
}

void Hooks::SetPoseWatcher(void (*watcher)(Node&)) { SceneTree::poseWatcher = watcher; }

}  // namespace engine
