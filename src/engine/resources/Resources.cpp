/*
 * Caches loaded resources by type and then by path. LoadCached fills the cache, and ReleaseUnused
 * empties it of what only the cache still holds, except on kept shelves.
 */
#include "engine/resources/Resources.h"

#include <fmt/core.h>

#include <typeindex>

#include "engine/base/Faults.h"
#include "engine/base/Strings.h"
#include "engine/base/TypeName.h"

namespace engine {
namespace {

struct Shelf {
    StringMap<std::shared_ptr<void>> loaded;
    bool isKept = false;
};

using Cache = std::unordered_map<std::type_index, Shelf>;

Cache& TheCache() {
    // Never destroyed: the devices that hold textures and sounds are gone by then.
    static auto& cache = *new Cache;
    return cache;
}

}  // namespace

std::shared_ptr<void> Resources::LoadCached(const std::type_info& type, std::string_view path, Loader load, bool keep) {
    // References into an unordered_map survive the adding of other keys, so `shelf` stays valid
    // even if the load adds a shelf.
    Shelf& shelf = TheCache()[type];
    shelf.isKept = keep;
    auto& loaded = shelf.loaded;
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
    std::shared_ptr<void> resource;
    Guarded(path, [&] { resource = load(path); });
    // A failed load is not remembered, so the next request tries again.
    if (resource) loaded.emplace(path, resource);
    return resource;
}

void Resources::ReportMissing(const std::type_info& type, std::string_view path) {
    Faults::Report(fmt::format("the {} \"{}\" is missing", TypeName(type), path));
}

void Resources::ReleaseUnused() {
    for (auto& [type, shelf] : TheCache()) {
        if (shelf.isKept) continue;
        // A count of 1 is the cache's own pointer. A resource held by another cached one may
        // therefore last until a later call, after its holder has gone.
        std::erase_if(shelf.loaded, [](const auto& entry) { return entry.second.use_count() == 1; });
    }
}

}  // namespace engine
