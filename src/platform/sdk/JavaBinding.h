#pragma once
#include <memory>
#include <optional>
#include <utility>

#include "engine/app/Platform.h"
#include "engine/bridge/JavaBridge.h"

namespace lumenar {

/// A Java class that may not be bound yet. Until it is, calls do nothing and give the result's default value.
class JavaBinding {
public:
    /// Throws `JavaException` when there is no such class.
    void Bind(std::string_view className) { handle.emplace(className); }
    /// Stays as it is when there is no such class.
    void TryBind(std::string_view className) {
        if (engine::JavaBridge::HasClass(className)) Bind(className);
    }

    explicit operator bool() const { return handle.has_value(); }
    const engine::JavaClass* Get() const { return handle ? &*handle : nullptr; }
    std::string Name() const { return handle ? handle->Name() : std::string(); }

    template <class Result = void, class... Args>
    Result Call(std::string_view method, const Args&... args) const {
        return handle ? handle->Call<Result>(method, args...) : Result();
    }

private:
    std::optional<engine::JavaClass> handle;
};

namespace detail {
/// Has `forget` called when the world is set back, which is launched again then.
void ForgetWithTheLaunch(void (*forget)());
}  // namespace detail

/// The first of two implementations inside the editor, the second on a device; made once a launch, at first use.
template <class Service, class InEditor, class OnDevice>
Service& ServiceForPlatform() {
    static std::unique_ptr<Service> service;
    if (!service) {
        if (static bool isRegistered = false; !std::exchange(isRegistered, true)) {
            detail::ForgetWithTheLaunch([] { service.reset(); });
        }
        service = engine::Platform::IsEditor() ? std::unique_ptr<Service>(std::make_unique<InEditor>())
                                               : std::unique_ptr<Service>(std::make_unique<OnDevice>());
    }
    return *service;
}

}  // namespace lumenar
