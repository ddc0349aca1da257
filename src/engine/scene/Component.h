#pragma once
#include <functional>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

class Collider;
struct ControllerHit;

/// A behaviour or a piece of data on a node, which owns it. Subclasses override the hooks they need, list their
/// authored fields and by-name methods in `static void Describe(Type<Subclass>&)`, and Register in their .cpp file.
class Component : public Object {
public:
    static void Describe(Type<Component>& type);

    /// The node this component lies on. Set before any hook, but after the constructor.
    Ref<Node> node;

    const TypeInfo& GetType() const { return *type; }
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on a node that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return isAwake; }

    /// Removes this component alone, at the end of the frame in which `delay` scaled seconds have passed.
    void DestroyComponent(float delay = 0);
    void DestroyComponentNow();

    template <class T>
    Ref<T> Get() const {
        return node->Get<T>();
    }
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return node->GetInChildren<T>(inactive);
    }
    template <class T>
    Ref<T> GetInParents() const {
        return node->GetInParents<T>();
    }

    /// Runs the routine to its first wait. It ends when the node is deactivated or the component destroyed, and does
    /// not start on an inactive node.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(std::string_view name, Routine routine);
    /// Stops every routine started under that name.
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    /// Delayed calls count scaled seconds, stack, and survive StopAllRoutines and deactivation. `method` is one that
    /// Describe lists.
    void CallAfter(std::string_view method, float delay);
    void CallRepeating(std::string_view method, float delay, float interval);
    /// A delayed call without a name; only CancelAllCalls or the component's end cancels it.
    void CallAfter(float delay, std::function<void()> action);
    void CancelCall(std::string_view method);
    void CancelAllCalls();
    bool IsCallPending(std::string_view method) const;

protected:
    /// Once, when the node is first active, even if the component is disabled. Authored fields are set.
    virtual void OnCreated() {}
    /// Each time the component becomes enabled on an active node.
    virtual void OnEnabled() {}
    /// Once, before the first step.
    virtual void OnStarted() {}
    virtual void OnDisabled() {}
    /// Only if OnCreated ran. Refs to the component and its node still hold.
    virtual void OnDestroyed() {}

    /// These reach disabled components too.
    virtual void OnTriggerEntered(Ref<Collider> /*other*/) {}
    virtual void OnTriggerExited(Ref<Collider> /*other*/) {}
    virtual void OnControllerHit(const ControllerHit&) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnPointerPressed() {}
    virtual void OnApplicationPaused(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneTree;
    friend class Scheduler;
    friend class Hooks;

    // Override these, but never call them: the defaults take the component off the frame's lists.
    virtual void Step();
    virtual void LateStep();
    virtual void FixedStep();
    virtual void DrawImmediate();

    const TypeInfo* type = nullptr;
    std::uint32_t instanceIndex = 0;
    std::uint16_t routineCount = 0;
    std::uint16_t callCount = 0;
    std::uint8_t listedSteps = 0;
    std::uint8_t unusedSteps = 0;
    bool enabled = true;
    bool isCreated = false;
    bool isAwake = false;
    bool isStarted = false;
    bool isDying = false;
};

}  // namespace engine
