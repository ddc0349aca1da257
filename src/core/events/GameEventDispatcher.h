#pragma once
#include <optional>
#include <string_view>
#include <tuple>

#include "core/events/GameEvent.h"
#include "engine/reflect/Type.h"

namespace lumenar {

/// Who raised an event: nothing, a node or component, a text or any other value.
using EventSender = engine::Value;

/// A handler on the bus: `{this, &Hud::OnHealth}`, or a static function. It takes nothing, `(const Event&)` or
/// `(const EventSender&, const Event&)`, where Event is `GameEvent` or the class that is sent under the tag.
/// A handler of a destroyed component is skipped; any other object removes its handlers before it goes.
class OnGameEvent {
public:
    template <class T, class Owner, class Result, class... Args>
    OnGameEvent(T* object, Result (Owner::*method)(Args...)) : function(method) {
        Bind<Owner, decltype(method), Args...>(object);
    }
    template <class T, class Owner, class Result, class... Args>
    OnGameEvent(T* object, Result (Owner::*method)(Args...) const) : function(method) {
        Bind<Owner, decltype(method), Args...>(object);
    }
    template <class T, class Method>
    OnGameEvent(engine::Ref<T> object, Method method) : OnGameEvent(&*object, method) {}

    template <class... Args>
    OnGameEvent(void (*plain)(Args...)) : function(plain) {
        invoke = [](const OnGameEvent& self, const EventSender& sender, const GameEvent& event) {
            Pass<Args...>(self.function.As<void (*)(Args...)>(), sender, event);
        };
    }

    bool IsAlive() const { return !lifetime || *lifetime; }
    void operator()(const EventSender& sender, const GameEvent& event) const { invoke(*this, sender, event); }
    /// The same object and the same method.
    bool operator==(const OnGameEvent& other) const;

private:
    template <class Owner, class Method, class... Args, class T>
    void Bind(T* object) {
        target = static_cast<Owner*>(object);
        if constexpr (std::is_base_of_v<engine::Object, T>) lifetime = engine::Ref<engine::Object>(object);
        invoke = [](const OnGameEvent& self, const EventSender& sender, const GameEvent& event) {
            const auto call = [&self](const auto&... args) {
                (static_cast<Owner*>(self.target)->*self.function.As<Method>())(args...);
            };
            Pass<Args...>(call, sender, event);
        };
    }

    template <class... Args, class Call>
    static void Pass(const Call& call, [[maybe_unused]] const EventSender& sender,
                     [[maybe_unused]] const GameEvent& event) {
        if constexpr (sizeof...(Args) == 0) {
            call();
        } else {
            using Event = std::decay_t<std::tuple_element_t<sizeof...(Args) - 1, std::tuple<Args...>>>;
            if constexpr (sizeof...(Args) == 1) {
                call(dynamic_cast<const Event&>(event));
            } else {
                call(sender, dynamic_cast<const Event&>(event));
            }
        }
    }

    void* target = nullptr;
    std::optional<engine::Ref<engine::Object>> lifetime;
    engine::detail::MemberPointer function;
    void (*invoke)(const OnGameEvent&, const EventSender&, const GameEvent&) = nullptr;
};

/// The event bus: handlers by tag, called in the order in which they were added.
class GameEventDispatcher {
public:
    /// Adding a handler twice adds it once. A dispatch that is running does not call it.
    static void addListener(std::string_view tag, const OnGameEvent& handler);
    /// During a dispatch the handler stays, and is still called, until the outermost dispatch ends.
    static void removeListener(std::string_view tag, const OnGameEvent& handler);

    /// An exception from a handler ends the dispatch and reaches the caller.
    static void dispatcherEvent(const EventSender& sender, const GameEvent& event);
    static void dispatcherEvent(const EventSender& sender, const GameEvent* event) {
        if (event) dispatcherEvent(sender, *event);
    }
    static void dispatcherEvent(const GameEvent& event) { dispatcherEvent({}, event); }
};

}  // namespace lumenar
