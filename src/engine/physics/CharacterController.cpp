#include "engine/physics/CharacterController.h"

#include <algorithm>

#include "engine/base/Faults.h"
#include "engine/physics/detail/Surroundings.h"
#include "engine/scene/Hooks.h"

namespace engine {
namespace {

const Register<CharacterController> kRegistered;

constexpr int kMaxSlides = 5;
/// Ground this near below the feet counts as stood on.
constexpr float kGroundReach = 2 * Surroundings::kSkin;
/// A move that rises from the ground by less than this sine of an angle is still a run along it.
constexpr float kLiftOff = 0.02f;

using Hit = Surroundings::Hit;

/// A jump on a downhill road may still point down. A level move is a walk, wherever the ground goes.
bool LiftsOff(Vec3 displacement, Vec3 groundNormal) {
    return displacement.y != 0 && Dot(displacement, groundNormal) > kLiftOff * displacement.Length();
}

/// One try at a move, in three legs: up, across, down.
class Stride {
public:
    Stride(const Surroundings& surroundings, float slopeLimit, float stepHeight)
        : place(surroundings.Free({})),
          surroundings(&surroundings),
          walkableLevel(std::cos(slopeLimit * kDegToRad)),
          highestStep(surroundings.FeetHeight(place) + stepHeight) {}

    /// False when lifting the feet by `lift` led onto something that cannot be stood on.
    bool Take(Vec3 displacement, float lift) {
        const float rise = std::max(displacement.y, 0.0f), startHeight = place.y;
        Advance(Vec3::Up() * (rise + lift));
        const float lifted = std::max(place.y - startHeight - rise, 0.0f);
        GoAcross(displacement.WithY(0));

        const float fall = std::max(-displacement.y, 0.0f);
        const float fallHeight = place.y - lifted;
        const std::optional<Hit> below = Advance(Vec3::Down() * (lifted + fall));
        if (!below) return true;
        if (CanStandOn(*below)) {
            ground = below;
            return true;
        }
        if (lifted > 0 && place.y > fallHeight + Surroundings::kSkin) return false;
        SlideDown(place.y - (fallHeight - fall), below->normal);
        return true;
    }

    /// Drops onto the ground if there is any within `reach`.
    void Settle(float reach) {
        const std::optional<Hit> below = surroundings->Sweep(place, Vec3::Down() * reach);
        if (!below || !IsWalkable(*below)) return;
        place.y -= below->distance;
        hits.push_back(*below);
        ground = below;
    }

    Vec3 place;
    std::optional<Hit> ground;
    std::vector<Hit> hits;

private:
    bool IsWalkable(const Hit& hit) const { return hit.normal.y >= walkableLevel; }
    bool CanStandOn(const Hit& hit) const { return IsWalkable(hit) || (hit.isEdge && hit.point.y <= highestStep); }

    std::optional<Hit> Advance(Vec3 motion) {
        const std::optional<Hit> hit = surroundings->Sweep(place, motion);
        place += hit ? motion * (hit->distance / motion.Length()) : motion;
        if (hit) hits.push_back(*hit);
        return hit;
    }

    void GoAcross(Vec3 across) {
        const Vec3 wanted = across;
        Vec3 motion = across;
        for (int i = 0; i < kMaxSlides; ++i) {
            const std::optional<Hit> hit = Advance(motion);
            if (!hit) return;
            across *= 1 - hit->distance / motion.Length();
            if (IsWalkable(*hit)) {
                motion = across.WithY(-Dot(across, hit->normal) / hit->normal.y);
                continue;
            }
            motion = across = ProjectOnPlane(across, hit->normal.WithY(0).Normalized());
            // In a corner, sliding on would lead backwards.
            if (Dot(across, wanted) <= 0) return;
        }
    }

    void SlideDown(float fall, Vec3 normal) {
        const std::optional<Hit> hit = Advance(ProjectOnPlane(Vec3::Down() * fall, normal));
        // Wedged between two steep faces is standing too.
        if (hit && (CanStandOn(*hit) || Dot(hit->normal.WithY(0), normal) < 0)) ground = hit;
    }

    const Surroundings* surroundings;
    float walkableLevel;
    float highestStep;
};

/// Tells of each collider once.
void ReportHits(Ref<Node> node, const std::vector<Hit>& hits, Vec3 origin) {
    for (auto hit = hits.begin(); hit != hits.end() && node; ++hit) {
        const bool isRepeated = std::ranges::find(hits.begin(), hit, hit->collider, &Hit::collider) != hit;
        if (hit->collider && !isRepeated)
            Hooks::ControllerHit(*node, {hit->collider, origin + hit->point, hit->normal});
    }
}

}  // namespace

void CharacterController::Describe(Type<CharacterController>& type) {
    type.Field("slopeLimit", &CharacterController::slopeLimit).Field("stepOffset", &CharacterController::stepOffset);
}

Volume CharacterController::WorldVolume() const {
    // It stays upright when its node leans, and turns about its node's origin only by the yaw.
    Volume capsule = CapsuleCollider::WorldVolume();
    capsule.axes[0] = Vec3::Up() * capsule.axes[0].Length();
    capsule.center = node->TransformPoint(Center().WithY(0));
    capsule.center.y += Center().y * node->WorldMatrix().Column(1).Length();
    return capsule;
}

void CharacterController::Move(Vec3 displacement) {
    if (!IsActiveAndEnabled()) return;
    if (!displacement.IsFinite())
        return Faults::Report(node->Path() + " was moved by a displacement that is not finite");

    const Volume capsule = WorldVolume();
    const float across = displacement.WithY(0).Length();
    const float margin = stepOffset + capsule.radius;
    const Vec3 reach{across + margin, 2 * across + std::abs(displacement.y) + margin, across + margin};
    const Surroundings surroundings(*node, capsule, reach);

    const float lift = isGrounded && across > 0 ? stepOffset : 0;
    Stride stride(surroundings, slopeLimit, stepOffset);
    if (!stride.Take(displacement, lift)) {
        stride = Stride(surroundings, slopeLimit, stepOffset);
        stride.Take(displacement, 0);
    }
    if (!stride.ground && !LiftsOff(displacement, isGrounded ? groundNormal : Vec3::Up())) {
        stride.Settle(isGrounded ? std::max(stepOffset, kGroundReach) : kGroundReach);
    }

    isGrounded = stride.ground.has_value();
    if (isGrounded) groundNormal = stride.ground->normal;
    node->SetPosition(node->Position() + stride.place);
    ReportHits(node, stride.hits, capsule.center);
}

}  // namespace engine
