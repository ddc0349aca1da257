#pragma once
#include <array>

#include "engine/render/Material.h"

namespace engine {

/// The materials that the engine draws with when it is given none, loaded from content/ at first use.
struct StockMaterials {
    static const StockMaterials& Get();

    Material lit, sprite, particle, ribbon, outline;
    std::array<Material, 4> flat;  ///< by BlendMode
};

}  // namespace engine
