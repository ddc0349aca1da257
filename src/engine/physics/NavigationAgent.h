#pragma once
#include <optional>

#include "engine/scene/Component.h"

namespace engine {

/// Walks its node straight towards a point, facing it and keeping to the ground; it stops where the ground ends.
/// Disabling it drops the destination.
class NavigationAgent final : public Component {
public:
    static void Describe(Type<NavigationAgent>& type);

    float speed = 3.5f;
    float turnSpeed = 540;  ///< degrees a second
    float stoppingDistance = 0;
    LayerMask ground = LayerMask::Of("Ground");

    void SetDestination(Vec3 point) { destination = point; }
    /// The motion of its last step.
    Vec3 Velocity() const { return velocity; }

private:
    void OnDisabled() override;
    void Step() override;

    std::optional<Vec3> destination;
    Vec3 velocity;
};

}  // namespace engine
