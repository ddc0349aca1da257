#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// A missile that falls onto a point of the road, and destroys all around it.
class DefenseMissile : public Component {
public:
    static void Describe(Type<DefenseMissile>& type);

    float height = 10;  ///< above that point, where it is placed
    float speed = 10;
    float range = 50;
    Ref<Template> bombParticle;

private:
    void Step() override;
    Routine Blast();

    float moveDis = 0;
    bool isBomb = false;
};

/// Deals a killing blow to the owner of each collider in a sphere, one a frame.
Routine DestroyAround(Vec3 centre, float range, LayerMask layers);

}  // namespace lumenar
