/*
 * Holds one replaceable finder function and sorts the list it returns, or gives an empty list
 * while no finder is set.
 */
#include "engine/render/Occlusion.h"

#include <algorithm>

namespace engine {
namespace {

Occlusion::Finder& CurrentFinder() {
    // Built on first use, so static initialisers elsewhere may set it.
    static Occlusion::Finder finder;
    return finder;
}

}  // namespace

void Occlusion::SetFinder(Finder finder) { CurrentFinder() = std::move(finder); }

std::vector<const Renderer*> Occlusion::HiddenFrom(const Camera& camera) {
    const Finder& finder = CurrentFinder();
    if (!finder) return {};
    std::vector<const Renderer*> hidden = finder(camera);
    std::ranges::sort(hidden);
    return hidden;
}

}  // namespace engine
