#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// The sprung seat of the camera's target on the hero. It keeps pace along the road but trails his jumps and lane
/// changes, so that he is seen to move rather than the world.
class CameraMount : public Component {
public:
    static void Describe(Type<CameraMount>& type);

    float sideDamping = 7;
    float liftDamping = 3;
    float slack = 2.5f;  ///< the farthest it trails

private:
    void OnStarted() override;
    void LateStep() override;

    Vec3 lastHeroPosition;
};

}  // namespace lumenar
