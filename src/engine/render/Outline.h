#pragma once
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// While it is on, the renderer on its node has a bright line around it and a flush of the same colour.
class OutlineFlash : public Component {
public:
    static void Describe(Type<OutlineFlash>& type);

    Color color = Color::White();
    float width = 5;  ///< in pixels of the design size
    bool isOn = false;
};

/// A switch on a camera's node: while it is disabled, that camera shows no outline.
class OutlineEffect : public Component {};

}  // namespace engine
