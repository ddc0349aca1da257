#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Object;

/// A place in the table of living objects. The generation tells an object from later tenants of its place.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    std::uint64_t Key() const { return std::uint64_t{generation} << 32 | index; }
};

/// Thrown when an empty Ref is followed.
class EmptyRefError : public std::logic_error {
    using std::logic_error::logic_error;
};

namespace detail {
struct ObjectSlot {
    Object* object;
    std::uint32_t generation;
};
extern ObjectSlot* objectSlots;
[[noreturn]] void ThrowEmptyRef(const std::type_info& type);
}  // namespace detail

/// What a Ref can point at: nodes and components.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return id; }
    /// A destroyed object keeps its memory until the frame ends, so a method may destroy its own object and go on.
    bool IsDestroyed() const { return detail::objectSlots[id.index].generation != id.generation; }

protected:
    /// From now on every Ref to this object reads as none.
    void Expire();

private:
    ObjectId id;
};

/// A weak reference to a node or component: two integers, cheap to copy, none once the object is destroyed.
/// Following an empty one throws. T may be incomplete until the Ref is followed, and may be an interface that a
/// component implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* object) {
        if (!object) return;
        if constexpr (std::is_base_of_v<Object, T>) {
            id = static_cast<const Object*>(object)->Id();
        } else if (const auto* whole = dynamic_cast<const Object*>(object)) {
            id = whole->Id();
        }
    }
    template <class U>
    requires(!std::is_same_v<T, U> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : id(other.Id()) {}

    /// For the engine: `id` must belong to a T.
    static Ref FromId(ObjectId id) {
        Ref ref;
        ref.id = id;
        return ref;
    }

    explicit operator bool() const { return Target() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = Pointer();
        if (!object) detail::ThrowEmptyRef(typeid(T));
        return *object;
    }

    /// The object or null. Do not keep it past the call.
    T* Pointer() const {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(Target());
        } else {
            return dynamic_cast<T*>(Target());
        }
    }

    /// The same object as a U, or none if it is no U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Target()) ? Ref<U>::FromId(id) : Ref<U>{};
    }

    ObjectId Id() const { return id; }
    Object* Target() const {
        const detail::ObjectSlot& slot = detail::objectSlots[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Target() == other.Target();
    }
    bool operator==(const Object* other) const { return Target() == other; }
    /// Orders by identity, so a key keeps its place in a map when its object is destroyed.
    bool operator<(const Ref& other) const { return id.Key() < other.id.Key(); }

private:
    ObjectId id;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const { return ref.Id().Key(); }
};
