#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// A simple weapon that points at the finger and sends pooled bullets along its own ray.
class FireRayLine : public Component {
public:
    static void Describe(Type<FireRayLine>& type);

    Ref<Node> fireTrans;  ///< the muzzle; its own node, unless given
    Ref<Template> BulletObj;
    float MaxDistance = 30;  ///< depth of the aim when its ray meets nothing
    float FireRate = 0.2f;   ///< seconds between shots
    float bulletSpeed = 20;

private:
    void OnCreated() override;
    void Step() override;
    void LateStep() override;

    void Aim();
    void Fire();
    /// True once the bullet has arrived or is gone.
    bool Advance(Ref<Node> bullet);

    std::vector<Ref<Node>> bulletList;
    Ref<Node> enemyTrans;
    float firecdTime = 0;
    float laserLength = 0;
};

}  // namespace lumenar
