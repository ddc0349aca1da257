/*
 * Turns the text of content into bound method calls and runs them together with listeners added in
 * code. Read splits the text and has ReadBinding resolve the target, check the method and convert
 * the argument, so mistakes raise a ContentError before anything is invoked. Invoke runs the
 * bindings first and then the listeners, in the order they were added. Relink points the bindings
 * at other objects through a map of ids.
 */
#include "engine/reflect/EventList.h"

#include <fmt/core.h>

#include "engine/base/Faults.h"
#include "engine/math/Vector.h"
#include "engine/reflect/Xml.h"
#include "engine/resources/Assets.h"

namespace engine {
namespace {

bool Anything(const Object&) { return true; }

// Tries the listed types in turn and reads the text as the one that matches the declared C++ type.
// If none matches, the result stays empty.
template <class... T>
Value ReadConstant(std::string_view text, const ValueType& type, ReadContext& context) {
    Value result;
    const auto readAs = [&](auto value) {
        if (type.CppType() != typeid(value)) return;
        type.Read(&value, text, context);
        result = value;
    };
    (readAs(T{}), ...);
    return result;
}

Value ReadArgument(std::string_view text, const MethodInfo& method, ReadContext& context) {
    if (!method.takesArgument) throw ContentError(fmt::format("{} takes no argument", method.name));
    if (method.argumentType) return ReadConstant<bool, int, float, std::string, Vec2, Vec3>(text, *method.argumentType, context);
    // Without a declared type a number is tried first, and other text is taken as the path of an
    // object.
    if (const std::optional<int> number = ParseInt(text)) return *number;
    return context.Resolve(text, Anything);
}

EventList::Binding ReadBinding(std::string_view text, ReadContext& context) {
    const std::size_t open = text.find('(');
    const std::string_view call = text.substr(0, open);
    // The search covers the part before the parenthesis, so a dot in an argument such as (0.5)
    // does no harm. "#Hint:Node.SetActive(false)" splits into "#Hint:Node", "SetActive" and
    // "false".
    const std::size_t dot = call.rfind('.');
    if (dot == call.npos || (open != text.npos && !text.ends_with(')'))) {
        throw ContentError(fmt::format("expected [path:]Class.Method[(argument)], found \"{}\"", text));
    }

    const std::string target(call.substr(0, dot));
    EventList::Binding binding;
    binding.target = context.Resolve(Contains(target, ":") ? target : "^:" + target, Anything);
    // The type comes from the object found, so the stored class name can be that of a derived
    // class.
    const TypeInfo& type = TypeInfo::Of(*binding.target);
    binding.className = type.name;
    binding.method = call.substr(dot + 1);

    const MethodInfo* method = type.FindMethod(binding.method);
    if (!method) throw ContentError(fmt::format("{} lists no method {}", type.name, binding.method));
    // Empty parentheses count as no argument: "A.B()" has `open` 3 and size 5, and 5 < 5 fails.
    if (open != text.npos && open + 2 < text.size()) {
        binding.argument = ReadArgument(text.substr(open + 1, text.size() - open - 2), *method, context);
    }
    return binding;
}

}  // namespace

void EventList::Add(Ref<Object> owner, std::function<void()> listener) {
    Add(owner, [listener = std::move(listener)](const Value&) { listener(); });
}

void EventList::Add(Ref<Object> owner, std::function<void(const Value&)> listener) {
    // Clearing out listeners of destroyed owners here keeps the list from growing with them.
    std::erase_if(listeners, [](const Listener& old) { return !old.owner; });
    listeners.push_back({owner, std::move(listener)});
}

void EventList::Remove(Ref<Object> owner) {
    std::erase_if(listeners, [&](const Listener& listener) { return listener.owner == owner; });
}

// Since a copy is run, a listener removed during the calls is still called this time, and one
// added waits for the next Invoke.
void EventList::Invoke(const Value& value) const {
    // A call may change this list.
    const EventList calls = *this;
    for (const Binding& binding : calls.bindings) {
        if (!binding.target) continue;
        Guarded(binding.className + "." + binding.method, [&] {
            // The result is used unchecked because ReadBinding refuses unlisted methods; Relink
            // must therefore lead to an object whose class lists the method too.
            const MethodInfo& method = *TypeInfo::Of(*binding.target).FindMethod(binding.method);
            method.Call(*binding.target, binding.argument.IsEmpty() ? value : binding.argument);
        });
    }
    for (const Listener& listener : calls.listeners) {
        if (listener.owner) Guarded(TypeInfo::Of(*listener.owner).name, [&] { listener.call(value); });
    }
}

void EventList::Read(std::string_view text, ReadContext& context) {
    bindings.clear();
    for (const std::string& call : Words(text, ";")) bindings.push_back(ReadBinding(call, context));
}

void EventList::Relink(const Relinker& relinker) {
    listeners.clear();
    for (Binding& binding : bindings) {
        binding.target = Ref<Object>::FromId(relinker(binding.target.Id()));
        // An argument that is an object needs the same new id as a target; other constants stay as
        // they are.
        if (const auto object = binding.argument.To<Ref<Object>>()) {
            binding.argument = Ref<Object>::FromId(relinker(object->Id()));
        }
    }
}

}  // namespace engine
