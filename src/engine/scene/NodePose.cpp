/*
 * Stores the local pose of each node and works out the world pose on demand. The local setters
 * refuse values that are not finite, store the rest and mark the subtree stale; the next read of
 * the world pose refreshes the node, and its stale ancestors first. World setters convert into the
 * parent's space and end in the local setters, so checking and marking happen there.
 */
#include <fmt/core.h>

#include "engine/scene/Node.h"
#include "engine/scene/SceneTree.h"

namespace engine {

// Everything below a stale node is stale, so marking can stop there.
void Node::MarkPoseStale() {
    // The watcher is called only on the change from fresh to stale, so many moves between two
    // reads cause one call.
    if (std::exchange(poseIsStale, true)) return;
    if (isPoseWatched && SceneTree::poseWatcher) SceneTree::poseWatcher(*this);
    for (const auto& child : children) child->MarkPoseStale();
}

void Node::RefreshPose() const {
    worldMatrix = Mat4::Compose(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (parent) {
        // WorldMatrix() refreshes a stale parent, which is what makes reading its worldRotation
        // directly on the next line valid. Keep this order.
        worldMatrix = parent->WorldMatrix() * worldMatrix;
        worldRotation = parent->worldRotation * localRotation;
    }
    poseIsStale = false;
    ++poseVersion;
}

bool Node::Accepts(bool isFinite) const {
    if (!isFinite) Faults::Report(fmt::format("{} was given a pose that is not finite", Path()));
    return isFinite;
}

void Node::SetLocalPosition(Vec3 position) {
    if (!Accepts(position.IsFinite())) return;
    localPosition = position;
    MarkPoseStale();
}

void Node::SetLocalRotation(Quat rotation) {
    // The dot product sums the squares, so one NaN or infinite component makes it not finite.
    if (!Accepts(std::isfinite(Dot(rotation, rotation)))) return;
    localRotation = rotation.Normalized();
    MarkPoseStale();
}

void Node::SetLocalScale(Vec3 scale) {
    if (!Accepts(scale.IsFinite())) return;
    localScale = scale;
    MarkPoseStale();
}

void Node::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    SetLocalPosition(position);
    SetLocalRotation(rotation);
    SetLocalScale(scale);
}

Quat Node::Rotation() const {
    if (poseIsStale) RefreshPose();
    return worldRotation;
}

Vec3 Node::WorldScale() const { return parent ? Scale(parent->WorldScale(), localScale) : localScale; }

void Node::SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position); }

void Node::SetRotation(Quat rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left. With a
    // parent at 90 degrees about Y, a world turn of 120 is stored as 30.
    SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation.Normalized() : rotation);
}

void Node::LookAt(Vec3 point, Vec3 up) {
    if (point != Position()) SetRotation(Quat::LookRotation(point - Position(), up));
}

void Node::Translate(Vec3 offset, Space space) {
    // TransformDirection rotates without scaling, so a local offset follows the node's axes but is
    // measured in world units.
    SetPosition(Position() + (space == Space::Local ? TransformDirection(offset) : offset));
}

void Node::Rotate(Vec3 degrees, Space space) {
    const Quat turn = Quat::Euler(degrees);
    // Multiplying on the right turns about the node's own axes, on the left about the world's.
    space == Space::Local ? SetLocalRotation(localRotation * turn) : SetRotation(turn * Rotation());
}

void Node::Rotate(Vec3 axis, float degrees, Space space) {
    const Quat turn = Quat::AngleAxis(degrees, axis);
    space == Space::Local ? SetLocalRotation(localRotation * turn) : SetRotation(turn * Rotation());
}

void Node::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    // The position swings around the point, then the node turns by the same angle. Half a turn
    // about Y around the origin takes (1, 0, 0) to (-1, 0, 0).
    SetPosition(point + Quat::AngleAxis(degrees, axis) * (Position() - point));
    Rotate(axis, degrees, Space::World);
}

// Undone level by level: far from the origin this is more exact than an inverse matrix, and a zero scale does no harm.
Vec3 Node::InverseTransformPoint(Vec3 world) const {
    // Parent, position, rotation and scale are undone in that order. For an unrotated root at x =
    // 10 with scale 2, world x = 14 becomes 4, then 2.
    Vec3 local = localRotation.Inverse() * ((parent ? parent->InverseTransformPoint(world) : world) - localPosition);
    for (int axis = 0; axis < 3; ++axis) local[axis] = std::abs(localScale[axis]) > 1e-12f ? local[axis] / localScale[axis] : 0;
    return local;
}

}  // namespace engine
