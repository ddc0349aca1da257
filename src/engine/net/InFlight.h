#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Faults.h"

namespace engine {

/// Keeps the unfinished requests of one kind alive and moves them along.
template <class Request>
class InFlight {
public:
    template <class... Args>
    static std::shared_ptr<Request> Start(Args&&... args) {
        return requests.emplace_back(std::make_shared<Request>(std::forward<Args>(args)...));
    }

    static void Advance() {
        // A copy, because a listener of the log may start another request.
        for (const auto& request : std::vector(requests)) Guarded("a download", [&] { request->Advance(); });
        std::erase_if(requests, [](const auto& request) { return request->IsDone(); });
    }

    static void CancelAll() {
        for (const auto& request : std::exchange(requests, {})) request->Cancel();
    }

private:
    static inline std::vector<std::shared_ptr<Request>> requests;
};

}  // namespace engine
