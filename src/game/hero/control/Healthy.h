#pragma once
#include "core/Vocabulary.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace lumenar {

class CharacterControl;
struct RoleLevelAttr;

/// The hero's health points, and the blinking time of safety after a hit. It lies below the hero's container.
class Healthy : public Component {
public:
    static void Describe(Type<Healthy>& type);

    static inline Ref<Healthy> instance;

    float time = 0;  ///< seconds of safety left
    bool isDie = false;
    float resurrectTime = 3;
    int hpScale = 3;  ///< points for each unit of the role's `blood`
    std::vector<Ref<engine::SkinnedMeshRenderer>> renders;
    std::vector<Ref<Node>> objWingsEffect;
    float ss = 0;  ///< the last blink phase
    std::shared_ptr<RoleLevelAttr> currlAttr;  ///< the current role's attributes at its level

    void Init();
    void ResetHealth();
    /// Takes the damage and is then safe for `t` seconds; false when safe or dead already. Without a controller the
    /// caller sees to the hero's reaction.
    bool OnHurt(float damage, float t, Ref<CharacterControl> characterCtrl);
    int HealthyValue() const { return healthyValue; }
    void SetHealthyValue(int points) { healthyValue = points; }
    void OnResurrection();
    void SetInvincible(float seconds) { time = seconds; }
    /// Whether the blink shows the model at this moment.
    bool showMod();
    void UpdateRenders(bool show);

private:
    static constexpr int kDefaultHealth = 100;

    void OnCreated() override { instance = this; }
    void Step() override;

    int healthyValue = kDefaultHealth;
};

}  // namespace lumenar
