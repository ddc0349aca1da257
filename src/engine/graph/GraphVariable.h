#pragma once
#include <string>

#include "engine/reflect/Value.h"
#include "engine/reflect/ValueType.h"

namespace engine {

/// A named value of one running graph.
struct GraphVariable {
    enum class Kind { Float, Int, Bool, Text, Vector, Node, Object };

    std::string name;
    Kind kind = Kind::Float;
    Value value;

    /// Converts to the variable's kind; throws for a value that is not of it.
    void Assign(const Value& newValue);
    /// As content writes it; an empty text is zero or none.
    void AssignText(std::string_view text, ReadContext& context);
};

namespace detail {
/// The variable that "$name" stands for, or null for any other text.
GraphVariable* ReadVariable(std::string_view text, ReadContext& context);
[[noreturn]] void ThrowWrongKind(const GraphVariable& variable);

template <class T>
T ReadConstant(std::string_view text, ReadContext& context) {
    if constexpr (std::is_same_v<T, Ref<Object>>) {
        return context.Resolve(text, [](const Object&) { return true; });
    } else {
        T value{};
        ValueTypeOf<T>().Read(&value, text, context);
        return value;
    }
}
}  // namespace detail

/// A field of an action that the graph binds to a constant or, written "$name", to a variable. T is any type a field
/// can have: float, bool, Vec3, Ref<Node>, a Ref to a component, a resource pointer.
template <class T>
class Var {
public:
    Var() = default;
    /// A default, which counts as a constant.
    Var(T initial) : constant(std::move(initial)), isNone(false) {}

    /// The graph left the field out, and it has no default.
    bool IsNone() const { return isNone; }
    T Get() const { return variable ? variable->value.template To<T>().value_or(T{}) : constant; }
    T GetOr(T fallback) const { return isNone ? fallback : Get(); }
    void Set(T value) {
        if (variable) {
            variable->Assign(value);
        } else {
            constant = std::move(value);
        }
    }

    void Read(std::string_view text, ReadContext& context) {
        isNone = false;
        variable = detail::ReadVariable(text, context);
        if (!variable) constant = detail::ReadConstant<T>(text, context);
        if (variable && !variable->value.template To<T>()) detail::ThrowWrongKind(*variable);
    }

private:
    T constant{};
    GraphVariable* variable = nullptr;
    bool isNone = true;
};

/// A field of an action that names an event, or a state to go to. It may be left out.
struct GraphEvent {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    void Read(std::string_view text, ReadContext& context);
};

}  // namespace engine
