#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// A harmless projectile for scenery: it veers towards its target, level, and vanishes near it.
class BulletMove : public Component {
public:
    static void Describe(Type<BulletMove>& type);

    float speed = 14;
    float acceleration = 0.5f;
    float _skewing = 1.4f;  ///< it aims this far along the world's x from the target
    float turnSpeed = 0.5f;
    float turnacceleration = 0;
    Ref<Node> _target;

private:
    void Step() override;
};

/// Fires a BulletMove at intervals.
class ButtelCreater : public Component {
public:
    static void Describe(Type<ButtelCreater>& type);

    Ref<Template> bullet;
    Ref<Node> target;
    float delyTime = 0.5f;

private:
    void Step() override;

    float startTime = 0;
};

/// Turns `node` about the vertical, by `share` of the way to facing `point`.
void VeerTowards(Node& node, Vec3 point, float share);

}  // namespace lumenar
