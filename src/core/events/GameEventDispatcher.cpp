#include "core/events/GameEventDispatcher.h"

#include <algorithm>

namespace lumenar {
namespace {

struct Removal {
    std::string tag;
    OnGameEvent handler;
};

struct Bus {
    engine::StringMap<std::vector<OnGameEvent>> events;
    std::vector<Removal> cacheRemove;
    int isDispatching = 0;  ///< the depth of nested dispatches
};

/// Never destroyed: components still remove their handlers while the process ends.
Bus& TheBus() {
    static Bus& bus = *std::make_unique<Bus>().release();
    return bus;
}

struct DispatchScope {
    DispatchScope() { ++TheBus().isDispatching; }
    ~DispatchScope() { --TheBus().isDispatching; }
};

}  // namespace

bool OnGameEvent::operator==(const OnGameEvent& other) const {
    // A new component may lie at the address of a destroyed one.
    return target == other.target && IsAlive() == other.IsAlive() &&
           std::ranges::equal(function.bytes, other.function.bytes);
}

void GameEventDispatcher::addListener(std::string_view tag, const OnGameEvent& handler) {
    Bus& bus = TheBus();
    // A component switched off and on again inside one dispatch listens on: the removal it queued is void.
    std::erase_if(bus.cacheRemove,
                  [&](const Removal& queued) { return queued.tag == tag && queued.handler == handler; });
    auto& handlers = bus.events[std::string(tag)];
    // A handler of a destroyed component is never called again, and its address may be taken by a new one.
    if (!bus.isDispatching) std::erase_if(handlers, [](const OnGameEvent& listed) { return !listed.IsAlive(); });
    if (std::ranges::find(handlers, handler) == handlers.end()) handlers.push_back(handler);
}

void GameEventDispatcher::removeListener(std::string_view tag, const OnGameEvent& handler) {
    Bus& bus = TheBus();
    if (bus.isDispatching) {
        bus.cacheRemove.push_back({std::string(tag), handler});
    } else if (const auto found = bus.events.find(tag); found != bus.events.end()) {
        std::erase(found->second, handler);
    }
}

void GameEventDispatcher::dispatcherEvent(const EventSender& sender, const GameEvent& event) {
    Bus& bus = TheBus();
    if (const auto found = bus.events.find(event._TAG); found != bus.events.end()) {
        const DispatchScope scope;
        const auto& handlers = found->second;
        // By index and by copy, because a handler may make the list grow.
        for (std::size_t i = 0, count = handlers.size(); i < count; ++i) {
            if (const OnGameEvent handler = handlers[i]; handler.IsAlive()) handler(sender, event);
        }
    }
    if (bus.isDispatching) return;
    for (const Removal& queued : std::exchange(bus.cacheRemove, {})) removeListener(queued.tag, queued.handler);
}

}  // namespace lumenar
