#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Counts what must never happen in a healthy game: a caught exception, a broken binding, a missing resource.
/// The game goes on after a fault; tests and the driver fail on any.
class Faults {
public:
    static void Report(std::string_view text);
    /// Reports the exception being handled; call it inside a catch block.
    static void ReportCurrentException(std::string_view where);

    static int Count();
    /// The distinct texts reported so far, oldest first.
    static const std::vector<std::string>& Texts();
    static void Clear();
};

/// Runs `action` and turns an exception into a fault.
template <class Action>
void Guarded(std::string_view where, Action&& action) {
    try {
        action();
    } catch (...) {
        Faults::ReportCurrentException(where);
    }
}

}  // namespace engine
