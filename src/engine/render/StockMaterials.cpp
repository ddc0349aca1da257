/*
 * Loads the stock materials once and keeps them as copies, shared by all callers of Get.
 */
#include "engine/render/StockMaterials.h"

#include "engine/resources/Resources.h"

namespace engine {
namespace {

// Returns a copy, so Flat can change the blend mode without touching the shared resource.
Material Load(std::string_view path) {
    const std::shared_ptr<Material> material = Resources::Require<Material>(path);
    return material ? *material : Material();
}

Material Flat(BlendMode blend) {
    Material material = Load("Materials/Flat");
    material.blend = blend;
    return material;
}

}  // namespace

const StockMaterials& StockMaterials::Get() {
    // The order follows the struct's fields, and the flat ones must keep BlendMode's order because
    // they are looked up by it.
    static const StockMaterials stock{
        Load("Materials/Lit"),
        Load("Materials/Sprite"),
        Load("Materials/Particles/Glow"),
        Load("Materials/Particles/Beam"),
        Load("Materials/Outline"),
        {Flat(BlendMode::Opaque), Flat(BlendMode::Alpha), Flat(BlendMode::Additive), Flat(BlendMode::Multiply)},
    };
    return stock;
}

}  // namespace engine
