#pragma once
#include <memory>
#include <optional>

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

/// The first of two implementations inside the editor, the second on a device; made once, at first use.
template <class Service, class InEditor, class OnDevice>
Service& ServiceForPlatform() {
    static const std::unique_ptr<Service> service = []() -> std::unique_ptr<Service> {
        if (engine::Platform::IsEditor()) return std::make_unique<InEditor>();
        return std::make_unique<OnDevice>();
    }();
    return *service;
}

}  // namespace lumenar
