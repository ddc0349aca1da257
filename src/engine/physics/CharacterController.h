#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// Something solid that a controller ran into or stood on; see Component::OnControllerHit.
struct ControllerHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
};

/// An upright capsule that is moved by displacements and slides along what is solid. It has no gravity of its own,
/// and its node may also be placed directly. To stand on its node's origin, its centre is half its height up.
class CharacterController final : public CapsuleCollider {
public:
    static void Describe(Type<CharacterController>& type);

    float slopeLimit = 50;    ///< degrees; anything steeper is a wall
    float stepOffset = 0.4f;  ///< the highest ledge it walks up, and the deepest drop it follows without falling

    /// Climbs slopes and steps at undiminished horizontal speed. Colliders below its own node are no obstacle.
    void Move(Vec3 displacement);
    /// Whether the last move ended on the ground.
    bool IsGrounded() const { return isGrounded; }

private:
    Volume WorldVolume() const override;

    bool isGrounded = false;
    Vec3 groundNormal = Vec3::Up();
};

}  // namespace engine
