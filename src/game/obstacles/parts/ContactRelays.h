#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// Shows an effect on the road each time its node falls onto it.
class OnHitGround : public Component {
public:
    static void Describe(Type<OnHitGround>& type);

    Ref<Template> particle;

private:
    void OnTriggerEntered(Ref<engine::Collider> other) override;
};

/// Destroys whatever enters it and has exactly the template's name.
class ColliderDestroyObject : public Component {
public:
    static void Describe(Type<ColliderDestroyObject>& type);

    Ref<Template> targetTemplate;

private:
    void OnTriggerEntered(Ref<engine::Collider> other) override;
};

}  // namespace lumenar
