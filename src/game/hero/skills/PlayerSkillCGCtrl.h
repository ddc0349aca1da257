#pragma once
#include <memory>

#include "game/run/flow/LevelCGCtrl.h"

namespace engine {
class ClipPlayer;
struct Clip;
}  // namespace engine

namespace lumenar {

/// The short scene before a skill's effect. It calls back and destroys itself at `endTime`.
class PlayerSkillCGCtrl : public LevelCGCtrl {
public:
    static void Describe(Type<PlayerSkillCGCtrl>& type);

    Ref<engine::ClipPlayer> camAnim;
    Ref<engine::Animator> camAnimator;
    std::shared_ptr<engine::Clip> camAnimClip;
    float endTime = 0;                                  ///< normalised time of the state tagged "Skill"
    std::vector<LMRParticleConfig> LMRParticleConfigs;  ///< in order; their times are normalised too

    /// Starts the next effect if it is due.
    void UpdateLMRPart2();
    void CreateParticle(const LMRParticleConfig& config);
    static Ref<Node> CreateParticle(Vec3 position, Ref<Template> effect);

private:
    void OnEnabled() override;
    void Step() override;

    std::size_t part2Step = 0;
};

/// Marks the animated nodes of a cut-scene.
class CGAnimationEventReceiver : public Component {};

}  // namespace lumenar
