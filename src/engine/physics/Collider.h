#pragma once
#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace engine {

struct Volume;

/// A shape on a node, which rays hit, controllers stand on and triggers notice. It follows its node's pose, scale and
/// layer, and exists while it is active and enabled. See docs/collision.md.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    /// A trigger blocks nothing; it and whatever enters it get OnTriggerEntered.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);

    Bounds WorldBounds() const;

protected:
    void OnEnabled() final;
    void OnDisabled() final;
    void ShapeChanged();

private:
    friend class CollisionWorld;

    /// The shape at the node's present pose.
    virtual Volume WorldVolume() const = 0;

    bool isTrigger = false;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value);
    Vec3 Size() const { return size; }
    void SetSize(Vec3 value);

private:
    Volume WorldVolume() const override;

    Vec3 center;
    Vec3 size = Vec3::One();
};

/// Stays round under an uneven scale, of which it takes the largest part.
class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value);
    float Radius() const { return radius; }
    void SetRadius(float value);

private:
    Volume WorldVolume() const override;

    Vec3 center;
    float radius = 0.5f;
};

/// A capsule along its node's y axis. The height includes both caps.
class CapsuleCollider : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value);
    float Radius() const { return radius; }
    void SetRadius(float value);
    float Height() const { return height; }
    void SetHeight(float value);

protected:
    Volume WorldVolume() const override;

private:
    Vec3 center;
    float radius = 0.5f;
    float height = 2;
};

}  // namespace engine
