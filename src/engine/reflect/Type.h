#pragma once
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Strings.h"
#include "engine/reflect/Value.h"
#include "engine/reflect/ValueType.h"
#include "engine/scene/Routine.h"

namespace engine {

class Component;

namespace detail {
/// Holds a pointer to any member, so that the tables need no class per entry.
struct MemberPointer {
    template <class Pointer>
    explicit MemberPointer(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof bytes);
        std::memcpy(bytes, &pointer, sizeof pointer);
    }
    template <class Pointer>
    Pointer As() const {
        Pointer pointer;
        std::memcpy(&pointer, bytes, sizeof pointer);
        return pointer;
    }
    unsigned char bytes[2 * sizeof(void*)] = {};
};
[[noreturn]] void ThrowBadArgument(std::string_view method);
void StartNamedRoutine(Component& owner, std::string_view name, Routine routine);
}  // namespace detail

/// An authored field. Its owner is given as the address of the record, or as the `Object*` of a component.
struct FieldInfo {
    std::string_view name;
    const ValueType* type;
    void* (*locate)(const FieldInfo&, void* owner);
    detail::MemberPointer member;

    void* In(void* owner) const { return locate(*this, owner); }
    /// The field of `owner`, or null if it is no T.
    template <class T>
    T* As(void* owner) const {
        return type->CppType() == typeid(T) ? static_cast<T*>(In(owner)) : nullptr;
    }
};

/// A method that can be called by name.
struct MethodInfo {
    std::string_view name;
    const ValueType* argumentType;  ///< for an argument that content can write; else null
    bool takesArgument;
    Value (*invoke)(const MethodInfo&, Object&, const Value&);
    detail::MemberPointer member;

    /// Throws when the argument does not fit. Returns the method's flag, number, text or reference, if any.
    Value Call(Object& target, const Value& argument) const { return invoke(*this, target, argument); }
};

/// The table of a class or record: what its Describe listed.
class TypeInfo {
public:
    /// The registered class of that name, or null.
    static const TypeInfo* Find(std::string_view name);
    /// The table of the object's own class. It also holds the entries of every registered base class.
    static const TypeInfo& Of(const Object& object);

    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;

    std::string name;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::optional<int> stepOrder;
    std::unique_ptr<Object> (*create)() = nullptr;  ///< null for records and abstract classes
    bool (*matches)(const Object&) = nullptr;       ///< whether an object is of this class or a derived one
    std::size_t size = 0;
};

/// What a class's `static void Describe(Type<T>&)` fills in. A component inherits the entries of its registered base
/// classes by itself; a record lists inherited fields as its own. Names must be string literals.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info(info) {}

    /// A flag, number, text, enum, maths value, Ref, resource pointer, EventList, described record, or a list or
    /// optional of those. Only fields listed here are loaded and copied.
    template <class Owner, class V>
    Type& Field(std::string_view name, V Owner::*member) {
        const auto locate = [](const FieldInfo& field, void* owner) -> void* {
            return &(Self(owner).*field.member.template As<V Owner::*>());
        };
        info.fields.push_back({name, &ValueTypeOf<V>(), locate, detail::MemberPointer(member)});
        return *this;
    }

    /// A method with at most one argument, for messages, bindings, clip events, graphs and delayed calls. One that
    /// returns a Routine is started under that name. Without an argument given, the method gets a default value.
    template <class Owner, class Result, class... Argument>
    Type& Method(std::string_view name, Result (Owner::*method)(Argument...)) {
        return AddMethod<decltype(method), Result, std::decay_t<Argument>...>(name, method);
    }
    template <class Owner, class Result, class... Argument>
    Type& Method(std::string_view name, Result (Owner::*method)(Argument...) const) {
        return AddMethod<decltype(method), Result, std::decay_t<Argument>...>(name, method);
    }

    /// Lower numbers are created and stepped earlier; the default is 0.
    Type& StepOrder(int order) {
        info.stepOrder = order;
        return *this;
    }

private:
    static T& Self(void* owner) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T&>(*static_cast<Object*>(owner));
        } else {
            return *static_cast<T*>(owner);
        }
    }

    template <class A>
    static A Convert(const MethodInfo& method, const Value& value) {
        if (value.IsEmpty()) return A{};
        std::optional<A> converted = value.To<A>();
        if (!converted) detail::ThrowBadArgument(method.name);
        return std::move(*converted);
    }

    template <class Pointer, class Result, class... Argument>
    Type& AddMethod(std::string_view name, Pointer pointer) {
        static_assert(sizeof...(Argument) <= 1, "a method called by name takes at most one argument");
        const auto invoke = [](const MethodInfo& method, Object& target, [[maybe_unused]] const Value& value) -> Value {
            T& self = static_cast<T&>(target);
            const Pointer call = method.member.template As<Pointer>();
            using Plain = std::decay_t<Result>;
            if constexpr (std::is_same_v<Plain, Routine>) {
                detail::StartNamedRoutine(self, method.name, (self.*call)(Convert<Argument>(method, value)...));
            } else if constexpr (detail::kIsBasicValue<Plain> || detail::kIsRef<Plain>) {
                return (self.*call)(Convert<Argument>(method, value)...);
            } else {
                (self.*call)(Convert<Argument>(method, value)...);
            }
            return {};
        };
        const ValueType* argumentType = nullptr;
        if constexpr (sizeof...(Argument) == 1 && (detail::kIsBasicValue<Argument> && ...)) {
            argumentType = &ValueTypeOf<Argument...>();
        }
        info.methods.push_back({name, argumentType, sizeof...(Argument) == 1, invoke, detail::MemberPointer(pointer)});
        return *this;
    }

    TypeInfo& info;
};

namespace detail {
TypeInfo& NewTypeInfo(const std::type_info& type, std::size_t size);
void Publish(const std::type_info& type, TypeInfo& info);
void Rename(const TypeInfo& info, std::string_view name);
}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& table = []() -> const TypeInfo& {
        TypeInfo& info = detail::NewTypeInfo(typeid(T), sizeof(T));
        if constexpr (Described<T>) {
            Type<T> type(info);
            T::Describe(type);
        }
        if constexpr (std::is_base_of_v<Object, T>) {
            info.matches = [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; };
            if constexpr (std::is_default_constructible_v<T>) {
                info.create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
            }
            detail::Publish(typeid(T), info);
        }
        return info;
    }();
    return table;
}

/// Makes component classes known to content under their own names. One line in the class's .cpp file:
///     const engine::Register<Drawbridge> kRegistered;
/// Base classes with a Describe need it too. Of two classes with one name, one passes another name for content.
template <class... T>
struct Register {
    Register() { (TypeOf<T>(), ...); }
    explicit Register(std::string_view name) { detail::Rename(TypeOf<T...>(), name); }
};

}  // namespace engine
