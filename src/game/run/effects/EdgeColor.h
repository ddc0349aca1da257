#pragma once
#include "core/Vocabulary.h"
#include "engine/render/Renderer.h"

namespace lumenar {

/// The colours through which a weak point cycles a renderer's "_TintColor".
struct EdgeColor {
    static void Describe(Type<EdgeColor>& type) {
        type.Field("colors", &EdgeColor::colors).Field("renderer", &EdgeColor::renderer);
    }

    std::vector<Color> colors;
    Ref<engine::Renderer> renderer;
};

}  // namespace lumenar
