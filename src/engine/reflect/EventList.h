#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/Value.h"
#include "engine/reflect/ValueType.h"

namespace engine {

/// What happens on a click, a toggle or the end of a tween. Content binds it, with ";" between calls:
///     onClick="MainUI.OnBuy(3); #Hint:Node.SetActive(false)"
/// Without a path the class is looked for on the same node, then up its parents, then in the whole file.
class EventList {
public:
    struct Binding {
        Ref<Object> target;
        std::string className;
        std::string method;
        Value argument;
    };

    /// Adds a listener in code; it lapses when `owner` is destroyed, and copies of the node do not carry it.
    void Add(Ref<Object> owner, std::function<void()> listener);
    void Add(Ref<Object> owner, std::function<void(const Value&)> listener);
    /// Removes the listeners that `owner` added.
    void Remove(Ref<Object> owner);
    /// Removes all listeners added in code; the bindings of content stay.
    void RemoveListeners() { listeners.clear(); }

    /// `value` goes to the methods that take an argument and were bound without a constant.
    void Invoke(const Value& value = {}) const;

    bool IsEmpty() const { return bindings.empty() && listeners.empty(); }
    const std::vector<Binding>& Bindings() const { return bindings; }

    void Read(std::string_view text, ReadContext& context);
    void Relink(const Relinker& relinker);

private:
    struct Listener {
        Ref<Object> owner;
        std::function<void(const Value&)> call;
    };

    std::vector<Binding> bindings;
    std::vector<Listener> listeners;
};

}  // namespace engine
