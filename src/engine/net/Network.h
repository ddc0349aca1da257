#pragma once
#include <optional>

namespace engine {

class Network {
public:
    /// Whether the machine is connected to any network. Asking sends nothing.
    static bool IsReachable();
    /// Fixes the answer, so that a test plays the same on every machine; nothing asks the machine again.
    static void OverrideReachable(std::optional<bool> isReachable);
};

}  // namespace engine
