#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Matrix.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Layers.h"

namespace engine {

class Component;

enum class Space { Local, World };
enum class KeepPose { World, Local };
enum class Inactive { Skip, Include };
enum class Receiver { Optional, Required };

/// A named place in the scene's tree, with a pose and components. Its parent, or the scene, owns it.
class Node final : public Object {
public:
    static void Describe(Type<Node>& type);

    /// A new, active node at its parent's origin.
    static Ref<Node> Create(std::string_view name = "Node", Ref<Node> parent = {});
    /// The first active node of the scene with that name, or at that path ("A/B"; "/A/B" starts at a root).
    static Ref<Node> Find(std::string_view nameOrPath);
    static Ref<Node> FindWithTag(std::string_view tag);
    static std::vector<Ref<Node>> FindAllWithTag(std::string_view tag);

    Node();
    ~Node() override;

    const std::string& Name() const { return name; }
    void SetName(std::string_view newName) { name = newName; }
    /// "Root/Child/This".
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string_view newTag) { tag = newTag; }
    bool HasTag(std::string_view other) const { return tag == other; }
    int Layer() const { return layer; }
    void SetLayer(int newLayer);
    void SetLayerWithChildren(int newLayer);

    bool IsActiveSelf() const { return activeSelf; }
    /// Active in the hierarchy. A template never is.
    bool IsActive() const { return active; }
    void SetActive(bool value);
    bool IsTemplate() const { return isTemplate; }

    /// At the end of the frame in which `delay` scaled seconds have passed.
    void Destroy(float delay = 0);
    void DestroyNow();
    /// Lets this node's whole tree outlive scene loads.
    void KeepAcrossScenes();

    // The tree.
    Ref<Node> Parent() const { return parent; }
    Ref<Node> Root() const;
    void SetParent(Ref<Node> newParent, KeepPose keep = KeepPose::World);
    /// True for the node itself too.
    bool IsInside(Ref<Node> ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// None outside the range.
    Ref<Node> Child(int index) const;
    /// A copy, so that the loop over it may change the tree.
    std::vector<Ref<Node>> Children() const;
    /// A child by name or path ("A/B"), active or not.
    Ref<Node> FindChild(std::string_view path) const;
    /// The first node of that name anywhere below, depth first, active or not.
    Ref<Node> FindDescendant(std::string_view descendantName) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // The pose. A value that is not finite is refused as a fault.
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return localRotation.EulerAngles(); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 Position() const { return WorldMatrix().Translation(); }
    Quat Rotation() const;
    Vec3 Euler() const { return Rotation().EulerAngles(); }
    /// Exact unless a turned node lies under an unevenly scaled one.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }

    Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
    Vec3 Right() const { return Rotation() * Vec3::Right(); }
    Vec3 Up() const { return Rotation() * Vec3::Up(); }
    void SetForward(Vec3 direction) { SetRotation(Quat::LookRotation(direction)); }
    /// Does nothing when the point is the node's own position.
    void LookAt(Vec3 point, Vec3 up = Vec3::Up());
    void Translate(Vec3 offset, Space space = Space::Local);
    void Rotate(Vec3 degrees, Space space = Space::Local);
    void Rotate(Vec3 axis, float degrees, Space space = Space::Local);
    void RotateAround(Vec3 point, Vec3 axis, float degrees);

    const Mat4& WorldMatrix() const {
        if (poseIsStale) RefreshPose();
        return worldMatrix;
    }
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix().TransformPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return Rotation().Inverse() * world; }
    /// Differs from an earlier answer when the world pose or the layer may have changed since.
    std::uint32_t PoseVersion() const {
        if (poseIsStale) RefreshPose();
        return poseVersion;
    }
    /// For a system that mirrors poses: calls the watcher set with Hooks::SetPoseWatcher when this node first moves
    /// after its pose was last read.
    void WatchPose() { isPoseWatched = true; }

    // Components. T may be a base class or an interface; what is not found is none.
    template <class T>
    Ref<T> Add() {
        return Ref<T>::FromId(Add(TypeOf<T>()).Id());
    }
    Ref<Component> Add(const TypeInfo& type);
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }
    template <class T>
    Ref<T> Get() const {
        return Ref<T>::FromId(FindFirst(Scope::Self, Inactive::Include, &Is<T>));
    }
    /// In this node and below it, depth first. The node itself is searched even when it is inactive.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return Ref<T>::FromId(FindFirst(Scope::Below, inactive, &Is<T>));
    }
    /// In this node and up its parents, active or not.
    template <class T>
    Ref<T> GetInParents() const {
        return Ref<T>::FromId(FindFirst(Scope::Above, Inactive::Include, &Is<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return Typed<T>(FindAll(Scope::Self, Inactive::Include, &Is<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        return Typed<T>(FindAll(Scope::Below, inactive, &Is<T>));
    }

    /// Calls `method` on every component that has it, enabled or not, if the node is active. True if one did.
    bool Send(std::string_view method, const Value& argument = {}, Receiver receiver = Receiver::Optional);
    /// The same for this node and all its parents.
    bool SendUp(std::string_view method, const Value& argument = {}, Receiver receiver = Receiver::Optional);
    /// The same for this node and everything active below it.
    bool SendDown(std::string_view method, const Value& argument = {}, Receiver receiver = Receiver::Optional);

    /// For the engine's walks, which must not change the tree meanwhile.
    const std::vector<std::unique_ptr<Node>>& ChildList() const { return children; }
    const std::vector<std::unique_ptr<Component>>& ComponentList() const { return components; }

private:
    friend class SceneTree;
    enum class Scope { Self, Below, Above };
    using Test = bool (*)(const Object&);

    template <class T>
    static bool Is(const Object& object) {
        return dynamic_cast<const T*>(&object) != nullptr;
    }
    template <class T>
    static std::vector<Ref<T>> Typed(const std::vector<ObjectId>& ids) {
        std::vector<Ref<T>> refs;
        for (ObjectId id : ids) refs.push_back(Ref<T>::FromId(id));
        return refs;
    }
    ObjectId FindFirst(Scope scope, Inactive inactive, Test test) const;
    std::vector<ObjectId> FindAll(Scope scope, Inactive inactive, Test test) const;
    template <class Visitor>
    bool Visit(Scope scope, Inactive inactive, const Visitor& visitor) const;
    bool Deliver(Scope scope, std::string_view method, const Value& argument, Receiver receiver);
    void MarkPoseStale();
    void RefreshPose() const;
    bool Accepts(bool isFinite) const;

    std::string name;
    std::string tag;
    int layer = 0;
    bool activeSelf = true;
    bool active = false;
    bool isTemplate = false;
    bool isKept = false;
    bool isDying = false;
    bool isPoseWatched = false;
    mutable bool poseIsStale = true;
    mutable std::uint32_t poseVersion = 0;

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale = Vec3::One();
    mutable Quat worldRotation;
    mutable Mat4 worldMatrix;
};

/// A tree of nodes outside the scene, in which no hook runs: something to copy. See Templates.h.
using Template = Node;

}  // namespace engine
