#pragma once
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/base/Faults.h"
#include "engine/scene/Component.h"

namespace engine {

/// Owns every node and runs the life cycle. Internal to the scene code: the game goes through Node and Component.
class SceneTree {
public:
    using NodeList = std::vector<std::unique_ptr<Node>>;
    /// From the key of an original's id to its copy.
    using CopyMap = std::unordered_map<std::uint64_t, ObjectId>;

    static NodeList& Roots();
    /// The list that holds `node`.
    static NodeList& Siblings(const Node& node);
    static int NodeCount();

    /// The node is not yet active: call Refresh when its tree is complete. Below a parent it is of the parent's kind.
    static Node& NewNode(std::string_view name, Node* parent, bool isTemplate = false);
    static Component& NewComponent(Node& node, const TypeInfo& type);
    static Node& Copy(const Node& original, Node* parent, bool asTemplate, CopyMap& copies);
    static ObjectId Counterpart(const CopyMap& copies, ObjectId original);
    /// Moves a node without running hooks. False if the move is impossible.
    static bool Move(Node& node, Node* newParent);

    /// Brings the trees' activity, and their components, in line with the flags.
    static void Refresh(std::span<Node* const> nodes);
    static void Refresh(Node& node);
    static void Refresh(Component& component);

    static void DestroyNow(std::span<Node* const> nodes);
    static void DestroyNow(Component& component);
    static void DestroyLater(Object& object, float delay);
    static void DestroyScene(bool keptNodesToo);
    /// Destroys what is due and frees what was destroyed; no game code may be running.
    static void EndFrame();

    /// The living components, one list for each class.
    static const std::vector<std::vector<Component*>>& Instances();

    static inline void (*poseWatcher)(Node&) = nullptr;

    /// Runs a hook and turns an exception into a fault that says where it was.
    template <class Action>
    static void Call(const Component& component, std::string_view hook, Action&& action) {
        try {
            action();
        } catch (...) {
            ReportException(component, hook);
        }
    }

private:
    static void ReportException(const Component& component, std::string_view hook);
    static void Propagate(Node& node, std::vector<Ref<Component>>& woken, std::vector<Ref<Component>>& stopped);
    static void Doom(Node& node, std::vector<Ref<Component>>& doomed);
    static void RunLastHooks(std::span<const Ref<Component>> doomed);
    static void Expire(Node& node);
    static void Expire(Component& component);
    static Node& CopyShape(const Node& original, Node* parent, bool asTemplate, CopyMap& copies,
                           std::vector<std::pair<Component*, Component*>>& pairs);
};

}  // namespace engine
