/*
 * Turns each collider's local settings and its node's pose into a world-space Volume, and keeps
 * the collision world informed. Enabling adds the collider there and disabling removes it. Each
 * setter stores its value first and then notes a change; the collision world computes the new
 * shape only when it next catches up, by calling WorldVolume.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/detail/CollisionWorld.h"

namespace engine {
namespace {

const Register<Collider, BoxCollider, SphereCollider, CapsuleCollider> kRegistered;

/// Keeps a flat box's axes independent.
constexpr float kThinnestBox = 1e-3f;

Vec3 ScaleOf(const Node& node) {
    // Column lengths are never negative, so a mirrored node gives the same scale as an unmirrored
    // one.
    const Mat4& matrix = node.WorldMatrix();
    return {matrix.Column(0).Length(), matrix.Column(1).Length(), matrix.Column(2).Length()};
}

}  // namespace

void Collider::Describe(Type<Collider>& type) { type.Field("isTrigger", &Collider::isTrigger); }

void Collider::SetTrigger(bool value) {
    isTrigger = value;
    ShapeChanged();
}

Bounds Collider::WorldBounds() const { return WorldVolume().WorldBounds(); }

void Collider::OnEnabled() { CollisionWorld::Instance().Add(*this); }

void Collider::OnDisabled() { CollisionWorld::Instance().Remove(*this); }

// The note goes by node: it marks every enabled collider there as stale, and does nothing while
// none is enabled.
void Collider::ShapeChanged() { CollisionWorld::Instance().NoteChange(*node); }

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

void BoxCollider::SetCenter(Vec3 value) {
    center = value;
    ShapeChanged();
}

void BoxCollider::SetSize(Vec3 value) {
    size = value;
    ShapeChanged();
}

Volume BoxCollider::WorldVolume() const {
    const Vec3 scaled = Scale(size, ScaleOf(*node));
    // The larger of a value and its negative is its absolute value, so a negative size still gives
    // a box. A scaled size of (2, -4, 0) becomes half extents of (1, 2, 0.0005).
    const Vec3 half = Max(Max(scaled, -scaled), Vec3::One() * kThinnestBox) / 2;
    const Quat rotation = node->Rotation();
    return {Volume::Kind::Box,
            node->TransformPoint(center),
            {rotation * Vec3(half.x, 0, 0), rotation * Vec3(0, half.y, 0), rotation * Vec3(0, 0, half.z)}};
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
}

void SphereCollider::SetCenter(Vec3 value) {
    center = value;
    ShapeChanged();
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

Volume SphereCollider::WorldVolume() const {
    const Vec3 scale = ScaleOf(*node);
    return Volume::Round(node->TransformPoint(center), std::abs(radius) * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Field("center", &CapsuleCollider::center)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height);
}

void CapsuleCollider::SetCenter(Vec3 value) {
    center = value;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    height = value;
    ShapeChanged();
}

Volume CapsuleCollider::WorldVolume() const {
    const Vec3 scale = ScaleOf(*node);
    const float worldRadius = std::abs(radius) * std::max(scale.x, scale.z);
    // Half the distance between the cap centres. A height of 2 with radius 0.5 leaves 0.5 each
    // way; a capsule no higher than it is wide ends at 0, which makes it a sphere.
    const float halfCore = std::max(height * scale.y / 2 - worldRadius, 0.0f);
    return Volume::Round(node->TransformPoint(center), worldRadius, node->Up() * halfCore);
}

}  // namespace engine
