#pragma once
#include <string>
#include <string_view>

namespace lumenar {

/// Base of everything sent through the `GameEventDispatcher`. A subclass names its tag in a constant and adds fields.
class GameEvent {
public:
    explicit GameEvent(std::string_view tag) : _TAG(tag) {}
    /// Virtual so that a handler can be given the event as its own class.
    virtual ~GameEvent() = default;

    const std::string _TAG;
};

}  // namespace lumenar
