#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// A ball, a child of an obstacle, that hurts the pet boss once the hero has knocked it away.
class BossHurtBomb : public Component {
public:
    static void Describe(Type<BossHurtBomb>& type);

    float demageNum = 20;
    Ref<Template> parPrefab;  ///< the impact
    bool enable = false;      ///< armed

    /// Hurts the boss and removes the whole obstacle.
    void Bomb();

private:
    void OnEnabled() override { enable = false; }
    void OnTriggerEntered(Ref<engine::Collider> other) override;
};

}  // namespace lumenar
