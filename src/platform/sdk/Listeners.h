#pragma once
#include <functional>
#include <map>

namespace lumenar {

/// An event whose listeners are called in the order in which they were added. The platform's events last as long as
/// the process, so a listener captures a `Ref`, or is removed before its owner goes.
template <class... Args>
class Listeners {
public:
    /// Returns the id that removes the listener again.
    int Add(std::function<void(Args...)> listener) {
        listeners.emplace(++lastId, std::move(listener));
        return lastId;
    }
    void Remove(int id) { listeners.erase(id); }
    bool IsEmpty() const { return listeners.empty(); }

    void operator()(Args... args) const {
        // A copy, because a listener may add or remove others.
        for (const auto& [id, listener] : std::map(listeners)) listener(args...);
    }

private:
    std::map<int, std::function<void(Args...)>> listeners;
    int lastId = 0;
};

}  // namespace lumenar
