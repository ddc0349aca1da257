#pragma once
#include <memory>

#include "engine/graph/GraphVariable.h"
#include "engine/scene/Node.h"

namespace engine {

class BehaviourGraph;

/// One thing that a state of a behaviour graph does. Each BehaviourGraph owns its own actions for as long as it lives,
/// so members last from one entry to the next. A subclass lists its fields, inherited ones too, in
/// `static void Describe(Type<Subclass>&)`, and has one line in its .cpp file:
///     const engine::RegisterAction<DistanceCheck> kRegistered("DistanceCheck");
class GraphAction {
public:
    virtual ~GraphAction() = default;

protected:
    virtual void OnEnter() {}
    /// Each frame, until the action finishes.
    virtual void Step() {}
    /// When the state is left or the graph stops, finished or not.
    virtual void OnExit() {}
    /// For the content check: throws ContentError for what cannot work on this owner, which is not alive.
    virtual void Check() const {}

    /// When all its actions have finished, a state sends "Finished".
    void Finish() { isFinished = true; }
    bool IsFinished() const { return isFinished; }
    /// The transition is taken once the running hook has returned. An unset event sends nothing.
    void Send(const GraphEvent& event) const;

    BehaviourGraph& Graph() const { return *graph; }
    /// The node that carries the graph.
    Ref<Node> Owner() const;
    /// The node of a target field; the owner when the graph left the field out.
    Ref<Node> NodeOrOwner(const Var<Ref<Node>>& target) const { return target.GetOr(Owner()); }
    /// The frame time on the owner's timeline.
    float Delta() const;

private:
    friend class BehaviourGraph;

    BehaviourGraph* graph = nullptr;
    bool isEntered = false;
    bool isFinished = false;
};

/// How the actions of one name are made and read.
struct ActionType {
    /// Null for an unknown name.
    static const ActionType* Find(std::string_view name);
    static void Add(std::string_view name, ActionType type);

    std::unique_ptr<GraphAction> (*create)();
    const TypeInfo& (*fields)();
};

template <std::derived_from<GraphAction> T>
struct RegisterAction {
    explicit RegisterAction(std::string_view name) {
        ActionType::Add(name, {[]() -> std::unique_ptr<GraphAction> { return std::make_unique<T>(); }, &TypeOf<T>});
    }
};

}  // namespace engine
