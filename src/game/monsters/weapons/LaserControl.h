#pragma once
#include "core/Vocabulary.h"

namespace engine {
class Camera;
}

namespace lumenar {

/// The beam of a scan skill, as long as its z scale. It does no damage, and removes itself.
class LaserControl : public Component {
public:
    static void Describe(Type<LaserControl>& type);
    /// The point that covers `point` on the screen, a little deeper than the hero's muzzle.
    static Vec3 ProjectedAim(const engine::Camera& camera, Vec3 point);

    float oriLength = 10;  ///< at scale 1
    float DestroyTime = 2;
    float speed = 2;  ///< it is fully grown after DestroyTime / speed
    float waitTime = 0.2f;
    float scanTime = 0.2f;

    /// Grows to `dis`, the way the node points.
    void init(float dis) { targetscalez = dis / oriLength; }
    /// Sweeps from target to target. Returns how long that takes.
    float init(const std::vector<Ref<Node>>& sweepTargets);

private:
    void OnCreated() override;
    void Step() override;

    Routine ScanTarget();
    /// Where the beam points already, if the target is gone.
    Vec3 AimAt(std::size_t index) const;
    void Point();

    Ref<engine::Camera> mainCamera;
    std::vector<Ref<Node>> targets;
    Vec3 targetPos;
    float targetscalez = 0;
    float Timer = 0;
};

}  // namespace lumenar
