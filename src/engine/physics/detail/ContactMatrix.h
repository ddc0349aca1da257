#pragma once
#include <array>

#include "engine/scene/Layers.h"

namespace engine {

inline constexpr int kLayerCount = 32;

/// Which layers meet, for triggers and controllers alike, as content/Contacts.settings lists them.
class ContactMatrix {
public:
    static LayerMask PartnersOf(int layer);
};

}  // namespace engine
