#pragma once
#include <concepts>
#include <memory>
#include <string_view>
#include <typeinfo>

namespace engine {

/// A shared thing that loads by path: `static std::shared_ptr<T> LoadResource(std::string_view path)` gives null when
/// there is no such file, and throws ContentError for a bad one. A field of type std::shared_ptr<T> takes the path.
template <class T>
concept Resource = requires(std::string_view path) {
    { T::LoadResource(path) } -> std::convertible_to<std::shared_ptr<T>>;
};

/// A resource that is cheap to hold and dear to read again stays loaded when nothing holds it.
template <class T>
concept KeptResource = Resource<T> && T::kKeptWhenUnused;

/// Loads each resource once. Templates have their own door, in engine/scene/Templates.h.
class Resources {
public:
    /// Null when it is missing; a bad file is also a fault.
    template <Resource T>
    static std::shared_ptr<T> Load(std::string_view path) {
        const auto load = [](std::string_view name) -> std::shared_ptr<void> { return T::LoadResource(name); };
        return std::static_pointer_cast<T>(LoadCached(typeid(T), path, load, KeptResource<T>));
    }

    /// As Load, but a missing resource is a fault too.
    template <Resource T>
    static std::shared_ptr<T> Require(std::string_view path) {
        std::shared_ptr<T> resource = Load<T>(path);
        if (!resource) ReportMissing(typeid(T), path);
        return resource;
    }

    /// Frees the resources that nothing else holds, except the kept kinds.
    static void ReleaseUnused();

private:
    using Loader = std::shared_ptr<void> (*)(std::string_view);
    static std::shared_ptr<void> LoadCached(const std::type_info& type, std::string_view path, Loader load, bool keep);
    static void ReportMissing(const std::type_info& type, std::string_view path);
};

}  // namespace engine
