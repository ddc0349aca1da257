#pragma once
#include <functional>

#include "engine/base/Ref.h"

namespace engine {

class Node;

/// One of the checks of `lumenar-drive check`; it reports what it finds as faults. Define it as a constant in a .cpp
/// file. Every scene and template is loaded, and so has its fields, references and bindings checked, without one.
struct ContentCheck {
    /// Runs once.
    explicit ContentCheck(std::function<void()> check);
    /// Runs for every node of every scene and template. The node is not alive: no hook has run.
    explicit ContentCheck(std::function<void(Node&)> check);

    static void RunAll();
};

}  // namespace engine
